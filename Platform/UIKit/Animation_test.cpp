/*
 * Tests animation timing, callback delivery, view animation blocks and display links in virtual
 * time. A typical test adds an animation, moves the clock, reads the presented value and then runs
 * the main loop to see which callbacks arrive. Moving the clock through the fixture's advance also
 * runs the loop, while moving it through clock directly leaves that to a later settle. Model
 * values are often set apart from the animated range, so that a presented value tells whether the
 * animation still applies. The animation engine is shared by all tests, so teardown resets instant
 * mode and drains the loop.
 */
#include "UIKit/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/AnimationEngine.h"
#include "UIKit/DisplayLink.h"
#include "UIKit/Layer.h"
#include "UIKit/View.h"

namespace ui {
namespace Animation_test {

using gfx::Point;
using gfx::Rect;

// Every test runs on a virtual clock; the main loop is run until idle to deliver callbacks.
class AnimationTest : public ::testing::Test {
 protected:
  // Instant mode is a global switch that one test turns on, so it is reset here. The loop is
  // drained while the fixture's virtual clock still exists, since members are destroyed after
  // TearDown.
  void TearDown() override {
    Animation::setInstant(false);
    settle();
  }
  // ASSERT_TRUE returns from the enclosing function when it fails, so this must return void. A
  // failure here does not stop the test that called it.
  static void settle() { ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5)); }
  void advance(double seconds) {
    clock->advance(seconds);
    settle();
  }
  double x(const LayerPtr& l) { return *valueAs<double>(l->presentationValueForKeyPath("position.x")); }

  fnd::ScopedVirtualClock clock;
};

// Turns each callback into one string, so that a single list comparison checks order, count and
// the finished flag together. The name must be set before the animation is added, because the
// layer keeps its own copy.
struct Recorder : AnimationDelegate {
  std::vector<std::string> events;
  void animationDidStart(Animation& a) override { events.push_back("start " + a.valueForKey("name").stringValue()); }
  void animationDidStop(Animation& a, bool finished) override {
    events.push_back(std::string(finished ? "done " : "cut ") + a.valueForKey("name").stringValue());
  }
};

// With no timing function set the motion is linear, so a move from 0 to 100 presents its progress
// as a percentage.
std::shared_ptr<BasicAnimation> moveX(double from, double to, double duration, const char* name = "") {
  auto a = BasicAnimation::create("position.x", from, to, duration);
  a->setValue("name", fnd::Value(name));
  return a;
}

// Each row changes the timing of the same one-second move from 0 to 100. The model position is
// 500, so a sample of 500 means that the animation does not apply at that time, either before its
// begin or after its end.
TEST_F(AnimationTest, MediaTimingTable) {
  struct Case {
    const char* name;
    std::function<void(Animation&)> setup;
    std::vector<std::pair<double, double>> samples;  // time since added -> presented x (model 500)
  };
  // Some rows worked out: autoreverse at 1.9 is 0.9 into the way back, so 10. Repeat 1.5 ends in
  // the middle of the second pass, and the forwards fill holds 50 there. Speed 2 reaches the
  // middle after 0.25 and is over at 0.5. A time offset of 0.5 starts at 50 and shows 75 a quarter
  // of a second later.
  const Case cases[] = {
      {"plain", [](Animation&) {}, {{0, 0}, {0.25, 25}, {0.999, 99.9}, {1.0, 500}}},
      {"repeat 2", [](Animation& a) { a.setRepeatCount(2); }, {{0.5, 50}, {1.5, 50}, {2.0, 500}}},
      {"autoreverse", [](Animation& a) { a.setAutoreverses(true); }, {{0.5, 50}, {1.5, 50}, {1.9, 10}, {2.0, 500}}},
      {"repeat 1.5 forwards", [](Animation& a) { a.setRepeatCount(1.5); a.setFillMode(FillMode::Forwards); },
       {{1.25, 25}, {3.0, 50}}},
      {"speed 2", [](Animation& a) { a.setSpeed(2); }, {{0.25, 50}, {0.5, 500}}},
      {"time offset", [](Animation& a) { a.setTimeOffset(0.5); }, {{0, 50}, {0.25, 75}}},
      {"delayed", [](Animation& a) { a.setBeginTime(currentMediaTime() + 1); }, {{0.5, 500}, {1.5, 50}}},
      {"delayed backwards", [](Animation& a) { a.setBeginTime(currentMediaTime() + 1); a.setFillMode(FillMode::Backwards); },
       {{0.5, 0}, {1.5, 50}}},
      {"ease in out", [](Animation& a) { a.setTimingFunction(TimingFunction::named(TimingFunction::Name::EaseInEaseOut)); },
       {{0.5, 50}}},
  };
  for (const auto& c : cases) {
    // Each row gets its own clock. It must exist before setup runs, because the delayed rows
    // compute their begin time from the current media time.
    fnd::ScopedVirtualClock local;
    auto layer = std::make_shared<Layer>();
    layer->setPosition({500, 0});
    auto a = moveX(0, 100, 1);
    c.setup(*a);
    layer->addAnimation(a, "move");
    double t0 = local->now();
    for (auto [t, expected] : c.samples) {
      local->advanceTo(t0 + t);
      EXPECT_NEAR(x(layer), expected, 1e-6) << c.name << " at " << t;
    }
    // Clears the row's animation and delivers its callbacks while the row's clock is still in
    // place.
    layer->removeAllAnimations();
    settle();
  }
}

// A layer's own clock: speed 0 with the time offset at the layer's time stops its animations (and
// its sublayers') where they are and holds back their stop callbacks; speed 1 with the begin time
// moved by the paused span lets them go on from there, ending late by exactly that span.
TEST_F(AnimationTest, LayerClockPausesAndResumesItsAnimations) {
  auto parent = std::make_shared<Layer>();
  auto child = std::make_shared<Layer>();
  parent->addSublayer(child);
  // Both models sit at 500, outside the animated range, so the end of an animation shows as a jump
  // to 500.
  parent->setPosition({500, 0});
  child->setPosition({500, 0});
  auto rec = std::make_shared<Recorder>();
  auto a = moveX(0, 100, 2, "p");
  a->setDelegate(rec);
  auto b = moveX(0, 100, 2, "c");
  b->setDelegate(rec);
  parent->addAnimation(a);
  child->addAnimation(b);
  advance(1);
  EXPECT_NEAR(x(parent), 50, 1e-9);

  // The local time is read first, because setting the speed to 0 changes it. At speed 0 the
  // elapsed parent time counts for nothing and the local time equals the time offset, so the layer
  // stays at t.
  auto pause = [](Layer& l) {
    const double t = l.currentLocalTime();
    l.setSpeed(0);
    l.setTimeOffset(t);
  };
  // The paused time is saved before the offset is cleared, and the begin time is zeroed before the
  // current time is read, or the old values would distort the difference. Paused at 101 and
  // resumed when the unshifted time is 106, the layer gets begin time 5 and goes on from 101.
  auto resume = [](Layer& l) {
    const double paused = l.timeOffset();
    l.setSpeed(1);
    l.setTimeOffset(0);
    l.setBeginTime(0);
    l.setBeginTime(l.currentLocalTime() - paused);
  };
  pause(*parent);
  // Five seconds is far more than the one second the animations have left, so a stop planned
  // without regard to the layer's speed would show up in the events.
  advance(5);
  EXPECT_NEAR(x(parent), 50, 1e-9);
  EXPECT_NEAR(x(child), 50, 1e-9);  // the sublayer stands with it
  EXPECT_EQ(rec->events, (std::vector<std::string>{"start p", "start c"}));

  resume(*parent);
  advance(0.5);
  EXPECT_NEAR(x(parent), 75, 1e-9);
  EXPECT_NEAR(x(child), 75, 1e-9);
  // The animations have run 1 s before the pause and 0.5 s after it. This step brings them to 1.99
  // of 2 s, with no stop yet, and the next one to 2.01.
  advance(0.49);
  EXPECT_EQ(rec->events.size(), 2u);
  advance(0.02);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"start p", "start c", "done p", "done c"}));
  EXPECT_EQ(x(parent), 500);

  // An animation added to a paused layer waits for the clock to run.
  pause(*child);
  // The animation begins at the frozen local time, so it is active at progress 0 and shows its
  // from value 0 instead of the model's 500.
  child->addAnimation(moveX(0, 100, 1));
  advance(3);
  EXPECT_EQ(x(child), 0);
  resume(*child);
  advance(0.5);
  EXPECT_NEAR(x(child), 50, 1e-9);
}

TEST_F(AnimationTest, TimingFunctionsAreMonotoneCurvesThroughTheEnds) {
  using N = TimingFunction::Name;
  for (N n : {N::Linear, N::EaseIn, N::EaseOut, N::EaseInEaseOut, N::Default}) {
    TimingFunction f = TimingFunction::named(n);
    // The ends are compared exactly, since an animation has to start and finish on its given
    // values. The loop below allows a tiny step back for rounding.
    EXPECT_EQ(f.evaluate(0), 0);
    EXPECT_EQ(f.evaluate(1), 1);
    double prev = 0;
    for (int i = 1; i <= 100; ++i) {
      double v = f.evaluate(i / 100.0);
      EXPECT_GE(v, prev - 1e-12);
      prev = v;
    }
  }
  // Ease in and out is symmetric around its middle, so half the time gives half the progress. Ease
  // in lags behind the straight line early on, and ease out runs ahead of it.
  EXPECT_NEAR(TimingFunction::named(N::EaseInEaseOut).evaluate(0.5), 0.5, 1e-6);
  EXPECT_LT(TimingFunction::named(N::EaseIn).evaluate(0.3), 0.3);
  EXPECT_GT(TimingFunction::named(N::EaseOut).evaluate(0.3), 0.3);
  // A control point with x = y everywhere is the straight line.
  EXPECT_NEAR(TimingFunction(0.3, 0.3, 0.7, 0.7).evaluate(0.42), 0.42, 1e-9);
}

TEST_F(AnimationTest, CallbacksComeOnceOnTheMainLoopWithTheFinishedFlag) {
  auto rec = std::make_shared<Recorder>();
  auto parent = std::make_shared<Layer>();
  auto layer = std::make_shared<Layer>();
  parent->addSublayer(layer);

  auto a = moveX(0, 100, 1, "a");
  a->setDelegate(rec);
  layer->addAnimation(a, "a");
  a->setDuration(50);  // the layer keeps its own copy
  EXPECT_TRUE(rec->events.empty());
  settle();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"start a"}));
  advance(0.5);
  EXPECT_EQ(rec->events.size(), 1u);
  // This makes one second in all, the duration at the time of adding. The change to 50 on the
  // original has no effect on the stop.
  advance(0.5);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"start a", "done a"}));
  EXPECT_FALSE(layer->hasAnimations());  // removed on completion

  // Removal, replacement under the same key and leaving the tree all report "cut", later.
  rec->events.clear();
  auto b = moveX(0, 100, 1, "b");
  b->setDelegate(rec);
  auto c = moveX(0, 100, 1, "c");
  c->setDelegate(rec);
  auto d = moveX(0, 100, 1, "d");
  d->setDelegate(rec);
  layer->addAnimation(b, "k");
  layer->addAnimation(c, "k");  // replaces b
  layer->addAnimation(d, "other");
  layer->removeAnimation("other");
  EXPECT_TRUE(rec->events.empty());
  // b and d are gone before the engine has ticked, so they report a cut without ever reporting a
  // start. The cuts come in the order of the changes, and ahead of the start that the tick finds
  // for c.
  settle();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"cut b", "cut d", "start c"}));
  layer->removeFromSuperlayer();
  settle();
  EXPECT_EQ(rec->events.back(), "cut c");
  // Runs well past the duration of c to show that a cut animation does not report a second stop.
  // The four events are the three above and the cut of c.
  advance(5);
  EXPECT_EQ(rec->events.size(), 4u);

  // Kept at its end: fill forwards and not removed.
  auto e = moveX(0, 100, 1);
  e->setFillMode(FillMode::Forwards);
  e->setRemovedOnCompletion(false);
  bool stopped = false;
  e->setDidStop([&](Animation&, bool finished) { stopped = finished; });
  layer->addAnimation(e, "e");
  // The stop is reported although the entry stays on the layer. The engine marks such an entry as
  // stopped and skips it from then on, while the forwards fill keeps showing 100.
  advance(2);
  EXPECT_TRUE(stopped);
  EXPECT_NEAR(x(layer), 100, 1e-9);
  EXPECT_EQ(layer->animationKeys(), (std::vector<std::string>{"e"}));
}

