#pragma once
// YRKVenderLoginManager: a WeChat or QQ authorisation for a login with one of those accounts.
// The login page makes one manager for itself, starts an authorisation and, with the result,
// sends the vendor-login request of the account module.
//
// WeChat (doWechatLoginWithCtrl): observes "NotifyWeixinLogined", keeps the callback, begins a
// background task and sends the kit's authorisation request (scope
// "snsapi_message,snsapi_userinfo,snsapi_friend,snsapi_contact", state "2015") with this manager
// as the kit's delegate. The answer comes as the notification ({"weixinLoginData": response}) or
// through onResp; either way the background task ends and the callback, if still kept, runs once
// with the response and a message (none: success; "用户取消登陆" -2; "授权失败" -4; else
// "登录失败！错误码:%d") and is dropped. Answers that are not authorisation responses are ignored.
//
// QQ (doTencentLoginWithCompetition): keeps the callback, records operation 1316, makes the kit's
// OAuth object (the "QQAppId" setting, this manager as delegate), begins a background task and
// asks for "get_user_info" and "add_t". Each session event ends the task and runs the callback
// once with the OAuth object and a message: none (logged in), "用户取消登录" (cancelled), "登录失败"
// (not logged in), "无网络连接，请设置网络" (no network), "退出登录成功，请重新登录" (logged out).
//
// Mended: a WeChat authorisation that never comes back ends its background task and runs the
// callback with "微信授权超时，请重试" after kAuthorisationTimeout seconds (fnd::Clock), so neither
// stays open; a later answer then finds no callback. A request the kit cannot send answers at
// once as the kit's sending failure (-3).
//
// Starting a new authorisation of a kind replaces the kept callback. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "SDK/TencentOAuth.h"
#include "SDK/WXApi.h"
#include "UIKit/ViewController.h"

namespace yrk {

inline constexpr char kWeixinLoginScope[] = "snsapi_message,snsapi_userinfo,snsapi_friend,snsapi_contact";
inline constexpr char kWeixinLoginState[] = "2015";

class YRKVenderLoginManager : public fnd::Object, public sdk::WXApiDelegate, public sdk::TencentSessionDelegate {
  FND_CLASS(YRKVenderLoginManager)

 public:
  static constexpr double kAuthorisationTimeout = 120;
  static constexpr int64_t kQQLoginOperation = 1316;

  using WechatCallback =
      std::function<void(const std::shared_ptr<sdk::SendAuthResp>& response, const std::optional<std::string>& message)>;
  using TencentCallback =
      std::function<void(const std::shared_ptr<sdk::TencentOAuth>& oauth, const std::optional<std::string>& message)>;

  // The application delegate's own background task (one per application): while it runs,
  // going to the background leaves the market channel connected, so the vendor login that
  // follows the authorisation finds it there. The delegate installs these at launch; `begin`
  // answers the task's identifier (0: none), `end` ends it while it is still that one.
  struct ApplicationTasks {
    std::function<uint64_t()> begin;
    std::function<void(uint64_t)> end;
  };
  // Installs `owner`'s tasks; removeApplicationTasks takes them away again when they are still
  // `owner`'s. Without any (tests, tools) a platform task of the shared application stands in.
  static void setApplicationTasks(const void* owner, ApplicationTasks tasks);
  static void removeApplicationTasks(const void* owner);

  // How the manager keeps the application alive and records operations. Defaults: the
  // application delegate's background task (above), the usage statistics.
  struct Hooks {
    std::function<uint64_t()> beginBackgroundTask;
    std::function<void(uint64_t)> endBackgroundTask;
    std::function<void(int64_t)> addOperationItem;
    std::function<std::string()> qqAppId;
  };

  static std::shared_ptr<YRKVenderLoginManager> create(Hooks hooks = {});
  explicit YRKVenderLoginManager(Hooks hooks = {});
  ~YRKVenderLoginManager() override;

  void doWechatLoginWithCtrl(const ui::ViewControllerPtr& ctrl, WechatCallback callback);
  void doTencentLoginWithCompetition(TencentCallback callback);
  void WeixinDidLogin(const fnd::Notification& notification);

  // sdk::WXApiDelegate
  void onReq(const fnd::Value& request) override;
  void onResp(const std::shared_ptr<fnd::Object>& response) override;
  // sdk::TencentSessionDelegate
  void tencentDidLogin() override;
  void tencentDidNotLogin(bool cancelled) override;
  void tencentDidNotNetWork() override;
  void tencentDidLogout() override;

  const std::shared_ptr<sdk::TencentOAuth>& tencentOAuth() const { return tencentOAuth_; }
  bool hasWechatCallback() const { return static_cast<bool>(wechatCallback_); }
  bool hasTencentCallback() const { return static_cast<bool>(tencentCallback_); }
  bool backgroundTaskOpen() const { return backgroundTask_ != 0; }

 private:
  void _parseLoginResponse(const std::shared_ptr<fnd::Object>& response);
  void finishTencent(const std::optional<std::string>& message);
  void endTask();
  void stopObservingWeixin();

  Hooks hooks_;
  std::shared_ptr<sdk::TencentOAuth> tencentOAuth_;
  TencentCallback tencentCallback_;
  WechatCallback wechatCallback_;
  uint64_t backgroundTask_ = 0;
  std::shared_ptr<fnd::Object> weixinObserver_;
  // A time-out runs only while its authorisation is the current one.
  uint64_t wechatGeneration_ = 0;
};

}  // namespace yrk
