// The cash product on the gateway: what joining wants, the money moved above the reserve and
// back, and the moves on the fund order list.

#include "TradeGatewayCashProduct.h"

#include <gtest/gtest.h>

#include "TradeGatewayCollectionPlans.h"
#include "TradeGatewayFunds.h"

namespace quillon::tradegateway {
namespace TradeGatewayCashProduct_test {

// Each test gets its own book, funds, desk and product, and calls the product's answer() directly
// without going through the routes.
class TradeGatewayCashProductTest : public ::testing::Test {
 protected:
  void SetUp() override {
    account.account = "T1";
    BookAccount cash;
    cash.moneyCents = 6000000;  // 60,000.00
    cash.frozenCents = 500000;  // 5,000.00 held by a resting order
    book.setAccount("T1", cash);
    book.setClock([] { return int64_t(1767225600); });  // 2026-01-01 08:00 Beijing
  }
  Fields ask(int function, Fields params) { return product.answer(function, params, account); }
  // The defaults form a request that passes the field checks, so a test varies just the reserve or
  // the service number it is about.
  Fields join(const char* reserve = "1000", const char* number = "XJT1") {
    return ask(12304, {{"1042", number}, {"1026", "0"}, {"1800", "CB970001"}, {"1090", "970001"}, {"1737", reserve}});
  }
  Fields setReserve(const char* reserve) {
    return ask(12308, {{"1737", reserve}, {"1042", "XJT1"}, {"1598", ""}, {"1800", "CB970001"}, {"1090", "970001"},
                       {"1115", "80000003"}, {"2002", ""}, {"1025", ""}});
  }
  // Meets the two outside conditions of joining: the fund account lives in the funds, the
  // signature on the desk. For a cash product the desk also compares 1026 and 1800, so both must
  // be sent as here.
  void openAndSign() {
    funds.setFundAccounts("T1", {"80000003"});
    desk.answer(12386, {{"1090", "970001"}, {"1115", "80000003"}, {"1026", "0"}, {"1800", "CB970001"}, {"2315", "2"}},
                account);
  }
  // Cuts the flat answer into records. A 1038 tag opens a record, and whatever comes before the
  // first one is dropped.
  std::vector<Fields> movements() {
    const Fields f = funds.answer(11908, {{"1206", "0"}, {"1277", "15"}, {"1022", ""}, {"1023", ""}, {"1214", ""}},
                                  account, book);
    std::vector<Fields> out;
    Fields record;
    for (const auto& [tag, v] : f) {
      if (tag == "1038" && !record.empty()) out.push_back(record), record.clear();
      if (tag == "1038" || !record.empty()) record.emplace_back(tag, v);
    }
    // The last record has no following 1038 to close it.
    if (!record.empty()) out.push_back(record);
    return out;
  }
  // "-" marks an absent tag, which keeps it apart from a field that is present but empty.
  static std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }
  static bool refused(const Fields& f) { return valueOf(f, "21008").has_value(); }

  GatewayAccount account;
  TradeGatewayBook book;
  TradeGatewayFunds funds;
  TradeGatewayCollectionPlans desk;
  // Declared last because it is built with references to the three members above, which must exist
  // first and outlive it.
  TradeGatewayCashProduct product{book, funds, desk};
};

TEST_F(TradeGatewayCashProductTest, JoiningWantsTheAccountTheSigningAndAReserveOfAtLeast1000) {
  const Fields record = ask(12298, {});
  EXPECT_EQ(value(record, "1011"), "0");
  EXPECT_EQ(value(record, "1402"), "XJT1");
  EXPECT_EQ(value(record, "1946"), "未签署");
  EXPECT_EQ(value(ask(12310, {{"1205", "10"}}), "1266"), "-");
  EXPECT_EQ(value(ask(12300, {{"1205", "10"}}), "1737"), "-");

  // With the account and the signature both missing, the fund account is reported, as answerJoin
  // checks it first.
  funds.setFundAccounts("T1", {});
  EXPECT_EQ(value(join(), "21009"), "请先开立基金账户");
  funds.setFundAccounts("T1", {"80000003"});
  EXPECT_EQ(value(join(), "21009"), "请先签署产品协议");
  openAndSign();
  EXPECT_EQ(value(ask(12298, {}), "1946"), "已签署");
  // Below the minimum, three decimals, exponent form and empty; the account and signature are in
  // place by now, so the reserve alone is at fault.
  for (const char* bad : {"999.99", "1000.001", "1e4", ""}) EXPECT_TRUE(refused(join(bad))) << bad;
  EXPECT_EQ(value(join("1000", "XJT2"), "21009"), "业务编号不符");
  EXPECT_TRUE(refused(setReserve("2000")));  // not taking part yet
  // None of the refused attempts may have changed the state.
  EXPECT_FALSE(product.state("T1").joined);

  EXPECT_EQ(value(join(), "1208"), "参与成功");
  EXPECT_TRUE(refused(join()));  // once
  EXPECT_EQ(value(ask(12298, {}), "1011"), "1");
  // 55,000.00 available less the reserve went into the product.
  EXPECT_EQ(value(ask(12310, {{"1205", "10"}}), "1266"), "54000.00");
  EXPECT_EQ(value(ask(12300, {{"1205", "10"}}), "1737"), "1000.00");
  // 6,000.00 stays in the book: the reserve of 1,000.00 plus the 5,000.00 still frozen.
  EXPECT_EQ(book.account("T1").moneyCents, 600000);
}

TEST_F(TradeGatewayCashProductTest, ANewReserveMovesMoneyBackAndEveryMoveIsListedSettled) {
  openAndSign();
  ASSERT_FALSE(refused(join("1000")));
  EXPECT_EQ(value(setReserve("21000.50"), "1208"), "保留金额设置成功");
  EXPECT_EQ(value(ask(12300, {{"1205", "10"}}), "1737"), "21000.50");
  // Joining left 1,000.00 available, so a reserve of 21,000.50 draws back 20,000.50 of the
  // 54,000.00 held.
  EXPECT_EQ(value(ask(12310, {{"1205", "10"}}), "1266"), "33999.50");
  // More than the product holds comes back only as far as it holds.
  ASSERT_FALSE(refused(setReserve("100000")));
  // The shortfall is 78,999.50 but 33,999.50 is held, so the product empties and the book returns
  // to its opening 60,000.00.
  EXPECT_EQ(product.state("T1").heldCents, 0);
  EXPECT_EQ(book.account("T1").moneyCents, 6000000);

  const auto list = movements();
  ASSERT_EQ(list.size(), 3u);  // newest first
  const std::pair<const char*, const char*> expected[] = {{"赎回", "33999.50"}, {"赎回", "20000.50"}, {"申购", "54000.00"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(value(list[i], "1027"), expected[i].first);
    EXPECT_EQ(value(list[i], "1093"), expected[i].second);
    EXPECT_EQ(value(list[i], "1038"), "20260101");
    EXPECT_EQ(value(list[i], "1039"), "080000");
  }
  // Names the newest move by the 1042 and 1800 of its own record.
  const Fields cancel = funds.answer(11902, {{"1090", "970001"}, {"1042", value(list[0], "1042")}, {"1038", "20260101"},
                                             {"1800", value(list[0], "1800")}, {"1092", ""}}, account, book);
  EXPECT_TRUE(refused(cancel));
}

}  // namespace TradeGatewayCashProduct_test
}  // namespace quillon::tradegateway
