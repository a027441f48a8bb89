/*
 * Gives a scroll view pull-to-refresh strips, a load-more strip and an advert panel, which the
 * view owns as subviews and finds again through weak associated references. The owner forwards its
 * scroll callbacks: scrolling positions and arms the strips, and releasing an armed one marks it
 * loading, opens an inset and then runs its action handler. An end call must follow to close the
 * inset and return the strip to normal, unless the strip hides itself. The advert shares the top
 * inset with the strips and raises the refresh threshold by its height.
 */
#include "UIScrollView+LoadingFunc.h"

#include <cmath>

#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "UIView+Util.h"

namespace yrk::UIScrollView_LoadingFunc {

namespace loading_func_detail {

// Keys of the data kept on each scroll view. The direction and the threshold are stored as values;
// the views are weak references, so a removed view reads as null.
constexpr const char* kFView = "LoadingFunc.fView";
constexpr const char* kDiretion = "LoadingFunc.diretion";
constexpr const char* kRefreshOfsHeight = "LoadingFunc.refreshOfsHeight";
constexpr const char* kPullToRefreshView = "LoadingFunc.pullToRefreshView";
constexpr const char* kYrkPullToRefreshView = "LoadingFunc.yrkPullToRefreshView";
constexpr const char* kPullToAnimatieView = "LoadingFunc.pullToAnimatieView";
constexpr const char* kUpToLoadingView = "LoadingFunc.upToLoadingView";
constexpr const char* kAdverView = "LoadingFunc.adverView";
// Names the pending advert close in the run loop; scheduling and cancelling must use this name
// with the same scroll view.
constexpr const char* kEndShowAdver = "endShowAdver";

// Shared by every scroll view, as single-precision values.
float currentOffsetY = 0;
float previousOffsetY = 0;

// Null when nothing is stored, when the view is gone or when it is not a T, so callers test the
// result.
template <class T>
std::shared_ptr<T> attached(ui::ScrollView& view, const char* key) {
  return std::dynamic_pointer_cast<T>(view.associatedWeak(key));
}

// The strip kept under `key`, made at `frame` below every other subview on first use.
template <class T>
std::shared_ptr<T> stripOf(ui::ScrollView& view, const char* key, const gfx::Rect& frame) {
  // A strip already attached is returned as it is and `frame` is ignored, so a repeated set-up
  // keeps its position and state.
  auto strip = attached<T>(view, key);
  if (!strip) {
    strip = std::make_shared<T>(frame);
    // A weak reference only: the local pointer keeps the strip alive until the insertion below
    // makes the scroll view its owner.
    view.setAssociatedWeak(key, strip);
    view.insertSubviewAtIndex(strip, 0);
  }
  return strip;
}

// Delayed work holds the view this way, so a pending animation or timer does not keep a dismissed
// list alive.
std::weak_ptr<ui::ScrollView> weakOf(ui::ScrollView& view) { return view.sharedAs<ui::ScrollView>(); }

double referenceWidth(ui::ScrollView& view) { return UIView_Util::sizeWidth(*fView(view)); }

// With the scroll view as its own reference this is the horizontal offset, and strips placed at it
// stay in view when the list scrolls sideways.
double referenceOffsetX(ui::ScrollView& view) {
  auto reference = fView(view);
  return reference->bounds().origin.x;  // a scroll view's content offset is its bounds origin
}

// The pull rule: under the threshold normal, past it armed, exactly at it unchanged.
template <class SetState>
void applyPullRule(double y, double ofs, SetState set) {
  // y is negative while the list is pulled down. With a threshold of 60, -40 sets 0, -75 sets 1
  // and -60 changes nothing; from 0 upwards the rule does not apply.
  if (y >= 0) return;
  if (std::fabs(y) < ofs) set(0);
  if (std::fabs(y) > ofs) set(1);
}

bool adverHasContent(ui::ScrollView& view) {
  auto adver = adverView(view);
  return adver && adver->hasContent();
}

// Changes an inset through a view animation of `duration`; `done` runs once the time has passed.
void animateInset(const std::weak_ptr<ui::ScrollView>& weak, double duration,
                  std::function<void(ui::ScrollView&)> change, std::function<void(ui::ScrollView&)> done) {
  auto view = weak.lock();
  if (!view) return;
  // The block captures by reference, so it depends on `animate` running it before returning.
  ui::View::animate(duration, [&] { change(*view); });
  // `done` follows the clock, not the animation's own completion. It is skipped when the view has
  // gone or no function was given.
  fnd::DispatchQueue::mainQueue().after(duration, [weak, done] {
    if (auto v = weak.lock(); v && done) done(*v);
  });
}

// Changes the top inset; content pulled down past the new edge comes to rest on it, as when the
// platform animates an inset (a finger still on the list keeps it where it is).
void setTopInset(ui::ScrollView& view, double top) {
  gfx::EdgeInsets inset = view.contentInset();
  // Must be read before the inset is overwritten, since it decides which offsets are moved below.
  const bool opening = top > inset.top;
  inset.top = top;
  view.setContentInset(inset);
  if (view.isTracking()) return;
  const gfx::Point offset = view.contentOffset();
  // Opening from 0 to 60 brings an offset of -80 or -20 to -60 and leaves a list scrolled to 100
  // alone. Closing from 60 to 0 brings -60 back to 0.
  if ((opening && offset.y < 0) || (!opening && offset.y < -top)) view.setContentOffset({offset.x, -top});
}

// The same at the bottom: content pushed up past the last row comes to rest with the load-more
// strip in view while the next page loads, and returns to the last row when the inset closes.
void setBottomInset(ui::ScrollView& view, double bottom) {
  gfx::EdgeInsets inset = view.contentInset();
  // Taken before the inset changes, as it marks where the last row rested until now.
  const double oldLimit = view.maximumContentOffset().y;
  const bool opening = bottom > inset.bottom;
  inset.bottom = bottom;
  view.setContentInset(inset);
  if (view.isTracking()) return;
  const gfx::Point offset = view.contentOffset();
  const double limit = view.maximumContentOffset().y;
  // Say the limit is 400 without the inset and 460 with it. Opening moves an offset of 430 to 460
  // and leaves 300 where it is; closing moves 460 back to 400.
  if ((opening && offset.y > oldLimit) || (!opening && offset.y > limit)) view.setContentOffset({offset.x, limit});
}

// The strip goes to the back and the inset closes over `duration`; then `done` runs with the
// strip (when it is still there).
template <class T>
void closeStrip(ui::ScrollView& view, const std::shared_ptr<T>& strip, double duration,
                std::function<void(ui::ScrollView&)> closeInset, std::function<void(ui::ScrollView&, T&)> done) {
  // Behind the rows, the strip is covered by them as they slide back.
  view.sendSubviewToBack(strip.get());
  std::weak_ptr<T> weakStrip = strip;
  animateInset(weakOf(view), duration, std::move(closeInset), [weakStrip, done](ui::ScrollView& v) {
    if (auto s = weakStrip.lock()) done(v, *s);
  });
}

// Runs a strip's action handler, when it still has one.
template <class T>
void runHandler(const std::weak_ptr<T>& weakStrip) {
  // The locked pointer keeps the strip alive during the call, even if the handler removes it from
  // the view.
  if (auto s = weakStrip.lock(); s && s->actionHandler()) s->actionHandler()();
}

void rescheduleEndShowAdver(ui::ScrollView& view) {
  // Cancelling first leaves at most one close pending for the view, and the open time counts from
  // the latest call. The view's address serves as identity here; the block itself uses the weak
  // pointer.
  fnd::RunLoop::main().cancelPerforms(&view, kEndShowAdver);
  std::weak_ptr<ui::ScrollView> weak = weakOf(view);
  fnd::RunLoop::main().performAfterDelay(&view, kEndShowAdver, kAdverOpenTime, [weak] {
    if (auto v = weak.lock()) endShowAdver(*v);
  });
}

// On the main queue: at once when already there (keeping the caller's order), else queued.
void onMain(std::function<void()> fn, bool alwaysQueue) {
  if (!alwaysQueue && fnd::DispatchQueue::mainQueue().isCurrent())
    fn();
  else
    fnd::DispatchQueue::mainQueue().async(std::move(fn));
}

}  // namespace loading_func_detail

namespace detail = loading_func_detail;

// ---- values ----

std::shared_ptr<ui::View> fView(ui::ScrollView& view) {
  // The reference gives the strips their width and horizontal position. When none is set, or it
  // has been destroyed, the scroll view stands in, so callers use the result without a null test.
  auto reference = std::dynamic_pointer_cast<ui::View>(view.associatedWeak(detail::kFView));
  return reference ? reference : view.sharedAs<ui::View>();
}

void setFView(ui::ScrollView& view, const std::shared_ptr<ui::View>& reference) {
  view.setAssociatedWeak(detail::kFView, reference);
}

// 1 after the offset has grown, 2 after it has shrunk (the list moving down), as stored by
// generateScrollDiretionWithOffsetY.
uint64_t diretion(ui::ScrollView& view) { return view.associatedValue(detail::kDiretion).uintValue(); }

void setDiretion(ui::ScrollView& view, uint64_t direction) {
  view.setAssociatedValue(detail::kDiretion, fnd::Value(direction));
}

double refreshOfsHeight(ui::ScrollView& view) {
  const fnd::Value stored = view.associatedValue(detail::kRefreshOfsHeight);
  const double height = stored.doubleValue();
  // The minimum is applied on reading, so a smaller stored height stays stored but has no effect.
  return height < kMinimumRefreshOfsHeight ? kMinimumRefreshOfsHeight : height;
}

void setRefreshOfsHeight(ui::ScrollView& view, double height) {
  // Goes through single precision: 60.1 reads back as about 60.099998, so do not compare it for
  // equality with the number passed in.
  view.setAssociatedValue(detail::kRefreshOfsHeight, fnd::Value(double(float(height))));
}

std::shared_ptr<CMPullToRefreshView> pullToRefreshView(ui::ScrollView& view) {
  return detail::attached<CMPullToRefreshView>(view, detail::kPullToRefreshView);
}
std::shared_ptr<YRKPullToRefreshView> yrkPullToRefreshView(ui::ScrollView& view) {
  return detail::attached<YRKPullToRefreshView>(view, detail::kYrkPullToRefreshView);
}
std::shared_ptr<CMLoadingAnimatieView> pullToAnimatieView(ui::ScrollView& view) {
  return detail::attached<CMLoadingAnimatieView>(view, detail::kPullToAnimatieView);
}
std::shared_ptr<CMUpToLoadingView> upToLoadingView(ui::ScrollView& view) {
  return detail::attached<CMUpToLoadingView>(view, detail::kUpToLoadingView);
}
std::shared_ptr<CMLoadingAdverViewBase> adverView(ui::ScrollView& view) {
  return detail::attached<CMLoadingAdverViewBase>(view, detail::kAdverView);
}

std::string refreshTimeText() {
  const std::string time = fnd::DateFormatter::format(fnd::Date::now(), "MM-dd HH:mm");
  std::string text = kRefreshTimeFormat;
  // Replaces the two characters of the marker. The format must contain it: without it `find`
  // returns npos and `replace` throws.
  return text.replace(text.find("%@"), 2, time);
}

// ---- set-up ----

void addPullToRefreshWithActionHandler(ui::ScrollView& view, ActionHandler handler, uint64_t type) {
  // Sits just above the content, out of sight until the list is pulled down. Each type has its own
  // key, so adding a second type leaves the first attached; an unknown type attaches nothing and
  // drops the handler.
  const gfx::Rect frame{0, -kStripHeight, detail::referenceWidth(view), kStripHeight};
  switch (type) {
    case 0:
      detail::stripOf<CMPullToRefreshView>(view, detail::kPullToRefreshView, frame)->setActionHandler(std::move(handler));
      break;
    case 1:
      detail::stripOf<CMLoadingAnimatieView>(view, detail::kPullToAnimatieView, frame)
          ->setActionHandler(std::move(handler));
      break;
    case 2: {
      auto strip = detail::stripOf<YRKPullToRefreshView>(view, detail::kYrkPullToRefreshView, frame);
      strip->setActionHandler(std::move(handler));
      const gfx::Color color = gfx::Color::fromRGB(75, 89, 111);
      strip->labelTitle()->setTextColor(color);
      strip->labelSubTitle()->setTextColor(color);
      break;
    }
    default:
      break;
  }
}

void addUpToLoadingWithActionHandler(ui::ScrollView& view, ActionHandler handler) {
  // Starts just below the visible area; loadingScrollViewDidScroll later moves it to the end of
  // the content.
  const gfx::Rect frame{0, view.frame().height(), detail::referenceWidth(view), kStripHeight};
  detail::stripOf<CMUpToLoadingView>(view, detail::kUpToLoadingView, frame)->setActionHandler(std::move(handler));
}

void addAdverViewWithType(ui::ScrollView& view, uint64_t type) {
  // One advert per view: a second call returns here and its `type` is ignored.
  if (adverView(view)) return;
  // No height yet; the download callback reads the height the advert has by then. The width leaves
  // 5 points on either side: 310 of 320.
  auto adver = CMLoadingAdverViewBase::create({5, 0, detail::referenceWidth(view) - 10, 0});
  if (!adver) return;
  adver->setType(type);
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  // The advert keeps this callback, so a strong pointer to itself inside it would form a cycle and
  // the advert would never be freed.
  std::weak_ptr<CMLoadingAdverViewBase> weakAdver = adver;
  adver->setDownLoadComplete([weak, weakAdver] {
    auto v = weak.lock();
    auto a = weakAdver.lock();
    if (!v || !a) return;
    const double h = a->frame().height();
    // Moves the strips up by the advert's height and raises the threshold to match. If strips were
    // 60 high, an advert of 100 would put them at y = -160 and arm them past 160, so a pull
    // uncovers the advert first.
    const gfx::Rect frame{0, -kStripHeight - h, detail::referenceWidth(*v), kStripHeight};
    if (auto s = yrkPullToRefreshView(*v)) s->setFrame(frame);
    if (auto s = pullToRefreshView(*v)) s->setFrame(frame);
    if (auto s = pullToAnimatieView(*v)) s->setFrame(frame);
    setRefreshOfsHeight(*v, h + kStripHeight);
  });
  adver->setTimerAction([weak] {
    if (auto v = weak.lock()) beginShowAdver(*v);
  });
  view.setAssociatedWeak(detail::kAdverView, adver);
  view.addSubview(adver);
  // Started last, with both callbacks set and the advert attached, so even an immediate completion
  // finds what it needs.
  adver->beginDownLoad();
}

// ---- forwarding ----

void generateScrollDiretionWithOffsetY(ui::ScrollView& view, double offsetY) {
  // Both offsets go through the same narrowing, so a repeated offset compares equal and keeps the
  // direction. Moving from 0 to 12 stores 1, then from 12 to 5 stores 2.
  detail::currentOffsetY = float(offsetY);
  if (detail::currentOffsetY == detail::previousOffsetY) return;
  setDiretion(view, detail::currentOffsetY > detail::previousOffsetY ? 1 : 2);
  detail::previousOffsetY = detail::currentOffsetY;
}

void loadingScrollViewDidScroll(ui::ScrollView& view) {
  const double y = view.contentOffset().y;
  const double ofs = refreshOfsHeight(view);
  // Updated on each scroll report because loadingScrollViewWillEndDragging picks its branch by
  // this direction.
  generateScrollDiretionWithOffsetY(view, y);
  const double x = detail::referenceOffsetX(view);
  if (auto strip = yrkPullToRefreshView(view)) {
    // A loading strip keeps its state until an end call resets it; it still follows the horizontal
    // offset below.
    if (strip->currentState() != CMLoadingViewBase::kStateLoading)
      detail::applyPullRule(y, ofs, [&](int32_t s) { strip->setCurrentState(s); });
    UIView_Util::setOriginX(*strip, x);
    auto adver = adverView(view);
    strip->yrkPTRViewHandleScroll(view, adver ? adver->frame().height() : 0);
  }
  if (auto strip = pullToRefreshView(view)) {
    if (strip->currentState() != CMLoadingViewBase::kStateLoading)
      detail::applyPullRule(y, ofs, [&](int32_t s) { strip->setCurrentState(s); });
    UIView_Util::setOriginX(*strip, x);
  }
  if (auto strip = pullToAnimatieView(view)) {
    strip->animatieLoadingViewWithContentOffset(y);
    if (strip->state() != CMLoadingViewBase::kStateLoading)
      detail::applyPullRule(y, ofs, [&](int32_t s) { strip->setState(s); });
    UIView_Util::setOriginX(*strip, x);
  }
  if (auto strip = upToLoadingView(view)) {
    if (strip->currentState() != CMLoadingViewBase::kStateLoading) {
      // For a list shorter than the view, the strip goes under the visible area instead of into
      // the empty space below the rows.
      const double bottom = std::max(view.contentSize().height, view.frame().height());
      const double limit = float(bottom - view.frame().height());
      // With content 1000 high in a view of 600 the limit is 400. If strips were 60 high, 430
      // would set 0 and 460 or more would set 1. Below 400 the state is left alone.
      if (y >= limit) strip->setCurrentState(std::fabs(y - limit) < kStripHeight ? 0 : 1);
      // Skipped while loading, so rows added meanwhile do not move the strip; endLoading places it
      // afterwards.
      UIView_Util::setOriginY(*strip, bottom);
    }
    UIView_Util::setOriginX(*strip, x);
  }
  if (auto adver = adverView(view); adver && adver->hasContent()) adver->changeUpPullWithContentOffsetY(y);
}

void loadingScrollViewDidEndDragging(ui::ScrollView& view) {
  // Only a strip armed at the moment of release starts. The begin call marks it loading at once,
  // so the same pull does not start it again.
  if (auto s = yrkPullToRefreshView(view); s && s->currentState() == CMLoadingViewBase::kStateArmed) beginRefresh(view);
  if (auto s = pullToRefreshView(view); s && s->currentState() == CMLoadingViewBase::kStateArmed) beginRefresh(view);
  if (auto s = pullToAnimatieView(view); s && s->state() == CMLoadingViewBase::kStateArmed) beginRefreshAnimation(view);
  if (auto s = upToLoadingView(view); s && s->currentState() == CMLoadingViewBase::kStateArmed) beginLoading(view);
}

void loadingScrollViewWillEndDragging(ui::ScrollView& view, gfx::Point velocity, gfx::Point* target) {
  auto adver = adverView(view);
  if (!adver || !adver->hasContent()) return;
  const double h = adver->frame().height();
  const double y = view.contentOffset().y;
  const double ofs = refreshOfsHeight(view);
  switch (diretion(view)) {
    case 2:
      // With an advert of 100 and a threshold of 160, a release between 120 and 159 while the list
      // moves down opens the advert and stops at -103. Pulls past the threshold are left to the
      // refresh strips.
      if (std::fabs(y) > h + 20 && std::fabs(y) < ofs - 1) {
        beginShowAdver(view);
        adver->setState(CMLoadingAdverViewBase::kStateOpen);
        if (target) target->y = -3 - h;
      }
      break;
    case 1:
      // A flick faster than 1.5 also starts an animated move to the top; a slower release just
      // redirects the scroll's end to 0.
      if (adver->state() == CMLoadingAdverViewBase::kStateOpen) {
        if (velocity.y > 1.5) {
          if (target) target->y = 10;
          view.setContentOffset({0, 0}, true);
        } else if (target) {
          target->y = 0;
        }
      }
      // Closes when less than 95 of a 100-point advert is uncovered, or when an open advert has
      // been scrolled off the top. The state is reset last, because the tests above read it.
      if (std::fabs(y) < h - 5 || (y > 0 && adver->state() == CMLoadingAdverViewBase::kStateOpen)) {
        endShowAdver(view);
        adver->setState(CMLoadingAdverViewBase::kStateClosed);
      }
      break;
    default:
      break;
  }
}

// ---- control ----

void beginRefresh(ui::ScrollView& view) {
  if (auto adver = adverView(view)) adver->beginDownLoad();
  // Captured by value, so a download that changes the threshold before the queued block runs does
  // not alter this opening.
  const double ofs = refreshOfsHeight(view);
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  if (auto strip = yrkPullToRefreshView(view)) {
    // Marked loading before the block is queued, so scroll reports arriving in between cannot
    // disarm the strip.
    strip->setCurrentState(CMLoadingViewBase::kStateLoading);
    std::weak_ptr<YRKPullToRefreshView> weakStrip = strip;
    fnd::DispatchQueue::mainQueue().async([weak, weakStrip, ofs] {
      detail::animateInset(
          weak, kAnimationDuration, [ofs](ui::ScrollView& v) { detail::setTopInset(v, ofs); },
          [weakStrip](ui::ScrollView& v) {
            auto s = weakStrip.lock();
            if (!s) return;
            if (s->actionHandler()) s->actionHandler()();
            // Such a strip closes itself after the delay. Otherwise the handler's owner must call
            // endRefresh, or the inset stays open and the strip stays loading.
            if (s->autoHide()) {
              std::weak_ptr<ui::ScrollView> w = detail::weakOf(v);
              fnd::DispatchQueue::mainQueue().after(kAutoHideDelay, [w] {
                if (auto sv = w.lock()) endRefresh(*sv);
              });
            }
          });
    });
  } else if (auto strip = pullToRefreshView(view)) {
    // Reached only when there is no yrkPullToRefreshView. This branch has no auto-hide, so an end
    // call is required.
    strip->setCurrentState(CMLoadingViewBase::kStateLoading);
    std::weak_ptr<CMPullToRefreshView> weakStrip = strip;
    fnd::DispatchQueue::mainQueue().async([weak, weakStrip, ofs] {
      detail::animateInset(
          weak, kAnimationDuration, [ofs](ui::ScrollView& v) { detail::setTopInset(v, ofs); },
          [weakStrip](ui::ScrollView&) { detail::runHandler(weakStrip); });
    });
  }
  // Restarts the advert's close timer. An earlier one could fire during the refresh, and
  // endShowAdver would set the top inset to 0 under the loading strip.
  if (detail::adverHasContent(view)) detail::rescheduleEndShowAdver(view);
}

void beginRefreshAnimation(ui::ScrollView& view) {
  auto strip = pullToAnimatieView(view);
  if (!strip) return;
  strip->setState(CMLoadingViewBase::kStateLoading);
  if (auto adver = adverView(view)) adver->beginDownLoad();
  if (detail::adverHasContent(view)) detail::rescheduleEndShowAdver(view);
  const double ofs = refreshOfsHeight(view);
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  std::weak_ptr<CMLoadingAnimatieView> weakStrip = strip;
  fnd::DispatchQueue::mainQueue().async([weak, weakStrip, ofs] {
    // Started in the same turn and for the same duration as the inset, so the strip and the list
    // move together.
    if (auto s = weakStrip.lock()) s->beginAnimationWithDuration(kAnimationDuration);
    detail::animateInset(
        weak, kAnimationDuration, [ofs](ui::ScrollView& v) { detail::setTopInset(v, ofs); },
        [weakStrip](ui::ScrollView&) { detail::runHandler(weakStrip); });
  });
}

void triggerRefresh(ui::ScrollView& view) {
  auto strip = pullToRefreshView(view);
  // Serves only the CMPullToRefreshView strip, and only from its normal state, so calls during a
  // refresh are ignored.
  if (!strip || strip->currentState() != CMLoadingViewBase::kStateNormal) return;
  strip->setCurrentState(CMLoadingViewBase::kStateLoading);
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  std::weak_ptr<CMPullToRefreshView> weakStrip = strip;
  fnd::DispatchQueue::mainQueue().async([weak, weakStrip] {
    detail::animateInset(
        weak, kAnimationDuration,
        [](ui::ScrollView& v) {
          detail::setTopInset(v, kStripHeight);
          // A list resting at offset 0 is not moved by setTopInset, so the strip is brought into
          // view here: with strips 60 high, 0 would become -60.
          v.setContentOffset({v.contentOffset().x, v.contentOffset().y - kStripHeight});
        },
        [weakStrip](ui::ScrollView&) { detail::runHandler(weakStrip); });
  });
}

void endRefresh(ui::ScrollView& view) {
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  // Queued even on the main thread, so a call made right after a begin call runs behind the block
  // that opens the inset.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto v = weak.lock();
    if (!v) return;
    auto adver = adverView(*v);
    // An advert with content keeps its room: the top closes to 103 for a height of 100, the inset
    // beginShowAdver uses, and otherwise to 0.
    const double openTop = adver && adver->hasContent() ? adver->frame().height() + 3 : 0;
    auto closeTop = [openTop](ui::ScrollView& sv) { detail::setTopInset(sv, openTop); };
    // Runs after the closing time, so the strip stays in its loading state, untouched by scroll
    // reports, while it slides away.
    auto refreshed = [](ui::ScrollView&, CMLoadingViewBase& s) {
      s.labelSubTitle()->setText(refreshTimeText());
      s.setCurrentState(CMLoadingViewBase::kStateNormal);
    };
    if (auto strip = yrkPullToRefreshView(*v))
      detail::closeStrip<CMLoadingViewBase>(*v, strip, kLogoAnimationDuration, closeTop, refreshed);
    if (auto strip = pullToRefreshView(*v))
      detail::closeStrip<CMLoadingViewBase>(*v, strip, kAnimationDuration, closeTop, refreshed);
    if (auto strip = pullToAnimatieView(*v)) {
      strip->endAnimation();
      detail::closeStrip<CMLoadingAnimatieView>(*v, strip, kAnimationDuration, closeTop,
                                                [](ui::ScrollView&, CMLoadingAnimatieView& s) { s.setState(0); });
    }
  });
}

