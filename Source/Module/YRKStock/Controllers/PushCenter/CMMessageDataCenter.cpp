/*
 * Builds the 3001 sub-requests of two message lists and passes each reply to a delegate through a
 * short-lived cache. Both request methods gather the user and device fields and end in send, which
 * files the reply, calls the delegate and removes the entry again. The delegate therefore has to
 * take what it needs during the call. Instances come from create(), since the constructor alone
 * leaves the request object null and send uses it unchecked.
 */
#include "CMMessageDataCenter.h"

#include "DLUserManagement.h"
#include "Foundation/UserDefaults.h"
#include "YRKAppContext.h"
#include "YRKMarketDataSubInterNo3001.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

CMMessageDataCenter::CMMessageDataCenter() = default;

CMMessageDataCenter::~CMMessageDataCenter() {
  // The pointer is null in a centre built without create(), hence the test.
  if (socketRequest_) socketRequest_->clearAllRequest();
}

std::shared_ptr<CMMessageDataCenter> CMMessageDataCenter::create() {
  auto centre = std::make_shared<CMMessageDataCenter>();
  centre->socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  return centre;
}

int32_t CMMessageDataCenter::subExtend() const {
  return static_cast<int32_t>(fnd::UserDefaults::standard().integerForKey(kSubExtendKey));
}

void CMMessageDataCenter::setSubExtend(int32_t extend) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(extend, kSubExtendKey);
  defaults.synchronize();
}

void CMMessageDataCenter::send(const fnd::Value& request, const std::string& key) {
  // The reply closure holds the centre weakly, so a reply arriving after its destruction stops at
  // the lock.
  std::weak_ptr<CMMessageDataCenter> weak = sharedAs<CMMessageDataCenter>();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      request, true, [](const fnd::Value&) {},
      [weak, key](const fnd::Value& reply) {
        auto self = weak.lock();
        if (!self) return;
        auto object = reply.object();
        // A reply that carries no object keeps the request's own key.
        const std::string filled = object && object->className() == "MRDCommonInterface3001Subtype313" ? "313" : key;
        self->dataCache_.set(filled, reply);
        auto d = self->delegate_.lock();
        if (d && d->respondsToDidReceiveData()) d->didReceiveData(self->dataCache_);
        // Runs with or without a delegate, so no entry outlives its reply.
        self->dataCache_.remove(filled);
      },
      [](const fnd::Value&) {});
}

void CMMessageDataCenter::requestPublicMessageList() {
  auto& context = YRKAppContext::sharedInstance();
  auto& user = DLUserManagement::sharedDLUserManagement();
  send(YRKMarketDataSubInterNo3001::makeRequestSubtype312(3001, "", "", user.userMobile(), user.userId(),
                                                          context.deviceToken(), 26, context.subExtend(),
                                                          context.currentVersionNum(), 0, kPageSize, 2, 2, true),
       "312");
}

void CMMessageDataCenter::requestAlertMessageList() {
  auto& context = YRKAppContext::sharedInstance();
  auto& user = DLUserManagement::sharedDLUserManagement();
  send(YRKMarketDataSubInterNo3001::makeRequestSubtype302(3001, "", "", user.userMobile(), user.userId(),
                                                          context.deviceToken(), 26, subExtend(),
                                                          context.currentVersionNum(), 0, kPageSize, 2, 2, true),
       "302");
}

}  // namespace yrk
