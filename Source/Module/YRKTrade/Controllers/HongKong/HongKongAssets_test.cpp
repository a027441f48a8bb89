// The Hong Kong broker account's assets page reached from its menu, through its position rows:
// a row opens its strip, whose buttons order the code or show its quote; a US code is looked up
// on both US markets, and one that neither knows takes the progress display down with the
// answers, before its time-out (which would count against the trade connection).
#include <gtest/gtest.h>

#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTHKTradeAssetQueryController.h"
#include "WTHKTradeEntrustController.h"
#include "YRKStockPageEntry.h"
#include "YRKTradeDataManagement.h"
#include "testing/HongKongTestSupport.h"

namespace yrk::hong_kong_assets_test {

class HongKongAssetsTest : public hong_kong_test::HongKongTest {
 protected:
  std::shared_ptr<WTHKTradeAssetQueryController> openAssets() {
    if (!logInToMenu()) return nullptr;
    EXPECT_TRUE(driver.tap(*driver.findText("资金股份")));
    until([&] { return topAs<WTHKTradeAssetQueryController>() != nullptr; }, 5);
    auto page = topAs<WTHKTradeAssetQueryController>();
    if (page) until([&] { return peers.gateway().receivedCount(15004) > 0 && !busy(); }, 20);
    pass(0.5);
    return page;
  }
  // Opens the strip of the row showing `code` and taps its button `action`.
  bool tapAction(WTHKTradeAssetQueryController& page, const std::string& code, const char* action) {
    const fnd::Value rows = page.stockGridView()->datas();
    for (size_t i = 0; i < rows.count(); ++i) {
      if (WTDataHelper::recordText(rows[i]["1036"]) != code) continue;
      auto table = page.stockGridView()->tableView();
      table->layoutIfNeeded();
      auto row = table->cellForRowAtIndexPath({0, static_cast<int64_t>(i)});
      if (!row || !driver.tap(*row)) return false;
      pass(0.5);
      auto button = driver.findText(action);
      return button && driver.tap(*button);
    }
    return false;
  }
  void back() {
    pass(1);  // the push's animation ends
    shell->nav->popViewController(false);
    pass(1);
  }
};

TEST_F(HongKongAssetsTest, TheStripOrdersTheCodeAndOpensTheQuoteOfTheRowsMarket) {
  auto page = openAssets();
  ASSERT_TRUE(page);
  ASSERT_TRUE(tapAction(*page, "00100", "行情"));
  ASSERT_TRUE(until([&] { return topAs<YRKTrendContainerViewControllerStandIn>() != nullptr; }, 5));
  EXPECT_EQ(topAs<YRKTrendContainerViewControllerStandIn>()->currentCode(), "HK00100");
  back();
  ASSERT_EQ(top(), page);

  ASSERT_TRUE(tapAction(*page, "200002", "买入"));
  ASSERT_TRUE(until([&] { return topAs<WTHKTradeEntrustController>() != nullptr; }, 5));
  EXPECT_EQ(topAs<WTHKTradeEntrustController>()->entrustDirection(), 0);
  EXPECT_EQ(topAs<WTHKTradeEntrustController>()->stockCode(), "200002");
}

TEST_F(HongKongAssetsTest, AUSQuoteFindsTheCodesMarketAndAnUnknownCodeEndsTheWaitAtOnce) {
  auto page = openAssets();
  ASSERT_TRUE(page);
  ASSERT_TRUE(tapAction(*page, "QNTR", "行情"));
  ASSERT_TRUE(until([&] { return topAs<YRKTrendContainerViewControllerStandIn>() != nullptr && !busy(); }, 10));
  EXPECT_EQ(topAs<YRKTrendContainerViewControllerStandIn>()->currentCode(), "NSQNTR");
  back();

  // A US code listed on neither market: both answers are empty.
  auto& trade = data->yrkTradeDataManagement();
  const auto status = trade.loginStatus();
  const auto delays = trade.delayCount();
  page->positionActionData(WTPositionActionDelegate::kQuote,
                           fnd::Value::dictionary({{"1003", "US"}, {"1036", "ZZZQ"}, {"1037", "Unlisted"}}));
  ASSERT_TRUE(until([&] { return !busy(); }, UIViewController_HUD::kDefaultTimeOut - 1));
  EXPECT_EQ(top(), page);
  pass(UIViewController_HUD::kDefaultTimeOut + 1);
  EXPECT_EQ(trade.delayCount(), delays);
  EXPECT_EQ(trade.loginStatus(), status);
}

}  // namespace yrk::hong_kong_assets_test
