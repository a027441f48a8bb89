// Request records of the quote, minute-line and K-line packets, against hand-made bytes.
#include "YRKMarketDataInterface+Quote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace YRKMarketDataInterface_Quote_test {

using fnd::Bytes;
using fnd::Value;
namespace Q = yrk::YRKMarketDataInterfaceQuote;

Bytes bytesOf(std::initializer_list<int> v) {
  Bytes b;
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
  return b;
}

std::vector<std::string> keysOf(const Value& record) {
  std::vector<std::string> keys;
  for (const Value& k : record.keys()) keys.push_back(k.str());
  std::sort(keys.begin(), keys.end());
  return keys;
}

struct RequestCase {
  const char* what;
  Value record;
  int64_t type;
  Bytes body;
  std::vector<std::string> keys;
};

// "SH1" as a string field.
const Bytes kCode = bytesOf({3, 0, 'S', 'H', '1'});

Bytes withCode(std::initializer_list<int> rest) {
  Bytes b = kCode;
  for (int x : rest) b.push_back(static_cast<uint8_t>(x));
  return b;
}

TEST(YRKMarketDataInterfaceQuote, RecordsCarryTypeBodyAndOnlyTheirKeys) {
  const std::vector<std::string> tagged = {"NeedParserRspData", "ReqNSData", "ReqTag", "reqType"};
  const std::vector<std::string> untagged = {"NeedParserRspData", "ReqNSData", "reqType"};
  const std::vector<std::string> compressed = {"NeedParserRspData", "ReqHeaderAttrs", "ReqNSData", "ReqTag", "reqType"};
  std::vector<std::string> kline = compressed;
  kline.push_back("kReqDirection");
  std::sort(kline.begin(), kline.end());

  const std::vector<RequestCase> cases = {
      {"static", Q::makeRequestSecurityStaticData("SH1", 9, true), 2939, kCode, tagged},
      {"dynamic", Q::makeRequestSecurityDynamicData("SH1", 9, true), 2940, kCode, tagged},
      {"buy/sell", Q::makeRequestBuySellData("SH1", 9, true), 2204, kCode, tagged},
      {"rise/fall", Q::makeRequestRiseFallCount("SH1", 9, true), 2206, kCode, tagged},
      {"index list", Q::makeRequestIndexWithReqTag(9, true), 2207, Bytes(), tagged},
      {"relative info", Q::makeRequestStockRelativeInfo("SH1", 0x0102, 0x03040506, true), 2600,
       withCode({0x02, 0x01, 0x06, 0x05, 0x04, 0x03}), untagged},
      {"info list", Q::makeRequestStockInfoList("SH1", 1, -2, 20, true), 2602,
       withCode({0x01, 0x00, 0xFE, 0xFF, 0x14, 0x00}), untagged},
      {"real-time info", Q::makeRequestRealTimeInfo(-3, true), 2913, bytesOf({0xFD}), untagged},
      // Only the low 16 bits of the position travel.
      {"minute line", Q::makeRequestMinuteLineData("SH1", 0x00012345, 9, true), 2942, withCode({0x45, 0x23}),
       compressed},
      // The direction stays in the record; the body ends with the bar count.
      {"k-line", Q::makeRequestKLineData("SH1", Q::kKLineWeek, 20240105, 150, 1, 9, true), 2944,
       withCode({0x08, 0xE9, 0xD6, 0x34, 0x01, 0x96, 0x00}), kline},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(keysOf(c.record), c.keys);
    EXPECT_TRUE(c.record["NeedParserRspData"].boolValue());
    if (c.record.hasKey("ReqTag")) {
      EXPECT_EQ(c.record["ReqTag"].intValue(), 9);
    }
    if (c.record.hasKey("ReqHeaderAttrs")) {
      EXPECT_EQ(c.record["ReqHeaderAttrs"].intValue(), 2);
    }
  }
}

TEST(YRKMarketDataInterfaceQuote, KLineKeepsDirectionAndPassesTheRawFlag) {
  Value r = Q::makeRequestKLineData("", Q::kKLineMinute5, 0, 30, -1, 77, false);
  EXPECT_EQ(r["kReqDirection"].intValue(), -1);
  EXPECT_FALSE(r["NeedParserRspData"].boolValue());
  EXPECT_EQ(r["ReqNSData"].bytes(), bytesOf({0, 0, 2, 0, 0, 0, 0, 30, 0}));
}

}  // namespace YRKMarketDataInterface_Quote_test
