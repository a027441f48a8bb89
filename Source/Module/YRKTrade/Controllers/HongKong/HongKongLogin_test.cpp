// The Hong Kong broker login view against the loopback gateway: its form, its checks, the phone
// a broker without a phone record is given by its server (13064, the code texted and typed by
// the user, never stored), and the keep-online panel.
#include <gtest/gtest.h>

#include "DispatchServer.h"
#include "TradeGateway.h"
#include "UIViewController+HUD.h"
#include "WTHKTradeMenuController.h"
#include "WTLoginViews.h"
#include "YRKLTUIUtil.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeRootViewController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::hong_kong_login_test {

using trade_test::kHongKong;

class HongKongLoginTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    saveLoopbackBrokers();
    for (const char* key : {"LastLoginSecurityName", "CurrentSecurityName", "CurrentLoginTradeAccount"})
      fnd::UserDefaults::standard().removeObjectForKey(key);
  }
  // The root page's Hong Kong segment with the broker's view.
  WTHKTradeLoginView& openView() {
    root = showTradeRoot();
    root->segmentAction(1);
    driver.runUntilIdle();
    auto view = std::dynamic_pointer_cast<WTHKTradeLoginView>(root->hongKongLogin()->loginView());
    EXPECT_TRUE(view);
    return *view;
  }
  void submit(WTHKTradeLoginView& view, const std::string& account, const std::string& password) {
    view.tradeAccountField()->textField()->setText(account);
    view.passwordField()->setText(password);
    // A progress display takes the touches while it shows or fades: the tap waits for it to go.
    ASSERT_TRUE(until([&] { return !busy(); }, 20)) << "a progress display stays";
    ASSERT_TRUE(driver.tap(*view.loginButton()));
    driver.runUntilIdle();
  }

  // Each alert on screen answered with its first button.
  void closeAlerts() {
    for (const auto& v : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(v))
        if (auto button = panel->button(0)) driver.tap(*button);
    driver.runUntilIdle();
  }

  std::shared_ptr<YRKTradeRootViewController> root;
};

TEST_F(HongKongLoginTest, TheFormHasItsRowsAHiddenAccountTypeAndLoginType3) {
  auto& view = openView();
  EXPECT_EQ(view.securityCompanyField()->textField()->text(), kHongKong);
  const double c = 375 - 105;
  EXPECT_EQ(view.securityCompanyField()->frame(), gfx::Rect(90, 15, c, 30));
  EXPECT_EQ(view.tradeAccountField()->frame(), gfx::Rect(90, 55, c, 30));
  EXPECT_EQ(view.passwordField()->frame(), gfx::Rect(90, 95, c, 30));
  EXPECT_EQ(view.holdOnLineView()->frame(), gfx::Rect(15, 135, 135, 20));
  EXPECT_EQ(view.loginButton()->frame(), gfx::Rect(15, 165, 375 - 30, 35));
  EXPECT_TRUE(view.passwordField()->isSecureTextEntry());
  ASSERT_TRUE(view.accountTypeField());
  EXPECT_TRUE(view.accountTypeField()->isHidden());
  EXPECT_EQ(view.accountTypeField()->listData(), std::vector<std::string>{"客户号"});
  EXPECT_EQ(view.getTradeLoginType(), 3);
  EXPECT_EQ(view.getExtendPwdFlag(), "1");
  EXPECT_EQ(view.getExtendPwd(), "");
  EXPECT_FALSE(ui::test::find(view, ui::test::Query::withText("券商设置")));
  EXPECT_TRUE(view.verifyCodeField()->isHidden());
}

TEST_F(HongKongLoginTest, TypedLettersBecomeUpperCaseAndEmptyFieldsAreRefusedFirst) {
  auto& view = openView();
  ASSERT_TRUE(driver.typeText(*view.tradeAccountField()->textField(), "ab12"));
  EXPECT_EQ(view.tradeAccountField()->textField()->text(), "AB12");
  for (const auto& [account, password, message] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"", "333333", "请输入交易账号"}, {"", "", "请输入交易账号"}, {"hk8001", "", "请输入交易密码"}}) {
    submit(view, account, password);
    EXPECT_TRUE(alertSays(message)) << account << "/" << password;
    closeAlerts();
  }
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(13064), 0u);
  EXPECT_EQ(peers.gateway().dCount(), 0u);
}

TEST_F(HongKongLoginTest, AnUnverifiedBrokerGetsAPhoneAndTheTypedTextedCodeLogsInWithoutBeingStored) {
  auto& view = openView();
  submit(view, "hk8001", "333333");
  ASSERT_TRUE(until([&] { return WTUserManagement::getMobileAccountInfo(kHongKong) != nullptr; }, 20));
  EXPECT_EQ(peers.gateway().receivedCount(13064), 1u);
  auto record = WTUserManagement::getMobileAccountInfo(kHongKong);
  EXPECT_EQ(record->cellPhone().size(), 11u);
  EXPECT_EQ(record->verifyCode(), "");
  EXPECT_EQ(record->loginViewType(), 7);
  EXPECT_EQ(record->securityCompanyId(), std::to_string(WTUserManagement::securityCompanyId(kHongKong).value_or(-1)));
  EXPECT_FALSE(view.verifyCodeField()->isHidden());
  EXPECT_EQ(view.verifyCodeHint()->text(), "验证码已发送至" + record->cellPhone());
  EXPECT_EQ(view.loginButton()->frame().y(), 215);
  EXPECT_EQ(peers.gateway().dCount(), 0u);

  // Without the code nothing goes; with it the verification and the login.
  submit(view, "hk8001", "333333");
  EXPECT_TRUE(alertSays(WTHKTradeLoginView::kNoCodeText));
  closeAlerts();
  const auto code = peers.gateway().communicationPassword(record->cellPhone());
  ASSERT_TRUE(code);
  view.verifyCodeField()->setText(*code);
  submit(view, "hk8001", "333333");
  // The login ends with the menu, or with an alert that says why not.
  ASSERT_TRUE(until([&] { return topAs<WTHKTradeMenuController>() != nullptr || alertsShown() > 0; }, 60));
  ASSERT_TRUE(topAs<WTHKTradeMenuController>()) << topName() << " " << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(peers.gateway().receivedCount(13064), 1u);
  EXPECT_EQ(peers.gateway().dCount(), 1u);
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo(kHongKong)->verifyCode(), "");
}

TEST_F(HongKongLoginTest, ARefusedPhoneRequestShowsItsTextAndStoresNothing) {
  auto& view = openView();
  peers.gateway().refuseNext(13064, "-9", "暂无可用号码");
  submit(view, "hk8001", "333333");
  ASSERT_TRUE(until([&] { return alertSays("暂无可用号码"); }, 20));
  EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kHongKong));
  EXPECT_TRUE(view.verifyCodeField()->isHidden());
}

// A Hong Kong broker whose list entry names dispatch servers instead of trade servers: the form
// asks them for its trade servers first, then its phone; when none answers, it says so (it once
// ended the login without a word).
// Each case on a fixture of its own: the first case's fetch and saved servers do not meet the second.
class HongKongDispatchLoginTest : public HongKongLoginTest {
 protected:
  void logInThrough(bool down) {
    WTUserManagement::deleteMobileAccountInfo(kHongKong);
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, kHongKong, 0);
    auto& view = openView();
    // The entry as a broker list that hands out its dispatch server would store it.
    auto brokers = loopbackBrokers();
    for (auto& b : brokers)
      if (b->name() == kHongKong) {
        b->mutableWtAddressList().clear();
        quillon::peers::DispatchServer& server = down ? peers.downDispatch() : peers.dispatch();
        b->mutableHqAddressList() = {tradeaccounts_test::address("127.0.0.1", static_cast<int16_t>(server.port()), 0, 2)};
      }
    WTUserManagement::saveSecurityCompanyList(brokers);
    const size_t asked = (down ? peers.downDispatch() : peers.dispatch()).requestCount();
    const size_t phones = peers.gateway().receivedCount(13064);
    const double pageTimeOut = UIViewController_HUD::timeOutVal(*root);
    EXPECT_GT(pageTimeOut, 0);
    submit(view, "hk8001", "333333");
    ASSERT_TRUE(until([&] {
      return (down ? peers.downDispatch() : peers.dispatch()).requestCount() > asked;
    }, 20));
    if (!down) {
      ASSERT_TRUE(until([&] { return WTUserManagement::getMobileAccountInfo(kHongKong) != nullptr && !busy(); }, 40));
      EXPECT_EQ(peers.gateway().receivedCount(13064), phones + 1);
      EXPECT_FALSE(WTUserManagement::tradeLoginWTAddress(kHongKong).empty());
      EXPECT_FALSE(view.verifyCodeField()->isHidden());
      // The fetch's long progress limit was the fetch's only.
      EXPECT_DOUBLE_EQ(UIViewController_HUD::timeOutVal(*root), pageTimeOut);
    } else {
      ASSERT_TRUE(until([&] { return alertSays(WTVerifyCellPhone::kNoServersText); }, 60));
      EXPECT_TRUE(until([&] { return !busy(); }, 5));
      EXPECT_EQ(peers.gateway().receivedCount(13064), phones);
      EXPECT_FALSE(WTUserManagement::getMobileAccountInfo(kHongKong));
      closeAlerts();
    }
  }
};

TEST_F(HongKongDispatchLoginTest, AnAnsweringDispatchServerGivesTheTradeServersThenThePhoneIsAsked) {
  logInThrough(false);
}

TEST_F(HongKongDispatchLoginTest, WithoutAnAnsweringDispatchServerTheFormSaysSo) {
  logInThrough(true);
}

TEST_F(HongKongLoginTest, TheKeepOnlineControlShowsThenHidesTheTimeOutPanelWithItsCover) {
  auto& view = openView();
  view.settingProtectTime();
  ASSERT_TRUE(view.protectView());
  EXPECT_FALSE(view.protectView()->isHidden());
  EXPECT_TRUE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));
  view.settingProtectTime();
  EXPECT_TRUE(view.protectView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));
}

}  // namespace yrk::hong_kong_login_test
