// The login pages against the loopback user service: the account login, the device login with
// its mobile verification and coin grant, and the WeChat login through the kit's fake, first
// (a new account and its password) and again (straight in).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MD5Encoding.h"
#include "SDK/WXApi.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "YRKAccountLinks.h"
#include "UIKit/Keyboard.h"
#include "YRKCommonLoginViewController.h"
#include "YRKCommonWebViewController.h"
#include "YRKRegistrationPages.h"
#include "YRKVerificationPages.h"
#include "testing/AccountPagesTestSupport.h"

namespace yrk {
namespace YRKLoginPages_test {

using test::kDemoName;
using test::kDemoPassword;

// Shares the account shortcut between the tests. The driver, the service, the toasts and the
// loginBlocks counter come from the base fixture; loginBlocks counts how often the login page's
// success block has run, which is how the tests tell a finished login from a merely successful
// reply.
class LoginPagesTest : public test::AccountPagesTest {
 protected:
  DLUserManagement& account() { return *user->user; }
};

// Walks from the login page to the account login, tries the failing inputs, then logs in and
// checks what is stored and which pages remain.
TEST_F(LoginPagesTest, AccountLoginChecksTheFieldsAndRunsTheLoginPagesBlockOnSuccess) {
  auto login = openLoginPage();
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("LoginStrip0"))));
  driver.advance(0.5);
  auto common = topAs<YRKCommonLoginViewController>();
  ASSERT_TRUE(common);
  EXPECT_EQ(common->title(), "云澄登录");

  struct Case {
    const char* name;
    const char* password;
    const char* toast;
  };
  // The first two cases stop at the page's own check for empty fields; the third passes it and
  // gets its message from the login attempt.
  for (const Case& c : {Case{"", "", "用户名和密码不能为空！"}, Case{kDemoName, "", "用户名和密码不能为空！"},
                        Case{kDemoName, "not-it", "用户名或密码错误"}}) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.password);
    // Old toasts must go first, or the wait below would end at once on the previous case's
    // message.
    forgetToasts();
    type(common->tf_name(), c.name);
    type(common->tf_pwd(), c.password);
    ASSERT_TRUE(driver.tap(*common->loginButton()));
    EXPECT_TRUE(until([&] { return !toasts().empty(); }));
    EXPECT_EQ(lastToast(), c.toast);
    EXPECT_FALSE(account().isLogin());
    EXPECT_TRUE(common->loginButton()->isUserInteractionEnabled());
  }

  forgetToasts();
  type(common->tf_name(), kDemoName);
  type(common->tf_pwd(), kDemoPassword);
  ASSERT_TRUE(driver.tap(*common->loginButton()));
  ASSERT_TRUE(until([&] { return account().isLogin(); }));
  EXPECT_TRUE(toasted("登录成功！"));
  EXPECT_EQ(loginBlocks, 0) << "the block runs half a second after the toast";
  // Covers two delays in a row: 0.5 s until the account page's block runs, then 0.1 s before
  // handleYRKAccountLogin runs the login page's block, 0.6 s in all.
  driver.advance(1);
  EXPECT_EQ(loginBlocks, 1);
  EXPECT_EQ(top(), shell->nav->viewControllers().front()) << "both login pages are gone";
  EXPECT_EQ(account().userName(), kDemoName);
  EXPECT_EQ(account().displayName(), "澄光演示");

  // The next account login page offers the stored account.
  auto again = CMViewController::create<YRKCommonLoginViewController>();
  // A new page is needed here because the stored name and password are read only when a page
  // loads.
  push(again);
  EXPECT_EQ(again->tf_name()->text(), kDemoName);
  EXPECT_EQ(again->tf_pwd()->text(), kDemoPassword);
  EXPECT_TRUE(again->tf_pwd()->isSecureTextEntry());
}

// The registration entries of both login pages and the forgotten-password link open the
// user-centre site in the personal centre page.
TEST_F(LoginPagesTest, RegistrationAndForgottenPasswordOpenTheUserCentreInThePersonalCentre) {
  const std::string site = YRKAccountLinks::userCenterServer();
  struct Case {
    const char* name;
    std::function<bool()> tap;
    std::string url;
  };
  std::shared_ptr<YRKCommonLoginViewController> common;
  // Returns false instead of asserting, since the fatal gtest assertions work only in functions
  // returning void; the ASSERT_TRUE on c.tap() in the loop reports the failure.
  auto openCommon = [&] {
    openLoginPage();
    if (!driver.tap(*driver.find(ui::test::Query::withIdentifier("LoginStrip0")))) return false;
    driver.advance(0.5);
    common = topAs<YRKCommonLoginViewController>();
    return common != nullptr;
  };
  const Case cases[] = {
      {"注册 on the login page",
       [&] {
         openLoginPage();
         return driver.tap(*driver.find(ui::test::Query::withIdentifier("LoginStrip3")));
       },
       site + "/UserCenter/page/account/register?q=r&source=5"},
      {"用户名注册", [&] { return openCommon() && driver.tap(*driver.find(ui::test::Query::withText("用户名注册"))); },
       site + "/UserCenter/page/account/register?q=r&source=5"},
      {"忘记密码", [&] { return openCommon() && driver.tap(*driver.find(ui::test::Query::withText("忘记密码"))); },
       site + "/UserCenter/page/account/forgetPass?source=5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own login page, so the pages of the case before are removed first.
    shell->nav->popToRootViewController(false);
    driver.advance(0.5);
    ASSERT_TRUE(c.tap());
    driver.advance(0.5);
    auto centre = topAs<YRKCommonWebViewController>();
    ASSERT_TRUE(centre);
    // The class is compared by name, as the browser picks its page class by name from the address.
    EXPECT_TRUE(centre->isKindOf("YRKPersonalCenterViewController")) << centre->className();
    EXPECT_EQ(centre->baseUrl(), c.url);
  }
}

// The input panel at 375 points: two 44-point rows, each with its icon at x 20 and its field from
// x 40 over the width less 60, and one 0.5-point separator under each row.
TEST_F(LoginPagesTest, AccountLoginPanelRowsAt375) {
  // The page is made directly, without the login page, because only its layout matters here.
  auto common = CMViewController::create<YRKCommonLoginViewController>();
  push(common);
  auto panel = common->tf_name()->superview();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->frame(), (gfx::Rect{0, 100, 375, 88}));
  EXPECT_EQ(common->tf_name()->frame(), (gfx::Rect{40, 0, 315, 44}));
  EXPECT_EQ(common->tf_pwd()->frame(), (gfx::Rect{40, 44, 315, 44}));
  std::vector<gfx::Rect> icons, separators;
  // What is neither a picture nor a text field counts as a separator, so a new kind of view in the
  // panel makes the separator check below fail.
  for (const auto& sub : panel->subviews()) {
    if (std::dynamic_pointer_cast<ui::ImageView>(sub))
      icons.push_back(sub->frame());
    else if (!std::dynamic_pointer_cast<ui::TextField>(sub))
      separators.push_back(sub->frame());
  }
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0], (gfx::Rect{20, 13, 15, 18})) << "the name icon";
  EXPECT_EQ(icons[1].x(), 20) << "the password icon";
  // The icon's y is 58 and its height 16, so it ends at 74, within the row from 44 to 88.
  EXPECT_TRUE(icons[1].y() >= 44 && icons[1].maxY() <= 88) << "the password icon sits in its row";
  EXPECT_EQ(separators, (std::vector<gfx::Rect>{{0, 43.5, 375, 0.5}, {0, 87.5, 375, 0.5}}));
}

// Dragging the account login page takes the keyboard away; tapping a field keeps it.
TEST_F(LoginPagesTest, ScrollingTheAccountLoginDismissesTheKeyboard) {
  auto login = openLoginPage();
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("LoginStrip0"))));
  driver.advance(0.5);
  auto common = topAs<YRKCommonLoginViewController>();
  ASSERT_TRUE(common);
  ASSERT_TRUE(driver.tap(*common->tf_name()));
  driver.runUntilIdle();
  // Focus and keyboard are asserted before the drag; otherwise the checks at the end would also
  // pass if the keyboard had never come up.
  ASSERT_TRUE(common->tf_name()->isFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().isVisible());
  ASSERT_TRUE(driver.drag(*common->scrollView(), 0, 120));
  driver.advance(1);
  EXPECT_FALSE(common->tf_name()->isFirstResponder());
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
}

// Forces status 5 on the device login, the request with interface 2972 and subtype 163. The page
// only shows the message: it stays on top, opens nothing and logs nobody in.
TEST_F(LoginPagesTest, ADeviceTheServiceCannotIdentifyIsSentToTheAccountLogin) {
  auto login = openLoginPage();
  service->forceStatus(2972, 163, 5);
  ASSERT_TRUE(driver.tap(*login->btn_hdl()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_EQ(lastToast(), "服务器异常，请使用用户名密码注册");
  EXPECT_EQ(top(), login);
  EXPECT_FALSE(account().isLogin());
}

// Follows an unknown device through the whole chain: the device login answers with the
// verification page, a right code logs in and shows the coins, and a tap on the coins runs the
// block. A second device login then shows that the service remembers the device.
TEST_F(LoginPagesTest, ANewDeviceVerifiesItsMobileGetsCoinsAndIsKnownTheNextTime) {
  auto login = openLoginPage();
  ASSERT_TRUE(driver.tap(*login->btn_hdl()));
  ASSERT_TRUE(until([&] { return topAs<YRKVerifyMobileViewController>() != nullptr; }));
  auto verify = topAs<YRKVerifyMobileViewController>();
  EXPECT_EQ(verify->title(), "手机验证");

  const std::string phone = "13912345678";
  type(verify->tfMobile(), "2391234567");
  ASSERT_TRUE(driver.tap(*verify->btnGetCode()));
  // Read without waiting, because the page turns the number down itself, before any request: it
  // has ten digits and starts with 2.
  EXPECT_EQ(lastToast(), "请输入正确的手机号");
  type(verify->tfMobile(), phone);
  ASSERT_TRUE(driver.tap(*verify->btnGetCode()));
  ASSERT_TRUE(until([&] { return toasted("验证码发送成功"); }));
  // The button stays disabled while the count-down to the next code runs.
  EXPECT_FALSE(verify->btnGetCode()->isEnabled());
  const auto code = service->lastSmsCode(phone);
  ASSERT_TRUE(code);

  forgetToasts();
  // Picks a code that is sure to be wrong: 111111, or 222222 should the real code happen to be
  // 111111.
  type(verify->tfCode(), *code == "111111" ? "222222" : "111111");
  ASSERT_TRUE(driver.tap(*verify->btnGO()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_FALSE(account().isLogin()) << "a wrong code: " << lastToast();

  type(verify->tfCode(), *code);
  ASSERT_TRUE(driver.tap(*verify->btnGO()));
  ASSERT_TRUE(until([&] { return !coinOverlays().empty(); }));
  EXPECT_TRUE(account().isLogin());
  const std::string name = account().userName();
  EXPECT_EQ(coinOverlays().front()->coinNumber(), quillon::peers::AccountService::kDeviceCoins);
  // The number is kept as its MD5 text, not as typed; later logins send this value along.
  EXPECT_EQ(YRKAppContext::sharedInstance().bindMobile(), MD5Encoding::md5EncodingToString(phone));
  EXPECT_EQ(loginBlocks, 0) << "the block waits for a tap on the coins";
  ASSERT_TRUE(driver.tap(*coinOverlays().front()));
  driver.advance(0.5);
  EXPECT_TRUE(coinOverlays().empty());
  EXPECT_EQ(loginBlocks, 1);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u) << "the verification and the login page are gone";

  // The same device again: its account, straight in, no coins.
  account().clearUserInfo();
  // A new login page is opened, since the first one left the stack with the first login.
  login = openLoginPage();
  ASSERT_TRUE(driver.tap(*login->btn_hdl()));
  ASSERT_TRUE(until([&] { return account().isLogin(); }));
  driver.advance(0.5);
  EXPECT_EQ(account().userName(), name);
  EXPECT_TRUE(coinOverlays().empty());
  // The counter was not reset, so 2 means one run for each of the two logins.
  EXPECT_EQ(loginBlocks, 2);
  driver.advance(YRKCodeCountdown::kSeconds + 1);  // the count-down ends within the test
}

// Plays the application's URL entry for the WeChat kit: a return address goes back to the
// login through the notification the application's URL handler posts.
class WeChatReturns : public ui::ApplicationDelegate {
 public:
  // Returning false for an address the kit does not recognise leaves it unhandled; only a real
  // answer is posted.
  bool openURL(ui::Application&, const std::string& url, const std::string&) override {
    auto response = sdk::WXApi::responseForURL(url);
    if (!response) return false;
    fnd::NotificationCenter::defaultCenter().post(
        "NotifyWeixinLogined", nullptr, fnd::Value::dictionary({{"weixinLoginData", fnd::Value(response)}}));
    return true;
  }
};

// Runs three WeChat logins in a row: one cancelled, one granted for a new account that still needs
// a password, and one for the account that now exists. The kit's answers come from the test web
// server, so its mode must be set before each change of outcome.
TEST_F(LoginPagesTest, WeChatLoginCreatesAnAccountWhosePasswordThePersonSetsThenLogsStraightIn) {
  WeChatReturns returns;
  auto* previous = ui::Application::sharedApplication().delegate();
  ui::Application::sharedApplication().setDelegate(&returns);
  sdk::WXApi::registerApp(YRKAccountLinks::weChatAppId());
  sdk::WXApi::setApplicationServer(web->baseUrl());
  // Puts the old delegate back even when an ASSERT leaves the test early. `restore` is declared
  // after `returns` and so is destroyed before it; the application never points at a dead
  // delegate.
  struct Restore {
    ui::ApplicationDelegate* previous;
    ~Restore() {
      ui::Application::sharedApplication().setDelegate(previous);
      sdk::WXApi::setApplicationServer("");
    }
  } restore{previous};

  // The person cancels in WeChat: a message, nobody logged in.
  web->setWeChatMode(quillon::peers::AccountWebServer::KitMode::Cancel);
  auto login = openLoginPage();
  ASSERT_TRUE(driver.tap(*login->btn_wx()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_EQ(lastToast(), "用户取消登陆");
  EXPECT_EQ(top(), login);

  // Granted: a new account; the password page (WeChat kind) shows the default password.
  web->setWeChatMode(quillon::peers::AccountWebServer::KitMode::Grant);
  // The same login page is used again: a cancelled login must leave it ready for another try.
  ASSERT_TRUE(driver.tap(*login->btn_wx()));
  ASSERT_TRUE(until([&] { return topAs<YRKOneKeyRegistrationViewController>() != nullptr; }));
  auto password = topAs<YRKOneKeyRegistrationViewController>();
  EXPECT_EQ(password->registType(), YRKNewLoginViewController::kLoginTypeWeChat);
  EXPECT_EQ(password->hvCoin(), quillon::peers::AccountService::kVendorCoins);
  // The account's name is already stored at this point, though nobody is logged in until the
  // password has been set.
  EXPECT_FALSE(account().isLogin());
  const std::string name = account().userName();
  ASSERT_FALSE(name.empty());
  // rfind with position 0 can match only at the start, so this checks the prefix.
  EXPECT_TRUE(password->bindValue().rfind("keytp=wxid&key=", 0) == 0);

  forgetToasts();
  ASSERT_TRUE(driver.tap(*password->submitButton()));
  // Read at once: the page refuses the empty field itself and sends nothing.
  EXPECT_EQ(lastToast(), "还没输入密码哦~");
  type(password->pwdTf(), "Wx#2025pass");
  ASSERT_TRUE(driver.tap(*password->submitButton()));
  ASSERT_TRUE(until([&] { return !coinOverlays().empty(); }));
  // Asks the service and not the page, so the new password is known to have arrived there.
  EXPECT_TRUE(service->checkPassword(name, "Wx#2025pass"));
  ASSERT_TRUE(driver.tap(*coinOverlays().front()));
  // Waits for both conditions, as the login and the removal of the pages need not finish together.
  ASSERT_TRUE(until([&] { return account().isLogin() && shell->nav->viewControllers().size() == 1; }));
  EXPECT_EQ(account().userName(), name);
  EXPECT_EQ(account().userPwd(), "Wx#2025pass");

  // Again: the account exists, so WeChat logs straight in and the page's block runs.
  account().clearUserInfo();
  // Reset so that the check at the end counts only the second login.
  loginBlocks = 0;
  login = openLoginPage();
  ASSERT_TRUE(driver.tap(*login->btn_wx()));
  ASSERT_TRUE(until([&] { return account().isLogin(); }));
  EXPECT_TRUE(toasted("登录成功！"));
  // Long enough for the half second between the toast and the block.
  driver.advance(1);
  EXPECT_EQ(loginBlocks, 1);
  EXPECT_EQ(account().userName(), name);
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
}

}  // namespace YRKLoginPages_test
}  // namespace yrk
