#pragma once
// YRKMarketDataSubInterNo3003: request builders of the self-stock cloud interface 3003 of the
// market channel, which keeps the user's watch list on the server, tied to the user name and to
// the device's push token.
//
// Each operation returns a new request record ("reqType" 3003, header attrs 0): body = result
// tag byte, then the item with the 6-byte header (int16 subtype, int16 sub attrs 0, int16 data
// length) and the data. Strings are an int16 byte count and UTF-8 bytes; one-byte fields are
// signed; versionNum is an unsigned 64-bit integer.
//
// `stkcodes` is a list of code texts (absent: none). It is written as an int16 count (the low 16
// bits of the element count) followed by the codes from the LAST element to the first.
//
// Stateless; callable from any thread.

#include <cstdint>
#include <string_view>

#include "Foundation/Value.h"
#include "YRKMarketDataSbuInterfaceBase.h"

namespace yrk {

class YRKMarketDataSubInterNo3003 : public YRKMarketDataSbuInterfaceBase {
 public:
  static constexpr int64_t kInterfaceNo = 3003;

  // 101. Data: name, pwd, virudNum, classId, virudId, opreation, stkcodes.
  static fnd::Value makeRequestSubtype101(std::string_view name, std::string_view pwd, int8_t virudNum,
                                          int8_t classId, int8_t virudId, int8_t opreation, const fnd::Value& stkcodes,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 102. Data: name, pwd, classId, virudId, versionNum.
  static fnd::Value makeRequestSubtype102(std::string_view name, std::string_view pwd, int8_t classId,
                                          int8_t virudId, uint64_t versionNum, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 105 (add: opreation 0, delete: 1, whole list: 2). Data: name, pwd, mac, pushId, platform,
  // clientId, tel, virudNum, classId, virudId, opreation, stkcodes.
  static fnd::Value makeRequestSubtype105(std::string_view name, std::string_view pwd, int8_t virudNum,
                                          std::string_view mac, std::string_view pushId, int8_t platform,
                                          std::string_view clientId, std::string_view tel, int8_t classId,
                                          int8_t virudId, int8_t opreation, const fnd::Value& stkcodes,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 106. Data: name, pwd, mac, pushId, platform, classId, virudId, versionNum.
  static fnd::Value makeRequestSubtype106(std::string_view name, std::string_view pwd, std::string_view mac,
                                          std::string_view pushId, int8_t platform, int8_t classId, int8_t virudId,
                                          uint64_t versionNum, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 110, the synchronisation at login. Data: name, mac, platform, clientId, opreation, then
  // virudNum when opreation is 0 and the byte 0 otherwise, virudId, classId, stkcodes; then,
  // when `token` is not empty, the account's session token as one more string (the server
  // authenticates the synchronisation with it; a request without it names the account only).
  static fnd::Value makeRequestSubtype110(std::string_view name, std::string_view mac, int8_t platform,
                                          std::string_view clientId, int8_t opreation, int8_t classId,
                                          int8_t virudId, int8_t virudNum, const fnd::Value& stkcodes,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata,
                                          std::string_view token = {});
  // 111, unbinding the device from the account. Data: the push token.
  static fnd::Value makeRequestSubtype111(std::string_view pushToken, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
};

}  // namespace yrk
