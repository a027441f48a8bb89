/*
 * Checks the view tree and what depends on it: order and ownership of subviews, hooks on moving,
 * resizing and layout, hit testing, coordinate conversion, drawing, focus and windows. The tests
 * build small trees and mostly compare whole orders or logs, so an extra call fails as well as a
 * missing one. Small View subclasses write to a log or counter that the test reads. Layout and
 * drawing are either asked for directly or left to the display cycle, which does its work when the
 * test runs the main loop. Windows are tracked in a registry shared by the process, which the
 * fixture resets around each test.
 */
#include "UIKit/View.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"

namespace ui {
namespace View_test {

using gfx::Point;
using gfx::Rect;
using gfx::Size;

// Called with {} it gives an empty rectangle, which is enough where the shape of the tree matters
// and not its geometry.
ViewPtr makeView(Rect frame, int64_t tag = 0) {
  auto v = std::make_shared<View>(frame);
  v->setTag(tag);
  return v;
}

// Finds the view behind a layer through the layer's delegate. A layer with no view as delegate is
// skipped, so the result can be compared directly with the order of the subviews.
std::vector<View*> layerOrder(const View& v) {
  std::vector<View*> out;
  for (auto& l : v.layer()->sublayers())
    if (auto* d = dynamic_cast<View*>(l->delegate())) out.push_back(d);
  return out;
}

// Returns plain pointers so that the result has the same type as layerOrder() gives; the views
// stay owned by their tree and the test.
std::vector<View*> subviewOrder(const View& v) {
  std::vector<View*> out;
  for (auto& s : v.subviews()) out.push_back(s.get());
  return out;
}

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { WindowRegistry::shared().reset(); }
  void TearDown() override {
    // Lets work that the test left on the main loop finish before the registry is emptied.
    fnd::RunLoop::main().runUntilIdle(2);
    WindowRegistry::shared().reset();
  }
};

// ---------------------------------------------------------------- hierarchy

TEST_F(ViewTest, HierarchyOperationsKeepSubviewsAndLayersInStep) {
  auto root = makeView({0, 0, 100, 100});
  auto a = makeView({}), b = makeView({}), c = makeView({}), d = makeView({});
  root->addSubview(a);
  root->addSubview(b);
  root->insertSubviewAtIndex(c, 1);                 // a c b
  root->insertSubviewBelowSubview(d, a.get());      // d a c b
  EXPECT_EQ(subviewOrder(*root), (std::vector<View*>{d.get(), a.get(), c.get(), b.get()}));
  root->bringSubviewToFront(d.get());               // a c b d
  root->sendSubviewToBack(b.get());                 // b a c d
  // The view already belongs to this root, so it is taken out before its new place is found: b a
  // d, then c above b gives b c a d.
  root->insertSubviewAboveSubview(c, b.get());      // b c a d (moving an existing subview)
  EXPECT_EQ(subviewOrder(*root), (std::vector<View*>{b.get(), c.get(), a.get(), d.get()}));
  root->exchangeSubviewAtIndex(0, 3);               // d c a b
  EXPECT_EQ(subviewOrder(*root), (std::vector<View*>{d.get(), c.get(), a.get(), b.get()}));
  // Comparing once at the end is enough to cover the whole series, since a layer misplaced earlier
  // would normally still be out of step here.
  EXPECT_EQ(layerOrder(*root), subviewOrder(*root));

  // A stand-alone sublayer stays where it is among the subviews' layers.
  auto extra = std::make_shared<Layer>();
  // The layers are now d, c, extra, a, b. A view added next has to land after the last of them,
  // although there are fewer views than layers.
  root->layer()->insertSublayerAbove(extra, c->layer().get());
  auto e = makeView({});
  root->addSubview(e);
  EXPECT_EQ(root->layer()->sublayers().back(), e->layer());

  c->removeFromSuperview();
  EXPECT_EQ(c->superview(), nullptr);
  EXPECT_EQ(c->layer()->superlayer(), nullptr);
  // Removing c leaves the others in order; the extra layer has no view and so does not show up
  // here.
  EXPECT_EQ(subviewOrder(*root), (std::vector<View*>{d.get(), a.get(), b.get(), e.get()}));
}

TEST_F(ViewTest, MovingAViewLeavesItsOldSuperviewAndCyclesAreRefused) {
  auto p1 = makeView({}), p2 = makeView({}), child = makeView({}), grandchild = makeView({});
  p1->addSubview(child);
  child->addSubview(grandchild);
  // No removal is asked for: adding to the second parent takes the child out of the first and
  // brings its own subview along.
  p2->addSubview(child);
  EXPECT_EQ(p1->subviewCount(), 0u);
  EXPECT_EQ(child->superview(), p2);
  EXPECT_TRUE(grandchild->isDescendantOf(p2.get()));
  EXPECT_FALSE(grandchild->isDescendantOf(p1.get()));

  // The chain is p2, child, grandchild, so this would close a ring in which the views own one
  // another.
  grandchild->addSubview(p2);  // p2 is an ancestor: refused
  EXPECT_EQ(p2->superview(), nullptr);
  EXPECT_EQ(grandchild->subviewCount(), 0u);
  // A view is not accepted as its own subview, and the refused call must leave it where it was.
  child->addSubview(child);
  EXPECT_EQ(child->superview(), p2);
}

// A view that puts itself together in its constructor. No shared_ptr owns it at that point, so
// shared_from_this() cannot be used yet and adding a subview must work without it.
class Card : public View {
 public:
  Card() : View(Rect{0, 0, 100, 50}) {
    title = std::make_shared<View>(Rect{0, 0, 100, 20});
    addSubview(title);  // before the card is owned by any shared_ptr
    layer()->addSublayer(std::make_shared<Layer>());
  }
  ViewPtr title;
};

TEST_F(ViewTest, ViewsBuildTheirSubviewsInTheirConstructor) {
  auto card = std::make_shared<Card>();
  EXPECT_EQ(card->subviewCount(), 1u);
  // The link made during construction must lead to the card once a shared_ptr owns it.
  EXPECT_EQ(card->title->superview(), card);
  EXPECT_EQ(card->title->layer()->superlayer(), card->layer());
  auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
  window->addSubview(card);
  EXPECT_EQ(card->title->window(), window);
}

TEST_F(ViewTest, SubviewsAreOwnedAndSuperviewIsWeak) {
  std::weak_ptr<View> weakChild;
  auto parent = makeView({});
  {
    // The inner scope ends the test's own hold on the child, so only the parent can keep it alive
    // after it.
    auto child = makeView({});
    weakChild = child;
    parent->addSubview(child);
  }
  ASSERT_FALSE(weakChild.expired());
  // The pointer from lock() keeps the child alive during the removal and is gone at the end of the
  // statement, so the next line can expect it to be destroyed.
  weakChild.lock()->removeFromSuperview();
  EXPECT_TRUE(weakChild.expired());

  auto orphan = makeView({});
  {
    auto temp = makeView({});
    temp->addSubview(orphan);
  }
  // The parent died with its scope while the subview lived on; the link upwards must then read as
  // null and not point at a dead view.
  EXPECT_EQ(orphan->superview(), nullptr);
}

// Logs the hooks with "v" or "w" for a real argument and "null" for none, so one list shows both
// the order and the direction of a move.
class HookView : public View {
 public:
  HookView(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void willMoveToSuperview(View* s) override { log_->push_back(name_ + ".willMoveToSuperview(" + (s ? "v" : "null") + ")"); }
  void didMoveToSuperview() override { log_->push_back(name_ + ".didMoveToSuperview"); }
  void willMoveToWindow(Window* w) override { log_->push_back(name_ + ".willMoveToWindow(" + (w ? "w" : "null") + ")"); }
  // Takes no argument, so it asks for the window itself; the entry proves that the new window is
  // already in place when the hook runs.
  void didMoveToWindow() override { log_->push_back(name_ + ".didMoveToWindow(" + (window() ? "w" : "null") + ")"); }
  void didAddSubview(View*) override { log_->push_back(name_ + ".didAddSubview"); }
  void willRemoveSubview(View*) override { log_->push_back(name_ + ".willRemoveSubview"); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST_F(ViewTest, HooksRunInPlatformOrderAndReachDescendants) {
  std::vector<std::string> log;
  auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
  auto parent = std::make_shared<HookView>("parent", &log);
  window->addSubview(parent);
  auto child = std::make_shared<HookView>("child", &log);
  auto grand = std::make_shared<HookView>("grand", &log);
  // The pair is joined before it goes into the window, so one later call moves a subtree of two
  // levels.
  child->addSubview(grand);
  log.clear();

  parent->addSubview(child);
  // The window hooks reach the whole subtree, the child before its own subview, and the "will"
  // calls come before the "did" calls. The superview hooks go to the child alone, since the lower
  // view keeps its superview. The parent is told last.
  EXPECT_EQ(log, (std::vector<std::string>{"child.willMoveToSuperview(v)", "child.willMoveToWindow(w)",
                                           "grand.willMoveToWindow(w)", "child.didMoveToWindow(w)",
                                           "grand.didMoveToWindow(w)", "child.didMoveToSuperview",
                                           "parent.didAddSubview"}));
  EXPECT_EQ(grand->window(), window);

  log.clear();
  child->removeFromSuperview();
  // On removal the parent is told in the middle, after the "will" calls and before the "did"
  // calls, while on adding it was told at the end.
  EXPECT_EQ(log, (std::vector<std::string>{"child.willMoveToSuperview(null)", "child.willMoveToWindow(null)",
                                           "grand.willMoveToWindow(null)", "parent.willRemoveSubview",
                                           "child.didMoveToWindow(null)", "grand.didMoveToWindow(null)",
                                           "child.didMoveToSuperview"}));
  EXPECT_EQ(grand->window(), nullptr);

  // Moving within the same window sends no window hooks.
  auto other = std::make_shared<HookView>("other", &log);
  window->addSubview(other);
  parent->addSubview(child);
  log.clear();
  other->addSubview(child);
  // The text "Window" is part of both window hooks and of neither superview hook, so this accepts
  // the superview entries that the move still makes.
  for (const auto& line : log) EXPECT_EQ(line.find("Window"), std::string::npos) << line;
}

TEST_F(ViewTest, ViewWithTagSearchesDepthFirstSelfFirst) {
  auto root = makeView({}, 1);
  // Two views share tag 7: a1, one level deeper, and b, directly under the root. A search level by
  // level would find b first, so the answer tells the two orders apart.
  auto a = makeView({}, 2), a1 = makeView({}, 7), b = makeView({}, 7), b1 = makeView({}, 9);
  root->addSubview(a);
  a->addSubview(a1);
  root->addSubview(b);
  b->addSubview(b1);
  EXPECT_EQ(root->viewWithTag(1), root);
  EXPECT_EQ(root->viewWithTag(7), a1);  // a1 comes before b in depth-first order
  EXPECT_EQ(root->viewWithTag(9), b1);
  EXPECT_EQ(root->viewWithTag(42), nullptr);
  // The search starts with the view it is called on, so b finds itself.
  EXPECT_EQ(b->viewWithTag(7), b);
  b1->setIdentifier("price");
  EXPECT_EQ(root->viewWithIdentifier("price"), b1);
  EXPECT_NE(root->recursiveDescription().find("id = \"price\""), std::string::npos);
}

// ---------------------------------------------------------------- autoresizing and layout

TEST_F(ViewTest, AutoresizingMasksShareTheChangeAmongFlexibleParts) {
  using M = AutoresizingMask;
  // The change is shared in proportion to the old lengths of the flexible parts. Across, the parts
  // are 10, 30 and 60 and the superview gains 100: with all three flexible they gain 10, 30 and
  // 60, so x is 20 and the width 60. With the two margins alone, the left one gains 100 * 10 / 70.
  struct Case {
    const char* name;
    M mask;
    Rect expected;
  };
  // Superview 100x100 -> 200x150; child at (10, 20, 30, 40): right margin 60, bottom margin 40.
  const Case cases[] = {
      {"none", M::None, {10, 20, 30, 40}},
      {"width", M::FlexibleWidth, {10, 20, 130, 40}},
      {"left margin", M::FlexibleLeftMargin, {110, 20, 30, 40}},
      {"right margin only", M::FlexibleRightMargin, {10, 20, 30, 40}},
      {"left and right", M::FlexibleLeftMargin | M::FlexibleRightMargin, {10 + 100 * 10.0 / 70, 20, 30, 40}},
      {"all horizontal", M::FlexibleLeftMargin | M::FlexibleWidth | M::FlexibleRightMargin, {20, 20, 60, 40}},
      {"width and height", M::FlexibleWidth | M::FlexibleHeight, {10, 20, 130, 90}},
      {"top and bottom", M::FlexibleTopMargin | M::FlexibleBottomMargin, {10, 20 + 50 * 20.0 / 60, 30, 40}},
      {"bottom margin", M::FlexibleBottomMargin, {10, 20, 30, 40}},
  };
  for (const auto& c : cases) {
    auto parent = makeView({0, 0, 100, 100});
    auto child = makeView({10, 20, 30, 40});
    child->setAutoresizingMask(c.mask);
    parent->addSubview(child);
    // The mask acts as part of this call; the child's frame is read straight after it without any
    // layout pass.
    parent->setFrame({0, 0, 200, 150});
    Rect f = child->frame();
    EXPECT_NEAR(f.x(), c.expected.x(), 1e-9) << c.name;
    EXPECT_NEAR(f.y(), c.expected.y(), 1e-9) << c.name;
    EXPECT_NEAR(f.width(), c.expected.width(), 1e-9) << c.name;
    EXPECT_NEAR(f.height(), c.expected.height(), 1e-9) << c.name;
  }

  // Off when the superview does not resize its subviews; zero-length flexible parts share equally.
  auto parent = makeView({0, 0, 100, 100});
  // The child has no height, so there is no old length to share by in that direction.
  auto child = makeView({0, 0, 100, 0});
  child->setAutoresizingMask(M::FlexibleWidth | M::FlexibleHeight);
  parent->addSubview(child);
  parent->setAutoresizesSubviews(false);
  // With resizing switched off the child keeps its frame and does not catch up later: the next
  // change is measured from this 50 by 50 size.
  parent->setFrame({0, 0, 50, 50});
  EXPECT_EQ(child->frame(), (Rect{0, 0, 100, 0}));
  parent->setAutoresizesSubviews(true);
  // Changing the bounds resizes subviews just as a new frame does. From 50 by 50 to 100 by 80 the
  // gains are 50 and 30, so the child goes from 100 by 0 to 150 by 30.
  parent->setBounds({0, 0, 100, 80});
  EXPECT_EQ(child->frame(), (Rect{0, 0, 150, 30}));
}

// Logs its name for each layout pass it gets and then runs an optional function, which lets a test
// change frames in the middle of a pass.
class LayoutView : public View {
 public:
  LayoutView(std::string name, std::vector<std::string>* log, std::function<void(LayoutView&)> layout = nullptr)
      : name_(std::move(name)), log_(log), layout_(std::move(layout)) {}
  void layoutSubviews() override {
    log_->push_back(name_);
    if (layout_) layout_(*this);
  }
  // A fixed answer that differs from any size used in the tests, so it is plain where a resulting
  // size came from.
  Size sizeThatFits(Size) const override { return {42, 17}; }

 private:
  std::string name_;
  std::vector<std::string>* log_;
  std::function<void(LayoutView&)> layout_;
};

TEST_F(ViewTest, LayoutRunsTopDownFromTheTopMostMarkedAncestor) {
  std::vector<std::string> log;
  // Declared ahead of the root because the root's layout function refers to it; it must be filled
  // in before the first layout runs.
  std::shared_ptr<LayoutView> child;
  auto root = std::make_shared<LayoutView>("root", &log, [&](LayoutView& self) {
    child->setFrame({0, 0, self.bounds().width() / 2, 10});  // resizes the child: it needs layout too
  });
  auto middle = std::make_shared<LayoutView>("middle", &log);
  child = std::make_shared<LayoutView>("child", &log);
  root->addSubview(middle);
  root->addSubview(child);
  root->layoutIfNeeded();
  // New views start out marked, so the first pass reaches the three of them, the superview first
  // and then its subviews in order.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "middle", "child"}));

  log.clear();
  root->layoutIfNeeded();
  EXPECT_TRUE(log.empty());  // nothing marked

  child->setNeedsLayout();
  root->layoutIfNeeded();
  // A mark on a subview is found from above without laying out the unmarked views on the way.
  EXPECT_EQ(log, (std::vector<std::string>{"child"}));

  // Asked on the child while the root is marked: the root lays out first.
  log.clear();
  root->setFrame({0, 0, 300, 100});
  child->layoutIfNeeded();
  // The request climbs to the root, since the child's frame depends on it: 300 / 2 = 150. The
  // middle view kept its size and was not marked, so it is not in the list.
  EXPECT_EQ(log, (std::vector<std::string>{"root", "child"}));
  EXPECT_EQ(child->frame().width(), 150);

  // The display cycle lays out visible windows on the main loop.
  auto window = std::make_shared<Window>(Rect{0, 0, 320, 480});
  window->addSubview(root);
  window->makeKeyAndVisible();
  // Uses up the layout caused by adding the tree to the window, so that the log cleared next holds
  // the single mark made below.
  fnd::RunLoop::main().runUntilIdle(2);
  log.clear();
  middle->setNeedsLayout();
  // Marking does nothing at once; the layout waits for the loop to run.
  EXPECT_TRUE(log.empty());
  fnd::RunLoop::main().runUntilIdle(2);
  EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
}

TEST_F(ViewTest, SizeToFitKeepsTheOrigin) {
  std::vector<std::string> log;
  auto v = std::make_shared<LayoutView>("v", &log);
  v->setFrame({5, 6, 100, 100});
  v->sizeToFit();
  EXPECT_EQ(v->frame(), (Rect{5, 6, 42, 17}));
  View plain({1, 2, 3, 4});
  // The plain view answers with its present size and takes no account of the size offered.
  EXPECT_EQ(plain.sizeThatFits({100, 100}), (Size{3, 4}));
}

// ---------------------------------------------------------------- hit testing and coordinates

TEST_F(ViewTest, HitTestingSkipsHiddenTransparentAndDisabledViewsAndFollowsTransforms) {
  // Tags name the views in the table below. None of them is 0, which stands there for no view at
  // all.
  auto root = makeView({0, 0, 200, 200}, 1);
  auto hidden = makeView({0, 0, 50, 50}, 2);
  hidden->setHidden(true);
  auto faint = makeView({50, 0, 50, 50}, 3);
  // Just under the limit of 0.01, so the view counts as transparent even though its alpha is not
  // zero.
  faint->setAlpha(0.009);
  auto visible = makeView({50, 0, 50, 50}, 9);  // under `faint`
  auto disabled = makeView({100, 0, 50, 50}, 4);
  disabled->setUserInteractionEnabled(false);
  auto disabledChild = makeView({0, 0, 20, 20}, 5);
  disabled->addSubview(disabledChild);
  auto scaled = makeView({0, 100, 50, 50}, 6);  // scaled 2x about its centre: covers (-25, 75)-(75, 175)
  scaled->setTransform(gfx::AffineTransform::scale(2, 2));
  auto clipper = makeView({150, 150, 40, 40}, 7);
  auto outside = makeView({30, 30, 40, 40}, 8);  // reaches beyond its superview
  clipper->addSubview(outside);
  // Later subviews lie in front, so the faint view covers the visible one with the same frame; the
  // hit has to pass through it.
  for (auto& v : {visible, hidden, faint, disabled, scaled, clipper}) root->addSubview(v);

  // The clipper starts at (150, 150) and is 40 wide and high. The point (185, 185) is (35, 35)
  // inside it and falls on its subview, which starts at 30. The point (195, 195) is (45, 45): on
  // the subview, but past the clipper's edge, so the search never goes down there. The point (-10,
  // 160) is on the scaled view but outside the root, and gives nothing.
  struct Case {
    Point p;
    int64_t tag;  // 0: nothing
  };
  const Case cases[] = {
      {{10, 10}, 1},     // hidden view ignored: the root
      {{60, 10}, 9},     // alpha below 0.01 ignored: the view under it
      {{110, 10}, 1},    // interaction off: neither it nor its subview
      {{70, 160}, 6},    // inside the scaled view only because of its transform
      {{-10, 160}, 0},   // outside the root
      {{185, 185}, 8},   // the subview where it overlaps its superview
      {{195, 195}, 1},   // the subview outside its superview is not found (clipping or not)
      {{250, 10}, 0},
  };
  for (const auto& c : cases) {
    ViewPtr hit = root->hitTest(c.p);
    EXPECT_EQ(hit ? hit->tag() : 0, c.tag) << "at (" << c.p.x << ", " << c.p.y << ")";
  }
  clipper->setClipsToBounds(true);
  // The same answer as without clipping: the flag concerns what is drawn, not what can be hit.
  EXPECT_EQ(root->hitTest({195, 195})->tag(), 1);
  // A root that takes no input hides its whole tree, including the view that was found at this
  // very point before.
  root->setUserInteractionEnabled(false);
  EXPECT_EQ(root->hitTest({60, 10}), nullptr);
}

TEST_F(ViewTest, ConvertsPointsAndRectsThroughTransformsAndWindows) {
  auto w1 = std::make_shared<Window>(Rect{0, 0, 320, 480});
  auto w2 = std::make_shared<Window>(Rect{100, 200, 100, 100});
  auto a = makeView({10, 20, 100, 100});
  auto b = makeView({10, 10, 40, 20});
  b->setTransform(gfx::AffineTransform::rotation(M_PI / 2));  // about b's centre (30, 20) in a
  a->addSubview(b);
  w1->addSubview(a);
  auto c = makeView({5, 5, 10, 10});
  w2->addSubview(c);

  // b's (0, 0) is its top left before the quarter turn: (-20, -10) from the centre, turned to (10, -20).
  Point inA = b->convertPointToView({0, 0}, a.get());
  // The offset from the centre is added back: (30 + 10, 20 - 20) = (40, 0).
  EXPECT_NEAR(inA.x, 40, 1e-9);
  EXPECT_NEAR(inA.y, 0, 1e-9);
  // A null view stands for the window's own coordinates, which adds a's origin: (40 + 10, 0 + 20)
  // = (50, 20).
  Point inWindow = b->convertPointToView({0, 0}, nullptr);
  EXPECT_NEAR(inWindow.x, 50, 1e-9);
  EXPECT_NEAR(inWindow.y, 20, 1e-9);
  Point back = b->convertPointFromView(inWindow, nullptr);
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);

  // Across windows through the screen: w2's (5, 5) is the screen's (105, 205).
  Point inC = a->convertPointToView({95, 185}, c.get());
  EXPECT_NEAR(inC.x, 0, 1e-9);
  EXPECT_NEAR(inC.y, 0, 1e-9);

  Rect r = b->convertRectToView(b->bounds(), a.get());
  // The quarter turn swaps the sides: 40 by 20 becomes 20 by 40 about the same centre (30, 20), so
  // the left edge is 30 - 10 and the top 20 - 20.
  EXPECT_NEAR(r.x(), 20, 1e-9);
  EXPECT_NEAR(r.y(), 0, 1e-9);
  EXPECT_NEAR(r.width(), 20, 1e-9);
  EXPECT_NEAR(r.height(), 40, 1e-9);
  Rect rb = a->convertRectFromView(b->bounds(), b.get());
  EXPECT_NEAR(rb.width(), 20, 1e-9);

  // Bounds origin shifts what a view shows (scrolling).
  a->setBounds({0, 50, 100, 100});
  Point scrolled = b->convertPointToView({0, 0}, w1.get());
  EXPECT_NEAR(scrolled.y, 20 + 0 - 50, 1e-9);
}

// ---------------------------------------------------------------- drawing

class CountingView : public View {
 public:
  using View::View;
  // Atomic, so that it can be raised and read from different threads.
  std::atomic<int> draws{0};
  void drawRect(gfx::Context& ctx, const Rect& rect) override {
    ++draws;
    ctx.setFillColor(gfx::Color::red());
    ctx.fillRect(rect);
  }
};

TEST_F(ViewTest, DrawRectRunsOncePerRequestAndSetNeedsDisplayWorksFromAnyThread) {
  auto v = std::make_shared<CountingView>(Rect{0, 0, 20, 20});
  EXPECT_EQ(v->draws, 0);
  renderToImage(*v, 1);
  renderToImage(*v, 2);
  // Two renderings, at different scales, and one call of drawRect: the drawing is kept until the
  // view is marked again.
  EXPECT_EQ(v->draws, 1);
  v->setNeedsDisplay();
  renderToImage(*v, 1);
  EXPECT_EQ(v->draws, 2);

  // In a visible window the display cycle draws it; a request from another thread gets there.
  auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
  window->addSubview(v);
  window->makeKeyAndVisible();
  // The thread holds its own pointer to the view and is joined at once, so the request has been
  // made before the loop runs; what is tested is that it reaches the main loop.
  std::thread([v] { v->setNeedsDisplay(); }).join();
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return v->draws == 3; }, 5));
  // The wait above stops as soon as the third draw is seen. Running on until idle would bring out
  // a fourth, which the last check rules out.
  fnd::RunLoop::main().runUntilIdle(2);
  EXPECT_EQ(v->draws, 3);
}

// ---------------------------------------------------------------- responders, windows, screen

class FocusView : public View {
 public:
  using View::View;
  bool canBecomeFirstResponder() const override { return true; }
};

TEST_F(ViewTest, FirstResponderNeedsAWindowAndLeavesWithTheView) {
  auto window = std::make_shared<Window>(Rect{0, 0, 100, 100});
  auto holder = makeView({});
  auto field = std::make_shared<FocusView>(Rect{});
  holder->addSubview(field);
  // The view is willing, but it is in no window yet that could record it as first responder.
  EXPECT_FALSE(field->becomeFirstResponder());
  window->addSubview(holder);
  EXPECT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(field->isFirstResponder());
  EXPECT_EQ(window->firstResponder(), field);
  EXPECT_FALSE(makeView({})->becomeFirstResponder());
  EXPECT_EQ(field->nextResponder(), holder);
  // The holder is removed, not the field itself: focus must be given up by a view anywhere in the
  // subtree that leaves.
  holder->removeFromSuperview();
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(window->firstResponder(), nullptr);
}

// Logs "+" when it becomes the key window and "-" when it stops being so.
class KeyWindow : public Window {
 public:
  KeyWindow(Rect frame, std::vector<std::string>* log, std::string name)
      : Window(frame), log_(log), name_(std::move(name)) {}
  void becomeKeyWindow() override { log_->push_back(name_ + "+"); }
  void resignKeyWindow() override { log_->push_back(name_ + "-"); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

TEST_F(ViewTest, WindowsTrackTheKeyWindowAndStackByLevel) {
  std::vector<std::string> log;
  auto main = std::make_shared<KeyWindow>(Rect{0, 0, 320, 480}, &log, "main");
  auto alert = std::make_shared<KeyWindow>(Rect{0, 0, 320, 480}, &log, "alert");
  alert->setWindowLevel(WindowLevel::Alert);
  auto bar = std::make_shared<KeyWindow>(Rect{0, 0, 320, 20}, &log, "bar");
  bar->setWindowLevel(WindowLevel::StatusBar);
  EXPECT_TRUE(main->isHidden());
  EXPECT_EQ(WindowRegistry::shared().keyWindow(), nullptr);

  int becameKey = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "UIWindowDidBecomeKeyNotification", nullptr, [&](const fnd::Notification&) { ++becameKey; });
  // Showing a window this way does not make it key, so "alert+" is not the first entry of the log
  // below.
  alert->setHidden(false);
  main->makeKeyAndVisible();
  bar->setHidden(false);
  // Ordered from back to front by level, and not by when they were shown, which was alert, main,
  // bar.
  EXPECT_EQ(WindowRegistry::shared().visibleWindows(),
            (std::vector<std::shared_ptr<Window>>{main, bar, alert}));
  alert->makeKeyWindow();
  EXPECT_TRUE(alert->isKeyWindow());
  EXPECT_FALSE(main->isKeyWindow());
  alert->setHidden(true);  // the alert goes away: the main window is key again
  // The bar is visible too and has a higher level, but the key status goes back to the main
  // window.
  EXPECT_TRUE(main->isKeyWindow());
  // The old key window resigns before the new one is told.
  EXPECT_EQ(log, (std::vector<std::string>{"main+", "main-", "alert+", "alert-", "main+"}));
  // One for each "+" in the log: main, alert and main again.
  EXPECT_EQ(becameKey, 3);
  // The observer refers to a local counter and the centre is shared, so it has to be taken off
  // before the test ends.
  fnd::NotificationCenter::defaultCenter().removeObserver(token);

  std::weak_ptr<Window> weak = main;
  main.reset();
  EXPECT_TRUE(weak.expired());  // the registry does not keep windows alive
  // The alert is hidden and the main window destroyed, which leaves the bar.
  EXPECT_EQ(WindowRegistry::shared().visibleWindows(), (std::vector<std::shared_ptr<Window>>{bar}));
}

TEST_F(ViewTest, ScreenFollowsTheDeviceProfile) {
  // The device is shared by the process, so its profile is kept here and put back at the end for
  // later tests.
  fnd::DeviceProfile saved = fnd::Device::current().profile();
  fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine("iPhone6,2"));
  EXPECT_EQ(Screen::main().bounds(), (Rect{0, 0, 320, 568}));
  EXPECT_EQ(Screen::main().scale(), 2);
  Screen::setMetrics({375, 812}, 3);
  // The native size is in pixels, the size in points times the scale: 375 * 3 = 1125 and 812 * 3 =
  // 2436.
  EXPECT_EQ(Screen::main().nativeBounds(), (Rect{0, 0, 1125, 2436}));
  // A window made without a frame takes the screen's current bounds.
  EXPECT_EQ(std::make_shared<Window>()->frame(), (Rect{0, 0, 375, 812}));
  fnd::Device::current().setProfile(saved);
}

TEST_F(ViewTest, ClassesAreFoundByName) {
  // A fresh registry, so the names below can come only from the registration call that follows.
  fnd::ClassRegistry registry;
  registerUIKitClasses(registry);
  auto w = registry.createAs<Window>("Window");
  ASSERT_TRUE(w);
  // The object made from a name reports that same name, so the two can be used to go back and
  // forth.
  EXPECT_EQ(w->className(), "Window");
  EXPECT_TRUE(registry.isSubclassOf("Window", "View"));
  EXPECT_TRUE(registry.isSubclassOf("ShapeLayer", "Layer"));
  EXPECT_TRUE(registry.isSubclassOf("SpringAnimation", "BasicAnimation"));
  EXPECT_TRUE(registry.createAs<View>("View"));
}

}  // namespace View_test
}  // namespace ui
