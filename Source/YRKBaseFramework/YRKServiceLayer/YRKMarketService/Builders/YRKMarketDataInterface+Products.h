#pragma once
// Request builders of the product, plate and option list packets, beside the common ones of
// YRKMarketDataInterface (same record keys and conventions; builders never fail and return a
// new record; no header attributes).
//
//   2981 product class tree: no body; "NeedParserRspData".
//   2938 product list of a class: 16-bit list (the class), 8-bit direction, 8-bit typeId (the
//        sort field), 16-bit beginPos, 16-bit num, then the 8-bit reqBuySell only when it is not
//        0; "ReqParam" = {"isBoHai": reqBuySell} (the reply reads it to know whether every row
//        carries its order-book levels), "ReqTag", "NeedParserRspData".
//   2984 plate ranking: 8-bit sort field, plateDirect, stockDirect, 16-bit reqPos, reqNum, then
//        the 8-bit plateType last (not in argument order); "ReqTag", "NeedParserRspData".
//   2987 option list: 8-bit kind, 32-bit field mask, then
//        - kind not 0 (the options of one underlying): the first code of the list as a string
//          (an empty string for an empty list), 8-bit sortField, sortType, optionType, 16-bit
//          reqPos, reqNum;
//        - kind 0 (explicit codes): the code count (16-bit) and every code as a string;
//        "NeedParserRspData" only: the record carries no "ReqTag" (the argument is accepted
//        and not sent), so the reply's reqTag is 0.

#include "Foundation/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace yrk::YRKMarketDataInterfaceProducts {

// Option list kinds (the first byte of 2987).
inline constexpr int8_t kOptionListCodes = 0;       // the options named by the code list
inline constexpr int8_t kOptionListUnderlying = 1;  // the options of the underlying named first

// The field mask the market data centre asks one option's quote with: bits 0 to 3 (decimals,
// kind, unit and previous close; last price; open, high, low; amount), 20 (strike) and 26
// (exercise day).
inline constexpr int32_t kOptionQuoteFields = 0x0410000F;

// The plate ranking of the market pages: sort field 1, plateDirect 0 and 1 (both ends),
// reqPos 0, reqNum 3.
inline constexpr int8_t kPlateRankSortField = 1;
inline constexpr int16_t kPlateRankRows = 3;

fnd::Value makeRequestProductMarketInfo(bool isParserRspData);
fnd::Value makeRequestProductList(int16_t list, int8_t direction, int8_t typeId, int16_t beginPos, int16_t num,
                                  int8_t reqBuySell, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestPlateListInfo(int8_t sortField, int8_t plateDirect, int8_t stockDirect, int8_t plateType,
                                    int16_t reqPos, int16_t reqNum, int64_t reqTag, bool isParserRspdata);
fnd::Value makeRequestOptionData(int8_t kind, int32_t fieldType, const std::vector<std::string>& codeList,
                                 int8_t sortField, int8_t sortType, int16_t reqPos, int16_t reqNum, int8_t optionType,
                                 int64_t reqTag, bool isParserRspdata);

}  // namespace yrk::YRKMarketDataInterfaceProducts
