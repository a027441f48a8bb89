#pragma once
// Request builders of the search, ex-rights and attention packets, beside the common ones of
// YRKMarketDataInterface (same record keys and conventions; builders never fail and return a
// new record of "reqType", "ReqNSData", "ReqTag" and "NeedParserRspData"; no header attributes).
//
//   2943 search hits, 2968 hits with prices, 2969 boards:  string search text
//        (the stock-code keypad sends the typed text upper-cased; the builders send it as given)
//   2958 ex-rights factors:                                 string code, int8 ERType
//        (the kind of factors wanted; passed through from the caller)
//   2966 ex-rights events:                                  string code
//   2959 / 2982 attention ranking (interfaceNo):            int16 beginning position, int16 reqNum,
//                                                           int8 listType
//   2960 / 2962 attention history (interfaceNo):            string code, int16 num (days)

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceSearch {

fnd::Value makeRequestSearchStockData(std::string_view searchText, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestSearchStocksWithPrice(std::string_view searchText, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestStockBoards(std::string_view searchText, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestStockEXRight(std::string_view code, int8_t ERType, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestStockEXRightOptional(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestAttentionListInfo(int16_t beginPos, int16_t reqNum, int8_t listType, int64_t interfaceNo,
                                        int64_t reqTag, bool isParserRspdata);
fnd::Value makeStockAttentionData(std::string_view code, int16_t num, int64_t interfaceNo, int64_t reqTag,
                                  bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceSearch
