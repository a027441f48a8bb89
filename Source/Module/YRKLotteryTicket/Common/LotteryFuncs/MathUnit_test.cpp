// Bet counts and odds sums of pass modes, the binomial coefficients and the pass-mode table,
// against worked examples and independent counts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "MathPassMode.h"
#include "MathUnit.h"

namespace yrk {
namespace MathUnit_test {

// Looks up a pass-mode code by its N and G. A pair that is not in the table gives 0, as the table
// test checks with mode(3, 2), so a mistyped pair here would hand MathUnit code 0.
uint64_t mode(uint32_t n, uint32_t g) { return MathPassMode::getPassModeWithNeed(n, g); }

TEST(MathUnit, CombinationsExactUpTo62) {
  // Pascal's triangle in 64 bits is exact up to n = 62.
  std::vector<std::vector<uint64_t>> pascal(63);
  // Ascending n matters, because each row is added up from the finished row before it. The
  // triangle only adds, so nothing on the way exceeds the entry itself, whereas multiplying before
  // dividing passes through C(62, 30) · 32, about 1.44e19, close under the 64-bit limit of about
  // 1.84e19.
  for (uint64_t n = 0; n <= 62; ++n) {
    // Filling the row with ones sets both edges, C(n, 0) and C(n, n), so the next loop fills only
    // 0 < m < n. For n = 0 that loop does not run, and pascal[n - 1] is not touched.
    pascal[n].assign(n + 1, 1);
    for (uint64_t m = 1; m < n; ++m) pascal[n][m] = pascal[n - 1][m - 1] + pascal[n - 1][m];
    // ASSERT stops at the first wrong coefficient instead of reporting a failure for each later
    // one.
    for (uint64_t m = 0; m <= n; ++m) ASSERT_EQ(MathUnit::getCombinations(n, m), pascal[n][m]) << n << " " << m;
  }
  // More places than items gives 0, not a wrapped unsigned n - m.
  EXPECT_EQ(MathUnit::getCombinations(3, 5), 0u);
  EXPECT_EQ(MathUnit::getCombinations(33, 6), 1107568u);
}

TEST(MathUnit, SubsetProductSums) {
  const std::vector<uint64_t> counts = {1, 2, 3};
  // Pairs starting at each value: 1·2 + 1·3, 2·3, none; together the sum over all pairs.
  EXPECT_EQ(MathUnit::calcQuantityWithIndex(0, counts, 2), 5u);
  // Values before the index are left out: only 2·3 starts at index 1, while 1·2 belongs to index
  // 0.
  EXPECT_EQ(MathUnit::calcQuantityWithIndex(1, counts, 2), 6u);
  // The last value has no partner after it, so a pair starting there does not exist and the sum is
  // 0.
  EXPECT_EQ(MathUnit::calcQuantityWithIndex(2, counts, 2), 0u);
  // With k = 1 the one subset starting at the index is the value itself.
  EXPECT_EQ(MathUnit::calcQuantityWithIndex(1, counts, 1), 2u);
  // The sum over every starting index: 5 + 6 + 0 = 11, the same as 1·2 + 1·3 + 2·3.
  EXPECT_EQ(MathUnit::calcQuantityWitSelectOptionCount(counts, 2), 11u);
  // When k is the whole length there is a single subset, 2 · 3 · 1.5.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithIndex(0, std::vector<double>{2.0, 3.0, 1.5}, 3), 9.0);
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithMatchSp(std::vector<double>{2.0, 3.0, 1.5}, 2), 13.5);
  // Longer lists than any ticket are summed whole: 20 ones taken 10 at a time.
  EXPECT_EQ(MathUnit::calcQuantityWitSelectOptionCount(std::vector<uint64_t>(20, 1), 10), 184756u);
}

TEST(MathUnit, TicketEnumerations) {
  // Plain: sorted counts bring equal tickets together, and they merge with their number.
  const std::vector<uint32_t> sorted = {1, 2, 2, 2};
  // Index order gives (1,2,2) three times, from places 0-1-2, 0-1-3 and 0-2-3, and then (2,2,2)
  // once. The merged counts 3 + 1 still add up to C(4, 3) = 4 tickets.
  const auto plain = MathUnit::splitMatchOptionLen(sorted, 3);
  // ASSERT, since the lines below index the first two tickets.
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].pSelectCount, (std::vector<uint64_t>{1, 2, 2}));
  EXPECT_EQ(plain[0].count, 3u);
  EXPECT_EQ(plain[1].pSelectCount, (std::vector<uint64_t>{2, 2, 2}));
  EXPECT_EQ(plain[1].count, 1u);
  // Unsorted, only neighbours merge: (1,2) (1,1) (2,1) stay apart.
  EXPECT_EQ(MathUnit::splitMatchOptionLen(std::vector<uint32_t>{1, 2, 1}, 2).size(), 3u);

  // Mixed: one ticket per choice of one play in every match, fields taken from the top.
  const auto mixed = MathUnit::splitMergeMatchOptionLen(std::vector<uint32_t>{0x21000000, 0x00000304}, 2);
  std::vector<std::vector<uint64_t>> tickets;
  for (const auto& t : mixed) {
    EXPECT_EQ(t.count, 1u);
    tickets.push_back(t.pSelectCount);
  }
  // 0x21000000 holds 2 and 1 in its two top fields, and 0x00000304 holds 3 and 4 in its two
  // lowest. Zero fields make no ticket, so there are 2 · 2 tickets, with the last match changing
  // fastest.
  EXPECT_EQ(tickets, (std::vector<std::vector<uint64_t>>{{2, 3}, {2, 4}, {1, 3}, {1, 4}}));

  // Odds rows: -1 stands as 0, empty slots after the first are skipped.
  std::vector<std::vector<double>> sps;
  // The -1 play still makes its own tickets, with 0 in its place, while the 0 in the middle of the
  // second row makes none. That leaves two choices per row and four tickets.
  for (const auto& t : MathUnit::splitMergeMatchSps({{2.0, -1}, {3.0, 0, 1.5}}, 2)) sps.push_back(t.pSelectSp);
  EXPECT_EQ(sps, (std::vector<std::vector<double>>{{2.0, 3.0}, {2.0, 1.5}, {0.0, 3.0}, {0.0, 1.5}}));
  // One match cannot fill a ticket of two, so the result is an empty list.
  EXPECT_TRUE(MathUnit::splitMergeMatchSps({{2.0}}, 2).empty());
}

TEST(MathUnit, TicketRecords) {
  // A record copies what it is made of.
  std::vector<uint64_t> counts = {2, 1, 3};
  const auto ticket = SelectOptionCount::optionCount(counts);
  // Changing the source after the copy shows that the ticket owns its counts: the comparison with
  // 2, 1, 3 below would fail if it only referred to this vector.
  counts[0] = 9;
  EXPECT_EQ(ticket.len(), 3u);
  EXPECT_EQ(ticket.count, 1u);
  EXPECT_TRUE(ticket.isSelectEqual(std::vector<uint64_t>{2, 1, 3}));
  EXPECT_FALSE(ticket.isSelectEqual(std::vector<uint64_t>{2, 1, 4}));
  EXPECT_FALSE(ticket.isSelectEqual(std::vector<uint64_t>{2, 1})) << "a shorter list is not read past its end";
  // The length of the ticket, not of the argument, decides how many places are compared; with
  // none, the comparison holds for every list.
  EXPECT_TRUE(SelectOptionCount::optionCount({}).isSelectEqual(std::vector<uint64_t>{5, 6}));

  std::vector<double> sps = {1.5, 2.0, 12.346};
  const auto odds = SelectOptionSp::optionSp(sps);
  // The description below must still begin with 1.50, which proves that the odds were copied too.
  sps[0] = 0;
  EXPECT_EQ(odds.len(), 3u);
  // Each value is rounded to two decimals, 12.346 to 12.35, and followed by two spaces, the last
  // one included.
  EXPECT_EQ(odds.description(), "len: 3  \nsps: 1.50  2.00  12.35  ");
  // Without odds both labels are still printed.
  EXPECT_EQ(SelectOptionSp::optionSp({}).description(), "len: 0  \nsps: ");
}

TEST(MathUnit, BetCounts) {
  struct Case {
    const char* what;
    uint64_t code;
    // Banker and other matches. An empty banker list sends the case to the plain or mixed form
    // that takes a single list. In mixed cases the numbers are packed fields, not counts.
    std::vector<uint32_t> dan, tuo;
    bool mixed;
    uint64_t bets;
  };
  // Two traces. 3串4 over 1,2,3 takes pairs 2 + 3 + 6 and the triple 6, so 17. Banker 2 with two of
  // 1,1,3 gives tickets (2,1,1), worth 5 + 2, and (2,1,3) twice, worth 11 + 6 each: 7 + 17 + 17 =
  // 41. The literal 0x03040302 equals mode(3, 4), as the table test checks. The last two cases
  // break a precondition and must answer 0.
  const std::vector<Case> cases = {
      {"2串1 over 2,1,3", mode(2, 1), {}, {2, 1, 3}, false, 11},
      {"3串4 over 1,2,3", 0x03040302, {}, {1, 2, 3}, false, 17},
      {"3串1 over 2,2,2,1 (merged tuples)", mode(3, 1), {}, {2, 2, 2, 1}, false, 20},
      {"mixed 2串1", mode(2, 1), {}, {0x21000000, 0x10000000}, true, 3},
      {"banker 3串1", mode(3, 1), {2}, {1, 1, 3}, false, 14},
      {"banker 3串4", mode(3, 4), {2}, {1, 1, 3}, false, 41},
      {"mixed banker 3串1: two plays give two tickets 1·1·2", mode(3, 1), {0x20000000}, {0x11000000, 0x10000000}, true, 4},
      // A: one win/draw/loss and two score options; B, C one option each. Each sub-bet once:
      // A–B 3, A–C 3, B–C 1, A–B–C 3 (B–C is not repeated for A's two plays).
      {"mixed 3串4, one match on two plays", mode(3, 4), {}, {0x10020000, 0x01000000, 0x00000100}, true, 10},
      {"mixed 3串4, the same with A a banker", mode(3, 4), {0x10020000}, {0x01000000, 0x00000100}, true, 10},
      // Banker A (3) with every two of B (2), C (1), D (1 + 1): (3,2,1) 11 + 6, (3,2,2) 16 + 12,
      // (3,1,2) 11 + 6.
      {"mixed banker 3串4 over four matches", mode(3, 4), {0x10020000}, {0x02000000, 0x00000100, 0x10000001}, true,
       62},
      // Bankers A (3) and B (1 + 1) with C (1) or D (2): pairs 6 + 3 + 2 and 6 + 6 + 4.
      {"mixed two bankers 3串3", mode(3, 3), {0x10020000, 0x01000100}, {0x00000001, 0x00020000}, true, 27},
      {"mixed 3串7 with singles", mode(3, 7), {}, {0x20000002, 0x01000000, 0x00010200}, true, 8 + 19 + 12},
      {"too few matches", mode(3, 1), {}, {1, 2}, false, 0},
      {"bankers not below N", mode(2, 1), {1, 1}, {1}, false, 0},
  };
  for (const Case& c : cases) {
    uint64_t bets;
    // Chooses one of the four counting functions from two facts: whether the case has bankers and
    // whether its numbers are packed.
    if (c.dan.empty())
      bets = c.mixed ? MathUnit::calcQuantityMergeWithPassModeSelectMatchsOptionLen(c.code, c.tuo)
                     : MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(c.code, c.tuo);
    else
      bets = c.mixed ? MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(c.code, c.dan, c.tuo)
                     : MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(c.code, c.dan, c.tuo);
    EXPECT_EQ(bets, c.bets) << c.what;
  }
  // The banker forms given no bankers count every combination, like the plain forms.
  EXPECT_EQ(MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(mode(3, 4), {}, std::vector<uint32_t>{1, 2, 3}),
            17u);
  EXPECT_EQ(MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(
                mode(2, 1), {}, std::vector<uint32_t>{0x21000000, 0x10000000}),
            3u);
  EXPECT_DOUBLE_EQ(
      MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(mode(3, 4), {}, std::vector<double>{2.0, 3.0, 1.5}), 22.5);
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(mode(2, 1), {}, {{2.0}, {3.0}, {1.5}}),
                   13.5);
}

// A call that breaks a precondition answers 0 and names the operation, the source and the
// condition in the log.
TEST(MathUnit, BrokenPreconditionsAreLogged) {
  std::string logged;
  // The sink holds a reference to the local string, so it must be taken out again before this test
  // returns.
  CMLogSetSink([&](std::string_view block) { logged += block; });
  // Serves as plain counts and as packed fields alike: in the cases below only the number of
  // matches matters, because the precondition fails first.
  const std::vector<uint32_t> two = {1, 1};
  const std::vector<double> twoSp = {1.5, 2.0};
  const std::vector<std::vector<double>> twoRows = {{1.5}, {2.0}};
  struct Case {
    const char* operation;
    const char* condition;
    // Returns double so that the counting and the odds functions fit in one table; the counts are
    // cast.
    std::function<double()> call;
  };
  // Each case breaks one condition and keeps the other. mode(4, 1) with two bankers and no others
  // has too few matches, but its bankers are below N. mode(2, 1) with two bankers and two others
  // has enough matches, but its bankers already fill the ticket.
  const std::vector<Case> cases = {
      {"calcQuantityWithPassModeSelectMatchsOptionLen", "needCount <= matchArray.count",
       [&] { return double(MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(mode(3, 1), two)); }},
      {"calcQuantityMergeWithPassModeSelectMatchsOptionLen", "needCount <= matchArray.count",
       [&] { return double(MathUnit::calcQuantityMergeWithPassModeSelectMatchsOptionLen(mode(3, 1), two)); }},
      {"calcQuantityWithPassModeDanMatchArrayTuoMatchArray", "needCount <= danArray.count + tuoArray.count",
       [&] { return double(MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(mode(4, 1), two, {})); }},
      {"calcQuantityWithPassModeDanMatchArrayTuoMatchArray", "danArray.count < needCount",
       [&] { return double(MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(mode(2, 1), two, two)); }},
      {"calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray", "needCount <= danArray.count + tuoArray.count",
       [&] { return double(MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(mode(4, 1), two, {})); }},
      {"calcBonusWithPassModeMatchOptionSp", "needCount <= matchSpArray.count",
       [&] { return MathUnit::calcBonusWithPassModeMatchOptionSp(mode(3, 1), twoSp); }},
      {"calcBonusWithPassModeDanSpArrayTuoSpArray", "needCount <= danArray.count + tuoArray.count",
       [&] { return MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(mode(4, 1), twoSp, {}); }},
      {"calcBonusWithPassModeDanSpArrayTuoSpArray", "danArray.count < needCount",
       [&] { return MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(mode(2, 1), twoSp, twoSp); }},
      {"calcBonusMergeWithPassModeMatchOptionSp", "needCount <= matchSp2DArray.count",
       [&] { return MathUnit::calcBonusMergeWithPassModeMatchOptionSp(mode(3, 1), twoRows); }},
      {"calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray", "needCount <= dan2DArray.count + tuo2DArray.count",
       [&] { return MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(mode(4, 1), twoRows, {}); }},
      {"calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray", "dan2DArray.count < needCount",
       [&] { return MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(mode(2, 1), twoRows, twoRows); }},
  };
  for (const Case& c : cases) {
    // Without this, text logged by an earlier case could satisfy the searches of the next one.
    logged.clear();
    EXPECT_EQ(c.call(), 0.0) << c.operation;
    EXPECT_NE(logged.find(std::string("MathUnit::") + c.operation), std::string::npos) << logged;
    // The path stops before the extension, so the name of either the header or the source file
    // matches.
    EXPECT_NE(logged.find("Source/Module/YRKLotteryTicket/Common/LotteryFuncs/MathUnit"), std::string::npos);
    EXPECT_NE(logged.find(std::string(": ") + c.condition), std::string::npos) << c.operation << ": " << logged;
  }
  // The counterpart: two matches are exactly enough for mode(2, 1), so the call answers 1 · 1 and
  // must log nothing.
  logged.clear();
  EXPECT_EQ(MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(mode(2, 1), two), 1u);
  EXPECT_TRUE(logged.empty()) << logged;
  // Later log output must not write through the reference to `logged`, which is destroyed on
  // return.
  CMLogSetSink(nullptr);
}

TEST(MathUnit, OddsSums) {
  // These odds are exact in single precision, so reading them as floats does not shift the
  // expected sums. Values such as 1.2 are not, hence the wider tolerance where one is used below.
  const std::vector<double> odds = {2.0, 3.0, 1.5};
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeMatchOptionSp(mode(2, 1), odds), 13.5);
  // The three pairs, 6 + 3 + 4.5 = 13.5, and the triple 9.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeMatchOptionSp(mode(3, 4), odds), 22.5);
  // A banker stands in every ticket: 2*3 + 2*1.5.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(mode(2, 1), {{2.0}}, {{3.0, 1.5}}), 9.0);

  // Mixed rows: a match pays the sum of its plays in every sub-bet that holds it, -1 (a chosen
  // play that does not pay) adds nothing, and a sub-bet without the match is paid once.
  struct Case {
    const char* what;
    std::vector<std::vector<double>> rows;
    double sum;
  };
  // All rows are summed under 3串4, whose ticket takes all three matches, so each sum is three
  // pairs and one triple. In the last case 1.5 + 8.0 makes the match worth 9.5, giving 19 + 28.5 +
  // 6 + 57 = 110.5.
  const std::vector<Case> cases = {
      {"one play each", {{2.0}, {3.0}, {1.5}}, 22.5},
      {"a second play adds only the sub-bets that hold it", {{2.0, 4.0}, {3.0}, {1.5}},
       22.5 + (4 * 3 + 4 * 1.5 + 4 * 3 * 1.5)},
      {"-1 in slot 0", {{-1}, {3.0}, {1.5}}, 3 * 1.5},
      {"-1 in slot 1", {{2.0, -1}, {3.0}, {1.5}}, 22.5},
      {"a match worth 0", {{0}, {3.0}, {1.5}}, 3 * 1.5},
      {"the win and a score of one match", {{1.5, 8.0}, {2.0}, {3.0}},
       9.5 * 2.0 + 9.5 * 3.0 + 2.0 * 3.0 + 9.5 * 2.0 * 3.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(MathUnit::calcBonusMergeWithPassModeMatchOptionSp(mode(3, 4), c.rows), c.sum) << c.what;
  // The banker's second play does not pay, so the banker is worth 2.0 + 0 and each pair is counted
  // from 2.0 alone.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(mode(2, 1), {{2.0, -1}}, {{3.0}, {1.5}}),
                   2 * 3 + 2 * 1.5);
  // A banker paying on two plays under 3串3, with every two of three drags (one of them a play
  // that does not pay beside 1.2): each pair once, the drags' own pairs too.
  EXPECT_NEAR(MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(mode(3, 3), {{1.5, 8.0}},
                                                                           {{2.0}, {3.0}, {1.2, -1}}),
              (9.5 * 2 + 9.5 * 3 + 2 * 3) + (9.5 * 2 + 9.5 * 1.2 + 2 * 1.2) + (9.5 * 3 + 9.5 * 1.2 + 3 * 1.2), 1e-5);
  // Odds are single-precision values: 1.1 is read as the float nearest to it.
  EXPECT_DOUBLE_EQ(MathUnit::calcBonusWithPassModeMatchOptionSp(mode(1, 1), {{1.1}}), static_cast<double>(1.1f));
}