TEST_F(AnimationTest, TransformRotationTurnsAWholeCircle) {
  auto layer = std::make_shared<Layer>();
  layer->setFrame({0, 0, 10, 10});
  auto spin = BasicAnimation::create("transform.rotation", 0, 2 * M_PI, 1.5);
  spin->setRepeatCount(Animation::kForever);
  layer->addAnimation(spin, "keyFrameAnimation");
  // A quarter of the 1.5 s turn gives pi/2. The next step adds half a turn, to 1.125 s, where the
  // angle is read from the matrix: its cosine is 0 and its sine is -1.
  clock->advance(1.5 / 4);
  EXPECT_NEAR(*valueAs<double>(layer->presentationValueForKeyPath("transform.rotation")), M_PI / 2, 1e-9);
  clock->advance(1.5 / 2);
  gfx::AffineTransform t = layer->presentation().transform;  // three quarters: -pi/2 as a matrix
  EXPECT_NEAR(t.a, 0, 1e-9);
  EXPECT_NEAR(t.b, -1, 1e-9);
  // Passes many whole turns and then lets the engine look, which must not find an end for an
  // endless repeat.
  clock->advance(100);
  settle();
  EXPECT_TRUE(layer->hasAnimations());  // endless
  EXPECT_TRUE(AnimationEngine::shared().hasRunningAnimations());
  layer->removeAllAnimations();
  settle();
}

TEST_F(AnimationTest, KeyframesFollowValuesKeyTimesAndPaths) {
  auto layer = std::make_shared<Layer>();
  layer->setFrame({0, 0, 100, 100});
  // A pop-in: scales 0.6, 1.1, 0.9, 1.0 at key times 0, 0.35, 0.7, 1 over 0.4 s.
  auto pop = std::make_shared<KeyframeAnimation>("transform.scale");
  pop->setValues({0.6, 1.1, 0.9, 1.0});
  pop->setKeyTimes({0, 0.35, 0.7, 1});
  pop->setDuration(0.4);
  layer->addAnimation(pop, "pop");
  auto scaleAt = [&] { return *valueAs<double>(layer->presentationValueForKeyPath("transform.scale")); };
  EXPECT_NEAR(scaleAt(), 0.6, 1e-9);
  // Key times are fractions of the duration: 0.07 of 0.4 s is 0.175, the middle of the first
  // segment, so the scale is midway between 0.6 and 1.1. At 0.14 s the fraction is 0.35, exactly
  // the second value. At 0.34 s it is 0.85, midway between 0.7 and 1, which gives 0.95.
  clock->advance(0.07);  // half way to 0.35
  EXPECT_NEAR(scaleAt(), 0.85, 1e-9);
  clock->advance(0.07);
  EXPECT_NEAR(scaleAt(), 1.1, 1e-9);
  clock->advance(0.20);  // 0.34 s: half of the last segment
  EXPECT_NEAR(scaleAt(), 0.95, 1e-9);
  advance(1);
  EXPECT_FALSE(layer->hasAnimations());

  // Along a path: (0,0) -> (100,0) -> (100,100), even per segment; paced by length.
  gfx::Path path;
  path.moveTo({0, 0});
  path.lineTo({100, 0});
  path.lineTo({100, 300});
  auto along = std::make_shared<KeyframeAnimation>("position");
  along->setPath(path);
  along->setDuration(1);
  layer->addAnimation(along, "along");
  // Without pacing, each of the two segments takes half the duration whatever its length. At 0.25
  // the point is halfway along the first, at x 50, and at 0.75 halfway along the second, at y 150.
  clock->advance(0.25);
  EXPECT_EQ(layer->presentation().position, (Point{50, 0}));
  clock->advance(0.5);
  EXPECT_EQ(layer->presentation().position, (Point{100, 150}));
  auto paced = std::make_shared<KeyframeAnimation>(*along);
  paced->setCalculationMode(KeyframeAnimation::CalculationMode::Paced);
  // The same key replaces the running animation, and the new one starts its own timeline here. At
  // half time it has covered 200 points: the 100 of the first segment and 100 of the second.
  layer->addAnimation(paced, "along");
  clock->advance(0.5);
  EXPECT_EQ(layer->presentation().position, (Point{100, 100}));  // half of 400 points

  // Discrete values jump; wrong key times are ignored (values spread evenly).
  auto steps = std::make_shared<KeyframeAnimation>("opacity");
  steps->setValues({0.1, 0.2, 0.3, 0.4});
  steps->setCalculationMode(KeyframeAnimation::CalculationMode::Discrete);
  steps->setDuration(1);
  layer->addAnimation(steps, "steps");
  // Four discrete values hold for a quarter of the duration each, so 0.6 falls into the third
  // quarter and shows 0.3 with no blending.
  clock->advance(0.6);
  EXPECT_NEAR(layer->presentation().opacity, 0.3, 1e-12);
  auto bad = std::make_shared<KeyframeAnimation>("opacity");
  bad->setValues({0.0, 1.0});
  // These key times run backwards. With them ignored, the two values span the whole second, so 0.3
  // s gives 0.3.
  bad->setKeyTimes({0.5, 0.2});
  bad->setDuration(1);
  layer->addAnimation(bad, "steps");
  clock->advance(0.3);
  EXPECT_NEAR(layer->presentation().opacity, 0.3, 1e-12);
}

