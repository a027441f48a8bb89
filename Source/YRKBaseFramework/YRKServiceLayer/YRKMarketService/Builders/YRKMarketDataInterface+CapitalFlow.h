#pragma once
// Request builders of the Level-2 indicator, capital-flow and big-order packets, beside the
// common ones of YRKMarketDataInterface (same record keys and conventions; builders never fail
// and return a new record with "reqType", "ReqNSData", "ReqTag" and "NeedParserRspData"; no
// header attributes).
//
//   2918 DDX, 2919 DDY, 2920 DDZ daily series: string code, 32-bit date (the last trading day
//        wanted, 0 for the latest), 16-bit num (days wanted, counted back from date).
//   2930 capital-flow summary: string code.
//   big orders of a stock (2931, 2976; the caller gives the data type): string code, 16-bit
//        position, 16-bit count. Two builders carry this body, as their callers name them.
//   big orders of an index (2932, 2977; the caller gives the data type): string code, 16-bit
//        position, 32-bit count.
//
// Paging of the big-order lists: position 0 asks for the latest orders, position p for the
// page that ends p orders before the latest.

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceCapitalFlow {

// The page of big orders the stock page asks for (position 0, 30 orders).
inline constexpr int16_t kStockBigOrderPageSize = 30;

fnd::Value makeRequestLevel2DDXInfo(std::string_view code, int32_t date, int16_t num, int64_t reqTag,
                                    bool isParserRspData);
fnd::Value makeRequestLevel2DDYInfo(std::string_view code, int32_t date, int16_t num, int64_t reqTag,
                                    bool isParserRspData);
fnd::Value makeRequestLevel2DDZInfo(std::string_view code, int32_t date, int16_t num, int64_t reqTag,
                                    bool isParserRspData);
fnd::Value makeRequestCapitalInfo(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestStockBigOrderDetail(std::string_view code, int16_t pos, int16_t num, int64_t interfaceNo,
                                          int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestBigOrderDetail(int64_t interfaceNo, std::string_view code, int16_t startPositon,
                                     int16_t requestCount, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestIndexBigOrderDetail(std::string_view code, int16_t pos, int32_t num, int64_t interfaceNo,
                                          int64_t reqTag, bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceCapitalFlow
