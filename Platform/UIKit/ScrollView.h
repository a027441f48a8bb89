#pragma once
// ui::ScrollView: a view whose bounds origin (the content offset) moves over a larger content.
//
// Motion after a drag, the bounce back into range, paging and animated offset changes all run
// on a repeating timer of the main run loop in the common modes, reading fnd::Clock, so tests
// drive them with a virtual clock. A motion is an approach to a target offset in which the
// remaining distance shrinks by `decelerationRate` every millisecond (the platform's meaning of
// the rate: the speed left after each millisecond).
//
// Delegate events, in the platform's order:
//   willBeginDragging -> didScroll... -> willEndDragging(velocity, inout target) ->
//   didEndDragging(willDecelerate) -> [willBeginDecelerating -> didScroll... -> didEndDecelerating]
// setContentOffset(animated) ends with didEndScrollingAnimation; zoom changes send didZoom.
//
// Drags are driven by the event layer (or by tests) through beginDrag / dragTo / holdDrag /
// endDrag. While a drag is tracked, time spent in holdDrag runs the main loop in
// "UITrackingRunLoopMode", so default-mode timers pause and common-mode ones keep firing.
// Touches reach the same calls through the view's pan recogniser (panGestureRecognizer(),
// installed when the view first enters a window): Began starts the drag, Changed follows the
// translation, Ended lifts with the recogniser's velocity.

#include <functional>
#include <memory>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Timer.h"
#include "UIKit/View.h"

namespace ui {

class ScrollView;
class PanGestureRecognizer;

// Registers ScrollView, TableView, TableViewCell, CollectionView, CollectionViewCell and
// CollectionReusableView by name.
void registerUIKitScrollClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView&) {}
  virtual void scrollViewWillBeginDragging(ScrollView&) {}
  // `velocity` in points per millisecond (positive when the offset grows); `targetContentOffset`
  // may be changed to where the motion should stop.
  virtual void scrollViewWillEndDragging(ScrollView&, gfx::Point velocity, gfx::Point* targetContentOffset) {}
  virtual void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) {}
  virtual void scrollViewWillBeginDecelerating(ScrollView&) {}
  virtual void scrollViewDidEndDecelerating(ScrollView&) {}
  virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
  // The view that zooms; null (the default) means the scroll view does not zoom.
  virtual ViewPtr viewForZoomingInScrollView(ScrollView&) { return nullptr; }
  virtual void scrollViewDidZoom(ScrollView&) {}
  virtual bool scrollViewShouldScrollToTop(ScrollView&) { return true; }
  virtual void scrollViewDidScrollToTop(ScrollView&) {}
};

class ScrollView : public View {
  FND_CLASS(ScrollView)

 public:
  static constexpr double kDecelerationRateNormal = 0.998;
  static constexpr double kDecelerationRateFast = 0.99;

  explicit ScrollView(const gfx::Rect& frame = {});
  ~ScrollView() override;

  void setDelegate(const std::shared_ptr<ScrollViewDelegate>& d) { delegate_ = d; }
  std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }

  // --- Content
  gfx::Size contentSize() const { return contentSize_; }
  void setContentSize(gfx::Size size);
  gfx::EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(const gfx::EdgeInsets& inset);
  gfx::Point contentOffset() const { return bounds().origin; }
  // Moves at once (stopping any motion) and sends didScroll when the offset changed.
  void setContentOffset(gfx::Point offset);
  // Animated: moves over 0.3 s, sending didScroll, then didEndScrollingAnimation.
  void setContentOffset(gfx::Point offset, bool animated);
  // Smallest and largest offsets at rest (insets included).
  gfx::Point minimumContentOffset() const;
  gfx::Point maximumContentOffset() const;
  // Scrolls the least amount so that `rect` (content coordinates) is visible.
  void scrollRectToVisible(const gfx::Rect& rect, bool animated);

  // --- Behaviour
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool on) { scrollEnabled_ = on; }
  bool bounces() const { return bounces_; }
  void setBounces(bool on) { bounces_ = on; }
  bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
  void setAlwaysBounceVertical(bool on) { alwaysBounceVertical_ = on; }
  bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
  void setAlwaysBounceHorizontal(bool on) { alwaysBounceHorizontal_ = on; }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool on) { pagingEnabled_ = on; }
  bool isDirectionalLockEnabled() const { return directionalLockEnabled_; }
  void setDirectionalLockEnabled(bool on) { directionalLockEnabled_ = on; }
  double decelerationRate() const { return decelerationRate_; }
  // Kept within (0, 1); other values are ignored.
  void setDecelerationRate(double rate);
  bool showsHorizontalScrollIndicator() const { return showsHorizontalScrollIndicator_; }
  void setShowsHorizontalScrollIndicator(bool on) { showsHorizontalScrollIndicator_ = on; }
  bool showsVerticalScrollIndicator() const { return showsVerticalScrollIndicator_; }
  void setShowsVerticalScrollIndicator(bool on) { showsVerticalScrollIndicator_ = on; }
  bool scrollsToTop() const { return scrollsToTop_; }
  void setScrollsToTop(bool on) { scrollsToTop_ = on; }
  // A tap on the status bar: scrolls (animated) to the top when scrollsToTop and the delegate
  // agrees, then sends didScrollToTop. False when nothing was done.
  bool scrollToTop();

  // --- State
  bool isTracking() const { return tracking_; }
  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return motion_ == Motion::Decelerating; }
  bool isScrollAnimating() const { return motion_ == Motion::Animating; }

  // --- Zoom
  double minimumZoomScale() const { return minimumZoomScale_; }
  void setMinimumZoomScale(double s) { minimumZoomScale_ = s > 0 ? s : minimumZoomScale_; }
  double maximumZoomScale() const { return maximumZoomScale_; }
  void setMaximumZoomScale(double s) { maximumZoomScale_ = s > 0 ? s : maximumZoomScale_; }
  double zoomScale() const { return zoomScale_; }
  // Clamped to [min, max]; scales the delegate's view for zooming (about its top-left corner)
  // and the content size with it, then sends didZoom. Nothing happens without a zooming view.
  void setZoomScale(double scale, bool animated = false);

  // --- Dragging (event layer and tests). Points are in this view's coordinates.
  // A finger comes down: stops a running motion; the view tracks.
  void beginDrag(gfx::Point point);
  // The finger moved: the first move starts dragging (willBeginDragging); the content follows
  // the finger (half as far beyond the edges when bouncing, not at all when not).
  void dragTo(gfx::Point point);
  // The finger rests for `seconds`: the main loop runs in the tracking mode meanwhile (a
  // virtual clock is advanced step by step; the real clock is waited on).
  void holdDrag(double seconds);
  // The finger lifts with `velocity` in points per second of the content offset (a finger
  // moving up scrolls down: positive y). Runs the end-of-drag events and starts the motion.
  void endDrag(gfx::Point velocity);

  // The recogniser that drives drags from touches (null until the view entered a window).
  std::shared_ptr<PanGestureRecognizer> panGestureRecognizer() const { return pan_; }

  void layoutSubviews() override;
  gfx::Rect snapshotContentRect() const override;
  void didMoveToWindow() override;

 protected:
  // Called after every change of the content offset (before didScroll); subclasses tile here.
  virtual void contentOffsetDidChange() {}
  // Moves the content offset by `delta` without disturbing what moves it: a drag in progress
  // and a running motion continue from the moved place (for views that move their content
  // along with the offset, such as looping carousels). Sends didScroll like any change.
  void translateContentOffset(gfx::Point delta);

 private:
  enum class Motion { None, Decelerating, Animating };
  bool canScrollVertically() const;
  bool canScrollHorizontally() const;
  gfx::Point clampOffset(gfx::Point p) const;
  void applyOffset(gfx::Point p);
  void startMotion(Motion kind, gfx::Point target, double rate);
  void stopMotion();
  void tick();
  void finishMotion();

  std::weak_ptr<ScrollViewDelegate> delegate_;
  gfx::Size contentSize_;
  gfx::EdgeInsets contentInset_;
  bool scrollEnabled_ = true;
  bool bounces_ = true;
  bool alwaysBounceVertical_ = false;
  bool alwaysBounceHorizontal_ = false;
  bool pagingEnabled_ = false;
  bool directionalLockEnabled_ = false;
  double decelerationRate_ = kDecelerationRateNormal;
  bool showsHorizontalScrollIndicator_ = true;
  bool showsVerticalScrollIndicator_ = true;
  bool scrollsToTop_ = true;
  double minimumZoomScale_ = 1;
  double maximumZoomScale_ = 1;
  double zoomScale_ = 1;
  gfx::Size unzoomedSize_;

  bool tracking_ = false;
  bool dragging_ = false;
  gfx::Point dragStartPoint_;
  gfx::Point dragStartOffset_;
  int lockAxis_ = 0;  // 0 free, 1 horizontal, 2 vertical

  Motion motion_ = Motion::None;
  gfx::Point motionStart_;
  gfx::Point motionTarget_;
  double motionStartTime_ = 0;
  double motionRate_ = kDecelerationRateNormal;
  bool pendingScrollToTop_ = false;
  fnd::TimerPtr timer_;
  std::shared_ptr<PanGestureRecognizer> pan_;
};

}  // namespace ui
