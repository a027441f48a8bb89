#pragma once
// YRKMarketDataSubInterNo3008: request builders of the payment interface 3008 (common wrapper,
// packet header attrs 0, sub attrs 0).
//
// Password blocks come protected by the caller (RSA under the server key); in the JSON requests
// they travel as Base64 text (no line breaks) under "password". Stateless; any thread.

#include "YRKMarketDataSbuInterfaceBase.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk {

class YRKMarketDataSubInterNo3008 : public YRKMarketDataSbuInterfaceBase {
 public:
  static constexpr int64_t kInterfaceNo = 3008;

  // 101 common payment: str userName; blk pwd; str attach data.
  static fnd::Value makeRequestSubType101(std::string_view userName, const fnd::Bytes& pwd,
                                          std::string_view attachData, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // Any subtype (102 Alipay order, 103 in-app purchase check, 104 WeChat Pay order): jblk of
  // {"uname", "password"} merged with `param` (param's keys win). Result tag 3, request tag 0,
  // parsing on.
  static fnd::Value makeRequestSubType(int32_t subType, std::string_view uName, const fnd::Bytes& pwd,
                                       const fnd::Value& param);
};

}  // namespace yrk
