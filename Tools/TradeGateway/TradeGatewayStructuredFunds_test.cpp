// The gateway's listed and structured funds answered directly: the checks of a listed-fund order
// in their order, the money and shares it moves, the structured order's checks, the resting-only
// order list and a cancellation that arrives twice.

#include "TradeGatewayStructuredFunds.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::tradegateway {
namespace TradeGatewayStructuredFunds_test {

class StructuredFundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    account.account = "880001";
    account.shareholders = {{"A123456789", "张三", "3", "1"}, {"0123456789", "张三", "2", "1"}};
    book.setPriceSource([](const std::string& code) -> std::optional<BookQuote> {
      if (code != "159100" && code != "150100" && code != "150101") return std::nullopt;
      BookQuote q;
      q.name = code;
      q.decimals = 3;
      q.last = 1000;
      q.prevClose = 1000;
      q.limitUp = 1100;
      q.limitDown = 900;
      return q;
    });
    BookAccount start;
    start.moneyCents = 100000;  // 1,000.00
    book.setAccount("880001", start);
  }
  Fields listed(const char* side, const char* code, const char* holder, const char* market, const char* amount) {
    return funds.answer(12018, {{"1026", side}, {"1021", market}, {"1019", holder}, {"1003", "0"}, {"1036", code},
                                {"1041", ""}, {"1040", amount}},
                        account);
  }
  static std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }

  TradeGatewayBook book;
  TradeGatewayStructuredFunds funds{book};
  GatewayAccount account;
};

TEST_F(StructuredFundsTest, ListedFundOrdersAreCheckedInOrder) {
  struct Case {
    const char* what;
    const char* side;
    const char* code;
    const char* holder;
    const char* amount;
    const char* refusal;  // 21009, or "-" for an order taken
  };
  const Case cases[] = {
      {"not a listed fund", "0", "600100", "0123456789", "100", "该代码不是场内基金"},
      {"the Shanghai account for a Shenzhen fund", "0", "159100", "A123456789", "100", "股东账号不存在"},
      {"no amount", "0", "159100", "0123456789", "0", "申购金额无效"},
      {"more money than there is", "0", "159100", "0123456789", "1000.01", "可用资金不足"},
      {"shares in part", "1", "159100", "0123456789", "1.5", "赎回份额无效"},
      {"more shares than held", "1", "159100", "0123456789", "20001", "可赎份额不足"},
      {"a subscription", "0", "159100", "0123456789", "999.5", "-"},
      {"a redemption", "1", "159100", "0123456789", "20000", "-"},
      {"the shares already redeemed", "1", "159100", "0123456789", "1", "可赎份额不足"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Fields answer = listed(c.side, c.code, c.holder, c.code[0] == '1' ? "2" : "3", c.amount);
    EXPECT_EQ(value(answer, "21009"), c.refusal);
    if (std::string(c.refusal) == "-") {
      EXPECT_NE(value(answer, "1042"), "-");
    }
  }
  EXPECT_EQ(book.account("880001").moneyCents, 50);  // 1,000.00 less 999.50
}

TEST_F(StructuredFundsTest, StructuredOrdersRestAndCancelOnce) {
  auto order = [&](const char* code, const char* price, const char* quantity) {
    return funds.answer(12906, {{"1026", "4"}, {"1021", "2"}, {"1019", "0123456789"}, {"1090", code}, {"1041", price},
                                {"1040", quantity}, {"1396", ""}, {"2315", "0"}},
                        account);
  };
  EXPECT_EQ(value(order("600100", "1.000", "100"), "21009"), "该代码不是分级基金");
  EXPECT_EQ(value(order("150100", "1.200", "100"), "21009"), "委托价格超出涨跌停限制");
  EXPECT_EQ(value(order("150100", "1.000", "150"), "21009"), "委托数量必须为100份的整数倍");
  EXPECT_EQ(value(order("150100", "1.000", "1100"), "21009"), "可用资金不足");
  const std::string number = value(order("150100", "1.000", "900"), "1042");
  ASSERT_NE(number, "-");

  auto list = [&](const char* flag) {
    return funds.answer(12912, {{"1972", ""}, {"1214", flag}, {"1206", "0"}, {"1277", "0"}}, account);
  };
  // The resting order seeded for the account and the new one.
  EXPECT_EQ(value(list("1"), "1289"), "2");
  std::string back;
  const Fields all = list("1");
  for (size_t i = 0; i + 1 < all.size(); ++i)
    if (all[i].first == "1042" && all[i].second == number)
      for (size_t j = i; j < all.size(); ++j)
        if (all[j].first == "1800") {
          back = all[j].second;
          break;
        }
  ASSERT_FALSE(back.empty());
  auto cancel = [&](const std::string& b) {
    return funds.answer(12910, {{"1042", number}, {"1800", b}, {"2315", "0"}}, account);
  };
  EXPECT_EQ(value(cancel("wrong"), "21009"), "该委托不能撤单");
  EXPECT_EQ(value(cancel(back), "1208"), "撤单请求已提交");
  EXPECT_EQ(value(cancel(back), "21009"), "该委托不能撤单");
  EXPECT_EQ(value(list("1"), "1289"), "1");
  EXPECT_EQ(value(list("0"), "1289"), "2");
}

}  // namespace TradeGatewayStructuredFunds_test
}  // namespace quillon::tradegateway
