#pragma once
// Request builders of the fund packets, beside the common ones of YRKMarketDataInterface (same
// record keys and conventions; builders never fail and return a new record; no header
// attributes). Every record carries "reqType", "ReqNSData", "ReqTag" and "NeedParserRspData".
//
//   2310 basic information, 2311 net-value trend, 2312 shareholdings, 2313 fund shares,
//   2314 holder structure, 2315 description, 2316 money-fund income trend:
//        body string code (the common code form, requestStkInfoByCode).
//   2331 open-fund list: 16-bit list argument, 16-bit pos, 16-bit num, 8-bit sort field,
//        8-bit sort type, 8-bit fund kind (the list pages send their list type - 699: 1 stock,
//        2 bond, 3 mixed, 4 guaranteed, 5 money funds).
//   2991 B shares, 2992 A shares, 2993 base funds of the graded funds: 8-bit sort field, 8-bit
//        sort type, 16-bit begin, 16-bit count.
//   2994 extended figures of one graded fund: string code.
//
// The fund list pages send sort type 1 for their default (descending) direction and 0 for the
// other, the reverse of the quote lists.

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceFunds {

fnd::Value makeRequestOpenFundBasicInfo(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOpenFundTrendInfo(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOpenFundShareholdingList(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOpenFundSharesList(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOpenFundHolderStructureList(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOpenFundBasicDescription(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestOpenMoneyFundTrendInfo(std::string_view code, int64_t reqTag, bool isParserRspData);

fnd::Value makeRequestOpenFundList(int16_t listArgument, int16_t pos, int16_t num, int8_t sortField, int8_t sortType,
                                   int8_t fundType, int64_t reqTag, bool isParserRspData);

fnd::Value makeRequestBFundList(int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum, int32_t reqTag,
                                bool isParserRspData);
fnd::Value makeRequestAFundList(int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum, int32_t reqTag,
                                bool isParserRspData);
fnd::Value makeRequestBaseFundList(int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum,
                                   int32_t reqTag, bool isParserRspData);

fnd::Value makeRequestFundExtendData(std::string_view code, int32_t reqTag, bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceFunds
