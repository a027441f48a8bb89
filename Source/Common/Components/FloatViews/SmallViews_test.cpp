/*
 * Checks several small views and a repeating timer by their results: star layouts as lists of
 * slots, drawn shapes as pixels, covers by whether they still have a superview. The layout
 * functions are static and are called without a view; the other tests mostly rely on a driver that
 * moves time and sends touches. The timer tests record each callback, so that both the interval
 * and the silence after a pause, a clear or a release can be checked.
 */
#include <gtest/gtest.h>

#include "DecorativeViews.h"
#include "Foundation/NotificationCenter.h"
#include "LoadingTestSupport.h"
#include "StarLevelViews.h"
#include "TimerCenter.h"
#include "UIKit/Application.h"
#include "UIKit/Render.h"

namespace yrk {
namespace SmallViews_test {

using SmallViewTest = test::LoadingWindowTest;

std::vector<StarKind> kinds(const std::vector<StarSlot>& slots) {
  std::vector<StarKind> out;
  for (const auto& s : slots) out.push_back(s.kind);
  return out;
}

TEST(StarLevelViewLayout, DrawsFullHalfAndEmptyStarsUpToTheTotal) {
  using K = StarKind;
  struct Case {
    double level;
    std::vector<StarKind> want;
  };
  // A level above the total is cut off: 7.5 of 5 gives five full stars. With 3.5 there are three
  // full, one half and one empty.
  for (const Case& c : {Case{3.5, {K::Full, K::Full, K::Full, K::Half, K::None}},
                        Case{4.0, {K::Full, K::Full, K::Full, K::Full, K::None}},
                        Case{0, {K::None, K::None, K::None, K::None, K::None}},
                        Case{7.5, {K::Full, K::Full, K::Full, K::Full, K::Full}},
                        Case{4.5, {K::Full, K::Full, K::Full, K::Full, K::Half}}})
    EXPECT_EQ(kinds(StarLevelView::layoutStars(c.level, 5, 2, 16.8)), c.want) << c.level;
  // The height of 16.8 becomes a side of 16 whole points, so the second star starts at 16 + 2 =
  // 18.
  const auto slots = StarLevelView::layoutStars(1.5, 3, 2, 16.8);
  EXPECT_EQ(slots[1].rect, (gfx::Rect{18, 0, 16, 16})) << "squares of the whole height, padding apart";
}

TEST_F(SmallViewTest, StarButtonTakesItsValueFromTheTouchWithTheHeightAsPitch) {
  auto stars = std::make_shared<StarLevelVirudButton>(gfx::Rect{10, 10, 200, 30});
  stars->setTotalStars(5);
  window->addSubview(stars);
  // The value is x divided by the height of 30, rounded up and at least 1: 31 gives 2, while 30
  // still gives 1. The total of 5 does not limit it, so 185 gives 7.
  for (auto [x, want] : {std::pair{31.0, 2u}, {0.0, 1u}, {30.0, 1u}, {185.0, 7u}}) {
    stars->changeStarVal({x, 15});
    EXPECT_EQ(stars->indexVal(), want) << x;
  }
  ASSERT_TRUE(driver.tapAt(*stars, {95, 15}));
  EXPECT_EQ(stars->indexVal(), 4u);

  // Five stars of 24 leave 200 - 120 = 80 points for four gaps of 20, so the second starts at 24 +
  // 20 = 44; its top is (30 - 24) / 2 = 3.
  const auto slots = StarLevelVirudButton::layoutStars(2, 5, 24, {200, 30});
  EXPECT_EQ(kinds(slots), (std::vector<StarKind>{StarKind::Full, StarKind::Full, StarKind::None, StarKind::None, StarKind::None}));
  EXPECT_EQ(slots[1].rect, (gfx::Rect{44, 3, 24, 24})) << "gaps of whole points, centred vertically";
}

struct Listener : TimerCenterController {
  std::vector<std::pair<double, int32_t>> calls;
  void OnTimerCenterNotify(int32_t id) override { calls.emplace_back(fnd::Clock::monotonic(), id); }
};

TEST_F(SmallViewTest, TimerCenterCallsBackEveryIntervalAndAHalfAndPausesWhileInactive) {
  ui::Application app;
  app.launch();
  auto listener = std::make_shared<Listener>();
  auto timer = std::make_shared<TimerCenter>();
  timer->setController(listener);
  timer->resetCountDown(2, 7);
  const double start = fnd::Clock::monotonic();
  // An interval of 2 gives calls at 2.5, 5 and 7.5 s, so 7.6 s is just past the third.
  driver.advance(7.6);
  ASSERT_EQ(listener->calls.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(listener->calls[i].first - start, 2.5 * double(i + 1), 1e-6);
    EXPECT_EQ(listener->calls[i].second, 7);
  }

  app.enterBackground();
  EXPECT_FALSE(timer->isTicking());
  const double countWhenPaused = timer->countDown();
  driver.advance(10);
  EXPECT_EQ(listener->calls.size(), 3u) << "no ticks while inactive";
  EXPECT_EQ(timer->countDown(), countWhenPaused);
  app.enterForeground();
  EXPECT_TRUE(timer->isTicking());
  driver.advance(0.5);
  EXPECT_EQ(timer->countDown(), countWhenPaused - 0.5) << "one tick every half second again";

  timer->clear();
  driver.advance(10);
  EXPECT_EQ(listener->calls.size(), 3u) << "a cleared centre calls nobody";
}

TEST_F(SmallViewTest, TimerCenterStopsWithItsOwner) {
  auto listener = std::make_shared<Listener>();
  std::weak_ptr<TimerCenter> weak;
  {
    auto timer = std::make_shared<TimerCenter>();
    timer->setController(listener);
    timer->resetCountDown(0.5, 1);
    weak = timer;
    // With an interval of 0.5 the calls come 1 s apart, so 1.1 s holds one.
    driver.advance(1.1);
    EXPECT_EQ(listener->calls.size(), 1u);
  }
  EXPECT_TRUE(weak.expired()) << "the run loop's timer does not keep the centre";
  driver.advance(5);
  EXPECT_EQ(listener->calls.size(), 1u);
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidBecomeActiveNotification);
  driver.advance(5);
  EXPECT_EQ(listener->calls.size(), 1u) << "a released centre starts no timer";
}

TEST_F(SmallViewTest, TrianglePointsTheWayItIsToldAndNeedsAColour) {
  auto triangle = std::make_shared<CMTriangleView>(gfx::Rect{0, 0, 20, 10});
  // Draws the view again on each call, so it sees changes made since the last; at scale 1 a point
  // is a pixel.
  const auto alphaAt = [&](double x, double y) {
    return ui::renderToImage(*triangle, 1).colorAt(int(x), int(y)).a;
  };
  EXPECT_EQ(alphaAt(10, 1), 0) << "nothing without a fill colour";
  triangle->setFillColor(gfx::Color::red());
  EXPECT_GT(alphaAt(10, 1), 0.9) << "pointing down-to-up: apex at the top centre";
  EXPECT_EQ(alphaAt(1, 1), 0);
  // At y = 8 the shape reaches from x = 2 to 18, so x = 5 is inside.
  EXPECT_GT(alphaAt(5, 8), 0.9);
  triangle->setTriangleUp(true);
  EXPECT_GT(alphaAt(5, 1), 0.9) << "base along the top";
  EXPECT_EQ(alphaAt(1, 9), 0);
}

// The triangle is outlined with the drawing's own stroke (black, one point) around its fill.
TEST_F(SmallViewTest, TriangleIsOutlinedAroundItsFill) {
  auto triangle = std::make_shared<CMTriangleView>(gfx::Rect{0, 0, 20, 10});
  triangle->setFillColor(gfx::Color::red());
  triangle->setTriangleUp(true);
  const gfx::Image image = ui::renderToImage(*triangle, 2);
  // At scale 2 these are the view points (10, 0) and (10, 3). Half of the one-point stroke lies
  // inside the view and fills a whole pixel row here; at scale 1 it would mix with the fill.
  const gfx::Color edge = image.colorAt(20, 0), inside = image.colorAt(20, 6);
  EXPECT_GT(edge.a, 0.9);
  EXPECT_LT(edge.r, 0.2) << "the base along the top edge carries the outline";
  EXPECT_GT(inside.r, 0.9);
  EXPECT_LT(inside.g, 0.1) << "the inside keeps the fill colour";
}

TEST_F(SmallViewTest, LayerBackgroundKeepsATapOnItsChildAndLeavesOnATapOutside) {
  auto cover = std::make_shared<LayerBackgroundView>(window->bounds(), 0.9);
  auto child = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 80});
  child->setBackgroundColor(gfx::Color::white());
  cover->showLayerBackgroundView(window, child);
  EXPECT_EQ(child->center(), window->center());
  driver.advance(0.3);
  EXPECT_EQ(child->alpha(), 1);
  EXPECT_NEAR(cover->transform().a, 0.91, 1e-9);
  ASSERT_TRUE(driver.tap(*child));
  EXPECT_TRUE(cover->superview());
  ASSERT_TRUE(driver.tapAt(*window, {30, 40}));
  EXPECT_TRUE(cover->superview()) << "leaves at the end of its animation";
  driver.advance(0.3);
  EXPECT_FALSE(cover->superview());

  auto scaled = std::make_shared<ScaleBackgroundView>(window->bounds());
  window->addSubview(scaled);
  EXPECT_TRUE(scaled->viewWithTag(ScaleBackgroundView::kCoverTag));
  ASSERT_TRUE(driver.tap(*scaled));
  // Unlike the cover above, this one is gone without any time passing.
  EXPECT_FALSE(scaled->superview());

  auto spacer = RKSpacer::spacerWithHeight(12);
  EXPECT_EQ(spacer->frame(), (gfx::Rect{0, 0, 0, 12}));
  EXPECT_FALSE(spacer->isUserInteractionEnabled());
}

}  // namespace SmallViews_test
}  // namespace yrk
