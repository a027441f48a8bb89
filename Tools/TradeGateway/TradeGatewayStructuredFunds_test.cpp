// The gateway's listed and structured funds answered directly: the checks of a listed-fund order
// in their order, the money and shares it moves, the structured order's checks, the resting-only
// order list and a cancellation that arrives twice; on-exchange subscription and redemption at the
// gateway's own net value, the family look-up, splits and merges with their lots, and the lists
// of deals and of a date range.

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

// The shares the exchange does not list are quoted here, and so is what the free money buys of
// them; the exchange's own shares are the book's.
TEST_F(StructuredFundsTest, TheMaximumBuyOfTheSharesQuotedHere) {
  const Fields maximum = {{"1021", "3"}, {"1019", "A123456789"}, {"1003", ""}, {"1036", "502012"},
                          {"1041", "1.088"}, {"1078", "0"}, {"1247", "0"}, {"1026", ""}};
  EXPECT_TRUE(TradeGatewayStructuredFunds::answers(11110, maximum));
  EXPECT_EQ(value(funds.answer(11110, maximum, account), "1061"), "900");  // 1,000.00 / 108.80 a lot
  Fields unpriced = maximum;
  unpriced[4].second = "";
  EXPECT_EQ(value(funds.answer(11110, unpriced, account), "21009"), "委托价格不正确");
  Fields listed = maximum;
  listed[3].second = "150100";
  EXPECT_FALSE(TradeGatewayStructuredFunds::answers(11110, listed));
  listed[3].second = "159300";
  EXPECT_FALSE(TradeGatewayStructuredFunds::answers(11110, listed));
}

TEST_F(StructuredFundsTest, SubscriptionAndRedemptionBookAtTheGatewaysNetValue) {
  BookAccount rich;
  rich.moneyCents = 5000000;  // 50,000.00
  book.setAccount("880001", rich);
  auto order = [&](const char* kind, const char* code, const char* price, const char* amount) {
    return funds.answer(12906, {{"1026", kind}, {"1021", "2"}, {"1019", "0123456789"}, {"1090", code}, {"1041", price},
                                {"1040", amount}, {"1396", ""}, {"2315", "0"}},
                        account);
  };
  struct Case {
    const char* what;
    const char* kind;
    const char* code;
    const char* amount;
    const char* refusal;
  };
  const Case cases[] = {
      {"a class is not subscribed on the exchange", "2", "150100", "1000", "该基金不能场内申购赎回"},
      {"no money", "2", "161100", "0", "申购金额无效"},
      {"less than a unit", "2", "161100", "1.02", "申购金额不足一份"},
      {"more money than there is", "2", "161100", "50000.01", "可用资金不足"},
      {"units in part", "3", "161100", "1.5", "赎回份额无效"},
      {"more units than available", "3", "161100", "10001", "可赎份额不足"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(value(order(c.kind, c.code, "1.0000", c.amount), "21009"), c.refusal);
  }
  // The price the request brings is not the one booked: 10,276.00 buys 10,000 units at 1.0276.
  ASSERT_NE(value(order("2", "161100", "0.0001", "10276"), "1042"), "-");
  EXPECT_EQ(book.account("880001").moneyCents, 5000000 - 1027600);
  const Fields held = funds.answer(12902, {{"1206", "0"}, {"1277", "0"}, {"1972", ""}, {"2315", "0"}}, account);
  // The subscribed units are a further record of the family, after the held ones, not available.
  EXPECT_EQ(value(held, "1289"), "6");
  auto lastOf = [&](const char* tag) {
    for (size_t i = held.size(); i-- > 0;)
      if (held[i].first == tag) return held[i].second;
    return std::string("-");
  };
  EXPECT_EQ(lastOf("1090"), "161100");
  EXPECT_EQ(lastOf("1060"), "10000");
  EXPECT_EQ(lastOf("1061"), "0");
  const Fields split = funds.answer(12922, {{"1026", "1"}, {"1021", "2"}, {"1019", "0123456789"}, {"1090", "161100"},
                                            {"1041", "1.0276"}, {"6125", "1"}},
                                    account);
  EXPECT_EQ(value(split, "1462"), "10000");
  EXPECT_EQ(value(split, "6127"), "10276.00");
  EXPECT_EQ(value(split, "6126"), "10000");
  ASSERT_NE(value(order("3", "161100", "9", "4000"), "1042"), "-");
  EXPECT_EQ(value(order("3", "161100", "9", "6001"), "21009"), "可赎份额不足");
}

TEST_F(StructuredFundsTest, TheFamilyOfAParentOrAClass) {
  auto family = [&](const char* code) {
    return funds.answer(18010, {{"1090", code}, {"1206", "0"}, {"1277", "0"}, {"1972", ""}}, account);
  };
  for (const char* code : {"161100", "150100", "150101"}) {
    SCOPED_TRACE(code);
    const Fields f = family(code);
    EXPECT_EQ(value(f, "6111"), "161100");
    EXPECT_EQ(value(f, "6112"), "150100");
    EXPECT_EQ(value(f, "6113"), "150101");
    EXPECT_EQ(value(f, "1091"), "回环分级");
    EXPECT_EQ(value(f, "6122"), "稳进分级A");
    EXPECT_EQ(value(f, "6120"), "1.0120");
    EXPECT_EQ(value(f, "6121"), "1.0380");
    EXPECT_EQ(value(f, "6119"), "1.0276");
  }
  EXPECT_EQ(value(family("600100"), "1289"), "0");
}

TEST_F(StructuredFundsTest, SplitsAndMergesKeepTheirLots) {
  auto ask = [&](int function, const char* flag, const char* code, const char* holder, const char* amount) {
    const std::string market = code[0] == '5' ? "3" : "2";
    if (function == 12922)
      return funds.answer(12922, {{"1026", flag}, {"1021", market}, {"1019", holder}, {"1090", code}, {"1041", "1"},
                                  {"6125", "1"}},
                          account);
    return funds.answer(12908, {{"1026", flag}, {"1021", market}, {"1019", holder}, {"1090", code}, {"1040", amount},
                                {"1396", ""}, {"2315", "0"}},
                        account);
  };
  struct Case {
    const char* what;
    const char* flag;
    const char* code;
    const char* holder;
    const char* amount;
    const char* refusal;
  };
  const Case cases[] = {
      {"a class is no parent", "1", "150100", "0123456789", "100", "该代码不是分级母基金"},
      {"the other market's account", "1", "161100", "A123456789", "100", "股东账号不存在"},
      {"not a multiple of 2 + 3", "1", "161100", "0123456789", "1003", "数量必须为5份的整数倍"},
      {"under 100 in Shenzhen", "1", "161100", "0123456789", "95", "分拆数量不能少于100份"},
      {"under 50,000 in Shanghai", "1", "502010", "A123456789", "20000", "分拆数量须不少于50000份且为100份的整数倍"},
      {"more than held", "1", "161100", "0123456789", "10005", "可分拆数量不足"},
      {"more than the classes make", "2", "161100", "0123456789", "10005", "可合并数量不足"},
      {"a split", "1", "161100", "0123456789", "1000", "-"},
      {"a merge", "2", "161100", "0123456789", "500", "-"},
  };
  // Merge: A 5,000 / 2 and B 5,000 / 3 make 1,666 sets of 5 units.
  EXPECT_EQ(value(ask(12922, "2", "161100", "0123456789", ""), "1462"), "8330");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(value(ask(12908, c.flag, c.code, c.holder, c.amount), "21009"), c.refusal);
  }
  // 10,000 - 1,000 + 500 parent units; A 5,000 + 400 - 200, B 5,000 + 600 - 300 make 1,766 sets.
  EXPECT_EQ(value(ask(12922, "1", "161100", "0123456789", ""), "1462"), "9500");
  EXPECT_EQ(value(ask(12922, "2", "161100", "0123456789", ""), "1462"), "8830");
}

TEST_F(StructuredFundsTest, DealsOfTodayAndOrdersOfARange) {
  const std::string today = TradeGatewayBook::dateOf(book.nowSeconds());
  const std::string longAgo = TradeGatewayBook::dateOf(book.nowSeconds() - 40 * 86400);
  auto list = [&](int function, const std::string& begin, const std::string& end) {
    Fields params = {{"1972", ""}, {"1206", "0"}, {"1277", "0"}};
    if (function != 12914) params.insert(params.begin(), {{"1022", begin}, {"1023", end}});
    return funds.answer(function, params, account);
  };
  // The demonstration account's earlier deal and subscription, and today's resting order.
  EXPECT_EQ(value(list(12914, "", ""), "1289"), "0");
  EXPECT_EQ(value(list(12920, longAgo, today), "1289"), "2");
  EXPECT_EQ(value(list(12918, longAgo, today), "1289"), "3");
  EXPECT_EQ(value(list(12918, today, today), "1289"), "1");
  EXPECT_EQ(value(list(12920, longAgo, today), "1026"), "10");
  funds.answer(12908, {{"1026", "1"}, {"1021", "2"}, {"1019", "0123456789"}, {"1090", "161100"}, {"1040", "1000"},
                       {"1396", ""}, {"2315", "0"}},
               account);
  const Fields deals = list(12914, "", "");
  EXPECT_EQ(value(deals, "1289"), "1");
  EXPECT_EQ(value(deals, "1026"), "分拆");
  EXPECT_EQ(value(deals, "1047"), "1000");
}

}  // namespace TradeGatewayStructuredFunds_test
}  // namespace quillon::tradegateway
