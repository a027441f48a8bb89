#include "YRKHSYHTTPDataInterface.h"

#include "Base64Additions.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Uuid.h"
#include "JSONFormatFunc.h"
#include "YRKAppContext.h"

namespace yrk {

std::string YRKHSYHTTPDataInterface::senderCompId() { return YRKConfiguredSetting("HSYSenderCompId").stringValue(); }

std::string YRKHSYHTTPDataInterface::accountTradingBase() { return YRKConfiguredServer("HSYTradeServer"); }

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSTradeUserLogin(
    const std::string& accountContent, const std::string& sendercompId, const std::string& opStation,
    const std::string& password, const std::string& targetcompId, const std::string& targetbusinsysNo,
    const std::string& inputContent, const std::string& hsSignature, const std::string& secretKeyInfo,
    const std::string& imeiCode, const std::string& mobileUuid, const std::string& terminalDevice,
    const std::string& terminalOs, const std::string& terminalPlatform) {
  fnd::Value params = fnd::Value::dictionary({{"account_content", accountContent},
                                              {"sendercomp_id", sendercompId},
                                              {"op_station", opStation},
                                              {"password", password},
                                              {"targetcomp_id", targetcompId},
                                              {"targetbusinsys_no", targetbusinsysNo},
                                              {"input_content", inputContent},
                                              {"hs_signature", hsSignature},
                                              {"secret_key_info", secretKeyInfo},
                                              {"imei_code", imeiCode},
                                              {"mobile_uuid", mobileUuid},
                                              {"terminal_device", terminalDevice},
                                              {"terminal_os", terminalOs},
                                              {"terminal_platform", terminalPlatform}});
  const std::string credential = YRKConfiguredSetting("HSYClientCredential").stringValue();
  const std::string basic = Base64Additions::base64StringFromData(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(credential.data()), credential.size()),
      static_cast<int64_t>(credential.size()));
  return fnd::Value::dictionary(
      {{"requestmethod", "1"},
       {"requesturl", accountTradingBase() + kBindPath},
       {"responseclass", "YRKHSYHTTPDataParse"},
       {"functionid", fnd::uuidString()},
       {"timeout", "15"},
       {"params", params},
       {"headerfeild", fnd::Value::dictionary({{"Content-Type", "application/x-www-form-urlencoded"},
                                               {"Authorization", "Basic " + basic}})}});
}

void YRKHSYHTTPDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value reply = JSONFormatFunc::jsonObjectFromData(data);
  if (!reply.isDictionary()) return;
  responseData_ = reply;
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setHsyLoginInfo(reply);
}

fnd::Value YRKHSYHTTPDataParse::parseErrorData(const fnd::Value& error, const fnd::Value&) {
  const std::string body = error.stringFor("body");
  return body.empty() ? error : JSONFormatFunc::jsonObjectFromString(body);
}

bool YRKHSYHTTPDataParse::isResponseDataErrorFromData(const fnd::Bytes& data) {
  const fnd::Value reply = JSONFormatFunc::jsonObjectFromData(data);
  return reply.isDictionary() && reply.hasKey(fnd::Value("error_info"));
}

void registerHSYHTTPReplyClasses(fnd::ClassRegistry& registry) {
  if (!registry.contains(YRKHSYHTTPDataParse::staticClassName()))
    registry.add<YRKHSYHTTPDataParse, YRKWebMarketResponseDataBase>();
}

}  // namespace yrk