void endRefreshWithCompetition(ui::ScrollView& view, Completion completion) {
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  fnd::DispatchQueue::mainQueue().async([weak, completion] {
    auto v = weak.lock();
    auto strip = v ? pullToRefreshView(*v) : nullptr;
    // Without a CMPullToRefreshView strip nothing closes and `completion` is not called. Unlike
    // endRefresh, this closes to 0 even with an advert and leaves the time text as it was.
    if (!strip) return;
    detail::closeStrip<CMLoadingViewBase>(
        *v, strip, kAnimationDuration, [](ui::ScrollView& sv) { detail::setTopInset(sv, 0); },
        [completion](ui::ScrollView&, CMLoadingViewBase& s) {
          // The strip is still loading during `completion`, so a triggerRefresh made inside it is
          // ignored.
          if (completion) completion(true);
          s.setCurrentState(CMLoadingViewBase::kStateNormal);
        });
  });
}

void beginLoading(ui::ScrollView& view) {
  auto strip = upToLoadingView(view);
  if (!strip) return;
  // Stops loadingScrollViewDidScroll from moving or re-arming the strip until endLoading or
  // endLoadingWithCompetition resets it.
  strip->setCurrentState(CMLoadingViewBase::kStateLoading);
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  std::weak_ptr<CMUpToLoadingView> weakStrip = strip;
  fnd::DispatchQueue::mainQueue().async([weak, weakStrip] {
    detail::animateInset(
        weak, kAnimationDuration, [](ui::ScrollView& v) { detail::setBottomInset(v, kStripHeight); },
        [weakStrip](ui::ScrollView&) { detail::runHandler(weakStrip); });
  });
}