TEST_F(AnimationTest, SpringsOvershootAndSettleOnTheEndValue) {
  auto layer = std::make_shared<Layer>();
  layer->setPosition({0, 100});
  auto spring = std::make_shared<SpringAnimation>("position.y");
  spring->setFromValue(0);
  spring->setToValue(100);
  spring->setStiffness(100);
  spring->setDamping(5);  // damping ratio 0.25: bounces
  // This local hides the fixture's settle(), so a plain settle() call does not compile in this
  // test.
  double settle = spring->settlingDuration();
  EXPECT_GT(settle, 2);
  EXPECT_LT(settle, 6);
  // The duration is matched to the settling time, because a shorter one would end the animation
  // while the spring is still moving.
  spring->setDuration(settle);
  layer->addAnimation(spring, "someKey");
  double peak = 0;
  int crossings = 0;
  double prev = 0;
  for (double t = 0; t < settle; t += 0.01) {
    double y = *valueAs<double>(layer->presentationValueForKeyPath("position.y"));
    peak = std::max(peak, y);
    // The product is negative only when the value passed 100 between two samples. A sample that
    // lands exactly on 100 is not counted.
    if ((prev - 100) * (y - 100) < 0) ++crossings;
    prev = y;
    clock->advance(0.01);
  }
  // For a damping ratio of 0.25 the first overshoot is about 44 percent, so the peak lies near
  // 144.
  EXPECT_GT(peak, 140);      // first overshoot of a lightly damped spring
  EXPECT_GE(crossings, 4);   // bounces around the end value
  EXPECT_NEAR(spring->springFraction(settle), 1, 0.001);

  SpringAnimation critical;
  critical.setStiffness(100);
  critical.setDamping(20);  // ratio 1
  SpringAnimation over;
  over.setStiffness(100);
  over.setDamping(40);
  double prevC = 0, prevO = 0;
  // Starts after 0, where both springs are still at 0 and the strict comparison between them would
  // fail.
  for (double t = 0.05; t < 3; t += 0.05) {
    double c = critical.springFraction(t), o = over.springFraction(t);
    EXPECT_LE(c, 1 + 1e-9);
    EXPECT_GE(c, prevC);
    EXPECT_GE(o, prevO);
    EXPECT_LT(o, c);  // slower than critical damping
    prevC = c;
    prevO = o;
  }
  layer->removeAllAnimations();
}

TEST_F(AnimationTest, GroupsRunChildrenOnTheirTimelineAndReportAsOne) {
  auto layer = std::make_shared<Layer>();
  auto rec = std::make_shared<Recorder>();
  auto move = moveX(0, 100, 1);
  auto fade = BasicAnimation::create("opacity", 1, 0, 1);
  // A child's begin time counts from the start of the group, so the fade runs from 1 to 2 s of the
  // group's time.
  fade->setBeginTime(1);  // second half of the group
  // It shares the group's recorder, so a callback from the child would add an entry to the list
  // checked at the end.
  fade->setDelegate(rec);  // children report nothing
  auto group = std::make_shared<AnimationGroup>();
  group->setAnimations({move, fade});
  group->setDuration(2);
  group->setDelegate(rec);
  group->setValue("name", fnd::Value("g"));
  layer->addAnimation(group, "g");
  clock->advance(0.5);
  EXPECT_NEAR(x(layer), 50, 1e-9);
  EXPECT_NEAR(layer->presentation().opacity, 1, 1e-9);
  // At 1.5 s the move has been over for half a second, and x falls back to the default model
  // position 0. The fade is halfway through its own second.
  clock->advance(1);
  EXPECT_NEAR(x(layer), 0, 1e-9);  // the move ended (no fill): model
  EXPECT_NEAR(layer->presentation().opacity, 0.5, 1e-9);
  // The engine can find a start and an end in the same tick and queues the start first, so the
  // order holds even if this is its first look at the group.
  advance(1);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"start g", "done g"}));
}

// ---------------------------------------------------------------- view animations

TEST_F(AnimationTest, ViewAnimationsInterpolateFromTheOldValuesAndCompleteOnce) {
  auto v = std::make_shared<View>(Rect{0, 0, 100, 100});
  std::vector<bool> done;
  View::animate(1.0, 0, ViewAnimationOptions::CurveLinear, [&] {
    v->setFrame({100, 200, 200, 100});
    v->setAlpha(0);
    v->setBackgroundColor(gfx::Color::white());
  }, [&](bool finished) { done.push_back(finished); });
  EXPECT_EQ(v->frame(), (Rect{100, 200, 200, 100}));  // the model changes at once
  // Halfway, each component is the mean of old and new: x goes from 0 to 100 and shows 50, and
  // width goes from 100 to 200 and shows 150.
  clock->advance(0.5);
  EXPECT_EQ(v->presentationFrame(), (Rect{50, 100, 150, 100}));
  LayerState shown = v->layer()->presentation();
  EXPECT_NEAR(shown.opacity, 0.5, 1e-12);
  EXPECT_NEAR(shown.backgroundColor.a, 0.5, 1e-12);  // from clear
  settle();
  EXPECT_TRUE(done.empty());
  advance(0.5);
  EXPECT_EQ(done, (std::vector<bool>{true}));
  // The block changed frame, alpha and color, but the completion belongs to the block as a whole
  // and must not come again for another property.
  advance(1);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(v->presentationFrame(), v->frame());
}

TEST_F(AnimationTest, InterruptedViewAnimationsReportNotFinished) {
  auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
  std::vector<std::string> done;
  View::animate(1.0, 0, ViewAnimationOptions::CurveLinear, [&] { v->setCenter({105, 5}); },
                [&](bool f) { done.push_back(f ? "first done" : "first cut"); });
  clock->advance(0.5);
  // From the shown value with BeginFromCurrentState: no jump.
  View::animate(1.0, 0, ViewAnimationOptions::BeginFromCurrentState | ViewAnimationOptions::CurveLinear,
                [&] { v->setCenter({5, 5}); }, [&](bool f) { done.push_back(f ? "second done" : "second cut"); });
  // The 10 point wide view has its center 5 to the right of its x. The first move takes x from 0
  // to 100 and is at 50 when interrupted, and the second starts from there.
  EXPECT_NEAR(v->presentationFrame().x(), 50, 1e-9);
  settle();
  EXPECT_EQ(done, (std::vector<std::string>{"first cut"}));
  advance(1);
  EXPECT_EQ(done, (std::vector<std::string>{"first cut", "second done"}));

  // Without it the new animation starts from the model value (the old target).
  View::animate(1.0, 0, ViewAnimationOptions::CurveLinear, [&] { v->setCenter({105, 5}); });
  clock->advance(0.5);
  // The previous move shows x 50 at this moment, but its model is already at the target. The new
  // animation starts from that model value, so x jumps to 100.
  View::animate(1.0, 0, ViewAnimationOptions::CurveLinear, [&] { v->setCenter({5, 5}); });
  EXPECT_NEAR(v->presentationFrame().x(), 100, 1e-9);

  // Leaving the tree cuts the animations of the whole subtree.
  auto parent = std::make_shared<View>(Rect{0, 0, 10, 10});
  parent->addSubview(v);
  // Starts as true, so the final check proves that the completion ran and reported false.
  bool finished = true;
  View::animate(1.0, [&] { v->setAlpha(0.5); }, [&](bool f) { finished = f; });
  v->removeFromSuperview();
  settle();
  EXPECT_FALSE(finished);
}

TEST_F(AnimationTest, ViewAnimationOptionsDelayRepeatAndNoDuration) {
  auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
  View::animate(1.0, 0.5, ViewAnimationOptions::CurveLinear, [&] { v->setAlpha(0); });
  // The model alpha is already 0 here, so showing 1 means that the old value fills the delay. At
  // 1.0 s, half a second of the fade has run, which gives 0.5.
  clock->advance(0.25);
  EXPECT_NEAR(v->layer()->presentation().opacity, 1, 1e-12);  // held at the old value during the delay
  clock->advance(0.75);
  EXPECT_NEAR(v->layer()->presentation().opacity, 0.5, 1e-12);
  advance(1);

  View::animate(1.0, 0, ViewAnimationOptions::Repeat | ViewAnimationOptions::Autoreverse | ViewAnimationOptions::CurveLinear,
                [&] { v->setTransform(gfx::AffineTransform::scale(2, 2)); });
  clock->advance(10.5);  // 5 whole round trips and half way out again
  EXPECT_NEAR(v->layer()->presentation().transform.a, 1.5, 1e-9);
  // This repeat would not end by itself, and the check for no animations below needs a layer
  // without any.
  v->layer()->removeAllAnimations();

  // Duration 0: the change is immediate, the completion comes on the next turn.
  int calls = 0;
  // The sum encodes both count and flag: 1 means a single finished call, 2 would mean two of them,
  // and an unfinished call adds 100.
  View::animate(0, [&] { v->setAlpha(0.3); }, [&](bool f) { calls += f ? 1 : 100; });
  EXPECT_FALSE(v->layer()->hasAnimations());
  EXPECT_EQ(calls, 0);
  settle();
  EXPECT_EQ(calls, 1);

  // The inner block animates the alpha to 0.9, and the plain change to 0.1 after it adds no
  // animation. The one found under the opacity key comes from the inner block.
  View::performWithoutAnimation([&] {
    View::animate(1, [&] { v->setAlpha(0.9); });  // nested blocks still animate
    v->setAlpha(0.1);
  });
  EXPECT_TRUE(v->layer()->animationForKey("opacity"));
}

TEST_F(AnimationTest, SpringViewAnimationSettlesWithinItsDuration) {
  auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
  bool finished = false;
  View::animateWithSpring(0.8, 0, 0.5, 0, ViewAnimationOptions::None, [&] { v->setCenter({5, 105}); },
                          [&](bool f) { finished = f; });
  double peak = 0;
  // Eighty steps of 0.01 cover the 0.8 s. The extra step after the loop passes the end clearly, so
  // rounding in the summed steps cannot hold back the completion.
  for (int i = 0; i < 80; ++i) {
    clock->advance(0.01);
    peak = std::max(peak, v->presentationFrame().midY());
  }
  EXPECT_GT(peak, 106);  // overshoots the end
  EXPECT_NEAR(v->presentationFrame().midY(), 105, 0.2);
  advance(0.01);
  EXPECT_TRUE(finished);
}

