/*
 * Builds request dictionaries for trade packets. The short builders only set the package type,
 * flags and parameter, while C and F requests meet in makeSendData, which chooses the common
 * block, joins the fields into one body, logs a masked copy and wraps the unmasked bytes. The
 * login id and the interval counter come from the shared trade data manager.
 */
#include "YRKTradeBaseInterface.h"

#include <set>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace yrk_trade_base_interface {

bool takesSessionIdInstead(int function) {
  return function == 11146 || function == 12124 || function == 12234 || function == 12350;
}

std::string currentSessionId() {
  auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo();
  // Without login info the id is empty, and the field goes out as "21010=" with no value.
  return info ? info->guid() : std::string();
}

}  // namespace yrk_trade_base_interface

using namespace yrk_trade_base_interface;

fnd::Value YRKTradeBaseInterface::makeRequestZeroProtocol(const fnd::Value& param) {
  return fnd::Value::dictionary({{"PackageType", 0}, {"ReqParam", param}, {"NeedParserRspData", true}});
}

fnd::Value YRKTradeBaseInterface::makeRequest0Protocol() {
  return fnd::Value::dictionary({{"PackageType", 0}, {"NeedParserRspData", true}});
}

fnd::Value YRKTradeBaseInterface::makeRequest1Protocol() {
  return fnd::Value::dictionary({{"PackageType", 1}, {"isNoResponse", true}, {"NeedParserRspData", false}});
}

fnd::Value YRKTradeBaseInterface::makeRequestDProtocol(const std::shared_ptr<MobileAccountInfo>& account) {
  return fnd::Value::dictionary({{"PackageType", 13}, {"ReqParam", fnd::Value(account)}, {"NeedParserRspData", true}});
}

fnd::Value YRKTradeBaseInterface::makeRequestEProtocol(const std::string& name) {
  return fnd::Value::dictionary({{"PackageType", 14}, {"ReqParam", name}, {"NeedParserRspData", true}});
}

fnd::Value YRKTradeBaseInterface::makeCProtocolSendData(int function, const fnd::Value& param,
                                                       const std::string& rspClass) {
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setIntervalSeconds(0);
  // getCommonParamInfo() is static, so this call always gets the base's empty result; a deriving
  // class has to pass its own block to makeSendData.
  return makeSendData(12, function, param, rspClass, getCommonParamInfo());
}

fnd::Value YRKTradeBaseInterface::makeFProtocolSendData(int function, const fnd::Value& param,
                                                       const std::string& rspClass) {
  return makeSendData(15, function, param, rspClass, std::nullopt);
}

fnd::Value YRKTradeBaseInterface::makeSendData(int packageType, int function, const fnd::Value& param,
                                              const std::string& rspClass,
                                              const std::optional<std::string>& commonBlock) {
  std::optional<std::string> block = commonBlock;
  // Tested first, so for 12350 the parameter 1016 wins over 1552 when both are present.
  if (takesSessionIdInstead(function) && param.hasKey(fnd::Value("1016"))) {
    block = "21010=" + currentSessionId() + kTradeFieldSeparator;
  } else if (function == 12350 && block && param.hasKey(fnd::Value("1552"))) {
    const size_t at = block->find("1552=");
    // Everything from "1552=" on is dropped, including the closing separator, which is added again
    // when the block is appended. With 1552 set to 7, a block ending in "1552=5" and a separator
    // ends in "1552=7".
    if (at != std::string::npos) *block = block->substr(0, at) + "1552=" + param["1552"].stringValue();
  }

  std::string body = "8=YRK1.0";
  body += kTradeFieldSeparator;
  body += "21004=" + std::to_string(function);
  body += kTradeFieldSeparator;
  // A block chosen above is ignored for type 15.
  if (packageType == 12 && block) {
    body += *block;
    body += kTradeFieldSeparator;
  }
  for (const auto& [key, value] : param.entries()) {
    body += key.stringValue() + "=" + value.stringValue();
    body += kTradeFieldSeparator;
  }
  CMLOG(CMLogLevelDebug, "交易请求%d: %@", function, loggableBody(body));
  return fnd::Value::dictionary({{"PackageType", packageType},
                                 {"kReqProID", function},
                                 {"ReqNSData", fnd::Value::data(body.data(), body.size())},
                                 {"RspClass", rspClass},
                                 {"NeedParserRspData", true}});
}

// Masks by tag, field by field: "8=YRK1.0" and "1030=abc", each closed by a separator, become
// "8=YRK1.0 1030=****** ". A new secret tag must be added to the set, or its value is logged as it
// is.
std::string YRKTradeBaseInterface::loggableBody(std::string_view body) {
  static const std::set<std::string, std::less<>> kSecret = {"1030", "1031", "1032", "1189", "1324", "21010"};
  std::string out;
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find(kTradeFieldSeparator, start);
    // The last field may lack its separator; it then runs to the end of the body.
    if (end == std::string_view::npos) end = body.size();
    const std::string_view field = body.substr(start, end - start);
    const size_t eq = field.find('=');
    // The tag ends at the first '=', so a secret value that itself contains '=' is masked whole.
    if (eq != std::string_view::npos && kSecret.count(field.substr(0, eq)))
      out.append(field.substr(0, eq + 1)).append("******");
    else
      out.append(field);
    out.push_back(' ');
    start = end + 1;
  }
  return out;
}

}  // namespace yrk
