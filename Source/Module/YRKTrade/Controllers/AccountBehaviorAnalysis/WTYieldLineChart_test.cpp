// The yield chart's cursor: the drawn point nearest to a day (ties to the later), the line and
// its detail box beside it, an owner's own box, the late hide on the virtual clock, the goldens.

#include <gtest/gtest.h>

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "WTAccountAnalysisPages.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace WTYieldLineChart_test {

constexpr double kWidth = 370, kHeight = 200;
constexpr double kDay = (kWidth - 40) / 11;  // eleven days

class YieldCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& data = DLDataManagement::sharedDLDataManagement();
    savedAccount = data.tradeAccountInfo();
    data.setTradeAccountInfo(nullptr);
    chart = std::make_shared<WTYieldLineChart>(gfx::Rect{0, 0, kWidth, kHeight});
    std::vector<std::string> days;
    for (int d = 1; d <= 11; ++d) days.push_back(fnd::format("202606%02d", d));
    // Points on days 0, 2, 6 and 10; the first series the index, the last the account.
    chart->fillData(7, {gfx::Color::fromRGB(53, 114, 241), gfx::Color::fromRGB(235, 57, 43)}, days,
                    {"20260601", "20260603", "20260607", "20260611"},
                    {{"0.01", "-0.004", "0.002", "0.015"}, {"0.02", "0.031", "-0.012", "0.024"}});
  }
  void TearDown() override { DLDataManagement::sharedDLDataManagement().setTradeAccountInfo(savedAccount); }

  static double dayX(int day) { return 40 + (day + 0.5) * kDay; }
  std::string row(int r) const {
    const auto& rows = chart->tapPointDetailView()->subviews();
    auto label = r < static_cast<int>(rows.size()) ? std::dynamic_pointer_cast<ui::Label>(rows[static_cast<size_t>(r)]) : nullptr;
    return label ? label->text() : "<none>";
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<TradeAccountInfo> savedAccount;
  std::shared_ptr<WTYieldLineChart> chart;
};

TEST_F(YieldCursorTest, TheLineGoesToTheNearestDrawnPointAndItsBoxBesideIt) {
  ASSERT_EQ(chart->xPointArray().size(), 4u);
  const struct {
    int64_t index;
    int pointDay;  // -1: nothing shows
    size_t point;
  } cases[] = {{-1, -1, 0}, {0, 0, 0}, {1, 2, 1}, {3, 2, 1}, {4, 6, 2}, {9, 10, 3}, {10, 10, 3}, {11, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    chart->hidVerticalLineView();
    chart->showCursorAtIndex(c.index);
    if (c.pointDay < 0) {
      EXPECT_TRUE(chart->verticalLineView()->isHidden());
      continue;
    }
    const double px = dayX(c.pointDay);
    EXPECT_FALSE(chart->verticalLineView()->isHidden());
    EXPECT_EQ(chart->verticalLineView()->frame(), (gfx::Rect{px - 0.5, 10, 1, kHeight - 30}));
    auto box = chart->tapPointDetailView();
    ASSERT_TRUE(box);
    // Left of the line where it fits, else right of it.
    EXPECT_EQ(box->frame(), (gfx::Rect{px - 110 > 0 ? px - 110 : px + 10, 10, 100, 45}));
    EXPECT_EQ(box->superview().get(), chart.get());
  }
  // Only one box at a time.
  size_t boxes = 0;
  for (const auto& v : chart->subviews()) boxes += v->identifier() == "YieldCursorDetail";
  EXPECT_EQ(boxes, 1u);

  // Without a trade account the last series' value as it came; the index as a percentage.
  chart->showCursorAtIndex(5);
  EXPECT_EQ(row(0), " 20260607 ");
  EXPECT_EQ(row(1), "-0.012");
  EXPECT_EQ(row(2), " 上证指数: 0.20% ");
  EXPECT_EQ(chart->tapShowDefaultPointDetailView(7)->subviews().size(), 3u);

  // A touch: the day under it, and the nearest index stays within the days.
  EXPECT_EQ(chart->nearIndexForLocation(0), 0u);
  EXPECT_EQ(chart->nearIndexForLocation(5000), 10u);
  EXPECT_TRUE(chart->isPointAtCursorTriggerArea({100, 100}));
  EXPECT_FALSE(chart->isPointAtCursorTriggerArea({100, kHeight + 1}));
  chart->showCursorAtPoint({dayX(9) + 2, 50});
  EXPECT_EQ(chart->verticalLineView()->frame().x(), dayX(10) - 0.5);
}

TEST_F(YieldCursorTest, AnOwnersBoxAndTheLateHide) {
  auto delegate = std::make_shared<WTYieldLineChartDelegate>();
  std::vector<int64_t> asked;
  delegate->tapShowPointDetailView = [&](int64_t point) {
    asked.push_back(point);
    return std::make_shared<ui::View>(gfx::Rect{0, 0, 60, 20});
  };
  chart->setDelegate(delegate);
  chart->showCursorAtIndex(6);
  EXPECT_EQ(asked, std::vector<int64_t>{2});
  EXPECT_EQ(chart->tapPointDetailView()->frame(), (gfx::Rect{dayX(6) - 70, 10, 60, 20}));

  chart->hideCursorWithForce(false);
  EXPECT_TRUE(chart->verticalLineView()->isHidden());
  EXPECT_TRUE(chart->tapPointDetailView()->superview());  // the box stays

  chart->showCursorAtIndex(6);
  chart->hideCursorWithForce(true);
  driver.advance(2.4);
  EXPECT_FALSE(chart->verticalLineView()->isHidden());
  driver.advance(0.2);
  EXPECT_TRUE(chart->verticalLineView()->isHidden());

  // A cursor shown before the late hide comes keeps its line.
  chart->showCursorAtIndex(6);
  chart->hideCursorWithForce(true);
  driver.advance(1);
  chart->showCursorAtIndex(2);
  driver.advance(2);
  EXPECT_FALSE(chart->verticalLineView()->isHidden());
}

TEST_F(YieldCursorTest, GoldensOfTheCursor) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  struct RestoreTheme {
    YRKUIThemeManger& themes;
    uint64_t index;
    ~RestoreTheme() { themes.changeThemeWithIndex(index); }
  } restore{themes, themes.themeIndex()};
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    chart->showCursorAtIndex(6);
    driver.runUntilIdle();
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderToImage(*chart, 1), goldens / ("YieldCursor_" + themeName + ".png"), 8,
                                         0.01))
        << themeName;
  }
}

}  // namespace WTYieldLineChart_test
}  // namespace yrk
