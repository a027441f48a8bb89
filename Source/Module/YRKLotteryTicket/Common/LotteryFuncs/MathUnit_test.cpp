// Bet counts and odds sums of pass modes, the binomial coefficients and the pass-mode table,
// against worked examples and independent counts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MathPassMode.h"
#include "MathUnit.h"

namespace yrk {
namespace MathUnit_test {

uint64_t mode(uint32_t n, uint32_t g) { return MathPassMode::getPassModeWithNeed(n, g); }

TEST(MathUnit, CombinationsExactUpTo62) {
  // Pascal's triangle in 64 bits is exact up to n = 62.
  std::vector<std::vector<uint64_t>> pascal(63);
  for (uint64_t n = 0; n <= 62; ++n) {
    pascal[n].assign(n + 1, 1);
    for (uint64_t m = 1; m < n; ++m) pascal[n][m] = pascal[n - 1][m - 1] + pascal[n - 1][m];
    for (uint64_t m = 0; m <= n; ++m) ASSERT_EQ(MathUnit::getCombinations(n, m), pascal[n][m]) << n << " " << m;
  }
  EXPECT_EQ(MathUnit::getCombinations(3, 5), 0u);
  EXPECT_EQ(MathUnit::getCombinations(33, 6), 1107568u);
}

TEST(MathUnit, BetCounts) {
  struct Case {
    const char* what;
    uint64_t code;
    std::vector<uint32_t> dan, tuo;
    bool mixed;
    uint64_t bets;
  };
  const std::vector<Case> cases = {
      {"2串1 over 2,1,3", mode(2, 1), {}, {2, 1, 3}, false, 11},
      {"3串4 over 1,2,3", 0x03040302, {}, {1, 2, 3}, false, 17},
      {"3串1 over 2,2,2,1 (merged tuples)", mode(3, 1), {}, {2, 2, 2, 1}, false, 20},
      {"mixed 2串1", mode(2, 1), {}, {0x21000000, 0x10000000}, true, 3},
      {"banker 3串1", mode(3, 1), {2}, {1, 1, 3}, false, 14},
      {"banker 3串4", mode(3, 4), {2}, {1, 1, 3}, false, 41},
      {"mixed banker 3串1: two plays give two tickets 1·1·2", mode(3, 1), {0x20000000}, {0x11000000, 0x10000000}, true, 4},
      {"too few matches", mode(3, 1), {}, {1, 2}, false, 0},
      {"bankers not below N", mode(2, 1), {1, 1}, {1}, false, 0},
  };
  for (const Case& c : cases) {
    uint64_t bets;
    if (c.dan.empty())
      bets = c.mixed ? MathUnit::calcQuantityMergeWithPassModeSelectMatchsOptionLen(c.code, c.tuo)
                     : MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(c.code, c.tuo);
    else
      bets = c.mixed ? MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(c.code, c.dan, c.tuo)
                     : MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(c.code, c.dan, c.tuo);
    EXPECT_EQ(bets, c.bets) << c.what;
  }
}

TEST(MathUnit, OddsSums) {
  const std::vector<double> odds = {2.0, 3.0, 1.5};
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeMatchOptionSp(mode(2, 1), odds), 13.5);
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeMatchOptionSp(mode(3, 4), odds), 22.5);
  // A banker stands in every ticket: 2*3 + 2*1.5.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(mode(2, 1), {{2.0}}, {{3.0, 1.5}}), 9.0);

  // Mixed rows: slot 0 always counts, empty slots are skipped, -1 in any slot forms tickets
  // worth 0 (so the other sub-bets of 3串4 still pay).
  struct Case {
    const char* what;
    std::vector<std::vector<double>> rows;
    double sum;
  };
  const std::vector<Case> cases = {
      {"one play each", {{2.0}, {3.0}, {1.5}}, 22.5},
      {"a second play doubles its tickets", {{2.0, 4.0}, {3.0}, {1.5}}, 22.5 + (4 * 3 + 4 * 1.5 + 3 * 1.5 + 4 * 3 * 1.5)},
      {"-1 in slot 0", {{-1}, {3.0}, {1.5}}, 3 * 1.5},
      {"-1 in slot 1", {{2.0, -1}, {3.0}, {1.5}}, 22.5 + 3 * 1.5},
      {"0 in slot 0 still counts", {{0}, {3.0}, {1.5}}, 3 * 1.5},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(MathUnit::calcBonusMergeWithPassModeMatchOptionSp(mode(3, 4), c.rows), c.sum) << c.what;
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(mode(2, 1), {{2.0, -1}}, {{3.0}, {1.5}}),
                   2 * 3 + 2 * 1.5);
  // Odds are single-precision values: 1.1 is read as the float nearest to it.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeMatchOptionSp(mode(1, 1), {{1.1}}), static_cast<double>(1.1f));
}

TEST(MathPassMode, TableOf64Codes) {
  const auto& table = MathPassMode::table();
  std::set<std::pair<uint32_t, uint32_t>> seen;
  for (size_t i = 0; i < table.size(); ++i) {
    const uint32_t c = table[i];
    const uint32_t n = MathPassMode::getPassModeNeedMatchCount(c), g = MathPassMode::getPassModeGenerateCount(c);
    const uint32_t lo = MathPassMode::getPassModeRangeMin(c), hi = MathPassMode::getPassModeRangeMax(c);
    ASSERT_LE(lo, hi);
    ASSERT_LE(hi, n);
    uint64_t sum = 0;
    for (uint32_t k = lo; k <= hi; ++k) sum += MathUnit::getCombinations(n, k);
    EXPECT_EQ(sum, g) << "G counts the sub-bets of " << n << "串" << g;
    EXPECT_TRUE(seen.insert({n, g}).second);
    if (i > 0) {
      const uint32_t p = table[i - 1];
      EXPECT_TRUE(MathPassMode::getPassModeNeedMatchCount(p) < n ||
                  (MathPassMode::getPassModeNeedMatchCount(p) == n && MathPassMode::getPassModeGenerateCount(p) < g));
    }
  }
  EXPECT_EQ(mode(3, 4), 0x03040302u);
  EXPECT_EQ(mode(6, 57), 0x06390602u);
  EXPECT_EQ(mode(3, 2), 0u);
  std::vector<std::string> names;
  for (const auto& m : MathPassMode::passModesWithNeed(3)) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"3串1", "3串3", "3串4", "3串6", "3串7"}));
  EXPECT_TRUE(MathPassMode::passModesWithNeed(16).empty());
  EXPECT_EQ(MathPassMode::passModesWithNeed(15).size(), 1u);
}

}  // namespace MathUnit_test
}  // namespace yrk
