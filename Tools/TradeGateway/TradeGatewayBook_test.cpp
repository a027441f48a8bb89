// The gateway's cash accounts: checks of an order, the matching rule, cancellation, the
// suitability message, the quantities it reports and the lists of orders, deals and allotments.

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

// The values of `tag` in the records of a list reply, joined by " ", and the total.
std::string column(const Fields& reply, const char* tag) {
  std::string out;
  for (const auto& [t, v] : reply)
    if (t == tag) out += (out.empty() ? "" : " ") + v;
  return out + " (" + valueOf(reply, "1289").value_or("-") + ")";
}

TEST_F(TradeGatewayBookTest, TheDaysListsHoldTheRestingTheFilledAndTheCancelledOrders) {
  book.setClock([] { return int64_t{1741141800}; });  // 2025-03-05 10:30 in Beijing
  const std::string resting = value(order(0, "600100", "10.40", "100"), "1042");
  const std::string filled = value(order(0, "600100", "10.60", "200"), "1042");  // the latest 10.50 reached it
  const std::string sold = value(order(1, "600100", "10.70", "100"), "1042");
  EXPECT_EQ(value(book.answer(11114, {{"1042", sold}}, account), "1208"), "撤单请求已提交");
  // A cancellation that arrives again finds nothing to cancel.
  EXPECT_EQ(value(book.answer(11114, {{"1042", sold}}, account), "21009"), "该委托不可撤单");

  const Fields page = {{"1206", "0"}, {"1277", "15"}};
  EXPECT_EQ(column(book.answer(11132, page, account), "1042"), resting + " (1)");
  EXPECT_EQ(column(book.answer(11134, page, account), "1042"), resting + " " + filled + " " + sold + " (3)");
  EXPECT_EQ(column(book.answer(11134, page, account), "1043"), "已报 已成 已撤 (3)");
  EXPECT_EQ(column(book.answer(11134, page, account), "1038"), "20250305 20250305 20250305 (3)");
  const Fields deals = book.answer(11140, page, account);
  EXPECT_EQ(column(deals, "1042"), filled + " (1)");
  EXPECT_EQ(column(deals, "1049"), "2120.00 (1)");
  EXPECT_EQ(column(deals, "1045"), "20250305 (1)");
  // The cancellable record carries what a cancellation sends back.
  const Fields cancellable = book.answer(11132, page, account);
  EXPECT_EQ(value(cancellable, "1019") + " " + value(cancellable, "1003") + " " + value(cancellable, "1026") + " " +
                value(cancellable, "1800"),
            "A1 3 0 CB" + resting);
}

TEST_F(TradeGatewayBookTest, RangesOfEarlierDaysIncludeBothEndsAndABackwardRangeIsRefused) {
  book.setClock([] { return int64_t{1741141800}; });  // 2025-03-05 10:30 in Beijing
  GatewayAccount demo;
  demo.account = "880001";  // its earlier orders: 01-19, 02-13 (cancelled), 02-21, 03-02
  struct Case {
    int function;
    const char* begin;
    const char* end;
    const char* tag;
    const char* expected;  // the tag's values and the total, or the refusal text
  };
  const Case cases[] = {
      {11136, "20250203", "20250305", "1038", "20250213 20250221 20250302 (3)"},
      {11136, "20250119", "20250119", "1038", "20250119 (1)"},
      {11136, "20250120", "20250212", "1038", " (0)"},
      {11136, "20250306", "20250305", "21009", "开始日期不能大于结束日期"},
      {11136, "2025-03-01", "20250305", "21009", "查询日期不正确"},
      {11142, "20250203", "20250305", "1045", "20250221 20250302 (2)"},
      {11142, "20250101", "20250305", "1026", "0 1 0 (3)"},
      {11148, "20250203", "20250305", "1057", "100023451 (1)"},
      {11148, "20250101", "20250305", "1058", "2 4 (2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.function) + " " + c.begin + ".." + c.end);
    const Fields reply =
        book.answer(c.function, {{"1206", "0"}, {"1277", "15"}, {"1022", c.begin}, {"1023", c.end}}, demo);
    EXPECT_EQ(std::string(c.tag) == "21009" ? value(reply, "21009") : column(reply, c.tag), c.expected);
  }
  // Pages of the whole range: the second and third of four.
  const Fields page = book.answer(11136, {{"1206", "1"}, {"1277", "2"}, {"1022", "20250101"}, {"1023", "20250305"}}, demo);
  EXPECT_EQ(column(page, "1038"), "20250213 20250221 (4)");
}

// The credit account of a margin login is a book of its own: its capital marks the renminbi
// record after the dollar ones, a suspended position has no market value, and the collateral
// order takes only "0" / "1" flags.
TEST_F(TradeGatewayBookTest, TheCreditBookOfAMarginLogin) {
  GatewayAccount demo;
  demo.account = "880001";
  demo.shareholders = account.shareholders = {{"A123456789", "张三", "3", "1"}, {"0123456789", "张三", "2", "1"}};
  const Fields capital = book.answer(12132, {{"1028", ""}, {"1234", "1"}}, demo, true);
  EXPECT_EQ(column(capital, "1028"), "1 2 0 (3)");
  EXPECT_EQ(column(capital, "1415"), "0 0 1 (3)");
  EXPECT_EQ(column(capital, "1078"), "5000.00 8000.00 300000.00 (3)");

  const Fields positions = book.answer(12130, {{"1206", "0"}, {"1277", "15"}}, demo, true);
  EXPECT_EQ(column(positions, "1036"), "000100 600100 600999 (3)");
  EXPECT_EQ(column(positions, "1040"), "800 1250 300 (3)");
  // Only the quoted position has a market value (this price source knows 600100 alone).
  EXPECT_EQ(column(positions, "1065"), "13125.00 (3)");
  EXPECT_EQ(column(positions, "1037"), "江岳银行 回环停牌 (3)");
  // The cash book stays apart.
  EXPECT_EQ(column(book.answer(11146, {{"1206", "0"}, {"1277", "15"}}, demo), "1040"), "500 2000 (2)");
  // Not a credit function on the credit book, nor a credit one on the cash book.
  EXPECT_EQ(value(book.answer(11116, {}, demo, true), "21009"), "不支持的功能号");
  EXPECT_EQ(value(book.answer(12130, {}, demo), "21009"), "不支持的功能号");

  auto collateral = [&](const char* suitable, const char* forced) {
    return book.answer(12134,
                       {{"1026", "0"}, {"1021", "3"}, {"1019", "A123456789"}, {"1003", "3"}, {"1036", "600100"},
                        {"1041", "10.50"}, {"1029", "1"}, {"1040", "100"}, {"1396", suitable}, {"1515", forced}},
                       demo, true);
  };
  EXPECT_EQ(value(collateral("", "0"), "21009"), "委托标志1396不正确");
  EXPECT_EQ(value(collateral("1", "2"), "21009"), "委托标志1515不正确");
  EXPECT_NE(value(collateral("1", "0"), "1042"), "-");
  EXPECT_EQ(book.account(TradeGatewayBook::creditKey("880001")).orders.size(), 1u);
  EXPECT_TRUE(book.account("880001").orders.empty());

  // Margin trades: financing within the quota, short sales within the lendable quantity.
  auto available = [&](const char* kind, const char* code) {
    return value(book.answer(12124, {{"1036", code}, {"1041", "10.00"}, {"1028", "0"}, {"1026", kind}}, demo, true),
                 "1462");
  };
  EXPECT_EQ(available("1", "600100"), "20000");  // 200,000.00 at 10.00
  EXPECT_EQ(available("2", "600100"), "3000");
  EXPECT_EQ(available("2", "300400"), "0");
  EXPECT_EQ(value(book.answer(12124, {{"1036", "600100"}, {"1026", "9"}}, demo, true), "21009"), "暂不支持该业务");
  auto trade = [&](const char* kind, const char* amount) {
    return book.answer(12026,
                       {{"1026", kind}, {"1021", "3"}, {"1019", "A123456789"}, {"1036", "600100"}, {"1041", "10.00"},
                        {"1028", "0"}, {"1040", amount}, {"1558", "0"}, {"1221", ""}, {"1515", ""}},
                       demo, true);
  };
  EXPECT_EQ(value(trade("1", "20100"), "21009"), "融资额度不足");
  EXPECT_NE(value(trade("1", "5000"), "1042"), "-");
  EXPECT_EQ(available("1", "600100"), "15000");
  EXPECT_EQ(value(trade("2", "3100"), "21009"), "可融券数量不足");
  EXPECT_NE(value(trade("2", "3000"), "1042"), "-");
  EXPECT_EQ(available("2", "600100"), "0");
  // Repayment by trade: the collateral sold, the owed securities bought back.
  auto owed = [&](const char* kind) {
    return value(book.answer(12124, {{"1036", "600100"}, {"1041", "10.00"}, {"1028", "0"}, {"1026", kind}}, demo, true),
                 "1568");
  };
  EXPECT_EQ(available("3", "600100"), "1350");  // 1,250 and the collateral buy above, filled
  EXPECT_EQ(owed("3"), "50000.00");            // the financing buy of 5,000 at 10.00
  EXPECT_EQ(owed("4"), "3000");                // the short sale
  EXPECT_EQ(value(trade("3", "1400"), "21009"), "可用股份不足");
  EXPECT_NE(value(trade("3", "1300"), "1042"), "-");
  EXPECT_EQ(available("3", "600100"), "50");
}

// Collateral moves between the cash and the credit book of one account: the quantity leaves the
// source at once, a cancellation gives it back (once), and the transfer reaches the other book
// with the next day's first answer. Direct repayments take effect at once.
TEST_F(TradeGatewayBookTest, CollateralTransfersDirectRepaymentsAndTheBalanceSheet) {
  GatewayAccount demo;
  demo.account = "880001";
  demo.shareholders = {{"A123456789", "张三", "3", "1"}, {"0123456789", "张三", "2", "1"}};
  int64_t now = 1741141800;  // 2025-03-05 10:30 Beijing
  book.setClock([&] { return now; });
  auto quantity = [&](const char* kind, const char* code) {
    return value(book.answer(12124, {{"1036", code}, {"1041", ""}, {"1028", "0"}, {"1026", kind}}, demo, true), "1462");
  };
  EXPECT_EQ(quantity("7", "600100"), "2000");  // the cash book's
  EXPECT_EQ(quantity("8", "600100"), "1250");  // the credit book's
  auto positions = [&](const char* type) {
    return column(book.answer(12350, {{"1036", ""}, {"1552", type}, {"1206", "0"}, {"1277", "15"}}, demo, true), "1040");
  };
  EXPECT_EQ(positions("0"), "500 2000 (2)");
  EXPECT_EQ(positions("1"), "800 1250 300 (3)");

  auto transfer = [&](const char* direction, const char* holder, const char* amount, const char* ordinary = "") {
    return book.answer(12150,
                       {{"1026", direction}, {"1021", "3"}, {"1019", holder}, {"1036", "600100"}, {"1040", amount},
                        {"1661", ordinary}, {"1715", ""}},
                       demo, true);
  };
  struct Refusal {
    const char* direction;
    const char* holder;
    const char* amount;
    const char* ordinary;
    const char* text;
  };
  const Refusal refusals[] = {{"3", "A123456789", "100", "", "划转方向不正确"},
                              {"1", "0123456789", "100", "", "股东账号与证券市场不符"},
                              {"1", "A123456789", "100", "0123456789", "普通股东账号与证券市场不符"},
                              {"1", "A123456789", "0", "", "划转数量不正确"},
                              {"1", "A123456789", "2001", "", "可划转数量不足"},
                              {"2", "A123456789", "1251", "", "可划转数量不足"}};
  for (const Refusal& r : refusals)
    EXPECT_EQ(value(transfer(r.direction, r.holder, r.amount, r.ordinary), "21009"), r.text) << r.text;
  const std::string in = value(transfer("1", "A123456789", "300", "A123456789"), "1042");
  const std::string out = value(transfer("2", "A123456789", "50"), "1042");
  EXPECT_EQ(quantity("7", "600100"), "1700");
  EXPECT_EQ(quantity("8", "600100"), "1200");
  const auto cancellable = [&] {
    return column(book.answer(12180, {{"1206", "0"}, {"1277", "15"}, {"1214", "1"}}, demo, true), "1042");
  };
  EXPECT_EQ(cancellable(), in + " " + out + " (2)");
  auto cancel = [&](const std::string& number) {
    return value(book.answer(12182, {{"1212", "1"}, {"1042", number}}, demo, true), "1208");
  };
  EXPECT_EQ(cancel(out), "撤单请求已提交");
  EXPECT_EQ(cancel(out), "-");  // refused the second time
  EXPECT_EQ(quantity("8", "600100"), "1250");
  EXPECT_EQ(cancellable(), in + " (1)");
  // The next day the transfer in has settled.
  now += 86400;
  EXPECT_EQ(quantity("7", "600100"), "1700");
  EXPECT_EQ(quantity("8", "600100"), "1550");
  EXPECT_EQ(positions("0"), "500 1700 (2)");

  // Direct repayments: money against the financing debt, held securities against the owed ones.
  auto trade = [&](const char* kind, const char* price, const char* amount) {
    return book.answer(12026,
                       {{"1026", kind}, {"1021", "3"}, {"1019", "A123456789"}, {"1036", "600100"}, {"1041", price},
                        {"1028", "0"}, {"1040", amount}, {"1558", "0"}, {"1221", ""}, {"1515", ""}},
                       demo, true);
  };
  ASSERT_NE(value(trade("1", "10.00", "1000"), "1042"), "-");
  ASSERT_NE(value(trade("2", "10.00", "300"), "1042"), "-");
  auto owed = [&](const char* kind) {
    return value(book.answer(12124, {{"1036", "600100"}, {"1041", ""}, {"1028", "0"}, {"1026", kind}}, demo, true), "1568");
  };
  EXPECT_EQ(owed("5"), "10000.00");
  EXPECT_EQ(owed("6"), "300");
  EXPECT_EQ(value(book.answer(12326, {{"1206", "0"}, {"1277", "10"}, {"1028", "0"}}, demo, true), "1568"), "10000.00");
  EXPECT_EQ(value(trade("5", "10000.01", ""), "21009"), "还款金额超过融资负债");
  EXPECT_NE(value(trade("5", "4000.00", ""), "1042"), "-");
  EXPECT_EQ(owed("5"), "6000.00");
  EXPECT_EQ(value(trade("6", "", "301"), "21009"), "还券数量超过融券负债");
  EXPECT_NE(value(trade("6", "", "300"), "1042"), "-");
  EXPECT_EQ(owed("6"), "0");
  EXPECT_EQ(quantity("8", "600100"), "1250");  // 1,550 less the 300 returned
}

}  // namespace TradeGatewayBook_test
}  // namespace quillon::tradegateway
