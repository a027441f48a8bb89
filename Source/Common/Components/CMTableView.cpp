/*
 * Builds a table together with its refresh control and turns the control's pulls and scroll stops
 * into data requests. The static creators all end in initWithFramePullDirectionRollingLoad, which
 * attaches the control. Both hooks look for the data-request delegate first and turn to
 * refreshDelegate_ only without it. A pull marks the table as loading before anything is asked
 * for, and the flag stays on until the answer ends it or there turns out to be nothing to load.
 */
#include "CMTableView.h"

#include "UIScrollView+DataRequest.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk {

// Walks the paths run by run: (section 0, row 3), (0, 4), (1, 0) give section 0 -> (3, 2) and
// section 1 -> (0, 1). The count is the length of the run, so the rows of a run are taken to be
// consecutive.
CMVisibleRanges visibleRangesOfIndexPaths(const std::vector<ui::IndexPath>& paths) {
  CMVisibleRanges ranges;
  size_t i = 0;
  while (i < paths.size()) {
    size_t j = i + 1;
    while (j < paths.size() && paths[j].section == paths[i].section) ++j;
    // A run that starts at a negative row is dropped, as the unsigned cast would turn -1 into a
    // huge first row.
    if (paths[i].row >= 0) ranges[paths[i].section] = CMRange{uint64_t(paths[i].row), uint64_t(j - i)};
    i = j;
  }
  return ranges;
}

std::shared_ptr<CMTableView> CMTableView::create(const gfx::Rect& frame, ui::TableViewStyle style) {
  return initWithFramePullDirectionRollingLoad(frame, 0, false, style);
}

std::shared_ptr<CMTableView> CMTableView::initWithFrameRollingLoad(const gfx::Rect& frame, bool rollingLoad) {
  return initWithFramePullDirectionRollingLoad(frame, 0, rollingLoad);
}

std::shared_ptr<CMTableView> CMTableView::initWithFramePullDirection(const gfx::Rect& frame, int64_t pullDirection) {
  return initWithFramePullDirectionRollingLoad(frame, pullDirection, false);
}

std::shared_ptr<CMTableView> CMTableView::initWithFramePullDirectionRollingLoad(const gfx::Rect& frame,
                                                                                int64_t pullDirection, bool rollingLoad,
                                                                                ui::TableViewStyle style) {
  // Done in two steps because the control takes the table as a shared_ptr, which does not exist
  // yet inside the constructor. A table made by the constructor alone has no control.
  auto table = std::make_shared<CMTableView>(frame, style);
  table->scrollControl_ = CMScrollRefreshControl::initWithScrollView(table, pullDirection, rollingLoad);
  table->scrollControl_->setPage(nullptr);
  return table;
}

std::shared_ptr<CMTableView> CMTableView::initWithFrameCmStyle(const gfx::Rect& frame, int64_t cmStyle) {
  int64_t direction = (cmStyle & kStyleHeader) ? int64_t(CMScrollRefreshControl::kPullTop) : 0;
  // The tap strip lives on the bottom edge, so its bit asks for that edge even without
  // kStyleFooter: style 5 (header and strip) gives both top and bottom.
  if (cmStyle & (kStyleFooter | kStyleFooterTapToLoad)) direction |= CMScrollRefreshControl::kPullBottom;
  auto table = initWithFramePullDirectionRollingLoad(frame, direction, false);
  if (cmStyle & kStyleFooterTapToLoad) table->scrollControl_->showFooterTapStrip();
  if (cmStyle & kStyleRollingLoad) UIScrollView_RefreshControl::setIsRollingLoad(*table, true);
  return table;
}

CMTableView::CMTableView(const gfx::Rect& frame, ui::TableViewStyle style) : ui::TableView(frame, style) {}

void CMTableView::setTableDelegate(const std::shared_ptr<ui::TableViewDelegate>& d) {
  // With a control, the owner's delegate becomes the control's page; the base class is used only
  // while no control is attached.
  if (scrollControl_) scrollControl_->setPage(d);
  else ui::TableView::setTableDelegate(d);
}

std::shared_ptr<ui::TableViewDelegate> CMTableView::tableDelegate() const {
  // Reads from where the setter writes, so the owner gets back its own delegate and not the
  // control's interceptor.
  return scrollControl_ ? scrollControl_->page() : ui::TableView::tableDelegate();
}

CMVisibleRanges CMTableView::visibleRangeOfVisibleCells() { return visibleRangesOfIndexPaths(indexPathsForVisibleRows()); }

void CMTableView::onEndScroll() {
  // The two ways exclude each other: with a data-request delegate, refreshDelegate_ does not hear
  // the visible ranges.
  if (UIScrollView_DataRequest::refreshTableViewReqDataDelegate(*this)) {
    UIScrollView_DataRequest::refreshCurrentVisibleRows(*this, false);
    return;
  }
  if (auto d = refreshDelegate_.lock()) d->refreshDataViewVisibleRange(*this, visibleRangeOfVisibleCells());
}

void CMTableView::cmScrollRefreshHeaderDidTriggerRefresh(int64_t pullDirection) {
  namespace DR = UIScrollView_DataRequest;
  if (DR::refreshTableViewReqDataDelegate(*this)) {
    const int64_t loadType = pullDirection != 0 ? DR::kLoadTypeNextPage : DR::kLoadTypeRefresh;
    UIScrollView_RefreshControl::setIsLoading(*this, true);
    auto chosen = DR::requstInfoForPullLoadType(*this, loadType);
    if (!chosen.empty()) {
      // Returns with the loading flag still set; the answer to the request ends it.
      DR::reqDataWithRequestInfo(*this, chosen, loadType);
      return;
    }
    // Nothing to ask for: no answer will end this loading, so it ends here, or the list would
    // refuse every later pull and its edge would spin on.
    UIScrollView_RefreshControl::setIsLoading(*this, false);
    // The flag is cleared before the edges are told, so an edge asking during its reset no longer
    // finds the table loading. All edges are told, and each resets its own side.
    if (scrollControl_)
      for (const auto& edge : scrollControl_->edges()) edge->cmRefreshScrollViewDataSourceDidFinishedLoading(*this);
    return;
  }
  auto d = refreshDelegate_.lock();
  if (!d) return;
  const bool more = pullDirection == CMScrollRefreshHeader::kBottom || pullDirection == CMScrollRefreshHeader::kRight;
  ui::IndexPath at(0, 0);
  if (more) {
    const auto visible = indexPathsForVisibleRows();
    // Relies on the paths being in table order, so the last one is the lowest visible row. An
    // empty table keeps section 0, row 0, even when loading more.
    if (!visible.empty()) at = visible.back();
  }
  // Marked loading first, so that a delegate answering at once can end the loading itself.
  UIScrollView_RefreshControl::setIsLoading(*this, true);
  if (!d->refreshDataViewLoadTypeIndexPath(*this, more, at)) UIScrollView_RefreshControl::setIsLoading(*this, false);
}

}  // namespace yrk
