/*
 * Tests layers from the outside: frame geometry, tree changes and hit testing, the display pass,
 * key paths, implicit animations with their transactions, and trimming of paths. The plain tests
 * use layers or paths on their own, while the ImplicitActions fixture puts a layer into a visible
 * window and runs one display cycle, because a layer animates its changes only after it has been
 * shown. Its animation tests replace real time with a virtual clock that they advance by hand, and
 * turn the main run loop themselves to let completions and the implicit transaction finish.
 */
#include "UIKit/Layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/Transaction.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {
namespace Layer_test {

using gfx::AffineTransform;
using gfx::Point;
using gfx::Rect;

// `what` names the table row or step in the failure text. The small tolerance absorbs rounding
// from the sines and cosines of turned layers.
void expectRectNear(const Rect& a, const Rect& b, const char* what) {
  EXPECT_NEAR(a.x(), b.x(), 1e-9) << what;
  EXPECT_NEAR(a.y(), b.y(), 1e-9) << what;
  EXPECT_NEAR(a.width(), b.width(), 1e-9) << what;
  EXPECT_NEAR(a.height(), b.height(), 1e-9) << what;
}

// Setting a frame is solved for position and bounds. Without a transform the position is the
// frame's origin plus anchor times size: 10 + 0.5 * 100 = 60 and 20 + 0.5 * 50 = 45 in the first
// row. With scale(2, 0.5) the bounds are the frame divided by the scale, so 100 x 50 becomes 50 x
// 100.
TEST(LayerGeometry, FrameFollowsPositionAnchorAndTransform) {
  struct Case {
    const char* name;
    Point anchor;
    AffineTransform transform;
    Rect frame;          // set
    Point position;      // expected
    Rect bounds;         // expected
    Rect frameBack;      // frame() afterwards
  };
  const Case cases[] = {
      {"centre anchor", {0.5, 0.5}, {}, {10, 20, 100, 50}, {60, 45}, {0, 0, 100, 50}, {10, 20, 100, 50}},
      {"top-left anchor", {0, 0}, {}, {10, 20, 100, 50}, {10, 20}, {0, 0, 100, 50}, {10, 20, 100, 50}},
      {"bottom anchor", {0.5, 1}, {}, {0, 0, 40, 40}, {20, 40}, {0, 0, 40, 40}, {0, 0, 40, 40}},
      {"scaled", {0.5, 0.5}, AffineTransform::scale(2, 0.5), {0, 0, 100, 50}, {50, 25}, {0, 0, 50, 100},
       {0, 0, 100, 50}},
  };
  for (const auto& c : cases) {
    auto l = std::make_shared<Layer>();
    // Anchor and transform go in before the frame, because setFrame computes position and bounds
    // from the values they have at that moment.
    l->setAnchorPoint(c.anchor);
    l->setTransform(c.transform);
    l->setFrame(c.frame);
    EXPECT_NEAR(l->position().x, c.position.x, 1e-9) << c.name;
    EXPECT_NEAR(l->position().y, c.position.y, 1e-9) << c.name;
    expectRectNear(l->bounds(), c.bounds, c.name);
    expectRectNear(l->frame(), c.frameBack, c.name);
  }
  // A quarter turn about the centre: the frame is the turned box; setFrame moves, keeps the size.
  auto l = std::make_shared<Layer>();
  l->setFrame({0, 0, 100, 40});
  l->setTransform(AffineTransform::rotation(M_PI / 2));
  // The centre stays at (50, 20) while the 100 x 40 box turns into 40 x 100, so its corner lies at
  // 50 - 20 = 30 and 20 - 50 = -30.
  expectRectNear(l->frame(), {30, -30, 40, 100}, "turned");
  l->setFrame({100, 100, 40, 100});
  expectRectNear(l->frame(), {100, 100, 40, 100}, "turned and moved");
  expectRectNear(l->bounds(), {0, 0, 100, 40}, "turned bounds");
}

TEST(LayerTree, InsertRemoveReplaceAndHitTest) {
  auto root = std::make_shared<Layer>();
  root->setFrame({0, 0, 100, 100});
  auto a = std::make_shared<Layer>(), b = std::make_shared<Layer>(), c = std::make_shared<Layer>();
  root->addSublayer(a);
  root->insertSublayerAtIndex(b, 0);          // b a
  root->insertSublayerAbove(c, b.get());      // b c a
  EXPECT_EQ(root->sublayers(), (std::vector<LayerPtr>{b, c, a}));
  auto d = std::make_shared<Layer>();
  EXPECT_TRUE(root->replaceSublayer(c.get(), d));  // b d a
  EXPECT_EQ(root->sublayers(), (std::vector<LayerPtr>{b, d, a}));
  EXPECT_EQ(c->superlayer(), nullptr);
  // `c` left the tree in the replacement above, so there is nothing to replace and the call
  // answers false.
  EXPECT_FALSE(root->replaceSublayer(c.get(), d));
  a->addSublayer(root);  // a cycle: refused
  EXPECT_EQ(root->superlayer(), nullptr);

  a->setFrame({0, 0, 50, 50});
  b->setFrame({40, 40, 50, 50});
  b->setZPosition(1);  // drawn (and hit) above a although it comes first
  // (45, 45) lies in both frames, a's 0..50 and b's 40..90, so the z position decides. The next
  // points fall in `a` alone, in the root alone, and outside everything.
  EXPECT_EQ(root->hitTest({45, 45}), b);
  EXPECT_EQ(root->hitTest({10, 10}), a);
  EXPECT_EQ(root->hitTest({95, 5}), root);
  EXPECT_EQ(root->hitTest({150, 5}), nullptr);
  // A hidden layer is passed over, and the same point now reaches the layer below.
  b->setHidden(true);
  EXPECT_EQ(root->hitTest({45, 45}), a);
}

// A layer whose drawing takes a sibling out of the tree, or itself (a menu rebuilt when drawn).
class Rebuilding : public Layer {
 public:
  // Runs before Layer::display(), so the tree changes while this layer is still in the middle of
  // being displayed.
  std::function<void()> onDisplay;
  int displays = 0;
  void display() override {
    ++displays;
    if (onDisplay) onDisplay();
    Layer::display();
  }
};

// Drawing that changes the tree mid-pass leaves no layer that needs display undrawn.
TEST(LayerTree, DisplayReachesEveryLayerWhenDrawingChangesTheTree) {
  for (bool removeSelf : {false, true}) {
    SCOPED_TRACE(removeSelf ? "the drawn layer leaves" : "an earlier sibling leaves");
    auto root = std::make_shared<Layer>();
    auto first = std::make_shared<Rebuilding>(), second = std::make_shared<Rebuilding>(),
         third = std::make_shared<Rebuilding>();
    // The local shared pointers keep all three layers alive after one leaves the tree, so its
    // counter can still be read.
    for (auto& l : {first, second, third}) {
      l->setFrame({0, 0, 10, 10});
      root->addSublayer(l);
      l->setNeedsDisplay();
    }
    // A raw pointer on purpose: when `second` removes itself, a shared pointer captured in its own
    // callback would form a cycle and the layer would never be freed.
    Layer* gone = removeSelf ? second.get() : first.get();
    second->onDisplay = [gone] { gone->removeFromSuperlayer(); };
    DisplayCycle::prepare(*root);
    // Exactly 1 rules out both faults of a pass over a changing list: skipping a layer and
    // displaying one twice.
    EXPECT_EQ(first->displays, 1);
    EXPECT_EQ(second->displays, 1);
    EXPECT_EQ(third->displays, 1) << "the layer after the change is displayed too";
    EXPECT_EQ(root->sublayerCount(), 2u);
  }
}

TEST(LayerKeyPaths, ReadAndWriteComponents) {
  auto l = std::make_shared<Layer>();
  l->setFrame({0, 0, 80, 40});
  // Scale first and rotation second is the order in which TransformParts takes a transform apart,
  // so 2, 3 and 0.5 can be read back unmixed and without skew.
  l->setTransform(AffineTransform::scale(2, 3).concat(AffineTransform::rotation(0.5)));
  struct Case {
    const char* path;
    double value;
  };
  // The position is the centre of the 80 x 40 frame, and the later transform does not move it.
  // "transform.scale" reads the mean of 2 and 3. The shadow offset and opacity rows expect the
  // values of a layer on which neither was set.
  const Case reads[] = {{"position.x", 40},          {"position.y", 20},      {"bounds.size.width", 80},
                        {"bounds.origin.y", 0},      {"transform.rotation", 0.5}, {"transform.scale.x", 2},
                        {"transform.scale.y", 3},    {"transform.scale", 2.5}, {"transform.rotation.z", 0.5},
                        {"shadowOffset.height", -3}, {"opacity", 1}};
  for (const auto& c : reads) {
    auto v = valueAs<double>(l->valueForKeyPath(c.path));
    ASSERT_TRUE(v) << c.path;
    EXPECT_NEAR(*v, c.value, 1e-9) << c.path;
  }
  EXPECT_TRUE(l->setValueForKeyPath("transform.rotation", M_PI / 4));
  EXPECT_NEAR(*valueAs<double>(l->valueForKeyPath("transform.rotation")), M_PI / 4, 1e-9);
  EXPECT_NEAR(*valueAs<double>(l->valueForKeyPath("transform.scale.y")), 3, 1e-9);  // other parts kept
  EXPECT_TRUE(l->setValueForKeyPath("position.y", 7));
  EXPECT_EQ(l->position(), (Point{40, 7}));
  EXPECT_TRUE(l->setValueForKeyPath("transform.translation.x", 5));
  EXPECT_NEAR(l->transform().tx, 5, 1e-9);

  // Four ways to miss: an unknown component, an unknown property, a point where a number belongs,
  // and, when reading, an unknown part of a nested value, which gives an empty value.
  EXPECT_FALSE(l->setValueForKeyPath("position.z", 1));
  EXPECT_FALSE(l->setValueForKeyPath("nonsense", 1));
  EXPECT_FALSE(l->setValueForKeyPath("opacity", Point{1, 2}));
  EXPECT_FALSE(hasValue(l->valueForKeyPath("bounds.size.depth")));

  // Round trips for a turn with a shift, a mirrored scale and a pure skew. The parts need not be
  // the numbers the transform was built from; the composed matrix has to match.
  for (AffineTransform t : {AffineTransform::rotation(2.5).concat(AffineTransform::translation(3, 4)),
                            AffineTransform::scale(-1, 2), AffineTransform{1, 0, 0.5, 1, 0, 0}}) {
    AffineTransform back = TransformParts::of(t).compose();
    EXPECT_NEAR(back.a, t.a, 1e-9);
    EXPECT_NEAR(back.b, t.b, 1e-9);
    EXPECT_NEAR(back.c, t.c, 1e-9);
    EXPECT_NEAR(back.d, t.d, 1e-9);
    EXPECT_NEAR(back.tx, t.tx, 1e-9);
  }
}

// The window registry is shared by the whole process, so it is reset before and after each test.
// TearDown first runs the main loop so that work still queued does not reach the next test.
class ImplicitActions : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowRegistry::shared().reset();
    window = std::make_shared<Window>(Rect{0, 0, 100, 100});
    window->makeKeyAndVisible();
    layer = std::make_shared<Layer>();
    window->layer()->addSublayer(layer);
    DisplayCycle::runNow();  // shown once: from now on changes animate
  }
  void TearDown() override {
    fnd::RunLoop::main().runUntilIdle(2);
    WindowRegistry::shared().reset();
  }
  std::shared_ptr<Window> window;
  LayerPtr layer;
};

TEST_F(ImplicitActions, ShownStandAloneLayersAnimateChangesUnlessSwitchedOff) {
  fnd::ScopedVirtualClock clock;
  auto fresh = std::make_shared<Layer>();
  window->layer()->addSublayer(fresh);
  fresh->setOpacity(0.5);  // not shown yet: no action
  // `fresh` is in the window's tree, but no display cycle has run since it was added; being
  // attached is not enough to animate.
  EXPECT_FALSE(fresh->hasAnimations());

  layer->setOpacity(0.2);
  auto a = std::dynamic_pointer_cast<BasicAnimation>(layer->animationForKey("opacity"));
  ASSERT_TRUE(a);
  EXPECT_DOUBLE_EQ(a->effectiveDuration(), 0.25);
  // The animation starts from the opacity before the change, 1.0, although the model already holds
  // 0.2.
  EXPECT_EQ(valueAs<double>(a->fromValue()), 1.0);
  EXPECT_EQ(valueAs<double>(a->toValue()), 0.2);
  EXPECT_DOUBLE_EQ(layer->opacity(), 0.2);                // the model changes at once
  EXPECT_DOUBLE_EQ(layer->presentation().opacity, 1.0);   // the picture follows
  // Half of the 0.25 seconds: 1.0 + (0.2 - 1.0) * 0.5 = 0.6.
  clock->advance(0.125);
  EXPECT_NEAR(layer->presentation().opacity, 0.6, 1e-9);

  Transaction::begin();
  Transaction::setDisableActions(true);
  layer->setPosition({5, 5});
  Transaction::commit();
  EXPECT_EQ(layer->animationForKey("position"), nullptr);

  Transaction::begin();
  Transaction::setAnimationDuration(2);
  layer->setCornerRadius(4);
  Transaction::commit();
  // The duration set inside the transaction replaces the 0.25 seconds seen above for the change
  // made between begin and commit.
  EXPECT_DOUBLE_EQ(layer->animationForKey("cornerRadius")->effectiveDuration(), 2);

  layer->setAction("bounds", nullptr);  // this key never animates
  layer->setBounds({0, 0, 10, 10});
  EXPECT_EQ(layer->animationForKey("bounds"), nullptr);

  // A view's own layer never animates outside an animation block.
  auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
  window->addSubview(view);
  // The view is shown first, so the missing animation below comes from its layer belonging to a
  // view and not from its being new.
  DisplayCycle::runNow();
  view->setAlpha(0.5);
  EXPECT_FALSE(view->layer()->hasAnimations());

  // The implicit transaction: a setting without begin holds for the rest of this turn.
  Transaction::setDisableActions(true);
  layer->setBorderWidth(2);
  EXPECT_EQ(layer->animationForKey("borderWidth"), nullptr);
  // Turning the run loop ends the implicit transaction, and its setting goes with it: actions are
  // enabled again and the depth is back to 0.
  fnd::RunLoop::main().runUntilIdle(2);
  EXPECT_FALSE(Transaction::disableActions());
  EXPECT_EQ(Transaction::depth(), 0u);
}

TEST_F(ImplicitActions, TransactionCompletionWaitsForItsAnimations) {
  fnd::ScopedVirtualClock clock;
  int done = 0;
  Transaction::begin();
  Transaction::setCompletionBlock([&] { ++done; });
  Transaction::setAnimationDuration(1);
  layer->setPosition({50, 50});
  Transaction::commit();
  // Turns the loop while the clock stands still, so a completion that did not wait for the
  // animation would run here and be counted.
  fnd::RunLoop::main().runUntilIdle(2);
  EXPECT_EQ(done, 0);
  // Advances by the full duration of 1 second; the completion is then delivered in the loop turn
  // that follows.
  clock->advance(1);
  fnd::RunLoop::main().runUntilIdle(2);
  EXPECT_EQ(done, 1);

  // Without animations: on the next turn after the commit, once.
  Transaction::begin();
  Transaction::setCompletionBlock([&] { ++done; });
  Transaction::commit();
  // Still 1: commit does not call the block directly, even when there is nothing to wait for.
  EXPECT_EQ(done, 1);
  fnd::RunLoop::main().runUntilIdle(2);
  EXPECT_EQ(done, 2);

  Transaction::commit();  // unmatched: reported, ignored
  EXPECT_EQ(Transaction::depth(), 0u);
}

// Trim limits are fractions of the whole length. Half of the square's 400 is two sides, which end
// at the corner opposite the start, (100, 100).
TEST(ShapePaths, TrimFollowsTheOutlineAcrossSubpaths) {
  gfx::Path square = gfx::Path::rect({0, 0, 100, 100});
  EXPECT_NEAR(pathLength(square), 400, 1e-9);
  gfx::Path half = trimPath(square, 0, 0.5);
  EXPECT_NEAR(pathLength(half), 200, 1e-9);
  ASSERT_TRUE(half.currentPoint());
  EXPECT_NEAR(half.currentPoint()->x, 100, 1e-9);
  EXPECT_NEAR(half.currentPoint()->y, 100, 1e-9);

  gfx::Path two;
  two.moveTo({0, 0});
  two.lineTo({10, 0});
  two.moveTo({0, 10});
  two.lineTo({30, 10});  // total 40
  // The gap between the two lines adds no length. The trimmed path therefore starts at x = 5 on
  // the first line and ends at 20 - 10 = 10 on the second.
  gfx::Path mid = trimPath(two, 0.125, 0.5);  // 5..20: the second half of the first line, then 10 of the second
  EXPECT_NEAR(pathLength(mid), 15, 1e-9);
  EXPECT_EQ(mid.elements().front().points[0], (Point{5, 0}));
  EXPECT_NEAR(mid.currentPoint()->x, 10, 1e-9);
  EXPECT_NEAR(mid.currentPoint()->y, 10, 1e-9);

  // An empty range and a reversed one both give an empty path; a start beyond the end does not
  // wrap around the outline.
  EXPECT_TRUE(trimPath(square, 0.6, 0.6).isEmpty());
  EXPECT_TRUE(trimPath(square, 0.8, 0.2).isEmpty());
  // Curve elements only approximate a circle, so the length is compared with about 314.16 under a
  // much wider tolerance than for straight lines.
  EXPECT_NEAR(pathLength(gfx::Path::ellipse({0, 0, 100, 100})), M_PI * 100, 0.05);
}

}  // namespace Layer_test
}  // namespace ui
