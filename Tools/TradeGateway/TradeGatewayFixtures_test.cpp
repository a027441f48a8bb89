// The fixed answers of the credit-account and Hong Kong functions.

#include "TradeGatewayFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::tradegateway {
namespace TradeGatewayFixtures_test {

std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }

size_t records(const Fields& f) {
  return size_t(std::count_if(f.begin(), f.end(), [](const auto& field) { return field.first == "21002"; }));
}

TEST(TradeGatewayFixtures, ListsOrdersAndQueriesOfTheCreditAndHongKongFamilies) {
  GatewayAccount credit;
  credit.account = "880001";
  credit.shareholders = {{"A123456789", "张三", "3", "1"}};
  GatewayAccount hongKong;
  hongKong.account = "hk8001";
  hongKong.hongKong = true;

  // A credit position list from its start, at most the asked number, with the total.
  const auto page = fixtureAnswer(12130, {{"1019", ""}, {"1036", ""}, {"1206", "1"}, {"1277", "5"}}, credit);
  ASSERT_TRUE(page);
  EXPECT_EQ(value(*page, "21004"), "12131");
  EXPECT_EQ(value(*page, "1289"), "2");
  EXPECT_EQ(records(*page), 1u);
  EXPECT_EQ(value(*page, "1036"), "000001");
  EXPECT_EQ(value(*page, "1019"), "A123456789");
  // A start past the end is an empty list, not an error.
  EXPECT_EQ(records(*fixtureAnswer(12130, {{"1206", "9"}, {"1277", "5"}}, credit)), 0u);

  // Orders answer distinct contract numbers.
  const auto first = fixtureAnswer(12134, {{"1026", "0"}, {"1036", "600000"}, {"1040", "100"}}, credit);
  const auto second = fixtureAnswer(15006, {{"1026", "1"}, {"1036", "00700"}, {"1040", "100"}}, hongKong);
  ASSERT_TRUE(first && second);
  EXPECT_NE(value(*first, "1042"), "-");
  EXPECT_NE(value(*first, "1042"), value(*second, "1042"));

  // Other queries answer the capital of the account's kind.
  EXPECT_EQ(value(*fixtureAnswer(12132, {{"1028", "0"}, {"1234", "1"}}, credit), "1028"), "0");
  EXPECT_EQ(value(*fixtureAnswer(15014, {{"1032", "x"}}, hongKong), "1028"), "2");

  // Functions of other families are not answered here.
  EXPECT_FALSE(fixtureAnswer(11116, {{"1026", "0"}}, credit));
  EXPECT_FALSE(fixtureAnswer(11900, {{"1088", "022"}}, credit));
}

}  // namespace TradeGatewayFixtures_test
}  // namespace quillon::tradegateway
