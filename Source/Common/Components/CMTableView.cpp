#include "CMTableView.h"

#include "UIScrollView+DataRequest.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk {

CMVisibleRanges visibleRangesOfIndexPaths(const std::vector<ui::IndexPath>& paths) {
  CMVisibleRanges ranges;
  size_t i = 0;
  while (i < paths.size()) {
    size_t j = i + 1;
    while (j < paths.size() && paths[j].section == paths[i].section) ++j;
    if (paths[i].row >= 0) ranges[paths[i].section] = CMRange{uint64_t(paths[i].row), uint64_t(j - i)};
    i = j;
  }
  return ranges;
}

// Takes the end-of-scroll events over from the owner's delegate, which still gets them.
class CMTableView::ScrollEnd : public ui::TableViewDelegate {
 public:
  explicit ScrollEnd(CMTableView& table) : table_(table) {}
  void scrollViewDidEndDragging(ui::ScrollView& s, bool willDecelerate) override {
    if (auto r = table_.interceptor_->receiver()) r->scrollViewDidEndDragging(s, willDecelerate);
    if (!willDecelerate) stopped(s);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override {
    if (auto r = table_.interceptor_->receiver()) r->scrollViewDidEndDecelerating(s);
    stopped(s);
  }

 private:
  void stopped(ui::ScrollView& s) {
    if (auto control = UIScrollView_RefreshControl::scrollRefreshControl(s)) control->scrollViewDidStop();
  }
  CMTableView& table_;
};

std::shared_ptr<CMTableView> CMTableView::create(const gfx::Rect& frame, ui::TableViewStyle style) {
  return std::make_shared<CMTableView>(frame, style);
}

CMTableView::CMTableView(const gfx::Rect& frame, ui::TableViewStyle style)
    : ui::TableView(frame, style),
      interceptor_(std::make_shared<CMMethodInterceptor>()),
      scrollEnd_(std::make_shared<ScrollEnd>(*this)) {
  interceptor_->setIntercept(scrollEnd_, {std::string(CMMethodInterceptor::kDidEndDragging),
                                          std::string(CMMethodInterceptor::kDidEndDecelerating)});
  ui::TableView::setTableDelegate(interceptor_);
}

CMVisibleRanges CMTableView::visibleRangeOfVisibleCells() { return visibleRangesOfIndexPaths(indexPathsForVisibleRows()); }

void CMTableView::onEndScroll() {
  if (UIScrollView_DataRequest::refreshTableViewReqDataDelegate(*this))
    UIScrollView_DataRequest::refreshCurrentVisibleRows(*this, false);
}

void CMTableView::cmScrollRefreshHeaderDidTriggerRefresh(int64_t pullDirection) {
  UIScrollView_DataRequest::cmScrollRefreshHeaderDidTriggerRefresh(*this, pullDirection);
}

}  // namespace yrk
