/*
 * Sends the price alert requests (list, delete, add, edit) and a paired static and dynamic quote
 * request over one socket request object, and hands the replies to a delegate. Replies travel
 * through a shared cache: each is stored under its subtype number as text, the delegate is given
 * the whole cache, and the key is then taken out again. Alert requests report one by one, while
 * the quote pair is first added and then sent, with one report for both. Callbacks hold the centre
 * weakly, so a pending request does not keep it alive.
 */
#include "CMPriceAlertDataCenter.h"

#include "MRDCommonInterface3001Subtype300.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKMarketDataSubInterNo3001.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

namespace CMPriceAlertDataCenter_detail {

using S = YRKMarketDataSubInterNo3001;

// The common arguments of the alert requests: the device's push token, the extend word of the
// latest 3001 reply and the short version text.
struct Common {
  std::string device;
  int32_t extend;
  std::string version;
};

// Read afresh for each request, because the extend word changes with the replies.
Common common() {
  auto& context = YRKAppContext::sharedInstance();
  return {context.deviceToken(), context.subExtend(), context.currentVersionNum()};
}

}  // namespace CMPriceAlertDataCenter_detail

namespace PADC = CMPriceAlertDataCenter_detail;

CMPriceAlertDataCenter::CMPriceAlertDataCenter() = default;

// The socket object is null if the centre was not made by create(), hence the check.
CMPriceAlertDataCenter::~CMPriceAlertDataCenter() {
  delegate_.reset();
  if (socketDataRequest_) socketDataRequest_->clearAllRequest();
}

// Use this rather than the constructor: the request methods dereference the socket object
// unchecked and need a shared owner for their weak pointers.
std::shared_ptr<CMPriceAlertDataCenter> CMPriceAlertDataCenter::create() {
  auto centre = std::make_shared<CMPriceAlertDataCenter>();
  centre->socketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  return centre;
}

// The delegate gets the whole cache, which can also hold a quote reply still waiting for its pair,
// so it has to look replies up by key.
void CMPriceAlertDataCenter::tellDelegate() {
  auto d = delegate_.lock();
  if (d && d->respondsToDidReceiveData()) d->didReceiveData(dataCache_);
}

void CMPriceAlertDataCenter::sendAlertRequest(const fnd::Value& request, const std::string& key,
                                              const std::string& replyClass) {
  std::weak_ptr<CMPriceAlertDataCenter> weak = sharedAs<CMPriceAlertDataCenter>();
  socketDataRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      request, true, [](const fnd::Value&) {},
      [weak, key, replyClass](const fnd::Value& reply) {
        auto self = weak.lock();
        auto object = reply.object();
        // A reply of another class is dropped without telling the delegate; key "307", for
        // example, only ever holds a Subtype307 object.
        if (!self || !object || object->className() != replyClass) return;
        self->dataCache_.set(key, reply);
        self->tellDelegate();
        // Removed after the call, so that a later "301" report does not carry this reply again.
        self->dataCache_.remove(key);
      },
      [](const fnd::Value&) {});
}

void CMPriceAlertDataCenter::requestCurrentPriceAlertList() {
  const auto c = PADC::common();
  sendAlertRequest(PADC::S::makeRequestSubtype307(3001, "", "", "", "0", c.device, kTerminalType, c.extend, c.version,
                                                  2, 2, true),
                   "307", "MRDCommonInterface3001Subtype307");
}

void CMPriceAlertDataCenter::requestDeletePriceAlertWithArray(const fnd::Value& alertIDs) {
  const auto c = PADC::common();
  sendAlertRequest(PADC::S::makeRequestSubtype301(3001, "", "", "", "", c.device, kTerminalType, c.extend, c.version,
                                                  alertIDs, 2, 2, true),
                   "301", "MRDCommonInterface3001Subtype301");
}

void CMPriceAlertDataCenter::requestAddPriceAlertWithDic(const fnd::Value& dic) {
  const auto c = PADC::common();
  sendAlertRequest(PADC::S::makeRequestSubtype300(3001, "", "", "", "", c.device, kTerminalType, c.extend, c.version,
                                                  dic, 2, 2, true),
                   "300", "MRDCommonInterface3001Subtype300");
}

void CMPriceAlertDataCenter::requestEditPriceAlertWithDic(const fnd::Value& dic) {
  const auto c = PADC::common();
  sendAlertRequest(PADC::S::makeRequestSubtype308(3001, "", "", "", "", c.device, kTerminalType, c.extend, c.version,
                                                  dic, 0, 2, true),
                   "308", "MRDCommonInterface3001Subtype308");
}

void CMPriceAlertDataCenter::addVirudSecurityAndDynamicDataWith(const std::string& code) {
  namespace Q = YRKMarketDataInterfaceQuote;
  std::weak_ptr<CMPriceAlertDataCenter> weak = sharedAs<CMPriceAlertDataCenter>();
  // The key is kept as a bare pointer until the reply comes, so pass string literals only.
  auto keep = [weak](const char* key) {
    return [weak, key](const fnd::Value& reply) {
      if (auto self = weak.lock()) self->dataCache_.set(key, reply);
    };
  };
  socketDataRequest_->addVirudItemCompletionSuccessFailure(Q::makeRequestSecurityStaticData(code, 0, true), {},
                                                           keep("2939"), {});
  socketDataRequest_->addVirudItemCompletionSuccessFailure(Q::makeRequestSecurityDynamicData(code, 0, true), {},
                                                           keep("2940"), {});
}

// Reports whatever the pair has stored by now; an item without a reply simply has no key.
void CMPriceAlertDataCenter::sendSecurityAndDynamic() {
  std::weak_ptr<CMPriceAlertDataCenter> weak = sharedAs<CMPriceAlertDataCenter>();
  socketDataRequest_->sendVirudWithCompletion([weak](const fnd::Value&) {
    auto self = weak.lock();
    if (!self) return;
    self->tellDelegate();
    // Without these removals, a next security whose dynamic reply failed would be reported with
    // the previous one's "2940".
    self->dataCache_.remove("2939");
    self->dataCache_.remove("2940");
  });
}

}  // namespace yrk