TEST_F(AnimationTest, InstantModeCompletesEverythingOnTheNextTurn) {
  Animation::setInstant(true);
  auto v = std::make_shared<View>(Rect{0, 0, 10, 10});
  std::vector<bool> done;
  // Neither the 2 s delay nor the 3 s duration counts in this mode, and the new frame is presented
  // at once.
  View::animate(3, 2, ViewAnimationOptions::None, [&] { v->setCenter({50, 50}); },
                [&](bool f) { done.push_back(f); });
  EXPECT_EQ(v->presentationFrame(), v->frame());
  auto rec = std::make_shared<Recorder>();
  auto endless = BasicAnimation::create("transform.rotation", 0, 2 * M_PI, 1.5);
  endless->setRepeatCount(Animation::kForever);
  endless->setDelegate(rec);
  endless->setValue("name", fnd::Value("spin"));
  v->layer()->addAnimation(endless, "spin");
  EXPECT_TRUE(done.empty());
  // The engine reports instant entries as due immediately and ends them without comparing times,
  // so even the endless spin gets its start and stop in this turn.
  settle();  // no clock movement at all
  EXPECT_EQ(done, (std::vector<bool>{true}));
  EXPECT_EQ(rec->events, (std::vector<std::string>{"start spin", "done spin"}));
  EXPECT_FALSE(AnimationEngine::shared().hasRunningAnimations());
}

// ---------------------------------------------------------------- display link

TEST_F(AnimationTest, DisplayLinkFiresEveryNthFrameOnTheClock) {
  int frames = 0;
  std::vector<double> stamps;
  auto link = DisplayLink::create([&](DisplayLink& l) {
    ++frames;
    stamps.push_back(l.timestamp());
  });
  link->setPreferredFramesPerSecond(20);
  // 20 frames per second means every third frame of a 60 per second display, so callbacks are 0.05
  // s apart.
  EXPECT_EQ(link->frameInterval(), 3);
  link->addToRunLoop(fnd::RunLoop::main(), fnd::kRunLoopCommonModes);
  ASSERT_TRUE(clock->advanceStepwise(1.0));
  EXPECT_EQ(frames, 20);
  ASSERT_GE(stamps.size(), 2u);
  EXPECT_NEAR(stamps[1] - stamps[0], 0.05, 1e-9);

  link->setPaused(true);
  ASSERT_TRUE(clock->advanceStepwise(1.0));
  EXPECT_EQ(frames, 20);
  link->setPaused(false);
  link->setFrameInterval(1);
  // An interval of 1 fires on each of the 60 frames per second. Half a second adds 30 to the 20
  // counted before the pause.
  ASSERT_TRUE(clock->advanceStepwise(0.5));
  EXPECT_EQ(frames, 50);

  std::weak_ptr<DisplayLink> weak = link;
  // Both steps are needed for the link to die: invalidating makes the run loop release it, and the
  // reset drops the test's own reference.
  link->invalidate();
  link.reset();
  EXPECT_TRUE(weak.expired());  // the loop let go of it
  ASSERT_TRUE(clock->advanceStepwise(0.5));
  EXPECT_EQ(frames, 50);
}

TEST_F(AnimationTest, DisplayLinkIsKeptAliveByItsRunLoopUntilInvalidated) {
  int frames = 0;
  std::weak_ptr<DisplayLink> weak;
  {
    // The callback reaches the link through its argument and stores no reference to it. A strong
    // one would keep the link alive through its own callback, and weak could not expire.
    auto link = DisplayLink::create([&](DisplayLink& l) {
      if (++frames == 3) l.invalidate();
    });
    link->addToRunLoop(fnd::RunLoop::main(), fnd::kRunLoopDefaultMode);
    weak = link;
  }
  // The test's only strong reference ended with the block, so the run loop alone keeps the link
  // alive here.
  EXPECT_FALSE(weak.expired());
  // The third call invalidates the link from inside its own callback. The rest of the second must
  // bring no further frames, and the link must be released afterwards.
  ASSERT_TRUE(clock->advanceStepwise(1.0));
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(weak.expired());
}

}  // namespace Animation_test
}  // namespace ui
