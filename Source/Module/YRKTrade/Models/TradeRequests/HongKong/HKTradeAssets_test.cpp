// The sums of the Hong Kong assets page: market values and their order, the rates, the overview
// and the currency summaries, and the colour of a gain.
#include "HKTradeAssets.h"

#include <gtest/gtest.h>

#include "HKTradeUtils.h"

namespace yrk::hk_trade_assets_test {

fnd::Value position(const char* name, const char* market, std::optional<const char*> value, const char* gain = "0",
                    const char* quantity = "0", const char* cost = "0") {
  fnd::Value p = fnd::Value::dictionary(
      {{"1037", name}, {"1003", market}, {"1064", gain}, {"1060", quantity}, {"1062", cost}});
  if (value) p.set("1065", *value);
  return p;
}

std::vector<std::string> names(const fnd::Value& list) {
  std::vector<std::string> out;
  for (const auto& r : list.items()) out.push_back(r.stringFor("1037"));
  return out;
}

TEST(HKTradeAssets, PositionsFallByMarketValueTheLaterOfEqualValuesFirst) {
  const fnd::Value held = fnd::Value::array({position("five", "HKEX", "5"), position("nine", "HKEX", "9"),
                                             position("nine later", "US", "9"), position("two", "SHB", "2")});
  EXPECT_EQ(names(HKTradeAssets::queueData(held)), (std::vector<std::string>{"nine later", "nine", "five", "two"}));
  // Without 1065 the value is the gain plus quantity times cost: 100 + 1000 x 2.5.
  const fnd::Value computed = position("computed", "HKEX", std::nullopt, "100", "1000", "2.5");
  EXPECT_DOUBLE_EQ(HKTradeAssets::marketValue(computed), 2600);
  EXPECT_DOUBLE_EQ(HKTradeAssets::marketValue(position("empty", "HKEX", "", "100", "1000", "2.5")), 2600);
  EXPECT_EQ(names(HKTradeAssets::queueData(fnd::Value::array({position("small", "HKEX", std::nullopt, "0", "10", "1"),
                                                              computed}))),
            (std::vector<std::string>{"computed", "small"}));
  const auto [gain, value] = HKTradeAssets::totals(fnd::Value::array({computed, position("nine", "US", "9", "-1.5")}));
  EXPECT_EQ(gain, "98.500000");
  EXPECT_EQ(value, "2609.000000");
}

TEST(HKTradeAssets, TheUSDollarViewSumsUSAndShanghaiBPositionsAndShowsTheUSDRecord) {
  const fnd::Value held = fnd::Value::array({position("hk", "HKEX", "1000", "10"), position("us", "US", "500", "20"),
                                             position("shb", "SHB", "300", "-5"), position("sha", "SHA", "70", "1")});
  const fnd::Value shown = HKTradeUtils::filterArrayScreeningAccrdingCodeType(held, 2);
  EXPECT_EQ(names(shown), (std::vector<std::string>{"us", "shb"}));
  const auto [gain, value] = HKTradeAssets::totals(shown);
  const fnd::Value balances = fnd::Value::array({fnd::Value::dictionary({{"1311", "HKD"}, {"1077", "100000"}, {"1053", "0"}}),
                                                 fnd::Value::dictionary({{"1311", "USD"}, {"1077", "8000"}, {"1053", "500"}}),
                                                 fnd::Value::dictionary({{"1311", "USD"}, {"1077", "1"}, {"1053", "1"}})});
  const fnd::Value usd = HKTradeAssets::currencyDict(balances, 2, {}, value, gain);
  EXPECT_EQ(usd, fnd::Value::dictionary({{"ZCZZ", "8800.00"}, {"ZZSZ", "800.00"}, {"FDYK", "15.00"},
                                         {"KYZJ", "7500.00"}, {"DJZJ", "500.00"}, {"BZMC", "美元USD"}}));
}

TEST(HKTradeAssets, RatesTurnEveryCurrencyIntoHongKongDollarsForTheOverview) {
  const fnd::Value rates = fnd::Value::array({fnd::Value::dictionary({{"1311", "USD"}, {"5002", "7.8000"}}),
                                              fnd::Value::dictionary({{"1311", "CNY"}, {"5002", "1.08"}}),
                                              fnd::Value::dictionary({{"1311", "EUR"}, {"5002", "8.5"}})});
  const auto rate = HKTradeCurrencyRate::fromRecords(rates);
  EXPECT_DOUBLE_EQ(rate.rate_US, 7.8);
  EXPECT_DOUBLE_EQ(rate.rate_CN, 1.08);
  EXPECT_DOUBLE_EQ(rate.rate_JP, 0);
  const fnd::Value balances =
      fnd::Value::array({fnd::Value::dictionary({{"1311", "HKD"}, {"1077", "1000"}, {"1053", "100"}}),
                         fnd::Value::dictionary({{"1311", "USD"}, {"1077", "100"}, {"1053", "10"}}),
                         fnd::Value::dictionary({{"1311", "CNY"}, {"1077", "100"}, {"1053", "0"}}),
                         fnd::Value::dictionary({{"1311", "CNY"}, {"1077", "50"}, {"1053", "5"}}),
                         fnd::Value::dictionary({{"1311", "EUR"}, {"1077", "999"}, {"1053", "9"}})});
  const fnd::Value all = HKTradeAssets::currencyDict(balances, 0, rate, "0", "0");
  EXPECT_EQ(all.stringFor("ZCZZ"), "1942.00");  // 1000 + 780 + 162; the euro has no rate slot
  EXPECT_EQ(all.stringFor("DJZJ"), "183.40");   // 100 + 78 + 5.4
  EXPECT_EQ(all.stringFor("BZMC"), "港币HKD");
  EXPECT_EQ(HKTradeAssets::currencyDict(balances, 3, rate, "0", "0").stringFor("ZCZZ"), "150.00");
  // Without a US rate the US dollars count nothing.
  EXPECT_EQ(HKTradeAssets::currencyDict(balances, 0, HKTradeCurrencyRate::fromRecords(fnd::Value::array()), "0", "0")
                .stringFor("ZCZZ"),
            "1000.00");
}

TEST(HKTradeAssets, TheOverviewFormatsTagValuesAndAnEmptyReplyLeavesOnlyTheCurrencyName) {
  const fnd::Value reply = fnd::Value::array(
      {fnd::Value::dictionary({{"1087", "123456.789"}, {"1078", "5"}, {"note", "as is"}})});
  EXPECT_EQ(HKTradeAssets::overviewDict(reply),
            fnd::Value::dictionary({{"1087", "123456.79"}, {"1078", "5.00"}, {"note", "as is"}, {"BZMC", "港币HKD"}}));
  EXPECT_EQ(HKTradeAssets::overviewDict(fnd::Value::array()), fnd::Value::dictionary({{"BZMC", "港币HKD"}}));
}

TEST(HKTradeAssets, AccountViewsAndGainColours) {
  EXPECT_EQ(HKTradeAssets::accountViewTitles(), (std::vector<std::string>{"账户总览", "港币账户", "美元账户", "人民币账户"}));
  EXPECT_EQ(HKTradeAssets::items(0).size(), 6u);
  EXPECT_EQ(HKTradeAssets::items(2).size(), 5u);
  const std::pair<const char*, int> gains[] = {{"0.8", 0}, {"-0.8", 0}, {"-1.5", -1}, {"1.2", 1}, {"", 0}, {"25", 1}};
  for (const auto& [gain, sign] : gains) EXPECT_EQ(HKTradeAssets::gainSign(gain), sign) << gain;
}

}  // namespace yrk::hk_trade_assets_test
