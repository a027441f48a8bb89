// The structured funds' figures as tables: the A:B ratio in lowest terms and the lots a split or a
// merge may move by market, the position yields, and the family record a fund code names.

#include "TradeStructuredFundModel.h"

#include <gtest/gtest.h>

#include <string>

namespace yrk {
namespace TradeStructuredFundModel_test {

TEST(StructuredFundFigures, RatioAndLots) {
  struct Ratio {
    int32_t a, b, g;
  };
  // 4:6 shows 2:3; 0:0 stays 0:0 (the divisor is 1).
  for (const Ratio& r : {Ratio{4, 6, 2}, Ratio{5, 5, 5}, Ratio{1, 1, 1}, Ratio{0, 0, 1}, Ratio{3, 7, 1}, Ratio{-2, 4, 1}})
    EXPECT_EQ(TradeStructuredFundModel::greatestDivisor(r.a, r.b), r.g) << r.a << ":" << r.b;

  struct Lot {
    const char* what;
    const char* market;
    int32_t available, sum, shown;
  };
  const Lot lots[] = {
      {"Shenzhen cut to the ratio's sum", "2", 1003, 5, 1000},
      {"Shenzhen under 100", "2", 99, 5, 0},
      {"Shenzhen without a ratio", "2", 1003, 0, 0},
      {"Shanghai under 50,000", "3", 49999, 2, 0},
      {"Shanghai in hundreds", "3", 123478, 2, 123400},
      {"Shanghai at 50,000", "3", 50000, 2, 50000},
      {"another market as it is", "1", 777, 5, 777},
  };
  for (const auto& l : lots) {
    SCOPED_TRACE(l.what);
    EXPECT_EQ(TradeStructuredFundModel::splitAvailable(l.market, l.available, l.sum), l.shown);
  }
  EXPECT_EQ(TradeStructuredFundModel::mergeAvailable(5000, 5000, 2, 3), 8330);
  EXPECT_EQ(TradeStructuredFundModel::mergeAvailable(5000, 5000, 0, 0), 0);
  EXPECT_EQ(TradeStructuredFundModel::mergeAvailable(1, 5000, 2, 3), 0);
}

TEST(StructuredFundFigures, Yields) {
  struct Case {
    const char* what;
    const char* cost;
    const char* price;
    const char* yield;
  };
  const Case cases[] = {
      {"5 % up", "1.000", "1.050", "5.00%"},
      {"down", "1.250", "1.000", "-20.00%"},
      {"a zero cost", "0", "1.050", ""},
      {"no price", "1.000", nullptr, ""},
      {"no cost", nullptr, "1.050", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fnd::Value record = fnd::Value::dictionary();
    if (c.cost) record.set("1062", c.cost);
    if (c.price) record.set("1181", c.price);
    EXPECT_EQ(TradeStructuredFundModel::yieldOf(record), c.yield);
  }
}

TEST(StructuredFundFigures, TheFamilyRecordNamesTheCodesNameAndNetValue) {
  const fnd::Value record = fnd::Value::dictionary({{"6111", "161100"}, {"6112", "150100"}, {"6113", "150101"},
                                                    {"1091", "回环分级"}, {"6122", "稳进分级A"}, {"6123", "进取分级B"},
                                                    {"6119", "1.0276"}, {"6120", "1.0120"}, {"6121", "1.0380"}});
  struct Case {
    const char* code;
    const char* name;
    const char* netValue;
  };
  for (const Case& c : {Case{"161100", "回环分级", "1.0276"}, Case{"150100", "稳进分级A", "1.0120"},
                        Case{"150101", "进取分级B", "1.0380"}}) {
    auto info = TradeStructuredFundModel::fundInfoOf(record, c.code);
    ASSERT_TRUE(info) << c.code;
    EXPECT_EQ(info->name, c.name);
    EXPECT_EQ(info->netValue, c.netValue);
  }
  EXPECT_FALSE(TradeStructuredFundModel::fundInfoOf(record, "600100"));
  EXPECT_FALSE(TradeStructuredFundModel::fundInfoOf(record, ""));
}

}  // namespace TradeStructuredFundModel_test
}  // namespace yrk
