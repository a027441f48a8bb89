// The lightning orders on the stock page: the tool bar's quick trade scrolls the page to its tab
// row and opens the lightning menu over the minute chart; the chart tabs take the menu away, the
// other tabs and the page going away close the panel. Goldens of the menu in both themes. (The
// order form, which speaks to the trade side, is shown by the lightning orders' own tests and by
// the program's tour.)

#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "YRKTradeLightningOrders.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LightningOrders_test {

using test::StockPageTest;

class StockPageLightningTest : public StockPageTest {
 protected:
  void SetUp() override {
    StockPageTest::SetUp();
    YRKIntroduceWindow::maskHasShowWithType(YRKTrendViewController::kLightningGuideType);
  }
  void TearDown() override {
    YRKTradeLightningOrders::removeLightningOrders();
    YRKTradeLightningOrders::removeLightningOrders();
    StockPageTest::TearDown();
  }
  ui::ViewPtr menu() const { return window->viewWithTag(YRKTradeLightningOrders::kMenuTag); }
};

TEST_F(StockPageLightningTest, TheQuickTradeOpensTheMenuOverTheChartUntilTheTabsOrThePageChange) {
  open(0);
  auto page = container()->curTrend();
  // The tool bar's trade item asks the page for its quick trade.
  container()->marqueeView()->setFastTrade([&] { container()->willUseFastTrade(); });
  container()->willUseFastTrade();
  ASSERT_TRUE(menu());
  EXPECT_EQ(menu()->frame(), gfx::Rect(0, 667 - 145, 375, 145));
  EXPECT_EQ(YRKTradeLightningOrders::currentTrend().get(), static_cast<YRKLightningOrdersTrend*>(page.get()));
  EXPECT_EQ(page->tableView()->contentOffset().y, 75) << "the tab row at the top";
  EXPECT_EQ(YRKTradeLightningOrders::currentTrend()->lightningCode(), page->code());
  EXPECT_TRUE(YRKTradeLightningOrders::currentTrend()->lightningShowsOrderBook());
  EXPECT_FALSE(YRKTradeLightningOrders::isTrading());

  container()->trendSelectSegmentType(*page, kSegmentKLine);
  EXPECT_FALSE(menu()) << "the chart tabs take the menu away";
  EXPECT_TRUE(YRKTradeLightningOrders::currentTrend()) << "and keep the page for an open form";
  container()->willUseFastTrade();
  container()->trendSelectSegmentType(*page, kSegmentNews);
  EXPECT_FALSE(menu());
  EXPECT_FALSE(YRKTradeLightningOrders::currentTrend());

  container()->willUseFastTrade();
  ASSERT_TRUE(menu());
  auto shown = container();
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_FALSE(menu()) << "the page went away";
}

TEST_F(StockPageLightningTest, GoldensOfTheMenuOverTheMinuteChart) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  open(0);
  container()->willUseFastTrade();
  driver.runUntilIdle();
  quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_lightning_menu_light");
  themes.changeThemeWithIndex(0);
  driver.runUntilIdle();
  quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", "StockPage_lightning_menu_dark");
  themes.changeThemeWithIndex(start);
}

}  // namespace LightningOrders_test
}  // namespace yrk
