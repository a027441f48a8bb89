// The Hong Kong segment of the trade root page against the loopback gateway: the verification,
// the Hong Kong login 15000 and the account it saves, a refused login, and deleting an account.
#include <gtest/gtest.h>

#include "TradeGateway.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeRootViewController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::yrk_trade_root_hong_kong_login_test {

using trade_test::kHongKong;

class RootHongKongTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    for (const char* key : {"LastLoginSecurityName", "CurrentSecurityName", "CurrentLoginTradeAccount"})
      fnd::UserDefaults::standard().removeObjectForKey(key);
    WTUserManagement::saveMobileAccountInfo(trade_test::phone(kHongKong, "13700137000", "864200"));
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kHongKong, 0);
    root = showNew<YRKTradeRootViewController>();
    root->segmentAction(1);
    driver.runUntilIdle();
  }
  WTLoginBaseView& view() { return *root->hongKongLogin()->loginView(); }
  void logIn(const std::string& account, const std::string& password) {
    view().tradeAccountField()->textField()->setText(account);
    view().passwordField()->setText(password);
    ASSERT_TRUE(driver.tap(*view().loginButton()));
    until([&] { return top() != root || alertsShown() > 0; }, 20);
    pass(0.5);
  }

  std::shared_ptr<YRKTradeRootViewController> root;
};

TEST_F(RootHongKongTest, TheHongKongLoginVerifiesLogsInWith15000AndSavesTheAccount) {
  ASSERT_TRUE(root->hongKongLogin() && root->hongKongLogin()->loginView());
  EXPECT_TRUE(root->hongKongLogin()->loginView()->isKindOf(WTHKTradeLoginView::staticClassName()));
  EXPECT_EQ(view().securityCompanyField()->textField()->text(), kHongKong);
  logIn("hk8001", "333333");
  EXPECT_EQ(peers.gateway().dCount(), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(15000), 1u);
  ASSERT_EQ(topName(), YRKTradePages::kHKMenu);
  EXPECT_EQ(top()->title(), kHongKong);
  EXPECT_EQ(trade().loginStatus(), 2);
  EXPECT_EQ(trade().wtLoginPassword(std::string(kHongKong) + "hk8001").value_or(""), "333333");
  auto saved = WTUserManagement::tradeLoginAccounts(kHongKong);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]->accountType(), "1");
  EXPECT_EQ(saved[0]->departmentCode(), "");
  EXPECT_EQ(saved[0]->tradeLoginType(), 3);
  EXPECT_EQ(data->HKTempTradeAccountInfo(), data->tradeAccountInfo());
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentLoginTradeAccount").value_or(""), "hk8001");
  EXPECT_TRUE(view().passwordField()->text().empty());
}

TEST_F(RootHongKongTest, ARefusedLoginShowsTheGatewaysTextAndSavesNothing) {
  logIn("hk8001", "000000");
  EXPECT_EQ(peers.gateway().receivedCount(15000), 1u);
  EXPECT_EQ(top(), root);
  ASSERT_EQ(alertTexts().size(), 2u);
  EXPECT_FALSE(alertTexts()[1].empty());
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kHongKong).empty());
}

// The remembered password fills the field for its account; deleting the broker's last account
// takes its records.
TEST_F(RootHongKongTest, SavedAccountsFillTheFormAndTheLastOneTakesTheBrokersRecords) {
  auto a = trade_test::account(kHongKong, "hk8001");
  a->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
  trade().setWtLoginPassword(std::string(kHongKong) + "hk8001", "333333");
  root->hongKongLogin()->changeSecurityCompany(kHongKong);
  EXPECT_EQ(view().tradeAccountField()->listData(), std::vector<std::string>{"hk8001"});
  EXPECT_EQ(view().passwordField()->text(), "333333");

  root->hongKongLogin()->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(kHongKong, 0, "hk8001");
  ASSERT_TRUE(alertSays("确定要删除账号吗？"));
  driver.answerAlert("确定");
  driver.runUntilIdle();
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kHongKong).empty());
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kHongKong));
  EXPECT_TRUE(WTUserManagement::tradeLoginWTAddress(kHongKong).empty());
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentSecurityName").value_or("x"), "");
}

}  // namespace yrk::yrk_trade_root_hong_kong_login_test
