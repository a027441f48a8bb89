#pragma once
// Request builders of the chart indicator and market summary packets, beside the common ones of
// YRKMarketDataInterface (same record keys and conventions; no header attributes; every builder
// returns a new record):
//
//   2922 minute DDX, 2923 minute order difference, 2924 minute buy/sell volume:
//        body string code, 32-bit pos; "ReqTag", "NeedParserRspData".
//   2928 daily capital line, 2933 daily BS points:
//        body string code, 32-bit date (the last day wanted, 0 for the latest), 16-bit num (the
//        low 16 bits of the argument); "ReqTag", "NeedParserRspData".
//   2927 order-size scatter: body string code; "ReqTag", "NeedParserRspData".
//   2929 index contribution: body the two characters of a market prefix as one byte each, 8-bit
//        type, 16-bit beginPos, 16-bit num; "ReqTag", "NeedParserRspData". Only a code of
//        exactly two characters (UTF-16 units) is taken; any other gives no record (nil).
//   2964 key indexes: body 16-bit position, 16-bit requestCount; "ReqTag", "NeedParserRspData".
//   2989 Hong Kong quota board: no body; "reqType" and "NeedParserRspData" only.

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceIndicators {

fnd::Value makeRequestMinuteLineLevel2DDX(std::string_view code, int32_t pos, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestMinuteLineLevel2Differ(std::string_view code, int32_t pos, int64_t reqTag,
                                             bool isParserRspData);
fnd::Value makeRequestMinuteLineLevel2BuySellVolume(std::string_view code, int32_t pos, int64_t reqTag,
                                                    bool isParserRspData);
fnd::Value makeRequestCapitalLine(std::string_view code, int32_t date, int32_t num, int64_t reqTag,
                                  bool isParserRspData);
fnd::Value makeRequestBSPoint(std::string_view code, int32_t date, int32_t num, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestStockScatter(std::string_view code, int64_t reqTag, bool isParserRspData);
// The index pages ask with the first two characters of the index code, type 0, beginPos 0, num 20.
fnd::Value makeRequestIndexGX(std::string_view code, int8_t type, int16_t beginPos, int16_t num, int64_t reqTag,
                              bool isParserRspData);
fnd::Value makeRequestKeyIndex(int16_t position, int16_t requestCount, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestBMPData(bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceIndicators
