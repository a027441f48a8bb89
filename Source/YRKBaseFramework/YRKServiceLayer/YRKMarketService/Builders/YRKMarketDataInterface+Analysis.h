#pragma once
// Request builders of the stock analysis and financial packets, beside the common ones of
// YRKMarketDataInterface (same record keys and conventions; builders never fail and return a
// new record; no header attributes; every record has "reqType", "ReqNSData", "ReqTag" and
// "NeedParserRspData").
//
//   2973 stock analysis:        body 16-bit section mask, string code. The mask selects the
//                               sections of the answer (bit 0 basis, 1 plates, 2 capital flow,
//                               3 stage statistics); the stock pages ask for 15.
//   2974 financial summary:     body string code.
//   2975 market financial data: body 16-bit market, 32-bit crc of the data held. No reply class
//                               exists for it: a caller sets isParserRspData false and receives
//                               the raw packet (with it true the request ends as a parse failure).

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceAnalysis {

fnd::Value makeRequestStockAnalysisData(int16_t fieldMask, std::string_view stkCode, int64_t reqTag,
                                        bool isParserRspData);
fnd::Value makeRequestStockFinancialData(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestMarketFinancialData(int16_t market, int32_t crc, int64_t reqTag, bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceAnalysis
