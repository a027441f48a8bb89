/*
 * Pages through a list in a loop by refilling at most three containers around currentIndex_ and
 * moving the scroll offset back to the middle. Each timer tick runs advance, which slides to the
 * right-hand page; finishAdvance then steps the index and recentres. A drag arrives through the
 * scroll delegate instead: it stops the timer, and didScroll steps the index once the view rests.
 * Both paths end in fillPages, which needs the new index to be set first.
 */
#include "CMSwapView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Dispatch.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

// The swap view hears its scroll view through this object, which it holds.
class CMSwapView::ScrollEvents : public ui::ScrollViewDelegate {
 public:
  explicit ScrollEvents(CMSwapView* owner) : owner_(owner) {}
  // The owner pointer is raw, so the destructor clears it here and a late callback finds null and
  // does nothing.
  void forget() { owner_ = nullptr; }

  void scrollViewDidScroll(ui::ScrollView& sv) override {
    // Recentring while a drag or a motion runs would fight the motion's own positions: the
    // pages are refilled once the view comes to rest.
    if (owner_) owner_->didScroll(!sv.isDragging() && !sv.isDecelerating() && !sv.isScrollAnimating());
  }
  void scrollViewWillBeginDragging(ui::ScrollView&) override {
    if (owner_) owner_->removeTimer();
  }
  void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override {
    if (!owner_ || willDecelerate) return;
    owner_->didScroll(true);
    owner_->startTimer();
  }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override {
    if (!owner_) return;
    owner_->didScroll(true);
    owner_->startTimer();
  }

 private:
  CMSwapView* owner_;
};

CMSwapView::CMSwapView(const gfx::Rect& frame, std::shared_ptr<CarouselFactory> factory)
    : ui::View(frame), factory_(std::move(factory)) {
  events_ = std::make_shared<ScrollEvents>(this);
  // dataArray_ is still empty here, so this makes a scroll view without containers.
  buildViews();
}

CMSwapView::~CMSwapView() {
  events_->forget();
  removeTimer();
}

// In C++ % keeps the sign, hence the second modulo: with 4 items, -1 becomes -1 + 4 = 3, and 4
// becomes 0. An empty list gives 0 instead of dividing by zero.
int64_t CMSwapView::wrapped(int64_t index) const {
  const int64_t n = int64_t(dataArray_.size());
  if (n == 0) return 0;
  return ((index % n) + n) % n;
}

const fnd::Value* CMSwapView::currentItem() const {
  return currentIndex_ >= 0 && currentIndex_ < int64_t(dataArray_.size()) ? &dataArray_[size_t(currentIndex_)] : nullptr;
}

// Detaches the delegate so that an offset set by code does not come back through didScroll. This
// is also what first attaches events_ to a new scroll view, so a single page, which never gets
// here, has no delegate.
void CMSwapView::setOffsetQuietly(double x) {
  scrollView_->setDelegate(nullptr);
  scrollView_->setContentOffset({x, 0});
  scrollView_->setDelegate(events_);
}

void CMSwapView::buildViews() {
  if (scrollView_) scrollView_->removeFromSuperview();
  scrollView_ = std::make_shared<ui::ScrollView>(bounds());
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setScrollEnabled(scrollEnable_);
  // A recentring planned for the scroll view being replaced is dropped.
  ++advanceGeneration_;
  auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { tapped(); });
  ui::addGestureRecognizer(*scrollView_, tap);
  addSubview(scrollView_);

  // With a ratio of 1 the fillPages call below rests at W + 1 × W, the right-hand page: offset 600
  // at width 300. The first advance slides to that same place.
  ratio_ = 1;
  currentIndex_ = 0;
  viewArray_.clear();
  topViewArray_.clear();
  if (dataArray_.empty() || !factory_) return;

  const gfx::Size size = scrollView_->bounds().size;
  const int containers = dataArray_.size() > 1 ? 3 : 1;
  scrollView_->setContentSize({size.width * containers, size.height});
  for (int i = 0; i < containers; ++i) {
    auto container = std::make_shared<ui::View>(gfx::Rect{size.width * i, 0, size.width, size.height});
    container->setBackgroundColor(gfx::Color::clear());
    container->setTag(i);
    ui::ViewPtr page = factory_->initialCarouselViewWithSwapView(*this);
    if (page) {
      page->setFrame(container->bounds());
      page->setTag(kPageViewTag);
      container->addSubview(page);
      // viewArray_ keeps the order of creation and skips null pages, while didScroll rotates
      // topViewArray_, so equal indexes need not match.
      viewArray_.push_back(page);
    }
    scrollView_->addSubview(container);
    topViewArray_.push_back(container);
  }
  if (containers > 1) setOffsetQuietly(size.width);
  fillPages(true);
}

void CMSwapView::layoutContainers() {
  const double W = scrollView_->bounds().size.width;
  for (size_t i = 0; i < topViewArray_.size(); ++i) {
    gfx::Rect f = topViewArray_[i]->frame();
    f.origin.x = W * double(i);
    topViewArray_[i]->setFrame(f);
  }
}

void CMSwapView::fillPages(bool keepRatio) {
  if (!factory_ || dataArray_.empty() || topViewArray_.empty()) return;
  auto pageOf = [](const ui::ViewPtr& container) { return container->viewWithTag(kPageViewTag); };
  if (dataArray_.size() > 1 && topViewArray_.size() == 3) {
    layoutContainers();
    // With two items both neighbours are the same one: at index 0, wrapped(-1) and wrapped(1) are
    // both 1.
    const int64_t items[] = {wrapped(currentIndex_ - 1), currentIndex_, wrapped(currentIndex_ + 1)};
    for (size_t i = 0; i < 3; ++i) {
      if (auto page = pageOf(topViewArray_[i])) factory_->resetViewWithData(*page, dataArray_[size_t(items[i])]);
    }
    const double W = scrollView_->bounds().size.width;
    setOffsetQuietly(keepRatio ? W + ratio_ * W : W);
  } else if (auto page = pageOf(topViewArray_[0])) {
    factory_->resetViewWithData(*page, dataArray_[0]);
  }
}

void CMSwapView::didScroll(bool atRest) {
  if (!atRest || dataArray_.size() <= 1 || topViewArray_.size() != 3) return;
  const double W = scrollView_->bounds().size.width;
  if (W <= 0) return;
  // The distance from the middle page in page widths: at width 300, offset 600 gives 1 and offset
  // 0 gives -1.
  double r = scrollView_->contentOffset().x / W - 1;
  if (r > 0.5) {
    currentIndex_ = wrapped(currentIndex_ + 1);
    // The container in view becomes the middle one and r falls from 1 to 0, so the same view stays
    // on screen after the new layout and offset.
    std::rotate(topViewArray_.begin(), topViewArray_.begin() + 1, topViewArray_.end());
    r -= 1;
  } else if (r < -0.5) {
    currentIndex_ = wrapped(currentIndex_ - 1);
    std::rotate(topViewArray_.rbegin(), topViewArray_.rbegin() + 1, topViewArray_.rend());
    r += 1;
  } else {
    return;
  }
  ratio_ = r;
  fillPages(true);
}

void CMSwapView::resetData(const std::vector<fnd::Value>& items) {
  dataArray_ = items;
  if (items.empty()) return;
  // startTimer does nothing while a timer exists, so the old one must go first for the new data to
  // get its advance at once.
  removeTimer();
  buildViews();
  startTimer();
}

void CMSwapView::startTimer() {
  if (timer_) return;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  timer_ = fnd::Timer::scheduledTimer(kAdvanceInterval, true, [weak](fnd::Timer&) {
    if (auto self = std::static_pointer_cast<CMSwapView>(weak.lock())) self->advance();
  });
  timer_->fire();
}

void CMSwapView::removeTimer() {
  if (timer_) timer_->invalidate();
  // A recentring already under way still finishes, so the pages end centred.
  timer_.reset();
}

void CMSwapView::advance() {
  if (dataArray_.size() <= 1 || topViewArray_.size() != 3) return;
  const double W = scrollView_->bounds().size.width;
  // The delegate stays off until finishAdvance, so that didScroll does not count the same move as
  // well.
  scrollView_->setDelegate(nullptr);
  scrollView_->setContentOffset({2 * W, 0}, true);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // buildViews raises the generation, so a recentring planned before a rebuild no longer matches
  // and cannot step the new pages.
  const uint64_t generation = advanceGeneration_;
  fnd::DispatchQueue::mainQueue().after(kRecentreDelay, [weak, generation] {
    auto self = std::static_pointer_cast<CMSwapView>(weak.lock());
    if (self && self->advanceGeneration_ == generation) self->finishAdvance();
  });
}

void CMSwapView::finishAdvance() {
  if (dataArray_.size() <= 1 || topViewArray_.size() != 3) return;
  currentIndex_ = wrapped(currentIndex_ + 1);
  // No rotation here: the middle page is refilled with the item the right-hand one shows, and the
  // offset jumps from 2W to W.
  fillPages(false);
  scrollView_->setDelegate(events_);
}

void CMSwapView::setScrollEnable(bool on) {
  // The flag is kept because buildViews applies it to each new scroll view.
  scrollEnable_ = on;
  if (scrollView_) scrollView_->setScrollEnabled(on);
}

void CMSwapView::tapped() {
  if (!factory_) return;
  if (const fnd::Value* item = currentItem()) factory_->selectCarouseViewWithData(*item);
}

}  // namespace yrk
