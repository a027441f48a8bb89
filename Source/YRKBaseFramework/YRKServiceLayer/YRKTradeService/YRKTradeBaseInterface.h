#pragma once
// YRKTradeBaseInterface: the request dictionaries of trade packets ("ReqData" of a message), and
// the tag=value body of C and F requests. YRKTradeDataInterface (the builders of the trade
// functions) and the account-analysis interface derive from it and add their common block.
//
// Request dictionary keys: "PackageType" (number), "kReqProID" (the function, C and F),
// "ReqNSData" (the unencrypted body, C and F), "RspClass" (the reply class name, C and F),
// "NeedParserRspData" (YES: parsed by package type; NO: the raw packet is delivered),
// "ReqParam" (D: the MobileAccountInfo; E: the name; C and F: what the reply object receives as
// its request parameters), "isNoResponse", "bDelayRequest"; the connection adds "seqID" and
// "packageData" when it builds the packet.
//
// Body of a C or F request (UTF-8), each field closed by 0x01:
//   "8=YRK1.0", "21004=<function>", [C only: the common block, which ends with its own 0x01,
//   so an empty field follows it], then "<tag>=<value>" per parameter in the dictionary's order
//   (the builders insert them in the order of their tables).
// For functions 11146, 12124, 12234 and 12350 with the parameter 1016 the common block is
// replaced by "21010=<session id>" 0x01 alone; for 12350 with 1552 but without 1016 the block's
// "1552=..." tail becomes "1552=<the parameter's value>" (the parameter is still appended).
//
// The debug log line of a body shows it with blanks for 0x01 and "******" for the values of the
// password tags (1030, 1031, 1032, 1189, 1324) and of the session id (21010).

#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "TradeAccountModels.h"

namespace yrk {

// What closes every tag=value field of a trade body.
inline constexpr char kTradeFieldSeparator = '\x01';

class YRKTradeBaseInterface {
 public:
  YRKTradeBaseInterface() = delete;

  static fnd::Value makeRequestZeroProtocol(const fnd::Value& param);
  static fnd::Value makeRequest0Protocol();
  static fnd::Value makeRequest1Protocol();
  static fnd::Value makeRequestDProtocol(const std::shared_ptr<MobileAccountInfo>& account);
  static fnd::Value makeRequestEProtocol(const std::string& name);
  // Resets the main connection's time-out protection count, then a type 12 request without a
  // common block (this base has none).
  static fnd::Value makeCProtocolSendData(int function, const fnd::Value& param, const std::string& rspClass);
  static fnd::Value makeFProtocolSendData(int function, const fnd::Value& param, const std::string& rspClass);
  // The request dictionary of a C (12) or F (15) request; `commonBlock` is the deriving
  // interface's block (used for type 12 only).
  static fnd::Value makeSendData(int packageType, int function, const fnd::Value& param, const std::string& rspClass,
                                 const std::optional<std::string>& commonBlock = std::nullopt);
  static std::optional<std::string> getCommonParamInfo() { return std::nullopt; }

  // The body text as logged (separators as blanks, secret values masked).
  static std::string loggableBody(std::string_view body);
};

}  // namespace yrk
