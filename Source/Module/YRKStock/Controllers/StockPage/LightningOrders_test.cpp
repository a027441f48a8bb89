// The lightning orders on the stock page: the tool bar's quick trade scrolls the page to its tab
// row and opens the lightning menu over the minute chart; the chart tabs take the menu away, the
// other tabs and the page going away close the panel. Goldens of the menu, and of the buy form
// with an ordinary trade login, its price from a tap on the order book, in both themes.

#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "CMMinuteRightPanView.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "TradeAccountModels.h"
#include "UIKit/TextField.h"
#include "YRKTradeLightningOrders.h"
#include "YRKTradeLightningViews.h"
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
    installLightningOrderPanels();  // as the composition root does
  }
  void TearDown() override {
    YRKTradeLightningOrders::removeLightningOrders();
    YRKTradeLightningOrders::removeLightningOrders();
    YRKTradeLightningOrders::setMenuMaker(nullptr);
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

TEST_F(StockPageLightningTest, GoldensOfTheBuyFormOverTheMinuteChart) {
  // One data manager for the chart and the trade side, with an ordinary trade login.
  shareDataManager();
  auto& trade = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  ASSERT_EQ(&trade, &manager->yrkTradeDataManagement());
  auto login = std::make_shared<TradeLoginInfo>();
  login->update([](TradeLoginInfo::Fields& f) {
    f.currentLoginType = 0;
    f.LoginName = "回环券商";
    f.tradeAccount = "880001";
  });
  trade.setTradeLoginInfo(login);
  trade.setLoginStatus(2);

  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  open(0);
  auto page = container()->curTrend();
  auto book = std::dynamic_pointer_cast<CMMinuteRightPanView>(
      ui::test::find(*window, ui::test::Query::ofClass("CMMinuteRightPanView")));
  ASSERT_TRUE(book);
  const int32_t bestAsk = book->shelfCount() - 1;
  ASSERT_TRUE(book->entryForRow(bestAsk));
  const float askPrice = book->entryForRow(bestAsk)->price();
  ASSERT_GT(askPrice, 0.0f);
  for (auto [index, theme] : {std::pair{1, "light"}, std::pair{0, "dark"}}) {
    themes.changeThemeWithIndex(index);
    driver.runUntilIdle();
    container()->willUseFastTrade();
    auto buy = window->viewWithIdentifier("lightning.buy");
    ASSERT_TRUE(buy);
    ASSERT_TRUE(driver.tap(*buy));
    driver.runUntilIdle();
    auto form = std::dynamic_pointer_cast<YRKTradeDetailView>(window->viewWithTag(YRKTradeLightningOrders::kFormTag));
    ASSERT_TRUE(form) << theme;
    form->setMaxAmount(1200);
    form->setTradePosition(0.5f);
    EXPECT_EQ(form->numberField()->text(), "600");
    // A tap on the best ask copies its price into the form.
    ASSERT_TRUE(driver.tapAt(*book, {book->bounds().width() / 2, (bestAsk + 0.5) * book->rowHeight()}));
    driver.runUntilIdle();
    EXPECT_EQ(form->priceField()->text(), fnd::format("%.2f", askPrice)) << theme;
    ASSERT_TRUE(form->priceField()->becomeFirstResponder());
    driver.advance(8);  // the keypad is up and the price's pulse is over
    quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", std::string("StockPage_lightning_form_") + theme);
    form->close();
    driver.advance(1);
    YRKTradeLightningOrders::removeLightningOrders();
    EXPECT_EQ(container()->curTrend(), page);
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace LightningOrders_test
}  // namespace yrk
