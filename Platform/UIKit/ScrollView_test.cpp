/*
 * Drives a scroll view with synthetic drags under a virtual clock and checks offsets and the order
 * of delegate events. The fixture's SetUp makes a 320 x 480 view over 320 x 5000 content with a
 * Recorder as delegate, and some tests call it again to start a second scenario on fresh objects.
 * drag performs a whole gesture, and settle then advances the clock until the resulting motion has
 * ended. The window tests send touch paths through event dispatch instead, and reset that shared
 * state when they finish.
 */
#include "UIKit/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "UIKit/CollectionView.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/TableView.h"
#include "UIKit/Window.h"

namespace ui {
namespace ScrollView_test {

using gfx::Point;
using gfx::Rect;
using gfx::Size;

// Records delegate events by name; runs of didScroll count as one entry.
struct Recorder : ScrollViewDelegate {
  std::vector<std::string> events;
  std::function<void(Point, Point*)> onWillEnd;
  bool allowTop = true;
  ViewPtr zoomView;
  void add(const std::string& e) {
    // A motion sends one didScroll per tick, so collapsing repeats keeps the expected lists
    // independent of the number of ticks. Another event in between starts a new entry.
    if (e == "didScroll" && !events.empty() && events.back() == e) return;
    events.push_back(e);
  }
  void scrollViewDidScroll(ScrollView&) override { add("didScroll"); }
  void scrollViewWillBeginDragging(ScrollView&) override { add("willBeginDragging"); }
  void scrollViewWillEndDragging(ScrollView&, Point v, Point* target) override {
    add("willEndDragging");
    if (onWillEnd) onWillEnd(v, target);
  }
  void scrollViewDidEndDragging(ScrollView&, bool decelerate) override {
    add(decelerate ? "didEndDragging(1)" : "didEndDragging(0)");
  }
  void scrollViewWillBeginDecelerating(ScrollView&) override { add("willBeginDecelerating"); }
  void scrollViewDidEndDecelerating(ScrollView&) override { add("didEndDecelerating"); }
  void scrollViewDidEndScrollingAnimation(ScrollView&) override { add("didEndScrollingAnimation"); }
  ViewPtr viewForZoomingInScrollView(ScrollView&) override { return zoomView; }
  void scrollViewDidZoom(ScrollView&) override { add("didZoom"); }
  bool scrollViewShouldScrollToTop(ScrollView&) override { return allowTop; }
  void scrollViewDidScrollToTop(ScrollView&) override { add("didScrollToTop"); }
};

class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scroll = std::make_shared<ScrollView>(Rect{0, 0, 320, 480});
    scroll->setContentSize({320, 5000});
    rec = std::make_shared<Recorder>();
    // The scroll view keeps only a weak pointer to its delegate, so `rec` must hold it for the
    // whole test.
    scroll->setDelegate(rec);
  }
  // Ten seconds outlasts these glides: one of 499.5 points at the normal rate comes within half a
  // point after about 3.45 s.
  void settle(double seconds = 10) { clock->advanceStepwise(seconds); }
  // A vertical drag of the finger from y0 to y1 at x = 100, lifted with `velocity` (pt/s).
  void drag(double y0, double y1, Point velocity) {
    // A drag from 300 to 200 takes the offset from 0 to 50 to 100. The lifting velocity is passed
    // in, not derived from the moves, and no clock time passes.
    scroll->beginDrag({100, y0});
    scroll->dragTo({100, (y0 + y1) / 2});
    scroll->dragTo({100, y1});
    scroll->endDrag(velocity);
  }

  // Declared first so that it is destroyed last, after the scroll view has stopped its timer.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ScrollView> scroll;
  std::shared_ptr<Recorder> rec;
};

using Events = std::vector<std::string>;

TEST_F(ScrollViewTest, DragEventOrder) {
  const Events dragged{"willBeginDragging", "didScroll", "willEndDragging"};
  auto with = [&](Events tail) {
    Events e = dragged;
    e.insert(e.end(), tail.begin(), tail.end());
    return e;
  };
  struct Case {
    const char* name;
    bool paging;
    Size content;
    Point velocity;
    double finalY;  // NaN: not checked exactly
    Events events;
  };
  // All drags leave the offset at 100. Lifting at 1 point per ms adds about 499.5. With paging,
  // 0.5 per ms is past the 0.05 threshold and goes on to 480, while at rest 100 / 480 is only 0.21
  // of a page and falls back to 0.
  const Case cases[] = {
      {"no deceleration", false, {320, 5000}, {0, 0}, 100, with({"didEndDragging(0)"})},
      {"deceleration", false, {320, 5000}, {0, 1000}, 100 + 1 / -std::log(0.998),
       with({"didEndDragging(1)", "willBeginDecelerating", "didScroll", "didEndDecelerating"})},
      {"paging forward", true, {320, 480 * 3}, {0, 500}, 480,
       with({"didEndDragging(1)", "willBeginDecelerating", "didScroll", "didEndDecelerating"})},
      {"paging falls back", true, {320, 480 * 3}, {0, 0}, 0,
       with({"didEndDragging(1)", "willBeginDecelerating", "didScroll", "didEndDecelerating"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    scroll->setPagingEnabled(c.paging);
    scroll->setContentSize(c.content);
    drag(300, 200, c.velocity);
    EXPECT_FALSE(scroll->isTracking());
    EXPECT_FALSE(scroll->isDragging());
    settle();
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(rec->events, c.events);
    EXPECT_NEAR(scroll->contentOffset().y, c.finalY, 0.01);
  }
}

TEST_F(ScrollViewTest, DecelerationFollowsRateAndDelegateTarget) {
  scroll->setDecelerationRate(ScrollView::kDecelerationRateFast);
  scroll->setDecelerationRate(1.5);  // ignored
  EXPECT_EQ(scroll->decelerationRate(), 0.99);
  Point seenVelocity;
  rec->onWillEnd = [&](Point v, Point*) { seenVelocity = v; };
  drag(300, 200, {0, 2000});
  EXPECT_EQ(seenVelocity.y, 2.0);  // points per millisecond
  EXPECT_TRUE(scroll->isDecelerating());
  settle();
  // At 0.99 a speed of 2 points per ms covers about 199 points, so the view rests near 299.
  EXPECT_NEAR(scroll->contentOffset().y, 100 + 2 / -std::log(0.99), 0.01);

  // The delegate moves the stop point; far past the end it is clamped to the content.
  SetUp();
  rec->onWillEnd = [&](Point, Point* target) { target->y = 1234; };
  drag(300, 200, {0, 800});
  settle();
  // Exact comparison works because finishMotion applies the target itself, not the last point of
  // the curve.
  EXPECT_EQ(scroll->contentOffset().y, 1234);
  SetUp();
  // Projects to about five million points, which endDrag clamps to the largest offset, 4520.
  drag(300, 200, {0, 1e7});
  settle();
  EXPECT_EQ(scroll->contentOffset().y, 5000 - 480);
}

TEST_F(ScrollViewTest, RubberBandAndBounceBack) {
  scroll->setContentInset({10, 0, 20, 0});
  EXPECT_EQ(scroll->minimumContentOffset(), (Point{0, -10}));
  EXPECT_EQ(scroll->maximumContentOffset(), (Point{0, 5020 - 480}));
  scroll->setContentOffset({0, -10});
  rec->events.clear();
  scroll->beginDrag({100, 100});
  scroll->dragTo({100, 300});  // 200 past the top edge: the content follows half as far
  // The finger asks for -10 - 200 = -210, which is 200 beyond -10 and is halved to -110.
  EXPECT_EQ(scroll->contentOffset().y, -110);
  scroll->endDrag({0, 0});
  EXPECT_EQ(rec->events.back(), "willBeginDecelerating");
  settle();
  EXPECT_EQ(scroll->contentOffset().y, -10);
  EXPECT_EQ(rec->events.back(), "didEndDecelerating");

  // Without bouncing the content stops at the edge and nothing is owed.
  SetUp();
  scroll->setBounces(false);
  drag(100, 300, {0, 0});
  EXPECT_EQ(scroll->contentOffset().y, 0);
  EXPECT_FALSE(scroll->isDecelerating());

  // Short content scrolls only with alwaysBounceVertical.
  SetUp();
  // Content shorter than the view leaves a range of one point, 0 to 0, so dragTo drops the
  // vertical movement.
  scroll->setContentSize({320, 100});
  drag(300, 200, {0, 0});
  EXPECT_EQ(scroll->contentOffset().y, 0);
  EXPECT_EQ(std::count(rec->events.begin(), rec->events.end(), "didScroll"), 0);
  scroll->setAlwaysBounceVertical(true);
  scroll->beginDrag({100, 300});
  scroll->dragTo({100, 200});
  EXPECT_EQ(scroll->contentOffset().y, 50);
  scroll->endDrag({0, 0});
  settle();
  EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(ScrollViewTest, DirectionalLockKeepsTheFirstAxis) {
  scroll->setContentSize({2000, 5000});
  scroll->setDirectionalLockEnabled(true);
  scroll->beginDrag({200, 300});
  // The move is 50 across and 10 up, which locks the horizontal axis; the next one asks for 100
  // both ways and only the horizontal part is used.
  scroll->dragTo({150, 290});  // mostly horizontal
  scroll->dragTo({100, 200});
  EXPECT_EQ(scroll->contentOffset(), (Point{100, 0}));
  scroll->endDrag({0, 0});
}

TEST_F(ScrollViewTest, AnimatedOffsetEndsWithScrollingAnimation) {
  scroll->setContentOffset({0, 300}, true);
  EXPECT_TRUE(scroll->isScrollAnimating());
  clock->advanceStepwise(0.15);
  // Half the duration is about the middle of the curve, but ticks need not fall exactly there, so
  // only the bounds are checked.
  const double mid = scroll->contentOffset().y;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 300);
  settle(1);
  EXPECT_EQ(scroll->contentOffset().y, 300);
  EXPECT_EQ(rec->events, (Events{"didScroll", "didEndScrollingAnimation"}));

  // A new drag stops the animation where it is.
  rec->events.clear();
  scroll->setContentOffset({0, 0}, true);
  clock->advanceStepwise(0.1);
  scroll->beginDrag({10, 10});
  EXPECT_FALSE(scroll->isScrollAnimating());
  scroll->endDrag({0, 0});
  settle(1);
  // Stopping a motion sends no end event, and lifting without a move inside the range owes no
  // bounce back.
  EXPECT_EQ(rec->events, (Events{"didScroll"}));
}

TEST_F(ScrollViewTest, TrackingRunsTheLoopInTrackingMode) {
  fnd::RunLoop& loop = fnd::RunLoop::main();
  int defaultFires = 0, commonFires = 0;
  auto d = fnd::Timer::create(0.1, true, [&](fnd::Timer&) { ++defaultFires; });
  auto c = fnd::Timer::create(0.1, true, [&](fnd::Timer&) { ++commonFires; });
  loop.addTimer(d, fnd::kRunLoopDefaultMode);
  loop.addTimer(c, fnd::kRunLoopCommonModes);
  std::string modeSeen;
  auto probe = fnd::Timer::create(0.05, false, [&](fnd::Timer&) { modeSeen = loop.currentMode(); });
  loop.addTimer(probe, fnd::kRunLoopCommonModes);

  scroll->beginDrag({100, 300});
  scroll->dragTo({100, 250});
  scroll->holdDrag(1.0);
  EXPECT_EQ(modeSeen, fnd::kRunLoopTrackingMode);
  EXPECT_EQ(defaultFires, 0);
  // Ten firings are due in one second; nine leaves room for one at the very end.
  EXPECT_GE(commonFires, 9);
  scroll->endDrag({0, 0});
  clock->advanceStepwise(0.15);
  EXPECT_GE(defaultFires, 1);  // the paused timer fires again once the finger is up
  // Both timers repeat on the main loop and write to locals of this test, so they must be stopped
  // before it returns.
  d->invalidate();
  c->invalidate();
}

TEST_F(ScrollViewTest, ScrollToTopAsksTheDelegate) {
  scroll->setContentOffset({0, 800});
  rec->events.clear();
  rec->allowTop = false;
  EXPECT_FALSE(scroll->scrollToTop());
  rec->allowTop = true;
  scroll->setScrollsToTop(false);
  EXPECT_FALSE(scroll->scrollToTop());
  scroll->setScrollsToTop(true);
  EXPECT_TRUE(scroll->scrollToTop());
  settle(1);
  EXPECT_EQ(scroll->contentOffset().y, 0);
  // didScrollToTop takes the place of didEndScrollingAnimation, although the same kind of motion
  // runs.
  EXPECT_EQ(rec->events, (Events{"didScroll", "didScrollToTop"}));
}

TEST_F(ScrollViewTest, ZoomScalesTheZoomingViewWithinLimits) {
  scroll->setZoomScale(2);  // no zooming view: nothing happens
  EXPECT_EQ(scroll->zoomScale(), 1);
  rec->zoomView = std::make_shared<View>(Rect{0, 0, 100, 200});
  scroll->addSubview(rec->zoomView);
  scroll->setMinimumZoomScale(0.5);
  scroll->setMaximumZoomScale(4);
  scroll->setZoomScale(8);
  EXPECT_EQ(scroll->zoomScale(), 4);
  EXPECT_EQ(scroll->contentSize(), (Size{400, 800}));
  EXPECT_EQ(rec->zoomView->frame(), (Rect{0, 0, 400, 800}));
  EXPECT_EQ(rec->events.back(), "didZoom");
  scroll->setZoomScale(0.1);
  EXPECT_EQ(scroll->zoomScale(), 0.5);
  // Computed from the view's unscaled 100 x 200 bounds, not from the 400 x 800 it was just zoomed
  // to.
  EXPECT_EQ(scroll->contentSize(), (Size{50, 100}));
}

TEST_F(ScrollViewTest, TouchDragThroughThePanRecogniser) {
  auto window = std::make_shared<Window>(Rect{0, 0, 320, 480});
  window->makeKeyAndVisible();
  window->addSubview(scroll);
  // The recogniser is made when the view enters a window, so adding the view above must already
  // have installed it.
  ASSERT_TRUE(scroll->panGestureRecognizer());
  std::vector<Point> path;
  for (double y = 400; y >= 100; y -= 20) path.push_back({100, y});
  events::drag(*window, path);
  // The content followed the finger up by 300 less the recogniser's 10-point start.
  EXPECT_GE(scroll->contentOffset().y, 289);
  ASSERT_GE(rec->events.size(), 4u);
  EXPECT_EQ((Events(rec->events.begin(), rec->events.begin() + 3)),
            (Events{"willBeginDragging", "didScroll", "willEndDragging"}));
  EXPECT_EQ(rec->events[3], "didEndDragging(1)");  // the finger was still moving
  settle();
  EXPECT_EQ(rec->events.back(), "didEndDecelerating");
  EXPECT_GT(scroll->contentOffset().y, 300);
  resetEventDispatch();
}

// A vertical list inside a horizontal pager: a sideways drag over the list turns the pager,
// an upward one scrolls the list. A list that bounces sideways keeps a sideways drag; one that
// scrolls nowhere leaves it to the pager.
TEST_F(ScrollViewTest, DragAlongAnAxisTheViewCannotScrollGoesToTheEnclosingOne) {
  auto window = std::make_shared<Window>(Rect{0, 0, 320, 480});
  window->makeKeyAndVisible();
  auto pager = std::make_shared<ScrollView>(Rect{0, 0, 320, 480});
  pager->setContentSize({960, 480});
  pager->setPagingEnabled(true);
  pager->setBounces(false);
  window->addSubview(pager);
  pager->addSubview(scroll);  // 320 x 480 with content 320 x 5000, on the first page
  auto sideways = [&] {
    std::vector<Point> path;
    // The path covers 240 of the page's 320 points, well over half, so the distance alone is
    // enough to turn the pager.
    for (double x = 300; x >= 60; x -= 20) path.push_back({x, 240});
    events::drag(*window, path);
    settle();
    const Point turned = pager->contentOffset();
    // Puts the pager back on its first page so that the next call starts from the same place.
    pager->setContentOffset({0, 0});
    return turned;
  };
  EXPECT_EQ(sideways(), (Point{320, 0})) << "the list kept the sideways drag";
  EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));

  std::vector<Point> up;
  for (double y = 400; y >= 100; y -= 20) up.push_back({100, y});
  events::drag(*window, up);
  settle();
  EXPECT_GT(scroll->contentOffset().y, 280);
  EXPECT_EQ(pager->contentOffset(), (Point{0, 0}));

  // Bouncing sideways makes scrollsHorizontally true though the range is empty, so the list's own
  // pan begins and the pager stays.
  scroll->setAlwaysBounceHorizontal(true);
  EXPECT_EQ(sideways(), (Point{0, 0})) << "a list that bounces sideways gave the drag away";
  scroll->setAlwaysBounceHorizontal(false);

  scroll->setContentOffset({0, 0});
  scroll->setContentSize({320, 100});
  EXPECT_EQ(sideways(), (Point{320, 0})) << "a short list kept the sideways drag";
  resetEventDispatch();
}

TEST(ScrollClassesTest, FoundByName) {
  fnd::ClassRegistry registry;
  registerUIKitScrollClasses(registry);
  for (const char* name : {"ScrollView", "TableView", "TableViewCell", "CollectionView", "CollectionViewCell"})
    EXPECT_TRUE(registry.contains(name)) << name;
  // Creating the table view as a ScrollView also checks that it is usable through its base class.
  EXPECT_TRUE(registry.createAs<ScrollView>("TableView"));
}

}  // namespace ScrollView_test
}  // namespace ui
