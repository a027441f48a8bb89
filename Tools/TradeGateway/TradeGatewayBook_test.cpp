// The gateway's cash accounts: checks of an order, the matching rule, cancellation, the
// suitability message and the quantities it reports.

#include "TradeGatewayBook.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayBook_test {

class TradeGatewayBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    account.account = "T1";
    account.shareholders = {{"A1", "甲", "3", "1"}, {"B1", "甲", "2", "1"}};
    book.setPriceSource([this](const std::string& code) -> std::optional<BookQuote> {
      if (code != "600100" && code != "300400") return std::nullopt;
      BookQuote q;
      q.name = code == "600100" ? "江岳银行" : "瑞博生物";
      q.last = last;
      q.prevClose = 1000;
      q.limitUp = 1100;
      q.limitDown = 900;
      return q;
    });
    BookAccount start;
    start.moneyCents = 10000000;  // 100,000.00
    book.setAccount("T1", start);
  }

  Fields order(int side, const std::string& code, const std::string& price, const std::string& amount,
               const std::string& holder = "", const std::string& forced = "0") {
    return book.answer(11116,
                       {{"1026", std::to_string(side)}, {"1019", holder.empty() ? (code[0] == '6' ? "A1" : "B1") : holder},
                        {"1036", code}, {"1041", price}, {"1040", amount}, {"1515", forced}},
                       account);
  }
  static std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }

  TradeGatewayBook book;
  GatewayAccount account;
  int64_t last = 1050;
};

TEST_F(TradeGatewayBookTest, OrdersAreCheckedInOrder) {
  struct Case {
    const char* what;
    int side;
    const char* code;
    const char* price;
    const char* amount;
    const char* holder;
    const char* error;  // 21009, or "-" for a placed order
  };
  const Case cases[] = {
      {"unknown code", 0, "600999", "10.00", "100", "A1", "证券代码不存在"},
      {"a Shenzhen account for a Shanghai code", 0, "600100", "10.00", "100", "B1", "股东账号与证券市场不符"},
      {"above the limit-up", 0, "600100", "11.01", "100", "", "委托价格超出涨跌停限制"},
      {"finer than the price step", 0, "600100", "10.001", "100", "", "委托价格不正确"},
      {"not whole lots", 0, "600100", "10.00", "150", "", "委托数量必须为100股的整数倍"},
      {"more than the money", 0, "600100", "10.00", "10100", "", "可用资金不足"},
      {"selling what is not held", 1, "600100", "10.00", "100", "", "可用股份不足"},
      {"a buy the money pays", 0, "600100", "10.00", "10000", "", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Fields reply = order(c.side, c.code, c.price, c.amount, c.holder);
    EXPECT_EQ(value(reply, "21009"), c.error);
  }
  EXPECT_EQ(book.account("T1").orders.size(), 1u);
}

TEST_F(TradeGatewayBookTest, AnOrderFillsWhenThePriceReachesItsLimitAndCanBeCancelledBefore) {
  // 10.40 below the latest 10.50: rests, its money frozen.
  const std::string resting = value(order(0, "600100", "10.40", "1000"), "1042");
  const std::string other = value(order(0, "600100", "10.30", "100"), "1042");
  EXPECT_NE(resting, "-");
  EXPECT_EQ(book.account("T1").frozenCents, 1040000 + 103000);
  auto maxBuy = book.answer(11110, {{"1036", "600100"}, {"1041", "10.00"}}, account);
  EXPECT_EQ(value(maxBuy, "1061"), "8800");  // (100,000 - 11,430) / 1,000 per lot, whole lots

  last = 1040;  // reached: the next answer fills the first one whole at its limit
  auto positions = book.answer(11146, {{"1206", "0"}, {"1277", "15"}}, account);
  EXPECT_EQ(value(positions, "1040"), "1000");
  EXPECT_EQ(value(positions, "1061"), "1000");
  EXPECT_EQ(book.account("T1").moneyCents, 10000000 - 1040000);

  EXPECT_EQ(value(book.answer(11114, {{"1042", other}}, account), "1208"), "撤单请求已提交");
  EXPECT_EQ(book.account("T1").frozenCents, 0);
  EXPECT_EQ(value(book.answer(11114, {{"1042", resting}}, account), "21009"), "该委托不可撤单");

  // A sell above the latest rests and holds its quantity; the odd remainder may go whole.
  EXPECT_NE(value(order(1, "600100", "10.60", "1000"), "1042"), "-");
  EXPECT_EQ(value(book.answer(11110, {{"1036", "600100"}, {"1026", "1"}}, account), "1061"), "0");
}

TEST_F(TradeGatewayBookTest, ASuitabilityCodeIsAnsweredWithTheMessageUntilTheOrderIsForced) {
  const Fields first = order(0, "300400", "10.00", "100");
  EXPECT_EQ(value(first, "1208"), TradeGatewayBook::kSuitabilityMessage);
  EXPECT_EQ(value(first, "1042"), "");
  EXPECT_TRUE(book.account("T1").orders.empty());
  const Fields forced = order(0, "300400", "10.00", "100", "", "1");
  EXPECT_EQ(value(forced, "1208"), "-");
  EXPECT_NE(value(forced, "1042"), "");
  EXPECT_EQ(book.account("T1").orders.size(), 1u);
}

TEST_F(TradeGatewayBookTest, TheQuoteCarriesTheLimitsTheLevelsAndThePrecision) {
  const Fields q = book.answer(11102, {{"1003", "0"}, {"1036", "600100"}}, account);
  EXPECT_EQ(value(q, "1172") + " " + value(q, "1173") + " " + value(q, "1181") + " " + value(q, "1021"),
            "11.00 9.00 10.50 3");
  EXPECT_EQ(value(q, "1160"), "0.00");
  EXPECT_EQ(value(q, "1159"), "-");
  // The precision follows the list as a loose field.
  EXPECT_EQ(q.back().first, "3801");
  EXPECT_EQ(q.back().second, "2");
  EXPECT_EQ(value(book.answer(11102, {{"1036", "000000"}}, account), "21008"), "-40");
}

}  // namespace TradeGatewayBook_test
}  // namespace quillon::tradegateway
