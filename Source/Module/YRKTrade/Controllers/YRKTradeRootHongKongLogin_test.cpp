// The Hong Kong segment of the trade root page against the loopback gateway: the verification,
// the Hong Kong login 15000 and the account it saves, a refused login, the view chosen by broker,
// a session the gateway ends, and deleting an account.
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
    root = showTradeRoot();
    root->segmentAction(1);
    driver.runUntilIdle();
  }
  WTLoginBaseView& view() { return *root->hongKongLogin()->loginView(); }
  // The account list of the form opened and the delete button of its row tapped, as a finger
  // does it.
  bool tapDeleteOfAccountRow(int32_t row) {
    auto box = view().tradeAccountField();
    if (!driver.tap(*box->imageBtn())) return false;
    driver.runUntilIdle();
    box->listView()->layoutIfNeeded();
    auto cell = box->listView()->cellForRowAtIndexPath({0, row});
    auto remove = cell ? cell->contentView()->viewWithTag(1000) : nullptr;
    return remove && driver.tap(*remove);
  }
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
  EXPECT_TRUE(root->allTradeAccount().hasKey(fnd::Value(kHongKong)));
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentLoginTradeAccount").value_or(""), "hk8001");
  EXPECT_TRUE(view().passwordField()->text().empty());
}

// The broker's server list arriving while the verification is out (a server refresh asked
// earlier) sends no second verification, which would displace the first one and report it as
// failed: the login goes out once and nothing is said.
TEST_F(RootHongKongTest, AServerListArrivingDuringTheVerificationSendsNoSecondOne) {
  view().tradeAccountField()->textField()->setText("hk8001");
  view().passwordField()->setText("333333");
  ASSERT_TRUE(driver.tap(*view().loginButton()));
  ASSERT_TRUE(root->hongKongLogin()->isSendDprotocol());
  root->requestSeverListSuccess(WTUserManagement::securityCompany(kHongKong));
  until([&] { return top() != root || alertsShown() > 0; }, 20);
  pass(1);
  EXPECT_EQ(alertsShown(), 0u) << (alertTexts().size() > 1 ? alertTexts()[1] : std::string());
  EXPECT_EQ(peers.gateway().dCount(), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(15000), 1u);
  EXPECT_EQ(topName(), YRKTradePages::kHKMenu);
  EXPECT_EQ(shell->nav->viewControllers().size(), 2u);
}

TEST_F(RootHongKongTest, ARefusedLoginShowsTheGatewaysTextAndSavesNothing) {
  logIn("hk8001", "000000");
  EXPECT_EQ(peers.gateway().receivedCount(15000), 1u);
  EXPECT_EQ(top(), root);
  ASSERT_EQ(alertTexts().size(), 2u);
  EXPECT_FALSE(alertTexts()[1].empty());
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kHongKong).empty());
}

// The remembered password fills the field for its account; deleting the last account saved
// (from the form's account list) takes the broker's records and leaves the form empty.
TEST_F(RootHongKongTest, SavedAccountsFillTheFormAndTheLastOneTakesTheBrokersRecords) {
  auto a = trade_test::account(kHongKong, "hk8001");
  a->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
  trade().setWtLoginPassword(std::string(kHongKong) + "hk8001", "333333");
  root->hongKongLogin()->changeSecurityCompany(kHongKong);
  EXPECT_EQ(view().tradeAccountField()->listData(), std::vector<std::string>{"hk8001"});
  EXPECT_EQ(view().passwordField()->text(), "333333");

  ASSERT_TRUE(tapDeleteOfAccountRow(0));
  ASSERT_TRUE(alertSays("确定要删除账号吗？"));
  driver.answerAlert("确定");
  driver.runUntilIdle();
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kHongKong).empty());
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kHongKong));
  EXPECT_TRUE(WTUserManagement::tradeLoginWTAddress(kHongKong).empty());
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentSecurityName").value_or("x"), "");
  EXPECT_FALSE(root->allTradeAccount().hasKey(fnd::Value(kHongKong)));
  EXPECT_TRUE(view().tradeAccountField()->listData().empty());
  EXPECT_EQ(view().tradeAccountField()->textField()->text(), "");
  EXPECT_FALSE(view().tradeLoginAccount());
  EXPECT_EQ(view().passwordField()->text(), "");
  EXPECT_EQ(top(), root);
}

// With accounts of another broker left the page is built again for it; a cancelled deletion
// keeps everything.
TEST_F(RootHongKongTest, ADeletionRebuildsThePageForTheBrokerLeft) {
  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account("回环网页证券", "w1"), 0);
  auto a = trade_test::account(kHongKong, "hk8001");
  a->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
  root->hongKongLogin()->changeSecurityCompany(kHongKong);
  root->hongKongLogin()->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(kHongKong, 0, "hk8001");
  driver.answerAlert("取消");
  driver.runUntilIdle();
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kHongKong).size(), 1u);
  EXPECT_TRUE(root->hongKongLogin()->loginView()->isKindOf(WTHKTradeLoginView::staticClassName()));

  root->hongKongLogin()->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(kHongKong, 0, "hk8001");
  driver.answerAlert("确定");
  driver.runUntilIdle();
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kHongKong).empty());
  EXPECT_EQ(root->hongKongLogin()->currentSecurityName(), "回环网页证券");
  EXPECT_EQ(root->hongKongLogin()->loginView()->builtInInternalType(), 2);
  EXPECT_EQ(top(), root);
}

// The view by the broker's saved accounts, its independence and its phone record; the brokers
// offered are the saved ones, then the Hong Kong ones, a broker listed nowhere first.
TEST_F(RootHongKongTest, TheViewFollowsTheBrokersAccountsAndKind) {
  struct Case {
    const char* broker;
    const char* savedNumber;  // nullptr: no saved account
    const char* kind;         // class of the view
    int32_t builtIn;
  };
  const Case cases[] = {
      {"回环独立证券", nullptr, "WTNormalLoginView", 1},
      {"回环独立证券", "", "WTNormalLoginView", 1},
      {"回环网页证券", "w1", "WTNormalLoginView", 2},
      {trade_test::kBroker, "", "WTNormalLoginView", 3},
      {kHongKong, nullptr, "WTHKTradeLoginView", 0},
      {kHongKong, "hk8001", "WTHKTradeLoginView", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.broker) + (c.savedNumber ? "/" + std::string(c.savedNumber) : ""));
    tradeaccounts_test::clearStore();
    saveLoopbackBrokers();
    WTUserManagement::saveMobileAccountInfo(trade_test::phone(kHongKong, "13700137000", "864200"));
    if (c.savedNumber) WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(c.broker, c.savedNumber), 0);
    root->hongKongLogin()->loadLoginView(c.broker);
    auto v = root->hongKongLogin()->loginView();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->className(), c.kind);
    EXPECT_EQ(v->builtInInternalType(), c.builtIn);
    EXPECT_EQ(v->superview(), root->bgView2());
    EXPECT_EQ(v->securityCompanyField()->textField()->text(), c.broker);
    const auto& offered = v->securityCompanyField()->listData();
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), c.broker);
    EXPECT_EQ(offered.back(), kHongKong);
  }
  // A broker without phone record, accounts or independence keeps the view there is.
  auto before = root->hongKongLogin()->loginView();
  root->hongKongLogin()->loadLoginView(trade_test::kConcentrated);
  EXPECT_EQ(root->hongKongLogin()->loginView(), before);
  EXPECT_EQ(before->securityCompanyField()->listData().front(), trade_test::kConcentrated);
}

// A broker chosen without saved trade servers loads its accounts once the servers are there.
TEST_F(RootHongKongTest, ABrokerWithoutServersLoadsItsAccountsWhenTheyArrive) {
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, kHongKong, 1);
  auto a = trade_test::account(kHongKong, "hk8002");
  a->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(a, 0);
  root->hongKongLogin()->changeSecurityCompany(kHongKong);
  until([&] { return !root->hongKongLogin()->isLoadSavedAccountData(); }, 20);
  EXPECT_FALSE(root->hongKongLogin()->isLoadSavedAccountData());
  EXPECT_FALSE(WTUserManagement::tradeLoginWTAddress(kHongKong).empty());
  EXPECT_EQ(view().tradeAccountField()->listData(), std::vector<std::string>{"hk8002"});
  ASSERT_TRUE(view().tradeLoginAccount());
  EXPECT_EQ(view().tradeLoginAccount()->tradeAccount(), "hk8002");
}

// The gateway ends the session: the login information goes, the broker's servers are asked again,
// and the login is marked to be renewed (state 3).
TEST_F(RootHongKongTest, ASessionTheGatewayEndsIsMarkedForRenewal) {
  logIn("hk8001", "333333");
  ASSERT_EQ(trade().loginStatus(), 2);
  ASSERT_TRUE(trade().tradeLoginInfo());
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  peers.gateway().expireSessions();
  test::NotificationCounter lost(kProcessDprotocolErrorMessage);
  const auto outcome = send(YRKTradeDataInterface::makeRequestSupportLoginType());
  EXPECT_EQ(outcome.kind, "");
  EXPECT_EQ(lost.count(), 1u);
  until([&] { return !root->isProcessDProtocolErrorMessage(); }, 20);
  EXPECT_FALSE(root->isProcessDProtocolErrorMessage());
  EXPECT_FALSE(trade().tradeLoginInfo());
  EXPECT_EQ(trade().loginStatus(), 3);
}

}  // namespace yrk::yrk_trade_root_hong_kong_login_test
