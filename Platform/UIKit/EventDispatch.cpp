/*
 * Carries touches from a window to gesture recognisers and then to the hit view, with one Record
 * per finger from its begin until its end is settled. sendTouches creates the records, delivers to
 * recognisers first and then decides for each view whether to deliver, hold back or drop. When a
 * recogniser changes state, the observer runs flushAll, which cancels claimed touches and releases
 * held ones. The functions in events build touches, pass time and feed sendTouches to play whole
 * gestures. All of them share the one DispatchState.
 */
#include "UIKit/EventDispatch.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

namespace {

using State = GestureRecognizerState;

// Seconds from the last lift to the next touch down, and the distance in window coordinates,
// within which a touch counts as a repeated tap.
constexpr double kTapInterval = 0.35;
constexpr double kTapDistance = 45.0;

struct Record {
  std::weak_ptr<Window> window;
  TouchPtr touch;
  std::shared_ptr<View> view;  // the hit view, kept while the touch lives
  std::vector<std::weak_ptr<GestureRecognizer>> recognizers;
  bool beganDelivered = false;
  bool cancelled = false;  // the view got touchesCancelled
  bool claimed = false;    // a recogniser that cancels touches in view recognised
  // A held begin or end is one the view has not been told about yet, because a recogniser that
  // delays it is still undecided. flushRecord delivers it or drops it.
  bool beganHeld = false;
  bool endHeld = false;
  bool done = false;
  std::shared_ptr<Event> event;
};

struct DispatchState {
  std::vector<std::shared_ptr<Record>> records;
  gfx::Point lastTapPoint;
  // So far in the past that the first touch cannot count as a repeat.
  double lastTapTime = -1e300;
  int64_t lastTapCount = 0;
  const Window* lastTapWindow = nullptr;
  bool flushing = false;
  bool flushAgain = false;
};

DispatchState& st() {
  static DispatchState s;
  return s;
}

bool recognizerBlocks(const Record& r, bool began) {
  for (auto& w : r.recognizers) {
    auto g = w.lock();
    // A recogniser holds touches back only while it is undecided. Once it fails, recognises or is
    // disabled, it no longer blocks.
    if (!g || !g->isEnabled() || g->state() != State::Possible) continue;
    if (began ? g->delaysTouchesBegan() : g->delaysTouchesEnded()) return true;
  }
  return false;
}

void toView(Record& r, TouchPhase phase) {
  // A touch that hit no view still has a record, so it appears in events and in the touch count.
  if (!r.view) return;
  TouchSet one{r.touch};
  const Event* e = r.event.get();
  switch (phase) {
    case TouchPhase::Began: r.view->touchesBegan(one, e); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: r.view->touchesMoved(one, e); break;
    case TouchPhase::Ended: r.view->touchesEnded(one, e); break;
    case TouchPhase::Cancelled: r.view->touchesCancelled(one, e); break;
  }
}

bool touchOver(const Record& r) {
  return r.touch->phase() == TouchPhase::Ended || r.touch->phase() == TouchPhase::Cancelled;
}

// Applies what recognisers decided since the last look: cancels claimed touches in their views
// and releases held deliveries.
void flushRecord(Record& r) {
  if (r.done) return;
  // The claim sticks to the record, so it outlasts the recogniser's reset to a new state.
  if (!r.claimed)
    for (auto& w : r.recognizers)
      if (auto g = w.lock(); g && g->hasRecognized() && g->cancelsTouchesInView()) r.claimed = true;
  if (r.claimed) {
    // Whatever was held is dropped: the view never learns of a touch that was claimed before its
    // begin was delivered.
    r.beganHeld = r.endHeld = false;
    if (r.beganDelivered && !r.cancelled) {
      // Set before the call, since the view's handler may change a recogniser and so bring another
      // flush to this record.
      r.cancelled = true;
      toView(r, TouchPhase::Cancelled);
    }
    // A claimed record stays until the finger lifts, so later moves still reach the recognisers.
    if (touchOver(r)) r.done = true;
    return;
  }
  if (r.beganHeld && !recognizerBlocks(r, true)) {
    r.beganHeld = false;
    r.beganDelivered = true;
    toView(r, TouchPhase::Began);
  }
  // The end waits for the begin, so a view sees both in order even when both were held and are
  // released in the same flush.
  if (r.endHeld && !r.beganHeld && !recognizerBlocks(r, false)) {
    r.endHeld = false;
    r.done = true;
    toView(r, r.touch->phase() == TouchPhase::Cancelled ? TouchPhase::Cancelled : TouchPhase::Ended);
  }
}

void flushAll() {
  DispatchState& s = st();
  // Delivering to a view can change a recogniser's state and call back into here. The inner call
  // just asks the running loop for another round.
  if (s.flushing) {
    s.flushAgain = true;
    return;
  }
  s.flushing = true;
  do {
    s.flushAgain = false;
    // Works on a copy, because a view's handler may send new touches and grow the list during the
    // loop.
    auto records = s.records;
    for (auto& r : records) flushRecord(*r);
  } while (s.flushAgain);
  s.flushing = false;
  // Finished records are removed after the loop, once no round needs them.
  std::erase_if(s.records, [](auto& r) { return r->done; });
}

void installObserver() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  GestureRecognizer::setStateObserver([](GestureRecognizer&) { flushAll(); });
}

