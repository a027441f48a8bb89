// The WeChat and QQ authorisations through the client kits and the loopback fakes of their
// applications: grants, refusals, no network, and a WeChat application that never comes back.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "DLTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "SDK/TencentOAuth.h"
#include "SDK/WXApi.h"
#include "UIKit/Application.h"
#include "YRKVenderLoginManager.h"

namespace yrk {
namespace YRKVenderLoginManager_test {

using Mode = quillon::peers::AccountWebServer::KitMode;
constexpr char kWeChatAppId[] = "wxtest0001";
constexpr char kQQAppId[] = "100000001";

// Plays the application delegate: WeChat return addresses go back through the notification
// (as the application's URL handler does) or straight to the kit's delegate; QQ addresses to the
// QQ kit.
class KitReturns : public ui::ApplicationDelegate {
 public:
  bool openURL(ui::Application&, const std::string& url, const std::string& source) override {
    opened.push_back(source + " " + url);
    if (sdk::TencentOAuth::CanHandleOpenURL(url)) return sdk::TencentOAuth::HandleOpenURL(url);
    auto response = sdk::WXApi::responseForURL(url);
    if (!response) return false;
    if (direct) {
      direct->onResp(response);
    } else {
      fnd::NotificationCenter::defaultCenter().post(
          "NotifyWeixinLogined", nullptr, fnd::Value::dictionary({{"weixinLoginData", fnd::Value(response)}}));
    }
    return true;
  }
  sdk::WXApiDelegate* direct = nullptr;
  std::vector<std::string> opened;
};

class VendorLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(web.start());
    previous = ui::Application::sharedApplication().delegate();
    ui::Application::sharedApplication().setDelegate(&returns);
    sdk::WXApi::registerApp(kWeChatAppId);
    sdk::WXApi::setApplicationServer(web.baseUrl());
    sdk::TencentOAuth::setApplicationServer(web.baseUrl());
    YRKVenderLoginManager::Hooks hooks;
    hooks.beginBackgroundTask = [this] { return ++tasks, ++lastTask; };
    hooks.endBackgroundTask = [this](uint64_t) { --tasks; };
    hooks.addOperationItem = [this](int64_t op) { operations.push_back(op); };
    hooks.qqAppId = [] { return std::string(kQQAppId); };
    manager = YRKVenderLoginManager::create(hooks);
  }
  void TearDown() override {
    manager.reset();
    ui::Application::sharedApplication().setDelegate(previous);
    sdk::WXApi::setApplicationServer("");
    sdk::TencentOAuth::setApplicationServer("");
    web.stop();
  }

  struct Outcome {
    std::shared_ptr<sdk::SendAuthResp> response;
    std::optional<std::string> message;
    int calls = 0;
  };
  std::shared_ptr<Outcome> weChat() {
    auto outcome = std::make_shared<Outcome>();
    manager->doWechatLoginWithCtrl(nullptr, [outcome](const auto& response, const auto& message) {
      outcome->response = response;
      outcome->message = message;
      ++outcome->calls;
    });
    return outcome;
  }

  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer web{service};
  KitReturns returns;
  ui::ApplicationDelegate* previous = nullptr;
  std::shared_ptr<YRKVenderLoginManager> manager;
  int tasks = 0;
  uint64_t lastTask = 0;
  std::vector<int64_t> operations;
};

TEST_F(VendorLoginTest, WeChatAnswersEndTheTaskAndRunTheCallbackOnceWithTheirMessages) {
  struct Case {
    const char* what;
    Mode mode;
    bool direct;
    std::optional<std::string> message;
    bool code;
  };
  const Case cases[] = {
      {"granted, through the notification", Mode::Grant, false, std::nullopt, true},
      {"granted, through the kit", Mode::Grant, true, std::nullopt, true},
      {"cancelled", Mode::Cancel, false, "用户取消登陆", false},
      {"refused", Mode::Refuse, false, "授权失败", false},
      {"no network: the kit's sending failure", Mode::NoNetwork, false, "登录失败！错误码:-3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    web.setWeChatMode(c.mode);
    returns.direct = c.direct ? manager.get() : nullptr;
    auto outcome = weChat();
    EXPECT_EQ(tasks, 1) << "the application stays alive while the person is in WeChat";
    ASSERT_TRUE(test::waitUntil([&] { return outcome->calls > 0; }));
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.3);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->message, c.message);
    EXPECT_EQ(tasks, 0);
    EXPECT_FALSE(manager->hasWechatCallback());
    if (c.code) {
      ASSERT_TRUE(outcome->response);
      EXPECT_FALSE(outcome->response->code.empty());
      EXPECT_EQ(outcome->response->state, kWeixinLoginState);
    }
  }
  ASSERT_FALSE(returns.opened.empty());
  EXPECT_EQ(returns.opened.front().rfind(std::string("com.tencent.xin ") + kWeChatAppId + "://oauth?", 0), 0u);
}

TEST_F(VendorLoginTest, AWeChatAuthorisationThatNeverComesBackEndsAfterTheTimeOut) {
  fnd::ScopedVirtualClock clock;
  web.setWeChatMode(Mode::NoAnswer);
  auto outcome = weChat();
  ASSERT_TRUE(test::waitUntil([&] { return !web.requests().empty(); }));
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.3);
  ASSERT_TRUE(clock->advanceStepwise(YRKVenderLoginManager::kAuthorisationTimeout - 1));
  EXPECT_EQ(outcome->calls, 0);
  EXPECT_EQ(tasks, 1);
  ASSERT_TRUE(clock->advanceStepwise(2));
  EXPECT_EQ(outcome->calls, 1);
  EXPECT_EQ(outcome->message.value_or(""), "微信授权超时，请重试");
  EXPECT_EQ(tasks, 0) << "mended: the background task no longer stays open";
  // A late answer finds no callback.
  fnd::NotificationCenter::defaultCenter().post("NotifyWeixinLogined", nullptr,
                                                fnd::Value::dictionary({{"weixinLoginData", fnd::Value()}}));
  EXPECT_EQ(outcome->calls, 1);
}

TEST_F(VendorLoginTest, QQSessionEventsCarryTheOAuthObjectAndTheirMessages) {
  struct Case {
    Mode mode;
    std::optional<std::string> message;
  };
  for (const Case& c : {Case{Mode::Grant, std::nullopt}, Case{Mode::Cancel, "用户取消登录"},
                        Case{Mode::NoNetwork, "无网络连接，请设置网络"}}) {
    web.setQQMode(c.mode);
    operations.clear();
    auto calls = std::make_shared<int>(0);
    auto message = std::make_shared<std::optional<std::string>>();
    std::shared_ptr<sdk::TencentOAuth> oauth;
    manager->doTencentLoginWithCompetition([&, calls, message](const auto& o, const auto& m) {
      oauth = o;
      *message = m;
      ++*calls;
    });
    ASSERT_TRUE(test::waitUntil([&] { return *calls > 0; }));
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(*message, c.message);
    EXPECT_EQ(tasks, 0);
    EXPECT_EQ(operations, std::vector<int64_t>{YRKVenderLoginManager::kQQLoginOperation});
    ASSERT_TRUE(oauth);
    if (!c.message) {
      EXPECT_EQ(oauth->openId(), web.baseUrl().empty() ? "" : "qq-open-0001");
      EXPECT_FALSE(oauth->accessToken().empty());
    }
  }
}

}  // namespace YRKVenderLoginManager_test
}  // namespace yrk
