/*
 * Runs WeChat and QQ logins and hands each result to the caller's callback once. A login stores
 * its callback, begins a background task and sends the request; the answer comes back by
 * notification, delegate call, timeout or failed send, and each path ends the task and takes the
 * callback out before calling it. Both logins share one background task, so starting either ends
 * the task of the other. The members have no lock and the timeout runs on the main queue, so use
 * it on the main thread.
 */
#include "YRKVenderLoginManager.h"

#include <mutex>
#include <utility>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/Application.h"
#include "YRKAccountLinks.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace YRKVenderLoginManager_detail {
constexpr char kNotifyWeixinLogined[] = "NotifyWeixinLogined";
constexpr char kTimeoutMessage[] = "微信授权超时，请重试";

struct InstalledTasks {
  std::mutex mutex;
  // Serves only as an identity to compare, and is not dereferenced.
  const void* owner = nullptr;
  YRKVenderLoginManager::ApplicationTasks tasks;
};

InstalledTasks& installedTasks() {
  static auto* installed = new InstalledTasks();
  return *installed;
}

// Returns a copy so that the tasks run outside the lock; a task may then install or remove tasks
// without deadlock.
YRKVenderLoginManager::ApplicationTasks currentTasks() {
  InstalledTasks& installed = installedTasks();
  std::lock_guard lock(installed.mutex);
  return installed.tasks;
}

}  // namespace YRKVenderLoginManager_detail

namespace YRKVLMD = YRKVenderLoginManager_detail;

// The latest owner wins and replaces whatever was installed.
void YRKVenderLoginManager::setApplicationTasks(const void* owner, ApplicationTasks tasks) {
  YRKVLMD::InstalledTasks& installed = YRKVLMD::installedTasks();
  std::lock_guard lock(installed.mutex);
  installed.owner = owner;
  installed.tasks = std::move(tasks);
}

void YRKVenderLoginManager::removeApplicationTasks(const void* owner) {
  YRKVLMD::InstalledTasks& installed = YRKVLMD::installedTasks();
  std::lock_guard lock(installed.mutex);
  // If A installs, then B installs, a late removal by A must leave B's tasks in place.
  if (installed.owner != owner) return;
  installed.owner = nullptr;
  installed.tasks = {};
}

std::shared_ptr<YRKVenderLoginManager> YRKVenderLoginManager::create(Hooks hooks) {
  return std::make_shared<YRKVenderLoginManager>(std::move(hooks));
}

// Fills in only the hooks the caller left empty, so supplied ones are kept and later code can call
// these four without checking.
YRKVenderLoginManager::YRKVenderLoginManager(Hooks hooks) : hooks_(std::move(hooks)) {
  // The delegate's task, not a platform task of our own: only the delegate's keeps the market
  // channel when the person leaves for WeChat or QQ.
  if (!hooks_.beginBackgroundTask)
    hooks_.beginBackgroundTask = [] {
      // Looked up at each call, not at construction, so tasks installed later are still used.
      if (auto tasks = YRKVLMD::currentTasks(); tasks.begin) return tasks.begin();
      return ui::Application::sharedApplication().beginBackgroundTask();
    };
  if (!hooks_.endBackgroundTask)
    hooks_.endBackgroundTask = [](uint64_t task) {
      if (auto tasks = YRKVLMD::currentTasks(); tasks.end) {
        tasks.end(task);
        return;
      }
      ui::Application::sharedApplication().endBackgroundTask(task);
    };
  if (!hooks_.addOperationItem)
    hooks_.addOperationItem = [](int64_t op) { YRKCommonRequestModule::sharedInstance().addOperationItem(op); };
  if (!hooks_.qqAppId) hooks_.qqAppId = [] { return YRKAccountLinks::qqAppId(); };
}

// Releases the observer and the task, but a callback still waiting is dropped without being
// called.
YRKVenderLoginManager::~YRKVenderLoginManager() {
  stopObservingWeixin();
  if (backgroundTask_) hooks_.endBackgroundTask(backgroundTask_);
}

void YRKVenderLoginManager::endTask() {
  if (!backgroundTask_) return;
  // The id is zeroed before the hook runs, so a task is ended once even if the hook leads back
  // here. Zero means no task.
  hooks_.endBackgroundTask(std::exchange(backgroundTask_, 0));
}

void YRKVenderLoginManager::stopObservingWeixin() {
  if (weixinObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(std::exchange(weixinObserver_, nullptr));
}

// ---------------------------------------------------------------- WeChat

void YRKVenderLoginManager::doWechatLoginWithCtrl(const ui::ViewControllerPtr&, WechatCallback callback) {
  // The observer, the timer and the kit get a weak pointer, so none of them keeps the manager
  // alive. The object must be owned by a shared pointer, as create() makes it.
  std::weak_ptr<YRKVenderLoginManager> weak = sharedAs<YRKVenderLoginManager>();
  stopObservingWeixin();
  weixinObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      YRKVLMD::kNotifyWeixinLogined, nullptr, [weak](const fnd::Notification& n) {
        if (auto self = weak.lock()) self->WeixinDidLogin(n);
      });
  // A second login replaces a waiting callback, and the earlier caller hears nothing.
  wechatCallback_ = std::move(callback);
  endTask();
  backgroundTask_ = hooks_.beginBackgroundTask();
  // Ties the timer to this login: if a second login raises the count from 1 to 2, the first timer
  // still holds 1 and does nothing.
  const uint64_t generation = ++wechatGeneration_;
  // An authorisation that never comes back still ends.
  fnd::DispatchQueue::mainQueue().after(kAuthorisationTimeout, [weak, generation] {
    auto self = weak.lock();
    // An empty callback means the login was already answered.
    if (!self || self->wechatGeneration_ != generation || !self->wechatCallback_) return;
    self->stopObservingWeixin();
    self->endTask();
    // Taken out before the call, so the callback can start a new login without its own callback
    // being lost.
    auto callback = std::exchange(self->wechatCallback_, nullptr);
    CMLOG(CMLogLevelWarn, "微信授权没有返回");
    callback(nullptr, std::string(YRKVLMD::kTimeoutMessage));
  });
  // A failed send is turned into a response and parsed like a real one, so the callback runs
  // before this method returns, with the default message and its error code.
  if (!sdk::WXApi::sendAuthReq(kWeixinLoginScope, kWeixinLoginState, weak)) {
    auto failed = std::make_shared<sdk::SendAuthResp>();
    failed->errCode = sdk::kWXErrCodeSentFail;
    failed->state = kWeixinLoginState;
    _parseLoginResponse(failed);
  }
}

void YRKVenderLoginManager::WeixinDidLogin(const fnd::Notification& notification) {
  stopObservingWeixin();
  _parseLoginResponse(notification.userInfo["weixinLoginData"].object());
}

void YRKVenderLoginManager::onReq(const fnd::Value&) { CMLOG(CMLogLevelDebug, "----weixin onReq"); }

void YRKVenderLoginManager::onResp(const std::shared_ptr<fnd::Object>& response) {
  // Other kinds of response are ignored and leave the waiting login and its task untouched.
  if (std::dynamic_pointer_cast<sdk::SendAuthResp>(response)) _parseLoginResponse(response);
}

void YRKVenderLoginManager::_parseLoginResponse(const std::shared_ptr<fnd::Object>& response) {
  endTask();
  auto auth = std::dynamic_pointer_cast<sdk::SendAuthResp>(response);
  // A missing or foreign object ends the task but keeps the callback, so the timeout can still
  // answer the caller.
  if (!auth) return;
  // Stays empty on success, which is how the callback tells success from failure.
  std::optional<std::string> message;
  switch (auth->errCode) {
    case sdk::kWXSuccess: break;
    case sdk::kWXErrCodeUserCancel: message = "用户取消登陆"; break;
    case sdk::kWXErrCodeAuthDeny: message = "授权失败"; break;
    default: message = fnd::format("登录失败！错误码:%d", auth->errCode); break;
  }
  // If the notification and onResp both deliver an answer, the second finds no callback and is
  // dropped.
  auto callback = std::exchange(wechatCallback_, nullptr);
  if (callback) callback(auth, message);
}

// ---------------------------------------------------------------- QQ

void YRKVenderLoginManager::doTencentLoginWithCompetition(TencentCallback callback) {
  tencentCallback_ = std::move(callback);
  hooks_.addOperationItem(kQQLoginOperation);
  // Kept as a member because the answer comes later through the delegate calls, and finishTencent
  // passes this object to the callback.
  tencentOAuth_ = std::make_shared<sdk::TencentOAuth>(hooks_.qqAppId(), sharedAs<YRKVenderLoginManager>());
  endTask();
  backgroundTask_ = hooks_.beginBackgroundTask();
  // A kit that cannot send the request will never answer: the caller hears "no network" now.
  if (!tencentOAuth_->authorize({"get_user_info", "add_t"})) tencentDidNotNetWork();
}

// All QQ outcomes end here. The callback gets the OAuth object on failure too, so it must judge by
// the message.
void YRKVenderLoginManager::finishTencent(const std::optional<std::string>& message) {
  endTask();
  auto callback = std::exchange(tencentCallback_, nullptr);
  if (callback) callback(tencentOAuth_, message);
}

void YRKVenderLoginManager::tencentDidLogin() { finishTencent(std::nullopt); }

void YRKVenderLoginManager::tencentDidNotLogin(bool cancelled) {
  finishTencent(std::string(cancelled ? "用户取消登录" : "登录失败"));
}

void YRKVenderLoginManager::tencentDidNotNetWork() { finishTencent(std::string("无网络连接，请设置网络")); }

// A logout reaches the caller as a failed login if a callback is waiting; otherwise nobody is
// told.
void YRKVenderLoginManager::tencentDidLogout() { finishTencent(std::string("退出登录成功，请重新登录")); }

}  // namespace yrk
