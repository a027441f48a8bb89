// The trade page base's session upkeep against the loopback gateway and the open trading
// platform's binding page: the return from the background, the time-out protection, the
// automatic logins, the log-outs and the login statistics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>

#include "CryptoPrimitives.h"
#include "TRDLoginReplies.h"
#include "TradeGateway.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/TextView.h"
#include "UIViewController+HUD.h"
#include "WTViewBaseController.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_view_base_controller_test {

using trade_test::kBroker;

// A trade page that asks its own questions and notes the answers it hears.
class QuestioningPage : public WTViewBaseController, public ui::AlertViewDelegate {
  FND_CLASS(QuestioningPage)

 public:
  using WTViewBaseController::showDialog;
  void clickedButtonAtIndex(ui::AlertView&, int64_t index) override { answers.push_back(index); }
  std::vector<int64_t> answers;
};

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

// The time-out log-out puts the login page over the trade pages: their questions close
// unanswered (an old order confirmation is not left to be confirmed under the login page); an
// alert that only informs stays.
TEST_F(TradeSessionTest, TheProtectionLogOutClosesTheQuestionsOfThePagesItLeaves) {
  auto asking = CMViewController::create<QuestioningPage>();
  push(asking);
  ASSERT_TRUE(logIn());
  auto confirmation = asking->showDialog(asking.get(), "委托确认", "买入 600100 100股", 7, "取消", {"确定"});
  auto agreement = std::make_shared<ui::AlertView>("提示信息", "是否同意签署协议", asking.get(), "取消",
                                                   std::vector<std::string>{"同意"});
  agreement->show();
  auto notice = std::make_shared<ui::AlertView>("提示信息", "行情已刷新", nullptr, "确定");
  notice->show();
  fnd::NotificationCenter::defaultCenter().post(kTradeProtectNotification);
  driver.runUntilIdle();
  EXPECT_TRUE(loggedOutToTheLoginPage());
  EXPECT_FALSE(confirmation->isVisible());
  EXPECT_FALSE(agreement->isVisible());
  EXPECT_TRUE(asking->answers.empty()) << "closed unanswered";
  EXPECT_TRUE(notice->isVisible());
  EXPECT_TRUE(alertSays(WTViewBaseController::kProtectText));
  notice->dismissWithClickedButtonIndex(0, false);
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

// A broker whose trade servers are not saved but named by its list record: they are saved at once
// and the automatic login goes on with its login under way (state 1), and ends logged in.
TEST_F(TradeSessionTest, ABrokerWhoseListNamesItsServersRenewsWithItsLoginUnderWay) {
  using quillon::peers::TradePeers;
  const std::string broker = TradePeers::kAffiliatedBroker;
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(broker, "13500135000", "975310"));
  auto account = trade_test::account(broker, TradePeers::kAffiliatedAccount, "0", 0);
  WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  trade().setWtLoginPassword(broker + TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword);
  data->setTradeAccountInfo(account);
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, broker, 1);
  ASSERT_TRUE(WTVerifyCellPhone::securityCompanyServerList(broker).empty());
  trade().setLoginStatus(3);
  page->tradeUserAutoLogin();
  EXPECT_EQ(trade().loginStatus(), 1);
  EXPECT_FALSE(WTVerifyCellPhone::securityCompanyServerList(broker).empty());
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2; })) << ::testing::PrintToString(alertTexts());
  pass(WTViewBaseController::kAutoLoginGuardSeconds + 1);
  EXPECT_EQ(trade().loginStatus(), 2);
}

