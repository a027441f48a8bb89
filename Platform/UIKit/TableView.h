#pragma once
// ui::TableView: a vertical list of rows in sections, built from a data source, with cells
// reused as they scroll in and out of sight.
//
// Only rows that intersect the visible bounds have cells. A row that leaves the bounds gives
// its cell back to the pool of the cell's reuse identifier; the data source's
// cellForRowAtIndexPath takes it out again with dequeueReusableCellWithIdentifier (which calls
// prepareForReuse). Rows are tiled whenever the content offset or the size changes and on
// reloadData.
//
// Row updates (insert/delete/move) are checked against the data source's new counts; a mismatch
// is reported (ui: ...) and the table reloads instead of showing a wrong list.
//
// Event-layer and test entry points: tapRowAtIndexPath (a tap on a row: the selection callbacks),
// commitEditingForRowAtIndexPath (the delete button of an editing row), moveRowFromIndexPath (a
// drag of the reorder control) and selectSectionIndex (a touch on the section index).
//
// Plain-style section headers stay at the top of the visible area while their section scrolls
// under them, and the next section's header pushes them up. Rows draw their separators (see
// TableViewCell) with the table's separatorStyle, separatorColor and separatorInset.
//
// Edit controls by touch: in editing mode a touch on a row's delete control shows its "删除"
// confirmation, a touch on an insert control commits the insert; a drag on the reorder grip moves
// the row with the finger and, when lifted, asks the data source to move it (within its
// section's rows or to another section's). Out of editing mode a swipe to the left on a row that
// can be deleted shows the confirmation (its text the delegate's
// titleForDeleteConfirmationButtonForRowAtIndexPath). A touch on "删除" commits the delete; any other touch
// while a confirmation shows only takes it away.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "UIKit/IndexPath.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableViewCell.h"

namespace ui {

class TableView;

enum class TableViewStyle : int64_t { Plain = 0, Grouped };
enum class TableViewScrollPosition : int64_t { None = 0, Top, Middle, Bottom };
enum class TableViewCellSeparatorStyle : int64_t { None = 0, SingleLine, SingleLineEtched };

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int64_t numberOfSectionsInTableView(TableView&) { return 1; }
  virtual int64_t numberOfRowsInSection(TableView&, int64_t section) = 0;
  virtual TableViewCellPtr cellForRowAtIndexPath(TableView&, const IndexPath&) = 0;
  virtual std::optional<std::string> titleForHeaderInSection(TableView&, int64_t) { return std::nullopt; }
  virtual std::optional<std::string> titleForFooterInSection(TableView&, int64_t) { return std::nullopt; }
  virtual bool canEditRowAtIndexPath(TableView&, const IndexPath&) { return true; }
  // Delete (or insert) confirmed for a row: update the model, then delete/insert the rows.
  virtual void commitEditingStyle(TableView&, TableViewCellEditingStyle, const IndexPath&) {}
  // A data source that reorders answers true here and moves its model in moveRowAtIndexPath.
  virtual bool canMoveRowAtIndexPath(TableView&, const IndexPath&) { return false; }
  virtual void moveRowAtIndexPath(TableView&, const IndexPath& from, const IndexPath& to) {}
  virtual std::vector<std::string> sectionIndexTitlesForTableView(TableView&) { return {}; }
  virtual int64_t sectionForSectionIndexTitle(TableView&, const std::string& title, int64_t index) { return index; }
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  // Empty answers use the table's rowHeight / section header and footer heights (a section
  // without a title or view has no header or footer unless a height is given here).
  virtual std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath&) { return std::nullopt; }
  virtual std::optional<double> heightForHeaderInSection(TableView&, int64_t) { return std::nullopt; }
  virtual std::optional<double> heightForFooterInSection(TableView&, int64_t) { return std::nullopt; }
  virtual ViewPtr viewForHeaderInSection(TableView&, int64_t) { return nullptr; }
  virtual ViewPtr viewForFooterInSection(TableView&, int64_t) { return nullptr; }
  virtual void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) {}
  virtual void didSelectRowAtIndexPath(TableView&, const IndexPath&) {}
  virtual void didDeselectRowAtIndexPath(TableView&, const IndexPath&) {}
  virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView&, const IndexPath&) {
    return TableViewCellEditingStyle::Delete;
  }
  // The text of a row's delete confirmation button ("\n" breaks it into lines).
  virtual std::string titleForDeleteConfirmationButtonForRowAtIndexPath(TableView&, const IndexPath&) {
    return "删除";
  }
};

