#pragma once
// Request builders of the sorted quote-list packets 2955 and 2990, beside the common ones of
// YRKMarketDataInterface (same record keys and conventions; builders never fail and return a
// new record). Every record carries "ReqTag", "NeedParserRspData" and "kFillType" (the fill type
// as a 16-bit number; kept in the record only, never sent).
//
// Body of makeRequestStockListInfo (2955) and makeRequestExtendStockListInfo (2990):
//   list id (16-bit unsigned); field mask (16-bit unsigned for 2955, 32-bit for 2990); then
//   - for a code list (isCodeListId: list id above 60000, or 106 or 107): the code count
//     (16-bit) and every code as a string;
//   - otherwise (a sorted, paged list): sortField, sortType (8-bit), beginPos, reqCount
//     (16-bit), and for list id 4095 with a non-empty code list the first code (the plate or
//     index whose members are listed).
// Body of makeRequestPlateStockInfo (2955): list id, field mask (16-bit unsigned), code count
// (16-bit) and every code, whatever the list id.

#include "Foundation/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace yrk::YRKMarketDataInterfaceList {

// List ids the pages use.
inline constexpr uint16_t kListBoard = 105;           // rows carry a board id
inline constexpr uint16_t kListSelfStocks = 106;      // explicit codes
inline constexpr uint16_t kListCodes = 107;           // explicit codes
inline constexpr uint16_t kListPlateMembers = 4095;   // members of the plate or index named by the first code

// True for the list ids whose request names its codes instead of a sort and a page.
bool isCodeListId(uint16_t listId);

fnd::Value makeRequestStockListInfo(uint16_t listId, uint16_t fieldType, int8_t sortField, int8_t sortType,
                                    int16_t beginPos, int16_t reqCount, const std::vector<std::string>& codeList,
                                    int32_t fillType, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestPlateStockInfo(uint16_t listId, uint16_t fieldType, const std::vector<std::string>& codeList,
                                     int32_t fillType, int32_t reqTag, bool isParserRspData);
fnd::Value makeRequestExtendStockListInfo(uint16_t listId, int32_t fieldType, int8_t sortField, int8_t sortType,
                                          int16_t beginPos, int16_t reqCount,
                                          const std::vector<std::string>& codeList, int32_t fillType,
                                          int64_t reqTag, bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceList
