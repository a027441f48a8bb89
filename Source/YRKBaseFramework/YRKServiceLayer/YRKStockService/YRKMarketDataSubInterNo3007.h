#pragma once
// YRKMarketDataSubInterNo3007: request builders of the coin interface 3007 of the market
// channel: the promotion query (101) and the coin grant to a trade account (161).
//
// Each operation returns a new request record ("reqType" 3007, header attrs 0): body = result
// tag byte, then the item with the 6-byte header (int16 subtype, int16 sub attrs 0, int16 data
// length) and the data. `pwd` is the password as the account module prepared it (encrypted
// bytes); it travels as an int16 byte count and the raw bytes.
//
// Stateless; callable from any thread.

#include <cstdint>
#include <string_view>

#include "Foundation/Value.h"
#include "YRKMarketDataSbuInterfaceBase.h"

namespace yrk {

class YRKMarketDataSubInterNo3007 : public YRKMarketDataSbuInterfaceBase {
 public:
  static constexpr int64_t kInterfaceNo = 3007;

  // 101. Data: string name; pwd block; string attachData (the JSON text with "imei", "deviceid"
  // and "mobile" that the account module makes).
  static fnd::Value makeRequestSubtype101(std::string_view name, const fnd::Bytes& pwd, std::string_view attachData,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 161. Data: string name; pwd block; string amount; string tradeAccount.
  static fnd::Value makeRequestSubtype161(std::string_view name, const fnd::Bytes& pwd, std::string_view amount,
                                          std::string_view tradeAccount, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
};

}  // namespace yrk
