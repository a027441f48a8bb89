// The Hong Kong broker desk: orders checked against the code's market, order types, hands and
// money, the deviation message and its confirmed resend, cancellation once, rates and lists.

#include "TradeGatewayHongKong.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayHongKong_test {

// The dash marks a missing field, so a test can tell it from a field that is present but empty,
// such as 1042 in the deviation answer.
std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }

// Counts the fields tagged 21002, which the tests take as one for each record.
size_t records(const Fields& f) {
  return size_t(std::count_if(f.begin(), f.end(), [](const auto& field) { return field.first == "21002"; }));
}

class HongKongDeskTest : public ::testing::Test {
 protected:
  // Only two codes get a quote: 135.000 for HK00100 and 187.350 for NSQNTR. The desk has no clock
  // set, so it runs on the system time.
  void SetUp() override {
    desk.setPriceSource([](const std::string& code) -> std::optional<BookQuote> {
      if (code != "HK00100" && code != "NSQNTR") return std::nullopt;
      BookQuote q;
      q.name = code == "HK00100" ? "港湾控股" : "Quanter Systems";
      q.decimals = 3;
      q.last = code == "HK00100" ? 135000 : 187350;
      q.lot = code == "HK00100" ? 100 : 1;
      return q;
    });
  }
  // The defaults make an unconfirmed buy. Everything goes to one account, which its first request
  // seeds with 100000 HKD and 8000 USD.
  Fields order(const char* exchange, const char* code, const char* price, const char* quantity, const char* type,
               const char* confirm = "N", const char* side = "0") {
    return desk.answer(15006, {{"1026", side}, {"1004", exchange}, {"1036", code}, {"1041", price}, {"1040", quantity},
                               {"1314", "N"}, {"1315", confirm}, {"1316", type}, {"1317", ""}, {"5004", "0"}},
                       "hk8001");
  }
  // GoogleTest builds a new fixture for each test, so balances start afresh and the first order
  // placed is H1001 again.
  TradeGatewayHongKong desk;
};

TEST_F(HongKongDeskTest, OrdersAreCheckedAgainstMarketTypeHandsAndMoney) {
  struct Case {
    const char *exchange, *code, *price, *quantity, *type, *refusal;
  };
  // Each case passes the checks that come before its own. The 800 shares are whole lots at an
  // allowed price, but cost 108000 against 100000 in cash.
  for (const Case& c : {Case{"", "000001", "10", "100", "0", "交易所与证券代码不符"},
                        Case{"US", "00100", "135", "100", "L", "交易所与证券代码不符"},
                        Case{"HKEX", "00100", "135", "100", "L", "不支持的委托方式"},
                        Case{"HKEX", "00100", "135", "150", "E", "委托数量必须为每手100股的整数倍"},
                        Case{"HKEX", "00100", "135", "800", "E", "可用资金不足"},
                        Case{"HKEX", "00100", "0", "100", "E", "委托价格必须大于0"}})
    EXPECT_EQ(value(order(c.exchange, c.code, c.price, c.quantity, c.type), "21009"), c.refusal) << c.code;
  EXPECT_TRUE(desk.account("hk8001").orders.empty());
  const Fields placed = order("HKEX", "00100", "135.000", "100", "E");
  // The first number is still free after six refusals, which shows that a refused order does not
  // use one up.
  EXPECT_EQ(value(placed, "1042"), "H1001");
  // 100 shares at 135 freeze 13500. The dollar order below needs 7494 of the 8000 USD, so it
  // passes although it is frozen in another currency.
  EXPECT_EQ(desk.account("hk8001").frozen.at("HKD"), 13500);
  // US dollars pay for US codes.
  EXPECT_EQ(value(order("US", "QNTR", "187.350", "40", "L"), "1042"), "H1002");
}

// Prices and quantities are plain decimal digits: a "nan" price once froze NaN dollars, after
// which every buy passed the money check.
TEST_F(HongKongDeskTest, PricesAndQuantitiesThatAreNoPlainNumbersAreRefusedAndMoveNoMoney) {
  // Forty digits are far more than a 64-bit integer holds, so this text tests overflow in prices
  // and quantities alike.
  const std::string fortyDigits(40, '9');
  // Covers words, signs, exponents, hexadecimal, spaces, separators, an empty text and a non-zero
  // fourth decimal. The quantity is valid throughout, so the refusal can only come from the price.
  for (const std::string& price : std::vector<std::string>{"nan", "NAN", "inf", "-inf", "-1", "-135", "1e400", "1.35e2", "135.0001", "12.3456",
                                  fortyDigits, "0." + fortyDigits, " 135", "135 ", "+135", "0x87", "135,000", "..",
                                  "1.3.5", "", "135元"}) {
    const Fields refused = order("HKEX", "00100", price.c_str(), "100", "E");
    EXPECT_EQ(value(refused, "21008"), "-55") << "price \"" << price << "\"";
    EXPECT_EQ(value(refused, "21009"), "委托价格不正确") << "price \"" << price << "\"";
  }
  // "100.0" is refused although its value is whole, since a count takes digits alone. The price is
  // valid here, and the quantity is checked before it.
  for (const std::string& quantity : std::vector<std::string>{"nan", "inf", "-100", "1e2", "100.0", "100.5", " 100", "+100", "0x64", fortyDigits, ""}) {
    const Fields refused = order("HKEX", "00100", "135.000", quantity.c_str(), "E");
    EXPECT_EQ(value(refused, "21008"), "-54") << "quantity \"" << quantity << "\"";
  }
  // Also for a sale, and for an order without price (its quantity is still read).
  EXPECT_EQ(value(order("HKEX", "00100", "nan", "100", "E", "N", "1"), "21008"), "-55");
  // The empty price would be refused for a limit order, but type "A" does not read it, so the
  // quantity is what fails.
  EXPECT_EQ(value(order("HKEX", "00100", "", "-100", "A"), "21008"), "-54");
  // A copy taken now, so the orders placed further down do not change what is compared here.
  const TradeGatewayHongKong::Account untouched = desk.account("hk8001");
  EXPECT_TRUE(untouched.orders.empty());
  EXPECT_EQ(untouched.cash.at("HKD"), 100000);
  // The refusals come before the frozen map is touched, so it may hold no HKD entry and a bare
  // at() would throw.
  EXPECT_EQ(untouched.frozen.count("HKD") ? untouched.frozen.at("HKD") : 0.0, 0.0);
  EXPECT_EQ(untouched.positions.at(0).available, 2000) << "no shares held for a refused sale";
  // The checks of money still hold afterwards, and trailing zeros finer than the step are no harm.
  EXPECT_EQ(value(order("HKEX", "00100", "135", "800", "E"), "21009"), "可用资金不足");
  // A fourth decimal is accepted when it is zero, unlike "135.0001" above.
  EXPECT_EQ(value(order("HKEX", "00100", "135.0000", "100", "E"), "1042"), "H1001");
  EXPECT_EQ(desk.account("hk8001").frozen.at("HKD"), 13500);
}

TEST_F(HongKongDeskTest, AFarPriceGetsTheMessageUntilConfirmedAndCancellingTwiceCancelsOnce) {
  // 100 is 35 away from the latest 135, beyond the 13.5 allowed.
  const Fields warned = order("HKEX", "00100", "100.000", "100", "E");
  EXPECT_EQ(value(warned, "1208"), TradeGatewayHongKong::kDeviationMessage);
  EXPECT_EQ(value(warned, "1042"), "");
  EXPECT_TRUE(desk.account("hk8001").orders.empty());
  // The same order with "Y" in 1315 is placed and freezes 10000.
  const std::string number = value(order("HKEX", "00100", "100.000", "100", "E", "Y"), "1042");
  ASSERT_EQ(desk.account("hk8001").orders.size(), 1u);
  EXPECT_EQ(records(desk.answer(15012, {{"1206", "0"}, {"1277", "20"}, {"1319", ""}}, "hk8001")), 1u);
  EXPECT_EQ(value(desk.answer(15008, {{"1042", number}}, "hk8001"), "1043"), "CAN");
  // The first cancellation changed the status from "Q", so the second finds nothing resting.
  EXPECT_EQ(value(desk.answer(15008, {{"1042", number}}, "hk8001"), "21009"), "该委托不可撤销");
  EXPECT_EQ(value(desk.answer(15008, {{"1042", ""}}, "hk8001"), "21009"), "该委托不可撤销");
  // Releasing the money twice would leave -10000 here. The entry itself stays in the map, so at()
  // finds it.
  EXPECT_EQ(desk.account("hk8001").frozen.at("HKD"), 0);
  EXPECT_EQ(records(desk.answer(15012, {{"1206", "0"}, {"1277", "20"}, {"1319", ""}}, "hk8001")), 0u);
}

TEST_F(HongKongDeskTest, RatesBalancesAndPositions) {
  EXPECT_EQ(records(desk.answer(15050, {}, "hk8001")), 2u);
  // The flag is read at each answer, so it takes effect for an account that already exists.
  desk.setUsdRateMissing(true);
  const Fields rates = desk.answer(15050, {}, "hk8001");
  EXPECT_EQ(records(rates), 1u);
  EXPECT_EQ(value(rates, "1311"), "CNY");
  // Only the Hong Kong dollar balance counts as available, so the USD and CNY cash do not show.
  EXPECT_EQ(value(desk.answer(15004, {}, "hk8001"), "1078"), "100000.00");
  EXPECT_EQ(records(desk.answer(15052, {}, "hk8001")), 3u);
  const Fields positions = desk.answer(15002, {{"1206", "0"}, {"1277", "0"}}, "hk8001");
  // The total in 1289 and the number of records sent agree because a count of 0 asks for the whole
  // list.
  EXPECT_EQ(value(positions, "1289"), "5");
  EXPECT_EQ(records(positions), 5u);
  // The begin date is later than the end date, so the request is refused before any order is
  // looked at.
  EXPECT_EQ(value(desk.answer(15018, {{"1206", "0"}, {"1277", "20"}, {"1022", "20261231"}, {"1023", "20260101"},
                                      {"1319", ""}, {"1043", ""}},
                              "hk8001"),
                  "21009"),
            "开始日期不能大于结束日期");
}

}  // namespace TradeGatewayHongKong_test
}  // namespace quillon::tradegateway
