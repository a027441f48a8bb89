// The intelligent chase calculator: the plans of both modes, the errors, the ceilings and the
// row check.
#include <gtest/gtest.h>

#include "YRKLTIntelligentChaseCalculator.h"

namespace yrk {
namespace YRKLTIntelligentChaseCalculator_test {

std::vector<std::string> floors(int n, int value) { return std::vector<std::string>(static_cast<size_t>(n), std::to_string(value)); }

struct Plan {
  std::vector<int32_t> multiples;
  std::vector<int64_t> costs, gains;
  std::vector<float> rates;
};

Plan planOf(const std::vector<YRKLTIntelligentChaseResult>& rows) {
  Plan p;
  for (const auto& r : rows) {
    p.multiples.push_back(r.beishu);
    p.costs.push_back(r.totalCost);
    p.gains.push_back(r.totalYield);
    p.rates.push_back(r.totalYieldRate);
  }
  return p;
}

// Filled by position, so the order of the fields is the order of the table's values. Empty gains
// mean that the gains are not compared.
struct Case {
  const char* name;
  int issues, floor, B, Bmax, P, G;
  float rate;
  std::vector<int32_t> multiples;
  std::vector<int64_t> costs, gains;
};

TEST(IntelligentChaseCalculator, PlansOfBothModes) {
  // Each multiple follows from the cost before it. At price 2 and bonus 8: 30 / 6 = 5, cost 10; 40
  // / 6 rounds up to 7, cost 24, which lifts that gain to 32; 54 / 6 = 9. At 50 % the third issue
  // is (20 + 10) / (20 - 5) = 2. The floor of 20 beats the break-even 15, then (30 + 160) / 2 = 95
  // beats the floor.
  const Case cases[] = {
      {"money", 4, 1, 10, 10, 8, 30, 0, {15, 75, 375, 1875}, {120, 720, 3720, 18720}, {30, 30, 30, 30}},
      {"money, price 2", 5, 1, 8, 8, 2, 30, 0, {5, 7, 9, 12, 16}, {10, 24, 42, 66, 98}, {30, 32, 30, 30, 30}},
      {"rate 50 %", 4, 1, 30, 30, 10, 0, 0.5f, {1, 1, 2, 4}, {10, 20, 40, 80}, {20, 10, 20, 40}},
      {"the page's defaults", 10, 1, 30, 30, 10, 0, 0.3f, {1, 1, 2, 4, 7, 12, 21, 37, 65, 115},
       {10, 20, 40, 80, 150, 270, 480, 850, 1500, 2650}, {}},
      {"floors of 20", 2, 20, 10, 10, 8, 30, 0, {20, 95}, {160, 920}, {40, 30}},
      {"a rate below 1 % is money mode with its gain", 2, 1, 10, 10, 8, 30, 0.009f, {15, 75}, {120, 720}, {30, 30}},
  };
  for (const auto& c : cases) {
    auto calc = YRKLTIntelligentChaseCalculator::make(c.issues, floors(c.issues, c.floor), c.B, c.Bmax, c.P, c.G, c.rate);
    ASSERT_TRUE(calc) << c.name;
    const auto rows = calc->getIntelligentChaseResult();
    ASSERT_TRUE(rows) << c.name;
    EXPECT_FALSE(calc->errMsg()) << c.name;
    const Plan p = planOf(*rows);
    EXPECT_EQ(p.multiples, c.multiples) << c.name;
    EXPECT_EQ(p.costs, c.costs) << c.name;
    if (!c.gains.empty()) {
      EXPECT_EQ(p.gains, c.gains) << c.name;
    }
  }
}

TEST(IntelligentChaseCalculator, RatesOfTheRows) {
  auto money = YRKLTIntelligentChaseCalculator::make(4, floors(4, 1), 10, 10, 8, 30, 0);
  const Plan m = planOf(*money->getIntelligentChaseResult());
  // The gain stays at 30 while the cost grows, so the rate falls: 30 / 120 is 25 %, 30 / 720 about
  // 4.17 %.
  EXPECT_FLOAT_EQ(m.rates[0], 25.0f);
  EXPECT_NEAR(m.rates[1], 4.1667f, 1e-3);
  EXPECT_NEAR(m.rates[2], 0.806f, 1e-3);
  EXPECT_NEAR(m.rates[3], 0.160f, 1e-3);
  auto rate = YRKLTIntelligentChaseCalculator::make(4, floors(4, 1), 30, 30, 10, 0, 0.5f);
  // The first issue takes its floor of 1 and gains 20 on 10; from the second on the break-even
  // multiple holds the rate at 50 %.
  EXPECT_EQ(planOf(*rate->getIntelligentChaseResult()).rates, (std::vector<float>{200, 50, 50, 50}));
  // The highest bonus gives the upper gains.
  auto wide = YRKLTIntelligentChaseCalculator::make(1, floors(1, 1), 30, 50, 10, 0, 0.5f);
  // Copied, not bound by reference: the returned list is a temporary that ends with this
  // statement.
  const auto row = wide->getIntelligentChaseResult()->front();
  // 50 x 1 - 10, from Bmax; the current issue's gain uses B instead, 30 - 10.
  EXPECT_EQ(row.maxTotalYield, 40);
  EXPECT_FLOAT_EQ(row.maxTotalYieldRate, 400.0f);
  EXPECT_EQ(row.currentIssueYield, 20);
  EXPECT_EQ(row.issueID, 1);
}

// Two kinds of refusal: a calculator that exists but gives no plan and leaves its reason in
// errMsg, and a null from make(), where there is no object to ask for a reason.
TEST(IntelligentChaseCalculator, InputsWithoutAPlan) {
  auto tooHigh = YRKLTIntelligentChaseCalculator::make(3, floors(3, 1), 10, 10, 8, 0, 0.3f);
  EXPECT_FALSE(tooHigh->getIntelligentChaseResult()) << "q = 25 is not above 30";
  EXPECT_EQ(tooHigh->errMsg(), "方案倍数超限，无法进行追号");
  // Equal price and bonus are refused too, as the net gain of 0 would be the divisor.
  auto even = YRKLTIntelligentChaseCalculator::make(3, floors(3, 1), 10, 10, 10, 30, 0);
  EXPECT_FALSE(even->getIntelligentChaseResult());
  EXPECT_EQ(even->errMsg(), "投注金额过大，无法保证最低盈利");
  auto free = YRKLTIntelligentChaseCalculator::make(3, floors(3, 1), 10, 10, 0, 0, 0.3f);
  EXPECT_FALSE(free->getIntelligentChaseResult()) << "no price: q is 0";

  EXPECT_FALSE(YRKLTIntelligentChaseCalculator::make(3, floors(2, 1), 10, 10, 8, 30, 0)) << "a floor short";
  EXPECT_FALSE(YRKLTIntelligentChaseCalculator::make(3, std::nullopt, 10, 10, 8, 30, 0));
}

TEST(IntelligentChaseCalculator, RateAndFloorAsTheyAreKept) {
  const std::pair<float, float> rates[] = {{0.3f, 30}, {0.355f, 35}, {0.009f, 0}, {0.5f, 50}};
  for (const auto& [fraction, percent] : rates) {
    auto c = YRKLTIntelligentChaseCalculator::make(1, floors(1, 3), 30, 30, 10, 0, fraction);
    // Exact comparison works because the kept rate is already a whole number; 0.355 shows that it
    // is cut, not rounded to 36.
    EXPECT_EQ(c->lowGainRate(), percent) << fraction;
    EXPECT_EQ(c->followType(), percent != 0 ? 1 : 0) << fraction;
    EXPECT_EQ(c->beishu(), 3);
  }
  auto none = YRKLTIntelligentChaseCalculator::make(0, std::vector<std::string>{}, 30, 30, 10, 0, 0.3f);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->beishu(), 0);
  // Zero issues give a plan without rows, unlike a refusal, which gives no plan.
  EXPECT_TRUE(none->getIntelligentChaseResult()->empty());
  // Floors are read by their integer value.
  auto texts = YRKLTIntelligentChaseCalculator::make(2, std::vector<std::string>{"20", " 3x"}, 10, 10, 8, 30, 0);
  EXPECT_EQ(planOf(*texts->getIntelligentChaseResult()).multiples, (std::vector<int32_t>{20, 95}));
}

TEST(IntelligentChaseCalculator, CeilingsAndTheRowCheckEndThePlanSilently) {
  // Money mode, P 8, B 10, G 30: multiples grow fivefold; the seventh (234375) passes 99999.
  auto cost = YRKLTIntelligentChaseCalculator::make(10, floors(10, 1), 10, 10, 8, 30, 0);
  const auto rows = cost->getIntelligentChaseResult();
  ASSERT_TRUE(rows);
  // These six issues cost 468720 together, so the next would need (30 + 468720) / 2 = 234375.
  EXPECT_EQ(planOf(*rows).multiples, (std::vector<int32_t>{15, 75, 375, 1875, 9375, 46875}));
  EXPECT_FALSE(cost->errMsg());
  // The multiple ceiling: price 1, bonus 2, gain 60000: the second issue needs 120000.
  auto times = YRKLTIntelligentChaseCalculator::make(3, floors(3, 1), 2, 2, 1, 60000, 0);
  EXPECT_EQ(planOf(*times->getIntelligentChaseResult()).multiples, (std::vector<int32_t>{60000}));
  // The cost ceiling alone: price 100, bonus 200, gain 10000: 100, 200, 400, ... pass 2000000 in
  // cost before 99999 in multiple.
  auto total = YRKLTIntelligentChaseCalculator::make(20, floors(20, 1), 200, 200, 100, 10000, 0);
  const Plan t = planOf(*total->getIntelligentChaseResult());
  // back() on an empty vector is undefined, so an empty plan has to stop the test here.
  ASSERT_FALSE(t.costs.empty());
  EXPECT_LE(t.costs.back(), 2000000);
  EXPECT_LT(t.multiples.size(), 20u);
  // With price and net gain both 100, the next total is twice the last plus 10000. The seventh
  // issue ends at 1270000 and the eighth would reach 2550000.
  EXPECT_GT(t.costs.back() * 2 + 10000, 2000000) << "the next issue would double the cost past the ceiling";

  YRKLTIntelligentChaseResult row;
  row.issueID = 1;
  row.beishu = row.currentIssueCost = row.totalCost = row.currentIssueYield = row.totalYield = 1;
  row.totalYieldRate = 30;
  EXPECT_TRUE(row.isValid(30));
  EXPECT_FALSE(row.isValid(30.5f));
  // One field below 1 is enough to fail the row, even with the minimum rate at 0.
  row.currentIssueYield = 0;
  EXPECT_FALSE(row.isValid(0));
}

}  // namespace YRKLTIntelligentChaseCalculator_test
}  // namespace yrk
