/*
 * Moves a view's bounds origin over a larger content, following a finger, a timed motion or a
 * direct request. Drags, motions and programmatic changes end in applyOffset, which moves the
 * bounds and then tells the subclass hook and the delegate. A drag runs through beginDrag, dragTo
 * and endDrag; endDrag chooses a resting point and hands it to startMotion, whose timer calls tick
 * until finishMotion lands on the target. The motion fields describe one motion at a time, so a
 * new drag or a new offset calls stopMotion first. The pan recogniser made in didMoveToWindow
 * feeds touches into the same drag calls.
 */
#include "UIKit/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/KeyValueObserving.h"
#include "Foundation/RunLoop.h"
#include "UIKit/PanGestureRecognizer.h"

namespace ui {

namespace {
constexpr double kTickInterval = 1.0 / 60;
constexpr double kAnimationDuration = 0.3;
constexpr double kRestDistance = 0.5;  // a motion this close to its target ends there
// Bounce back and paging settle with the fast rate, whatever the view's own rate.
constexpr double kSettleRate = ScrollView::kDecelerationRateFast;

// Adds the whole distance of a glide whose speed is multiplied by `rate` each millisecond. At 1
// point per ms and 0.998 that is 1 / 0.002002, about 499.5 points; a rate of 1 would divide by
// zero.
double projected(double offset, double velocityPerMs, double rate) {
  return offset + velocityPerMs / -std::log(rate);
}
}  // namespace

namespace ScrollView_cpp {
bool scrollsVertically(const ScrollView& v) {
  return v.maximumContentOffset().y > v.minimumContentOffset().y || (v.bounces() && v.alwaysBounceVertical());
}
bool scrollsHorizontally(const ScrollView& v) {
  return v.maximumContentOffset().x > v.minimumContentOffset().x || (v.bounces() && v.alwaysBounceHorizontal());
}

// The scroll view's drag: it does not begin for a movement the view cannot follow (mostly
// sideways while the content scrolls only up and down, or the reverse), so an enclosing scroll
// view, a pager say, takes that drag instead.
class ScrollPan : public PanGestureRecognizer {
 public:
  using PanGestureRecognizer::PanGestureRecognizer;

