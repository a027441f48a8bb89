// The trade page base's session upkeep against the loopback gateway and the open trading
// platform's binding page: the return from the background, the time-out protection, the
// automatic logins, the log-outs and the login statistics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>

#include "CryptoPrimitives.h"
#include "TradeGateway.h"
#include "WTViewBaseController.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_view_base_controller_test {

using trade_test::kBroker;

class TradeSessionTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    page = showNew<WTViewBaseController>();
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("HSYTradeServer");
    fnd::UserDefaults::standard().removeObjectForKey(std::string(quillon::peers::TradePeers::kHsyBroker) + "HSYPhoneNO");
    TradeTabTest::TearDown();
  }

  // Away in the background for `seconds` (the clock jumps, as a suspended application's does),
  // then back.
  void awayFor(double seconds) {
    auto& center = fnd::NotificationCenter::defaultCenter();
    center.post(fnd::UIApplicationWillResignActiveNotification);
    clock.clock().advance(seconds);
    center.post(fnd::UIApplicationDidBecomeActiveNotification);
  }

  // The open trading platform's server and the broker's phone, account and password.
  void prepareOpenPlatform(const std::string& password) {
    using quillon::peers::TradePeers;
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(peers.webBase(), "HSYTradeServer");
    defaults.setString(TradePeers::kHsyPhone, std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
    data->setYunLoginType(1);
    trade().setHsyTargetcompid(TradePeers::kHsyTargetCompId);
    data->setTradeAccountInfo(trade_test::account(TradePeers::kHsyBroker, TradePeers::kHsyAccount));
    trade().setWtLoginPassword(std::string(TradePeers::kHsyBroker) + TradePeers::kHsyAccount, password);
    trade().setLoginStatus(3);
  }

  bool loggedOutToTheLoginPage() const {
    return trade().loginStatus() == 0 && topName() == YRKTradePages::kLogin && !data->tradeAccountInfo() &&
           !trade().wtLoginPassword(std::string(kBroker) + "880001");
  }

  std::shared_ptr<WTViewBaseController> page;
};

// The protection limit ("TradeProtectTime" minutes, 10 unset, none at 0) against the time away
// plus the idle seconds counted before; within 20 minutes the session is renewed by the verification
// alone, after that by a full login.
TEST_F(TradeSessionTest, BackFromTheBackgroundRenewsOrEndsTheSession) {
  struct Case {
    const char* what;
    int protectMinutes;  // -1: unset; 0: "不保护"
    int idleBefore;
    double away;
    bool renewed;
    bool fullLogin;
  };
  const Case cases[] = {
      {"599 s of 600", -1, 0, 599, true, false},
      {"601 s of 600", -1, 0, 601, false, false},
      {"199 s + 100 idle of 300", 5, 100, 199, true, false},
      {"201 s + 100 idle of 300", 5, 100, 201, false, false},
      {"1100 s of 1800: the verification alone", 30, 0, 1100, true, false},
      {"1201 s of 1800: a full login", 30, 0, 1201, true, true},
      {"an hour away with no protection: a full login", 0, 0, 3600, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& defaults = fnd::UserDefaults::standard();
    if (c.protectMinutes >= 0)
      defaults.setInteger(c.protectMinutes, "TradeProtectTime");
    else
      defaults.removeObjectForKey("TradeProtectTime");
    ASSERT_TRUE(logIn());
    trade().setIntervalSeconds(c.idleBefore);
    const size_t verifications = peers.gateway().dCount();
    const size_t logins = peers.gateway().receivedCount(11100);
    awayFor(c.away);
    if (c.renewed) {
      EXPECT_TRUE(until([&] { return trade().loginStatus() == 2; }, 20)) << int(trade().loginStatus());
      EXPECT_EQ(peers.gateway().dCount(), verifications + 1);
      EXPECT_EQ(peers.gateway().receivedCount(11100), logins + (c.fullLogin ? 1 : 0));
      EXPECT_EQ(top(), page);
    } else {
      EXPECT_TRUE(loggedOutToTheLoginPage()) << int(trade().loginStatus()) << " " << topName();
      EXPECT_EQ(peers.gateway().dCount(), verifications);
    }
    trade_test::resetTradeState();
    show(page);
  }
}

// Every live trade page observes the notifications; the first one's handling is the only one
// with effect.
TEST_F(TradeSessionTest, TwoPagesAndOneProtectionNotificationGiveOneAlertAndOneLogOut) {
  push(CMViewController::create<WTViewBaseController>());
  ASSERT_TRUE(logIn());
  fnd::NotificationCenter::defaultCenter().post(kTradeProtectNotification);
  driver.runUntilIdle();
  EXPECT_EQ(alertsShown(), 1u);
  EXPECT_TRUE(alertSays(WTViewBaseController::kProtectText));
  EXPECT_TRUE(loggedOutToTheLoginPage());
  size_t logins = 0;
  for (const auto& p : shell->nav->viewControllers()) logins += YRKTradePages::isPage(*p, YRKTradePages::kLogin) ? 1 : 0;
  EXPECT_EQ(logins, 1u);
  // The alert closes itself.
  pass(2.5);
  EXPECT_EQ(alertsShown(), 0u);
}

TEST_F(TradeSessionTest, ANetworkChangeAndARenewalStateEachStartOneAutomaticLogin) {
  push(CMViewController::create<WTViewBaseController>());
  ASSERT_TRUE(logIn());
  const size_t before = peers.gateway().dCount();
  // The application delegate sets state 0 and posts the change.
  trade().setLoginStatus(0);
  fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLoginNotification);
  EXPECT_EQ(trade().loginStatus(), 1);
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2; }));
  EXPECT_EQ(peers.gateway().dCount(), before + 1);

  // State 3: the next trade page that appears renews the session, once.
  trade().setLoginStatus(3);
  push(CMViewController::create<WTViewBaseController>());
  push(CMViewController::create<WTViewBaseController>());
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2; }));
  EXPECT_EQ(peers.gateway().dCount(), before + 2);
}

