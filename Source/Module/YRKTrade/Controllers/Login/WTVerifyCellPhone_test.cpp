// The phone verification against the loopback gateway: from the registration page and from the
// broker list, the next page it opens, what it stores, its failures and the phone-binding post.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "TRDLoginReplies.h"
#include "TradeGateway.h"
#include "UIKit/BarButtonItem.h"
#include "WTDHZQRegistController.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_verify_cell_phone_test {

using ::testing::ElementsAre;
using ::testing::Pair;
using trade_test::kBroker;
using trade_test::kPassword;
using trade_test::kPhone;

class WTVerifyCellPhoneTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(peers.webBase(), "TradeActivityServer");
    defaults.synchronize();
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey("TradeActivityServer");
    TradeTabTest::TearDown();
  }

  // The registration page of a broker, as a tap on the broker list opens it.
  std::shared_ptr<WTNormalRegistController> openRegistration(const std::string& brokerName) {
    auto list = showNew<WTSecurityCompanyListController>();
    list->selectBroker(WTUserManagement::securityCompany(brokerName));
    EXPECT_TRUE(until([&] { return topAs<WTNormalRegistController>() != nullptr; })) << topName();
    pass(1);  // the push and the list's progress display come to rest
    return topAs<WTNormalRegistController>();
  }
  // Types the pair and taps "验 证".
  void submit(const std::shared_ptr<WTNormalRegistController>& page, const std::string& cellPhone,
              const std::string& code) {
    ASSERT_TRUE(page);
    page->cellPhoneVal()->setText(cellPhone);
    page->verifyCodeVal()->setText(code);
    ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("RegistSubmit"))));
  }
  auto& verifier() { return WTVerifyCellPhone::sharedInstance(); }
};

TEST_F(WTVerifyCellPhoneTest, AVerifiedPhoneIsStoredAndTheBranchChoiceOpens) {
  auto page = openRegistration(kBroker);
  submit(page, kPhone, kPassword);
  // The broker's trade server comes from its dispatch server first.
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kBranchChoice; })) << topName();
  EXPECT_GE(peers.dispatch().requestCount(), 1u);
  EXPECT_EQ(peers.gateway().dCount(), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(12010), 1u);
  pass(WTVerifyCellPhone::kVerifyTimeOut);
  EXPECT_FALSE(verifier().isVerifyCellPhone());
  EXPECT_FALSE(ui::test::find(ui::test::Query::withText(WTVerifyCellPhone::kFailureText)));

  auto stored = WTUserManagement::getMobileAccountInfo(kBroker);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->cellPhone(), kPhone);
  EXPECT_EQ(stored->verifyCode(), kPassword);
  // The communication password lives in the keychain only, never in the archive.
  const auto file = fnd::fs::readFile(WTUserManagement::filePath(WTUserManagement::kMobileAccountInfoFile));
  ASSERT_TRUE(file);
  EXPECT_EQ(std::string(file->begin(), file->end()).find(kPassword), std::string::npos);
  EXPECT_FALSE(WTUserManagement::supportLoginAccountTypes(kBroker).empty());
  auto& defaults = fnd::UserDefaults::standard();
  EXPECT_TRUE(defaults.boolForKey("isAddNewSecurityCompany"));
  EXPECT_EQ(defaults.stringForKey("CurrentSecurityName").value_or(""), kBroker);

  // The phone-binding record reached the marketing service, sealed with the configured key.
  ASSERT_TRUE(until([&] { return !peers.bindings().empty(); }, 5));
  EXPECT_EQ(peers.bindings().front().stringFor("Mobile"), kPhone);
  EXPECT_EQ(peers.bindings().front().stringFor("Remark"), kBroker);
  EXPECT_EQ(peers.bindings().front().stringFor("UserName"), "yrk-crp-sms");  // nobody logged in

  // The broker tapped again: its stored registration is verified at once, and the login types
  // are not asked again in this run (the same crc).
  auto list = showNew<WTSecurityCompanyListController>();
  list->selectBroker(WTUserManagement::securityCompany(kBroker));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kBranchChoice; }));
  EXPECT_EQ(peers.gateway().dCount(), 2u);
  EXPECT_EQ(peers.gateway().receivedCount(12010), 1u);
}

TEST_F(WTVerifyCellPhoneTest, AConcentratedBrokerGoesStraightToItsLogin) {
  auto page = openRegistration(trade_test::kConcentrated);
  submit(page, kPhone, kPassword);
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kLogin; })) << topName();
  pass(1);
  auto login = topAs<WTTradeLoginController>();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->currentSecurityName(), trade_test::kConcentrated);
  // Its trade server is in the broker list itself: no dispatch server was asked.
  EXPECT_EQ(peers.dispatch().requestCount(), 0u);
  // The login form is that broker's, its account typed freely (concentrated trading).
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), trade_test::kConcentrated);
  EXPECT_TRUE(login->AccountFieldEnabled());
}

TEST_F(WTVerifyCellPhoneTest, AStaleCodeFromTheBrokerListSaysSoAndItsOkReopensTheRegistration) {
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(kBroker, kPhone, "135246"));
  auto list = showNew<WTSecurityCompanyListController>();
  list->selectBroker(WTUserManagement::securityCompany(kBroker));
  ASSERT_TRUE(until([&] { return alertSays(WTViewBaseController::kWrongPasswordText); })) << ::testing::PrintToString(alertTexts());
  EXPECT_FALSE(WTUserManagement::supportLoginAccountTypes(kBroker).size());
  ASSERT_TRUE(driver.answerAlert("确定"));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kNormalRegist; })) << topName();
  EXPECT_EQ(topAs<WTNormalRegistController>()->companyName(), kBroker);
  // The stale registration was not replaced.
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo(kBroker)->verifyCode(), "135246");
}

TEST_F(WTVerifyCellPhoneTest, AWrongCodeOnTheRegistrationPageKeepsThePage) {
  auto page = openRegistration(kBroker);
  submit(page, kPhone, "000000");
  ASSERT_TRUE(until([&] { return alertSays(WTViewBaseController::kWrongPasswordText); }));
  ASSERT_TRUE(driver.answerAlert("确定"));
  driver.runUntilIdle();
  EXPECT_EQ(top(), page);
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kBroker));
  EXPECT_FALSE(fnd::UserDefaults::standard().boolForKey("isAddNewSecurityCompany"));
}

TEST_F(WTVerifyCellPhoneTest, AGatewayThatNeverAnswersEndsTheVerificationAfterFifteenSeconds) {
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(
      {trade_test::address("127.0.0.1", static_cast<int16_t>(peers.port()), 0, 1)}, kBroker, 0);
  auto page = openRegistration(kBroker);
  peers.gateway().setStopAnswering(true);
  submit(page, kPhone, kPassword);
  ASSERT_TRUE(until([&] { return peers.gateway().dCount() == 1; }, 10));
  EXPECT_TRUE(verifier().isVerifyCellPhone());
  // Both displays are the verification's own: a half-opaque panel and a 14-point label.
  const auto looksRight = [&](int64_t tag, const std::string& text) {
    auto hud = std::dynamic_pointer_cast<ui::ProgressHUD>(window->viewWithTag(tag));
    ASSERT_TRUE(hud) << text;
    EXPECT_EQ(hud->labelText(), text);
    EXPECT_EQ(hud->label()->font().pointSize(), WTVerifyCellPhone::kHudFontSize);
    EXPECT_EQ(hud->panel()->backgroundColor().a, WTVerifyCellPhone::kHudOpacity);
  };
  looksRight(WTVerifyCellPhone::kProgressTag, WTVerifyCellPhone::kLoadingText);
  pass(WTVerifyCellPhone::kVerifyTimeOut + 0.5);
  EXPECT_FALSE(verifier().isVerifyCellPhone());
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText(WTVerifyCellPhone::kFailureText)));
  looksRight(WTVerifyCellPhone::kFailureTag, WTVerifyCellPhone::kFailureText);
  EXPECT_EQ(top(), page);
  peers.gateway().setStopAnswering(false);
}

