#pragma once
// YRKMarketDataInterface: the builders of market request records.
//
// A request record is a fresh mutable dictionary that a data module or a request object puts
// into the message dictionary under "ReqData"; the market channel frames it (YRKMarketDataManagement)
// and parses the reply into the reply class of its data type. Keys:
//   "reqType"           data type of the item (0 for a group record); negative: refused
//   "ReqNSData"         the body bytes; absent means an empty body
//   "ReqHeaderAttrs"    16-bit header attributes (2: compressed minute/K-line reply wanted,
//                       4: compressed code list wanted); absent means 0
//   "ReqTag"            the caller's tag, handed to the reply object
//   "NeedParserRspData" true: the reply is parsed into its class; false: the raw packet is the reply
//   "ReqParam"          parameters handed to the reply object before it parses
//   "ReqHeaderTag"      fixes the packet's tag byte instead of a fresh sequence tag
//   "isNoResponse"      no reply is awaited
//   "virudReqData"      group record: item key -> item record (items framed in key order)
// Bodies are little-endian; a string is a 16-bit byte length and UTF-8 bytes (callers keep
// strings under 32768 bytes, counts within 0..32767 and types within 0..65535).
//
// Builders never fail: a nil or empty code is written as an empty string. Every builder makes a
// new record, which the caller owns and may change (the heartbeat adds "isNoResponse").
//
// Builders whose selectors share a first keyword carry all their keywords in their names.

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace yrk {

class YRKMarketDataInterface {
 public:
  // ---- common forms: the caller gives the data type ----
  // Body: string code.
  static fnd::Value requestStkInfoByCode(int64_t type, int64_t reqTag, std::string_view code, bool isParserRspData);
  // Body: string code, int date, short num.
  static fnd::Value requestLevel2Index(int64_t type, int64_t reqTag, std::string_view code, int32_t date, int16_t num,
                                       bool isParserRspData);
  // Body: string code, int pos.
  static fnd::Value requestMinuteLineLevelIndex(int64_t type, int64_t reqTag, std::string_view code, int32_t pos,
                                                bool isParserRspData);
  // Body: string code, short pos, int num.
  static fnd::Value requestNormalStkInfo(int64_t type, int64_t reqTag, std::string_view code, int16_t pos, int32_t num,
                                         bool isParserRspData);
  // No body: {"reqType", "NeedParserRspData"}.
  static fnd::Value makeRequestNoParam(int64_t type, bool isParserRspData);
  // A group record: {"reqType": 0, "virudReqData": items, "ReqTag", "NeedParserRspData"}.
  static fnd::Value makeVirudRequestData(const fnd::Value& items, int64_t reqTag, bool isParserRspData);

  // ---- sub-interfaces (3000 ... 3009) and the account interface (2972) ----
  // Body: byte resultTag, then `sendData` unchanged. "isNoResponse" is true exactly when resultTag
  // is 0; "ReqParam" is left out when `param` is absent.
  static fnd::Value makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagParamIsParserRspdata(
      int64_t interfaceNo, int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, int64_t reqTag,
      const fnd::Value& param, bool isParserRspData);
  static fnd::Value makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      int64_t interfaceNo, int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, int64_t reqTag,
      bool isParserRspData);
  static fnd::Value makeRequestAccountDataHeaderAttrsSendDataParamReqTagIsParserRspData(
      int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, const fnd::Value& param, int64_t reqTag,
      bool isParserRspData);
  static fnd::Value makeRequestAccountDataHeaderAttrsSendDataReqTagIsParserRspData(
      int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, int64_t reqTag, bool isParserRspData);

  // ---- server, code-table and system packets ----
  // 1000, the dispatch request. Body: strings version, device id, device type; bytes payment-user
  // flag and operators flag; only when `svrlist` is not empty: short count and one int per kind.
  static fnd::Value makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
      std::string_view version, std::string_view deviceID, std::string_view deviceType, int8_t paymentUserFlag,
      int8_t operatorsFlag, const std::vector<int32_t>& svrlist, bool isParserRspData);
  // 10000, the dispatch request of the account-analysis servers: as 1000 with the broker name and
  // two trade texts after the device type.
  static fnd::Value
  makeRequestSchedulingInfoDeviceIDDeviceTypeQsNameStr1005Str1016PaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
      std::string_view version, std::string_view deviceID, std::string_view deviceType, std::string_view qsName,
      std::string_view str1005, std::string_view str1016, int8_t paymentUserFlag, int8_t operatorsFlag,
      const std::vector<int32_t>& svrlist, bool isParserRspData);
  // 1003, the broker list. Body: short list kind, short crc of the cached list (0 when none).
  static fnd::Value makeRequestSecurityInfo(int16_t listKind, int16_t crc, int64_t reqTag, bool isParserRspData);
  // 2925, the connection heartbeat: the session id as 8 bytes; "isNoResponse" true and no
  // "NeedParserRspData".
  static fnd::Value makeRequestConnectHeart(uint64_t sessionId);
  // 2947, the prompt texts (no body).
  static fnd::Value makeRequestPromptText(bool isParserRspData);
  // 2954, an interface text. Body: short text id, short crc; "ReqParam" = the text kind.
  static fnd::Value makeRequestUITextInfo(int16_t textId, int16_t crcText, int32_t type, bool isParserRspData);
  // 2956, the code list of a market. Body: short market code, int crc; "ReqHeaderAttrs" 4;
  // "ReqParam" = {"kMarketCode", "kCrc"}.
  static fnd::Value makeRequestMarketCodeList(int16_t marketCode, int32_t crc, int64_t reqTag, bool isParserRspData);
  // 2957, the information-mine time. Body: string code, int time.
  static fnd::Value makeRequestInfoMinTime(std::string_view code, int32_t time, int64_t reqTag, bool isParserRspData);
  // 2965, the rise and fall counts of an index. Body: string index code, short start position.
  static fnd::Value makeRequestIndexZDJS(std::string_view code, int16_t requestPosition, int64_t reqTag,
                                         bool isParserRspData);
  // 2986, the server's special information. Body: int info kind.
  static fnd::Value makeRequestServerSpecialInfo(int32_t infoKind, bool isParserRspData);

  // The record of one item with a body: {"reqType", "ReqNSData", "NeedParserRspData"}.
  static fnd::Value makeRecord(int64_t type, fnd::Bytes body, bool isParserRspData);
};

}  // namespace yrk
