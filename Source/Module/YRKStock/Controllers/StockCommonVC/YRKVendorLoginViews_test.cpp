// The single WeChat and QQ login buttons, tapped as a person taps them, against the kits' fakes:
// the outside application answers through the program's URL entry, and the button tells its
// delegate only about a granted authorisation.
#include "YRKVendorLoginViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SDK/TencentOAuth.h"
#include "SDK/WXApi.h"
#include "UIKit/Application.h"
#include "YRKAccountLinks.h"
#include "YRKVenderLoginManager.h"
#include "testing/AccountPagesTestSupport.h"

namespace yrk {
namespace YRKVendorLoginViews_test {

using quillon::peers::AccountWebServer;

// The application's URL entry: a WeChat return goes out as the notification the application's
// URL handler posts, a QQ return to the QQ kit. Counts the returns.
class KitReturns : public ui::ApplicationDelegate {
 public:
  bool openURL(ui::Application&, const std::string& url, const std::string&) override {
    ++returns;
    if (auto response = sdk::WXApi::responseForURL(url)) {
      fnd::NotificationCenter::defaultCenter().post(
          "NotifyWeixinLogined", nullptr, fnd::Value::dictionary({{"weixinLoginData", fnd::Value(response)}}));
      return true;
    }
    return sdk::TencentOAuth::CanHandleOpenURL(url) && sdk::TencentOAuth::HandleOpenURL(url);
  }
  int returns = 0;
};

class Listener : public stkWeixinLoginViewDelegate, public stkQQLoginViewDelegate {
 public:
  void WeixinLoginClicked(stkWeixinLoginView&) override { ++weChat; }
  void qqLoginClicked(stkQQLoginView&) override { ++qq; }
  int weChat = 0;
  int qq = 0;
};

class VendorLoginViewsTest : public test::AccountPagesTest {
 protected:
  void SetUp() override {
    test::AccountPagesTest::SetUp();
    if (HasFatalFailure()) return;
    previous = ui::Application::sharedApplication().delegate();
    ui::Application::sharedApplication().setDelegate(&kits);
    sdk::WXApi::registerApp(YRKAccountLinks::weChatAppId());
    sdk::WXApi::setApplicationServer(web->baseUrl());
    sdk::TencentOAuth::setApplicationServer(web->baseUrl());
  }
  void TearDown() override {
    ui::Application::sharedApplication().setDelegate(previous);
    sdk::WXApi::setApplicationServer("");
    sdk::TencentOAuth::setApplicationServer("");
    test::AccountPagesTest::TearDown();
  }

  // The view placed on the home page, as a page that wants one button would.
  template <class View>
  std::shared_ptr<View> placed() {
    auto view = View::initWithDefault();
    view->setFrame({100, 100, 50, 50});
    view->setDelegate(listener);
    shell->nav->topViewController()->view()->addSubview(view);
    driver.runUntilIdle();
    return view;
  }

  std::string saved(const char* key) const { return user->user->userInfoDic().stringFor(key); }

  KitReturns kits;
  ui::ApplicationDelegate* previous = nullptr;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(VendorLoginViewsTest, WeChatButtonKeepsAGrantedCodeAndTellsItsDelegate) {
  auto view = placed<stkWeixinLoginView>();
  EXPECT_EQ(view->bounds(), (gfx::Rect{0, 0, 50, 50}));
  EXPECT_EQ(view->button()->frame(), view->bounds());

  // Cancelled or refused in WeChat: the view ignores the answer.
  for (auto mode : {AccountWebServer::KitMode::Cancel, AccountWebServer::KitMode::Refuse}) {
    web->setWeChatMode(mode);
    const int before = kits.returns;
    ASSERT_TRUE(driver.tap(*view->button()));
    ASSERT_TRUE(until([&] { return kits.returns > before; }));
    EXPECT_EQ(listener->weChat, 0);
    EXPECT_TRUE(view->code().empty());
  }

  web->setWeChatMode(AccountWebServer::KitMode::Grant);
  ASSERT_TRUE(driver.tap(*view->button()));
  ASSERT_TRUE(until([&] { return listener->weChat > 0; }));
  EXPECT_EQ(listener->weChat, 1);
  EXPECT_FALSE(view->code().empty());
  EXPECT_EQ(view->state(), kWeixinLoginState);
  EXPECT_EQ(saved(kUikWeixinCode), view->code());

  // The view stopped observing: a later return of another login reaches it no more.
  fnd::NotificationCenter::defaultCenter().post("NotifyWeixinLogined", nullptr, fnd::Value::dictionary({}));
  EXPECT_EQ(listener->weChat, 1);
}

TEST_F(VendorLoginViewsTest, QQButtonKeepsTheTokenOrShowsWhyNot) {
  auto view = placed<stkQQLoginView>();
  EXPECT_EQ(view->bounds(), (gfx::Rect{0, 0, 50, 50}));

  web->setQQMode(AccountWebServer::KitMode::Cancel);
  ASSERT_TRUE(driver.tap(*view->button()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_EQ(lastToast(), "用户取消登录");
  EXPECT_EQ(listener->qq, 0);

  forgetToasts();
  web->setQQMode(AccountWebServer::KitMode::NoNetwork);
  ASSERT_TRUE(driver.tap(*view->button()));
  ASSERT_TRUE(until([&] { return !toasts().empty(); }));
  EXPECT_EQ(lastToast(), "无网络连接，请设置网络");
  EXPECT_EQ(listener->qq, 0);

  web->setQQMode(AccountWebServer::KitMode::Grant);
  ASSERT_TRUE(driver.tap(*view->button()));
  ASSERT_TRUE(until([&] { return listener->qq > 0; }));
  EXPECT_FALSE(view->accessToken().empty());
  EXPECT_FALSE(view->openId().empty());
  EXPECT_EQ(saved(kUikQQAccessToken), view->accessToken());
  EXPECT_EQ(saved(kUikQQOpenId), view->openId());
}

}  // namespace YRKVendorLoginViews_test
}  // namespace yrk
