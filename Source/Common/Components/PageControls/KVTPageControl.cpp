#include "KVTPageControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CMLogMessage.h"

namespace yrk {

// The scroll view keeps its delegate weakly; the pager owns this forwarder, so the scroll view
// stops talking to the pager when the pager goes.
class KVTPageControl::ScrollForwarder : public ui::ScrollViewDelegate {
 public:
  explicit ScrollForwarder(KVTPageControl& pager) : pager_(pager) {}
  void scrollViewDidScroll(ui::ScrollView& s) override { pager_.scrollViewDidScroll(s); }
  void scrollViewDidEndDragging(ui::ScrollView& s, bool willDecelerate) override {
    pager_.scrollViewDidEndDragging(s, willDecelerate);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override { pager_.scrollViewDidEndDecelerating(s); }

 private:
  KVTPageControl& pager_;
};

KVTPageControl::KVTPageControl(const gfx::Rect& frame)
    : ui::View(frame),
      scrollView_(std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, frame.width(), frame.height()})),
      forwarder_(std::make_shared<ScrollForwarder>(*this)) {
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  attachScrollDelegate();
  addSubview(scrollView_);
}

KVTPageControl::~KVTPageControl() { detachScrollDelegate(); }

void KVTPageControl::detachScrollDelegate() { scrollView_->setDelegate(nullptr); }
void KVTPageControl::attachScrollDelegate() { scrollView_->setDelegate(forwarder_); }

int64_t KVTPageControl::realIndex(int64_t index) const {
  if (contentCount_ == 0) return index;
  if (index < 0) return index + contentCount_;
  return index % contentCount_;
}

gfx::Size KVTPageControl::contentSizeForCount() const {
  // One point more for a single page, so that it can still be dragged.
  return {static_cast<double>(contentCount_) * pageWidth() + (contentCount_ == 1 ? 1 : 0), bounds().height()};
}

void KVTPageControl::classifyMove(int32_t move) {
  const int64_t target = dataIndex_ + (move == kMoveBack ? -1 : move == kMoveForward ? 1 : 0);
  const int64_t count = static_cast<int64_t>(dataCount_);
  if (target < 0 || target >= count) hitEndType_ = kHitOutside;
  else if (target == 0) hitEndType_ = kHitFirst;
  else if (target == count - 1) hitEndType_ = kHitLast;
  else hitEndType_ = kHitInside;
}

void KVTPageControl::rebuildScreenOrder() {
  contentViews_.clear();
  const double w = pageWidth(), h = bounds().height();
  for (int64_t i = 0; i < contentCount_; ++i) {
    const ui::ViewPtr& view = pageViews_[static_cast<size_t>(realIndex(i + leftIndex_))];
    view->setFrame(gfx::Rect{static_cast<double>(i) * w, 0, w, h});
    contentViews_.push_back(view);
  }
}

void KVTPageControl::resetWithDataCount(uint64_t count, int64_t index) {
  auto delegate = delegate_.lock();
  if (count == 0 || !delegate) return;
  std::vector<ui::ViewPtr> views = delegate->pageViews();
  std::erase(views, nullptr);
  const int64_t usable = std::min<int64_t>({static_cast<int64_t>(std::min<uint64_t>(count, 3)),
                                            static_cast<int64_t>(views.size())});
  if (usable == 0) return;

  dataCount_ = count;
  contentCount_ = usable;
  dataIndex_ = std::clamp<int64_t>(index, 0, static_cast<int64_t>(count) - 1);
  detachScrollDelegate();
  for (const auto& subview : scrollView_->subviews()) subview->removeFromSuperview();
  scrollView_->setContentSize(contentSizeForCount());
  pageViews_ = std::move(views);
  const double w = pageWidth(), h = bounds().height();
  for (int64_t i = 0; i < contentCount_; ++i) {
    pageViews_[static_cast<size_t>(i)]->setFrame(gfx::Rect{static_cast<double>(i) * w, 0, w, h});
    scrollView_->addSubview(pageViews_[static_cast<size_t>(i)]);
  }

  leftIndex_ = 0;
  pageChanging_ = false;
  classifyMove(kMoveNone);
  if (hitEndType_ == kHitFirst) {
    beginDataIndex_ = dataIndex_;
    currentOffsetPage_ = 0;
  } else if (hitEndType_ == kHitLast) {
    beginDataIndex_ = dataIndex_ - contentCount_ + 1;
    currentOffsetPage_ = contentCount_ - 1;
  } else {
    beginDataIndex_ = dataIndex_ - 1;
    currentOffsetPage_ = 1;
  }
  scrollView_->setContentOffset({w * static_cast<double>(currentOffsetPage_), 0});
  rebuildScreenOrder();

  delegate->prepareShowLeftPage(leftIndex_, beginDataIndex_, dataIndex_, contentCount_, kMoveNone);
  delegate->pageInitAtIndex(realIndex(leftIndex_ + currentOffsetPage_));
  attachScrollDelegate();
}

void KVTPageControl::setCurrentOffsetPage(int64_t page) {
  if (page == currentOffsetPage_) return;
  pageChanging_ = true;
  const int64_t old = currentOffsetPage_;
  currentOffsetPage_ = page;
  CMLOG(CMLogLevelInfo, "当前页面偏移:%ld", static_cast<long>(page));
  moveWindow(page > old ? kMoveForward : kMoveBack);
}

void KVTPageControl::moveWindow(int32_t move) {
  const bool forward = move == kMoveForward;
  CMLOG(CMLogLevelInfo, " 滚动到 %@ 界面", std::string(forward ? "下一个" : "上一个"));
  const int32_t previous = hitEndType_;
  classifyMove(move);
  if (hitEndType_ == kHitOutside) {
    CMLOG(CMLogLevelInfo, " 滑动越界！！！");
    return;
  }
  if (previous == kHitFirst || previous == kHitLast) {
    // The window was at an end: the page moves away from it and the window stays.
    CMLOG(CMLogLevelInfo, forward ? "最左边往右滑动" : "最右边往左滑动");
    currentOffsetPage_ = forward ? 1 : contentCount_ - 2;
    dataIndex_ += forward ? 1 : -1;
  } else if (hitEndType_ == kHitFirst || hitEndType_ == kHitLast) {
    // The move reaches an end: the page moves onto it and the window stays.
    CMLOG(CMLogLevelInfo, forward ? "滑到最右边" : "滑到最左边");
    currentOffsetPage_ = forward ? contentCount_ - 1 : 0;
    dataIndex_ += forward ? 1 : -1;
  } else {
    CMLOG(CMLogLevelInfo, forward ? "往右滑" : "往左滑");
    dataIndex_ += forward ? 1 : -1;
    beginDataIndex_ += forward ? 1 : -1;
    leftIndex_ = realIndex(leftIndex_ + (forward ? 1 : -1));
    rebuildScreenOrder();
    currentOffsetPage_ = 1;
    // Setting the offset stops the scroll view's motion, which then never reports its end. The
    // motion was the settling onto the page just reached, so the content is put at its rest in
    // the middle page and scrolling ends here.
    const bool wasMoving = scrollView_->isDecelerating();
    detachScrollDelegate();
    scrollView_->setContentOffset({pageWidth() + (wasMoving ? 0 : pageWidth() * offsetRatio_), 0});
    attachScrollDelegate();
    if (wasMoving) didEndScrolling();
  }
  if (auto delegate = delegate_.lock())
    delegate->prepareShowLeftPage(leftIndex_, beginDataIndex_, dataIndex_, contentCount_, move);
}

void KVTPageControl::scrollViewDidScroll(ui::ScrollView& scrollView) {
  const double w = pageWidth();
  if (w <= 0 || contentCount_ == 0) return;
  const double o = scrollView.contentOffset().x;
  const double r = o / w - static_cast<double>(currentOffsetPage_);
  if (scrollView.isDragging() && std::abs(r) >= 0.999) {
    // The scroll view places a dragged offset from where the drag began, so re-centring the
    // window under the finger would be undone by its next move and the window would run on
    // through the data; the page changes once the finger lifts.
    if (auto delegate = delegate_.lock()) delegate->pageScrollWithRatio(std::clamp(r, -0.999, 0.999), hitEndType_);
    return;
  }
  if (r >= 0.999) {
    offsetRatio_ = r - 1;
    setCurrentOffsetPage(static_cast<int64_t>(std::floor(o / w)));
  } else if (r <= -0.999) {
    offsetRatio_ = r + 1;
    if (o <= w * static_cast<double>(currentOffsetPage_ - 1)) setCurrentOffsetPage(static_cast<int64_t>(std::floor(o / w)));
  } else if (auto delegate = delegate_.lock()) {
    delegate->pageScrollWithRatio(r, hitEndType_);
  }
}

void KVTPageControl::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
  if (willDecelerate) return;
  // A page change held back during the drag happens now.
  scrollViewDidScroll(scrollView);
  didEndScrolling();
}

void KVTPageControl::scrollViewDidEndDecelerating(ui::ScrollView&) { didEndScrolling(); }

void KVTPageControl::didEndScrolling() {
  if (contentCount_ > 1 && pageChanging_) {
    pageChanging_ = false;
    const double w = pageWidth();
    const int64_t page = w > 0 ? static_cast<int64_t>(std::floor(scrollView_->contentOffset().x / w + 0.5)) : 0;
    if (auto delegate = delegate_.lock()) delegate->pageDidShow(realIndex(leftIndex_ + page));
  }
}

void KVTPageControl::setEnableScroll(bool on) { scrollView_->setScrollEnabled(on); }

void KVTPageControl::setFrame(const gfx::Rect& frame) {
  if (frame == this->frame()) return;
  ui::View::setFrame(frame);
  if (frame.width() == 0 && frame.height() == 0) return;
  detachScrollDelegate();
  scrollView_->setFrame(bounds());
  scrollView_->setContentSize(contentSizeForCount());
  const double w = pageWidth(), h = bounds().height();
  for (size_t i = 0; i < contentViews_.size(); ++i)
    contentViews_[i]->setFrame(gfx::Rect{static_cast<double>(i) * w, 0, w, h});
  scrollView_->setContentOffset({w * static_cast<double>(currentOffsetPage_), 0});
  attachScrollDelegate();
}

}  // namespace yrk
