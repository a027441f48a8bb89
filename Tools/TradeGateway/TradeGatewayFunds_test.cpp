// The gateway's open funds: the look-up, the fund accounts at the companies, the subscription
// paid from the cash book, the suitability message and its forced form, the redemption's large
// redemption handling, the conversion's risk warnings until the risk type reaches the in fund's
// level, and the confirmation of the orders on the next trading day.

#include "TradeGatewayFunds.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayFunds_test {

class TradeGatewayFundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    account.account = "T1";
    book.setClock([this] { return now; });
    BookAccount start;
    start.moneyCents = 1000000;  // 10,000.00
    book.setAccount("T1", start);
  }
  Fields ask(int function, Fields params) { return funds.answer(function, params, account, book); }
  static std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }
  static bool refused(const Fields& f) { return valueOf(f, "21008").has_value(); }
  Fields subscribe(const std::string& code, const std::string& money, const std::string& forced = "0") {
    return ask(11900, {{"1088", "1"}, {"1090", code}, {"1093", money}, {"1396", forced == "1" ? "" : "1"},
                       {"1515", forced}, {"1255", ""}});
  }
  Fields convert(const std::string& out, const std::string& in, const std::string& shares, const std::string& risk) {
    return ask(11904, {{"1090", out}, {"1095", in}, {"1093", shares}, {"1092", shares}, {"1396", risk},
                       {"1515", risk == "1" ? "" : "1"}});
  }

  GatewayAccount account;
  TradeGatewayBook book;
  TradeGatewayFunds funds;
  int64_t now = 1782475200;  // Friday 26 June 2026, 20:00 Beijing time
};

TEST_F(TradeGatewayFundsTest, TheLookUpCarriesTheFundAndItsCompanyAndTakesTheValueSource) {
  auto f = ask(11916, {{"1206", "0"}, {"1277", "1"}, {"1090", "000100"}});
  EXPECT_EQ(value(f, "1091"), "长青混合基金");
  EXPECT_EQ(value(f, "1094"), "1.5320");
  EXPECT_EQ(value(f, "1255"), "2");
  EXPECT_EQ(value(f, "1115"), "80000001");
  EXPECT_EQ(value(f, "1089"), "长青基金");
  funds.setValueSource([](const std::string& code) -> std::optional<std::string> {
    if (code == "000100") return "1.6001";
    return std::nullopt;
  });
  EXPECT_EQ(value(ask(11916, {{"1090", "000100"}}), "1094"), "1.6001");
  EXPECT_EQ(value(ask(11916, {{"1090", "000300"}}), "1094"), "2.1050");
  EXPECT_TRUE(refused(ask(11916, {{"1090", "999999"}})));
  // No code: the catalogue's funds, a page at a time.
  const size_t all = funds.funds().size();
  ASSERT_GT(all, 2u);
  auto listed = ask(11916, {{"1206", "1"}, {"1277", "2"}, {"1090", ""}, {"1321", "0"}, {"1395", "0"}});
  EXPECT_EQ(value(listed, "1289"), std::to_string(all));
  const AnswerRecords page = readAnswer(listed);
  ASSERT_EQ(page.records.size(), 2u);
  EXPECT_EQ(page.records[0].at("1090"), funds.funds()[1].code);
  EXPECT_EQ(page.records[0].at("1091"), funds.funds()[1].name);
}

TEST_F(TradeGatewayFundsTest, FundAccountsAreHeldAtEveryCompanyButOne) {
  EXPECT_EQ(value(ask(11924, {{"1115", "80000001"}}), "1944"), "1");
  auto missing = ask(11924, {{"1206", "0"}, {"1277", "1"}, {"1011", ""}, {"1115", "80000003"}});
  EXPECT_EQ(value(missing, "1944"), "0");
  EXPECT_EQ(value(missing, "1089"), "恒信基金");
  EXPECT_EQ(value(ask(11926, {{"1115", "80000003"}, {"2315", "0"}}), "1944"), "0");
  // The catalogue's three companies and 105 more.
  EXPECT_EQ(value(ask(11924, {}), "1289"), "108");
  // Without the account the subscription is refused.
  EXPECT_EQ(value(subscribe("000400", "100"), "21009"), TradeGatewayFunds::kNoFundAccount);
}

TEST_F(TradeGatewayFundsTest, ASubscriptionIsPaidFromTheCashBookAndARiskyFundWantsTheForcedForm) {
  auto placed = subscribe("000100", "1000.50");
  EXPECT_FALSE(refused(placed));
  EXPECT_NE(value(placed, "1042"), "-");
  EXPECT_EQ(book.account("T1").moneyCents, 1000000 - 100050);
  EXPECT_TRUE(refused(subscribe("000100", "9000")));  // more than is left
  for (const char* bad : {"0", "1.234", "1e3", ".", ""}) EXPECT_TRUE(refused(subscribe("000100", bad))) << bad;

  auto warned = subscribe("000300", "100");
  EXPECT_EQ(value(warned, "1208"), TradeGatewayFunds::kSubscriptionRisk);
  EXPECT_EQ(value(warned, "1042"), "-");
  EXPECT_EQ(book.account("T1").moneyCents, 1000000 - 100050);
  auto forced = subscribe("000300", "100", "1");
  EXPECT_EQ(value(forced, "1208"), "-");
  EXPECT_NE(value(forced, "1042"), "-");
  EXPECT_EQ(book.account("T1").moneyCents, 1000000 - 100050 - 10000);
}

TEST_F(TradeGatewayFundsTest, ARedemptionTakesTheSharesAndWantsALargeRedemptionChoice) {
  auto redeem = [&](const std::string& shares, const std::string& large) {
    return ask(11900, {{"1088", "2"}, {"1090", "000100"}, {"1092", shares}, {"1583", large}});
  };
  EXPECT_EQ(value(ask(11906, {{"1090", "000100"}}), "1098"), "20000.00");
  EXPECT_TRUE(refused(redeem("100", "")));
  EXPECT_FALSE(refused(redeem("100", "0")));
  EXPECT_FALSE(refused(redeem("0.5", "1")));
  EXPECT_EQ(value(ask(11906, {{"1090", "000100"}}), "1098"), "19899.50");
  EXPECT_TRUE(refused(redeem("20000", "0")));
  // Nothing held: no record.
  EXPECT_EQ(value(ask(11906, {{"1090", "000300"}}), "1289"), "0");
}

TEST_F(TradeGatewayFundsTest, AConversionIsWarnedUntilTheRiskTypeReachesTheInFundsLevel) {
  // 000300 is of level 3: the first try (1) and the first forced one (2) are warned.
  for (const char* risk : {"1", "2"}) {
    auto warned = convert("000100", "000300", "1000", risk);
    EXPECT_EQ(value(warned, "1396"), "1") << risk;
    EXPECT_EQ(value(warned, "1208"), TradeGatewayFunds::kConversionRisk);
  }
  EXPECT_EQ(funds.shares("T1").at("000100"), 2000000);
  auto done = convert("000100", "000300", "1000", "3");
  EXPECT_EQ(value(done, "1396"), "0");
  EXPECT_EQ(value(done, "1208"), "转换委托已提交，合同号为：" + value(done, "1042"));
  EXPECT_EQ(funds.shares("T1").at("000100"), 2000000 - 100000);
  // 1000 shares at 1.5320 into a fund at 2.1050.
  EXPECT_EQ(funds.shares("T1").at("000300"), 100000 * 15320 / 21050);
  // A level-1 fund of the same company needs no warning; other companies and the same fund are refused.
  EXPECT_TRUE(refused(convert("000100", "000100", "1", "1")));
  EXPECT_TRUE(refused(convert("000100", "000200", "1", "1")));
  EXPECT_TRUE(refused(convert("000100", "000300", "99999", "3")));
}

// The counter's own checks of an opening: the personal data must be the client record's (an
// opening with empty personal data is refused), a known company not yet opened, a known type.
TEST_F(TradeGatewayFundsTest, AnOpeningIsCheckedAgainstTheClientRecord) {
  account.customerName = "张三";
  const Fields client = TradeGatewayFunds::clientRecord(account);
  const Fields record = ask(12052, {});
  EXPECT_EQ(value(record, "1018"), "张三");
  auto open = [&](const std::string& company, const std::string& name, const std::string& id, const std::string& type,
                  const std::string& existing) {
    return ask(11918, {{"1115", company}, {"1031", ""}, {"1293", type}, {"1114", existing}, {"1018", name},
                       {"1184", value(client, "1184")}, {"1183", id}, {"2315", ""}});
  };
  const std::string id = value(client, "1183");
  struct Case {
    const char* what;
    Fields answer;
    const char* error;
  };
  const Case cases[] = {
      {"empty personal data", open("80000003", "", "", "0", ""), "客户资料不完整或不符"},
      {"another identity", open("80000003", "张三", "1", "0", ""), "客户资料不完整或不符"},
      {"unknown company", open("99999999", "张三", id, "0", ""), "基金公司代码无效"},
      {"unknown type", open("80000003", "张三", id, "2", ""), "开户类型无效"},
      {"existing account without number", open("80000003", "张三", id, "1", ""), "请填写已有的基金账号"},
      {"already opened", open("80000001", "张三", id, "0", ""), "您已在该基金公司开立基金账户"},
  };
  for (const Case& c : cases) EXPECT_EQ(value(c.answer, "21009"), c.error) << c.what;
  EXPECT_FALSE(funds.fundAccounts("T1").count("80000003"));
  auto opened = open("80000003", "张三", id, "1", "F123");
  EXPECT_EQ(value(opened, "1114"), "F123");
  EXPECT_TRUE(funds.fundAccounts("T1").count("80000003"));
}

// Initial offers ("0") only for funds in "认购期", subscriptions ("1") only for the others; a fund
// without a company carries no 1115.
TEST_F(TradeGatewayFundsTest, InitialOfferAndSubscriptionFollowTheFundsState) {
  auto buy = [&](const char* kind, const char* code) {
    return ask(11900, {{"1088", kind}, {"1090", code}, {"1093", "100"}, {"1396", "1"}, {"1515", "0"}, {"1255", "0"}});
  };
  EXPECT_EQ(value(ask(11916, {{"1090", "000600"}}), "1123"), "认购期");
  EXPECT_EQ(value(ask(11916, {{"1090", "000800"}}), "1115"), "-");
  EXPECT_NE(value(buy("0", "000600"), "1042"), "-");
  EXPECT_EQ(value(buy("1", "000600"), "21009"), "该基金尚在认购期，请使用基金认购");
  EXPECT_EQ(value(buy("0", "000100"), "21009"), "该基金不在认购期");
  EXPECT_EQ(book.account("T1").moneyCents, 1000000 - 10000);
}

// Orders list newest first; a cancellation needs the order's own fields and gives the money back
// once; the dividend setting shows in the look-up.
TEST_F(TradeGatewayFundsTest, OrdersCancellationsAndTheDividendSetting) {
  const std::string first = value(subscribe("000100", "100"), "1042");
  const std::string second = value(subscribe("000200", "200"), "1042");
  auto list = ask(11908, {{"1206", "0"}, {"1277", "15"}, {"1022", ""}, {"1023", ""}, {"1214", "1"}});
  EXPECT_EQ(value(list, "1289"), "2");
  EXPECT_EQ(value(list, "1042"), second);
  const Fields order = {{"1090", "000100"}, {"1092", ""}, {"1042", first}, {"1038", value(list, "1038")},
                        {"1800", "OF" + first}};
  Fields wrong = order;
  wrong[4].second = "OF0";
  EXPECT_TRUE(refused(ask(11902, wrong)));
  EXPECT_EQ(value(ask(11902, order), "1208"), "撤单请求已提交");
  EXPECT_TRUE(refused(ask(11902, order)));
  EXPECT_EQ(book.account("T1").moneyCents, 1000000 - 20000);
  EXPECT_EQ(value(ask(11908, {{"1214", "1"}}), "1289"), "1");
  EXPECT_EQ(value(ask(11908, {{"1214", ""}}), "1289"), "2");
  EXPECT_EQ(value(ask(11916, {{"1090", "000100"}}), "1271"), "-");
  EXPECT_TRUE(refused(ask(11914, {{"1090", "000100"}, {"1096", "2"}})));
  EXPECT_NE(value(ask(11914, {{"1090", "000100"}, {"1096", "4"}}), "1208"), "-");
  EXPECT_EQ(value(ask(11916, {{"1090", "000100"}}), "1271"), "红利再投");
}

// A subscription delivers its shares and a redemption pays its money on the trading day after
// the order (Friday's on Monday), at the net value then; a cancelled order never does, and a
// confirmed one can no longer be cancelled.
TEST_F(TradeGatewayFundsTest, OrdersAreConfirmedOnTheNextTradingDay) {
  const std::string bought = value(subscribe("000100", "1000.00"), "1042");
  ASSERT_NE(bought, "-");
  ASSERT_FALSE(refused(ask(11900, {{"1088", "2"}, {"1090", "000100"}, {"1092", "100.00"}, {"1583", "0"}})));
  const std::string withdrawn = value(subscribe("000200", "50.00"), "1042");
  const std::string date = TradeGatewayBook::dateOf(now);
  ASSERT_FALSE(refused(ask(11902, {{"1090", "000200"}, {"1042", withdrawn}, {"1038", date}, {"1800", "OF" + withdrawn}})));
  struct Day {
    const char* what;
    int64_t later;
    int64_t shares;  // of 000100, hundredths
    int64_t cents;
  };
  // 1,000.00 at 1.5320 is 652.74 shares; 100.00 shares at 1.5320 pay 153.20.
  const Day days[] = {{"the order's Friday", 0, 1990000, 900000},
                      {"Saturday", 86400, 1990000, 900000},
                      {"Monday", 3 * 86400, 1990000 + 65274, 900000 + 15320},
                      {"Tuesday, once only", 4 * 86400, 1990000 + 65274, 900000 + 15320}};
  const int64_t friday = now;
  for (const Day& d : days) {
    SCOPED_TRACE(d.what);
    now = friday + d.later;
    funds.confirmDue("T1", book);  // as the gateway does before any answer to the account
    EXPECT_EQ(book.account("T1").moneyCents, d.cents);
    ask(11906, {});
    EXPECT_EQ(funds.shares("T1")["000100"], d.shares);
    EXPECT_EQ(funds.shares("T1")["000200"], 5000000);
  }
  // Newest first: the cancelled subscription, the redemption, the subscription.
  const AnswerRecords list = readAnswer(ask(11908, {{"1214", ""}}));
  ASSERT_EQ(list.records.size(), 3u);
  EXPECT_EQ(list.records[0].at("1043"), "已撤单");
  EXPECT_EQ(list.records[1].at("1043"), "已成交");
  EXPECT_EQ(list.records[2].at("1043"), "已成交");
  EXPECT_TRUE(refused(ask(11902, {{"1090", "000100"}, {"1042", bought}, {"1038", date}, {"1800", "OF" + bought}})));
}

}  // namespace TradeGatewayFunds_test
}  // namespace quillon::tradegateway