 protected:
  bool canBeginPan(gfx::Point start, gfx::Point now) const override {
    auto scroll = std::dynamic_pointer_cast<ScrollView>(view());
    auto window = scroll ? scroll->window() : nullptr;
    if (!window) return true;
    // Both points are converted before subtracting, so the view's own offset cancels out and only
    // the movement along its axes is compared. An exact diagonal counts as vertical.
    const gfx::Point moved = scroll->convertPointFromView(now, window.get()) - scroll->convertPointFromView(start, window.get());
    return std::abs(moved.x) > std::abs(moved.y) ? scrollsHorizontally(*scroll) : scrollsVertically(*scroll);
  }
};
}  // namespace ScrollView_cpp

ScrollView::ScrollView(const gfx::Rect& frame) : View(frame) { setClipsToBounds(true); }

ScrollView::~ScrollView() {
  if (timer_) timer_->invalidate();
}

void ScrollView::setContentSize(gfx::Size size) {
  const gfx::Size old = contentSize_;
  contentSize_ = size;
  unzoomedSize_ = gfx::Size{size.width / zoomScale_, size.height / zoomScale_};
  setNeedsLayout();
  // Observable under "contentSize" ({"width", "height"}): refresh controls place their edge
  // views again when the content grows or shrinks.
  if (old != size)
    fnd::KeyValueObserving::didChangeValueForKey(
        *this, "contentSize", fnd::Value::dictionary({{"width", old.width}, {"height", old.height}}),
        fnd::Value::dictionary({{"width", size.width}, {"height", size.height}}));
}

void ScrollView::setContentInset(const gfx::EdgeInsets& inset) {
  contentInset_ = inset;
  setNeedsLayout();
}

gfx::Point ScrollView::minimumContentOffset() const { return {-contentInset_.left, -contentInset_.top}; }

gfx::Point ScrollView::maximumContentOffset() const {
  const gfx::Size b = bounds().size;
  gfx::Point lo = minimumContentOffset();
  // The lower bound keeps the range from turning inside out when the content is shorter than the
  // view, which std::clamp does not allow. Content 5000 high with a bottom inset of 20 in a
  // 480-point view gives 4540.
  return {std::max(lo.x, contentSize_.width + contentInset_.right - b.width),
          std::max(lo.y, contentSize_.height + contentInset_.bottom - b.height)};
}

gfx::Point ScrollView::clampOffset(gfx::Point p) const {
  gfx::Point lo = minimumContentOffset(), hi = maximumContentOffset();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

bool ScrollView::canScrollVertically() const { return ScrollView_cpp::scrollsVertically(*this); }

bool ScrollView::canScrollHorizontally() const { return ScrollView_cpp::scrollsHorizontally(*this); }

void ScrollView::applyOffset(gfx::Point p) {
  gfx::Rect b = bounds();
  if (b.origin == p) return;
  b.origin = p;
  View::setBounds(b);
  setNeedsLayout();
  contentOffsetDidChange();
  if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::translateContentOffset(gfx::Point delta) {
  // Later drag and tick positions are computed from these saved points. Moving only the bounds
  // would let the next dragTo or tick jump back by `delta`.
  dragStartOffset_ = {dragStartOffset_.x + delta.x, dragStartOffset_.y + delta.y};
  motionStart_ = {motionStart_.x + delta.x, motionStart_.y + delta.y};
  motionTarget_ = {motionTarget_.x + delta.x, motionTarget_.y + delta.y};
  const gfx::Point now = contentOffset();
  applyOffset({now.x + delta.x, now.y + delta.y});
}

void ScrollView::setContentOffset(gfx::Point offset) {
  stopMotion();
  applyOffset(offset);
}

void ScrollView::setContentOffset(gfx::Point offset, bool animated) {
  if (!animated) return setContentOffset(offset);
  stopMotion();
  if (offset == contentOffset()) return;
  startMotion(Motion::Animating, offset, 0);
}

void ScrollView::scrollRectToVisible(const gfx::Rect& rect, bool animated) {
  gfx::Point o = contentOffset();
  const gfx::Size b = bounds().size;
  // The far edge is handled before the near one, so the near edge wins when the rect is larger
  // than the view. At offset 0 with height 480, a rect from 400 to 1000 first gives 520, then 400.
  if (rect.maxX() > o.x + b.width) o.x = rect.maxX() - b.width;
  if (rect.minX() < o.x) o.x = rect.minX();
  if (rect.maxY() > o.y + b.height) o.y = rect.maxY() - b.height;
  if (rect.minY() < o.y) o.y = rect.minY();
  setContentOffset(clampOffset(o), animated);
}

void ScrollView::setDecelerationRate(double rate) {
  if (rate > 0 && rate < 1) decelerationRate_ = rate;
}

bool ScrollView::scrollToTop() {
  if (!scrollsToTop_) return false;
  auto d = delegate();
  if (d && !d->scrollViewShouldScrollToTop(*this)) return false;
  gfx::Point top{contentOffset().x, minimumContentOffset().y};
  if (top == contentOffset()) {
    if (d) d->scrollViewDidScrollToTop(*this);
    return true;
  }
  stopMotion();
  // Set after stopMotion, which clears it; finishMotion reads it to choose between the two end
  // events.
  pendingScrollToTop_ = true;
  startMotion(Motion::Animating, top, 0);
  return true;
}

void ScrollView::setZoomScale(double scale, bool) {
  auto d = delegate();
  ViewPtr zoomView = d ? d->viewForZoomingInScrollView(*this) : nullptr;
  if (!zoomView) return;
  scale = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
  const gfx::Size base = zoomView->bounds().size;
  gfx::Rect f = zoomView->frame();
  zoomView->setTransform(gfx::AffineTransform::scale(scale, scale));
  // Keep the zooming view's top-left corner where it was.
  gfx::Rect nf = zoomView->frame();
  // The transform scales about the centre, so a 100 x 200 view at the origin scaled by 4 gets the
  // corner (-150, -300); the centre is moved by the difference.
  zoomView->setCenter({zoomView->center().x + f.x() - nf.x(), zoomView->center().y + f.y() - nf.y()});
  zoomScale_ = scale;
  contentSize_ = gfx::Size{base.width * scale, base.height * scale};
  unzoomedSize_ = base;
  applyOffset(clampOffset(contentOffset()));
  d->scrollViewDidZoom(*this);
}

// ---- dragging

void ScrollView::beginDrag(gfx::Point point) {
  if (!scrollEnabled_) return;
  stopMotion();
  tracking_ = true;
  dragging_ = false;
  lockAxis_ = 0;
  // dragTo measures from this point and offset each time, so rounding and the halving past an edge
  // never add up over several moves.
  dragStartPoint_ = point;
  dragStartOffset_ = contentOffset();
}

void ScrollView::dragTo(gfx::Point point) {
  if (!tracking_) return;
  double dx = dragStartPoint_.x - point.x, dy = dragStartPoint_.y - point.y;
  if (!dragging_) {
    dragging_ = true;
    if (directionalLockEnabled_) lockAxis_ = std::abs(dx) > std::abs(dy) ? 1 : 2;
    if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
  }
  if (lockAxis_ == 1 || !canScrollVertically()) dy = 0;
  if (lockAxis_ == 2 || !canScrollHorizontally()) dx = 0;
  gfx::Point want{dragStartOffset_.x + dx, dragStartOffset_.y + dy};
  const gfx::Point lo = minimumContentOffset(), hi = maximumContentOffset();
  auto rubber = [this](double v, double a, double b) {
    if (!bounces_) return std::clamp(v, a, b);
    if (v < a) return a - (a - v) / 2;
    if (v > b) return b + (v - b) / 2;
    return v;
  };
  applyOffset({rubber(want.x, lo.x, hi.x), rubber(want.y, lo.y, hi.y)});
}

void ScrollView::holdDrag(double seconds) {
  fnd::RunLoop& loop = fnd::RunLoop::main();
  const std::vector<std::string> tracking{std::string(fnd::kRunLoopTrackingMode)};
  if (auto vc = std::dynamic_pointer_cast<fnd::VirtualClock>(fnd::Clock::current())) {
    // The clock is advanced from inside a run in the tracking mode, so what falls due meanwhile
    // runs in that mode.
    auto done = std::make_shared<bool>(false);
    loop.perform(
        [vc, seconds, done] {
          vc->advanceStepwise(seconds);
          *done = true;
        },
        tracking);
    loop.runUntil([done] { return *done; }, 30, fnd::kRunLoopTrackingMode);
  } else {
    const double until = fnd::Clock::monotonic() + seconds;
    loop.runUntil([&] { return fnd::Clock::monotonic() >= until; }, seconds + 5, fnd::kRunLoopTrackingMode);
  }
}

void ScrollView::endDrag(gfx::Point velocity) {
  if (!tracking_) return;
  tracking_ = false;
  if (!dragging_) {
    // A touch without movement: only a bounce back can be owed.
    if (clampOffset(contentOffset()) != contentOffset()) startMotion(Motion::Decelerating, clampOffset(contentOffset()), kSettleRate);
    // No end-of-drag events here, since no willBeginDragging was sent; a bounce back still
    // finishes with didEndDecelerating.
    return;
  }
  // Axes that dragTo held still get no velocity either, or the glide would leave the locked axis.
  if (lockAxis_ == 1 || !canScrollVertically()) velocity.y = 0;
  if (lockAxis_ == 2 || !canScrollHorizontally()) velocity.x = 0;
  const gfx::Point vms{velocity.x / 1000, velocity.y / 1000};
  const gfx::Point now = contentOffset();
  gfx::Point target;
  double rate = decelerationRate_;
  const bool inRange = clampOffset(now) == now;
  if (pagingEnabled_) {
    const gfx::Size page = bounds().size;
    // Goes at most one page from the page nearest to where the drag began, counting pages from
    // `lo`. With 320-point pages, a drag from 320 to 500 has moved 0.56 of a page and goes on to
    // 640 even without velocity.
    auto pageTarget = [](double pos, double v, double start, double size, double lo, double hi) {
      if (size <= 0) return std::clamp(pos, lo, hi);
      double current = std::round((start - lo) / size);
      double moved = (pos - lo) / size;
      double p = current;
      if (v > 0.05 || moved - current > 0.5) p = current + 1;
      else if (v < -0.05 || current - moved > 0.5) p = current - 1;
      return std::clamp(lo + p * size, lo, hi);
    };
    const gfx::Point lo = minimumContentOffset(), hi = maximumContentOffset();
    target = {pageTarget(now.x, vms.x, dragStartOffset_.x, page.width, lo.x, hi.x),
              pageTarget(now.y, vms.y, dragStartOffset_.y, page.height, lo.y, hi.y)};
    rate = kSettleRate;
  } else if (!inRange) {
    target = clampOffset(now);
    rate = kSettleRate;
  } else {
    // From 100 at 1 point per ms and 0.998 this gives about 599.5, and tick's curve towards it
    // starts at the finger's speed. Clamping makes the glide stop at the edge instead of passing
    // it.
    target = clampOffset({projected(now.x, vms.x, rate), projected(now.y, vms.y, rate)});
  }
  auto d = delegate();
  if (d) d->scrollViewWillEndDragging(*this, vms, &target);
  // Decided after the delegate had its chance to change the target. A target within half a point
  // on both axes is applied at once, without a motion.
  const bool decelerate = std::abs(target.x - now.x) >= kRestDistance || std::abs(target.y - now.y) >= kRestDistance;
  dragging_ = false;
  if (d) d->scrollViewDidEndDragging(*this, decelerate);
  if (!decelerate) {
    applyOffset(target);
    return;
  }
  if (d) d->scrollViewWillBeginDecelerating(*this);
  startMotion(Motion::Decelerating, target, rate);
}

// ---- motion

void ScrollView::startMotion(Motion kind, gfx::Point target, double rate) {
  motion_ = kind;
  motionStart_ = contentOffset();
  motionTarget_ = target;
  motionRate_ = rate;
  motionStartTime_ = fnd::Clock::monotonic();
  if (timer_) timer_->invalidate();
  // A strong pointer here would form a cycle, because the view owns the timer and the timer its
  // callback. shared_from_this also requires the view to be held by a shared_ptr.
  std::weak_ptr<ScrollView> weak = std::static_pointer_cast<ScrollView>(shared_from_this());
  timer_ = fnd::Timer::create(kTickInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->tick();
  });
  fnd::RunLoop::main().addTimer(timer_, fnd::kRunLoopCommonModes);
}

void ScrollView::stopMotion() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  motion_ = Motion::None;
  pendingScrollToTop_ = false;
}

void ScrollView::tick() {
  const double t = fnd::Clock::monotonic() - motionStartTime_;
  if (motion_ == Motion::Animating) {
    double u = std::clamp(t / kAnimationDuration, 0.0, 1.0);
    if (u >= 1) return finishMotion();
    // Two parabolas meeting at the middle: u = 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives
    // 0.875.
    double e = u < 0.5 ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2) / 2;  // ease in-out
    applyOffset({motionStart_.x + (motionTarget_.x - motionStart_.x) * e,
                 motionStart_.y + (motionTarget_.y - motionStart_.y) * e});
    return;
  }
  if (motion_ != Motion::Decelerating) return;
  // Share of the distance still to go; at 0.998 about 0.135 is left after one second.
  const double left = std::pow(motionRate_, t * 1000);
  gfx::Point p{motionTarget_.x - (motionTarget_.x - motionStart_.x) * left,
               motionTarget_.y - (motionTarget_.y - motionStart_.y) * left};
  // The curve never quite reaches its target, so it ends within half a point; from 499.5 points
  // away at 0.998 that takes about 3.45 s.
  if (std::abs(motionTarget_.x - p.x) < kRestDistance && std::abs(motionTarget_.y - p.y) < kRestDistance)
    return finishMotion();
  applyOffset(p);
}

