#pragma once
// YRKMarketDataSubInterNo3009: request builder of the vendor log-in interface 3009 (signing in
// with an outside account provider; common wrapper, packet header attrs 0, sub attrs 0).
// Stateless; any thread.

#include "YRKMarketDataSbuInterfaceBase.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk {

class YRKMarketDataSubInterNo3009 : public YRKMarketDataSbuInterfaceBase {
 public:
  static constexpr int64_t kInterfaceNo = 3009;

  // This interface's own copy of the item builder (same layout as the base's).
  static fnd::Bytes makeSendCommonSubtypeItemSubTypeSubAttrs(const fnd::Bytes& data, int32_t subType,
                                                             int16_t subAttrs);
  // 101 vendor log-in: str JSON text (the provider's answer, its secret value already replaced by
  // the caller with the Base64 of its RSA encryption).
  static fnd::Value makeRequestSubType101(std::string_view jsonText, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
};

}  // namespace yrk
