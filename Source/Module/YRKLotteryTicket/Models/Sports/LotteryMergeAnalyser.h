#pragma once
// LotteryMergeAnalyser: what one match of a mixed ticket can pay. A mixed match may carry options
// of several plays at once; the final result decides which option of each play wins, so not all
// of them can win together. The analysis walks every possible result and reports, play by play,
// the odds the match contributes under the richest result (maxArray) and under the poorest
// result that still pays something (minArray).
//
// Input: one option list per play in a fixed order (football 5: 0 win/draw/loss 128, 1 handicap
// 121, 2 score 122, 3 total goals 123, 4 half/full 124; basketball 4: 0 win/loss, 1 handicap
// win/loss, 2 total points over/under, 3 winning margin), an empty list for a play without
// options, and the match's handicap (football goals, signed, negative: the home side gives it;
// basketball a points line). An option is its position within its play and its odds.
//
// Result lists: per play in list order the odds it contributes (single precision); -1 for a play
// with options that pays nothing under that result; nothing for a play without options (the
// lists are compacted). The pricing reads -1 as a play worth 0.
//
// Football: every final score h:a with h, a from 0 to 19 (h outer, both ascending). A score fixes
// the win/draw/loss, handicap, score and goals positions; the half/full play depends on the
// half-time result as well, so each half/full position the final score allows is a result of its
// own, worth the other plays' odds plus that option's (0 when it is not chosen). The richest
// result is the largest such worth, the poorest the smallest worth above 0 and below 10000 (first
// found on equal worths). A worth of 0 pays nothing and is never the poorest; with no worth below
// 10000 the poorest is the empty result (-1 for each play with options).
//   (Taking the half/full minimum and maximum per score and skipping a score whose minimum is 0
//   lost results: with only "3 - 3" chosen every home win was skipped and the analysis answered
//   [-1]; the right answer is [2.0] both ways.)
// Basketball: every margin d from -30 to 30 but 0; a margin equal to the handicap line has no
// handicap outcome and adds 0 for that play. Over/under does not depend on the margin.
//
// Stateless; any thread.

#include <cstdint>
#include <optional>
#include <vector>

namespace yrk {

struct LotteryOption {
  uint64_t index = 0;  // the option's position within its play
  double odds = 0;
  static LotteryOption indexWithOdds(uint64_t index, double odds) { return {index, odds}; }
};

using LotteryOptions = std::vector<LotteryOption>;

struct LotteryMergeResult {
  std::vector<float> maxArray, minArray;  // "MaxArray", "MinArray"
  bool operator==(const LotteryMergeResult&) const = default;
};

class LotteryMergeAnalyser {
 public:
  LotteryMergeAnalyser() = delete;

  // The odds of the first option at that position; 0 when none.
  static double sportSpWithIndex(uint64_t index, const LotteryOptions& options);

  // Football positions from a final score (both scores >= 0).
  static uint64_t jcSpfIndexWithHomeScore(int home, int away);
  static uint64_t jcRqspfIndexWithHomeScore(int home, int away, int64_t rqs);
  static uint64_t jcBfIndexWithHomeScore(int home, int away);
  static uint64_t jcZjqIndexWithHomeScore(int home, int away);
  static std::vector<uint64_t> jcBqcIndexWithHomeScore(int home, int away);
  // Five lists (any other number answers empty lists).
  static LotteryMergeResult zcMergeAnalyser(const std::vector<LotteryOptions>& lists, int64_t rqs);

  // Basketball positions from a margin (home less away, not 0).
  static uint64_t lcSfIndexWithScore(int margin);
  // None when the margin equals the line.
  static std::optional<uint64_t> lcRfsfIndexWithScore(int margin, double line);
  static uint64_t lcSfcIndexWithScore(int margin);
  // Four lists (any other number answers empty lists).
  static LotteryMergeResult lcMergeAnalyser(const std::vector<LotteryOptions>& lists, double line);
};

}  // namespace yrk
