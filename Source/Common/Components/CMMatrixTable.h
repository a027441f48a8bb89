#pragma once
// CMMatrixTable: the scrolling table of quote and trade lists. Rows of one height with many
// columns, a header row that stays at the top, a first column that stays at the left while the
// other columns scroll sideways, and two small arrows that tell whether more columns lie to the
// left or right. Every cell, header and content alike, is a CMMatrixCellView; the table makes and
// places them, the delegate fills them (and decides columns, widths, row count and heights).
//
// Structure:
//   table (plain view)
//     contentScroll   horizontal scroller as large as the table, content `scrollWidth` wide
//       contentHeader   header cells of columns 1.. at the top
//       contentTable    the rows (a ui::TableView as wide as all columns), below the header
//     rootCell        header cell of column 0, above the scroller so it never moves
//     leftArrow, rightArrow
// In every row the cell of column 0 (the row's pinHeader) lies above the other cells and is moved
// to the scroller's offset x whenever the scroller moves or the row is shown, so the first column
// stays in place while the others slide under it. Vertical scrolling moves only the rows.
//
// Rows are reused per column count (identifier "Idf<count>"): after resetGridView changes the
// widths but keeps the count, rows taken from reuse keep the frames they were built with.
// Every shown row, new or reused, gets its cells' row index, reuse flag and colours before the
// delegate's didRenderContentCell, whether or not the delegate draws anything: the touch
// highlight finds its row by that index.
//
// Scroll reports of both scroll views go to the delegate (it is a ui::ScrollViewDelegate), with
// the scroll view that reported. scrollingState: 0 still, 1 the last reported offset y decreased,
// 2 it increased; one lastOfs serves both scroll views.
//
// Touches: a tapped cell becomes didSelectedHeaderCell or didSelectedContentCell; touch down on a
// content cell lights up every cell of its row at once, lifting the finger fades them out.
//
// Test and driver entry points: contentScroll(), contentTable(), rootCell(), contentHeader(),
// rowCellAt(row) (the shown row, or null).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CMMatrixCellView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class CMMatrixTable;

// One row of the table: its cells from column 0 on, column 0 as pinHeader, and its separator.
class CMMatrixRowCell : public ui::TableViewCell {
  FND_CLASS(CMMatrixRowCell)

 public:
  explicit CMMatrixRowCell(const std::string& reuseIdentifier)
      : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {}

  const std::vector<std::shared_ptr<CMMatrixCellView>>& matrixCells() const { return matrixCells_; }
  void addMatrixCell(const std::shared_ptr<CMMatrixCellView>& cell) { matrixCells_.push_back(cell); }
  std::shared_ptr<ui::ShapeLayer> spLayer() const { return spLayer_.lock(); }
  void setSpLayer(const std::shared_ptr<ui::ShapeLayer>& layer) { spLayer_ = layer; }
  std::shared_ptr<CMMatrixCellView> pinHeader() const { return pinHeader_.lock(); }
  void setPinHeader(const std::shared_ptr<CMMatrixCellView>& cell) { pinHeader_ = cell; }

 private:
  std::vector<std::shared_ptr<CMMatrixCellView>> matrixCells_;
  std::weak_ptr<ui::ShapeLayer> spLayer_;
  std::weak_ptr<CMMatrixCellView> pinHeader_;
};

// What the owner of a matrix table answers. matrixTableDidInit and widthForColumnIndex are
// required and are asked during creation; the rest are optional. The scroll-view operations
// inherited from ui::ScrollViewDelegate receive the reports of both scroll views.
class CMMatrixTableDelegate : public ui::ScrollViewDelegate {
 public:
  // At every initialisation pass, before sizes are derived: set columnCount, defaultRowHeight,
  // headerRowHeight, maxRowCount, firstColWidth and the colours wanted.
  virtual void matrixTableDidInit(CMMatrixTable& table) = 0;
  virtual double matrixTableWidthForColumnIndex(CMMatrixTable& table, int64_t column) = 0;
  virtual void matrixTableDidRenderHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) {}
  virtual void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {}
  virtual void matrixTableDidSelectedHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) {}
  virtual void matrixTableDidSelectedContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {}
};

class CMMatrixTable : public ui::View {
  FND_CLASS(CMMatrixTable)

 public:
  static constexpr double kDefaultRowHeight = 50;
  static constexpr uint64_t kSeparatorColorID = 17;
  static constexpr uint64_t kArrowColorID = 206;

  // Stores the delegate, runs the initialisation pass and builds the views.
  static std::shared_ptr<CMMatrixTable> initWithFrame(const gfx::Rect& frame,
                                                      const std::shared_ptr<CMMatrixTableDelegate>& delegate);
  explicit CMMatrixTable(const gfx::Rect& frame);
  ~CMMatrixTable() override;