// A broker without stored trade servers: its dispatch servers are asked and the verification
// resumes, or the failure shows; the verification flag is never left set.
TEST_F(WTVerifyCellPhoneTest, WithoutStoredServersTheVerificationFetchesThemOrSaysSo) {
  struct Case {
    const char* name;
    WTUserManagement::AddressList dispatch;
    bool verified;
  };
  const auto good = trade_test::address("127.0.0.1", static_cast<int16_t>(peers.dispatch().port()), 3, 2);
  const auto down = trade_test::address("127.0.0.1", static_cast<int16_t>(peers.downDispatch().port()), 3, 2);
  const Case cases[] = {{"dispatch servers", {good}, true}, {"dispatch servers all down", {down}, false},
                        {"no servers at all", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WTUserManagement::saveSecurityCompanyList({trade_test::broker(kBroker, 'H', {{5, 1}, {4, 1}}, {}, c.dispatch)});
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, kBroker, 2);
    verifier().setIsVerifyCellPhone(true);
    verifier().firstSendD(trade_test::phone(kBroker, kPhone, kPassword));
    const bool done = until([&] { return !verifier().isVerifyCellPhone(); }, 40);
    EXPECT_TRUE(done);
    if (c.verified) {
      EXPECT_TRUE(until([&] { return WTUserManagement::getMobileAccountInfo(kBroker) != nullptr; }));
    } else {
      EXPECT_TRUE(ui::test::find(ui::test::Query::withText(WTVerifyCellPhone::kNoServersText)) ||
                  ui::test::find(ui::test::Query::withText(WTVerifyCellPhone::kFailureText)));
      EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kBroker));
    }
    WTUserManagement::deleteMobileAccountInfo(kBroker);
    pass(3);
  }
}

// The binding post goes to an https host, or a loopback http one, with the configured key only.
TEST_F(WTVerifyCellPhoneTest, ThePhoneBindingGoesOnlyToAnAcceptableHostWithTheConfiguredKey) {
  struct Case {
    const char* host;
    const char* key;  // null: the configured one
    bool posted;
  };
  const Case cases[] = {{"https://activity.example.com", nullptr, true},
                        {"http://127.0.0.1:18644", nullptr, true},
                        {"http://activity.example.com", nullptr, false},
                        {"https://activity.example.com", "short", false},
                        {"", nullptr, false}};
  auto& defaults = fnd::UserDefaults::standard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    defaults.setString(c.host, "TradeActivityServer");
    if (c.key)
      defaults.setString(c.key, "YRKTradeActivityKey");
    else
      defaults.removeObjectForKey("YRKTradeActivityKey");
    const auto url = verifier().activityUrl();
    EXPECT_EQ(url.has_value(), c.posted);
    if (url) {
      EXPECT_EQ(url->rfind(std::string(c.host) + WTVerifyCellPhone::kActivityPath + "?op=BindingMobile&key=", 0), 0u);
    }
  }
  defaults.removeObjectForKey("YRKTradeActivityKey");
}

// The registration kind (broker property 4) decides the page; 4 and 6 start one without a page.
TEST_F(WTVerifyCellPhoneTest, TheRegistrationKindChoosesThePage) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {1, YRKTradePages::kNormalRegist}, {5, YRKTradePages::kNormalRegist}, {2, YRKTradePages::kGTJARegist},
      {3, YRKTradePages::kDHZQRegist},   {51, YRKTradePages::kDHZQRegist},  {7, YRKTradePages::kTPYZQRegist},
      {4, ""},                           {6, ""},                           {9, ""}};
  for (const auto& [kind, expected] : cases) {
    SCOPED_TRACE(kind);
    auto page = YRKTradePages::registrationPage(kind, kBroker, 2);
    std::string name;
    if (auto standIn = std::dynamic_pointer_cast<YRKPlaceholderPage>(page))
      name = standIn->pageName();
    else if (page)
      name = page->className();
    EXPECT_EQ(name, expected);
    if (auto normal = std::dynamic_pointer_cast<WTNormalRegistController>(page)) {
      EXPECT_EQ(normal->companyName(), kBroker);
      EXPECT_EQ(normal->loginViewType(), 2);
    }
    if (auto sms = std::dynamic_pointer_cast<WTDHZQRegistController>(page)) {
      EXPECT_EQ(sms->companyName(), kBroker);
      EXPECT_EQ(sms->loginViewType(), 2);
    }
  }
  // Kinds 4 and 6 started a registration without a page: each holds its phone request back
  // until the broker's trade connection is up. Let both run out here, so that neither goes out
  // on a later connection.
  trade().setTradeServerInfo(fnd::Value::array({peers.gateway().serverEntry()}));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(13064) == 2; })) << peers.gateway().receivedCount(13064);
  ASSERT_TRUE(until([&] { return !verifier().isVerifyCellPhone() && fnd::DispatchQueue::allIdle(); }));
}

// A broker's stored servers go to the trade connection in their order, with 7 s whatever time-out
// is asked, and the login state outlives the old connection's log-out; a broker without stored
// servers changes nothing.
TEST_F(WTVerifyCellPhoneTest, TheBrokersServersAreInstalledWithSevenSecondsAndTheLoginStateKept) {
  const auto gatewayPort = static_cast<int64_t>(peers.port());
  const auto secondPort = static_cast<int64_t>(peers.downDispatch().port());
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(
      {trade_test::address("127.0.0.1", static_cast<int16_t>(gatewayPort), 0, 1),
       trade_test::address("127.0.0.1", static_cast<int16_t>(secondPort), 0, 1)},
      kBroker, 0);
  auto& raw = *trade().rawNetworkManagement();
  raw.setRspTimeOut(20);
  trade().setLoginStatus(3);
  verifier().initTradeServerInfoRspTimeOut(kBroker, 15);
  EXPECT_EQ(raw.rspTimeOut(), WTVerifyCellPhone::kServerTimeOut);
  EXPECT_EQ(trade().loginStatus(), 3);
  const fnd::Value servers = raw.marketServerInfo();
  ASSERT_EQ(servers.count(), 2u);
  // Ports above 32767 too (a stored port is 16 bits).
  EXPECT_EQ(servers.at(0)["port"].intValue(), gatewayPort);
  EXPECT_EQ(servers.at(1)["port"].intValue(), secondPort);
  EXPECT_EQ(servers.at(0).stringFor("host"), "127.0.0.1");

  raw.setRspTimeOut(20);
  verifier().initTradeServerInfoRspTimeOut("无服务器证券", 7);
  EXPECT_EQ(raw.rspTimeOut(), 20);
  EXPECT_EQ(raw.marketServerInfo().count(), 2u);
  trade().setLoginStatus(0);
}

// The refusals of a D reply: the alert says why, both fixed lines even without the broker's text.
TEST_F(WTVerifyCellPhoneTest, ARefusedVerificationSaysWhy) {
  struct Case {
    int32_t result;
    std::optional<std::string> text;
    const char* message;
  };
  const Case cases[] = {{1, std::nullopt, "通信密码错误"},
                        {2, std::string("手机号未登记"), "手机号未登记\n连接失败！\n 请您清除委托数据重新验证!"},
                        {2, std::string(), "\n连接失败！\n 请您清除委托数据重新验证!"},
                        {2, std::nullopt, "\n连接失败！\n 请您清除委托数据重新验证!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto reply = std::make_shared<TRDPackageDataDProtocol>();
    reply->result = c.result;
    reply->errorMessage = c.text;
    verifier().processDProtocolResult(reply);
    driver.runUntilIdle();
    EXPECT_THAT(alertTexts(), ElementsAre("提示信息", c.message));
    ASSERT_TRUE(driver.answerAlert("确定"));
    driver.runUntilIdle();
  }
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kBroker));
}

// The Base64 text of the binding post made safe for a query: every "=", "/" and "+" rewritten in
// place, the trailing padding too.
TEST(WTVerifyCellPhoneBase64, RewritesEveryMarkInPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"ab+c/d==", "ab*c-d.."}, {"+/=+/=", "*-.*-."}, {"abcd", "abcd"}, {"", ""}};
  for (const auto& [in, out] : cases) {
    std::string text = in;
    EXPECT_EQ(WTVerifyCellPhone::base64encRepl(text.data()), text.data());
    EXPECT_EQ(text, out);
  }
  EXPECT_EQ(WTVerifyCellPhone::base64encRepl(nullptr), nullptr);
}

}  // namespace yrk::wt_verify_cell_phone_test
