/*
 * Sends a login request to the QQ application and brings its return address back to the object
 * that asked. authorize records the object as waiting, the answer goes through the application's
 * URL entry, and HandleOpenURL passes it to finish, which tells the delegate. The waiting object,
 * the known ids and the server are shared by all objects under one mutex, which is released before
 * any delegate is called.
 */
#include "SDK/TencentOAuth.h"

#include <mutex>
#include <set>

#include "Foundation/Url.h"
#include "SDK/KitTransport.h"
#include "UIKit/Application.h"

namespace sdk {

namespace TencentOAuth_detail {

struct State {
  std::mutex mutex;
  std::string server;
  std::set<std::string> appIds;
  std::weak_ptr<TencentOAuth> waiting;
};

State& state() {
  static auto* s = new State();
  return *s;
}

}  // namespace TencentOAuth_detail

namespace TOD = TencentOAuth_detail;

// The id stays registered after the object is gone, so CanHandleOpenURL still recognises its
// scheme.
TencentOAuth::TencentOAuth(std::string appId, std::weak_ptr<TencentSessionDelegate> delegate)
    : appId_(std::move(appId)), delegate_(std::move(delegate)) {
  std::lock_guard lock(TOD::state().mutex);
  TOD::state().appIds.insert(appId_);
}

void TencentOAuth::setApplicationServer(const std::string& baseUrl) {
  std::lock_guard lock(TOD::state().mutex);
  TOD::state().server = baseUrl;
}

std::string TencentOAuth::applicationServer() {
  std::lock_guard lock(TOD::state().mutex);
  return TOD::state().server;
}

bool TencentOAuth::CanHandleOpenURL(const std::string& url) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed) return false;
  const std::string scheme = kitLower(parsed->scheme());
  std::lock_guard lock(TOD::state().mutex);
  for (const std::string& id : TOD::state().appIds)
    if (!id.empty() && scheme == kitLower("tencent" + id)) return true;
  return false;
}

bool TencentOAuth::HandleOpenURL(const std::string& url) {
  if (!CanHandleOpenURL(url)) return false;
  std::shared_ptr<TencentOAuth> waiting;
  {
    std::lock_guard lock(TOD::state().mutex);
    waiting = TOD::state().waiting.lock();
    // Cleared before finish runs, so an answer is delivered once, and a delegate that calls
    // authorize again does not lose its new registration.
    TOD::state().waiting.reset();
  }
  if (!waiting) return false;
  waiting->finish(url);
  return true;
}

bool TencentOAuth::authorize(const std::vector<std::string>& permissions) {
  const std::string server = applicationServer();
  if (server.empty()) return false;
  std::string scope;
  for (const std::string& p : permissions) scope += (scope.empty() ? "" : ",") + p;
  {
    std::lock_guard lock(TOD::state().mutex);
    // Replaces whichever object was waiting before; that one no longer receives an answer.
    TOD::state().waiting = sharedAs<TencentOAuth>();
  }
  std::weak_ptr<TencentOAuth> weak = sharedAs<TencentOAuth>();
  kitGet(server + "/qq/authorize?appid=" + kitEscape(appId_) + "&scope=" + kitEscape(scope),
         [weak](const KitAnswer& answer) {
           auto self = weak.lock();
           if (!self || answer.status == 204) return;  // 204: the person never comes back
           if (answer.status == 200 && !answer.body.empty()) {
             ui::Application::sharedApplication().handleOpenURL(answer.body, "com.tencent.mqq");
             return;
           }
           {
             std::lock_guard lock(TOD::state().mutex);
             // Another object may have called authorize meanwhile; its registration must stay.
             if (TOD::state().waiting.lock() == self) TOD::state().waiting.reset();
           }
           if (auto delegate = self->delegate_.lock()) delegate->tencentDidNotNetWork();
         });
  return true;
}

void TencentOAuth::logout() {
  accessToken_.clear();
  openId_.clear();
  if (auto delegate = delegate_.lock()) delegate->tencentDidLogout();
}

void TencentOAuth::finish(const std::string& url) {
  auto parsed = fnd::Url::parse(url);
  std::string error;
  for (const auto& item : parsed ? parsed->queryItems() : std::vector<fnd::QueryItem>{}) {
    // The values are stored before the delegate is looked up, so tencentDidLogin can already read
    // them and they are kept even if the delegate is gone.
    if (item.name == "openid") openId_ = item.value.value_or("");
    if (item.name == "access_token") accessToken_ = item.value.value_or("");
    if (item.name == "error") error = item.value.value_or("");
  }
  auto delegate = delegate_.lock();
  if (!delegate) return;
  if (error.empty() && !openId_.empty())
    delegate->tencentDidLogin();
  else
    delegate->tencentDidNotLogin(error == "cancel");
}

}  // namespace sdk
