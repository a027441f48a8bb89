// The trade login page against the loopback gateway: the verification and login replies and
// where they lead, the login types, the server-list retry, the broker list it relies on, the
// form the broker gets, a second account, the deletion of a saved account.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TRDLoginReplies.h"
#include "TradeGateway.h"
#include "WTChooseDepartmentController.h"
#include "UIViewController+HUD.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_trade_login_controller_test {

using trade_test::kBroker;
using trade_test::kHongKong;
using trade_test::kPassword;
using trade_test::kPhone;

constexpr char kHKPhone[] = "13700137000";
constexpr char kHKPassword[] = "864200";

class TradeLoginTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    auto& defaults = fnd::UserDefaults::standard();
    for (const char* key : {"LastLoginSecurityName", "CurrentSecurityName", "LastLoginType", "YRKTradeLastSegmentIndex",
                            "CurrentLoginTradeAccount", "DepartmentCode", "AccountInfo"})
      defaults.removeObjectForKey(key);
    defaults.synchronize();
  }

  // A verified phone for the broker and the gateway as its trade server, as the phone
  // verification leaves them.
  void verified(const std::string& broker, const std::string& phoneNumber, const std::string& code) {
    auto record = trade_test::phone(broker, phoneNumber, code);
    // The login-view type the registration takes from the broker (7 for a Hong Kong broker).
    if (broker == kHongKong) record->setLoginViewType(7);
    WTUserManagement::saveMobileAccountInfo(record);
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, broker, 0);
    // The broker's account types, as its verification stored them.
    std::vector<std::shared_ptr<TradeSupportLoginType>> types;
    const auto model = peers.gateway().model();
    if (const auto* b = model.broker(broker))
      for (const auto& offer : b->loginTypes) {
        auto t = std::make_shared<TradeSupportLoginType>();
        t->setAccountType(offer.accountType);
        types.push_back(t);
      }
    WTUserManagement::saveSupportLoginTypeSecurityCompayNameOperationType(types, broker, 0);
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(broker, "CurrentSecurityName");
    defaults.synchronize();
  }

  // The login page on screen, its form built and its servers fetched.
  std::shared_ptr<WTTradeLoginController> openLogin() {
    auto page = showNew<WTTradeLoginController>();
    pass(1);
    return page;
  }

  void fill(WTTradeLoginController& page, const std::string& account, const std::string& password) {
    ASSERT_TRUE(page.loginView());
    page.loginView()->tradeAccountField()->textField()->setText(account);
    page.loginView()->passwordField()->setText(password);
  }

  // Taps "登  录" and waits until the attempt has an outcome: another page, or an alert.
  void submit(WTTradeLoginController& page) {
    ASSERT_TRUE(driver.tap(*page.loginView()->loginButton()));
    until([&] { return top().get() != &page || alertsShown() > 0; }, 20);
    pass(0.5);
  }
};

// What the verification and the login answer decide.
struct ReplyCase {
  const char* what;
  const char* phone;     // the phone saved for the broker
  const char* code;      // the communication password saved for the phone
  const char* password;  // the trade password typed
  const char* alert;     // part of the alert shown, or null
  bool loginSent;
};

class TradeLoginReplyTest : public TradeLoginTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(TradeLoginReplyTest, TheVerificationAndTheLoginReplyLeadToTheMenuOrAnAlert) {
  const ReplyCase& c = GetParam();
  verified(kBroker, c.phone, c.code);
  auto page = openLogin();
  fill(*page, "880001", c.password);
  submit(*page);
  EXPECT_EQ(peers.gateway().receivedCount(11100), c.loginSent ? 1u : 0u);
  if (!c.alert) {
    EXPECT_EQ(topName(), YRKTradePages::kCommonMenu);
    EXPECT_EQ(top()->title(), kBroker);
    EXPECT_EQ(trade().loginStatus(), 2);
    EXPECT_EQ(trade().wtLoginPassword(std::string(kBroker) + "880001").value_or(""), c.password);
    auto saved = WTUserManagement::tradeLoginAccounts(kBroker);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->tradeAccount(), "880001");
    EXPECT_EQ(data->ATempTradeAccountInfo(), data->tradeAccountInfo());
    auto& defaults = fnd::UserDefaults::standard();
    EXPECT_EQ(defaults.stringForKey("LastLoginSecurityName").value_or(""), kBroker);
    EXPECT_EQ(defaults.stringForKey("CurrentLoginTradeAccount").value_or(""), "880001");
    EXPECT_EQ(alertsShown(), 0u);
    return;
  }
  EXPECT_TRUE(alertSays(c.alert)) << ::testing::PrintToString(alertTexts());
  // No secret reaches an alert.
  EXPECT_FALSE(alertSays(c.password));
  EXPECT_FALSE(alertSays(c.code));
  EXPECT_EQ(top(), page);
  EXPECT_EQ(page->loginView()->tradeAccountField()->textField()->text(), "880001");
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kBroker).empty());
  EXPECT_FALSE(trade().wtLoginPassword(std::string(kBroker) + "880001"));
  EXPECT_NE(trade().loginStatus(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, TradeLoginReplyTest,
    ::testing::Values(ReplyCase{"right", kPhone, kPassword, "111111", nullptr, true},
                      ReplyCase{"wrong trade password", kPhone, kPassword, "999999", "交易密码错误", true},
                      ReplyCase{"stale communication password", kPhone, "135246", "111111", "通信密码错误", false},
                      ReplyCase{"unregistered phone", "13511112222", "135246", "111111", "连接失败", false}));

// The Hong Kong segment logs in with 15000 and opens the Hong Kong menu.
TEST_F(TradeLoginTest, TheHongKongSegmentLogsInWith15000) {
  verified(kHongKong, kHKPhone, kHKPassword);
  fnd::UserDefaults::standard().setInteger(1, "YRKTradeLastSegmentIndex");
  auto page = openLogin();
  ASSERT_TRUE(page->loginView());
  EXPECT_EQ(page->navigationtype(), YRKTradeRootViewController::kHKTypeNavigation);
  EXPECT_TRUE(page->loginView()->isKindOf(WTHKTradeLoginView::staticClassName()));
  EXPECT_EQ(page->loginView()->securityCompanyField()->textField()->text(), kHongKong);
  EXPECT_TRUE(page->advertisement(140));
  EXPECT_FALSE(page->advertisement(142));
  fill(*page, "hk8001", "333333");
  submit(*page);
  EXPECT_EQ(peers.gateway().receivedCount(15000), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(11100), 0u);
  EXPECT_EQ(topName(), YRKTradePages::kHKMenu);
  EXPECT_EQ(top()->title(), kHongKong);
  ASSERT_TRUE(data->tradeAccountInfo());
  EXPECT_EQ(data->tradeAccountInfo()->tradeLoginType(), 3);
  EXPECT_EQ(data->HKTempTradeAccountInfo(), data->tradeAccountInfo());
  EXPECT_FALSE(data->ATempTradeAccountInfo());
  for (const auto& check : peers.gateway().checks()) EXPECT_TRUE(check.ok()) << check.function << ": " << check.problem;
}

// An account logged in by the trade base page (a switch) opens the menu of its login type.
TEST_F(TradeLoginTest, TheLoginTypeOfASwitchedAccountChoosesTheMenu) {
  struct Case {
    int32_t type;
    const char* broker;
    const char* page;  // null: none
  };
  const Case cases[] = {{0, kBroker, YRKTradePages::kCommonMenu},
                        {0, "衡远证券回环", YRKTradePages::kAffiliatedMenu},
                        {1, kBroker, YRKTradePages::kMarginMenu},
                        {2, kBroker, nullptr},
                        {3, kHongKong, YRKTradePages::kHKMenu}};
  auto page = openLogin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.broker);
    shell->nav->popToViewController(page, false);
    driver.runUntilIdle();
    page->requestUserLoginSuccessIsPostNotification(trade_test::account(c.broker, "880001", "0", c.type), false);
    driver.runUntilIdle();
    if (!c.page) {
      EXPECT_EQ(top(), page);
      continue;
    }
    EXPECT_EQ(topName(), c.page);
    if (std::string(c.page) != YRKTradePages::kAffiliatedMenu) {
      EXPECT_EQ(top()->title(), c.broker);
    }
    EXPECT_EQ(data->tradeAccountInfo()->tradeLoginType(), c.type);
  }
}

// A broker whose servers stay unknown is fetched three times in an attempt, then nothing.
TEST_F(TradeLoginTest, ABrokerWithoutServersIsFetchedThreeTimesThenTheAttemptEndsSilently) {
  class Counting : public WTTradeLoginController {
   public:
    void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) override {
      ++arrivals;
      WTTradeLoginController::requestSeverListSuccess(broker);
    }
    int arrivals = 0;
  };
  // A broker of the list with no dispatch and no trade servers.
  auto brokers = loopbackBrokers();
  brokers.push_back(trade_test::broker("无址证券", 'W', {{5, 1}}));
  WTUserManagement::saveSecurityCompanyList(brokers);
  WTUserManagement::saveMobileAccountInfo(trade_test::phone("无址证券", kPhone, kPassword));
  fnd::UserDefaults::standard().setString("无址证券", "CurrentSecurityName");
  auto page = show(CMViewController::create<Counting>());
  pass(1);
  page->arrivals = 0;
  fill(*page, "880001", "111111");
  const size_t ds = peers.gateway().dCount();
  page->sendLoginDProtocol();
  pass(WTTradeLoginController::kLoginTimeOut + 1);
  EXPECT_EQ(page->arrivals, WTTradeLoginController::kServerListFetches);
  EXPECT_EQ(WTTradeLoginController::serverListRetryCount(), 0);
  EXPECT_FALSE(page->isSendDprotocol());
  EXPECT_EQ(peers.gateway().dCount(), ds);
  EXPECT_EQ(alertsShown(), 0u);
  EXPECT_FALSE(ui::test::find(ui::test::Query::withText(UIViewController_HUD::kTimeOutText)));
}

// A server-list fetch that times out ends its attempt and leaves the next attempt all its
// fetches: after two such attempts, a third whose dispatch server answers verifies and logs in.
TEST_F(TradeLoginTest, AServerListFetchThatTimesOutLeavesTheNextAttemptItsFetches) {
  using quillon::peers::DispatchServer;
  verified(kBroker, kPhone, kPassword);
  auto page = openLogin();
  // No trade server is known, and the broker's dispatch server keeps its answers.
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, kBroker, 1);
  peers.dispatch().setFault(DispatchServer::Fault::Silent);
  fill(*page, "880001", "111111");
  const size_t ds = peers.gateway().dCount();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_TRUE(driver.tap(*page->loginView()->loginButton()));
    ASSERT_TRUE(page->isSendDprotocol());
    // The fetch's progress display gives up (15 s for each dispatch server).
    ASSERT_TRUE(passUntil([&] { return !page->isSendDprotocol(); }, 60, 0.5));
    EXPECT_EQ(WTTradeLoginController::serverListRetryCount(), 0);
    pass(3);
  }
  EXPECT_EQ(peers.gateway().dCount(), ds);
  peers.dispatch().setFault(DispatchServer::Fault::None);
  submit(*page);
  EXPECT_GT(peers.gateway().dCount(), ds);
  EXPECT_EQ(peers.gateway().receivedCount(11100), 1u);
  EXPECT_EQ(topName(), YRKTradePages::kCommonMenu);
}

// Records how each page came to show.
struct ShownPages : ui::NavigationControllerDelegate {
  void didShowViewController(ui::NavigationController&, ui::ViewController& vc, bool animated) override {
    auto* standIn = dynamic_cast<YRKPlaceholderPage*>(&vc);
    shown.emplace_back(standIn ? standIn->pageName() : std::string(vc.className()), animated);
  }
  std::vector<std::pair<std::string, bool>> shown;
};

// What a successful login opens: the menu, and after it a cash box page that sent the user here
// (the key is used once); entered from the offline book's account list, the callback has the
// login's reply and the page goes back to the list at once.
TEST_F(TradeLoginTest, WhereASuccessfulLoginLeads) {
  verified(kBroker, kPhone, kPassword);
  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(kBroker, "880001"), 0);
  ShownPages pages;
  {
    auto page = openLogin();
    shell->nav->setDelegate(&pages);
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setInteger(1, "CashBoxJumpType");
    defaults.synchronize();
    fill(*page, "880001", "111111");
    submit(*page);
    ASSERT_TRUE(until([&] { return topName() == "YRKCashBoxBuyFundController"; }, 10)) << topName();
    EXPECT_THAT(pages.shown, ::testing::Contains(std::make_pair(std::string(YRKTradePages::kCommonMenu), false)));
    EXPECT_TRUE(defaults.objectForKey("CashBoxJumpType").isNil());
    shell->nav->setDelegate(nullptr);
  }

  trade().setLoginStatus(0);
  pages.shown.clear();
  auto list = showNew<CMViewController>();
  auto page = CMViewController::create<WTTradeLoginController>();
  page->SetCompanyNameTradeAccount(kBroker, "880001");
  page->setIsFromOffline(true);
  fnd::Value reply;
  int calls = 0;
  page->bindOfflineSyncButtonCallBack([&](const fnd::Value& r) {
    reply = r;
    ++calls;
  });
  push(page);
  pass(1);
  shell->nav->setDelegate(&pages);
  fill(*page, "880001", "111111");
  submit(*page);
  shell->nav->setDelegate(nullptr);
  EXPECT_EQ(top(), list);
  EXPECT_EQ(calls, 1);
  auto login = reply.objectAs<TRDPackageData11100>();
  ASSERT_TRUE(login);
  EXPECT_EQ(trade().loginStatus(), 2);
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 1u);
  EXPECT_THAT(pages.shown, ::testing::ElementsAre(std::make_pair(std::string("CMViewController"), false)));
}

// The broker list: a failed download keeps the stored list; without a list no broker is
// supported, and the list is asked for again.
TEST_F(TradeLoginTest, WithoutABrokerListNoBrokerIsSupportedAndAFailedDownloadKeepsTheList) {
  verified(kBroker, kPhone, kPassword);
  auto page = openLogin();
  market.setHandler(1003, [](const quillon::peers::MarketPacket&) {
    fnd::Bytes body{0, 0, 0, 0};
    return std::vector<quillon::peers::MarketReply>{quillon::peers::MarketReply(body)};
  });
  const size_t asked = market.receivedPackets().size();
  page->requestSecrityComanyList();
  ASSERT_TRUE(until([&] { return market.receivedPackets().size() > asked; }, 10));
  pass(1);
  EXPECT_EQ(WTUserManagement::securityCompanyList().size(), loopbackBrokers().size());
  EXPECT_TRUE(page->judgeIsSupportTrade(kBroker));
  EXPECT_FALSE(page->judgeIsSupportTrade("别家证券"));

  WTUserManagement::saveSecurityCompanyList({});
  EXPECT_FALSE(page->judgeIsSupportTrade(kBroker));
  fill(*page, "880001", "111111");
  const size_t ds = peers.gateway().dCount();
  const size_t before = market.receivedPackets().size();
  page->sendLoginDProtocol();
  EXPECT_TRUE(alertSays(WTTradeLoginController::kUnsupportedText));
  pass(3);
  EXPECT_EQ(alertsShown(), 0u);
  EXPECT_GT(market.receivedPackets().size(), before);
  EXPECT_EQ(peers.gateway().dCount(), ds);
}

// The broker's login-view type builds the form; a Hong Kong broker gets its own.
TEST_F(TradeLoginTest, TheLoginViewTypeBuildsTheForm) {
  using Kind = WTLoginBaseView::Kind;
  struct Case {
    int32_t viewType;
    const char* broker;
    Kind kind;
    std::vector<std::string> choices;
  };
  const Case cases[] = {
      {1, kBroker, Kind::Normal, {}},
      {2, kBroker, Kind::SingleVerify, {}},
      {3, kBroker, Kind::MultipleVerify, {"认证口令", "动态口令"}},
      {3, "东兴证券回环", Kind::MultipleVerify, {"验证码", "认证口令", "动态口令"}},
      {4, kBroker, Kind::MultipleVerify, {"验证码", "动态口令"}},
      {5, kBroker, Kind::MultipleVerify, {"验证码", "通讯密码", "动态口令"}},
      {6, kBroker, Kind::MultipleVerify, {"验证码", "动态口令"}},
      {7, kBroker, Kind::HongKong, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.viewType) + " " + c.broker);
    tradeaccounts_test::clearStore();
    auto brokers = loopbackBrokers();
    brokers.push_back(trade_test::broker("东兴证券回环", 'D', {{5, 3}}));
    WTUserManagement::saveSecurityCompanyList(brokers);
    auto phone = trade_test::phone(c.broker, kPhone, kPassword);
    phone->setLoginViewType(c.viewType);
    WTUserManagement::saveMobileAccountInfo(phone);
    fnd::UserDefaults::standard().setString(c.broker, "CurrentSecurityName");
    auto page = openLogin();
    ASSERT_TRUE(page->loginView());
    EXPECT_EQ(page->loginView()->kind(), c.kind);
    if (c.kind == Kind::MultipleVerify) {
      EXPECT_EQ(page->loginView()->verifyTypeField()->listData(), c.choices);
    }
  }
  // No phone record: a Hong Kong broker's own form on the Hong Kong segment.
  tradeaccounts_test::clearStore();
  saveLoopbackBrokers();
  fnd::UserDefaults::standard().setInteger(1, "YRKTradeLastSegmentIndex");
  auto page = openLogin();
  ASSERT_TRUE(page->loginView());
  EXPECT_EQ(page->loginView()->kind(), Kind::HongKong);
  EXPECT_EQ(page->loginView()->securityCompanyField()->listData(), std::vector<std::string>{kHongKong});
  EXPECT_TRUE(page->AccountFieldEnabled());
}

// "添加": a second account of a saved broker, through the verification and the branch choice.
TEST_F(TradeLoginTest, AddingASecondAccountOfASavedBroker) {
  verified(kBroker, kPhone, kPassword);
  auto page = openLogin();
  fill(*page, "880001", "111111");
  submit(*page);
  ASSERT_EQ(topName(), YRKTradePages::kCommonMenu);
  shell->nav->popToViewController(page, false);
  driver.runUntilIdle();
  pass(1);
  ASSERT_EQ(top(), page);
  EXPECT_THAT(page->loginView()->tradeAccountField()->listData(), ::testing::ElementsAre("880001"));
  // The password of this run is filled in.
  EXPECT_EQ(page->loginView()->passwordField()->text(), "111111");

  ASSERT_TRUE(page->loginView()->addTradeAccountButton());
  const size_t ds = peers.gateway().dCount();
  ASSERT_TRUE(driver.tap(*page->loginView()->addTradeAccountButton()));
  // The verification returns to this page, through the branch choice when the branch is asked.
  ASSERT_TRUE(until(
      [&] {
        return peers.gateway().dCount() > ds &&
               (topName() == YRKTradePages::kBranchChoice || (top() == page && page->AccountFieldEnabled()));
      },
      20))
      << topName();
  if (auto branch = topAs<WTChooseDepartmentController>()) {
    ASSERT_TRUE(until([&] { return branch->departmentData().count() > 0; }, 10));
    ASSERT_TRUE(driver.tap(*branch->confirmButton()));
    ASSERT_TRUE(until([&] { return top() == page; }, 10)) << topName();
  }
  pass(1);
  EXPECT_EQ(page->loginView()->tradeAccountField()->textField()->text(), "");
  EXPECT_TRUE(page->AccountFieldEnabled());
  fill(*page, "880003", "333444");
  submit(*page);
  EXPECT_EQ(topName(), YRKTradePages::kCommonMenu);
  std::vector<std::string> numbers;
  for (const auto& a : WTUserManagement::tradeLoginAccounts(kBroker)) numbers.push_back(a->tradeAccount());
  EXPECT_THAT(numbers, ::testing::UnorderedElementsAre("880001", "880003"));
}

// A saved account's delete button asks first; the last account of a broker takes its phone
// record, account types and servers with it.
TEST_F(TradeLoginTest, DeletingSavedAccounts) {
  verified(kBroker, kPhone, kPassword);
  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(kBroker, "880003"), 0);
  WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(kBroker, "880001"), 0);
  auto page = openLogin();
  EXPECT_THAT(page->loginView()->tradeAccountField()->listData(), ::testing::ElementsAre("880001", "880003"));
  auto answer = [&](int64_t button) {
    ASSERT_TRUE(page->lastAlert() && page->lastAlert()->isVisible());
    EXPECT_EQ(page->lastAlert()->message(), WTTradeLoginController::kDeleteQuestion);
    page->lastAlert()->dismissWithClickedButtonIndex(button, false);
    page->clickedButtonAtIndex(*page->lastAlert(), button);
    driver.runUntilIdle();
  };
  page->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(kBroker, 1, "880003");
  answer(0);
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 2u);
  page->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(kBroker, 1, "880003");
  answer(1);
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts(kBroker).size(), 1u);
  EXPECT_TRUE(WTUserManagement::getMobileAccountInfo(kBroker));
  pass(1);  // the servers asked at the last appearance have come
  page->deleteSecurityCompanyDeleteRowAtIndexTradeAccount(kBroker, 0, "880001");
  answer(1);
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts(kBroker).empty());
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kBroker));
  EXPECT_TRUE(WTUserManagement::tradeLoginWTAddress(kBroker).empty());
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("LastLoginSecurityName").value_or("?"), "");
}

}  // namespace yrk::wt_trade_login_controller_test
