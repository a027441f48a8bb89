#include "YRKSegmentControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoadingTestSupport.h"
#include "NSString+Util.h"
#include "SegmentBarsTestSupport.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKSegmentControl_test {

std::vector<YRKSegmentConfigPtr> configs(std::initializer_list<const char*> titles) {
  std::vector<YRKSegmentConfigPtr> out;
  for (const char* title : titles) out.push_back(std::make_shared<YRKSegmentConfig>(title));
  return out;
}

double textWidth(const std::string& text, const gfx::Font& font) {
  return NSString_getTextSize::getTextSize(fnd::Value(text), font).width;
}

class SegmentBarTest : public test::LoadingWindowTest {
 protected:
  std::shared_ptr<YRKSegmentControl> show(std::shared_ptr<YRKSegmentControl> bar,
                                          const std::vector<YRKSegmentConfigPtr>& segments) {
    log.attach(*bar);
    bar->setSegments(segments);
    window->addSubview(bar);
    driver.runUntilIdle();
    return bar;
  }
  int64_t shownSelected(const YRKSegmentControl& bar) {
    int64_t found = -1;
    for (size_t i = 0; i < bar.segmentViews().size(); ++i)
      if (bar.segmentViews()[i]->isSelected()) {
        EXPECT_EQ(found, -1) << "two items show selected";
        found = int64_t(i);
      }
    return found;
  }

  test::ScopedRedPointStore redPoints;
  test::EventLog log;
};

TEST_F(SegmentBarTest, PresetsSetTheirLookAndTheFirstDrawReportsSegmentZeroOnce) {
  using Factory = std::function<std::shared_ptr<YRKSegmentControl>(const gfx::Rect&)>;
  struct Case {
    const char* name;
    Factory make;
    uint64_t style;
    int64_t maxVisible;
    double thickness, cornerRadius, splitWidth, duration, expandPad;
    uint64_t hierarchy;
  };
  const Case cases[] = {
      {"common", YRKSegmentControl::commonSegmentWithFrame, 1, 3, 0, 10, 0, 0.2, 0, 0},
      {"EX", YRKSegmentControl::commonSegmentEXWithFrame, 0, 6, 2, 0, 0, 0.2, 0, 1},
      {"news", YRKSegmentControl::commonSegmentNewsWithFrame, 0, 6, 0, 10, 0, 0.0001, 0, 0},
      {"subtitles", YRKSegmentControl::commonSegmentSubTitlesWithFrame, 1, 3, 2, 0, 0, 0.2, 20, 1},
      {"navigation", YRKSegmentControl::commonSegmentNavigationWithFrame, 0, 3, 0, 0, 1, 0.2, 0, 0},
      {"marquee", YRKSegmentControl::commonSegmentMarqueeWithFrame, 0, 3, 0, 0, 1, 0.2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = show(c.make({0, 0, 320, 35}), configs({"沪深", "港股", "美股"}));
    EXPECT_EQ(log.take(), std::vector<std::string>{"changed"});
    EXPECT_EQ(bar->selectedSegmentIndex(), 0);
    EXPECT_EQ(bar->style(), c.style);
    // A fitted bar with fewer segments than it may show takes their number.
    EXPECT_EQ(bar->maxVisibleCount(), c.maxVisible);
    EXPECT_EQ(bar->indicatorThickness(), c.thickness);
    EXPECT_EQ(bar->indicatorCornerRadius(), c.cornerRadius);
    EXPECT_EQ(bar->splitWidth(), c.splitWidth);
    EXPECT_EQ(bar->animationDuration(), c.duration);
    EXPECT_EQ(bar->expandPad(), c.expandPad);
    ASSERT_TRUE(bar->textFont() && bar->selectedTextFont());
    ASSERT_EQ(bar->segmentViews().size(), 3u);
    EXPECT_EQ(shownSelected(*bar), 0);
    EXPECT_EQ(bar->splitViews().size(), c.splitWidth > 0 ? 2u : 0u);
    // The indicator sits behind the items or in front of them.
    const auto strip = bar->contentScrollView()->subviews();
    EXPECT_EQ(c.hierarchy == 0 ? strip.front() : strip.back(), bar->indicatorView());
    bar->removeFromSuperview();
  }
}

TEST_F(SegmentBarTest, ThemeChangeRecoloursTheItemsAtOnce) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  auto bar = show(YRKSegmentControl::commonSegmentEXWithFrame({0, 0, 300, 35}), configs({"a", "b"}));
  const auto itemsBefore = bar->segmentViews();
  const gfx::Color light = itemsBefore[1]->normalBackgroundColor();
  themes.changeThemeWithIndex(0);
  EXPECT_NE(bar->backgroundColor(), light);
  EXPECT_EQ(itemsBefore[1]->normalBackgroundColor(), bar->backgroundColor());
  EXPECT_EQ(itemsBefore[1]->textColor(), bar->textColor());
  themes.changeThemeWithIndex(start);
}

TEST_F(SegmentBarTest, SelectionRequestedBeforeItemsIsServedByTheFirstDrawOnly) {
  auto bar = std::make_shared<YRKSegmentControl>(gfx::Rect{0, 0, 320, 35});
  log.attach(*bar);
  bar->setSelectedSegmentIndex(2);
  EXPECT_EQ(bar->selectedSegmentIndex(), -1) << "no items yet";
  EXPECT_TRUE(log.take().empty());
  bar->setSegments(configs({"a", "b", "c", "d"}));
  window->addSubview(bar);
  driver.runUntilIdle();
  EXPECT_EQ(bar->selectedSegmentIndex(), 2);
  EXPECT_EQ(log.take(), std::vector<std::string>{"changed"});

  // The user goes back to segment 0; a later rebuild (new frame) must keep that choice.
  bar->setSelectedSegmentIndex(0);
  driver.runUntilIdle();
  EXPECT_EQ(log.take(), std::vector<std::string>{"changed"});
  bar->setFrame({0, 0, 300, 35});
  driver.runUntilIdle();
  EXPECT_EQ(bar->selectedSegmentIndex(), 0);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(SegmentBarTest, OutOfRangeIndexesAndTaps) {
  auto bar = show(YRKSegmentControl::commonSegmentEXWithFrame({0, 0, 320, 35}), configs({"a", "b", "c", "d"}));
  log.take();

  bar->setSelectedSegmentIndex(4);
  EXPECT_EQ(bar->selectedSegmentIndex(), -1) << "the count itself leaves nothing selected";
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(shownSelected(*bar), 0) << "the items keep their look";
  bar->setSelectedSegmentIndex(0);
  log.take();
  bar->setSelectedSegmentIndex(9);
  EXPECT_EQ(bar->selectedSegmentIndex(), 0);
  EXPECT_EQ(log.take(), std::vector<std::string>{"changed"}) << "9 differs from 0, so it counts as a change";

  ASSERT_TRUE(driver.tap(*bar->segmentViews()[0]));
  EXPECT_EQ(log.take(), std::vector<std::string>{"up"}) << "the selected item: touch-up only";
  ASSERT_TRUE(driver.tap(*bar->segmentViews()[2]));
  EXPECT_EQ(log.take(), (std::vector<std::string>{"changed", "up"}));
  EXPECT_EQ(bar->selectedSegmentIndex(), 2);
  driver.advance(0.5);
  EXPECT_EQ(shownSelected(*bar), 2);
  EXPECT_DOUBLE_EQ(bar->indicatorView()->center().x, bar->segmentViews()[2]->center().x);

  bar->selectNoneSegment();
  EXPECT_EQ(shownSelected(*bar), -1);
  EXPECT_TRUE(bar->indicatorView()->isHidden());
  bar->setSelectedSegmentIndex(2);
  EXPECT_TRUE(log.take().empty()) << "the same index again is no change";
  EXPECT_FALSE(bar->indicatorView()->isHidden());
  EXPECT_EQ(shownSelected(*bar), 2);
}

TEST_F(SegmentBarTest, FittedLayoutSharesTheFreeWidthOfTheVisibleSegments) {
  auto bar = std::make_shared<YRKSegmentControl>(gfx::Rect{0, 0, 320, 40});
  const gfx::Font font = gfx::Font::systemFont(15);
  bar->setTextFont(font);
  bar->setSelectedTextFont(font);
  bar->setStyle(1);
  bar->setMaxVisibleCount(5);
  bar->setExpandPad(20);
  const std::vector<std::string> titles = {"自选", "沪深", "港股通", "美股市场", "全球指数期货"};
  std::vector<YRKSegmentConfigPtr> segments;
  double sum = 0;
  for (const auto& t : titles) {
    segments.push_back(std::make_shared<YRKSegmentConfig>(t));
    sum += textWidth(t, font);
  }
  show(bar, segments);
  const double padding = (320 + 20 - sum) / 5;
  ASSERT_EQ(bar->segmentFrames().size(), 5u);
  double x = 0;
  for (size_t i = 0; i < titles.size(); ++i) {
    const gfx::Rect r = bar->segmentFrames()[i];
    EXPECT_NEAR(r.origin.x, x, 1e-9);
    EXPECT_NEAR(r.width(), textWidth(titles[i], font) + padding, 1e-9);
    EXPECT_EQ(r.height(), 40);
    x += r.width();
  }
  EXPECT_NEAR(x, 340, 1e-9) << "the visible segments fill the bar plus the extra width";
  EXPECT_NEAR(bar->contentScrollView()->contentSize().width, 340, 1e-9);

  // The last segment scrolls fully into view when it is selected.
  bar->setSelectedSegmentIndex(4);
  driver.advance(1);
  EXPECT_NEAR(bar->contentScrollView()->contentOffset().x, 20, 1e-9);
  EXPECT_EQ(shownSelected(*bar), 4);
}

TEST_F(SegmentBarTest, IndicatorIsABarUnderTheTitleOrABoxAroundIt) {
  const gfx::Font font = gfx::Font::systemFont(15);
  const gfx::Size title = NSString_getTextSize::getTextSize(fnd::Value("行情"), font);
  for (double thickness : {2.0, 0.0}) {
    SCOPED_TRACE(thickness);
    auto bar = std::make_shared<YRKSegmentControl>(gfx::Rect{0, 0, 300, 35});
    bar->setTextFont(font);
    bar->setSelectedTextFont(font);
    bar->setIndicatorThickness(thickness);
    show(bar, configs({"行情", "行情", "行情"}));
    bar->setSelectedSegmentIndex(1, false);
    const gfx::Rect f = bar->indicatorView()->frame();
    EXPECT_NEAR(f.width(), title.width + 10, 1e-9);
    EXPECT_NEAR(f.midX(), 150, 1e-9);
    if (thickness > 0) {
      EXPECT_EQ(f.origin.y, 33);
      EXPECT_EQ(f.height(), 2);
    } else {
      EXPECT_NEAR(f.height(), 1.2 * title.height, 1e-9);
      EXPECT_NEAR(f.origin.y, (35 - title.height) / 2 - title.height / 10, 1e-9);
    }
    bar->removeFromSuperview();
  }
}

TEST_F(SegmentBarTest, IndicatorFollowsThePagingOffset) {
  auto bar = show(YRKSegmentControl::commonSegmentEXWithFrame({0, 0, 300, 35}), configs({"a", "b", "c"}));
  const double page = 320, content = 3 * page;
  const auto centre = [&](int i) { return bar->segmentViews()[size_t(i)]->center().x; };
  bar->setIndicatorOffsetWithOffset(0, content);
  bar->setIndicatorOffsetWithOffset(0.25 * page, content);  // moving right from segment 0
  EXPECT_EQ(bar->diretion(), 2u);
  EXPECT_NEAR(bar->indicatorView()->center().x, centre(0) + 0.25 * (centre(1) - centre(0)), 1e-9);
  EXPECT_EQ(shownSelected(*bar), 0) << "under half way the first item stays selected";
  bar->setIndicatorOffsetWithOffset(0.75 * page, content);
  EXPECT_NEAR(bar->indicatorView()->center().x, centre(0) + 0.75 * (centre(1) - centre(0)), 1e-5);
  EXPECT_EQ(shownSelected(*bar), 1) << "past half way the next item shows selected";
  EXPECT_EQ(bar->selectedSegmentIndex(), 0) << "the page selects when scrolling stops";

  bar->setIndicatorOffsetWithOffset(0.4 * page, content);  // back towards segment 0
  EXPECT_EQ(bar->diretion(), 1u);
  EXPECT_EQ(shownSelected(*bar), 0);
  const double before = bar->indicatorView()->center().x;
  bar->setIndicatorOffsetWithOffset(content, content);  // past the last page: ignored
  EXPECT_EQ(bar->indicatorView()->center().x, before);
  bar->setIndicatorOffsetWithOffset(-5, content);
  EXPECT_EQ(bar->indicatorView()->center().x, before);
}

TEST_F(SegmentBarTest, RedPointsComeFromTheStoreAndGoWithATap) {
  redPoints.markUnseen({41, 42});
  auto segments = configs({"资讯", "公告", "研报"});
  segments[1]->setCountID(41);
  segments[2]->setCountID(43);
  auto bar = show(YRKSegmentControl::commonSegmentEXWithFrame({0, 0, 300, 35}), segments);

  bar->refreshRedPoints();
  EXPECT_TRUE(segments[1]->hasRedpoint());
  EXPECT_FALSE(segments[2]->hasRedpoint()) << "menu 43 has no entry";
  driver.runUntilIdle();
  ui::renderToImage(*window, 1);
  const auto& item = *bar->segmentViews()[1];
  const gfx::Rect dot = item.redPointRect();
  ASSERT_FALSE(dot.isEmpty()) << "the item draws its red point";
  EXPECT_EQ(dot.origin.y, 4);
  EXPECT_LE(dot.maxX(), item.bounds().width() - 3);

  ASSERT_TRUE(driver.tap(*bar->segmentViews()[1]));
  EXPECT_FALSE(segments[1]->hasRedpoint());
  EXPECT_FALSE(redPoints.store().isUnseen(41)) << "the tap told the store";
  ui::renderToImage(*window, 1);
  EXPECT_TRUE(bar->segmentViews()[1]->redPointRect().isEmpty());

  // Everything seen: nothing is set and nothing is rebuilt.
  const auto itemsBefore = bar->segmentViews();
  bar->refreshRedPoints();
  driver.runUntilIdle();
  EXPECT_EQ(bar->segmentViews(), itemsBefore);
  EXPECT_TRUE(redPoints.store().isUnseen(42));
}

TEST_F(SegmentBarTest, ConfigsTakeTheirSelectedTitleAndInvalidOnesAreDropped) {
  auto noText = std::make_shared<YRKSegmentConfig>();
  auto a = std::make_shared<YRKSegmentConfig>("a");
  auto bar = show(std::make_shared<YRKSegmentControl>(gfx::Rect{0, 0, 200, 30}), {noText, nullptr, a});
  ASSERT_EQ(bar->segments().size(), 1u);
  EXPECT_EQ(a->selectedText(), std::optional<std::string>("a")) << "the item fills the shared record";
}

TEST(SegmentAnimation, BounceWidthsSwingAroundTheTarget) {
  struct Case {
    double duration;
    std::vector<double> widths;
  };
  for (const Case& c : {Case{0.2, {50, 137.5, 100}}, Case{0.5, {50, 137.5, 71.875, 121.09375, 100}},
                        Case{0, {100}}}) {
    EXPECT_EQ(YRKSegmentAnimation::bounceWidths(100, c.duration), c.widths) << c.duration;
  }
}

TEST_F(SegmentBarTest, BounceToTheCurrentPlaceKeepsTheWidth) {
  auto view = std::make_shared<ui::View>(gfx::Rect{10, 0, 40, 20});
  window->addSubview(view);
  YRKSegmentAnimation::bounceMoveIndicator(view, {10, 0, 40, 20}, 0.2);
  EXPECT_FALSE(view->layer()->animationForKey("bounce"));
  YRKSegmentAnimation::bounceMoveIndicator(view, {100, 0, 40, 20}, 0.2);
  EXPECT_TRUE(view->layer()->animationForKey("bounce"));
  driver.advance(1);
  EXPECT_EQ(view->frame(), (gfx::Rect{100, 0, 40, 20}));
}

TEST_F(SegmentBarTest, BounceStartsAQuarterOfItsDurationLaterOnTheIndicatorsOwnTimeline) {
  // A layer whose clock runs apart from the process clock (shifted or slowed, as a paused or
  // replayed container leaves it): the wobble must still wait a quarter of its duration.
  auto view = std::make_shared<ui::View>(gfx::Rect{10, 0, 40, 20});
  window->addSubview(view);
  view->layer()->setTimeOffset(100);
  view->layer()->setSpeed(2);
  YRKSegmentAnimation::bounceMoveIndicator(view, {100, 0, 40, 20}, 0.2);
  auto wobble = view->layer()->animationForKey("bounce");
  ASSERT_TRUE(wobble);
  EXPECT_NEAR(wobble->beginTime(), view->layer()->currentLocalTime() + 0.05, 1e-9);
}

}  // namespace YRKSegmentControl_test
}  // namespace yrk
