// The phone registration page against the loopback gateway, and the checks of the login views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AccountService.h"
#include "SubInterfacePeer.h"
#include "TradeGateway.h"
#include "WTJZYMZSMViewController.h"
#include "WTLoginViews.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_normal_regist_controller_test {

using trade_test::kBroker;

// Runs the phone registration page, its three verification channels and the login views, with the
// loopback gateway as the broker's server. A test opens the page over the company list, fills the
// fields, taps by identifier and then reads the outcome from the alert, the top page, the stored
// account or the gateway's counts. Replies arrive later, so tests wait with until() before they
// look. SetUp stores the trade servers that a verification needs, and a test that wants none has
// to overwrite them.
class RegistrationPageTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would run on a half-built fixture.
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, kBroker, 0);
  }
  std::shared_ptr<WTNormalRegistController> open() {
    showNew<WTSecurityCompanyListController>();
    auto page = std::dynamic_pointer_cast<WTNormalRegistController>(YRKTradePages::registrationPage(1, kBroker, 1));
    push(page);
    return page;
  }
  // False covers both a view that isn't there and a tap that fails, so callers assert it before
  // they wait for an effect.
  bool tapIdentifier(const std::string& id) {
    auto view = ui::test::find(ui::test::Query::withIdentifier(id));
    return view && driver.tap(*view);
  }
  // The alert's message, after its "确定" closed it.
  std::string answeredAlert() {
    // The texts are read before the answer, because the answer closes the alert. With fewer than
    // two texts the result is empty, so a comparison fails instead of indexing past the end.
    const auto texts = alertTexts();
    const std::string message = texts.size() > 1 ? texts[1] : std::string();
    driver.answerAlert("确定");
    return message;
  }
};

TEST_F(RegistrationPageTest, ThePairIsCheckedBeforeTheVerification) {
  auto page = open();
  struct Case {
    const char* phone;
    const char* code;
    const char* message;
  };
  // Each row breaks one rule: no phone, 10 digits, 12 digits, then a valid phone without a code.
  // An empty phone gets its own message, not the length one.
  const Case cases[] = {{"", "246810", "手机号码必须填写"},
                        {"1380013800", "246810", "手机号码须为11位"},
                        {"138001380000", "246810", "手机号码须为11位"},
                        {"13800138000", "", "通信密码必须填写"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    page->cellPhoneVal()->setText(c.phone);
    page->verifyCodeVal()->setText(c.code);
    ASSERT_TRUE(tapIdentifier("RegistSubmit"));
    EXPECT_EQ(answeredAlert(), c.message);
  }
  // None of the four refused submissions may have reached the gateway.
  EXPECT_EQ(peers.gateway().dCount(), 0u);
  // The key button checks the phone too.
  page->cellPhoneVal()->setText("138");
  ASSERT_TRUE(tapIdentifier("RegistKeyButton"));
  EXPECT_EQ(answeredAlert(), "手机号码须为11位");
  // A refused phone must not start the countdown, which would lock the button although no key was
  // requested.
  EXPECT_FALSE(page->isCountingDown());
}

// "获取密钥": the broker issues a communication password (here: to the gateway's log), the button
// counts 30 seconds down, and the issued password passes the verification.
TEST_F(RegistrationPageTest, TheKeyIsRequestedAndTheButtonCountsDown) {
  auto page = open();
  const std::string fresh = "13500135000";
  page->cellPhoneVal()->setText(fresh);
  ASSERT_TRUE(tapIdentifier("RegistKeyButton"));
  // Checked with no wait after the tap: the countdown starts with the request and not with the
  // broker's reply.
  EXPECT_TRUE(page->isCountingDown());
  EXPECT_FALSE(page->getVerifyCodeBtn()->isEnabled());
  ASSERT_TRUE(until([&] { return peers.gateway().communicationPassword(fresh).has_value(); }, 10));
  EXPECT_EQ(peers.gateway().receivedCount(13028), 1u);
  ASSERT_TRUE(until([&] { return alertsShown() == 1; }, 5));
  driver.answerAlert("确定");

  // The waits above may already have used up some of the 30 seconds, so only the difference is
  // checked: from 28, ten seconds lead to 18 and the title "剩余18秒".
  const int32_t left = page->currentSeconds();
  pass(10);
  EXPECT_EQ(page->currentSeconds(), left - 10);
  EXPECT_EQ(page->getVerifyCodeBtn()->titleForState(ui::ControlState::Disabled),
            "剩余" + std::to_string(page->currentSeconds()) + "秒");
  // Ten seconds are already gone, so a full countdown more passes the end whatever was left.
  pass(WTNormalRegistController::kCountDownSeconds);
  EXPECT_FALSE(page->isCountingDown());
  EXPECT_TRUE(page->getVerifyCodeBtn()->isEnabled());
  EXPECT_EQ(page->getVerifyCodeBtn()->titleForState(ui::ControlState::Normal), "获取密钥");

  page->verifyCodeVal()->setText(*peers.gateway().communicationPassword(fresh));
  ASSERT_TRUE(tapIdentifier("RegistSubmit"));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kBranchChoice; })) << topName();
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo(kBroker)->cellPhone(), fresh);
}

// A broker whose trade servers are not stored yet: they are fetched from its dispatch servers
// and the verification goes on by itself.
TEST_F(RegistrationPageTest, WithoutStoredServersTheVerificationResumesOnceTheyAreFetched) {
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, kBroker, 0);
  // Guards the precondition: with a server still stored, the test would pass along the ordinary
  // path and prove nothing.
  ASSERT_TRUE(WTVerifyCellPhone::securityCompanyServerList(kBroker).empty());
  auto page = open();
  page->cellPhoneVal()->setText(trade_test::kPhone);
  page->verifyCodeVal()->setText(trade_test::kPassword);
  const size_t ds = peers.gateway().dCount();
  ASSERT_TRUE(tapIdentifier("RegistSubmit"));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kBranchChoice; })) << topName();
  EXPECT_FALSE(WTVerifyCellPhone::securityCompanyServerList(kBroker).empty());
  // Exactly one more exchange: the resumed verification runs once, and the tap that found no
  // servers adds none.
  EXPECT_EQ(peers.gateway().dCount(), ds + 1);
}

// On the two outside channels the account service texts the code and checks it (no D exchange).
// Open trading platform: the "确定" of its "验证成功" keeps the phone for the broker and opens the
// login page; broker HTTP gateway: its disclaimer follows.
TEST_F(RegistrationPageTest, OnTheOutsideChannelsTheAccountServiceChecksTheCode) {
  const std::string fresh = "13500135000";
  const std::string code = "135790";
  quillon::peers::AccountService::Options options;
  options.stableKey = "Qk7#m2Lp9vX4t8Za";
  // Fixing the code for this phone lets the test type the right one without reading a text
  // message.
  options.fixedSmsCodes = {{fresh, code}};
  quillon::peers::AccountService service(options);
  quillon::peers::SubInterfacePeer accounts{market};
  service.install(accounts);
  data->setYunLoginType(1);
  const std::string phoneKey = std::string(kBroker) + "HSYPhoneNO";
  auto page = open();
  // Baseline for both channels below; the count must still be the same at the end of each.
  const size_t ds = peers.gateway().dCount();

  page->cellPhoneVal()->setText(fresh);
  ASSERT_TRUE(tapIdentifier("RegistKeyButton"));
  EXPECT_TRUE(page->isCountingDown());
  ASSERT_TRUE(until([&] { return alertsShown() == 1; }, 10));
  EXPECT_EQ(answeredAlert(), "验证码发送成功");

  page->verifyCodeVal()->setText("000000");
  ASSERT_TRUE(tapIdentifier("RegistSubmit"));
  ASSERT_TRUE(until([&] { return alertsShown() == 1; }, 10));
  EXPECT_EQ(answeredAlert(), "验证码错误");
  // A wrong code leaves the page open, so the right one can be typed into the same field.
  EXPECT_EQ(top(), page);

  page->verifyCodeVal()->setText(code);
  ASSERT_TRUE(tapIdentifier("RegistSubmit"));
  ASSERT_TRUE(until([&] { return alertsShown() == 1; }, 10));
  EXPECT_EQ(answeredAlert(), "验证成功");
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kLogin; }, 5)) << topName();
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(phoneKey).value_or(""), fresh);
  ASSERT_TRUE(topAs<WTTradeLoginController>());
  EXPECT_EQ(topAs<WTTradeLoginController>()->currentSecurityName(), kBroker);
  EXPECT_EQ(peers.gateway().dCount(), ds);
  // Removed so that the phone kept by the first channel doesn't carry over into the second half or
  // later tests.
  fnd::UserDefaults::standard().removeObjectForKey(phoneKey);

  // The broker HTTP gateway's channel: the same check leads to its disclaimer, given the pair.
  shell->nav->popToViewController(page, false);
  driver.runUntilIdle();
  data->setYunLoginType(2);
  // The countdown of the first key request may still hold the button disabled; a full countdown
  // plus one second frees it.
  pass(WTNormalRegistController::kCountDownSeconds + 1);
  ASSERT_TRUE(tapIdentifier("RegistKeyButton"));
  ASSERT_TRUE(until([&] { return alertsShown() == 1; }, 10));
  EXPECT_EQ(answeredAlert(), "验证码发送成功");
  // The code isn't typed again: this is the same page object, whose field was last set to the
  // right code.
  ASSERT_TRUE(tapIdentifier("RegistSubmit"));
  ASSERT_TRUE(until([&] { return topName() == YRKTradePages::kJZYDisclaimer; }, 10)) << topName();
  auto disclaimer = topAs<WTJZYMZSMViewController>();
  ASSERT_TRUE(disclaimer);
  EXPECT_EQ(disclaimer->companyName(), kBroker);
  EXPECT_EQ(disclaimer->phoneNO(), fresh);
  EXPECT_EQ(peers.gateway().dCount(), ds);
}

TEST_F(RegistrationPageTest, AStoredRegistrationFillsThePage) {
  // Must come before open(), since the page is expected to show the stored pair as soon as it is
  // pushed.
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(kBroker, trade_test::kPhone, trade_test::kPassword));
  auto page = open();
  EXPECT_EQ(page->cellPhoneVal()->text(), trade_test::kPhone);
  EXPECT_EQ(page->verifyCodeVal()->text(), trade_test::kPassword);
  EXPECT_TRUE(page->verifyCodeVal()->isSecureTextEntry());
}

// The login views check their fields in order, each variant its own last row.
TEST_F(RegistrationPageTest, TheLoginViewsCheckTheirFieldsInOrder) {
  using Kind = WTLoginBaseView::Kind;
  struct Case {
    Kind kind;
    std::vector<std::string> alerts;  // as the fields are filled one by one
  };
  const Case cases[] = {
      {Kind::Normal, {"未获取到账号类型", "请输入交易账号", "请输入交易密码"}},
      {Kind::SingleVerify, {"未获取到账号类型", "请输入交易账号", "请输入交易密码", "请输入通讯密码"}},
      {Kind::MultipleVerify, {"未获取到账号类型", "请输入交易账号", "请输入交易密码", "请输入验证码", "您输入的验证码错误"}},
      {Kind::HSY, {"未获取到账号类型", "请输入交易账号", "请输入交易密码"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto view = WTLoginBaseView::create(c.kind, {0, 0, 375, WTLoginBaseView::kViewHeight}, kBroker, 0, false);
    window->addSubview(view);
    if (c.kind == Kind::MultipleVerify) view->setVerifyTypeData({{"1", "验证码"}, {"2", "通讯密码"}});
    // Step i cures alert i. The list serves all variants, so Normal and HSY stop after three
    // steps, SingleVerify after four. There "0000" is simply a filled password, while for
    // MultipleVerify it is a wrong code that draws the fifth alert. The last step reads the label
    // only when it runs, so it copies the code shown at that moment.
    std::vector<std::function<void()>> fill = {
        [&] { view->accountTypeField()->textField()->setText("资金账户"); },
        [&] { view->tradeAccountField()->textField()->setText("880001"); },
        [&] { view->passwordField()->setText("111111"); },
        [&] { view->verifyInputField()->setText("0000"); },
        [&] { view->verifyInputField()->setText(view->randVerifyCodeLabel()->text()); },
    };
    // Each round checks first and fills afterwards, so an alert is seen while its own field is
    // still missing and the earlier ones are filled.
    for (size_t i = 0; i < c.alerts.size(); ++i) {
      EXPECT_FALSE(view->checkIsVaild());
      EXPECT_EQ(answeredAlert(), c.alerts[i]);
      fill[i]();
    }
    EXPECT_TRUE(view->checkIsVaild());
    EXPECT_EQ(alertsShown(), 0u);
    view->removeFromSuperview();
  }
}

// A locked broker cannot be changed; the keep-online control keeps the protection time.
TEST_F(RegistrationPageTest, TheLoginViewsLayOutByLockAndKeepOnline) {
  auto open = WTLoginBaseView::create(WTLoginBaseView::Kind::Normal, {0, 0, 375, 350}, kBroker, 0, false);
  // Differs from the view above only in the last argument, the lock, so the differences checked
  // below come from it.
  auto locked = WTLoginBaseView::create(WTLoginBaseView::Kind::Normal, {0, 0, 375, 350}, kBroker, 0, true);
  EXPECT_TRUE(open->securityCompanySetting());
  EXPECT_FALSE(locked->securityCompanySetting());
  EXPECT_EQ(open->securityCompanyField()->textField()->text(), kBroker);
  EXPECT_FALSE(locked->showsTradeType());
  EXPECT_FALSE(locked->addTradeAccountButton());

  auto& defaults = fnd::UserDefaults::standard();
  EXPECT_EQ(defaults.stringForKey("TradeProtectTime").value_or(""), "180");
  window->addSubview(open);
  auto keep = ui::test::find(*open->holdOnLineView(), ui::test::Query::withText("保持在线"));
  ASSERT_TRUE(keep);
  ASSERT_TRUE(driver.tap(*keep->superview()));
  // The control toggles: the first tap removes the key altogether instead of storing "0", and the
  // second writes "180" again.
  EXPECT_TRUE(defaults.objectForKey("TradeProtectTime").isNil());
  ASSERT_TRUE(driver.tap(*keep->superview()));
  EXPECT_EQ(defaults.stringForKey("TradeProtectTime").value_or(""), "180");
}

}  // namespace yrk::wt_normal_regist_controller_test
