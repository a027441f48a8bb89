#pragma once
// YRKLTSportsLotteryAccordionView: a table whose rows open and close. Under any row one detail
// row (an expansion row) can be opened, chosen by a numeric tag, so one row can show different
// details. The data source gives the ordinary rows by their model index paths (as if nothing were
// open) and the expansion rows by tag; the view keeps which rows are open and translates between
// table rows and model rows. One open row in the whole table with `isSingleExpand`, else several.
//
// Row arithmetic per section, over the open model rows r0 < r1 < ... (k-th: rk):
//   table rows = model rows + open rows (0 when the data source reports 0 rows);
//   the expansion row of rk is table row rk + k + 1;
//   table row t is model row t up to r0, rk for the expansion row of rk, t - k before it, and
//   t - (number open) beyond the last expansion row.
//
// A row cell reports a change of its tag (accordionCell): 0 closes (its expansion row fades
// out), another tag of an open row replaces the expansion row in place, a tag on a closed row
// opens it (in single mode every other expansion row goes first, without animation, and the row
// opened before shows closed). Then the table scrolls so that the change is in view: the row after
// the cell to the bottom edge when the cell sits at the bottom of the view (or the cell to the top
// when it is the last of its section), or the cell to the top when it starts above the view.
//
// The table underneath is a list table with a pull-down header; its refresh goes to the
// delegate. Table-view delegate messages the view does not take (all but the row height,
// did-scroll and did-end-dragging) reach the delegate.
//
// Also here: RowTag (an open row and its tag), the row cell YRKLTSportsLotteryAccordionCell, and
// the expansion cell YRKLTSportsLotteryExpandCell. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMMethodInterceptor.h"
#include "CMTableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"

namespace yrk {

class YRKLTSportsLotteryAccordionView;
class YRKLTSportsLotteryAccordionCell;

// The accordion's interceptor in front of its table: the list table's, under the lottery's name.
using MethodInterceptor = CMMethodInterceptor;
class YRKLTSportsLotteryExpandCell;

// The index-path text "%d-%d" of section and row.
namespace NSIndexPath_ToString {
std::string toString(const ui::IndexPath& ip);
}

class RowTag : public fnd::Object {
  FND_CLASS(RowTag)

 public:
  static std::shared_ptr<RowTag> rowTagWithRow(int64_t row, int64_t tag);
  RowTag(int64_t row = 0, int64_t tag = 0) : row_(row), tag_(tag) {}
  int64_t row() const { return row_; }
  void setRow(int64_t row) { row_ = row; }
  int64_t tag() const { return tag_; }
  void setTag(int64_t tag) { tag_ = tag; }
  // "[row,tag]"
  std::string description() const override;

 private:
  int64_t row_, tag_;
};
using RowTagPtr = std::shared_ptr<RowTag>;

class SportsLotteryAccordionCellDelegate {
 public:
  virtual ~SportsLotteryAccordionCellDelegate() = default;
  virtual void accordionCell(YRKLTSportsLotteryAccordionCell& cell, int64_t expandTag, int64_t oldTag) {}
  virtual void accordionCellDoWithNoExpand(YRKLTSportsLotteryAccordionCell& cell) {}
};

class SportsLotteryExpandCellDelegate {
 public:
  virtual ~SportsLotteryExpandCellDelegate() = default;
  virtual void expandCellSetAccordionCellRefresh(YRKLTSportsLotteryExpandCell& cell) {}
  virtual void expandCellSetAccordionCellRevert(YRKLTSportsLotteryExpandCell& cell) {}
};

class YRKLTSportsLotteryAccordionCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSportsLotteryAccordionCell)

 public:
  using ui::TableViewCell::TableViewCell;

  int64_t expandTag() const { return expandTag_; }
  // Shows a state without reporting it.
  void setExpandTag(int64_t tag) {
    expandTag_ = tag;
    expandTagChanged();
  }
  const ui::IndexPath& modelIndexPath() const { return modelIndexPath_; }
  void setModelIndexPath(const ui::IndexPath& ip) { modelIndexPath_ = ip; }
  bool needRefresh() const { return needRefresh_; }
  std::shared_ptr<SportsLotteryAccordionCellDelegate> accordionDelegate() const { return accordionDelegate_.lock(); }
  void setAccordionDelegate(const std::shared_ptr<SportsLotteryAccordionCellDelegate>& d) { accordionDelegate_ = d; }

  // The same tag closes, another switches; 0 on a closed cell does nothing. Reports (new, old).
  void setExpandWithTag(int64_t tag);
  void toggle() { setExpandWithTag(1); }
  void setExpand();
  void setCollapse();
  void doWithNoExpand();
  virtual void refresh() {}
  virtual void revert() {}

 protected:
  // After every change of the tag, reported or not: a row that mirrors its state (an arrow)
  // follows it here.
  virtual void expandTagChanged() {}
  bool needRefresh_ = false;

 private:
  int64_t expandTag_ = 0;
  ui::IndexPath modelIndexPath_;
  std::weak_ptr<SportsLotteryAccordionCellDelegate> accordionDelegate_;
};

class YRKLTSportsLotteryExpandCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSportsLotteryExpandCell)

 public:
  using ui::TableViewCell::TableViewCell;
  std::shared_ptr<SportsLotteryExpandCellDelegate> expandDelegate() const { return expandDelegate_.lock(); }
  void setExpandDelegate(const std::shared_ptr<SportsLotteryExpandCellDelegate>& d) { expandDelegate_ = d; }
  void setAccordionCellRefresh();
  void setAccordionCellRevert();

 private:
  std::weak_ptr<SportsLotteryExpandCellDelegate> expandDelegate_;
};

class SportsLotteryAccordionViewDataSource {
 public:
  virtual ~SportsLotteryAccordionViewDataSource() = default;
  virtual int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) = 0;
  virtual int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t section) = 0;
  virtual std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath& indexPath, const ui::IndexPath& modelIndexPath) = 0;
  virtual std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath& indexPath, const ui::IndexPath& modelIndexPath,
      int64_t tag) = 0;
  virtual int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&,
                                                                     const ui::IndexPath& modelIndexPath,
                                                                     bool isRefresh) = 0;
  virtual int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                                  const ui::IndexPath& indexPath,
                                                                                  const ui::IndexPath& modelIndexPath,
                                                                                  int64_t tag) = 0;
};

// Also a table-view delegate: what the accordion view does not take goes on to it.
class SportsLotteryAccordionViewDelegate : public ui::TableViewDelegate {
 public:
  // A row cell is about to open, switch or close (tag 0).
  virtual void accordionViewRefreshCellWithTag(YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell&,
                                               int64_t tag) {}
  virtual void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                         YRKLTSportsLotteryAccordionCell&,
                                                                         const ui::IndexPath& indexPath,
                                                                         const ui::IndexPath& modelIndexPath) {}
  // The table was pulled down to refresh; call refreshDone on the table when the data is in.
  virtual void refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) {}
};