// Every sub-bet counted one by one: each N-combination of the matches that holds all bankers,
// each subset of sizes min..max, each way of taking one choice per match of the subset.
double bruteForce(uint64_t code, const std::vector<std::vector<double>>& choices, size_t bankers) {
  const size_t n = MathPassMode::getPassModeNeedMatchCount(code);
  const size_t lo = MathPassMode::getPassModeRangeMin(code), hi = MathPassMode::getPassModeRangeMax(code);
  double total = 0;
  // Bit i of `set` stands for choices[i], so the loop visits every selection of matches. Its cost
  // doubles with each match; the six used below give 64 selections.
  for (uint32_t set = 0; set < (1u << choices.size()); ++set) {
    // Bankers must come first in `choices`, because they are recognised by the lowest bits. With N
    // = 3 and one banker, 0b0111 is kept and 0b1110 is dropped. With no bankers the mask is 0 and
    // only the size decides.
    if (static_cast<size_t>(__builtin_popcount(set)) != n || (set & ((1u << bankers) - 1)) != (1u << bankers) - 1)
      continue;
    std::vector<size_t> matches;
    for (size_t i = 0; i < choices.size(); ++i)
      if (set >> i & 1) matches.push_back(i);
    // Here the bits number places within the ticket, not in `choices`. Starting at 1 leaves out
    // the empty subset, whose product would count as a bet of 1.
    for (uint32_t sub = 1; sub < (1u << n); ++sub) {
      const size_t k = static_cast<size_t>(__builtin_popcount(sub));
      if (k < lo || k > hi) continue;
      std::vector<size_t> inSub;
      for (size_t i = 0; i < n; ++i)
        if (sub >> i & 1) inSub.push_back(matches[i]);
      // Walks the subset match by match, carrying the product so far, and adds it once every match
      // has its choice. A std::function is used because the lambda calls itself.
      std::function<void(size_t, double)> pick = [&](size_t pos, double product) {
        if (pos == inSub.size()) {
          total += product;
          return;
        }
        // Each choice opens its own branch: choices {2, 1} and {3} add 2·3 + 1·3 = 9, which must
        // agree with (2 + 1) · 3 from the summed form.
        for (double v : choices[inSub[pos]]) pick(pos + 1, product * v);
      };
      // 1 is the neutral start for a product.
      pick(0, 1);
    }
  }
  return total;
}

TEST(MathUnit, EveryModeAgreesWithSubBetsCountedOneByOne) {
  const std::vector<uint32_t> counts = {3, 1, 2, 2, 1, 3};
  const std::vector<uint32_t> packed = {0x21000000, 0x00010203, 0x30000000, 0x11000100, 0x00000001, 0x12000000};
  const std::vector<double> odds = {2.05, 1.5, 3.25, 1.75, 4.0, 2.5};
  // Covers the special slots: -1 in first place, 0 between two odds, and -1 in last place.
  const std::vector<std::vector<double>> rows = {{2.05, 3.5}, {-1, 1.5}, {3.25}, {1.75, 0, 2.0}, {4.0, -1}, {2.5}};
  std::vector<std::vector<double>> countChoices, packedChoices, oddsChoices, rowChoices;
  // A plain match is one choice worth its option count, so multiplying already counts all its
  // options.
  for (uint32_t c : counts) countChoices.push_back({double(c)});
  for (uint32_t p : packed) {
    std::vector<double> fields;
    // Unpacks the five fields from the top, skipping plays not chosen: 0x00010203 becomes 1, 2, 3.
    for (uint32_t f : {p >> 28 & 0xF, p >> 24 & 0xF, p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF})
      if (f) fields.push_back(f);
    packedChoices.push_back(fields);
  }
  // The round trip through float repeats the single-precision reading of MathUnit; without it,
  // 2.05 would differ by more than the 1e-9 tolerance can be relied on to absorb.
  for (double o : odds) oddsChoices.push_back({double(float(o))});
  for (const auto& r : rows) {
    std::vector<double> slots;
    // Follows the row rules: slot 0 is kept whatever it holds, a later 0 is an empty slot, and -1
    // counts as 0. So {1.75, 0, 2.0} becomes two choices.
    for (size_t i = 0; i < r.size(); ++i)
      if (i == 0 || r[i] != 0) slots.push_back(r[i] == -1 ? 0 : double(float(r[i])));
    rowChoices.push_back(slots);
  }
  // The parentheses matter: braces would deduce a vector holding the two iterators instead of the
  // elements between them. `head` gives the bankers, the same leading matches that bruteForce
  // requires.
  const auto head = [](const auto& v, size_t n) { return std::vector(v.begin(), v.begin() + static_cast<long>(n)); };
  const auto tail = [](const auto& v, size_t n) { return std::vector(v.begin() + static_cast<long>(n), v.end()); };
  for (uint32_t code : MathPassMode::table()) {
    const size_t n = MathPassMode::getPassModeNeedMatchCount(code);
    // Modes needing more than the six matches would break the precondition and answer 0.
    if (n > counts.size()) continue;
    const std::string name = std::to_string(n) + "串" + std::to_string(MathPassMode::getPassModeGenerateCount(code));
    // Bet counts are small whole numbers, exact in double, so they are compared for equality. The
    // odds sums below get a tolerance, because the two sides may add in a different order.
    EXPECT_EQ(double(MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(code, counts)),
              bruteForce(code, countChoices, 0)) << name;
    EXPECT_EQ(double(MathUnit::calcQuantityMergeWithPassModeSelectMatchsOptionLen(code, packed)),
              bruteForce(code, packedChoices, 0)) << name;
    EXPECT_NEAR(MathUnit::calcBonusWithPassModeMatchOptionSp(code, odds), bruteForce(code, oddsChoices, 0), 1e-9) << name;
    EXPECT_NEAR(MathUnit::calcBonusMergeWithPassModeMatchOptionSp(code, rows), bruteForce(code, rowChoices, 0), 1e-9)
        << name;
    // Runs over every allowed number of bankers, from 1 to N - 1; a mode with N = 1 has none and
    // skips the loop. The six matches are only split differently, so there are still enough of
    // them.
    for (size_t bankers = 1; bankers < n; ++bankers) {
      const std::string what = name + " with " + std::to_string(bankers) + " bankers";
      EXPECT_EQ(double(MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(code, head(counts, bankers),
                                                                                    tail(counts, bankers))),
                bruteForce(code, countChoices, bankers)) << what;
      EXPECT_EQ(double(MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(code, head(packed, bankers),
                                                                                         tail(packed, bankers))),
                bruteForce(code, packedChoices, bankers)) << what;
      EXPECT_NEAR(MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(code, head(odds, bankers), tail(odds, bankers)),
                  bruteForce(code, oddsChoices, bankers), 1e-9) << what;
      EXPECT_NEAR(MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(code, head(rows, bankers),
                                                                               tail(rows, bankers)),
                  bruteForce(code, rowChoices, bankers), 1e-9) << what;
    }
  }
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
    // For 3串4 the sizes 2 and 3 give 3 + 1 = 4, and for 3串6 the sizes 1 and 2 give 3 + 3 = 6.
    for (uint32_t k = lo; k <= hi; ++k) sum += MathUnit::getCombinations(n, k);
    EXPECT_EQ(sum, g) << "G counts the sub-bets of " << n << "串" << g;
    // A repeated pair would make the lookup by N and G ambiguous.
    EXPECT_TRUE(seen.insert({n, g}).second);
    if (i > 0) {
      const uint32_t p = table[i - 1];
      // Strictly ascending by N, then by G within the same N.
      EXPECT_TRUE(MathPassMode::getPassModeNeedMatchCount(p) < n ||
                  (MathPassMode::getPassModeNeedMatchCount(p) == n && MathPassMode::getPassModeGenerateCount(p) < g));
    }
  }
  EXPECT_EQ(mode(3, 4), 0x03040302u);
  EXPECT_EQ(mode(6, 57), 0x06390602u);
  // No 3-match mode has two sub-bets, so the lookup answers 0.
  EXPECT_EQ(mode(3, 2), 0u);
  std::vector<std::string> names;
  for (const auto& m : MathPassMode::passModesWithNeed(3)) names.push_back(m->name());
  EXPECT_EQ(names, (std::vector<std::string>{"3串1", "3串3", "3串4", "3串6", "3串7"}));
  // 15 is the largest N with a mode, and it has just one; a larger N gives an empty list.
  EXPECT_TRUE(MathPassMode::passModesWithNeed(16).empty());
  EXPECT_EQ(MathPassMode::passModesWithNeed(15).size(), 1u);
}

}  // namespace MathUnit_test
}  // namespace yrk