class TableView : public ScrollView {
  FND_CLASS(TableView)

 public:
  explicit TableView(const gfx::Rect& frame = {}, TableViewStyle style = TableViewStyle::Plain);
  ~TableView() override;

  TableViewStyle style() const { return style_; }
  void setDataSource(const std::shared_ptr<TableViewDataSource>& ds) { dataSource_ = ds; }
  std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  // Also the scroll delegate.
  void setTableDelegate(const std::shared_ptr<TableViewDelegate>& d);
  std::shared_ptr<TableViewDelegate> tableDelegate() const { return tableDelegate_.lock(); }

  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double h) { rowHeight_ = h; }
  // Used for sections with a title (or a header view) when the delegate gives no height.
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double h) { sectionHeaderHeight_ = h; }
  double sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(double h) { sectionFooterHeight_ = h; }
  TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(TableViewCellSeparatorStyle s);
  gfx::Color separatorColor() const { return separatorColor_; }
  void setSeparatorColor(gfx::Color c);
  gfx::EdgeInsets separatorInset() const { return separatorInset_; }
  void setSeparatorInset(gfx::EdgeInsets inset);
  ViewPtr tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(ViewPtr v);
  ViewPtr tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(ViewPtr v);

  // --- Cells
  void registerCellClass(const std::string& identifier, std::function<TableViewCellPtr()> factory);
  // A cell from the pool of `identifier` (prepared for reuse), or null.
  TableViewCellPtr dequeueReusableCellWithIdentifier(const std::string& identifier);
  // Likewise, making one with the registered factory when the pool is empty (a plain cell and
  // an error line when nothing is registered).
  TableViewCellPtr dequeueReusableCellWithIdentifierForIndexPath(const std::string& identifier, const IndexPath&);
  // The cell shown for a row, or null when the row is not visible.
  TableViewCellPtr cellForRowAtIndexPath(const IndexPath& ip);
  std::vector<TableViewCellPtr> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleRows();
  ViewPtr headerViewForSection(int64_t section) const;
  ViewPtr footerViewForSection(int64_t section) const;

  // --- Data
  void reloadData();
  void reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths);
  void reloadSections(const std::vector<int64_t>& sections);
  void insertRowsAtIndexPaths(const std::vector<IndexPath>& paths);
  void deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths);
  void moveRowAtIndexPath(const IndexPath& from, const IndexPath& to);
  int64_t numberOfSections() const { return int64_t(sections_.size()); }
  int64_t numberOfRowsInSection(int64_t section) const;

  // --- Geometry (content coordinates)
  gfx::Rect rectForRowAtIndexPath(const IndexPath& ip) const;
  gfx::Rect rectForSection(int64_t section) const;
  gfx::Rect rectForHeaderInSection(int64_t section) const;
  std::optional<IndexPath> indexPathForRowAtPoint(gfx::Point point) const;
  void scrollToRowAtIndexPath(const IndexPath& ip, TableViewScrollPosition position, bool animated);

  // --- Selection
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool on) { allowsSelection_ = on; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool on) { allowsMultipleSelection_ = on; }
  bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
  void setAllowsSelectionDuringEditing(bool on) { allowsSelectionDuringEditing_ = on; }
  // Programmatic: no delegate calls.
  void selectRowAtIndexPath(const IndexPath& ip, bool animated, TableViewScrollPosition position);
  void deselectRowAtIndexPath(const IndexPath& ip, bool animated);
  std::optional<IndexPath> indexPathForSelectedRow() const;
  std::vector<IndexPath> indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }
  // A tap on a row: deselects the previous row (didDeselect) and selects this one (didSelect);
  // with multiple selection a second tap deselects. Nothing while selection is off.
  void tapRowAtIndexPath(const IndexPath& ip);

  // --- Editing
  bool isEditing() const { return editing_; }
  void setEditing(bool editing, bool animated = false);
  // The delete (or insert) control of a row was confirmed: asks the data source to commit.
  // False when the row cannot be edited.
  bool commitEditingForRowAtIndexPath(const IndexPath& ip);
  // The reorder control moved a row (in editing mode, when the data source can move it): the
  // data source moves its model, the table its rows. False when refused.
  bool moveRowFromIndexPath(const IndexPath& from, const IndexPath& to);

  // --- Section index
  std::vector<std::string> sectionIndexTitles();
  // A touch on entry `index` of the section index: shows that section at the top.
  void selectSectionIndex(int64_t index);

  void layoutSubviews() override;

  // A finger on a row highlights it; lifting it on the same row taps the row. A touch that a
  // gesture takes over (the table's own scrolling pan, a recogniser of the page) is cancelled and
  // selects nothing; a touch that stops a decelerating table selects nothing either.
  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void touchesCancelled(const TouchSet& touches, const Event* event) override;
  void didMoveToWindow() override;

  // The row whose delete confirmation shows, if any.
  std::optional<IndexPath> indexPathForDeleteConfirmation() const { return confirmRow_; }
  void hideDeleteConfirmation();

 protected:
  void contentOffsetDidChange() override;

 private:
  struct Section {
    double headerY = 0, headerH = 0, footerY = 0, footerH = 0;
    std::vector<double> rowY, rowH;
    ViewPtr header, footer;
  };
  using RowMap = std::vector<std::vector<std::optional<IndexPath>>>;  // new row -> old row

  // The header or footer shown for a section title (when the delegate gives no view).
  ViewPtr titleView(const std::string& title) const;
  void rebuildGeometry();
  void tile();
  void recycle(const TableViewCellPtr& cell);
  RowMap identityMap() const;
  void applyRowMap(const RowMap& map);
  bool validIndexPath(const IndexPath& ip) const;
  // Ends the row touch in progress: takes the highlight off its row.
  void endRowTouch();
  void configureCell(TableViewCell& cell, const IndexPath& ip);
  void showDeleteConfirmation(const IndexPath& ip);
  // The row a reordered row lands on when lifted at `y` (content coordinates).
  std::optional<IndexPath> reorderTarget(const IndexPath& from, double y) const;
  class PanGate;
  enum class RowGesture { None, Tap, Swipe, Reorder, ConfirmDelete, Dismiss };

  TableViewStyle style_;
  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> tableDelegate_;
  double rowHeight_ = 44;
  double sectionHeaderHeight_;
  double sectionFooterHeight_;
  TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyle::SingleLine;
  gfx::Color separatorColor_ = gfx::Color::fromRGBHex(0xC8C7CC);
  ViewPtr tableHeaderView_, tableFooterView_;
  std::vector<Section> sections_;
  bool loaded_ = false;
  bool tiling_ = false;
  std::map<IndexPath, TableViewCellPtr> visible_;
  std::map<std::string, std::vector<TableViewCellPtr>> pools_;
  std::map<std::string, std::function<TableViewCellPtr()>> factories_;
  std::set<IndexPath> selected_;
  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  bool allowsSelectionDuringEditing_ = false;
  bool editing_ = false;
  gfx::EdgeInsets separatorInset_{0, 15, 0, 0};
  std::shared_ptr<Touch> rowTouch_;
  std::optional<IndexPath> touchedRow_;
  RowGesture rowGesture_ = RowGesture::None;
  gfx::Point touchStart_;
  double grabOffset_ = 0;          // finger y minus the reordered row's top
  std::optional<IndexPath> confirmRow_;
  std::shared_ptr<PanGate> panGate_;
};

}  // namespace ui
