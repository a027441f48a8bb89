/*
 * Checks pass-mode codes from three sides: the fields decoded from a code, the combination count
 * worked out anew from those fields, and the modes a play offers for given matches and bankers.
 * Expected mode lists are compared by name through names(), so their order counts as well as their
 * content. The table tests then go from one play to intersections of several plays, and the last
 * one asks for a shared table from eight threads at once.
 */
#include "LotteryPassMode.h"

#include <gtest/gtest.h>

#include <thread>

#include "MathPassMode.h"

namespace yrk {
namespace LotteryPassMode_test {

std::vector<std::string> names(const std::vector<LotteryPassModePtr>& modes) {
  std::vector<std::string> out;
  for (const auto& m : modes) out.push_back(m->name());
  return out;
}

// Sum of C(m, k) for k in [a, b].
uint64_t combinations(uint64_t m, uint64_t a, uint64_t b) {
  // The division is exact at each step, because after step i the value of c is C(m, i + 1). For m
  // = 6 and sizes 2 to 6 the sum is 15 + 20 + 15 + 6 + 1 = 57, the generate count of 6串57. A size
  // above m adds 0, since the factor m - i reaches 0.
  uint64_t sum = 0;
  for (uint64_t k = a; k <= b; ++k) {
    uint64_t c = 1;
    for (uint64_t i = 0; i < k; ++i) c = c * (m - i) / (i + 1);
    sum += c;
  }
  return sum;
}

TEST(PassMode, CodesNameTheirModes) {
  struct Case {
    uint64_t code;
    const char* name;
    const char* desc;
    int32_t type;
    uint64_t need, generate, smallest, largest;
  } cases[] = {
      {0x01010101, "单关", "1-1", 0, 1, 1, 1, 1},
      {0x02010202, "2串1", "2-1", 0, 2, 1, 2, 2},
      {0x03040302, "3串4", "3-4", 1, 3, 4, 2, 3},
      {0x06390602, "6串57", "6-57", 1, 6, 57, 2, 6},
      {0x0f010f0f, "15串1", "15-1", 0, 15, 1, 15, 15},
  };
  for (const auto& c : cases) {
    const auto mode = LotteryPassMode::passMode(c.code);
    EXPECT_EQ(mode->name(), c.name);
    EXPECT_EQ(mode->desc(), c.desc);
    EXPECT_EQ(mode->passModeType(), c.type) << c.name;
    EXPECT_EQ(mode->needCount(), c.need) << c.name;
    EXPECT_EQ(mode->genCount(), c.generate) << c.name;
    EXPECT_EQ(mode->minPass(), c.smallest) << c.name;
    EXPECT_EQ(mode->maxPass(), c.largest) << c.name;
    EXPECT_EQ(mode->displayType(), 0);
  }
  // 0x1a is 26, which is C(5, 2) to C(5, 5): 10 + 10 + 5 + 1. The next line asks for a pair no
  // known code has and gets 0.
  EXPECT_EQ(LotteryPassMode::getPassModeWithNeed(5, 26), 0x051a0502u);
  EXPECT_EQ(LotteryPassMode::getPassModeWithNeed(5, 7), 0u);

  auto shown = LotteryPassMode::passMode(0x03040302);
  auto hidden = LotteryPassMode::passMode(0x03040302);
  EXPECT_TRUE(shown->isEqual(*hidden));
  hidden->setDisplayType(1);
  EXPECT_FALSE(shown->isEqual(*hidden)) << "the display type takes part";
  // Need is 3: three matches with three bankers just fit, two matches are too few, and four
  // bankers are too many although there are enough matches.
  EXPECT_TRUE(shown->enableWithCount(3, 3));
  EXPECT_FALSE(shown->enableWithCount(2, 0));
  EXPECT_FALSE(shown->enableWithCount(4, 4));
}

TEST(PassMode, EveryKnownCodeGeneratesItsCombinations) {
  const auto& codes = MathPassMode::table();
  ASSERT_EQ(codes.size(), 64u);
  size_t free = 0;
  // The generate byte is stored in the code, not computed, so a wrong byte in any of the 64
  // entries shows here against the sum over its own size range.
  for (const uint32_t c : codes) {
    const LotteryPassMode mode(c);
    EXPECT_EQ(mode.genCount(), combinations(mode.needCount(), mode.minPass(), mode.maxPass())) << mode.name();
    free += mode.passModeType() == 0;
  }
  EXPECT_EQ(free, 15u);
}

TEST(PassModeTable, ModesOfOnePlayByMatchesAndBankers) {
  // Three bankers drop 2串1 from play 128, as its need of 2 cannot hold them. One match leaves 128
  // empty because its table has no 单关. Play 114 stops at need 3 even with five matches. Plays
  // without a table answer two empty lists, not an error.
  struct Case {
    int64_t play;
    uint64_t matches, bankers;
    std::vector<std::string> freedom, combine;
  } cases[] = {
      {128, 3, 0, {"2串1", "3串1"}, {"3串3", "3串4"}},
      {128, 3, 3, {"3串1"}, {"3串3", "3串4"}},
      {128, 1, 0, {}, {}},
      {122, 2, 0, {"单关", "2串1"}, {}},
      {114, 5, 0, {"单关", "2串1", "3串1"}, {"2串3", "3串4", "3串7"}},
      {124, 5, 0, {"2串1", "3串1", "4串1"}, {"3串3", "3串4", "4串4", "4串5", "4串6", "4串11"}},
      {127, 4, 0, {}, {}},
      {999, 4, 0, {}, {}},
  };
  for (const auto& c : cases) {
    const auto modes = LotteryPassMode::passModesWithCount(c.matches, c.bankers, c.play);
    EXPECT_EQ(names(modes.freedom), c.freedom) << c.play << " with " << c.matches << "/" << c.bankers;
    EXPECT_EQ(names(modes.combine), c.combine) << c.play << " with " << c.matches << "/" << c.bankers;
  }
  const auto table = LotteryPassModeTable::sharedInstance(123);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->freedomLength(), 5u);
  EXPECT_EQ(table->combineLength(), 21u);
  EXPECT_EQ(LotteryPassMode(table->combinePassModes().back()).name(), "6串57");
  EXPECT_EQ(LotteryPassModeTable::sharedInstance(128)->combineLength(), 32u);
  EXPECT_EQ(LotteryPassModeTable::sharedInstance(111)->freedomLength(), 15u);
  EXPECT_TRUE(table->containsPassMode(0x02010202));
  EXPECT_FALSE(table->containsPassMode(LotteryPassMode::kSingle));
  EXPECT_FALSE(LotteryPassModeTable::sharedInstance(127));
  // Compares pointers, not contents: a second call must hand back the same object.
  EXPECT_EQ(LotteryPassModeTable::sharedInstance(128), LotteryPassModeTable::sharedInstance(128)) << "one per play";
}

TEST(PassModeTable, MixedPlaysOfferWhatEveryPlayOffers) {
  // 128 lacks 单关, which 122 has, so the merged free modes begin at 2串1.
  const auto merged = LotteryPassMode::passModesMergeWithCount(4, 0, {128, 122});
  EXPECT_EQ(names(merged.freedom), (std::vector<std::string>{"2串1", "3串1", "4串1"}));
  EXPECT_EQ(names(merged.combine), (std::vector<std::string>{"3串3", "3串4", "4串4", "4串5", "4串6", "4串11"}));

  // Fifteen matches are needed here, since 15串1 would otherwise drop out and the total fall below
  // 64.
  const auto all = LotteryPassMode::passModesMergeWithCount(15, 0, {});
  EXPECT_EQ(all.freedom.size() + all.combine.size(), 64u) << "no play: every known code";
  // With two bankers among three matches only needs 2 and 3 remain, so 单关 is gone although no play
  // restricts the list.
  const auto twoBankers = LotteryPassMode::passModesMergeWithCount(3, 2, {});
  EXPECT_EQ(names(twoBankers.freedom), (std::vector<std::string>{"2串1", "3串1"}));
  EXPECT_EQ(names(twoBankers.combine), (std::vector<std::string>{"2串3", "3串3", "3串4", "3串6", "3串7"}));
  // A play without a table empties the whole intersection; it is not skipped.
  EXPECT_TRUE(LotteryPassMode::passModesMergeWithCount(4, 0, {128, 999}).freedom.empty());

  // The banker limit of several plays is the lowest of theirs: 8 and 4 give 4, and a play
  // answering 0 brings the result to 0.
  EXPECT_EQ(LotteryPassMode::maxDanCountWithTypes({128, 122}), 4u);
  EXPECT_EQ(LotteryPassMode::maxDanCountWithTypes({128, 127}), 0u);
  EXPECT_EQ(LotteryPassMode::maxDanCountWithTypes({}), 0u);
  EXPECT_EQ(LotteryPassMode::minSelectedCountWithTypes({128, 122}), 1u);
  EXPECT_EQ(LotteryPassMode::minSelectedCountWithTypes({128, 121}), 2u);
  struct Limit {
    int64_t play;
    uint64_t least, bankers;
  } limits[] = {{101, 14, 0}, {102, 9, 8}, {111, 1, 15}, {114, 1, 3}, {122, 1, 4}, {123, 2, 6},
                {128, 2, 8},  {133, 1, 4}, {127, 0, 0},  {135, 0, 0}};
  for (const auto& l : limits) {
    EXPECT_EQ(LotteryPassMode::minSelectedCountWithType(l.play), l.least) << l.play;
    EXPECT_EQ(LotteryPassMode::maxDanCountWithType(l.play), l.bankers) << l.play;
  }
}

TEST(PassModeTable, ThreadsAskingFirstShareOneTable) {
  // Sized before the threads start, so each thread writes only its own element and the vector
  // never reallocates under them. The index is captured by value because the loop goes on changing
  // it.
  std::vector<std::shared_ptr<const LotteryPassModeTable>> seen(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&, i] { seen[i] = LotteryPassModeTable::sharedInstance(134); });
  // All threads must be joined before the results are read, or the comparison would race with the
  // writes.
  for (auto& t : threads) t.join();
  for (const auto& table : seen) EXPECT_EQ(table, seen[0]);
}

}  // namespace LotteryPassMode_test
}  // namespace yrk
