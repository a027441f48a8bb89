/*
 * Builds share and authorisation requests for a configured server and reads the addresses that
 * come back. A share reports to its callback from the HTTP status alone. An authorisation has no
 * callback: responseForURL first checks the returned address, which then goes to the application's
 * URL entry, and handleOpenURL can parse such an address for a delegate. registerApp and
 * setApplicationServer must have stored non-empty values before anything is sent.
 */
#include "WeiboSDK.h"

#include <cstdlib>
#include <mutex>

#include "Foundation/Json.h"
#include "Foundation/Url.h"
#include "UIKit/Application.h"

#include "KitTransport.h"

namespace sdk {

namespace WeiboSDK_detail {

struct State {
  std::mutex mutex;
  std::string appKey;
  std::string server;
};

State& state() {
  static State s;
  return s;
}

}  // namespace WeiboSDK_detail

namespace WBD = WeiboSDK_detail;

bool WeiboSDK::registerApp(const std::string& appKey) {
  std::lock_guard lock(WBD::state().mutex);
  WBD::state().appKey = appKey;
  return !appKey.empty();
}

std::string WeiboSDK::registeredAppKey() {
  std::lock_guard lock(WBD::state().mutex);
  return WBD::state().appKey;
}

void WeiboSDK::setApplicationServer(const std::string& baseUrl) {
  std::lock_guard lock(WBD::state().mutex);
  WBD::state().server = baseUrl;
}

std::string WeiboSDK::applicationServer() {
  std::lock_guard lock(WBD::state().mutex);
  return WBD::state().server;
}

bool WeiboSDK::sendShare(const std::string& text, std::function<void(int code)> done) {
  // The empty picture selects the GET route in the other overload.
  return sendShare(text, std::string(), std::move(done));
}

bool WeiboSDK::sendShare(const std::string& text, const std::string& jpeg, std::function<void(int code)> done) {
  const std::string key = registeredAppKey();
  const std::string server = applicationServer();
  if (key.empty() || server.empty()) return false;
  // Serves both routes below. Status 200 gives 0, 204 gives -1 and anything else, such as 500,
  // gives -2; an empty callback is skipped because calling it would throw.
  auto answered = [done](const KitAnswer& answer) {
    if (done) done(answer.status == 200 ? kSuccess : answer.status == 204 ? kUserCancel : kSentFail);
  };
  const std::string address = server + "/weibo/share?appkey=" + kitEscape(key) + "&text=" + kitEscape(text);
  if (jpeg.empty()) kitGet(address, answered);
  else kitPost(address, jpeg, "image/jpeg", answered);
  return true;
}

bool WeiboSDK::sendRequest(const WBAuthorizeRequest& request) {
  const std::string key = registeredAppKey();
  const std::string server = applicationServer();
  if (key.empty() || server.empty()) return false;
  std::string userInfo = "{}";
  if (!request.userInfo.isNull()) {
    if (!request.userInfo.isDictionary() || !fnd::json::isValidJSONObject(request.userInfo)) return false;
    userInfo = fnd::json::write(request.userInfo);
  }
  const std::string address = server + "/weibo/authorize?appkey=" + kitEscape(key) +
                              "&redirect_uri=" + kitEscape(request.redirectURI) + "&scope=" + kitEscape(request.scope) +
                              "&userinfo=" + kitEscape(userInfo);
  // Nothing of the request is captured. The key is read again when the answer arrives, so after a
  // change of key an address made for the old one is ignored.
  kitGet(address, [](const KitAnswer& answer) {
    // Only the kit's own return address goes to the application's URL entry.
    if (answer.status != 200 || !responseForURL(answer.body)) return;
    ui::Application::sharedApplication().handleOpenURL(answer.body, "com.sina.weibo");
  });
  return true;
}

std::shared_ptr<WBBaseResponse> WeiboSDK::responseForURL(const std::string& url) {
  const std::string key = registeredAppKey();
  auto parsed = fnd::Url::parse(url);
  if (key.empty() || !parsed || kitLower(parsed->scheme()) != kitLower("wb" + key) || parsed->host() != "response")
    return nullptr;
  auto response = std::make_shared<WBBaseResponse>();
  // Stays false until a kind of share or auth is seen. Another value also sets Kind::SendMessage,
  // but the response is then dropped: kind=other&statusCode=0 gives null.
  bool known = false;
  for (const auto& item : parsed->queryItems()) {
    const std::string value = item.value.value_or("");
    if (item.name == "statusCode") response->statusCode = std::atoi(value.c_str());
    if (item.name == "kind") {
      known = value == "share" || value == "auth";
      response->kind = value == "auth" ? WBBaseResponse::Kind::Authorize : WBBaseResponse::Kind::SendMessage;
    }
  }
  return known ? response : nullptr;
}

bool WeiboSDK::handleOpenURL(const std::string& url, WeiboSDKDelegate* delegate) {
  auto response = responseForURL(url);
  if (!response) return false;
  // A null delegate is allowed; the address still counts as the kit's.
  if (delegate) delegate->didReceiveWeiboResponse(response);
  return true;
}

}  // namespace sdk
