/*
 * Builds lottery request records and reads replies back out of data-layer messages. On the way
 * out, a header and a data value become group text, marketRequest wraps that text for
 * sub-interface 3004, and post queues the record for the message centre. The protected variant
 * goes from protectedRequestObject through groupTextOfObject, with an envelope from protectedParam
 * as its param. On the way back, the message readers all unpack through packageOf, and the
 * returned param yields the envelope's id and the caller's own param.
 */
#include "YRKLTRequestData.h"

#include <cstdlib>

#include "AESCrypt.h"
#include "Base64Additions.h"
#include "CMNotificationCenter.h"
#include "DLMsgCenter.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "MD5Encoding.h"
#include "MRDPackageData2972.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {

namespace YRKLTRequestData_detail {

// Null covers both a message without a response dictionary and meta data of another class; each
// caller turns it into its own absent value.
std::shared_ptr<MRDPackageData3004> packageOf(const fnd::Value& message) {
  const fnd::Value rsp = message.get(kMsgRspData);
  if (!rsp.isDictionary()) return nullptr;
  return rsp.get(kRspMetaData).objectAs<MRDPackageData3004>();
}

}  // namespace YRKLTRequestData_detail

namespace LTRD = YRKLTRequestData_detail;

// An empty apiVersion passed explicitly gets the default too, not just an omitted argument.
fnd::Value YRKLTRequestData::commonHeader(uint32_t service, const std::string& apiVersion) {
  auto& app = YRKAppContext::sharedInstance();
  return fnd::Value::dictionary({{"service", std::to_string(service)},
                                 {"channelNum", app.channelNo()},
                                 {"isSecret", "0"},
                                 {"client", "54"},
                                 {"clientVersion", app.currentVersionNum()},
                                 {"apiVersion", apiVersion.empty() ? std::string(kDefaultApiVersion) : apiVersion}});
}

fnd::Value YRKLTRequestData::shortHeader(uint32_t service) {
  return fnd::Value::dictionary(
      {{"service", std::to_string(service)}, {"channelNum", YRKAppContext::sharedInstance().channelNo()}});
}

std::optional<std::string> YRKLTRequestData::groupText(const fnd::Value& header, const fnd::Value& data) {
  return YRKWebMarketJsonRequest::makeJsonItemsText({{header, data}});
}

std::string YRKLTRequestData::groupTextOfObject(const std::string& requestObject) { return "[" + requestObject + "]"; }

fnd::Value YRKLTRequestData::marketRequest(const std::string& groupText, int64_t reqTag, const fnd::Value& param) {
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagParamIsParserRspdata(
      3004, 2, 0, fnd::Bytes(groupText.begin(), groupText.end()), reqTag, param, true);
}

void YRKLTRequestData::post(const std::string& senderTag, const fnd::Value& request) {
  // Never destroyed: a reply read on a connection's thread may send the next request while the
  // program exits, after the statics' destructors have run.
  static const auto& queue =
      *new std::shared_ptr<fnd::DispatchQueue>(fnd::DispatchQueue::serial("quillon.lottery.requests", fnd::DispatchQueue::Priority::High));
  // The message is built on the calling thread and captured by value, so the queued block needs
  // nothing from the caller's stack. The posting itself runs on the queue, not on the caller's
  // thread.
  const fnd::Value msg = NSDictionary_DLMessageCenter::encapMsgWithComponentID(
      std::string(), senderTag, kFunctionID, kDataSourceMarket, request, fnd::Value::dictionary());
  queue->async([msg] { CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg); });
}

fnd::Value YRKLTRequestData::protectedParam(uint64_t requestId, const fnd::Value& callerParam) {
  // An id of 0 would read back as "not a protected request" in protectedRequestIdOf, so the id
  // passed here must be nonzero.
  fnd::Value carried = fnd::Value::dictionary({{kAesRequestId, static_cast<int64_t>(requestId)}});
  // A nil param leaves the key out altogether; callerParamOf then still returns nil for it.
  if (!callerParam.isNil()) carried.set(kCallerParam, callerParam);
  return carried;
}

uint64_t YRKLTRequestData::protectedRequestIdOf(const fnd::Value& param) {
  return param.isDictionary() ? param.get(kAesRequestId).uintValue() : 0;
}

fnd::Value YRKLTRequestData::callerParamOf(const fnd::Value& param) {
  // The presence of the id key decides, not its value: {"order": "A-7"} has no such key and comes
  // back whole, as does a param that is no dictionary.
  if (param.isDictionary() && param.hasKey(kAesRequestId)) return param.get(kCallerParam);
  return param;
}

bool YRKLTRequestData::keyUsable(const std::string& keyVersion, const std::string& sessionKey) {
  // The version needs at least two characters: "1" is refused, "10" is accepted.
  return keyVersion.size() >= 2 && !sessionKey.empty();
}

std::optional<std::string> YRKLTRequestData::protectedRequestObject(const fnd::Value& header, const fnd::Value& data,
                                                                    const std::string& keyVersion,
                                                                    const std::string& sessionKey) {
  if (!keyUsable(keyVersion, sessionKey)) return std::nullopt;
  // A deep copy, because the two sets below would otherwise change the caller's header; "isSecret"
  // "0" from commonHeader is overwritten here.
  fnd::Value head = header.isDictionary() ? header.deepCopy() : fnd::Value::dictionary();
  head.set("version", keyVersion);
  head.set("isSecret", "1");
  const std::optional<std::string> h = JSONFormatFunc::stringFromjsonObject(head);
  // Data that is no dictionary is encrypted as an empty object, so the encrypted text is still a
  // JSON object.
  const std::optional<std::string> p =
      JSONFormatFunc::stringFromjsonObject(data.isDictionary() ? data : fnd::Value::dictionary());
  if (!h || !p) return std::nullopt;
  // MD5 gives 16 bytes whatever the length of the session key, which is exactly an AES-128 key.
  const fnd::Bytes digest = MD5Encoding::md5EncodingToData(sessionKey);
  const std::optional<fnd::Bytes> cipher = AESCrypt::encryptDataWithByteKey(*p, digest);
  if (!cipher) return std::nullopt;
  // Base64 has no character that needs escaping inside a JSON string.
  return "{\"header\":" + *h + ",\"data\":\"" + Base64Additions::base64StringFromData(*cipher, static_cast<int64_t>(cipher->size())) + "\"}";
}

fnd::Value YRKLTRequestData::replyObjectsOfMessage(const fnd::Value& message) {
  if (!message.isDictionary()) return fnd::Value();
  const fnd::Value rsp = message.get(kMsgRspData);
  if (!rsp.isDictionary() || rsp.intFor(kRspResponseFlag) != 1) return fnd::Value();
  if (message.stringFor(kMsgDataSource) != kDataSourceMarket) return fnd::Value();
  auto package = LTRD::packageOf(message);
  if (!package || !package->retData()) return fnd::Value();
  const fnd::Value list = YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(*package->retData(), 3004);
  // A result that is no array becomes absent, so a caller that gets a value can walk it as a list.
  return list.isArray() ? list : fnd::Value();
}

// Neither the response flag nor the data source is checked here or in requestTagOfMessage, so a
// message that replyObjectsOfMessage rejects can still be matched to its request as long as it
// carries the package.
fnd::Value YRKLTRequestData::requestParamsOfMessage(const fnd::Value& message) {
  auto package = LTRD::packageOf(message);
  return package ? package->requestParams() : fnd::Value();
}

int64_t YRKLTRequestData::requestTagOfMessage(const fnd::Value& message) {
  auto package = LTRD::packageOf(message);
  // 0 could not mark a missing package, because kTagTemplate is 0.
  return package ? package->reqTag() : -1;
}

int64_t YRKLTRequestData::errorCode(const YRKLTSubInterfaceBase& reply) {
  // Parsing stops at the first character that is no digit: "8x" gives 8, while "" and "x" give 0,
  // the same as a real "0".
  return std::strtoll(reply.error().c_str(), nullptr, 10);
}

bool YRKLTRequestData::reachesPageOutsideLottery(const YRKLTSubInterfaceBase& reply) {
  if (reply.service() == 207) return true;
  // Service 209 is the exception: its operation 102 passes only through the error test at the end.
  if (reply.optType() == 102 && reply.service() != 209) return true;
  // 115 passes whatever the bsType, but 142 only when bsType is 0.
  if (reply.service() == 208 && (reply.optType() == 115 || (reply.bsType() == 0 && reply.optType() == 142))) return true;
  if (reply.service() == kKeyService && reply.bsType() == 0 && reply.optType() == kKeyType) return true;
  // Error 8 lets a reply of any service through, even one the tests above did not match.
  return errorCode(reply) == 8;
}

}  // namespace yrk
