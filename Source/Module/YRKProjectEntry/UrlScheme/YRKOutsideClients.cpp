#include "YRKOutsideClients.h"

namespace yrk {

namespace YRKOutsideClients_detail {

std::mutex& guard() {
  static auto* m = new std::mutex();
  return *m;
}

std::shared_ptr<YRKOutsideClients>& installed() {
  static auto* s = new std::shared_ptr<YRKOutsideClients>();
  return *s;
}

}  // namespace YRKOutsideClients_detail

YRKOutsideClients& YRKOutsideClients::shared() {
  std::lock_guard lock(YRKOutsideClients_detail::guard());
  auto& s = YRKOutsideClients_detail::installed();
  if (!s) s = std::make_shared<YRKOutsideClientsStandIn>();
  return *s;
}

void YRKOutsideClients::setShared(std::shared_ptr<YRKOutsideClients> clients) {
  std::lock_guard lock(YRKOutsideClients_detail::guard());
  YRKOutsideClients_detail::installed() = std::move(clients);
}

// The lock ends with this method, before any callback runs, so a receiver can read or clear the
// log without deadlock.
void YRKOutsideClientsStandIn::record(const std::string& call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(call);
}

std::vector<std::string> YRKOutsideClientsStandIn::calls() const {
  std::lock_guard lock(mutex_);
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
  // Responses arrive before the return and do not depend on weiboHandles; the receiver must not
  // change the list during the loop.
  for (const auto& response : weiboResponses) receiver.didReceiveWeiboResponse(response);
  return weiboHandles;
}

bool YRKOutsideClientsStandIn::weChatHandleOpenURL(const std::string& url, YRKWeChatResponseReceiver& receiver) {
  record("weChatHandleOpenURL " + url);
  for (const auto& response : weChatResponses) receiver.onResp(response);
  return weChatHandles;
}

void YRKOutsideClientsStandIn::alipayProcessOrderWithPaymentResult(const std::string& url, AlipayCallback callback) {
  record("alipayProcessOrderWithPaymentResult " + url);
  // The callback runs on the caller's thread, before this method returns.
  if (callback) callback(alipayResult);
}

void YRKOutsideClientsStandIn::alipayProcessAuthResult(const std::string& url, AlipayCallback callback) {
  record("alipayProcessAuthResult " + url);
  if (callback) callback(alipayResult);
}

}  // namespace yrk