// A verification the broker refuses, or one that never gets its answer, ends the automatic login
// with its message: the session is to be renewed again, never left "under way".
TEST_F(TradeSessionTest, AFailedVerificationEndsTheAutomaticLoginWithItsMessage) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    const char* message;
  };
  const Case cases[] = {
      {"the connection is cut on the verification",
       [this] { peers.gateway().setCloseOnNextRequest(true); }, "网络连接异常"},
      {"the broker changed the communication password meanwhile",
       [] {
         WTUserManagement::deleteMobileAccountInfo(kBroker);
         WTUserManagement::saveMobileAccountInfo(trade_test::phone(kBroker, trade_test::kPhone, "135246"));
       },
       WTViewBaseController::kWrongPasswordText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(logIn());
    c.fault();
    trade().setLoginStatus(3);
    page->tradeUserAutoLogin();
    EXPECT_EQ(trade().loginStatus(), 1);
    ASSERT_TRUE(until([&] { return alertSays(c.message); }))
        << int(trade().loginStatus()) << " D " << peers.gateway().dCount() << " "
        << ::testing::PrintToString(alertTexts());
    EXPECT_EQ(trade().loginStatus(), 3);
    // The guard after 7 s leaves it there; the next appearance may try again.
    pass(WTViewBaseController::kAutoLoginGuardSeconds + 1);
    EXPECT_EQ(trade().loginStatus(), 3);
    peers.gateway().setCloseOnNextRequest(false);
    tapIn(WTViewBaseController::kTitle, WTViewBaseController::kOkTitle);
    trade_test::resetTradeState();
    show(page);
  }
}

// A full login that the gateway refuses (the password was changed elsewhere) logs out to the
// login page, keeps the broker for it and says why in an alert that closes itself.
TEST_F(TradeSessionTest, ARefusedAutomaticLoginLogsOutToTheLoginPage) {
  ASSERT_TRUE(logIn());
  fnd::UserDefaults::standard().removeObjectForKey("CurrentSecurityName");
  trade().setWtLoginPassword(std::string(kBroker) + "880001", "999999");
  const size_t logins = peers.gateway().receivedCount(11100);
  // Long enough away for the old login to be dropped, within a 30-minute protection.
  fnd::UserDefaults::standard().setInteger(30, "TradeProtectTime");
  awayFor(1201);
  ASSERT_TRUE(until([&] { return loggedOutToTheLoginPage(); }, 20)) << int(trade().loginStatus()) << " " << topName();
  EXPECT_EQ(peers.gateway().receivedCount(11100), logins + 1);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentSecurityName").value_or(""), kBroker);
  EXPECT_EQ(alertsShown(), 1u) << ::testing::PrintToString(alertTexts());
  pass(2.5);
  EXPECT_EQ(alertsShown(), 0u);
  fnd::UserDefaults::standard().removeObjectForKey("CurrentSecurityName");
}

// A Hong Kong account renews its session with the Hong Kong login (15000), not with 11100.
TEST_F(TradeSessionTest, AHongKongAccountRenewsWithTheHongKongLogin) {
  using trade_test::kHongKong;
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(kHongKong, "13700137000", "864200"));
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kHongKong, 0);
  auto hk = trade_test::account(kHongKong, "hk8001");
  hk->setTradeLoginType(3);
  data->setTradeAccountInfo(hk);
  trade().setWtLoginPassword(std::string(kHongKong) + "hk8001", "333333");
  trade().setLoginStatus(3);
  const size_t hkLogins = peers.gateway().receivedCount(15000), logins = peers.gateway().receivedCount(11100);
  page->tradeUserAutoLogin();
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2; }, 20))
      << int(trade().loginStatus()) << " " << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(peers.gateway().receivedCount(15000), hkLogins + 1);
  EXPECT_EQ(peers.gateway().receivedCount(11100), logins);
  EXPECT_EQ(data->LoginType(), 3);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentLoginTradeAccount").value_or(""), "hk8001");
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

