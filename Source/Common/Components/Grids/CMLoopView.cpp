/*
 * Shows an endless row of pages through a content strip three widths wide, with the current page
 * in the middle. The start of a drag makes the two neighbours; once the strip comes to rest,
 * settle() moves currentPage_ by one with wrap-around and refreshView() rebuilds around it at the
 * middle offset. Page views come from pageView(), which recycles the ones owned by pool_ and has
 * the loop delegate fill them. The weak page pointers only mark which pooled views are in place
 * until the next refreshView().
 */
#include "CMLoopView.h"

#include "Foundation/ClassRegistry.h"

namespace yrk {

// The loop view is its own scroll delegate through this object; it passes every event on to the
// loop delegate after its own handling.
class CMLoopView::ScrollEvents : public ui::ScrollViewDelegate {
 public:
  explicit ScrollEvents(CMLoopView* owner) : owner_(owner) {}
  // Called from the owner's destructor, because owner_ is a raw pointer and would dangle if this
  // object were still shared elsewhere. From then on receiver() gives null and events end here.
  void forget() { owner_ = nullptr; }

  void scrollViewDidScroll(ui::ScrollView& sv) override {
    if (auto d = receiver()) d->scrollViewDidScroll(sv);
  }
  void scrollViewWillBeginDragging(ui::ScrollView& sv) override {
    if (!owner_) return;
    // Both neighbours are made (each has a view of its own), whichever way the finger goes.
    owner_->previousView();
    owner_->nextView();
    if (auto d = receiver()) d->scrollViewWillBeginDragging(sv);
  }
  void scrollViewWillEndDragging(ui::ScrollView& sv, gfx::Point velocity, gfx::Point* target) override {
    if (auto d = receiver()) d->scrollViewWillEndDragging(sv, velocity, target);
  }
  void scrollViewDidEndDragging(ui::ScrollView& sv, bool decelerate) override {
    // When the page still glides after the finger lifts, settling waits for
    // scrollViewDidEndDecelerating; doing it here would swap the pages in mid-movement.
    if (owner_ && !decelerate) owner_->settle();
    if (auto d = receiver()) d->scrollViewDidEndDragging(sv, decelerate);
  }
  void scrollViewWillBeginDecelerating(ui::ScrollView& sv) override {
    if (auto d = receiver()) d->scrollViewWillBeginDecelerating(sv);
  }
  void scrollViewDidEndDecelerating(ui::ScrollView& sv) override {
    // Settling comes first, so the loop delegate already reads the new currentPage() in its own
    // handler.
    if (owner_) owner_->settle();
    if (auto d = receiver()) d->scrollViewDidEndDecelerating(sv);
  }
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& sv) override {
    if (auto d = receiver()) d->scrollViewDidEndScrollingAnimation(sv);
  }
  void scrollViewDidZoom(ui::ScrollView& sv) override {
    if (auto d = receiver()) d->scrollViewDidZoom(sv);
  }
  bool scrollViewShouldScrollToTop(ui::ScrollView& sv) override {
    auto d = receiver();
    return !d || d->scrollViewShouldScrollToTop(sv);
  }
  void scrollViewDidScrollToTop(ui::ScrollView& sv) override {
    if (auto d = receiver()) d->scrollViewDidScrollToTop(sv);
  }

 private:
  std::shared_ptr<CMLoopViewDelegate> receiver() const { return owner_ ? owner_->loopDelegate() : nullptr; }
  CMLoopView* owner_;
};

CMLoopView::CMLoopView(const gfx::Rect& frame, const std::shared_ptr<CMLoopViewDelegate>& delegate)
    : ui::ScrollView(frame), loopDelegate_(delegate) {
  events_ = std::make_shared<ScrollEvents>(this);
  setDelegate(events_);
  setPagingEnabled(true);
  setShowsHorizontalScrollIndicator(false);
  // This asks the delegate for the count and for page 0 before the constructor has returned, so
  // the delegate must work from the view it is passed, not from a stored pointer.
  refreshView();
}

CMLoopView::~CMLoopView() { events_->forget(); }

void CMLoopView::setRegistViewClass(const std::string& className) {
  // The name is tested by making one view and dropping it. Views already in pool_ keep the class
  // they were made with; the new name counts for keys not yet in the pool.
  registViewClass_ = fnd::ClassRegistry::shared().createAs<ui::View>(className) ? className : "View";
}

int64_t CMLoopView::viewCount() const {
  auto d = loopDelegate();
  return d ? d->numberOfViewCountInLoopView(const_cast<CMLoopView&>(*this)) : 0;
}

int64_t CMLoopView::wrappedPage(int64_t page) const {
  const int64_t n = viewCount();
  if (n <= 0) return 0;
  // The remainder in C++ takes the sign of page, hence the second step: with n = 5, page -1 gives
  // -1, then 4, and page 5 gives 0.
  return ((page % n) + n) % n;
}

ui::ViewPtr CMLoopView::pageView(const std::string& key, uint64_t index) {
  ui::ViewPtr view;
  if (auto it = pool_.find(key); it != pool_.end()) {
    view = it->second;
  } else {
    view = fnd::ClassRegistry::shared().createAs<ui::View>(registViewClass_);
    if (!view) view = std::make_shared<ui::View>();
    view->setFrame(bounds());
    view->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    UIView_LoopView::setLoopReuseIdentifier(*view, key);
    pool_[key] = view;
  }
  // The delegate fills the view on every call, recycled or new, since one pooled view serves many
  // indexes in turn and still holds its last content.
  if (auto d = loopDelegate()) d->loopViewDidRenderView(*this, *view, index);
  return view;
}

// Uses the same pool as the live pages: viewAtIndex(4) refills the view under "IDX:1" even while
// that view is on screen, and a recycled view keeps its last frame.
ui::ViewPtr CMLoopView::viewAtIndex(uint64_t index) { return pageView("IDX:" + std::to_string(index % 3), index); }

std::string CMLoopView::slotKey(int offset) const {
  // Counting slots from the current page keeps the three keys distinct. With 4 pages and page 3
  // current, the slots are 2, 0 and 1; the next page is index 0, whose own remainder would collide
  // with the current page's slot 0. Adding 3 keeps offset -1 from going negative.
  const int64_t slot = ((wrappedPage(currentPage_) % 3) + offset + 3) % 3;
  return "IDX:" + std::to_string(slot);
}

ui::ViewPtr CMLoopView::currentView() {
  // A page in place is returned as it is, without asking the delegate again, so a changed
  // currentPage_ shows only after refreshView() has cleared the pointers.
  if (auto v = currentView_.lock()) return v;
  if (viewCount() <= 0) return nullptr;
  ui::ViewPtr v = pageView(slotKey(0), uint64_t(wrappedPage(currentPage_)));
  v->setFrame({bounds().size.width, 0, bounds().size.width, bounds().size.height});
  currentView_ = v;
  return v;
}

ui::ViewPtr CMLoopView::previousView() {
  if (auto v = previousView_.lock()) return v;
  // A single page has no neighbours. With two pages both neighbours show the same index: from page
  // 0, previous and next are both page 1, in slots 2 and 1.
  if (viewCount() <= 1) return nullptr;
  ui::ViewPtr v = pageView(slotKey(-1), uint64_t(wrappedPage(currentPage_ - 1)));
  v->setFrame({0, 0, bounds().size.width, bounds().size.height});
  addSubview(v);
  previousView_ = v;
  return v;
}

ui::ViewPtr CMLoopView::nextView() {
  if (auto v = nextView_.lock()) return v;
  if (viewCount() <= 1) return nullptr;
  ui::ViewPtr v = pageView(slotKey(1), uint64_t(wrappedPage(currentPage_ + 1)));
  v->setFrame({2 * bounds().size.width, 0, bounds().size.width, bounds().size.height});
  addSubview(v);
  nextView_ = v;
  return v;
}

void CMLoopView::refreshView() {
  // Cleared first, or currentView() below would return the old page instead of rendering the new
  // one.
  previousView_.reset();
  currentView_.reset();
  nextView_.reset();
  // Pages left from the last position would show stale content beside the new current page.
  for (auto& [key, view] : pool_) view->removeFromSuperview();
  const int64_t count = viewCount();
  pageControl()->setCurrentPage(currentPage_);
  const gfx::Size size = bounds().size;
  if (count <= 1) {
    currentPage_ = 0;
    setContentSize(size);
    setContentOffset({0, 0});
    // Null when there are no pages, which leaves the view empty. A single page moves from the
    // middle position currentView() gave it to the left edge, as the content is only one width
    // wide.
    if (ui::ViewPtr v = currentView()) {
      v->setFrame({0, 0, size.width, size.height});
      addSubview(v);
    }
    return;
  }
  setContentSize({3 * size.width, size.height});
  // Back to the middle, so there is again a full page of room to drag either way.
  setContentOffset({size.width, 0});
  addSubview(currentView());
}

void CMLoopView::settle() {
  const double W = bounds().size.width;
  const double x = contentOffset().x;
  const int64_t count = viewCount();
  // An offset of exactly one width means the drag fell back to the page it began on, so nothing is
  // rebuilt.
  if (count <= 1 || x == W) return;
  // With 5 pages, resting right of the middle on page 4 leads to page 0, and resting left of it on
  // page 0 leads to page 4.
  currentPage_ = x > W ? (currentPage_ + 1 >= count ? 0 : currentPage_ + 1)
                       : (currentPage_ <= 0 ? count - 1 : currentPage_ - 1);
  refreshView();
}

std::shared_ptr<ui::PageControl> CMLoopView::pageControl() {
  if (!pageControl_) {
    pageControl_ = std::make_shared<ui::PageControl>(gfx::Rect{0, 0, bounds().size.width, 20});
    pageControl_->setHidden(true);
  }
  // The count is read afresh on each call, so the indicator follows a changed number of pages and
  // hides below two.
  const int64_t count = viewCount();
  pageControl_->setNumberOfPages(count);
  pageControl_->setHidden(count < 2 || !showPageControl_);
  if (pageControl_->superview().get() != this) addSubview(pageControl_);
  return pageControl_;
}

void CMLoopView::setShowPageControl(bool on) {
  showPageControl_ = on;
  if (pageControl_) pageControl_->setHidden(!on);
}

void CMLoopView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  if (!showPageControl_ || !pageControl_) return;
  // Only on a change: a layout request from every pass would never let the loop rest.
  if (subviews().back() != pageControl_) bringSubviewToFront(pageControl_.get());
  const gfx::Rect b = bounds();
  // The bounds origin moves with the content offset, so adding it holds the indicator still on
  // screen: at width 320 and offset 320 the centre is x = 480 in content coordinates.
  const gfx::Point center{b.origin.x + b.size.width / 2, b.size.height - 5};
  if (pageControl_->center() != center) pageControl_->setCenter(center);
}

}  // namespace yrk