void ScrollView::finishMotion() {
  // State is copied and cleared before any callback, so a delegate that starts another motion from
  // didScroll or an end event does not have it wiped here.
  const Motion kind = motion_;
  const bool toTop = pendingScrollToTop_;
  const gfx::Point target = motionTarget_;
  if (timer_) timer_->invalidate();
  timer_.reset();
  motion_ = Motion::None;
  pendingScrollToTop_ = false;
  applyOffset(target);
  auto d = delegate();
  if (!d) return;
  if (kind == Motion::Decelerating) d->scrollViewDidEndDecelerating(*this);
  if (kind == Motion::Animating) {
    if (toTop) d->scrollViewDidScrollToTop(*this);
    else d->scrollViewDidEndScrollingAnimation(*this);
  }
}

void ScrollView::layoutSubviews() {}

void ScrollView::didMoveToWindow() {
  View::didMoveToWindow();
  // Leaving a window also comes here, with no window; a recogniser made earlier is kept and not
  // added twice.
  if (pan_ || !window()) return;
  std::weak_ptr<ScrollView> weak = sharedAs<ScrollView>();
  pan_ = std::make_shared<ScrollView_cpp::ScrollPan>([weak](GestureRecognizer& g) {
    auto self = weak.lock();
    if (!self) return;
    auto& pan = static_cast<PanGestureRecognizer&>(g);
    // Window coordinates: the content moving under the finger does not disturb the drag.
    const gfx::Point t = pan.translationInView(nullptr);
    switch (pan.state()) {
      case GestureRecognizerState::Began:
        // The pan reports a translation from its start, so the drag starts at zero and later
        // points are plain translations. The movement that made the pan begin is applied at once.
        self->beginDrag({0, 0});
        self->dragTo(t);
        break;
      case GestureRecognizerState::Changed:
        self->dragTo(t);
        break;
      case GestureRecognizerState::Ended: {
        const gfx::Point v = pan.velocityInView(nullptr);
        self->endDrag({-v.x, -v.y});
        break;
      }
      default:
        self->endDrag({0, 0});
        break;
    }
  });
  addGestureRecognizer(*this, pan_);
}

gfx::Rect ScrollView::snapshotContentRect() const {
  return {0, 0, std::max(contentSize_.width, bounds().width()), std::max(contentSize_.height, bounds().height())};
}

}  // namespace ui
