#include "LotterySportsMath.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "MathPassMode.h"

namespace yrk {
namespace LotterySportsMath_test {

std::vector<LotteryPassModePtr> modes(std::initializer_list<uint64_t> codes) {
  std::vector<LotteryPassModePtr> out;
  for (uint64_t c : codes) out.push_back(LotteryPassMode::passMode(c));
  return out;
}

constexpr uint64_t k2x1 = 0x02010202, k3x1 = 0x03010303, k3x3 = 0x03030202, k3x4 = 0x03040302;

uint32_t packed(uint32_t win, uint32_t handicap, uint32_t score, uint32_t goals, uint32_t halfFull) {
  return win << 28 | handicap << 24 | score << 16 | goals << 8 | halfFull;
}

TEST(SportsBetCount, WorkedExamples) {
  struct Case {
    const char* what;
    std::vector<uint64_t> modes;
    std::vector<uint32_t> dan, tuo;
    uint64_t bets;
  } cases[] = {
      {"2, 1, 3 options under 2串1 and 3串1", {k2x1, k3x1}, {}, {2, 1, 3}, 17},
      {"the first a banker, 2串1", {k2x1}, {2}, {1, 3}, 8},
      {"two bankers, 2串1 and 3串1", {k2x1, k3x1}, {2, 1}, {3}, 8},
      {"3串4 over one option each", {k3x4}, {}, {1, 1, 1}, 4},
      {"no mode", {}, {}, {2, 1, 3}, 0},
      {"a mode needing more matches than there are", {0x04010404}, {}, {2, 1, 3}, 0},
  };
  for (const Case& c : cases) {
    std::vector<LotteryPassModePtr> m;
    for (uint64_t code : c.modes) m.push_back(LotteryPassMode::passMode(code));
    EXPECT_EQ(LotterySportsMath::notesWithPassModes(m, c.dan, c.tuo), c.bets) << c.what;
  }
  // A: one win/draw/loss and two score options, B one handicap option, C one goals option.
  // Every sub-bet once: A–B 3, A–C 3, B–C 1, A–B–C 3 (B–C is one bet whatever A's plays).
  const std::vector<uint32_t> mixed = {packed(1, 0, 2, 0, 0), packed(0, 1, 0, 0, 0), packed(0, 0, 0, 1, 0)};
  EXPECT_EQ(LotterySportsMath::notesMergeWithPassModes(modes({k3x4}), {}, mixed), 10u);
  // The same match A as a banker under 2串1: A's three ways times B or C.
  EXPECT_EQ(LotterySportsMath::notesMergeWithPassModes(modes({k2x1}), {mixed[0]}, {mixed[1], mixed[2]}), 6u);
}

TEST(SportsBetCount, BankersUnderCombinedModes) {
  struct Case {
    const char* what;
    std::vector<uint64_t> modes;
    std::vector<uint32_t> dan, tuo;
    uint64_t bets;
  } cases[] = {
      // The banker with every two of the drags: (2,1,3) 11 + 6, (2,1,2) 8 + 4, (2,3,2) 16 + 12.
      {"one banker, 3串4", {k3x4}, {2}, {1, 3, 2}, 57},
      {"one banker, 3串4 and 4串1", {k3x4, 0x04010404}, {2}, {1, 3, 2}, 69},
      // (2,1,3) pairs 2 + 6 + 3, (2,1,2) pairs 2 + 4 + 2.
      {"two bankers, 3串3", {k3x3}, {2, 1}, {3, 2}, 19},
  };
  for (const Case& c : cases) {
    std::vector<LotteryPassModePtr> m;
    for (uint64_t code : c.modes) m.push_back(LotteryPassMode::passMode(code));
    EXPECT_EQ(LotterySportsMath::notesWithPassModes(m, c.dan, c.tuo), c.bets) << c.what;
  }
  // Mixed matches (a match's options of every play add up):
  const uint32_t a = packed(1, 0, 2, 0, 0), b = packed(0, 1, 0, 0, 0), c = packed(0, 0, 0, 1, 0);
  struct Mixed {
    const char* what;
    std::vector<uint64_t> modes;
    std::vector<uint32_t> dan, tuo;
    uint64_t bets;
  } mixed[] = {
      {"the worked example's match A as the banker of 3串4: still the one combination", {k3x4}, {a}, {b, c}, 10},
      // A (3) with every two of B (2), C (1), D (1 + 1): (3,2,1) 11 + 6, (3,2,2) 16 + 12, (3,1,2) 11 + 6.
      {"a banker on two plays, 3串4 over four matches",
       {k3x4},
       {a},
       {packed(0, 2, 0, 0, 0), c, packed(1, 0, 0, 0, 1)},
       62},
      // A (3) and B (1 + 1) with C (1), then with D (2): pairs 6 + 3 + 2, 6 + 6 + 4.
      {"two bankers on two plays each, 3串3", {k3x3}, {a, packed(0, 1, 0, 1, 0)}, {packed(0, 0, 0, 0, 1), packed(0, 0, 2, 0, 0)}, 27},
      // 2串1 (3·2 + 3·2 + 3·3) and 3串1 (12 + 18 + 18) hold no smaller sub-bets to repeat.
      {"a banker under 2串1 and 3串1",
       {k2x1, k3x1},
       {a},
       {packed(0, 2, 0, 0, 0), packed(0, 0, 0, 1, 1), packed(3, 0, 0, 0, 0)},
       69},
  };
  for (const Mixed& m : mixed) {
    std::vector<LotteryPassModePtr> list;
    for (uint64_t code : m.modes) list.push_back(LotteryPassMode::passMode(code));
    EXPECT_EQ(LotterySportsMath::notesMergeWithPassModes(list, m.dan, m.tuo), m.bets) << m.what;
  }
}

// The lottery server counts the bets of an order from its bet description on its own; the
// confirmation page's count must be what it charges, and both the count worked out by hand.
TEST(SportsBetCount, TheLotteryServerChargesTheSameBets) {
  constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC, the day's matches on sale
  struct Leg {
    std::map<int, std::vector<int>> plays;  // play -> option codes
    bool banker = false;
  };
  struct Case {
    const char* what;
    uint32_t game;
    std::vector<std::pair<uint32_t, uint32_t>> modes;  // need, generate
    std::vector<Leg> legs;
    int64_t bets;
  } cases[] = {
      {"free modes", 128, {{2, 1}, {3, 1}}, {{{{128, {3, 1}}}}, {{{128, {0}}}}, {{{128, {3, 1, 0}}}}}, 17},
      {"单关", 122, {{1, 1}}, {{{{122, {10, 21, 99}}}}, {{{122, {0}}}}}, 4},
      // 4, 1 and 3 options: singles 8, pairs 4 + 12 + 3, the three 12.
      {"mixed plays under 3串7, singles included",
       127,
       {{3, 7}},
       {{{{128, {3, 1}}, {124, {33, 13}}}}, {{{121, {0}}}}, {{{123, {2, 3}}, {122, {11}}}}},
       39},
      {"a banker under 3串4 and 4串1",
       128,
       {{3, 4}, {4, 1}},
       {{{{128, {3, 1}}}, true}, {{{128, {0}}}}, {{{128, {3, 1, 0}}}}, {{{128, {1, 0}}}}},
       69},
      {"two bankers under 3串3", 122, {{3, 3}}, {{{{122, {10, 20}}}, true}, {{{122, {0}}}, true}, {{{122, {11}}}}, {{{122, {21, 90}}}}}, 13},
      // A–B 3, A–C 3, B–C 1 (once, whatever A's plays), A–B–C 3.
      {"mixed plays under 3串4", 127, {{3, 4}}, {{{{128, {3}}, {122, {10, 20}}}}, {{{121, {3}}}}, {{{123, {2}}}}}, 10},
      {"mixed plays with a banker under 2串1 and 3串1",
       127,
       {{2, 1}, {3, 1}},
       {{{{128, {3}}, {122, {10, 20}}}, true}, {{{121, {3, 1}}}}, {{{123, {2}}, {124, {33}}}}, {{{128, {3, 1, 0}}}}},
       69},
      {"a mixed banker under 3串4", 127, {{3, 4}}, {{{{128, {3}}, {122, {10, 20}}}, true}, {{{121, {3}}}}, {{{123, {2}}}}}, 10},
      // The banker (3) with every two of 2, 1, 2 options: 11 + 6, 16 + 12, 11 + 6.
      {"a mixed banker under 3串4 over four matches",
       127,
       {{3, 4}},
       {{{{128, {3}}, {122, {10, 20}}}, true}, {{{121, {3, 1}}}}, {{{123, {2}}}}, {{{128, {1}}, {124, {33}}}}},
       62},
      // Bankers of 3 and 2 options with 1, then with 2: pairs 6 + 3 + 2, 6 + 6 + 4.
      {"two mixed bankers under 3串3",
       127,
       {{3, 3}},
       {{{{128, {0}}, {122, {1, 2}}}, true}, {{{121, {1}}, {123, {0}}}, true}, {{{124, {11}}}}, {{{122, {11, 22}}}}},
       27},
      // 3, 2, 1 and 2 options: pairs 23, threes 28, the four 12.
      {"mixed plays under 4串11",
       127,
       {{4, 11}},
       {{{{128, {3}}, {122, {10, 20}}}}, {{{121, {3, 1}}}}, {{{123, {2}}}}, {{{128, {1}}, {124, {33}}}}},
       63},
  };
  quillon::peers::LotteryServer lottery;
  for (const Case& c : cases) {
    fnd::Value modeTexts = fnd::Value::array(), bets = fnd::Value::array();
    std::vector<LotteryPassModePtr> passModes;
    for (const auto& [need, generate] : c.modes) {
      modeTexts.append(std::to_string(need) + "-" + std::to_string(generate));
      passModes.push_back(LotteryPassMode::passMode(MathPassMode::getPassModeWithNeed(need, generate)));
    }
    std::vector<uint32_t> dan, tuo;
    for (size_t i = 0; i < c.legs.size(); ++i) {
      const Leg& leg = c.legs[i];
      fnd::Value options = fnd::Value::array();
      uint32_t count = 0;
      std::map<int, uint32_t> perPlay;
      for (const auto& [play, codes] : leg.plays)
        for (int code : codes) {
          options.append(c.game == 127 ? std::to_string(code) + "&" + std::to_string(play) : std::to_string(code));
          ++count;
          ++perPlay[play];
        }
      bets.append(fnd::Value::dictionary(
          {{"OrderNumber", "20261230" + std::to_string(i + 1)}, {"BetOption", options}, {"IsDan", leg.banker}}));
      const uint32_t value = c.game == 127 ? packed(perPlay[128], perPlay[121], perPlay[122], perPlay[123], perPlay[124])
                                           : count;
      (leg.banker ? dan : tuo).push_back(value);
    }
    const uint64_t client = c.game == 127 ? LotterySportsMath::notesMergeWithPassModes(passModes, dan, tuo)
                                          : LotterySportsMath::notesWithPassModes(passModes, dan, tuo);
    const auto charged =
        lottery.sportsNotes(c.game, fnd::Value::dictionary({{"GgType", modeTexts}, {"Bet", bets}}), kMorning);
    ASSERT_TRUE(charged) << c.what;
    EXPECT_EQ(static_cast<int64_t>(client), c.bets) << c.what;
    EXPECT_EQ(*charged, c.bets) << c.what;
  }
}

TEST(SportsBonusRange, PlainExamplesAndReferenceMode) {
  const auto range = LotterySportsMath::bonusWithPassModes(modes({k2x1}), {}, {{1.5, 2.0}, {3.0}, {1.2}});
  EXPECT_FLOAT_EQ(range.maxBonus, 12.0f);
  EXPECT_FLOAT_EQ(range.minBonus, 1.8f);
  const auto none = LotterySportsMath::bonusWithPassModes({}, {}, {{1.5, 2.0}, {3.0}});
  EXPECT_EQ(none.minBonus, 0);
  EXPECT_EQ(none.maxBonus, 0);

  EXPECT_EQ(LotterySportsMath::referenceMode(modes({k3x1, k2x1}))->name(), "2串1");
  EXPECT_EQ(LotterySportsMath::referenceMode(modes({k2x1, k3x3}))->name(), "3串3");
  EXPECT_EQ(LotterySportsMath::referenceMode(modes({k3x3, k3x4}))->name(), "3串3");  // equal: the first

  // With a banker of odds 1.5 and drags 1.2 and 3.0 under 2串1 the minimum takes the banker
  // (every combination holds it) and the cheapest drag: 1.5 × 1.2.
  const auto banker = LotterySportsMath::bonusWithPassModes(modes({k2x1}), {{1.5, 4.0}}, {{3.0}, {1.2, 2.0}});
  EXPECT_FLOAT_EQ(banker.minBonus, 1.8f);
  EXPECT_FLOAT_EQ(banker.maxBonus, 4.0f * 3.0f + 4.0f * 2.0f);
}

TEST(SportsBonusRange, BankersUnderCombinedAndMixedModes) {
  // 3串4 over the banker {1.5, 2.0} and the drags {3.0}, {1.2, 1.4}, {2.5}. At best the banker
  // with every two drags: (2.0, 3.0, 1.4) 13.0 + 8.4, (2.0, 3.0, 2.5) 18.5 + 15, (2.0, 1.4, 2.5)
  // 11.3 + 7. At worst the two smallest minima win: the drag 1.2 (below the banker's 1.5), then
  // the banker; the pair stands in two of the banker's combinations.
  const auto plain = LotterySportsMath::bonusWithPassModes(modes({k3x4}), {{1.5, 2.0}}, {{3.0}, {1.2, 1.4}, {2.5}});
  EXPECT_NEAR(plain.maxBonus, 73.2, 1e-4);
  EXPECT_NEAR(plain.minBonus, 2 * 1.5 * 1.2, 1e-4);

  // Mixed, 2串1: the banker pays the win 1.5 or the score 8.0, the drags 2.0 and 3.0. At best
  // (1.5 + 8.0) × (2.0 + 3.0); at worst the banker (its list sums 1.5 - 1 below the drags) with
  // the cheaper drag, the banker on its win.
  const LotteryMergeResult banker{{1.5f, 8.0f}, {1.5f, -1}}, two{{2.0f}, {2.0f}}, three{{3.0f}, {3.0f}};
  const auto mixed = LotterySportsMath::bonusMergeWithPassModes(modes({k2x1}), {banker}, {three, two});
  EXPECT_NEAR(mixed.maxBonus, 9.5 * 5.0, 1e-4);
  EXPECT_NEAR(mixed.minBonus, 1.5 * 2.0, 1e-4);

  // Mixed, 3串4: the banker pays 1.5 + 3.0 on two plays both at best and at worst. At best each
  // sub-bet once: (4.5·2 + 4.5·3 + 2·3) + 4.5·2·3, the drags' own pair not repeated for the
  // banker's plays. At worst the two drags (below the banker's 4.5) win alone: their pair, once.
  const LotteryMergeResult twoPlays{{1.5f, 3.0f}, {1.5f, 3.0f}};
  const auto combined = LotterySportsMath::bonusMergeWithPassModes(modes({k3x4}), {twoPlays}, {two, three});
  EXPECT_NEAR(combined.maxBonus, 28.5 + 27.0, 1e-4);
  EXPECT_NEAR(combined.minBonus, 2.0 * 3.0, 1e-4);
}

TEST(SportsBonusRange, MixedRangeFromTheAnalyses) {
  // Two matches, each "1 : 0" (8.0) and the win (1.5): at best both end 1:0, at worst both are
  // other home wins.
  LotteryOptions win = {{0, 1.5}}, oneNil = {{1, 8.0}};
  const auto analysis = LotteryMergeAnalyser::zcMergeAnalyser({win, {}, oneNil, {}, {}}, 0);
  const auto range = LotterySportsMath::bonusMergeWithPassModes(modes({k2x1}), {}, {analysis, analysis});
  // Max: (1.5 + 8.0)² through the four ways of taking one play of each match.
  EXPECT_FLOAT_EQ(range.maxBonus, 9.5f * 9.5f);
  EXPECT_FLOAT_EQ(range.minBonus, 1.5f * 1.5f);
}

TEST(MergeAnalysis, FootballResults) {
  const LotteryOptions none;
  struct Case {
    const char* what;
    std::vector<LotteryOptions> lists;
    int64_t rqs;
    std::vector<float> max, min;
  } cases[] = {
      {"1 : 0 at 8.0 and the win at 1.5", {{{0, 1.5}}, none, {{1, 8.0}}, none, none}, 0, {1.5f, 8.0f}, {1.5f, -1}},
      {"the draw, 0 : 0 and the handicap win at -1",
       {{{1, 3.2}}, {{0, 4.0}}, {{14, 9.0}}, none, none}, -1, {3.2f, -1, 9.0f}, {3.2f, -1, -1}},
      // Only a half/full option: every home win pays it (the old analysis answered [-1]).
      {"only 3 - 3 at 2.0", {none, none, none, none, {{0, 2.0}}}, 0, {2.0f}, {2.0f}},
      // The draw pays 3.2 on draws; 3 - 3 pays 2.0 on home wins, where the draw pays nothing.
      {"the draw with 3 - 3", {{{1, 3.2}}, none, none, none, {{0, 2.0}}}, 0, {3.2f, -1}, {-1, 2.0f}},
      {"nothing chosen", {none, none, none, none, none}, 0, {}, {}},
      // The poorest result is looked for below 10000 only.
      {"the win at 10000", {{{0, 10000}}, none, none, none, none}, 0, {10000}, {-1}},
      {"the win at 9999.5", {{{0, 9999.5}}, none, none, none, none}, 0, {9999.5f}, {9999.5f}},
  };
  for (const Case& c : cases) {
    const auto r = LotteryMergeAnalyser::zcMergeAnalyser(c.lists, c.rqs);
    EXPECT_EQ(r.maxArray, c.max) << c.what;
    EXPECT_EQ(r.minArray, c.min) << c.what;
  }
  EXPECT_TRUE(LotteryMergeAnalyser::zcMergeAnalyser({none, none}, 0).maxArray.empty());
}

TEST(MergeAnalysis, PositionsOfAScore) {
  struct Case {
    int h, a;
    uint64_t score, goals, winDrawLoss;
    std::vector<uint64_t> halfFull;
  } cases[] = {
      {7, 0, 0, 7, 0, {0, 3}},  {4, 4, 13, 7, 1, {4, 1, 7}}, {3, 5, 18, 7, 2, {8, 5, 2}},
      {2, 4, 27, 6, 2, {8, 5, 2}}, {0, 0, 14, 0, 1, {4}},     {1, 0, 1, 1, 0, {0, 3}},
      {2, 1, 3, 3, 0, {0, 3, 6}}, {4, 3, 0, 7, 0, {0, 3, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LotteryMergeAnalyser::jcBfIndexWithHomeScore(c.h, c.a), c.score) << c.h << ":" << c.a;
    EXPECT_EQ(LotteryMergeAnalyser::jcZjqIndexWithHomeScore(c.h, c.a), c.goals) << c.h << ":" << c.a;
    EXPECT_EQ(LotteryMergeAnalyser::jcSpfIndexWithHomeScore(c.h, c.a), c.winDrawLoss) << c.h << ":" << c.a;
    EXPECT_EQ(LotteryMergeAnalyser::jcBqcIndexWithHomeScore(c.h, c.a), c.halfFull) << c.h << ":" << c.a;
  }
  // The handicap: -1 turns a one-goal home win into a draw, +1 a one-goal away win.
  EXPECT_EQ(LotteryMergeAnalyser::jcRqspfIndexWithHomeScore(1, 0, -1), 1u);
  EXPECT_EQ(LotteryMergeAnalyser::jcRqspfIndexWithHomeScore(0, 1, 1), 1u);
  EXPECT_EQ(LotteryMergeAnalyser::jcRqspfIndexWithHomeScore(2, 0, -1), 0u);
}

TEST(MergeAnalysis, BasketballMargins) {
  const std::pair<int, uint64_t> bands[] = {{1, 0}, {5, 0}, {6, 1}, {26, 5}, {30, 5}, {-1, 6}, {-21, 10}, {-26, 11}};
  for (const auto& [margin, band] : bands) EXPECT_EQ(LotteryMergeAnalyser::lcSfcIndexWithScore(margin), band) << margin;
  EXPECT_EQ(LotteryMergeAnalyser::lcRfsfIndexWithScore(5, 4.5), 0u);
  EXPECT_EQ(LotteryMergeAnalyser::lcRfsfIndexWithScore(4, 4.5), 1u);
  EXPECT_FALSE(LotteryMergeAnalyser::lcRfsfIndexWithScore(-3, -3).has_value());

  // Only the handicap home win at a whole line of 3: margin 3 pays nothing there, the analysis
  // goes on past it.
  const LotteryOptions none;
  const auto r = LotteryMergeAnalyser::lcMergeAnalyser({none, {{0, 1.8}}, none, none}, 3);
  EXPECT_EQ(r.maxArray, std::vector<float>{1.8f});
  EXPECT_EQ(r.minArray, std::vector<float>{1.8f});
  // The home win (1.6) with both totals (1.7, 2.1): at best the win and the larger total; at
  // worst an away win with the smaller total.
  const auto totals = LotteryMergeAnalyser::lcMergeAnalyser({{{0, 1.6}}, none, {{0, 1.7}, {1, 2.1}}, none}, 0);
  EXPECT_EQ(totals.maxArray, (std::vector<float>{1.6f, 2.1f}));
  EXPECT_EQ(totals.minArray, (std::vector<float>{-1, 1.7f}));
}

}  // namespace LotterySportsMath_test
}  // namespace yrk
