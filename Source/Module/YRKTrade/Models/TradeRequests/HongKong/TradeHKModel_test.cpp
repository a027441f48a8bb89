/*
 * Checks the static calculations of TradeHKModel with literal numbers and small hand-made records,
 * without sending a request. The quantity tests fix how funds, rates and hand sizes round down and
 * what comes out when one of them is 0. The record tests fix which record counts when several
 * match and what a missing one or a missing field gives. The last test covers the two reasons that
 * keep an order from going and their precedence.
 */
#include "TradeHKModel.h"

#include <gtest/gtest.h>

namespace yrk {
namespace {

TEST(TradeHKModel, BuyableQuantityTurnsFundsIntoWholeHandsOfTheCodesCurrency) {
  struct Case {
    double funds;
    HKTradeMarketType market;
    double usd, cny, price;
    int32_t perHand;
    const char* expected;
  };
  // The rows pair a market with the rate it should use: 8000 / 8 / 10 = 100 for US codes, 10800 /
  // 1.08 / 10 = 1000 for A shares, and 10000 / 5 = 2000 with no conversion for market 6. Zero
  // rate, price or hand size must give "0" instead of a conversion from infinity.
  const Case cases[] = {
      {10000, 1, 7.8, 1.08, 3.1, 500, "3000"},  // 6 hands of 500
      {8000, 2, 8, 1.08, 10, 1, "100"},
      {8000, 2, 0, 1.08, 10, 1, "0"},           // no USD rate
      {10800, 3, 7.8, 1.08, 10, 100, "1000"},
      {10800, 5, 7.8, 1.08, 10, 100, "1000"},
      // B shares: Shanghai's in US dollars, Shenzhen's in Hong Kong dollars.
      {7800, 4, 7.8, 1.08, 0.4, 100, "2500"},
      {10000, 6, 7.8, 1.08, 5, 100, "2000"},
      {10000, 1, 7.8, 1.08, 0, 500, "0"},       // no price
      {10000, 1, 7.8, 1.08, 3.1, 0, "0"},       // no shares a hand
      {-500, 1, 7.8, 1.08, 1, 100, "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TradeHKModel::buyableQuantity(c.funds, c.market, c.usd, c.cny, c.price, c.perHand), c.expected)
        << c.funds << " " << c.market << " " << c.usd << " " << c.price << " " << c.perHand;
}

TEST(TradeHKModel, SixDigitCodesTradeInTheCurrencyOfTheirMarket) {
  EXPECT_EQ(TradeHKModel::mainlandCurrencyText(3), "人民币");
  EXPECT_EQ(TradeHKModel::mainlandCurrencyText(5), "人民币");
  EXPECT_EQ(TradeHKModel::mainlandCurrencyText(4), "美元");
  EXPECT_EQ(TradeHKModel::mainlandCurrencyText(6), "港币");
  // Market 0 stands for a code whose market is not known, and it falls to the same text as the A
  // shares.
  EXPECT_EQ(TradeHKModel::mainlandCurrencyText(0), "人民币");
}

TEST(TradeHKModel, QuickRatiosGiveWholeHandsOrHundreds) {
  // Half of 1500 is 750, less than one hand of 1000, so nothing is offered; half of 3000 is 1500
  // and gives one hand.
  EXPECT_EQ(TradeHKModel::quickQuantity(1500, 0.5, 1, 1000), 0);
  EXPECT_EQ(TradeHKModel::quickQuantity(3000, 0.5, 1, 1000), 1000);
  EXPECT_EQ(TradeHKModel::quickQuantity(3000, 1.0 / 3, 1, 500), 1000);
  EXPECT_EQ(TradeHKModel::quickQuantity(250, 0.25, 2, 1), 0);  // US: whole hundreds
  EXPECT_EQ(TradeHKModel::quickQuantity(850, 1, 2, 1), 800);
  // A hand size of 0 must return 0 without dividing by it. The US rows above pass 1 and still step
  // by 100, since their hand size is ignored.
  EXPECT_EQ(TradeHKModel::quickQuantity(850, 1, 1, 0), 0);
}

TEST(TradeHKModel, SellableQuantityIsTheHeldCodesOrADash) {
  // The first code is stored in lower case on purpose, to show that the lookup ignores case.
  const fnd::Value holdings = fnd::Value::array({fnd::Value::dictionary({{"1036", "qntr"}, {"1061", "50"}}),
                                                 fnd::Value::dictionary({{"1036", "00100"}, {"1061", "2000"}})});
  EXPECT_EQ(TradeHKModel::sellableQuantity(holdings, "QNTR"), "50");
  EXPECT_EQ(TradeHKModel::sellableQuantity(holdings, "00100"), "2000");
  EXPECT_EQ(TradeHKModel::sellableQuantity(holdings, "00300"), "--");
  // Empty holdings give no value instead of "--", so the page can tell that nothing is held or
  // loaded from a code that is not among the holdings.
  EXPECT_EQ(TradeHKModel::sellableQuantity(fnd::Value::array(), "00100"), std::nullopt);
}

TEST(TradeHKModel, OrderTypesRatesAndBandsReadTheirRecords) {
  auto type = [](const char* market, const char* code, const char* name) {
    return fnd::Value::dictionary({{"1004", market}, {"9031", code}, {"9032", name}});
  };
  const fnd::Value types = fnd::Value::array({type("HKEX", "E", "增强限价盘"), type("US", "L", "限价单"),
                                              type("HKEX", "A", "竞价盘"), type("SHB", "0", "限价委托")});
  // The US record between the two HKEX ones is skipped and the record order is kept, so "E" still
  // comes before "A".
  EXPECT_EQ(TradeHKModel::offerTypes(types, 1).first, (std::vector<std::string>{"E", "A"}));
  EXPECT_EQ(TradeHKModel::offerTypes(types, 4).second, std::vector<std::string>{"限价委托"});
  EXPECT_TRUE(TradeHKModel::offerTypes(types, 5).first.empty());

  const fnd::Value rates = fnd::Value::array({fnd::Value::dictionary({{"1311", "USD"}, {"5002", "7.7"}}),
                                              fnd::Value::dictionary({{"1311", "USD"}, {"5002", "7.8"}})});
  EXPECT_DOUBLE_EQ(TradeHKModel::rate(rates, "USD"), 7.8);
  // A currency without a record reads as 0, which buyableQuantity later turns into "0".
  EXPECT_DOUBLE_EQ(TradeHKModel::rate(rates, "CNY"), 0);

  const fnd::Value balances = fnd::Value::array({fnd::Value::dictionary({{"1078", "100.5"}}),
                                                 fnd::Value::dictionary({{"1078", "2500.25"}})});
  EXPECT_DOUBLE_EQ(TradeHKModel::availableFunds(balances), 2500.25);
  // A record that lacks 1078 and an empty reply take different paths, the first through parsing
  // and the second through the early return, and both give 0.
  EXPECT_DOUBLE_EQ(TradeHKModel::availableFunds(fnd::Value::array({fnd::Value::dictionary()})), 0);
  EXPECT_DOUBLE_EQ(TradeHKModel::availableFunds(fnd::Value::array()), 0);

  const auto bands = TradeHKModel::bands(fnd::Value::array(
      {fnd::Value::dictionary({{"5005", "0.005"}, {"1175", "0.25"}, {"1174", "0.5"}, {"5006", "0"}}),
       fnd::Value::dictionary({{"1175", "0.5"}})}));
  // The second record lacks its step and end price but still produces a band.
  ASSERT_EQ(bands.size(), 2u);
  // Band numbers are parsed in single precision, so they are compared as floats; 0.005 as a double
  // would not be equal.
  EXPECT_FLOAT_EQ(float(bands[0].priceIncrement), 0.005f);
  EXPECT_FLOAT_EQ(float(bands[0].endPrice), 0.5f);
  EXPECT_EQ(bands[1].priceIncrement, 0);  // a missing field reads 0
}

TEST(TradeHKModel, AnOrderWithoutExchangeNameOrOrderTypeDoesNotGo) {
  // The six values fill the fields up to orderType; confirmWarning keeps its default "N".
  HKTradeOrder order{"0", "HKEX", "00100", "325.400", "100", "E"};
  EXPECT_EQ(TradeHKModel::orderProblem(order), std::nullopt);
  // Takes the exchange name from the real lookup for a six-digit code instead of writing an empty
  // text, so the test also holds the lookup to giving no name here.
  order.exchangeName = HKTradeUtils::getExchangeName(HKTradeUtils::getCodeTypesAccordingToStockCode("000001"));
  EXPECT_EQ(TradeHKModel::orderProblem(order), TradeHKModel::kNoExchangeText);
  // The name has to be restored first, because a missing name is reported before a missing order
  // type.
  order.exchangeName = "HKEX";
  order.orderType = "";
  EXPECT_EQ(TradeHKModel::orderProblem(order), TradeHKModel::kNoOrderTypeText);
}

}  // namespace
}  // namespace yrk
