#include "YRKOutsideClients.h"

#include "SDK/AlipaySDK.h"
#include "SDK/TencentOAuth.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "YRKInstalledService.h"

namespace yrk {

// shared and setShared must name the same two types: each pair of template arguments makes a class
// of its own, so a differing pair would address another class than the one read here.
YRKOutsideClients& YRKOutsideClients::shared() {
  return YRKInstalledService<YRKOutsideClients, YRKOutsideClientsWithLoginKits>::shared();
}

void YRKOutsideClients::setShared(std::shared_ptr<YRKOutsideClients> clients) {
  YRKInstalledService<YRKOutsideClients, YRKOutsideClientsWithLoginKits>::setShared(std::move(clients));
}

void YRKOutsideClientsStandIn::record(const std::string& call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(call);
}

std::vector<std::string> YRKOutsideClientsStandIn::calls() const {
  std::lock_guard lock(mutex_);
  // The copy is made under the lock, so later calls do not change the list the caller holds.
  return calls_;
}

void YRKOutsideClientsStandIn::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

bool YRKOutsideClientsStandIn::qqCanHandleOpenURL(const std::string& url) {
  record("qqCanHandleOpenURL " + url);
  return qqTakes;
}

bool YRKOutsideClientsStandIn::qqHandleOpenURL(const std::string& url) {
  record("qqHandleOpenURL " + url);
  return qqHandles;
}

bool YRKOutsideClientsStandIn::weiboHandleOpenURL(const std::string& url, YRKWeiboResponseReceiver& receiver) {
  record("weiboHandleOpenURL " + url);
  // record has released the mutex by now, so a receiver may call calls() from here. The responses
  // are delivered even when weiboHandles is false.
  for (const auto& response : weiboResponses) receiver.didReceiveWeiboResponse(response);
  return weiboHandles;
}

bool YRKOutsideClientsStandIn::weChatHandleOpenURL(const std::string& url, YRKWeChatResponseReceiver& receiver) {
  record("weChatHandleOpenURL " + url);
  for (const auto& response : weChatResponses) receiver.onResp(response);
  return weChatHandles;
}

void YRKOutsideClients::alipayProcessOrderWithPaymentResult(const std::string& url, AlipayCallback callback) {
  sdk::AlipaySDK::processOrderWithPaymentResult(url, std::move(callback));
}

void YRKOutsideClients::alipayProcessAuthResult(const std::string& url, AlipayCallback callback) {
  sdk::AlipaySDK::processAuthResult(url, std::move(callback));
}

bool YRKOutsideClientsWithLoginKits::qqCanHandleOpenURL(const std::string& url) {
  return sdk::TencentOAuth::CanHandleOpenURL(url);
}

bool YRKOutsideClientsWithLoginKits::qqHandleOpenURL(const std::string& url) { return sdk::TencentOAuth::HandleOpenURL(url); }

bool YRKOutsideClientsWithLoginKits::weChatHandleOpenURL(const std::string& url, YRKWeChatResponseReceiver& receiver) {
  YRKClientResponse answer;
  // Shares and payments are tried first because the last probe labels whatever it finds as an
  // authorisation. A share with errCode -2 gives statusCode -2 and the payload {"errCode": -2}.
  if (auto share = sdk::WXApi::shareResponseForURL(url)) {
    answer.kind = YRKClientResponse::Kind::SendMessage;
    answer.statusCode = share->errCode;
    answer.payload = fnd::Value::dictionary({{"errCode", static_cast<int64_t>(share->errCode)}});
    receiver.onResp(answer);
    return true;
  }
  if (auto pay = sdk::WXApi::payResponseForURL(url)) {
    answer.kind = YRKClientResponse::Kind::Payment;
    answer.statusCode = pay->errCode;
    // The payload is the kit's object itself, which YrkAppUrlHandler::onResp posts as the
    // notification's object.
    answer.payload = fnd::Value(std::static_pointer_cast<fnd::Object>(pay));
    receiver.onResp(answer);
    return true;
  }
  auto response = sdk::WXApi::responseForURL(url);
  if (!response) return false;
  answer.kind = YRKClientResponse::Kind::Authorization;
  answer.statusCode = response->errCode;
  answer.payload = fnd::Value(std::static_pointer_cast<fnd::Object>(response));
  receiver.onResp(answer);
  return true;
}

bool YRKOutsideClientsWithLoginKits::weiboHandleOpenURL(const std::string& url, YRKWeiboResponseReceiver& receiver) {
  auto response = sdk::WeiboSDK::responseForURL(url);
  if (!response) return false;
  YRKClientResponse answer;
  // Only Authorize becomes Authorization; every other kit kind is reported as SendMessage.
  answer.kind = response->kind == sdk::WBBaseResponse::Kind::Authorize ? YRKClientResponse::Kind::Authorization
                                                                       : YRKClientResponse::Kind::SendMessage;
  answer.statusCode = response->statusCode;
  answer.payload = fnd::Value::dictionary({{"statusCode", static_cast<int64_t>(response->statusCode)}});
  receiver.didReceiveWeiboResponse(answer);
  return true;
}

}  // namespace yrk
