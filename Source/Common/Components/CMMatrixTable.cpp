/*
 * Builds the scroller, the rows and the header cells, and passes their scroll, tap and touch
 * reports through a Bridge to the table and on to its delegate. Creation and reset both run doInit
 * before setupView, because the scroll width and header cells are derived from the sizes and
 * counts the delegate sets there. Rows are made or reused later, in rowCellFor, when the rows view
 * asks for them. The scroller's horizontal offset is what keeps the pinned first column and the
 * arrows in step. Subviews are held weakly, so each use locks them and copes with null.
 */
#include "CMMatrixTable.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Graphics/Path.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIKit/Layer.h"
#include "UIView+FrameSperator.h"
#include "UIView+Util.h"

namespace yrk {

namespace cm_matrix_table_detail {

// A 6 × 8 arrow mark: a closed triangle pointing right (or left), stroked and filled in the
// theme's colour 206.
ui::ViewPtr makeArrow(bool pointsRight) {
  auto view = std::make_shared<ui::View>(gfx::Rect{0, 0, 6, 8});
  auto shape = std::make_shared<ui::ShapeLayer>();
  shape->setFrame(view->bounds());
  gfx::Path path;
  if (pointsRight) {
    // The tip sits at half the height, y = 4; closePath adds the upright edge from (0, 8) back to
    // (0, 0).
    path.moveTo({0, 0});
    path.lineTo({6, 4});
    path.lineTo({0, 8});
  } else {
    path.moveTo({6, 0});
    path.lineTo({0, 4});
    path.lineTo({6, 8});
  }
  path.closePath();
  shape->setPath(path);
  // The colour is read once, so an arrow keeps it until renderHeaderView makes new arrows.
  const gfx::Color color = matrixThemeColor(CMMatrixTable::kArrowColorID);
  shape->setStrokeColor(color);
  shape->setFillColor(color);
  shape->setLineWidth(1);
  view->layer()->addSublayer(shape);
  return view;
}

}  // namespace cm_matrix_table_detail

// The table's answers to its scroll views, its rows and its cells.
class CMMatrixTable::Bridge : public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public CMMatrixCellViewDelegate {
 public:
  // The reference does not own the table. The table owns the bridge, so a strong pointer to the
  // bridge kept elsewhere must not outlive the table.
  explicit Bridge(CMMatrixTable& table) : table_(table) {}

  // --- rows
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return table_.maxRowCount_; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
    return table_.rowCellFor(ip);
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return table_.defaultRowHeight_;
  }

  // --- scroll reports of both scroll views
  void scrollViewDidScroll(ui::ScrollView& sv) override { table_.didScroll(sv); }
  void scrollViewWillBeginDragging(ui::ScrollView& sv) override {
    if (auto d = table_.delegate()) d->scrollViewWillBeginDragging(sv);
  }
  void scrollViewWillEndDragging(ui::ScrollView& sv, gfx::Point velocity, gfx::Point* target) override {
    if (auto d = table_.delegate()) d->scrollViewWillEndDragging(sv, velocity, target);
  }
  void scrollViewDidEndDragging(ui::ScrollView& sv, bool willDecelerate) override {
    // With deceleration to come the movement goes on, so the state is left for
    // scrollViewDidEndDecelerating to clear. It is cleared before the delegate is told, so the
    // delegate already reads 0 in its callback.
    if (!willDecelerate) table_.scrollingState_ = 0;
    if (auto d = table_.delegate()) d->scrollViewDidEndDragging(sv, willDecelerate);
    // The loading strips belong to the rows alone; the address comparison keeps the end of a
    // sideways drag away from them.
    if (&sv == table_.contentTable().get()) UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(sv);
    table_.updateArrowState();
  }
  void scrollViewWillBeginDecelerating(ui::ScrollView& sv) override {
    if (auto d = table_.delegate()) d->scrollViewWillBeginDecelerating(sv);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& sv) override {
    table_.scrollingState_ = 0;
    if (auto d = table_.delegate()) d->scrollViewDidEndDecelerating(sv);
    table_.updateArrowState();
  }
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& sv) override {
    table_.scrollingState_ = 0;
    if (auto d = table_.delegate()) d->scrollViewDidEndScrollingAnimation(sv);
    table_.updateArrowState();
  }
  ui::ViewPtr viewForZoomingInScrollView(ui::ScrollView& sv) override {
    auto d = table_.delegate();
    return d ? d->viewForZoomingInScrollView(sv) : nullptr;
  }
  void scrollViewDidZoom(ui::ScrollView& sv) override {
    if (auto d = table_.delegate()) d->scrollViewDidZoom(sv);
  }
  bool scrollViewShouldScrollToTop(ui::ScrollView& sv) override {
    table_.scrollingState_ = 0;
    auto d = table_.delegate();
    return d ? d->scrollViewShouldScrollToTop(sv) : true;
  }
  void scrollViewDidScrollToTop(ui::ScrollView& sv) override {
    if (auto d = table_.delegate()) d->scrollViewDidScrollToTop(sv);
  }

  // --- cells
  void matrixCellDidSelected(CMMatrixCellView& cell) override { table_.cellDidSelected(cell); }
  void matrixCellDidStatusChanged(CMMatrixCellView& cell, int32_t status) override {
    table_.cellStatusChanged(cell, status);
  }

 private:
  CMMatrixTable& table_;
};

// Leaves the table without bridge, delegate or subviews; initWithFrame supplies them.
CMMatrixTable::CMMatrixTable(const gfx::Rect& frame) : ui::View(frame) {}

CMMatrixTable::~CMMatrixTable() = default;

std::shared_ptr<CMMatrixTable> CMMatrixTable::initWithFrame(const gfx::Rect& frame,
                                                            const std::shared_ptr<CMMatrixTableDelegate>& delegate) {
  auto table = std::make_shared<CMMatrixTable>(frame);
  // The bridge and the delegate must both be in place before the next two calls: doInit asks the
  // delegate for its settings, and setupView hands the bridge to the scroll views and header
  // cells.
  table->bridge_ = std::make_shared<Bridge>(*table);
  table->delegate_ = delegate;
  table->doInit();
  table->setupView();
  // The rows are as wide as all columns; their loading strips take the visible width and follow
  // the horizontal offset instead.
  if (auto rows = table->contentTable()) UIScrollView_LoadingFunc::setFView(*rows, table->contentScroll());
  return table;
}

// Gives 0 once the delegate is gone, so columns built then have no width.
double CMMatrixTable::columnWidth(int64_t column) {
  auto d = delegate();
  return d ? d->matrixTableWidthForColumnIndex(*this, column) : 0;
}

// Defaults are set before the delegate is asked, and -1 marks the two sizes it may leave open.
// They are filled in afterwards from what it chose: if it sets only defaultRowHeight to 44, the
// header row also becomes 44 high and the first column takes columnWidth(0). The row count and the
// two optional colours are not reset, so they carry over from an earlier pass. On the first pass
// no subview exists yet when the delegate is called.
void CMMatrixTable::doInit() {
  columnCount_ = 2;
  lastOfs_ = {0, 0};
  firstColWidth_ = -1;
  headerRowHeight_ = -1;
  defaultRowHeight_ = kDefaultRowHeight;
  scrollingState_ = 0;
  // Drops the old header cells, so that after the column count shrinks scrollToColumn cannot find
  // a column that is gone.
  columnHeaders_.clear();
  if (auto d = delegate()) d->matrixTableDidInit(*this);
  if (headerRowHeight_ < 0) headerRowHeight_ = defaultRowHeight_;
  if (firstColWidth_ < 0) firstColWidth_ = columnWidth(0);
}

// Runs at creation and at each reset. The scroller and the rows view are made once and kept, while
// the header is rebuilt each time. Widths of 100, 80 and 60 give a scrollWidth_ of 240; on a reset
// the existing views take the new width only in layoutSubviews.
void CMMatrixTable::setupView() {
  scrollWidth_ = 0;
  for (int64_t i = 0; i < columnCount_; ++i) scrollWidth_ += columnWidth(i);

  auto scroll = contentScroll();
  if (!scroll) {
    scroll = std::make_shared<ui::ScrollView>(bounds());
    scroll->setBounces(false);
    scroll->setAlwaysBounceHorizontal(false);
    scroll->setAlwaysBounceVertical(false);
    scroll->setShowsHorizontalScrollIndicator(false);
    scroll->setBackgroundColor(gfx::Color::clear());
    scroll->setDelegate(bridge_);
    // The content is exactly as high as the scroller, so the scroller moves sideways only and
    // vertical movement is left to the rows.
    scroll->setContentSize({scrollWidth_, scroll->bounds().height()});
    addSubview(scroll);
    contentScroll_ = scroll;
  }
  if (!contentTable()) {
    auto rows = std::make_shared<ui::TableView>(
        gfx::Rect{0, headerRowHeight_, scrollWidth_, bounds().height() - headerRowHeight_});
    rows->setShowsVerticalScrollIndicator(false);
    rows->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    rows->setDataSource(bridge_);
    rows->setTableDelegate(bridge_);
    rows->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    rows->setBackgroundColor(gfx::Color::clear());
    rows->setRowHeight(defaultRowHeight_);
    scroll->addSubview(rows);
    contentTable_ = rows;
  }
  renderHeaderView();
}

void CMMatrixTable::renderHeaderView() {
  // The previous header views are still held by their superviews; without removal each reset would
  // stack another set on top.
  if (auto old = rootCell()) old->removeFromSuperview();
  if (auto old = contentHeader()) old->removeFromSuperview();
  auto d = delegate();

  auto corner = CMMatrixCellView::initHeaderWithFrame({0, 0, firstColWidth_, headerRowHeight_}, 0);
  corner->setDelegate(bridge_);
  // Stored before the delegate fills the cell, so columnHeaders() already finds it in that
  // callback; rootCell() does not yet, and the corner has no superview at that point.
  columnHeaders_[0] = corner;
  if (d) d->matrixTableDidRenderHeaderCell(*this, *corner);
  addSubview(corner);
  rootCell_ = corner;

  // Cell positions are relative to the strip. With widths 100, 80 and 60 the strip starts at 100
  // and is 140 wide, and its cells stand at 0 and 80, which is 100 and 180 in the scroller. Rows
  // place column 1 at columnWidth(0), so firstColWidth_ must equal that width for headers and rows
  // to line up.
  auto strip = std::make_shared<ui::View>(gfx::Rect{firstColWidth_, 0, scrollWidth_ - firstColWidth_, headerRowHeight_});
  double x = 0;
  for (int64_t i = 1; i < columnCount_; ++i) {
    const double w = columnWidth(i);
    auto cell = CMMatrixCellView::initHeaderWithFrame({x, 0, w, headerRowHeight_}, uint64_t(i));
    cell->setDelegate(bridge_);
    strip->addSubview(cell);
    columnHeaders_[i] = cell;
    if (d) d->matrixTableDidRenderHeaderCell(*this, *cell);
    x += w;
  }
  if (auto scroll = contentScroll()) scroll->addSubview(strip);
  contentHeader_ = strip;

  if (auto old = rightArrow()) old->removeFromSuperview();
  if (auto old = leftArrow()) old->removeFromSuperview();
  // Made after the corner and added last, so the arrows lie on top. With a corner 100 wide, the
  // left arrow is centred at 98 and spans 95 to 101, across the corner's edge. Both stay visible
  // until updateArrowState next runs.
  auto right = cm_matrix_table_detail::makeArrow(true);
  right->setCenter({bounds().width() - 10, corner->frame().height() / 2});
  auto left = cm_matrix_table_detail::makeArrow(false);
  left->setCenter({corner->frame().width() - 2, corner->frame().height() / 2});
  addSubview(right);
  addSubview(left);
  rightArrow_ = right;
  leftArrow_ = left;
}

void CMMatrixTable::layoutSubviews() {
  if (auto scroll = contentScroll()) {
    scroll->setFrame(bounds());
    // This is where a scroll width changed by resetGridView reaches the existing scroller, and the
    // rows below.
    scroll->setContentSize({scrollWidth_, scroll->bounds().height()});
  }
  if (auto rows = contentTable())
    rows->setFrame({0, headerRowHeight_, scrollWidth_, bounds().height() - headerRowHeight_});
  // Kept for cells built later; rows that already exist keep the background they were given.
  inheritColor_ = UIView_Util::deepColor(*this).value_or(gfx::Color::clear());
  if (auto right = rightArrow()) right->setCenter({bounds().width() - 10, right->center().y});
  updateArrowState();
}

// Called when a movement ends, at layout and on refresh, but not during scrolling, so the arrows
// keep their state while the content moves. With 320 visible of 500, the right arrow hides from
// offset 179 on (179 + 320 = 500 - 1); the one point of slack absorbs rounding at the end. Content
// that fits hides both arrows at offset 0.
void CMMatrixTable::updateArrowState() {
  auto scroll = contentScroll();
  if (!scroll) return;
  const double x = scroll->contentOffset().x;
  const double w = scroll->bounds().width();
  const double contentW = scroll->contentSize().width;
  if (auto left = leftArrow()) left->setHidden(x <= 0);
  if (auto right = rightArrow()) right->setHidden(x + w >= contentW - 1);
}

void CMMatrixTable::resetGridView() {
  doInit();
  setupView();
  // setupView does not resize a scroller or rows view that already exists; the layout requested
  // here does.
  setNeedsLayout();
}

void CMMatrixTable::refreshView() {
  if (auto rows = contentTable()) rows->reloadData();
  updateArrowState();
}

ui::TableViewCellPtr CMMatrixTable::rowCellFor(const ui::IndexPath& ip) {
  auto rows = contentTable();
  auto scroll = contentScroll();
  if (!rows || !scroll) return nullptr;
  // The count is part of the identifier, so a reused row has exactly one cell per current column.
  // The cast drops the decimals a double would print: 5 columns give "Idf5".
  const std::string identifier = "Idf" + std::to_string(int64_t(columnCount_));
  auto row = std::dynamic_pointer_cast<CMMatrixRowCell>(rows->dequeueReusableCellWithIdentifier(identifier));
  const bool reused = row != nullptr;
  if (!row) {
    // The first rows may be built before the table's first layout took the colour.
    if (superview()) inheritColor_ = UIView_Util::deepColor(*this).value_or(gfx::Color::clear());
    row = std::make_shared<CMMatrixRowCell>(identifier);
    row->setBackgroundColor(gfx::Color::clear());
    row->contentView()->setBackgroundColor(gfx::Color::clear());
    row->setFrame({0, 0, scrollWidth_, defaultRowHeight_});
    double x = 0;
    for (int64_t i = 0; i < columnCount_; ++i) {
      const double w = columnWidth(i);
      auto cell = CMMatrixCellView::initWithFrame({x, 0, w, defaultRowHeight_}, uint64_t(i), uint64_t(ip.row));
      cell->setDelegate(bridge_);
      // Cells are added in column order, so the index in matrixCells() is the column.
      row->addMatrixCell(cell);
      row->contentView()->addSubview(cell);
      if (i == 0) row->setPinHeader(cell);
      cell->highlightBackgroudView()->setBackgroundColor(matrixThemeColor(kSeparatorColorID));
      // The row and its content view are clear, so the pinned cell's own background is what hides
      // the columns sliding under it; a clear colour here lets them show through.
      cell->setBackgroundColor(inheritColor_);
      x += w;
    }
    // The later columns were added above column 0, so it has to be raised once all of them are in.
    if (auto pin = row->pinHeader()) row->contentView()->bringSubviewToFront(pin.get());
    row->setSpLayer(UIView_FrameSperator::drawLineWithColorWidthStartPosEndPos(
        *row, matrixThemeColor(kSeparatorColorID), 0.5, {0, 0}, {scrollWidth_, 0}));
    row->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  // moveRowPinHeaders reaches only visible rows, so a new or reused row must catch up here. At a
  // scroller offset of 120, a pin left at 0 would be out of place until the next sideways scroll.
  if (auto pin = row->pinHeader()) {
    gfx::Rect f = pin->frame();
    f.origin.x = scroll->contentOffset().x;
    pin->setFrame(f);
  }
  // A reused row still has the separator colour of the theme it was last shown in.
  if (auto line = row->spLayer()) line->setStrokeColor(matrixThemeColor(kSeparatorColorID));
  auto d = delegate();
  // Without a contentBgColor_ a reused cell keeps its last background, including one the delegate
  // gave it for another row. A delegate that colours some rows must therefore set the colour at
  // every render.
  for (const auto& cell : row->matrixCells()) {
    cell->setReused(reused);
    cell->setIdxRow(uint64_t(ip.row));
    if (contentBgColor_) cell->setBackgroundColor(*contentBgColor_);
    if (highlightBgColor_) cell->highlightBackgroudView()->setBackgroundColor(*highlightBgColor_);
    if (d) d->matrixTableDidRenderContentCell(*this, *cell);
  }
  return row;
}

std::shared_ptr<CMMatrixRowCell> CMMatrixTable::rowCellAt(int64_t row) const {
  auto rows = contentTable();
  return rows ? std::dynamic_pointer_cast<CMMatrixRowCell>(rows->cellForRowAtIndexPath(ui::IndexPath(0, row)))
              : nullptr;
}

// The pin lives in content that shifts left by the offset; placing it at x equal to the offset
// cancels that shift, so it stays at the table's left edge.
void CMMatrixTable::moveRowPinHeaders() {
  auto rows = contentTable();
  auto scroll = contentScroll();
  if (!rows || !scroll) return;
  const double x = scroll->contentOffset().x;
  for (const auto& cell : rows->visibleCells()) {
    auto row = std::dynamic_pointer_cast<CMMatrixRowCell>(cell);
    auto pin = row ? row->pinHeader() : nullptr;
    if (!pin) continue;
    gfx::Rect f = pin->frame();
    f.origin.x = x;
    pin->setFrame(f);
  }
}

// Pins move before anything else, so the delegate sees the first column already in place. The
// direction comes from the change in y: rows going from 100 to 130 give scrollOfsY_ 30 and state
// 2, and going back gives -30 and state 1. These fields are updated before the delegate is called,
// so it can read them there.
void CMMatrixTable::didScroll(ui::ScrollView& scrollView) {
  if (&scrollView == contentScroll().get()) moveRowPinHeaders();
  const gfx::Point ofs = scrollView.contentOffset();
  scrollOfsY_ = ofs.y - lastOfs_.y;
  scrollingState_ = scrollOfsY_ > 0 ? 2 : scrollOfsY_ < 0 ? 1 : 0;
  lastOfs_ = ofs;
  if (auto d = delegate()) d->scrollViewDidScroll(scrollView);
  if (&scrollView == contentTable().get()) UIScrollView_LoadingFunc::loadingScrollViewDidScroll(scrollView);
}

void CMMatrixTable::scrollToColumn(int64_t column) {
  if (column < 0 || column >= columnCount_) return;
  auto it = columnHeaders_.find(column);
  auto scroll = contentScroll();
  if (it == columnHeaders_.end() || !scroll) return;
  // The cell's frame is relative to the strip, while scrollRectToVisible expects the scroller's
  // content coordinates: a cell at 80 in a strip starting at 100 becomes 180.
  const gfx::Rect rect = it->second->convertRectToView(it->second->bounds(), scroll.get());
  scroll->scrollRectToVisible(rect, true);
}

void CMMatrixTable::scrollToTop(bool animated) {
  scrollingState_ = 0;
  auto rows = contentTable();
  if (!rows) return;
  if (!animated) {
    rows->setContentOffset({rows->contentOffset().x, 0});
    // The jump reports itself as a movement up, and no end of a drag or of an animation
    // follows to bring the table to rest: left so, its owner would skip redraws and ticks.
    scrollingState_ = 0;
    return;
  }
  // The animated scroll starts on a later main-queue turn. The weak pointer lets the rows view be
  // released before then, in which case nothing happens.
  std::weak_ptr<ui::TableView> weak = rows;
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto r = weak.lock()) r->setContentOffset({r->contentOffset().x, 0}, true);
  });
}

