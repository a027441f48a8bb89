/*
 * Plays synthetic touches into a window under a virtual clock and checks which recognisers fire,
 * in which states, and what the touched view hears. The fixture supplies the window and a
 * recording content view. A test attaches recognisers with add(), drives a tap, drag, press or
 * pinch through the events helpers, then compares the GestureLog and the view's call list with the
 * expected values. Timeouts are passed with events::advanceTime, not by waiting. Tests that loop
 * over cases detach their recognisers at the end of each turn, because the logs those recognisers
 * write to are locals of the loop body.
 */
#include "UIKit/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/RunLoop.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/PinchGestureRecognizer.h"
#include "UIKit/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"

namespace ui {
namespace GestureRecognizer_test {

using gfx::Point;
using gfx::Rect;
using State = GestureRecognizerState;

// Counts the states in which a recogniser called its target.
struct GestureLog {
  // One entry per call of the action, in call order, so back() is the latest state reported.
  std::vector<State> states;
  // The lambda captures this, so the log must stay alive and at the same address for as long as
  // the recogniser can still fire.
  GestureRecognizer::Action action() {
    return [this](GestureRecognizer& g) { states.push_back(g.state()); };
  }
  int count(State s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }
};

// A view that records the touch calls it receives.
class TouchView : public View {
 public:
  using View::View;
  // One entry per call, however many touches the set holds. The overrides do not call the base
  // class, so a call recorded here goes no further up the chain.
  std::vector<std::string> calls;
  void touchesBegan(const TouchSet&, const Event*) override { calls.push_back("began"); }
  void touchesMoved(const TouchSet&, const Event*) override { calls.push_back("moved"); }
  void touchesEnded(const TouchSet&, const Event*) override { calls.push_back("ended"); }
  void touchesCancelled(const TouchSet&, const Event*) override { calls.push_back("cancelled"); }
};

// Shared fixture: a key window of 320 by 480 points, filled by one TouchView, with window registry
// and event dispatch state reset on both sides of each test.
class GestureTest : public ::testing::Test {
 protected:
  // The resets come first, so that the new window registers into an empty registry and no touch of
  // an earlier test is still being tracked.
  void SetUp() override {
    WindowRegistry::shared().reset();
    resetEventDispatch();
    window = std::make_shared<Window>(Rect(0, 0, 320, 480));
    window->makeKeyAndVisible();
    content = std::make_shared<TouchView>(Rect(0, 0, 320, 480));
    window->addSubview(content);
  }
  // The fixture's references to the views are dropped before the registry and the dispatch state
  // are cleared.
  void TearDown() override {
    content.reset();
    window.reset();
    WindowRegistry::shared().reset();
    resetEventDispatch();
  }
  // Makes a recogniser that reports to `log` and attaches it to `on`, or to the content view when
  // `on` is null. The caller gets the pointer back for configuring it and for detaching it later.
  template <class T>
  std::shared_ptr<T> add(GestureLog& log, ViewPtr on = nullptr) {
    auto g = std::make_shared<T>(log.action());
    addGestureRecognizer(on ? *on : *content, g);
    return g;
  }
  // Points from `a` to `b` in `n` equal steps (both ends included).
  static std::vector<Point> line(Point a, Point b, int n) {
    // The result has n + 1 points: the first is where the finger goes down, the other n are moves.
    // n must be at least 1, because it is the divisor. For example (50,100) to (250,100) with n =
    // 10 gives x = 50, 70, 90 and so on to 250.
    std::vector<Point> pts;
    for (int i = 0; i <= n; ++i) pts.push_back(a + (b - a) * (static_cast<double>(i) / n));
    return pts;
  }

  // Declared before the views, so it is constructed before them and destroyed after them. Anything
  // they time during their life runs on virtual time.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  std::shared_ptr<TouchView> content;
};

// Two recognisers share the view, and the single tap may fire only after the double tap has
// failed. With three taps the first two make the double tap and the third is left over as a single
// one, hence one of each.
TEST_F(GestureTest, SingleTapWaitsForDoubleTapToFail) {
  struct Case {
    int taps;
    int singles;
    int doubles;
  };
  for (Case c : {Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 1, 1}}) {
    SCOPED_TRACE(c.taps);
    GestureLog single, dbl;
    auto one = add<TapGestureRecognizer>(single);
    auto two = add<TapGestureRecognizer>(dbl);
    two->setNumberOfTapsRequired(2);
    one->requireGestureRecognizerToFail(two);

    events::tap(*window, {100, 100}, c.taps);
    // The single tap is held while a second tap may still come.
    if (c.taps == 1) {
      EXPECT_EQ(single.count(State::Ended), 0);
    }
    // Long enough for the double tap to give up waiting for another tap, which releases the single
    // tap held back above.
    events::advanceTime(0.4);
    EXPECT_EQ(single.count(State::Ended), c.singles);
    EXPECT_EQ(dbl.count(State::Ended), c.doubles);
    EXPECT_EQ(one->state(), State::Possible);
    EXPECT_EQ(two->state(), State::Possible);
    // Both must go before the next case: the view would otherwise keep recognisers whose logs have
    // gone out of scope.
    removeGestureRecognizer(*content, one.get());
    removeGestureRecognizer(*content, two.get());
    // Puts a gap between the cases, so that the last tap here cannot count as the first of a
    // multiple tap in the next one.
    events::advanceTime(1);
  }
}

// Recognition needs exactly the two fingers asked for, and both must stay near where they went
// down. Moves of 5 and about 4.5 points are tolerated, a move of 20 points is not.
TEST_F(GestureTest, TapTouchCountAndMovement) {
  GestureLog log;
  auto tap = add<TapGestureRecognizer>(log);
  tap->setNumberOfTouchesRequired(2);
  auto two = events::touchesDown(*window, {{100, 100}, {180, 100}});
  events::touchesMove(*window, two, {{104, 103}, {176, 98}});  // small jitter is still a tap
  events::touchesUp(*window, two);
  EXPECT_EQ(log.count(State::Ended), 1);
  events::tap(*window, {100, 100});  // one finger is not enough
  two = events::touchesDown(*window, {{100, 100}, {180, 100}});
  events::touchesMove(*window, two, {{100, 100}, {200, 100}});  // one finger slid away
  events::touchesUp(*window, two);
  // Still 1: neither the one-finger tap nor the pair with the sliding finger added a recognition.
  EXPECT_EQ(log.count(State::Ended), 1);
  EXPECT_EQ(tap->state(), State::Possible);
}

// The tap fires only if the finger lifts before the long press begins. A hold of 0.2 s gives a
// tap, while 0.5 s, exactly the default press duration, already counts as a press.
TEST_F(GestureTest, TapWaitsForLongPressToFail) {
  struct Case {
    double hold;
    int taps;
    int pressBegan;
  };
  for (Case c : {Case{0.2, 1, 0}, Case{0.5, 0, 1}, Case{0.8, 0, 1}}) {
    SCOPED_TRACE(c.hold);
    GestureLog tapLog, pressLog;
    auto tap = add<TapGestureRecognizer>(tapLog);
    auto press = add<LongPressGestureRecognizer>(pressLog);
    tap->requireGestureRecognizerToFail(press);
    const double start = fnd::Clock::monotonic();
    double beganAt = 0;
    // A second target besides the log, which notes how long after the start the press began. It
    // writes to locals of this loop turn, one more reason to detach the recogniser below.
    press->addTarget([&](GestureRecognizer& g) {
      if (g.state() == State::Began) beganAt = fnd::Clock::monotonic() - start;
    });

    events::longPress(*window, {50, 50}, c.hold);
    EXPECT_EQ(tapLog.count(State::Ended), c.taps);
    EXPECT_EQ(pressLog.count(State::Began), c.pressBegan);
    EXPECT_EQ(pressLog.count(State::Ended), c.pressBegan);
    if (c.pressBegan) {
      // For the 0.8 s hold too, the press begins at 0.5 s, when the duration is reached, and not
      // when the finger lifts. The tight tolerance works because the clock is virtual.
      EXPECT_NEAR(beganAt, 0.5, 1e-9);
    }
    removeGestureRecognizer(*content, tap.get());
    removeGestureRecognizer(*content, press.get());
  }
}

// The finger moves 20 points at 0.1 s, before the 0.2 s duration is up. The later wait runs past
// that duration, which shows that the press has failed for good and was not merely late.
TEST_F(GestureTest, LongPressFailsWhenMovedTooFar) {
  GestureLog log;
  auto press = add<LongPressGestureRecognizer>(log);
  press->setMinimumPressDuration(0.2);
  auto t = events::touchDown(*window, {50, 50});
  events::advanceTime(0.1);
  events::touchMove(*window, t, {50, 70});
  events::advanceTime(0.3);
  events::touchUp(*window, t);
  // An empty log also shows that failing is not reported to the targets.
  EXPECT_TRUE(log.states.empty());
  EXPECT_EQ(press->state(), State::Possible);
}

TEST_F(GestureTest, PanTranslationAndVelocity) {
  GestureLog log;
  auto pan = add<PanGestureRecognizer>(log);
  Point endTranslation, endVelocity;
  // Translation and velocity are read inside the action, while the pan is in its Ended state,
  // because the recogniser is back to Possible once the gesture is over.
  pan->addTarget([&](GestureRecognizer&) {
    if (pan->state() == State::Ended) {
      endTranslation = pan->translationInView(content.get());
      endVelocity = pan->velocityInView(content.get());
    }
  });
  // 200 points to the right in 10 steps of 0.05 s: 400 points per second.
  events::drag(*window, line({50, 100}, {250, 100}, 10), 0.05);
  EXPECT_EQ(log.count(State::Began), 1);
  // The drag makes 10 moves. The first, of 20 points, is enough to begin the pan, which leaves up
  // to 9 changes; the check leaves room for one fewer.
  EXPECT_GE(log.count(State::Changed), 8);
  EXPECT_EQ(log.count(State::Ended), 1);
  EXPECT_NEAR(endTranslation.x, 200, 1e-9);
  EXPECT_NEAR(endTranslation.y, 0, 1e-9);
  EXPECT_NEAR(endVelocity.x, 400, 1e-6);
  EXPECT_NEAR(endVelocity.y, 0, 1e-6);
  // The content saw the touch begin, then lost it to the pan.
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began", "cancelled"}));
}

// Resetting the translation in each call makes the next one report only the distance moved since.
// The first drag strays about 8 points from its start, too little to begin a pan.
TEST_F(GestureTest, SetTranslationRebasesAndSmallMovesDoNotPan) {
  GestureLog log;
  auto pan = add<PanGestureRecognizer>(log);
  std::vector<double> xs;
  pan->addTarget([&](GestureRecognizer&) {
    xs.push_back(pan->translationInView(nullptr).x);
    pan->setTranslation({0, 0}, nullptr);  // the usual incremental reading
  });
  events::drag(*window, {{10, 10}, {15, 10}, {18, 12}});  // within the hysteresis
  EXPECT_TRUE(log.states.empty());
  events::drag(*window, {{10, 10}, {30, 10}, {35, 10}, {45, 10}});
  // From x = 10 the finger goes to 30, 35 and 45, so the readings are 20 (began), 5 and 10
  // (changed). The last 0 is the end, which brings no movement of its own.
  EXPECT_EQ(xs, (std::vector<double>{20, 5, 10, 0}));
}

// The side menu opens with an edge pan; a scroll area below has its own pan, which must wait
// until the edge pan failed (the menu's delegate asks for that).
class MenuDelegate : public GestureRecognizerDelegate {
 public:
  // Weak, so the delegate does not keep the scroll pan alive. Once the pan is gone, lock() gives
  // null, which matches no recogniser, and the answer is false.
  std::weak_ptr<GestureRecognizer> scrollPan;
  bool answer = true;
  // An empty optional means the delegate has no opinion and leaves the decision to the default;
  // false is an explicit no.
  std::optional<bool> gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(GestureRecognizer&,
                                                                                GestureRecognizer& other) override {
    if (!answer) return std::nullopt;
    return &other == scrollPan.lock().get();
  }
};

// The edge pan sits on the content and the scroll pan on a subview covering it, so one drag
// reaches both. The menu wins only if the drag starts at the left edge, goes sideways and the
// delegate makes the scroll pan wait.
TEST_F(GestureTest, SideMenuPanAgainstScrollPan) {
  auto scroll = std::make_shared<View>(Rect(0, 0, 320, 480));
  content->addSubview(scroll);
  struct Case {
    const char* name;
    Point from, to;
    bool delegateAnswers;
    int menu, scrolls;
  };
  for (const Case& c : {Case{"from the edge", {5, 200}, {105, 200}, true, 1, 0},
                        Case{"from the middle", {160, 200}, {260, 200}, true, 0, 1},
                        Case{"up from the edge", {5, 200}, {5, 100}, true, 0, 1},
                        // Without the requirement the inner pan is first to see the move.
                        Case{"edge, no answer", {5, 200}, {105, 200}, false, 0, 1}}) {
    SCOPED_TRACE(c.name);
    GestureLog menuLog, scrollLog;
    auto menu = add<ScreenEdgePanGestureRecognizer>(menuLog);
    menu->setEdges(RectEdge::Left);
    auto pan = add<PanGestureRecognizer>(scrollLog, scroll);
    auto delegate = std::make_shared<MenuDelegate>();
    delegate->scrollPan = pan;
    delegate->answer = c.delegateAnswers;
    menu->setDelegate(delegate);

    events::drag(*window, line(c.from, c.to, 10));
    EXPECT_EQ(menuLog.count(State::Began), c.menu);
    EXPECT_EQ(scrollLog.count(State::Began), c.scrolls);
    // Exactly one of the two pans completes in each case, so the drag is neither lost nor handled
    // twice.
    EXPECT_EQ(menuLog.count(State::Ended) + scrollLog.count(State::Ended), 1);
    removeGestureRecognizer(*content, menu.get());
    removeGestureRecognizer(*scroll, pan.get());
  }
}

// The scale is the final finger distance over the first one: 100 to 200 gives 2.0, and 200 to 50
// gives 0.25.
TEST_F(GestureTest, PinchScale) {
  struct Case {
    double from, to, scale;
  };
  for (Case c : {Case{100, 200, 2.0}, Case{200, 50, 0.25}}) {
    GestureLog log;
    auto pinch = add<PinchGestureRecognizer>(log);
    double scale = 0, velocity = 0;
    // Overwritten on each call, so the values left after the pinch are those of its last report.
    pinch->addTarget([&](GestureRecognizer&) {
      scale = pinch->scale();
      velocity = pinch->velocity();
    });
    events::pinch(*window, {160, 240}, c.from, c.to, 10, 0.1);
    EXPECT_EQ(log.count(State::Began), 1);
    EXPECT_EQ(log.count(State::Ended), 1);
    EXPECT_NEAR(scale, c.scale, 1e-9);
    // Only the sign of the velocity is checked: positive when the fingers move apart, not positive
    // when they close.
    EXPECT_EQ(velocity > 0, c.scale > 1);
    EXPECT_EQ(pinch->scale(), 1.0);  // reset after the gesture
    removeGestureRecognizer(*content, pinch.get());
  }
}

// The finger starts in the middle of the view and makes 10 moves. At 0.02 s a step, 100 points
// take 0.2 s and count as a swipe; at 0.1 s a step they take a full second and do not. The
// direction is a set of flags, so Left | Right accepts either way.
TEST_F(GestureTest, SwipeDirections) {
  using D = SwipeGestureRecognizerDirection;
  struct Case {
    D allowed;
    Point to;
    double step;
    bool recognized;
  };
  const Point from{160, 240};
  for (Case c : {Case{D::Right, {260, 240}, 0.02, true}, Case{D::Left, {60, 240}, 0.02, true},
                 Case{D::Up, {160, 140}, 0.02, true}, Case{D::Down, {160, 340}, 0.02, true},
                 Case{D::Right, {60, 240}, 0.02, false},                // wrong way
                 Case{D::Left | D::Right, {60, 240}, 0.02, true},
                 Case{D::Right, {260, 300}, 0.02, false},               // too slanted
                 Case{D::Right, {260, 240}, 0.1, false},                // too slow
                 Case{D::Down, {160, 270}, 0.02, false}}) {             // too short
    GestureLog log;
    auto swipe = add<SwipeGestureRecognizer>(log);
    swipe->setDirection(c.allowed);
    events::drag(*window, line(from, c.to, 10), c.step);
    // The end point is printed on failure, as this loop sets no trace of its own.
    EXPECT_EQ(log.count(State::Ended), c.recognized ? 1 : 0) << c.to.x << "," << c.to.y;
    removeGestureRecognizer(*content, swipe.get());
  }
}

// Four gestures in a row on one recogniser, changing its delay and cancel flags in between. The
// call list is cleared where a new expectation starts from nothing.
TEST_F(GestureTest, DelaysAndCancelsTouchesInView) {
  GestureLog log;
  auto tap = add<TapGestureRecognizer>(log);
  // Default: the view sees the touch begin; the recognised tap cancels it.
  events::tap(*window, {10, 10});
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began", "cancelled"}));
  // Held began: the view never hears of a touch the tap took.
  content->calls.clear();
  tap->setDelaysTouchesBegan(true);
  events::tap(*window, {10, 10});
  EXPECT_TRUE(content->calls.empty());
  // ... but gets the whole touch once the recogniser failed (moved too far).
  events::drag(*window, {{10, 10}, {60, 10}});
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began", "moved", "ended"}));
  // Not cancelling: the view gets the ordinary end.
  content->calls.clear();
  tap->setDelaysTouchesBegan(false);
  tap->setCancelsTouchesInView(false);
  events::tap(*window, {10, 10});
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began", "ended"}));
  // The three taps were recognised, and the 50 point drag was not.
  EXPECT_EQ(log.count(State::Ended), 3);
  EXPECT_EQ(activeTouchCount(*window), 0u);
}

// A possible second tap holds back the view's "ended" until the wait runs out. The touch then
// arrives as an ordinary single tap, and a real double tap afterwards is still recognised once.
TEST_F(GestureTest, DoubleTapDelaysTouchesEnded) {
  GestureLog log;
  auto two = add<TapGestureRecognizer>(log);
  two->setNumberOfTapsRequired(2);
  auto t = events::touchDown(*window, {10, 10});
  events::touchUp(*window, t);
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began"}));  // end held for a second tap
  events::advanceTime(0.4);
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began", "ended"}));
  EXPECT_EQ(t->tapCount(), 1);
  events::tap(*window, {10, 10}, 2);
  EXPECT_EQ(log.count(State::Ended), 1);
}

// A delegate with fixed answers: each question gets the stored optional, whichever recogniser
// asks. Fields left empty give no answer.
class Gate : public GestureRecognizerDelegate {
 public:
  std::optional<bool> receive, begin, together;
  std::optional<bool> gestureRecognizerShouldReceiveTouch(GestureRecognizer&, const Touch&) override { return receive; }
  std::optional<bool> gestureRecognizerShouldBegin(GestureRecognizer&) override { return begin; }
  std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer&,
                                                                                        GestureRecognizer&) override {
    return together;
  }
};