// The alert helpers: fixed titles and buttons, nothing for an empty text, and the verification
// reply's messages by its result.
TEST_F(TradeSessionTest, TheAlertHelpersShowTheirFixedTexts) {
  EXPECT_FALSE(page->showAlertMessage(""));
  EXPECT_EQ(alertsShown(), 0u);
  ASSERT_TRUE(page->showAlertMessage("委托失败"));
  EXPECT_EQ(alertTexts(), (std::vector<std::string>{"提示信息", "委托失败"}));
  EXPECT_TRUE(tapIn("提示信息", "确定"));

  auto verification = [](int32_t result, std::optional<std::string> error) {
    auto d = std::make_shared<TRDPackageDataDProtocol>();
    d->result = result;
    d->errorMessage = std::move(error);
    return fnd::Value(std::static_pointer_cast<fnd::Object>(d));
  };
  struct Case {
    const char* what;
    fnd::Value object;
    const char* message;  // null: nothing shows
  };
  const Case cases[] = {
      {"verified", verification(0, std::nullopt), nullptr},
      {"wrong communication password", verification(1, std::nullopt), "通信密码错误"},
      {"refused with its text", verification(2, "校验码不符"), "校验码不符\n连接失败！\n 请您清除委托数据重新验证!"},
      {"a text", fnd::Value("连接已断开"), "连接已断开"},
      {"an empty text", fnd::Value(""), nullptr},
      {"a number", fnd::Value(5), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIViewController_HUD::showHudWithAnimation(*page, false);
    driver.runUntilIdle();
    ASSERT_TRUE(busy());
    page->showDProtocolFailedMessage(c.object);
    driver.runUntilIdle();
    if (c.message) {
      EXPECT_EQ(alertTexts(), (std::vector<std::string>{"提示信息", c.message}));
      EXPECT_FALSE(busy()) << "the progress display stays over the alert";
      EXPECT_TRUE(tapIn("提示信息", "确定"));
    } else {
      EXPECT_EQ(alertsShown(), 0u);
    }
    UIViewController_HUD::hideHudWithAnimation(*page, false);
    driver.runUntilIdle();
  }

  // Titled "提示" whatever the title given, the message in a text view under it, one "返回".
  page->showAlertMessageTitle("第一行\n第二行", "给定标题");
  pass(0.5);
  // The root-most page presents.
  auto alert = std::dynamic_pointer_cast<ui::AlertController>(shell->nav->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "提示");
  ASSERT_EQ(alert->actions().size(), 1u);
  EXPECT_EQ(alert->actions()[0]->title(), "返回");
  auto text = std::dynamic_pointer_cast<ui::TextView>(ui::test::find(*alert->view(), ui::test::Query::ofClass("TextView")));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "第一行\n第二行");
  // In the alert's box, 50 points under its top, as wide as the box (at 375 points wide).
  const gfx::Rect box = alert->panel()->panelRect();
  EXPECT_EQ(text->frame(), (gfx::Rect{box.origin.x, box.origin.y + 50, 270, 120}));
  EXPECT_EQ(box.size.width, 270);
  EXPECT_LE(text->frame().maxY(), box.maxY() - 44) << "the text runs over the button";
  EXPECT_FALSE(text->isEditable());
}

// The failure texts of the two HTTP channels, from every form their senders hand a failure in.
TEST_F(TradeSessionTest, TheHttpChannelsFailureTextsComeFromEveryFormOfFailure) {
  auto platformReply = [](fnd::Value data) {
    auto reply = std::make_shared<YRKHSYHTTPDataParse>();
    reply->setResponseData(std::move(data));
    return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
  };
  auto gatewayReply = [](const std::string& text) {
    auto reply = std::make_shared<YRKJZYHTTPDataBaseParse>();
    const std::string body = R"({"ANSWERS":[{"ANS_MSG_HDR":{"MSG_CODE":"-1","MSG_TEXT":")" + text + R"("}}]})";
    reply->parseFromData(fnd::Bytes(body.begin(), body.end()), fnd::Value());
    return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
  };
  struct Case {
    const char* what;
    bool platform;
    fnd::Value failure;
    std::string text;
  };
  const Case cases[] = {
      {"platform reply", true, platformReply(fnd::Value::dictionary({{"error_info", "资金账号不存在"}})), "资金账号不存在"},
      {"platform reply without error_info", true,
       platformReply(fnd::Value::dictionary({{"error_description", "x"}})), ""},
      {"platform dictionary", true, fnd::Value::dictionary({{"error_info", "a"}, {"error_description", "b"}}), "a"},
      {"platform JSON text, description only", true, fnd::Value(R"({"error_description":"令牌缺失"})"), "令牌缺失"},
      {"platform text that is no JSON", true, fnd::Value("请求超时"), ""},
      {"platform number", true, fnd::Value(3), ""},
      {"gateway reply", false, gatewayReply("可用资金不足"), "可用资金不足"},
      {"gateway text", false, fnd::Value("网络中断"), "网络中断"},
      {"gateway number", false, fnd::Value(3), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto text = c.platform ? page->getHSYAlertMessage(c.failure) : page->getJZYAlertMessage(c.failure);
    EXPECT_EQ(text, std::optional<std::string>(c.text));
  }
  EXPECT_EQ(alertsShown(), 0u);

  // An expired access token or gateway session: the alert asks for a new login, and half a
  // second later the session ends on the login page, the broker kept for it.
  const std::pair<bool, fnd::Value> expired[] = {
      {true, fnd::Value::dictionary({{"error_info", "访问令牌无效或已过期!"}})},
      {false, gatewayReply("SESSION")},
  };
  for (const auto& [platform, failure] : expired) {
    SCOPED_TRACE(platform ? "platform" : "gateway");
    ASSERT_TRUE(logIn());
    fnd::UserDefaults::standard().removeObjectForKey("CurrentSecurityName");
    const auto text = platform ? page->getHSYAlertMessage(failure) : page->getJZYAlertMessage(failure);
    EXPECT_FALSE(text);
    EXPECT_EQ(alertTexts(),
              (std::vector<std::string>{"提示信息", std::string(platform ? "访问令牌无效或已过期!" : "SESSION") + "请重新登录。"}));
    pass(0.3);
    EXPECT_EQ(trade().loginStatus(), 2);
    pass(0.3);
    EXPECT_TRUE(loggedOutToTheLoginPage()) << int(trade().loginStatus()) << " " << topName();
    EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("CurrentSecurityName").value_or(""), kBroker);
    EXPECT_TRUE(tapIn("提示信息", "确定"));
    fnd::UserDefaults::standard().removeObjectForKey("CurrentSecurityName");
    trade_test::resetTradeState();
    show(page);
  }
}

// The change-account back item: one page back with the back item; without it no back button at all
// on the bar (neither the page's nor the bar's own), and the page goes back to the root.
class ChangeAccountItemPage : public WTViewBaseController {
 public:
  bool withBack = true;
  void initExtendedData() override {
    WTViewBaseController::initExtendedData();
    setShowBackBtn(withBack);
  }
  void loadUIData() override {
    WTViewBaseController::loadUIData();
    setChangeAccountBtn();
  }
};

TEST_F(TradeSessionTest, TheChangeAccountItemGoesBackOneOrToTheRoot) {
  auto middle = CMViewController::create<WTViewBaseController>();
  push(middle);
  auto withBack = std::make_shared<ChangeAccountItemPage>();
  withBack->init();
  push(withBack);
  data->setTradeCode("600000");
  data->setTradeType("1");
  data->setWtfastType("2");
  auto back = ui::test::find(*shell->nav->view(), ui::test::Query::withIdentifier("TradeBackButton"));
  ASSERT_TRUE(back);
  ASSERT_TRUE(driver.tap(*back));
  pass(0.5);
  EXPECT_EQ(top(), middle);
  EXPECT_EQ(data->tradeCode(), "");
  EXPECT_EQ(data->tradeType(), "");
  EXPECT_EQ(data->wtfastType(), "");

  auto withoutBack = std::make_shared<ChangeAccountItemPage>();
  withoutBack->withBack = false;
  withoutBack->init();
  push(withoutBack);
  EXPECT_FALSE(ui::test::find(*shell->nav->view(), ui::test::Query::withIdentifier("TradeBackButton")));
  EXPECT_FALSE(shell->nav->navigationBar()->backButton()) << "the bar shows its own back button";
  withoutBack->backToRootViewAction();
  pass(0.5);
  EXPECT_EQ(top(), page);
}

// The back and message items stand at the bar's left edge as on every other page (a fixed space
// pulls each toward the edge), at 375 points wide.
class MsgEntryPage : public WTViewBaseController {
 public:
  void loadUIData() override {
    WTViewBaseController::loadUIData();
    setMsgEntryToLeft();
  }
};

TEST_F(TradeSessionTest, TheBackAndMessageItemsStandAtTheBarsEdge) {
  auto& nav = *shell->nav;
  ASSERT_EQ(nav.view()->bounds().width(), 375);
  auto leftOf = [&](const char* identifier) {
    auto item = ui::test::find(*nav.view(), ui::test::Query::withIdentifier(identifier));
    return item ? item->convertRectToView(item->bounds(), nav.view().get()).origin.x : -1;
  };
  auto back = CMViewController::create<WTViewBaseController>();
  push(back);
  EXPECT_EQ(leftOf("TradeBackButton"), 0);
  auto entry = std::make_shared<MsgEntryPage>();
  entry->init();
  push(entry);
  EXPECT_EQ(leftOf("TradeMsgEntry"), 0);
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