double CMMatrixTable::ofsY() const {
  auto rows = contentTable();
  return rows ? rows->contentOffset().y : 0;
}

void CMMatrixTable::setOfsY(double y, bool animated) {
  if (auto rows = contentTable()) rows->setContentOffset({rows->contentOffset().x, y}, animated);
}

int64_t CMMatrixTable::currentRowPosition() const {
  // Guards the division below against a row height of zero.
  if (defaultRowHeight_ <= 0) return 0;
  // With a header of 40 and rows of 50, offset 120 gives 80 / 50 + 1 = 2.6, so 2; offset 0 gives
  // 0.2, so 0.
  const double pos = std::trunc((ofsY() - headerRowHeight_) / defaultRowHeight_ + 1);
  return pos < 0 ? 0 : int64_t(pos);
}

void CMMatrixTable::cellDidSelected(CMMatrixCellView& cell) {
  auto d = delegate();
  if (!d) return;
  if (cell.isHeader())
    d->matrixTableDidSelectedHeaderCell(*this, cell);
  else
    d->matrixTableDidSelectedContentCell(*this, cell);
}

void CMMatrixTable::cellStatusChanged(CMMatrixCellView& cell, int32_t status) {
  // Header cells also carry row index 0, so without this test touching the header would light up
  // the first content row.
  if (cell.isHeader()) return;
  // The row is looked up by the index rowCellFor wrote into the cell. It is null when that row is
  // no longer shown, and then there is nothing to change.
  auto row = rowCellAt(int64_t(cell.idxRow()));
  if (!row) return;
  for (const auto& c : row->matrixCells()) {
    if (status == 1)
      c->setHighlighted(true, false);
    else
      c->setHighlighted(false, true);
  }
}

}  // namespace yrk