// Two pans compete for one drag, the gated one on a small inner view and the other on the content
// behind it. Left alone, the inner one wins. If it is refused the touch or may not begin, the
// outer one takes over, and with simultaneous recognition both begin.
TEST_F(GestureTest, DelegateDecisions) {
  struct Case {
    const char* name;
    std::optional<bool> receive, begin, together;
    int gated, other;
  };
  for (const Case& c : {Case{"no answers: first wins", {}, {}, {}, 1, 0},
                        Case{"refuses the touch", false, {}, {}, 0, 1},
                        Case{"may not begin", {}, false, {}, 0, 1},
                        Case{"simultaneous", {}, {}, true, 1, 1}}) {
    SCOPED_TRACE(c.name);
    GestureLog gatedLog, otherLog;
    auto inner = std::make_shared<View>(Rect(0, 0, 100, 100));
    content->addSubview(inner);
    auto gated = add<PanGestureRecognizer>(gatedLog, inner);
    auto other = add<PanGestureRecognizer>(otherLog);
    auto gate = std::make_shared<Gate>();
    gate->receive = c.receive;
    gate->begin = c.begin;
    gate->together = c.together;
    gated->setDelegate(gate);
    // Stays inside the 100 by 100 inner view, moving 10 points a step from x = 20 to 80.
    events::drag(*window, line({20, 20}, {80, 20}, 6));
    EXPECT_EQ(gatedLog.count(State::Began), c.gated);
    EXPECT_EQ(otherLog.count(State::Began), c.other);
    // Taking the inner view out of the tree takes its pan along, so only the outer pan has to be
    // detached by hand.
    inner->removeFromSuperview();
    removeGestureRecognizer(*content, other.get());
  }
}

// Disabling in mid-gesture reports Cancelled at once. The rest of that touch is then ignored, so
// no change is logged and the recogniser ends up ready in Possible.
TEST_F(GestureTest, DisablingCancelsAGestureInProgress) {
  GestureLog log;
  auto pan = add<PanGestureRecognizer>(log);
  auto t = events::touchDown(*window, {10, 10});
  events::touchMove(*window, t, {40, 10});
  // An assertion that ends the test, because what follows makes sense only for a pan in progress.
  ASSERT_EQ(pan->state(), State::Began);
  pan->setEnabled(false);
  EXPECT_EQ(log.states.back(), State::Cancelled);
  events::touchMove(*window, t, {60, 10});
  events::touchUp(*window, t);
  EXPECT_EQ(log.count(State::Changed), 0);
  EXPECT_EQ(pan->state(), State::Possible);
}

TEST_F(GestureTest, TouchesTravelUpTheResponderChain) {
  // A plain subview does not handle touches: they reach its superview, with locations in any
  // view's coordinates and the hit view kept for the whole touch.
  auto inner = std::make_shared<View>(Rect(40, 60, 100, 100));
  content->addSubview(inner);
  auto t = events::touchDown(*window, {50, 70});
  EXPECT_EQ(t->view(), inner);
  // The window point (50,70) less the inner view's origin (40,60) gives (10,10). A null view means
  // window coordinates.
  EXPECT_EQ(t->locationInView(inner.get()), Point(10, 10));
  EXPECT_EQ(t->locationInView(nullptr), Point(50, 70));
  events::touchMove(*window, t, {300, 400});
  // (300,400) lies outside the inner view, yet the touch keeps the view it first hit.
  EXPECT_EQ(t->view(), inner);
  EXPECT_EQ(t->previousLocationInView(inner.get()), Point(10, 10));
  events::touchUp(*window, t);
  EXPECT_EQ(content->calls, (std::vector<std::string>{"began", "moved", "ended"}));
  // Nothing hit (outside the window's content): nobody is told, nothing stays in flight.
  content->setUserInteractionEnabled(false);
  events::tap(*window, {50, 70});
  // Still the three calls of the first touch.
  EXPECT_EQ(content->calls.size(), 3u);
  EXPECT_EQ(activeTouchCount(*window), 0u);
}

// Uses a registry of its own and fills it by the explicit registration call, so the result does
// not depend on what else has been registered.
TEST_F(GestureTest, ClassesAreFoundByName) {
  fnd::ClassRegistry registry;
  registerUIKitEventClasses(registry);
  EXPECT_TRUE(registry.isSubclassOf("ScreenEdgePanGestureRecognizer", "GestureRecognizer"));
  auto g = registry.createAs<GestureRecognizer>("TapGestureRecognizer");
  // Ends the test on null, since the next line dereferences the pointer.
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->className(), "TapGestureRecognizer");
}

}  // namespace GestureRecognizer_test
}  // namespace ui