class YRKLTSportsLotteryAccordionView : public ui::View,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public SportsLotteryAccordionCellDelegate,
                                        public SportsLotteryExpandCellDelegate {
  FND_CLASS(YRKLTSportsLotteryAccordionView)

 public:
  static std::shared_ptr<YRKLTSportsLotteryAccordionView> initWithFrame(const gfx::Rect& frame);
  // A view of a subclass, its table wired as initWithFrame wires the base's.
  template <class T>
  static std::shared_ptr<T> makeAccordion(const gfx::Rect& frame) {
    auto view = std::make_shared<T>(frame);
    wireTable(view);
    return view;
  }
  explicit YRKLTSportsLotteryAccordionView(const gfx::Rect& frame = {});
  ~YRKLTSportsLotteryAccordionView() override;

  void setFrame(const gfx::Rect& frame) override;
  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  std::shared_ptr<SportsLotteryAccordionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(const std::shared_ptr<SportsLotteryAccordionViewDataSource>& d) { dataSource_ = d; }
  std::shared_ptr<SportsLotteryAccordionViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<SportsLotteryAccordionViewDelegate>& d);
  // Pulling at the head (the pull-down refresh) on or off; off hides its strip and a pull starts
  // nothing. The table has no pull at the foot; the flag is kept for the callers that set it.
  bool enableHeaderPull() const { return enableHeaderPull_; }
  void setEnableHeaderPull(bool on);
  bool enableFooterPull() const { return enableFooterPull_; }
  void setEnableFooterPull(bool on) { enableFooterPull_ = on; }
  bool isSingleExpand() const { return isSingleExpand_; }
  void setIsSingleExpand(bool on) { isSingleExpand_ = on; }
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> lastExpandAccordion() const { return lastExpandAccordion_.lock(); }

  // Records the row as open with tag 1 without touching the table (before it is loaded); a row
  // already recorded keeps its one record, now with tag 1.
  void setDefaultExpand(const ui::IndexPath& modelIndexPath);
  // Forgets every open row without touching the table.
  void clearExpandCells();
  // The table index paths of every expansion row, section by section.
  std::vector<ui::IndexPath> allExpandCells() const;

  // --- Row arithmetic (see above)
  int64_t numberOfTableRowsInSection(int64_t section);
  ui::IndexPath expandIndexPathFromModelIndexPath(const ui::IndexPath& modelIndexPath) const;
  ui::IndexPath modelIndexPathFromIndexPath(const ui::IndexPath& indexPath) const;
  RowTagPtr getRowTagAtIndexPath(const ui::IndexPath& indexPath) const;
  RowTagPtr getRowTagAtModelIndexPath(const ui::IndexPath& modelIndexPath) const;

  // --- Table data source and the delegate operations the view takes
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void scrollViewDidScroll(ui::ScrollView&) override {}
  void scrollViewDidEndDragging(ui::ScrollView&, bool) override {}

  // --- Cell reports
  void accordionCell(YRKLTSportsLotteryAccordionCell& cell, int64_t expandTag, int64_t oldTag) override;
  void accordionCellDoWithNoExpand(YRKLTSportsLotteryAccordionCell& cell) override;
  void expandCellSetAccordionCellRefresh(YRKLTSportsLotteryExpandCell& cell) override;
  void expandCellSetAccordionCellRevert(YRKLTSportsLotteryExpandCell& cell) override;

 protected:
  static void wireTable(const std::shared_ptr<YRKLTSportsLotteryAccordionView>& view);

 private:
  class Refresh;
  static std::string sectionKey(int64_t section);
  const std::vector<RowTagPtr>* records(int64_t section) const;
  void addRowTag(int64_t section, const RowTagPtr& tag);
  void removeRowTag(const ui::IndexPath& modelIndexPath);
  std::optional<ui::IndexPath> indexPathOfCell(const ui::TableViewCell& cell);
  void keepInView(const ui::IndexPath& cellRow, const ui::TableViewCell& cell);

  std::shared_ptr<CMTableView> tableView_;
  std::shared_ptr<MethodInterceptor> methodInterceptor_;
  std::shared_ptr<Refresh> refresh_;
  std::map<std::string, std::vector<RowTagPtr>> expandCells_;
  std::weak_ptr<SportsLotteryAccordionViewDataSource> dataSource_;
  std::weak_ptr<SportsLotteryAccordionViewDelegate> delegate_;
  std::weak_ptr<YRKLTSportsLotteryAccordionCell> lastExpandAccordion_;
  bool isSingleExpand_ = false;
  bool enableHeaderPull_ = true;
  bool enableFooterPull_ = true;
};

}  // namespace yrk
