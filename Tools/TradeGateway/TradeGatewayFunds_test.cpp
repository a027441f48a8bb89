// The gateway's open funds: the look-up, the fund accounts at the companies, the subscription
// paid from the cash book, the suitability message and its forced form, the redemption's large
// redemption handling, and the conversion's risk warnings until the risk type reaches the in
// fund's level.

#include "TradeGatewayFunds.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayFunds_test {

class TradeGatewayFundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    account.account = "T1";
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
}

TEST_F(TradeGatewayFundsTest, FundAccountsAreHeldAtEveryCompanyButOne) {
  EXPECT_EQ(value(ask(11924, {{"1115", "80000001"}}), "1944"), "1");
  auto missing = ask(11924, {{"1206", "0"}, {"1277", "1"}, {"1011", ""}, {"1115", "80000003"}});
  EXPECT_EQ(value(missing, "1944"), "0");
  EXPECT_EQ(value(missing, "1089"), "恒信基金");
  EXPECT_EQ(value(ask(11926, {{"1115", "80000003"}, {"2315", "0"}}), "1944"), "0");
  EXPECT_EQ(value(ask(11924, {}), "1289"), "3");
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

}  // namespace TradeGatewayFunds_test
}  // namespace quillon::tradegateway
