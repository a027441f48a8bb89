/*
 * Pins the subscription page's rules without sending anything: requests are built and only their
 * function number under kReqProID is read back. Tables cover both account kinds and some unknown
 * ones, the quota and maximum texts, and the choice of account type by market. The daily query
 * rule is checked with fixed times passed in, so the results don't depend on the clock or time
 * zone of the machine.
 */
#include "TradeNewStockModel.h"

#include <gtest/gtest.h>

namespace yrk {
namespace TradeNewStockModel_test {

// Stores the values as text, the form in which the reply fields are read. Each field given is set,
// so an empty text here is a present but empty field, not an absent one.
fnd::Value record(std::initializer_list<std::pair<const char*, const char*>> fields) {
  fnd::Value r = fnd::Value::dictionary();
  for (const auto& [k, v] : fields) r.set(k, fnd::Value(v));
  return r;
}

TEST(TradeNewStockModel, EachLoginKindHasItsFunctionsAndHeader) {
  struct Case {
    int64_t loginType;
    int64_t quota, issues, order;
    const char* header;
  };
  // One row per known kind keeps its three numbers and its header key together, so a mix of
  // ordinary and margin functions within one kind would show up.
  for (const Case& c : {Case{0, 12556, 12924, 12508, "12925"}, Case{1, 12558, 12938, 12512, "12939"}}) {
    EXPECT_EQ(TradeNewStockModel::quotaRequest(c.loginType)["kReqProID"].intValue(), c.quota);
    EXPECT_EQ(TradeNewStockModel::issuesRequest(c.loginType, "")["kReqProID"].intValue(), c.issues);
    EXPECT_EQ(TradeNewStockModel::subscriptionRequest(c.loginType, "3", "A1", "732101", "12.58", "1000")["kReqProID"]
                  .intValue(),
              c.order);
    EXPECT_EQ(TradeNewStockModel::gridHeaderKey(c.loginType), c.header);
  }
  // Kinds above and below the known pair must build nothing. A nil request is what tells the
  // caller that there is nothing to send.
  for (int64_t other : {2, 3, -1}) {
    EXPECT_TRUE(TradeNewStockModel::quotaRequest(other).isNil());
    EXPECT_TRUE(TradeNewStockModel::issuesRequest(other, "").isNil());
    EXPECT_TRUE(TradeNewStockModel::subscriptionRequest(other, "3", "A1", "732101", "1", "1").isNil());
    EXPECT_EQ(TradeNewStockModel::gridHeaderKey(other), "");
  }
}

TEST(TradeNewStockModel, QuotaLineAndMaximumRule) {
  EXPECT_EQ(TradeNewStockModel::quotaLine(fnd::Value::array()), TradeNewStockModel::kQuotaAtRest);
  // Type "7" belongs to neither branch of quotaLine, so its 99 must not reach the line, and
  // Shanghai keeps its starting "0".
  EXPECT_EQ(TradeNewStockModel::quotaLine(fnd::Value::array({record({{"1021", "2"}, {"1060", "6000"}}),
                                                             record({{"1021", "7"}, {"1060", "99"}})})),
            "沪市0股，深市6000股");
  // Two records of one market: the later 12000 replaces 1000, and the two are not added up.
  EXPECT_EQ(TradeNewStockModel::quotaLine(fnd::Value::array({record({{"1021", "3"}, {"1060", "1000"}}),
                                                             record({{"1021", "3"}, {"1060", "12000"}})})),
            "沪市12000股，深市0股");
  struct Case {
    const char *a, *b, *max;
  };
  // The first two rows swap the limits to show that the order doesn't matter. The third is a tie
  // that returns the second text as written. The rest give "0" because one limit is empty or no
  // plain number: "1.2.3" must not be read as 1, which would make it the smaller one and return
  // it.
  for (const Case& c : {Case{"1000", "500", "500"}, Case{"500", "1000", "500"}, Case{"12000", "12000.0", "12000.0"},
                        Case{"", "500", "0"}, Case{"abc", "500", "0"}, Case{"1.2.3", "9", "0"}, Case{"8000", "", "0"}})
    EXPECT_EQ(TradeNewStockModel::maximumOf(record({{"2323", c.a}, {"6138", c.b}})), c.max) << c.a << " " << c.b;
}

TEST(TradeNewStockModel, TheDailyQueriesAreDueOncePerUtc8Day) {
  const double lateEvening = 1767196799;  // 2025-12-31 23:59:59 in UTC+8 (15:59:59 UTC)
  EXPECT_EQ(TradeNewStockModel::dayInUtc8(lateEvening), "2025-12-31");
  EXPECT_EQ(TradeNewStockModel::dayInUtc8(lateEvening + 1), "2026-01-01");
  // The three calls are the three states of the rule: never answered, answered today, and answered
  // on the day that ended one second ago.
  EXPECT_TRUE(TradeNewStockModel::askAgain(std::nullopt, lateEvening));
  EXPECT_FALSE(TradeNewStockModel::askAgain(std::string("2025-12-31"), lateEvening));
  EXPECT_TRUE(TradeNewStockModel::askAgain(std::string("2025-12-31"), lateEvening + 1));
  EXPECT_EQ(TradeNewStockModel::formProblem("", "100"), "申购股票不能为空");
  EXPECT_EQ(TradeNewStockModel::formProblem("732101", ""), "请输入申购数量(股)");
  EXPECT_EQ(TradeNewStockModel::confirmationText("A1", "732101", "1000", "12.58"),
            "股东账号：A1\n申购代码：732101\n委托数量：1000\n委托价格：12.58\n是否交易？");
}

// The list-based page: an issue's market from its code, the account type of that market from the
// user's types in their order, and the ordinary functions whatever the login kind.
TEST(TradeNewStockModel, TheListedIssuesMarketGivesTheAccountTypeAndOnlyOrdinaryFunctionsGo) {
  struct Case {
    const char* code;
    std::vector<std::string> types;
    // No value means that the user has no account type serving the market.
    std::optional<std::string> type;
  };
  // The first row skips "1", which no market serves, and takes "6" because it comes before "2" in
  // the user's list. Other rows cover types of the wrong market, an empty list, an unknown market,
  // a code that is too short, a lower-case market, and "10" matched as a whole text.
  const Case cases[] = {
      {"SZ301201", {"1", "6", "2"}, "6"},  {"SZ002901", {"3", "5"}, std::nullopt}, {"SH603101", {"2", "7", "3"}, "7"},
      {"SH688301", {}, std::nullopt},       {"BJ830001", {"2", "3"}, std::nullopt}, {"S", {"2", "3"}, std::nullopt},
      {"sh603101", {"3"}, std::nullopt},    {"SZ000001", {"10"}, "10"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TradeNewStockModel::accountTypeOfMarket(TradeNewStockModel::marketOf(c.code), c.types), c.type) << c.code;
  EXPECT_EQ(TradeNewStockModel::marketOf("S"), "");
  // These calls take no login kind, so the numbers must be the ordinary ones, 12556 and 12508, and
  // not their margin counterparts 12558 and 12512.
  EXPECT_EQ(TradeNewStockModel::listQuotaRequest()["kReqProID"].intValue(), 12556);
  EXPECT_EQ(TradeNewStockModel::listSubscriptionRequest("3", "A1", "732101", "12.58", "1000")["kReqProID"].intValue(),
            12508);
  EXPECT_EQ(TradeNewStockModel::maximumQuantityRequest("3", "A1", "732101", "12.58")["kReqProID"].intValue(), 12124);
}

}  // namespace TradeNewStockModel_test
}  // namespace yrk
