#pragma once
// Request builders of the quote, minute-line and K-line packets, beside the common ones of
// YRKMarketDataInterface (same record keys, same conventions: a string is a 16-bit byte length
// and UTF-8 bytes, integers little-endian; builders never fail and return a new record).
//
//   2939 static data, 2940 dynamic quote, 2204 buy/sell levels, 2206 rise/fall counts:
//        body string code; "ReqTag", "NeedParserRspData".
//   2207 index list: empty body; "ReqTag", "NeedParserRspData".
//   2600 one information text: string code, 16-bit infoType, 32-bit infoId.
//   2602 information list: string code, 16-bit infoType, infoId, infoSize.
//   2913 real-time information: 8-bit kind.
//        (2600, 2602, 2913: "NeedParserRspData" only, no "ReqTag".)
//   2942 minute line: string code, 16-bit beginPos (the low 16 bits of the argument);
//        "ReqHeaderAttrs" 2 (compressed reply wanted), "ReqTag", "NeedParserRspData".
//   2944 K-line: string code, 8-bit klineType, 32-bit endDate, 16-bit reqNum;
//        "ReqHeaderAttrs" 2, "kReqDirection" (kept in the record only, never sent), "ReqTag",
//        "NeedParserRspData".

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceQuote {

// Header attributes asking for the bit-compressed minute-line or K-line reply.
inline constexpr int kCompressedReplyAttrs = 2;

// K-line bar periods (the klineType byte).
enum KLinePeriod : int8_t {
  kKLineMinute1 = 1,
  kKLineMinute5 = 2,
  kKLineMinute15 = 3,
  kKLineMinute30 = 4,
  kKLineMinute60 = 5,
  kKLineMinute240 = 6,
  kKLineDay = 7,
  kKLineWeek = 8,
  kKLineMonth = 9,
  kKLineQuarter = 10,
  kKLineHalfYear = 11,
  kKLineYear = 12,
};

fnd::Value makeRequestSecurityStaticData(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestSecurityDynamicData(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestBuySellData(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestRiseFallCount(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestIndexWithReqTag(int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestStockRelativeInfo(std::string_view code, int16_t infoType, int32_t infoId, bool isParserRspData);
fnd::Value makeRequestStockInfoList(std::string_view code, int16_t infoType, int16_t infoId, int16_t infoSize,
                                    bool isParserRspData);
fnd::Value makeRequestRealTimeInfo(int8_t kind, bool isParserRspData);
fnd::Value makeRequestMinuteLineData(std::string_view code, int32_t beginPos, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestKLineData(std::string_view code, int8_t klineType, int32_t endDate, int16_t reqNum,
                                int32_t reqDirection, int64_t reqTag, bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceQuote
