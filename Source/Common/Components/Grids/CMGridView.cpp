/*
 * Shows a table of which just the cells around the visible area exist, with a header row and a
 * header column in two scroll strips beside the body. reloadData reads sizes from the data source,
 * sums them to row and column origins, places the strips and rebuilds the cells; each layout pass
 * then compares the offset with those origins, recycles cells that left and asks for new ones.
 * Body and strips pass their offsets to each other, one axis at a time. Touches on a cell come
 * back to the grid, which finds the cell's path and draws a band behind the row.
 */
#include "CMGridView.h"

#include <algorithm>
#include <string>

#include "CMScrollRefreshHeader.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Layer.h"

namespace yrk {

namespace cm_grid_view_detail {

constexpr double kBandExtraHeight = 3;
constexpr gfx::Color kBandColor = gfx::Color::lightGray();

// The flexible size mask lets the label grow with its cell when the grid gives the cell its real
// frame.
std::shared_ptr<CMLabel> makeCellLabel(const gfx::Rect& frame, double fontSize, bool hidden) {
  auto label = std::make_shared<CMLabel>(frame);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setFont(gfx::Font::systemFont(fontSize));
  label->setHidden(hidden);
  label->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  return label;
}

}  // namespace cm_grid_view_detail

// Row 2, column 3 gives "2=3"; a header row cell has row -1, as in "-1=3". The keys index the map
// of cells on screen.
std::string GridLocationPath::locationKey() const { return std::to_string(row) + "=" + std::to_string(column); }

GridLocationPath GridLocationPath::fromKey(const std::string& key) {
  const size_t eq = key.find('=');
  if (eq == std::string::npos) return {};
  // Text that is no number and numbers too large for 64 bits both throw here and end in the
  // default path, as a key without "=" does.
  try {
    return {std::stoll(key.substr(0, eq)), std::stoll(key.substr(eq + 1))};
  } catch (const std::exception&) {
    return {};
  }
}

// ---------------------------------------------------------------------------------------- cell

CMGridViewCell::CMGridViewCell(int32_t style, std::string reuseIdentifier)
    : CMGridViewCell(gfx::Rect{0, 0, 100, 44}) {
  // The 100×44 size is a starting point: the style is laid out for it, and the labels stretch
  // through their masks when the grid sets the final frame.
  reuseIdentifier_ = std::move(reuseIdentifier);
  setCellStyle(style);
}

CMGridViewCell::CMGridViewCell(const gfx::Rect& frame) : ui::View(frame) {
  using cm_grid_view_detail::makeCellLabel;
  setBackgroundColor(gfx::Color::clear());
  textLabel_ = makeCellLabel(bounds(), 12, false);
  addSubview(textLabel_);
  subImageView_ = std::make_shared<ui::ImageView>(bounds());
  subImageView_->setHidden(true);
  addSubview(subImageView_);
  // This label and the next have no frame and are hidden until a style gives them a place.
  subTextLabel_ = makeCellLabel({}, 10, true);
  addSubview(subTextLabel_);
  lendingLabel_ = makeCellLabel({}, 10, true);
  addSubview(lendingLabel_);
}

// Positions are computed from the bounds at the time of the call. Styles 0, 1 and 3 have their own
// layout; all other values share the last one.
void CMGridViewCell::setCellStyle(int32_t style) {
  cellStyle_ = style;
  const double w = bounds().size.width, h = bounds().size.height;
  switch (style) {
    case 0:
      textLabel_->setFrame({0, 0, w, h});
      subTextLabel_->setHidden(true);
      break;
    case 1:
      // The height is split 60 to 40: a cell 44 high gets 26.4 for the text and 17.6 for the line
      // below.
      textLabel_->setFrame({0, 0, w, 0.6 * h});
      subTextLabel_->setFrame({0, 0.6 * h, w, 0.4 * h});
      subTextLabel_->setHidden(false);
      break;
    case 3:
      textLabel_->setFrame({0, 0, w, h});
      subTextLabel_->setHidden(true);
      // Near the right edge and centred vertically: in a 100×44 cell the image lies at x 80, y
      // 12.5.
      subImageView_->setFrame({w - 20, (h - 19) / 2, 5, 19});
      subImageView_->setHidden(false);
      break;
    default:
      textLabel_->setFrame({5, 0, w - 5, 0.6 * h});
      textLabel_->setTextAlignment(gfx::TextAlignment::Left);
      subTextLabel_->setFrame({5, 0.6 * h, w - 35, 0.4 * h});
      subTextLabel_->setHidden(false);
      subTextLabel_->setTextAlignment(gfx::TextAlignment::Left);
      lendingLabel_->setFrame({w - 45, 0.6 * h + (0.4 * h - 20) / 2, 20, 20});
      lendingLabel_->setHidden(false);
      lendingLabel_->setTextAlignment(gfx::TextAlignment::Center);
      break;
  }
}

void CMGridViewCell::touchesBegan(const ui::TouchSet&, const ui::Event*) {
  // The cell does not know its place, so it passes itself and a null path; the grid looks the path
  // up.
  if (gridCellDelegate_) gridCellDelegate_->gridViewCellBeginClickAtIndexPath(*this, nullptr);
}

// Movement is not passed on: the band stays until the touch ends or is cancelled.
void CMGridViewCell::touchesMoved(const ui::TouchSet&, const ui::Event*) {}

void CMGridViewCell::touchesEnded(const ui::TouchSet&, const ui::Event*) {
  if (gridCellDelegate_) gridCellDelegate_->gridViewCellDidClickedAtIndexPath(*this, nullptr);
}

void CMGridViewCell::touchesCancelled(const ui::TouchSet&, const ui::Event*) {
  if (gridCellDelegate_) gridCellDelegate_->gridViewCellCancelClickAtIndexPath(*this, nullptr);
}

// ---------------------------------------------------------------------------------------- grid

// The header strips report their scrolling here; held by the grid, the strips keep it weakly.
class CMGridView::StripEvents : public ui::ScrollViewDelegate {
 public:
  explicit StripEvents(CMGridView* grid) : grid_(grid) {}
  // Called by the grid's destructor, because a strip or this object may be held elsewhere for
  // longer than the grid.
  void forget() { grid_ = nullptr; }
  void scrollViewDidScroll(ui::ScrollView& strip) override {
    if (grid_) grid_->stripDidScroll(strip);
  }

 private:
  CMGridView* grid_;
};

// actualRect_ keeps the whole area given, headers included. The grid's own frame is later reduced
// to the body, so it cannot serve as the measure for a new placement.
CMGridView::CMGridView(const gfx::Rect& frame) : ui::ScrollView(frame), actualRect_(frame) {
  setDirectionalLockEnabled(true);
  setClipsToBounds(false);
  // Must exist before the strips are made, as each takes it as its delegate.
  stripEvents_ = std::make_shared<StripEvents>(this);
  auto makeStrip = [this](bool bounces) {
    auto strip = std::make_shared<ui::ScrollView>(gfx::Rect{});
    strip->setShowsHorizontalScrollIndicator(false);
    strip->setShowsVerticalScrollIndicator(false);
    strip->setDirectionalLockEnabled(true);
    strip->setBounces(bounces);
    strip->setDelegate(stripEvents_);
    return strip;
  };
  // The bouncing follows the body: lockedOffset cuts the sideways offset at the edges but lets the
  // vertical one run past them.
  topHeaderView_ = makeStrip(false);
  leftHeaderView_ = makeStrip(true);
}

CMGridView::~CMGridView() {
  stripEvents_->forget();
  cancelPendingBandRemoval();
  // Cells point back to the grid with a plain pointer and can outlive it in other hands, so both
  // the shown and the pooled ones are cleared.
  for (auto& [key, cell] : onScreen_) cell->setGridCellDelegate(nullptr);
  for (auto& [id, cells] : offScreen_)
    for (auto& cell : cells) cell->setGridCellDelegate(nullptr);
}

std::shared_ptr<CMGridView> CMGridView::initWithFrameCmStyle(const gfx::Rect& frame, int64_t style) {
  auto grid = std::make_shared<CMGridView>(frame);
  // The direction combines two bits: 1 for refreshing at the top, 2 for loading at the bottom, 3
  // for both.
  int64_t direction = 0;
  if (style & kStyleRefresh) direction |= 1;
  if (style & (kStyleLoadMore | kStyleTapToLoadMore)) direction |= 2;
  // Made here and not in the constructor, because the control takes a shared pointer to the grid.
  grid->scrollControl_ = CMScrollRefreshControl::initWithScrollView(grid, direction, (style & kStyleRollingLoad) != 0);
  if (style & kStyleTapToLoadMore) {
    if (const CMScrollRefreshHeaderPtr& footer = grid->scrollControl_->refreshFooter()) {
      footer->setState(CMScrollRefreshHeader::kMore);
      gfx::EdgeInsets inset = grid->contentInset();
      // The bottom inset leaves room for the footer, so that it can be reached and tapped without
      // pulling.
      inset.bottom = footer->clickHeight();
      grid->setContentInset(inset);
    }
  }
  return grid;
}

void CMGridView::setGridViewDataSource(const std::shared_ptr<CMGridViewDataSource>& source) {
  // Stored first: reloadData takes the source from this member.
  dataSource_ = source;
  reloadData();
}

void CMGridView::setBackgroundColor(gfx::Color color) {
  ui::ScrollView::setBackgroundColor(color);
  topHeaderView_->setBackgroundColor(color);
  leftHeaderView_->setBackgroundColor(color);
  // The corner view does not exist before the header parts have been placed, and the source may
  // give none.
  if (titleView_) titleView_->setBackgroundColor(color);
}

// Reads everything anew; without a source the present state is kept. Call it again after the grid
// has been added to its superview, since the header parts can be placed from then on.
void CMGridView::reloadData() {
  auto source = gridViewDataSource();
  if (!source) return;
  numberOfRows_ = source->numberOfRowsInGridView(*this);
  numberOfColumns_ = source->numberOfColumnsInGridView(*this);

  originPointListOfRows_.clear();
  originPointListOfColumns_.clear();
  float height = 0, width = 0;
  for (uint64_t r = 0; r < numberOfRows_; ++r) {
    // The origin is noted before the size is added: widths 80, 60 and 50 give origins 0, 80 and
    // 140 and a content width of 190.
    originPointListOfRows_.push_back(height);
    height += source->cmGridViewHeightForRowAtIndex(*this, int64_t(r));
  }
  for (uint64_t c = 0; c < numberOfColumns_; ++c) {
    originPointListOfColumns_.push_back(width);
    width += source->cmGridViewWidthForColumnAtIndex(*this, int64_t(c));
  }
  // Comes before the header parts, whose strips copy the content width and height.
  setContentSize({width, height});

  placeHeaderParts();
  refreshCellsFrame(true);
}

void CMGridView::placeHeaderParts() {
  auto source = gridViewDataSource();
  ui::ViewPtr parent = superview();
  // The strips and the corner are siblings of the grid, so they need its superview. Until there is
  // one nothing is marked as added, and a later reload tries again.
  if (!source || !parent) return;
  if (auto h = source->heightForFixedHeaderRowCellInGridView(*this)) {
    originY_ = *h;
    // The height is taken over at each reload, but the strip is added to the superview once. The
    // bit set here makes refreshCellsFrame ask for header row cells.
    if (!isTopHeaderViewAdded_) {
      isTopHeaderViewAdded_ = true;
      titleViewType_ |= kHasHeaderRow;
      parent->addSubview(topHeaderView_);
    }
  }
  if (auto w = source->widthForFixedHeaderColumnCellInGridView(*this)) {
    originX_ = *w;
    if (!isLeftHeaderViewAdded_) {
      isLeftHeaderViewAdded_ = true;
      titleViewType_ |= kHasHeaderColumn;
      parent->addSubview(leftHeaderView_);
    }
  }
  if (!isTitleViewAdded_) {
    // The source is asked once for the corner, after both header sizes are known, because its
    // frame is made of them.
    isTitleViewAdded_ = true;
    titleView_ = source->viewForFixedHeaderInGridView(*this);
    if (titleView_) {
      titleView_->setFrame({0, 0, originX_, originY_});
      parent->addSubview(titleView_);
    }
  }
  const double w = actualRect_.size.width, h = actualRect_.size.height;
  // Computed from the full area, so repeated reloads give the same result: 320×480 with a column
  // of 80 and a row of 30 leaves a body of 240×450 at (80, 30).
  setFrame({originX_, originY_, w - originX_, h - originY_});
  topHeaderView_->setFrame({originX_, 0, w - originX_, originY_});
  topHeaderView_->setContentSize({contentSize().width, originY_});
  leftHeaderView_->setFrame({0, originY_, originX_, h - originY_});
  leftHeaderView_->setContentSize({originX_, contentSize().height});
}

void CMGridView::calculateCurrentLocationRange() {
  const gfx::Point offset = contentOffset();
  const gfx::Size size = bounds().size, content = contentSize();
  // The offset is narrowed to float like the stored origins, so a row that starts exactly at the
  // edge compares equal. Cutting at 0 keeps row 0 as the start during a pull above the top.
  const float top = std::max(float(offset.y), 0.0f);
  const float bottom = std::min(float(offset.y + size.height), float(content.height));
  const float left = std::max(float(offset.x), 0.0f);
  const float right = std::min(float(offset.x + size.width), float(content.width));
  for (size_t i = 0; i < originPointListOfRows_.size(); ++i) {
    // The origins ascend, so the last match wins. Rows of 44 at offset 50 in a view 100 high: the
    // start is row 1 (44 <= 50), the end is row 3 (132 < 150). A row that begins exactly at the
    // bottom edge is left out.
    if (originPointListOfRows_[i] <= top) startLocationPath_.row = int64_t(i);
    if (originPointListOfRows_[i] < bottom) endLocationPath_.row = int64_t(i);
  }
  for (size_t i = 0; i < originPointListOfColumns_.size(); ++i) {
    if (originPointListOfColumns_[i] <= left) startLocationPath_.column = int64_t(i);
    if (originPointListOfColumns_[i] < right) endLocationPath_.column = int64_t(i);
  }
}

bool CMGridView::isGridPathInCurrentRange(const GridLocationPath& path) const {
  const bool rowIn = path.row >= startLocationPath_.row && path.row <= endLocationPath_.row;
  const bool columnIn = path.column >= startLocationPath_.column && path.column <= endLocationPath_.column;
  if (path.row == -1 && path.column == -1) return false;
  // A header cell moves along one axis, so its other index of -1 is left out of the test.
  if (path.row == -1) return columnIn;
  if (path.column == -1) return rowIn;
  return rowIn && columnIn;
}

// With `force` all cells are recycled and asked for again, which brings changed data on screen;
// without it, cells still in range stay untouched.
void CMGridView::refreshCellsFrame(bool force) {
  calculateCurrentLocationRange();

  // Decide every entry first, then recycle: the walk must not see its own removals.
  std::vector<std::string> leaving;
  for (const auto& [key, cell] : onScreen_) {
    if (!force && isGridPathInCurrentRange(GridLocationPath::fromKey(key))) continue;
    leaving.push_back(key);
  }
  for (const std::string& key : leaving) {
    // This copy keeps the cell alive between leaving the map and entering the pool.
    CMGridViewCellPtr cell = onScreen_[key];
    onScreen_.erase(key);
    // Pooled before new cells are requested, so the data source can take these very cells back in
    // the same pass.
    offScreen_[cell->reuseIdentifier()].push_back(cell);
    cell->removeFromSuperview();
  }

  auto source = gridViewDataSource();
  if (!source || originPointListOfRows_.empty() || originPointListOfColumns_.empty()) return;
  std::vector<int64_t> rows, columns;
  // Index -1 stands for the header row, and in the other list for the header column, so one double
  // loop serves body and headers.
  if (titleViewType_ & kHasHeaderRow) rows.push_back(-1);
  for (int64_t r = startLocationPath_.row; r <= endLocationPath_.row; ++r) rows.push_back(r);
  if (titleViewType_ & kHasHeaderColumn) columns.push_back(-1);
  for (int64_t c = startLocationPath_.column; c <= endLocationPath_.column; ++c) columns.push_back(c);

  for (int64_t c : columns) {
    for (int64_t r : rows) {
      // The corner belongs to titleView_, not to a cell.
      if (r == -1 && c == -1) continue;
      const GridLocationPath path{r, c};
      const std::string key = path.locationKey();
      if (onScreen_.count(key)) continue;
      CMGridViewCellPtr cell;
      gfx::Rect frame;
      if (r == -1) {
        cell = source->cmGridViewViewForFixedHeaderRowCellAtColumn(*this, c);
        // The x position is the column's own in the body; the strip is scrolled along, so both
        // line up.
        frame = {originPointListOfColumns_[size_t(c)], 0, source->cmGridViewWidthForColumnAtIndex(*this, c), originY_};
        if (cell) topHeaderView_->addSubview(cell);
      } else if (c == -1) {
        cell = source->cmGridViewViewForFixedHeaderColumnCellAtRow(*this, r);
        frame = {0, originPointListOfRows_[size_t(r)], originX_, source->cmGridViewHeightForRowAtIndex(*this, r)};
        if (cell) leftHeaderView_->addSubview(cell);
      } else {
        cell = source->cmGridViewViewForCellAtGridLocationPath(*this, path);
        frame = {originPointListOfColumns_[size_t(c)], originPointListOfRows_[size_t(r)],
                 source->cmGridViewWidthForColumnAtIndex(*this, c), source->cmGridViewHeightForRowAtIndex(*this, r)};
        if (cell) addSubview(cell);
      }
      // A place without a cell is not recorded, so the source is asked for it again at the next
      // pass.
      if (!cell) continue;
      cell->setGridCellDelegate(this);
      cell->setFrame(frame);
      onScreen_[key] = cell;
    }
  }
}

void CMGridView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  // Brings the cells in line with the current offset; this is where new ones appear while
  // scrolling.
  refreshCellsFrame(false);
}

// Hands out the cell pooled last, or null when there is none, in which case the data source has to
// make one. The cell has left the pool, so from here on the caller owns it until the grid places
// it.
CMGridViewCellPtr CMGridView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
  auto it = offScreen_.find(identifier);
  if (it == offScreen_.end() || it->second.empty()) return nullptr;
  CMGridViewCellPtr cell = it->second.back();
  it->second.pop_back();
  // The grid sets itself again when it places the cell; until then the cell points nowhere.
  cell->setGridCellDelegate(nullptr);
  return cell;
}

size_t CMGridView::poolSize(const std::string& identifier) const {
  auto it = offScreen_.find(identifier);
  return it == offScreen_.end() ? 0 : it->second.size();
}

std::vector<CMGridViewCellPtr> CMGridView::visibleCells() const {
  std::vector<CMGridViewCellPtr> cells;
  // Header cells are included, and the order is that of the keys as text: "10=0" comes before
  // "2=0".
  for (const auto& [key, cell] : onScreen_) cells.push_back(cell);
  return cells;
}

std::vector<std::string> CMGridView::locationPathsForVisibleRows() const {
  std::vector<std::string> keys;
  for (const auto& [key, cell] : onScreen_) keys.push_back(key);
  return keys;
}

std::map<std::string, CMRange> CMGridView::visibleRangeForGrid() const {
  auto range = [](int64_t start, int64_t end) {
    // First index and length: rows 2 to 5 give 2 and 4. Negative values are raised to 0 because
    // the range is unsigned.
    return CMRange{uint64_t(std::max<int64_t>(start, 0)), uint64_t(std::max<int64_t>(end - start + 1, 0))};
  };
  return {{"row", range(startLocationPath_.row, endLocationPath_.row)},
          {"column", range(startLocationPath_.column, endLocationPath_.column)}};
}

CMVisibleRanges CMGridView::visibleRangeOfVisibleCells() { return {{0, visibleRangeForGrid()["row"]}}; }

// -------------------------------------------------------------------------------- scrolling

gfx::Point CMGridView::lockedOffset(gfx::Point requested) {
  // Lets one axis move at a time, with the sideways one going first: from (0, 0) a request for
  // (30, 12) becomes (30, 0).
  double x = requested.x;
  if (x < 0) x = 0;
  // Content 500 wide in a body of 240 can scroll to 260.
  const double maxX = contentSize().width - frame().size.width;
  if (x > maxX) x = maxX;
  if (x != lastContentOffset_.x) {
    const gfx::Point strip{x, topHeaderView_->contentOffset().y};
    // Moving the strip makes it report back to the grid; writing just a real difference lets that
    // exchange come to rest.
    if (topHeaderView_->contentOffset() != strip) topHeaderView_->setContentOffset(strip);
    return {x, lastContentOffset_.y};
  }
  if (requested.y != lastContentOffset_.y) {
    const gfx::Point strip{leftHeaderView_->contentOffset().x, requested.y};
    if (leftHeaderView_->contentOffset() != strip) leftHeaderView_->setContentOffset(strip);
    // The refresh strips stay under the visible columns while the body scrolls sideways.
    if (scrollControl_) {
      for (const CMScrollRefreshHeaderPtr& edge : {scrollControl_->refreshHeader(), scrollControl_->refreshFooter()}) {
        ui::ViewPtr view = edge ? edge->headerView() : nullptr;
        if (!view) continue;
        gfx::Rect f = view->frame();
        // With a header column of 80 and a sideways offset of 100 the refresh strip starts at 60.
        f.origin.x = lastContentOffset_.x - originX_ / 2;
        view->setFrame(f);
      }
    }
  }
  return {x, requested.y};
}

void CMGridView::contentOffsetDidChange() {
  ui::ScrollView::contentOffsetDidChange();
  // The bounds change below can lead back here, and the corrected offset must not be judged a
  // second time.
  if (correctingOffset_) return;
  const gfx::Point requested = contentOffset();
  const gfx::Point applied = lockedOffset(requested);
  // Remembered before the correction: the next request is compared with what is really shown, not
  // with what was asked for.
  lastContentOffset_ = applied;
  if (applied != requested) {
    // Straight to the bounds: the scroll view's own motion goes on from here.
    correctingOffset_ = true;
    gfx::Rect b = bounds();
    b.origin = applied;
    ui::View::setBounds(b);
    correctingOffset_ = false;
  }
}

// The way back from the strips: dragging the top one moves the body sideways, dragging the left
// one moves it up and down. The other coordinate stays as the body has it.
void CMGridView::stripDidScroll(ui::ScrollView& strip) {
  gfx::Point target = contentOffset();
  if (&strip == topHeaderView_.get()) {
    target.x = strip.contentOffset().x;
  } else if (&strip == leftHeaderView_.get()) {
    target.y = strip.contentOffset().y;
  } else {
    return;
  }
  // When the body itself moved the strip, both already agree and the exchange ends here.
  if (target != contentOffset()) setContentOffset(target);
}

// ----------------------------------------------------------------------------- touch bands

std::optional<GridLocationPath> CMGridView::pathOfCell(const CMGridViewCell& cell) const {
  // Searches by identity among the cells on screen. A cell recycled during the touch is not found,
  // and the callers then skip the delegate.
  std::optional<GridLocationPath> found;
  for (const auto& [key, shown] : onScreen_)
    if (shown.get() == &cell) found = GridLocationPath::fromKey(key);
  return found;
}

void CMGridView::cancelPendingBandRemoval() {
  if (bandRemoval_) bandRemoval_->invalidate();
  bandRemoval_.reset();
}

void CMGridView::addHighlightLayer(const CMGridViewCell& cell, const GridLocationPath& path) {
  // A header row cell has row -1 and gets no band; a header column cell has a real row and does.
  if (path.row < 0) return;
  // Copied by value, because the cell may be recycled or moved before the queued block runs.
  const gfx::Rect cellFrame = cell.frame();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // The block holds the grid weakly, so a waiting highlight does not keep it alive.
  fnd::DispatchQueue::mainQueue().async([weak, cellFrame] {
    auto self = std::static_pointer_cast<CMGridView>(weak.lock());
    if (!self) return;
    using cm_grid_view_detail::kBandColor;
    using cm_grid_view_detail::kBandExtraHeight;
    if (!self->highlightLayer_) self->highlightLayer_ = std::make_shared<ui::Layer>();
    // As wide as the whole content, so the band also covers columns still out of sight. A cell 44
    // high gets a band of 47.
    self->highlightLayer_->setFrame(
        {0, cellFrame.origin.y, self->contentSize().width, cellFrame.size.height + kBandExtraHeight});
    self->highlightLayer_->setBackgroundColor(kBandColor);
    // At index 0 it lies behind the cells. A band that is already in place is just moved to the
    // new row.
    if (!self->highlightLayer_->superlayer()) self->layer()->insertSublayerAtIndex(self->highlightLayer_, 0);
    // The header column scrolls in its own view, so it needs a second band to continue the first.
    if (!self->leftHightLightLayer_) self->leftHightLightLayer_ = std::make_shared<ui::Layer>();
    self->leftHightLightLayer_->setFrame({0, cellFrame.origin.y, self->leftHeaderView_->frame().size.width,
                                          cellFrame.size.height + kBandExtraHeight});
    self->leftHightLightLayer_->setBackgroundColor(kBandColor);
    if (!self->leftHightLightLayer_->superlayer())
      self->leftHeaderView_->layer()->insertSublayerAtIndex(self->leftHightLightLayer_, 0);
  });
}

void CMGridView::removeHighlightLayer() {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // Queued like the adding, so that removing an old band and adding a new one happen in the order
  // they were asked for.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = std::static_pointer_cast<CMGridView>(weak.lock());
    if (!self) return;
    // Pointers to the members, since the reset has to empty the members themselves and not copies.
    for (ui::LayerPtr* band : {&self->highlightLayer_, &self->leftHightLightLayer_}) {
      if (!*band) continue;
      (*band)->removeFromSuperlayer();
      band->reset();
    }
  });
}

void CMGridView::gridViewCellBeginClickAtIndexPath(CMGridViewCell& cell, const void*) {
  // A removal still waiting from the previous tap would otherwise take away the band of this one.
  cancelPendingBandRemoval();
  removeHighlightLayer();
  const std::optional<GridLocationPath> path = pathOfCell(cell);
  if (!path) return;
  addHighlightLayer(cell, *path);
  if (auto d = gridViewDelegate()) d->cmGridViewBeginSelectAtGridLocationPath(*this, *path, cell);
}

void CMGridView::gridViewCellDidClickedAtIndexPath(CMGridViewCell& cell, const void*) {
  // The path is looked up and the delegate told first; the band goes afterwards, even if the cell
  // was no longer found.
  if (const std::optional<GridLocationPath> path = pathOfCell(cell)) {
    if (auto d = gridViewDelegate()) d->cmGridViewDidSelectAtGridLocationPath(*this, *path, cell);
  }
  cancelPendingBandRemoval();
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // A timer of zero seconds puts the removal off to a later turn of the loop, after the delegate's
  // work, and can still be cancelled by a new touch.
  bandRemoval_ = fnd::Timer::scheduledTimer(0, false, [weak](fnd::Timer&) {
    if (auto self = std::static_pointer_cast<CMGridView>(weak.lock())) {
      self->bandRemoval_.reset();
      self->removeHighlightLayer();
    }
  });
}

void CMGridView::gridViewCellCancelClickAtIndexPath(CMGridViewCell& cell, const void*) {
  // Asked for before the lookup, so the band also goes when the cell has been recycled meanwhile,
  // as can happen when a scroll takes over the touch.
  removeHighlightLayer();
  if (const std::optional<GridLocationPath> path = pathOfCell(cell)) {
    if (auto d = gridViewDelegate()) d->cmGridViewCancelSelectAtGridLocationPath(*this, *path, cell);
  }
}

void CMGridView::gridViewCellMoveClickAtIndexPath(CMGridViewCell&, const void*) { removeHighlightLayer(); }

}  // namespace yrk