TEST_F(TradeSessionTest, AFailedVerificationEndsTheAutomaticLoginWithItsMessage) {
  ASSERT_TRUE(logIn());
  // The broker changed the communication password meanwhile.
  WTUserManagement::deleteMobileAccountInfo(kBroker);
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(kBroker, trade_test::kPhone, "135246"));
  trade().setLoginStatus(3);
  page->tradeUserAutoLogin();
  EXPECT_EQ(trade().loginStatus(), 1);
  ASSERT_TRUE(until([&] { return alertSays(WTViewBaseController::kWrongPasswordText); }))
      << int(trade().loginStatus()) << " D " << peers.gateway().dCount() << " " << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(trade().loginStatus(), 3);
  // The guard after 7 s leaves it there; the next appearance may try again.
  pass(WTViewBaseController::kAutoLoginGuardSeconds + 1);
  EXPECT_EQ(trade().loginStatus(), 3);
}

TEST_F(TradeSessionTest, EveryLogOutForgetsTheTypedPasswords) {
  const std::vector<std::pair<const char*, std::function<void(WTViewBaseController&)>>> logOuts = {
      {"wtLoginOut", [](WTViewBaseController& p) { p.wtLoginOut(); }},
      {"wtLoginOutToAStock", [](WTViewBaseController& p) { p.wtLoginOutToAStock(); }},
      {"loginOutAndClearAccount", [](WTViewBaseController& p) { p.loginOutAndClearAccount(); }},
      {"time-out protection", [](WTViewBaseController& p) { p.wtProgressProtectTimeOut(); }},
  };
  for (const auto& [what, logOut] : logOuts) {
    SCOPED_TRACE(what);
    trade().setWtLoginPassword(std::string(kBroker) + "880001", "111111");
    data->setTradeAccountInfo(trade_test::account(kBroker, "880001"));
    logOut(*page);
    EXPECT_FALSE(trade().wtLoginPassword(std::string(kBroker) + "880001"));
    EXPECT_FALSE(data->tradeAccountInfo());
    show(page);
  }
}

// The statistics carry the broker's id only, never the account or the server's address.
TEST_F(TradeSessionTest, TheLoginStatisticsNameTheBrokerOnly) {
  auto& statistics = YRKCommonRequestModule::sharedInstance();
  auto recorded = [&](int64_t function) {
    std::vector<std::string> codes;
    for (const fnd::Value& v : statistics.accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == function) codes.push_back(item->stkCode());
    return codes;
  };
  // Records of one function and code are merged into one with a use count.
  auto uses = [&](int64_t function, const std::string& code) {
    for (const fnd::Value& v : statistics.accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == function && item->stkCode() == code)
        return static_cast<int>(item->usetimes());
    return 0;
  };
  const std::string brokerId = std::to_string(*WTUserManagement::securityCompanyId(kBroker));
  const int before = uses(20029, brokerId);
  const size_t recordsBefore = recorded(20029).size();
  page->addOperationOfTradeLoginSuccessAccount(kBroker, "880001");
  page->addOperationOfTradeLoginFailedAccount("无此券商", "880001");
  EXPECT_EQ(uses(20029, brokerId), before + 1);
  EXPECT_LE(recorded(20029).size(), recordsBefore + 1);
  EXPECT_EQ(uses(20029, "880001"), 0);
  EXPECT_FALSE(recorded(1312).empty());
  for (int64_t hidden : {20033, 20034})
    for (const auto& code : recorded(hidden)) EXPECT_NE(code, "880001") << hidden;
}

// The open trading platform: the account binding with the sealed key and password.
TEST_F(TradeSessionTest, TheOpenPlatformsAutomaticLoginBindsTheAccount) {
  struct Case {
    const char* password;
    bool bound;
  };
  for (const Case& c : {Case{"444444", true}, Case{"000000", false}}) {
    SCOPED_TRACE(c.password);
    prepareOpenPlatform(c.password);
    const size_t logins = peers.hsyLogins(), refusals = peers.hsyRefusals();
    page->tradeUserAutoLogin();
    EXPECT_EQ(trade().loginStatus(), 1);
    if (c.bound) {
      ASSERT_TRUE(until([&] { return trade().loginStatus() == 2; }));
      EXPECT_EQ(peers.hsyLogins(), logins + 1);
    } else {
      ASSERT_TRUE(until([&] { return peers.hsyRefusals() == refusals + 1 && trade().loginStatus() == 0; }));
      EXPECT_TRUE(alertSays("账号或密码错误"));
      EXPECT_EQ(topName(), YRKTradePages::kLogin);
    }
    show(page);
  }
}

// A successful binding asks the platform's client token, which the quote calls carry; a refused
// one asks nothing.
TEST_F(TradeSessionTest, AnOpenPlatformLoginFetchesTheQuoteToken) {
  trade().setHsyLoginPublicKey("");
  prepareOpenPlatform("000000");
  page->tradeUserAutoLogin();
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 0; }));
  pass(1);
  EXPECT_TRUE(peers.quoteTokens().empty());
  show(page);

  prepareOpenPlatform("444444");
  page->tradeUserAutoLogin();
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !trade().hsyLoginPublicKey().empty(); }));
  ASSERT_EQ(peers.quoteTokens().size(), 1u);
  EXPECT_EQ(trade().hsyLoginPublicKey(), peers.quoteTokens()[0]);
  EXPECT_EQ(YRKHSYHTTPDataInterface::makeRequestHSYwizardEnfinancemic("600100", "SS,SZ")["headerfeild"].stringFor(
                "Authorization"),
            "Bearer " + peers.quoteTokens()[0]);
}

// The process's crypto random source for the test's life gives one byte value, again and again.
// (The deprecated RAND_METHOD interface is the one way to stand in for that source.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class ConstantRandomSource {
 public:
  explicit ConstantRandomSource(uint8_t value) : before_(RAND_get_rand_method()) {
    value_ = value;
    RAND_set_rand_method(&method_);
  }
  ~ConstantRandomSource() { RAND_set_rand_method(before_); }

 private:
  static int bytes(unsigned char* out, int n) {
    std::fill(out, out + n, value_);
    return 1;
  }
  static int status() { return 1; }
  static inline std::atomic<uint8_t> value_{0};
  const RAND_METHOD* before_;
  RAND_METHOD method_{nullptr, &bytes, nullptr, nullptr, &bytes, &status};
};
#pragma GCC diagnostic pop

// The session key the platform gets comes from the crypto random source: a source giving one
// value makes every letter the same; the platform opens the password with that key.
TEST_F(TradeSessionTest, TheOpenPlatformsSessionKeyComesFromTheCryptoRandomSource) {
  prepareOpenPlatform("444444");
  ConstantRandomSource constant(0x07);
  page->tradeUserAutoLogin();
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2; }));
  const auto letter = CryptoPrimitives::randomUniform(26);
  ASSERT_TRUE(letter);
  EXPECT_EQ(data->hsyPrivateKey(), std::string(32, static_cast<char>('A' + *letter)));
}

}  // namespace yrk::wt_view_base_controller_test