  // Initialisation pass and view set-up again, after the delegate's column set changed; the rows
  // are not reloaded (call refreshView).
  void resetGridView();
  // Reloads the rows and updates the arrows.
  void refreshView();
  // Scrolls the header cell of `column` into view, animated; nothing for an index at or beyond
  // columnCount.
  void scrollToColumn(int64_t column);
  void scrollToTop(bool animated);
  double ofsY() const;
  void setOfsY(double y) { setOfsY(y, false); }
  void setOfsY(double y, bool animated);
  // (rows' offset y − headerRowHeight) / defaultRowHeight + 1, truncated, 0 when negative.
  int64_t currentRowPosition() const;

  // --- Properties
  std::shared_ptr<CMMatrixTableDelegate> delegate() const { return delegate_.lock(); }
  double firstColWidth() const { return firstColWidth_; }
  void setFirstColWidth(double w) { firstColWidth_ = w; }
  double scrollWidth() const { return scrollWidth_; }
  double defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultRowHeight(double h) { defaultRowHeight_ = h; }
  int32_t scrollingState() const { return scrollingState_; }
  gfx::Point lastOfs() const { return lastOfs_; }
  double headerRowHeight() const { return headerRowHeight_; }
  void setHeaderRowHeight(double h) { headerRowHeight_ = h; }
  int64_t maxRowCount() const { return maxRowCount_; }
  void setMaxRowCount(int64_t n) { maxRowCount_ = n; }
  double columnCount() const { return columnCount_; }
  void setColumnCount(double n) { columnCount_ = n; }
  std::optional<gfx::Color> contentBgColor() const { return contentBgColor_; }
  void setContentBgColor(std::optional<gfx::Color> c) { contentBgColor_ = c; }
  std::optional<gfx::Color> highlightBgColor() const { return highlightBgColor_; }
  void setHighlightBgColor(std::optional<gfx::Color> c) { highlightBgColor_ = c; }
  double scrollOfsY() const { return scrollOfsY_; }
  gfx::Color inheritColor() const { return inheritColor_; }

  std::shared_ptr<ui::TableView> contentTable() const { return contentTable_.lock(); }
  std::shared_ptr<ui::ScrollView> contentScroll() const { return contentScroll_.lock(); }
  std::shared_ptr<CMMatrixCellView> rootCell() const { return rootCell_.lock(); }
  ui::ViewPtr contentHeader() const { return contentHeader_.lock(); }
  const std::map<int64_t, std::shared_ptr<CMMatrixCellView>>& columnHeaders() const { return columnHeaders_; }
  ui::ViewPtr rightArrow() const { return rightArrow_.lock(); }
  ui::ViewPtr leftArrow() const { return leftArrow_.lock(); }
  // The shown row of `row`, or null.
  std::shared_ptr<CMMatrixRowCell> rowCellAt(int64_t row) const;

  void layoutSubviews() override;

 private:
  class Bridge;
  friend class Bridge;

  void doInit();
  void setupView();
  void renderHeaderView();
  void updateArrowState();
  double columnWidth(int64_t column);
  ui::TableViewCellPtr rowCellFor(const ui::IndexPath& ip);
  void didScroll(ui::ScrollView& scrollView);
  void moveRowPinHeaders();
  void cellDidSelected(CMMatrixCellView& cell);
  void cellStatusChanged(CMMatrixCellView& cell, int32_t status);

  std::weak_ptr<CMMatrixTableDelegate> delegate_;
  double firstColWidth_ = -1;
  double scrollWidth_ = 0;
  double defaultRowHeight_ = kDefaultRowHeight;
  int32_t scrollingState_ = 0;
  gfx::Point lastOfs_;
  double headerRowHeight_ = -1;
  int64_t maxRowCount_ = 0;
  double columnCount_ = 2;
  std::optional<gfx::Color> contentBgColor_;
  std::optional<gfx::Color> highlightBgColor_;
  double scrollOfsY_ = 0;
  std::weak_ptr<ui::TableView> contentTable_;
  std::weak_ptr<ui::ScrollView> contentScroll_;
  std::weak_ptr<CMMatrixCellView> rootCell_;
  std::weak_ptr<ui::View> contentHeader_;
  std::map<int64_t, std::shared_ptr<CMMatrixCellView>> columnHeaders_;
  gfx::Color inheritColor_ = gfx::Color::clear();
  std::weak_ptr<ui::View> rightArrow_, leftArrow_;
  // Answers the scroll views, the rows' data source and the cells on the table's behalf (the
  // table is a view; the platform keeps its delegates as weak references to separate objects).
  std::shared_ptr<Bridge> bridge_;
};

}  // namespace yrk