void endLoading(ui::ScrollView& view) {
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto v = weak.lock();
    auto strip = v ? upToLoadingView(*v) : nullptr;
    if (!strip) return;
    detail::closeStrip<CMUpToLoadingView>(
        *v, strip, kAnimationDuration, [](ui::ScrollView& sv) { detail::setBottomInset(sv, 0); },
        [](ui::ScrollView& sv, CMUpToLoadingView& s) {
          // The load may have changed the content height, and scroll reports did not move the
          // strip meanwhile, so it is put under the new last row before it can be armed again.
          UIView_Util::setOriginY(s, sv.contentSize().height);
          s.labelSubTitle()->setText(refreshTimeText());
          s.setCurrentState(CMLoadingViewBase::kStateNormal);
        });
  });
}

void endLoadingWithCompetition(ui::ScrollView& view, Completion completion) {
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  // On the main thread the strip leaves its loading state before this call returns, so scrolling
  // can place it at the new end while the inset is still closing. From another thread both steps
  // are queued in this order.
  detail::onMain(
      [weak] {
        if (auto v = weak.lock())
          if (auto s = upToLoadingView(*v)) s->setCurrentState(CMLoadingViewBase::kStateNormal);
      },
      false);
  fnd::DispatchQueue::mainQueue().async([weak, completion] {
    auto v = weak.lock();
    auto strip = v ? upToLoadingView(*v) : nullptr;
    if (!strip) return;
    detail::closeStrip<CMUpToLoadingView>(
        *v, strip, kAnimationDuration, [](ui::ScrollView& sv) { detail::setBottomInset(sv, 0); },
        [completion](ui::ScrollView&, CMUpToLoadingView& s) {
          if (completion) completion(true);
          // Set a second time because scrolling during the closing may have armed the strip again.
          s.setCurrentState(CMLoadingViewBase::kStateNormal);
        });
  });
}

void beginShowAdver(ui::ScrollView& view) {
  auto adver = adverView(view);
  if (!adver || !adver->hasContent()) return;
  const double h = adver->frame().height();
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  detail::animateInset(
      weak, kAdverAnimationDuration, [h](ui::ScrollView& v) { detail::setTopInset(v, h + 3); },
      [h](ui::ScrollView& v) {
        // Matches the inset just opened: an advert of 100 rests at -103. The offset is set
        // unconditionally, so a list scrolled further down is brought back to the top too.
        v.setContentOffset({v.contentOffset().x, -3 - h}, true);
        // Asks for content again on each showing; the close timer then starts from here, after the
        // opening time has passed.
        if (auto a = adverView(v)) a->beginDownLoad();
        detail::rescheduleEndShowAdver(v);
      });
}

void endShowAdver(ui::ScrollView& view) {
  if (!detail::adverHasContent(view)) return;
  std::weak_ptr<ui::ScrollView> weak = detail::weakOf(view);
  detail::animateInset(
      weak, kAdverAnimationDuration, [](ui::ScrollView& v) { detail::setTopInset(v, 0); },
      [](ui::ScrollView& v) {
        // Only a list still resting above its first row is moved; one scrolled further down stays
        // where it is.
        if (v.contentOffset().y < 0) v.setContentOffset({v.contentOffset().x, 0}, true);
        // Drops a close still pending when the advert was closed by hand, so it does not fire
        // later.
        fnd::RunLoop::main().cancelPerforms(&v, detail::kEndShowAdver);
      });
}

void fireLoadingAdverViewTimer(ui::ScrollView& view) {
  if (auto adver = adverView(view)) adver->fireLoadingAdverViewTimer();
}

}  // namespace yrk::UIScrollView_LoadingFunc
