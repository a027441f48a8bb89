/*
 * Turns login, share and payment requests into HTTP calls to a configured server, and return
 * addresses back into response objects. The requests copy the app id and the server out of state
 * guarded by a mutex and give up with false when either is empty, so registerApp and
 * setApplicationServer come first. Login and payment finish through the application's URL entry;
 * shares finish in their callback, from the HTTP status alone.
 */
#include "SDK/WXApi.h"

#include <cstdlib>
#include <mutex>

#include "Foundation/Dispatch.h"
#include "Foundation/Url.h"
#include "SDK/KitTransport.h"
#include "UIKit/Application.h"

namespace sdk {

namespace WXApi_detail {

struct State {
  std::mutex mutex;
  std::string appId;
  std::string server;
};

State& state() {
  // Allocated once and never freed, so a callback that arrives while the program is exiting still
  // finds a live mutex and strings.
  static auto* s = new State();
  return *s;
}

}  // namespace WXApi_detail

namespace WXD = WXApi_detail;

bool WXApi::registerApp(const std::string& appId) {
  std::lock_guard lock(WXD::state().mutex);
  // An empty id is stored as well, which clears an earlier registration and makes later requests
  // return false.
  WXD::state().appId = appId;
  return !appId.empty();
}

std::string WXApi::registeredAppId() {
  std::lock_guard lock(WXD::state().mutex);
  return WXD::state().appId;
}

void WXApi::setApplicationServer(const std::string& baseUrl) {
  std::lock_guard lock(WXD::state().mutex);
  WXD::state().server = baseUrl;
}

std::string WXApi::applicationServer() {
  std::lock_guard lock(WXD::state().mutex);
  return WXD::state().server;
}

bool WXApi::sendAuthReq(const std::string& scope, const std::string& state, std::weak_ptr<WXApiDelegate> delegate) {
  // Both getters lock the mutex themselves, and it is not recursive, so this must run without the
  // lock held.
  const std::string appId = registeredAppId();
  const std::string server = applicationServer();
  if (appId.empty() || server.empty()) return false;
  // Caller texts are escaped because a raw & in one of them would start another parameter.
  const std::string url = server + "/wechat/authorize?appid=" + kitEscape(appId) + "&scope=" + kitEscape(scope) +
                          "&state=" + kitEscape(state);
  // The answer may come after the caller's strings are gone, so state is copied. The weak pointer
  // lets the delegate die while the request is pending; lock() then yields null and the failure is
  // dropped.
  kitGet(url, [delegate, state](const KitAnswer& answer) {
    if (answer.status == 204) return;  // the person never comes back
    // A 200 with an empty body has no address to open, so it drops to the failure response below.
    if (answer.status == 200 && !answer.body.empty()) {
      ui::Application::sharedApplication().handleOpenURL(answer.body, "com.tencent.xin");
      return;
    }
    auto response = std::make_shared<SendAuthResp>();
    response->errCode = kWXErrCodeSentFail;
    response->state = state;
    if (auto target = delegate.lock()) target->onResp(response);
  });
  return true;
}

// True means the request was handed to the transport, not that the person shared anything; that
// result comes through done.
bool WXApi::sendShareReq(int scene, const std::string& title, const std::string& description, const std::string& url,
                         std::function<void(int errCode)> done) {
  const std::string appId = registeredAppId();
  const std::string server = applicationServer();
  if (appId.empty() || server.empty()) return false;
  const std::string address = server + "/wechat/share?appid=" + kitEscape(appId) + "&scene=" + std::to_string(scene) +
                              "&title=" + kitEscape(title) + "&description=" + kitEscape(description) +
                              "&url=" + kitEscape(url);
  kitGet(address, [done](const KitAnswer& answer) {
    if (!done) return;
    // Status 200 gives 0, 204 gives -2 and anything else, such as 500, gives -3.
    done(answer.status == 200 ? kWXSuccess : answer.status == 204 ? kWXErrCodeUserCancel : kWXErrCodeSentFail);
  });
  return true;
}

bool WXApi::sendImageShareReq(int scene, const std::string& title, const std::string& jpeg,
                              std::function<void(int errCode)> done) {
  const std::string appId = registeredAppId();
  const std::string server = applicationServer();
  if (appId.empty() || server.empty()) return false;
  const std::string address = server + "/wechat/share?appid=" + kitEscape(appId) + "&scene=" + std::to_string(scene) +
                              "&kind=image&title=" + kitEscape(title);
  kitPost(address, jpeg, "image/jpeg", [done](const KitAnswer& answer) {
    if (!done) return;
    done(answer.status == 200 ? kWXSuccess : answer.status == 204 ? kWXErrCodeUserCancel : kWXErrCodeSentFail);
  });
  return true;
}

bool WXApi::sendPayReq(const PayReq& request, std::weak_ptr<WXApiDelegate> delegate) {
  const std::string appId = registeredAppId();
  const std::string server = applicationServer();
  if (appId.empty() || server.empty()) return false;
  const std::string address = server + "/wechat/pay?appid=" + kitEscape(appId) + "&partnerid=" +
                              kitEscape(request.partnerId) + "&prepayid=" + kitEscape(request.prepayId) +
                              "&noncestr=" + kitEscape(request.nonceStr) + "&timestamp=" +
                              std::to_string(request.timeStamp) + "&package=" + kitEscape(request.package) +
                              "&sign=" + kitEscape(request.sign);
  kitGet(address, [delegate](const KitAnswer& answer) {
    if (answer.status == 204) return;  // the person never comes back
    if (answer.status == 200 && !answer.body.empty()) {
      ui::Application::sharedApplication().handleOpenURL(answer.body, "com.tencent.xin");
      return;
    }
    auto response = std::make_shared<PayResp>();
    response->errCode = kWXErrCodeSentFail;
    if (auto target = delegate.lock()) target->onResp(response);
  });
  return true;
}

std::shared_ptr<PayResp> WXApi::payResponseForURL(const std::string& url) {
  const std::string appId = registeredAppId();
  auto parsed = fnd::Url::parse(url);
  // The scheme is compared in lower case on both sides, so with the id wxAb the scheme wxab
  // matches. The host is compared exactly; it tells the three kinds of response apart.
  if (appId.empty() || !parsed || kitLower(parsed->scheme()) != kitLower(appId) || parsed->host() != "pay")
    return nullptr;
  auto response = std::make_shared<PayResp>();
  // Repeated items overwrite one another, so the last one counts: ret=0&ret=-2 leaves errCode at
  // -2.
  for (const auto& item : parsed->queryItems()) {
    if (item.name == "ret") response->errCode = std::atoi(item.value.value_or("0").c_str());
    if (item.name == "returnKey") response->returnKey = item.value.value_or("");
  }
  return response;
}

std::shared_ptr<SendAuthResp> WXApi::responseForURL(const std::string& url) {
  const std::string appId = registeredAppId();
  auto parsed = fnd::Url::parse(url);
  if (appId.empty() || !parsed || kitLower(parsed->scheme()) != kitLower(appId) || parsed->host() != "oauth")
    return nullptr;
  auto response = std::make_shared<SendAuthResp>();
  for (const auto& item : parsed->queryItems()) {
    // A refusal brings errCode and no code, so code stays empty; a grant without errCode keeps the
    // default 0.
    if (item.name == "code") response->code = item.value.value_or("");
    if (item.name == "state") response->state = item.value.value_or("");
    if (item.name == "errCode") response->errCode = std::atoi(item.value.value_or("0").c_str());
  }
  return response;
}

std::shared_ptr<SendMessageToWXResp> WXApi::shareResponseForURL(const std::string& url) {
  const std::string appId = registeredAppId();
  auto parsed = fnd::Url::parse(url);
  if (appId.empty() || !parsed || kitLower(parsed->scheme()) != kitLower(appId) || parsed->host() != "sendresp")
    return nullptr;
  auto response = std::make_shared<SendMessageToWXResp>();
  for (const auto& item : parsed->queryItems())
    if (item.name == "errCode") response->errCode = std::atoi(item.value.value_or("0").c_str());
  return response;
}

bool WXApi::handleOpenURL(const std::string& url, WXApiDelegate* delegate) {
  // The three parsers demand different hosts, so at most one accepts an address and their order
  // does not change the result. True means the address was the kit's, even when delegate is null.
  if (auto pay = payResponseForURL(url)) {
    if (delegate) delegate->onResp(pay);
    return true;
  }
  if (auto share = shareResponseForURL(url)) {
    if (delegate) delegate->onResp(share);
    return true;
  }
  auto response = responseForURL(url);
  if (!response) return false;
  if (delegate) delegate->onResp(response);
  return true;
}

}  // namespace sdk
