#pragma once
// Request builders of the tick and trade-detail packets, beside the common ones of
// YRKMarketDataInterface (same record keys and conventions; builders never fail and return a
// new record; no header attributes).
//
//   2941 tick list / 2970 per-minute trade detail (interfaceNo), 2971 order trade detail:
//        body string code, 32-bit beginPos, 16-bit reqNum; "ReqTag", "NeedParserRspData".
//
// The latest N ticks are asked for with beginPos -1 and reqNum -N.

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceTicks {

fnd::Value makeRequestMinuteTradeData(std::string_view code, int32_t beginPos, int16_t reqNum, int64_t interfaceNo,
                                      int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOrderTradeData(std::string_view code, int32_t beginPos, int16_t reqNum, int64_t reqTag,
                                     bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceTicks
