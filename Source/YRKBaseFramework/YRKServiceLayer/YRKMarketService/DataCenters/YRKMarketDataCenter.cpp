#include "YRKMarketDataCenter.h"

#include "YRKMarketDataInterface+Analysis.h"
#include "YRKMarketDataInterface+CapitalFlow.h"
#include "YRKMarketDataInterface+Funds.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "YRKMarketDataInterface+Level2.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataInterface+Products.h"
#include "YRKMarketDataInterface+Search.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKMarketDataInterface+Ticks.h"
#include "YRKMarketDataInterface.h"

namespace yrk {

YRKMarketDataCenter::YRKMarketDataCenter() : socketRequest_(YRKDataRequest::create<YRKSocketDataRequest>()) {}

YRKMarketDataCenter::~YRKMarketDataCenter() { socketRequest_->clearAllRequest(); }

void YRKMarketDataCenter::setDelegate(std::weak_ptr<YRKMarketDataCenterDelegate> delegate) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  delegate_ = std::move(delegate);
}

std::shared_ptr<YRKMarketDataCenterDelegate> YRKMarketDataCenter::delegate() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return delegate_.lock();
}

void YRKMarketDataCenter::safeAddObject(const fnd::Value& object, const std::string& key) {
  if (object.isAbsent() || object.isNull()) return;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  cache_.set(fnd::Value(key), object);
}

void YRKMarketDataCenter::addCachedRequest(const fnd::Value& request, const std::string& key) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  const uint64_t round = currentRound();
  socketRequest_->addVirudItemCompletionSuccessFailure(
      request, nullptr,
      [weak, key, round](const fnd::Value& response) {
        if (auto self = std::static_pointer_cast<YRKMarketDataCenter>(weak.lock())) self->storeReply(response, key, round);
      },
      nullptr);
}

void YRKMarketDataCenter::sendAllRequestWithKey(const std::string& requestKey) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  const uint64_t round = currentRound();
  socketRequest_->sendVirudWithCompletion([weak, requestKey, round](const fnd::Value&) {
    if (auto self = std::static_pointer_cast<YRKMarketDataCenter>(weak.lock())) self->groupAnswered(requestKey, round);
  });
}

uint64_t YRKMarketDataCenter::currentRound() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return round_;
}

void YRKMarketDataCenter::storeReply(const fnd::Value& object, const std::string& key, uint64_t round) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (round != round_) return;  // sent before a clear
  safeAddObject(object, key);
}

void YRKMarketDataCenter::groupAnswered(const std::string& requestKey, uint64_t round) {
  // The delegate is called under the lock, so a reply stored meanwhile waits for the cache to
  // be handed over and emptied rather than vanishing between the two. The lock is recursive: a
  // delegate may add requests or clear the centre from within its call.
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // A group sent before a clear is over: its answers belong to what the page showed then.
  if (round != round_) return;
  auto delegate = delegate_.lock();
  if (delegate) {
    if (cache_.count() > 0) {
      delegate->didReceiveData(cache_.copy(), requestKey);
    } else {
      delegate->receiveDataError(fnd::Value());
    }
  }
  cache_.removeAll();
}

void YRKMarketDataCenter::clearAllRequest() {
  socketRequest_->clearAllRequest();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  ++round_;
  cache_.removeAll();
}

// ---- quote push ----

namespace YRKMarketDataCenter_detail {
// The tag the server echoes in the quote pushes of the shown security.
constexpr uint8_t kShownSecurityPushTag = 254;
}  // namespace YRKMarketDataCenter_detail

void YRKMarketDataCenter::registerPushDataWithCode(const std::string& code, int32_t fieldType1, int32_t fieldType2) {
  propertyField_ = fieldType2;
  if (code.empty()) return;
  socketRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfacePush::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodePushTag(
          YRKMarketDataInterfacePush::kPushTypeSecurities, fieldType1, fieldType2, true, code,
          YRKMarketDataCenter_detail::kShownSecurityPushTag),
      nullptr, nullptr, nullptr);
}

void YRKMarketDataCenter::unRegisterPushData() {
  propertyField_ = 0;
  socketRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfacePush::makeRequestCancelPushInfoSettings(YRKMarketDataInterfacePush::kPushTypeCancel, true, 0), nullptr, nullptr, nullptr);
}

// ---- group items ----

void YRKMarketDataCenter::request2939WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(code, 0, true), "2939");
}

void YRKMarketDataCenter::request2940WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceQuote::makeRequestSecurityDynamicData(code, 0, true), "2940");
}

void YRKMarketDataCenter::request2955WithCode(const std::string& code, bool capitalInflow) {
  constexpr uint16_t kSecurityRowList = 60102;
  addCachedRequest(YRKMarketDataInterfaceList::makeRequestPlateStockInfo(kSecurityRowList, capitalInflow ? 4416 : 320,
                                                                         {code}, 1, 0, true),
                   "2955");
}

void YRKMarketDataCenter::request2941WithCode(const std::string& code, int32_t beginPos, int32_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceTicks::makeRequestMinuteTradeData(code, beginPos, static_cast<int16_t>(reqNum),
                                                                           2941, 0, true),
                   "2941");
}

void YRKMarketDataCenter::request2942WithCode(const std::string& code, int32_t beginPos) {
  addCachedRequest(YRKMarketDataInterfaceQuote::makeRequestMinuteLineData(code, beginPos, beginPos, true), "2942");
}

void YRKMarketDataCenter::request2965WithCode(const std::string& code, int32_t beginPos) {
  addCachedRequest(YRKMarketDataInterface::makeRequestIndexZDJS(code, static_cast<int16_t>(beginPos), 0, true), "2965");
}

void YRKMarketDataCenter::request2204WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceQuote::makeRequestBuySellData(code, 0, true), "2204");
}

void YRKMarketDataCenter::request2206WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceQuote::makeRequestRiseFallCount(code, 0, true), "2206");
}

void YRKMarketDataCenter::request2944WithCode(const std::string& code, int32_t type, int32_t endDate, int32_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceQuote::makeRequestKLineData(code, static_cast<int8_t>(type), endDate,
                                                                     static_cast<int16_t>(reqNum), 0, type, true),
                   "2944");
}

void YRKMarketDataCenter::request2957WithCode(const std::string& code, int32_t endDate) {
  addCachedRequest(YRKMarketDataInterface::makeRequestInfoMinTime(code, endDate, 0, true), "2957");
}

void YRKMarketDataCenter::request2915WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceLevel2::makeRequestLevel2BuySellInfo(code, 0, true), "2915");
}

void YRKMarketDataCenter::request2917WithCode(const std::string& code, int32_t queueId) {
  addCachedRequest(YRKMarketDataInterfaceLevel2::makeRequestDelegateQueue(code, queueId, 0, true), "2917");
}

void YRKMarketDataCenter::request2918WithCode(const std::string& code, int32_t endDate, int16_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceCapitalFlow::makeRequestLevel2DDXInfo(code, endDate, reqNum, 0, true), "2918");
}

void YRKMarketDataCenter::request2919WithCode(const std::string& code, int32_t endDate, int16_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceCapitalFlow::makeRequestLevel2DDYInfo(code, endDate, reqNum, 0, true), "2919");
}

void YRKMarketDataCenter::request2920WithCode(const std::string& code, int32_t endDate, int16_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceCapitalFlow::makeRequestLevel2DDZInfo(code, endDate, reqNum, 0, true), "2920");
}

void YRKMarketDataCenter::request2928WithCode(const std::string& code, int32_t endDate, int16_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceIndicators::makeRequestCapitalLine(code, endDate, reqNum, 0, true), "2928");
}

void YRKMarketDataCenter::request2933WithCode(const std::string& code, int32_t endDate, int16_t reqNum) {
  addCachedRequest(YRKMarketDataInterfaceIndicators::makeRequestBSPoint(code, endDate, reqNum, 0, true), "2933");
}

void YRKMarketDataCenter::request2922WithCode(const std::string& code, int32_t beginPos) {
  addCachedRequest(YRKMarketDataInterfaceIndicators::makeRequestMinuteLineLevel2DDX(code, beginPos, 0, true), "2922");
}

void YRKMarketDataCenter::request2923WithCode(const std::string& code, int32_t beginPos) {
  addCachedRequest(YRKMarketDataInterfaceIndicators::makeRequestMinuteLineLevel2Differ(code, beginPos, 0, true), "2923");
}

void YRKMarketDataCenter::request2924WithCode(const std::string& code, int32_t beginPos) {
  addCachedRequest(YRKMarketDataInterfaceIndicators::makeRequestMinuteLineLevel2BuySellVolume(code, beginPos, 0, true),
                   "2924");
}

void YRKMarketDataCenter::request2958WithCode(const std::string& code, int8_t erType) {
  addCachedRequest(YRKMarketDataInterfaceSearch::makeRequestStockEXRight(code, erType, 0, true), "2958");
}

void YRKMarketDataCenter::request2974WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceAnalysis::makeRequestStockFinancialData(code, 0, true), "2974");
}

void YRKMarketDataCenter::request2987WithCode(const std::string& code) {
  constexpr int32_t kOptionRowFields = 0x410000F;
  addCachedRequest(
      YRKMarketDataInterfaceProducts::makeRequestOptionData(0, kOptionRowFields, {code}, 0, 0, 0, 0, 0, 0, true), "2987");
}

void YRKMarketDataCenter::request2994WithCode(const std::string& code) {
  addCachedRequest(YRKMarketDataInterfaceFunds::makeRequestFundExtendData(code, 0, true), "2994");
}

fnd::Value YRKMarketDataCenter::cacheSnapshot() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return cache_.copy();
}

}  // namespace yrk
