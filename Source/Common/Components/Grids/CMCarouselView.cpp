/*
 * Keeps the pages around the scroll offset in the view tree and drops the rest. A scroll reaches
 * refreshView through ScrollEvents, after the delegate has been told; refreshView turns the offset
 * into a range of page indices, removes views whose tag lies outside it and fetches the lacking
 * ones from the delegate. The first refresh also runs setup, and until then the page count is 0.
 * currentViewIndex_ and lastPageIndex_ are written together by set-up, by scrollToPageIndex and
 * when a flick settles; the second decides whether a settled page is reported.
 */
#include "CMCarouselView.h"

#include <cmath>
#include <vector>

#include "Graphics/Context.h"

namespace yrk {

namespace cm_carousel_view_detail {

// The carousel's indicator: round dots of 6 × 6 points in the places of the platform's dots.
class CarouselPageControl : public ui::PageControl {
 public:
  using ui::PageControl::PageControl;
  // The slots come from the base class and the dot is centred in its slot, so the drawn size can
  // change without moving the dots.
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    for (int64_t page = 0; page < numberOfPages(); ++page) {
      const gfx::Rect slot = dotRect(page);
      const double d = CMCarouselView::kDotSize;
      ctx.setFillColor(page == currentPage() ? currentPageIndicatorTintColor() : pageIndicatorTintColor());
      ctx.fillEllipseInRect({slot.midX() - d / 2, slot.midY() - d / 2, d, d});
    }
  }
};

}  // namespace cm_carousel_view_detail

// The carousel is its own scroll delegate through this object (held by the carousel).
class CMCarouselView::ScrollEvents : public ui::ScrollViewDelegate {
 public:
  explicit ScrollEvents(CMCarouselView* owner) : owner_(owner) {}
  // Called by the carousel's destructor. owner_ is a plain pointer, and this object may be held
  // elsewhere for longer, so later callbacks must find null.
  void forget() { owner_ = nullptr; }

  void scrollViewDidScroll(ui::ScrollView&) override {
    if (!owner_) return;
    // Told before the refresh: inside this callback the page cache still matches the previous
    // offset.
    if (auto d = owner_->caroselDelegate()) d->carouselViewDidScroll(*owner_);
    owner_->refreshView();
  }
  void scrollViewWillBeginDragging(ui::ScrollView&) override {
    if (!owner_) return;
    if (auto d = owner_->caroselDelegate()) d->carouselViewDidBeginDragging(*owner_);
  }
  void scrollViewDidEndDragging(ui::ScrollView&, bool) override {
    if (owner_) owner_->didEndDragging();
  }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override {
    if (owner_) owner_->didEndDecelerating();
  }

 private:
  CMCarouselView* owner_;
};

CMCarouselView::CMCarouselView(const gfx::Rect& frame) : ui::ScrollView(frame) {
  setBounces(false);
  setPagingEnabled(true);
  setBackgroundColor(gfx::Color::clear());
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
  events_ = std::make_shared<ScrollEvents>(this);
  setDelegate(events_);
}

CMCarouselView::~CMCarouselView() { events_->forget(); }

std::shared_ptr<CMCarouselView> CMCarouselView::initWithFrameWithDelegate(
    const gfx::Rect& frame, const std::shared_ptr<CMCarouselViewDelegate>& delegate, int32_t viewPadding) {
  const double p = viewPadding;
  // A frame at x 10, 300 wide, with padding 10 becomes x 0, width 320.
  auto carousel = std::make_shared<CMCarouselView>(
      gfx::Rect{frame.origin.x - p, frame.origin.y, frame.size.width + 2 * p, frame.size.height});
  carousel->viewPadding_ = viewPadding;
  carousel->delegate_ = delegate;
  return carousel;
}

// Pages are spaced by the full width of the view and inset by the padding. With width 320 and
// padding 10, page 1 starts at 330 and is 300 wide.
gfx::Rect CMCarouselView::frameForPageAtIndex(uint64_t index) const {
  const gfx::Rect b = bounds();
  return {double(index) * b.size.width + viewPadding_, b.origin.y, b.size.width - 2.0 * viewPadding_, b.size.height};
}

void CMCarouselView::setup() {
  // Raised before anything else, so a refresh set off by the size and bounds changes below does
  // not run set-up a second time.
  initialised_ = true;
  auto d = caroselDelegate();
  if (!d) return;
  const double W = bounds().size.width, H = bounds().size.height;
  viewCount_ = int32_t(d->numberOfViewCountInCarouseView(*this));
  setContentSize({W * viewCount_, H});
  if (std::optional<int64_t> first = d->firstViewIndexInCarouselView(*this)) {
    lastPageIndex_ = int32_t(*first);
    currentViewIndex_ = *first;
    pageControl()->setCurrentPage(*first);
    gfx::Rect b = bounds();
    // The jump to the start page is made through the bounds, without animation. Page 2 of
    // 300-point pages gives 600. Both indices already hold the start page by now.
    b.origin.x = W * double(*first);
    setBounds(b);
  }
}

void CMCarouselView::refreshView() {
  if (!initialised_) setup();
  auto d = caroselDelegate();
  const double W = bounds().size.width;
  if (!d || W <= 0 || viewCount_ <= 0) return;
  const double left = bounds().origin.x;
  // Whole pages to the left of the offset: 450 over 300 gives page 1. A pull before the start
  // gives -1, which is raised to 0.
  const int64_t first = std::max<int64_t>(0, int64_t(std::floor(float(left) / float(W))));
  // The extra point fetches the next page ahead of time: at rest on offset 0 with width 300, 301 /
  // 300 gives page 1. On the last of four pages the result 4 is cut to 3.
  const int64_t last = std::min<int64_t>(viewCount_ - 1, int64_t(std::floor(float(left + W + 1) / float(W))));

  auto indicator = pageControl_.lock();
  for (const ui::ViewPtr& view : subviews()) {
    // The indicator is recognised by identity; all other subviews are judged by their tag, which
    // holds the page index.
    if (view == indicator) continue;
    if (view->tag() >= first && view->tag() <= last) continue;
    viewCache_.erase(view->tag());
    view->removeFromSuperview();
  }
  for (int64_t i = first; i <= last; ++i) {
    ui::ViewPtr page;
    if (!cacheEnabled_) {
      auto it = viewCache_.find(i);
      if (it != viewCache_.end()) page = it->second;
    }
    if (!page) {
      page = d->carouseViewViewAtIndex(*this, int32_t(i));
      // Nothing is stored for a missing page, so the delegate is asked again at the next refresh
      // while the index is in range.
      if (!page) continue;
      if (!cacheEnabled_) viewCache_[i] = page;
    }
    // Set on cached pages too, so they follow a changed view size or padding.
    page->setFrame(frameForPageAtIndex(uint64_t(i)));
    page->setTag(i);
    if (page->superview().get() != this || cacheEnabled_) addSubview(page);
  }
  // Pages added above would otherwise cover the dots.
  if (indicator && showPageControl_ && subviews().back() != indicator) bringSubviewToFront(indicator.get());
}

std::shared_ptr<ui::PageControl> CMCarouselView::pageControl() {
  // The reference is weak: once the indicator has left the carousel and nobody else holds it, the
  // next call builds a new one.
  if (auto existing = pageControl_.lock()) return existing;
  std::shared_ptr<ui::PageControl> control =
      std::make_shared<cm_carousel_view_detail::CarouselPageControl>(gfx::Rect{0, 0, bounds().size.width, 20});
  control->setHidden(true);
  // Tags of pages start at 0; the indicator must never be taken for one.
  control->setTag(-1);
  if (auto d = caroselDelegate()) control->setNumberOfPages(d->numberOfViewCountInCarouseView(*this));
  // Stored before updatePagePoint is called, since that method finds the indicator through this
  // member and would return without colouring it.
  pageControl_ = control;
  addSubview(control);
  updatePagePoint();
  return control;
}

void CMCarouselView::setShowPageControl(bool on) {
  showPageControl_ = on;
  auto control = pageControl();
  // With a single page the indicator stays hidden even when switched on.
  control->setHidden(!(on && control->numberOfPages() >= 2));
  setNeedsLayout();
}

void CMCarouselView::updatePagePoint() {
  auto control = pageControl_.lock();
  if (!control) return;
  // Only on a change: a redraw request from every layout pass would never let the loop rest.
  if (control->currentPageIndicatorTintColor() != kCurrentDotColor) control->setCurrentPageIndicatorTintColor(kCurrentDotColor);
  if (control->pageIndicatorTintColor() != kDotColor) control->setPageIndicatorTintColor(kDotColor);
}

void CMCarouselView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  if (!showPageControl_) return;
  auto control = pageControl_.lock();
  if (!control) return;
  if (subviews().back() != control) bringSubviewToFront(control.get());
  const gfx::Rect b = bounds();
  // The bounds origin is the scroll offset, so adding it keeps the dots in the middle of what is
  // seen: offset 300 and width 300 give x 450.
  const gfx::Point center{b.origin.x + b.size.width / 2, b.size.height - 5};
  if (control->center() != center) control->setCenter(center);
  updatePagePoint();
}

void CMCarouselView::scrollToPageIndex(int64_t index) {
  // viewCount_ is 0 until set-up has run, so calls before the first refreshView do nothing.
  if (index < 0 || index >= viewCount_) return;
  setContentOffset({bounds().size.width * double(index), 0}, true);
  if (showPageControl_) {
    if (auto control = pageControl_.lock()) control->setCurrentPage(index);
  }
  // The indices change at once, while the animation is still running. A settling callback for this
  // page then finds lastPageIndex_ equal and reports nothing.
  currentViewIndex_ = index;
  lastPageIndex_ = int32_t(index);
}

void CMCarouselView::scrollToNextPage() {
  // Wraps around: with four pages, page 3 is followed by page 0.
  scrollToPageIndex(currentViewIndex_ + 1 < viewCount_ ? currentViewIndex_ + 1 : 0);
}

void CMCarouselView::didEndDecelerating() {
  const double W = bounds().size.width;
  if (W <= 0) return;
  const int64_t index = int64_t(contentOffset().x / W);
  // A flick that falls back to the page it started from is not reported.
  if (index == lastPageIndex_) return;
  if (showPageControl_) {
    if (auto control = pageControl_.lock()) {
      control->setCurrentPage(index);
      updatePagePoint();
    }
  }
  // The delegate is called before the indices move on: currentViewIndex() still gives the old page
  // here, while the indicator already shows the new one.
  if (auto d = caroselDelegate()) d->carouselViewDidScrollToIndex(*this, index);
  currentViewIndex_ = index;
  lastPageIndex_ = int32_t(index);
}

void CMCarouselView::didEndDragging() {
  auto d = caroselDelegate();
  if (!d) return;
  const double W = bounds().size.width;
  // With four 300-point pages the limit is 1200 - 250 = 950. The last page rests at 900, so the
  // pull must exceed 50 points, a sixth of the page.
  if (contentOffset().x > contentSize().width - 5 * W / 6) d->carouselViewDidBouncesLastPage(*this);
  d->carouselViewDidEndDragging(*this);
}

void CMCarouselView::slideAway(double seconds, std::function<void()> gone) {
  // Held by the completion block, so the carousel outlives the animation even if its owner lets go
  // meanwhile.
  auto self = sharedAs<CMCarouselView>();
  ui::View::animate(
      seconds,
      [this] {
        setAlpha(0);
        gfx::Rect f = frame();
        f.origin.x = -f.width();
        setFrame(f);
      },
      [self, gone = std::move(gone)](bool) {
        // Runs whether or not the animation finished. The state is restored before the view leaves
        // its superview, and `gone` comes last, when the carousel can be shown again.
        self->setAlpha(1);
        gfx::Rect f = self->frame();
        f.origin.x = 0;
        self->setFrame(f);
        self->reset();
        self->removeFromSuperview();
        if (gone) gone();
      });
}

// Set-up is not undone: initialised_, viewCount_ and both indices keep their values, and the
// delegate's count is read again for the dots alone.
void CMCarouselView::reset() {
  setContentOffset({0, 0});
  if (auto control = pageControl_.lock()) {
    auto d = caroselDelegate();
    const int64_t count = d ? d->numberOfViewCountInCarouseView(*this) : 0;
    control->setNumberOfPages(count);
    control->setHidden(count < 2);
    control->setCurrentPage(0);
  }
  viewCache_.clear();
}

}  // namespace yrk