std::shared_ptr<Record> recordOf(const TouchPtr& t) {
  for (auto& r : st().records)
    if (r->touch == t) return r;
  return nullptr;
}

std::vector<std::weak_ptr<GestureRecognizer>> recognizersFor(const std::shared_ptr<View>& hit, const Touch& touch) {
  std::vector<std::shared_ptr<GestureRecognizer>> list;
  // Goes from the hit view up to the root, so the recognisers of inner views come first in the
  // list.
  for (std::shared_ptr<View> v = hit; v; v = v->superview())
    for (auto& g : gestureRecognizers(*v)) {
      if (!g->isEnabled()) continue;
      // A delegate that gives no answer counts as a yes.
      if (auto d = g->delegate(); d && !d->gestureRecognizerShouldReceiveTouch(*g, touch).value_or(true)) continue;
      list.push_back(g);
    }
  // Peers are added once the list is complete, so each recogniser is given the whole group that
  // shares this touch.
  for (auto& g : list) g->addPeers(list);
  return {list.begin(), list.end()};
}

}  // namespace

void sendTouches(Window& window, const TouchSet& changed) {
  installObserver();
  DispatchState& s = st();
  const double now = fnd::Clock::monotonic();
  auto win = std::static_pointer_cast<Window>(window.shared_from_this());

  std::vector<std::shared_ptr<Record>> recs;
  for (auto& t : changed) {
    t->setTimestamp(now);
    auto r = recordOf(t);
    // A record is made only at the begin. A touch without one in any other phase is ignored, for
    // example after resetEventDispatch.
    if (!r && t->phase() == TouchPhase::Began) {
      r = std::make_shared<Record>();
      r->window = win;
      r->touch = t;
      t->setWindow(win);
      gfx::Point p = t->windowLocation();
      // A lift at 1.0 s at (100, 100) followed by a touch at 1.2 s at (110, 100) is 0.2 s and 10
      // points away, so the tap count goes from 1 to 2.
      const bool repeat = s.lastTapWindow == &window && now - s.lastTapTime <= kTapInterval &&
                          std::hypot(p.x - s.lastTapPoint.x, p.y - s.lastTapPoint.y) <= kTapDistance;
      t->setTapCount(repeat ? s.lastTapCount + 1 : 1);
      r->view = window.hitTest(p, nullptr);
      t->setView(r->view);
      if (r->view) r->recognizers = recognizersFor(r->view, *t);
      t->setGestureRecognizers(r->recognizers);
      s.records.push_back(r);
    }
    if (r && !r->done) recs.push_back(r);
  }
  if (recs.empty()) return;

  auto event = std::make_shared<Event>(EventType::Touches);
  event->setTimestamp(now);
  TouchSet all;
  // The event lists the fingers still down in this window, changed or not. The next loop adds
  // those that lifted just now, which touchOver leaves out here.
  for (auto& r : s.records)
    if (r->window.lock().get() == &window && !touchOver(*r) ) all.push_back(r->touch);
  for (auto& r : recs)
    if (std::find(all.begin(), all.end(), r->touch) == all.end()) all.push_back(r->touch);
  event->setAllTouches(all);
  for (auto& r : recs) r->event = event;

  // Recognisers first, phase by phase, each with the changed touches it receives.
  std::vector<std::shared_ptr<GestureRecognizer>> involved;
  // The changed touches may be in different phases. Each recogniser gets one call per phase with
  // all its touches of that phase, begins before moves before ends.
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                           TouchPhase::Cancelled}) {
    std::vector<std::pair<std::shared_ptr<GestureRecognizer>, TouchSet>> groups;
    for (auto& r : recs) {
      if (r->touch->phase() != phase) continue;
      for (auto& w : r->recognizers) {
        auto g = w.lock();
        if (!g) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](auto& p) { return p.first == g; });
        if (it == groups.end()) groups.emplace_back(g, TouchSet{r->touch});
        else it->second.push_back(r->touch);
      }
    }
    for (auto& [g, touches] : groups) {
      // Noted even if the delivery is skipped next, so a recogniser waiting for another to fail
      // still gets resetIfFinished below.
      if (std::find(involved.begin(), involved.end(), g) == involved.end()) involved.push_back(g);
      if (g->isWaitingForFailure()) continue;
      g->deliver(phase, touches, event.get());
    }
  }

  // Then the views.
  for (auto& r : recs) {
    // The deliveries above may have decided a recogniser, so claims and releases are settled
    // before the view gets this change.
    flushRecord(*r);
    if (r->done || r->claimed) continue;
    switch (r->touch->phase()) {
      case TouchPhase::Began:
        if (recognizerBlocks(*r, true)) r->beganHeld = true;
        else {
          r->beganDelivered = true;
          toView(*r, TouchPhase::Began);
        }
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        // Moves during a held begin are dropped, not queued. The touch object carries the latest
        // location when the begin is released.
        if (!r->beganHeld && r->beganDelivered) toView(*r, r->touch->phase());
        break;
      case TouchPhase::Ended:
        // A begin still held forces the end to be held too; otherwise the view would miss the
        // whole tap.
        if (r->beganHeld || recognizerBlocks(*r, false)) r->endHeld = true;
        else {
          r->done = true;
          if (r->beganDelivered) toView(*r, TouchPhase::Ended);
        }
        break;
      case TouchPhase::Cancelled:
        // A cancel is not held back. If the view has not seen the begin, it hears nothing at all.
        r->done = true;
        if (r->beganDelivered && !r->cancelled) toView(*r, TouchPhase::Cancelled);
        break;
    }
  }
  // Only lifted touches feed the tap count; a cancelled one leaves the last tap as it was.
  for (auto& r : recs)
    if (r->touch->phase() == TouchPhase::Ended) {
      s.lastTapPoint = r->touch->windowLocation();
      s.lastTapTime = now;
      s.lastTapCount = r->touch->tapCount();
      s.lastTapWindow = &window;
    }
  // Comes after the views, because flushRecord reads hasRecognized from the recognisers' current
  // state.
  for (auto& g : involved) g->resetIfFinished();
  flushAll();
}

size_t activeTouchCount(const Window& window) {
  size_t n = 0;
  // A lifted finger whose end is still held counts as active.
  for (auto& r : st().records)
    if (!r->done && r->window.lock().get() == &window) ++n;
  return n;
}

void resetEventDispatch() {
  DispatchState& s = st();
  // Views get no touchesCancelled for the dropped records. The last tap's point can stay, as the
  // cleared time and window already rule out a repeat.
  s.records.clear();
  s.lastTapTime = -1e300;
  s.lastTapCount = 0;
  s.lastTapWindow = nullptr;
}

namespace events {

TouchSet touchesDown(Window& window, const std::vector<gfx::Point>& points) {
  TouchSet touches;
  for (auto& p : points) {
    auto t = std::make_shared<Touch>();
    t->setPhase(TouchPhase::Began);
    t->setWindowLocation(p);
    // Set twice so that the previous location equals the current one. Once would leave the default
    // point as previous and make the begin look like a move.
    t->setWindowLocation(p);
    touches.push_back(t);
  }
  sendTouches(window, touches);
  return touches;
}

TouchPtr touchDown(Window& window, gfx::Point point) { return touchesDown(window, {point}).front(); }

void touchesMove(Window& window, const TouchSet& touches, const std::vector<gfx::Point>& points) {
  for (size_t i = 0; i < touches.size() && i < points.size(); ++i) {
    touches[i]->setPhase(TouchPhase::Moved);
    touches[i]->setWindowLocation(points[i]);
  }
  sendTouches(window, touches);
}

void touchMove(Window& window, const TouchPtr& touch, gfx::Point point) { touchesMove(window, {touch}, {point}); }

void touchesUp(Window& window, const TouchSet& touches) {
  for (auto& t : touches) {
    t->setPhase(TouchPhase::Ended);
    // Makes the previous location equal to the current one, so the lift itself shows no movement.
    t->setWindowLocation(t->windowLocation());
  }
  sendTouches(window, touches);
}

void touchUp(Window& window, const TouchPtr& touch) { touchesUp(window, {touch}); }

void touchesCancel(Window& window, const TouchSet& touches) {
  for (auto& t : touches) t->setPhase(TouchPhase::Cancelled);
  sendTouches(window, touches);
}

void advanceTime(double seconds) {
  // Written this way round to turn away NaN as well as zero and negative times.
  if (!(seconds > 0)) return;
  if (auto vc = std::dynamic_pointer_cast<fnd::VirtualClock>(fnd::Clock::current())) {
    vc->advanceStepwise(seconds);
    return;
  }
  const double until = fnd::Clock::monotonic() + seconds;
  // On a real clock the main loop keeps running meanwhile, so timers fire. The second argument
  // allows one second beyond the wanted time.
  fnd::RunLoop::main().runUntil([&] { return fnd::Clock::monotonic() >= until; }, seconds + 1.0);
}

void tap(Window& window, gfx::Point point, int taps, double holdSeconds, double gapSeconds) {
  for (int i = 0; i < taps; ++i) {
    // The gap counts from the last lift, so a gap above kTapInterval makes separate single taps
    // instead of a double tap.
    if (i > 0) advanceTime(gapSeconds);
    TouchPtr t = touchDown(window, point);
    advanceTime(holdSeconds);
    touchUp(window, t);
  }
  fnd::RunLoop::main().runUntilIdle();
}

void longPress(Window& window, gfx::Point point, double duration) {
  TouchPtr t = touchDown(window, point);
  // Time passes with the finger down, so timers due within the duration can fire before the lift.
  advanceTime(duration);
  touchUp(window, t);
  fnd::RunLoop::main().runUntilIdle();
}

void drag(Window& window, const std::vector<gfx::Point>& points, double stepSeconds) {
  if (points.empty()) return;
  TouchPtr t = touchDown(window, points.front());
  // The first point is the touch down, so moves start at index 1. A single point gives a down and
  // an up with no move.
  for (size_t i = 1; i < points.size(); ++i) {
    advanceTime(stepSeconds);
    touchMove(window, t, points[i]);
  }
  touchUp(window, t);
  fnd::RunLoop::main().runUntilIdle();
}

void pinch(Window& window, gfx::Point center, double fromDistance, double toDistance, int steps, double stepSeconds) {
  auto at = [&](double d) {
    // The fingers lie on a horizontal line, each half the distance from the center.
    return std::vector<gfx::Point>{{center.x - d / 2, center.y}, {center.x + d / 2, center.y}};
  };
  TouchSet touches = touchesDown(window, at(fromDistance));
  for (int i = 1; i <= steps; ++i) {
    advanceTime(stepSeconds);
    // From 100 to 200 in 4 steps the distances are 125, 150, 175 and 200. With 0 steps the fingers
    // lift where they came down.
    touchesMove(window, touches, at(fromDistance + (toDistance - fromDistance) * i / std::max(steps, 1)));
  }
  touchesUp(window, touches);
  fnd::RunLoop::main().runUntilIdle();
}

}  // namespace events
}  // namespace ui
