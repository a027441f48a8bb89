#pragma once
// LotterySportsMath: the bet count (at multiple 1) and the bonus range of a sports ticket: its
// matches split into bankers (dan: in every combination) and drags (tuo), each list in the
// ticket's order, and its pass modes. Plain tickets give one value per match (its number of
// options; the odds of its options); mixed tickets the packed per-play counts of the match's
// record and the merge analysis of the match (LotteryMergeAnalyser).
//
// Bet count: for each mode, with no bankers the count over the drags; with as many bankers as
// the mode's need the count over the bankers alone; otherwise the banker form (MathUnit).
// Bonus range (odds sums per unit stake, accumulated in double, answered in single precision):
//   max: every match on its best chosen option (its largest odds; a mixed match its MaxArray).
//   min: only the fewest matches that still win under the reference mode (the smallest minPass;
//        on equal, the larger need; then the first) win, each on its cheapest option: the
//        reference's minPass smallest minima (ordered ascending, stable, so equal ones keep the
//        ticket's order; a mixed list by the sum of its values, -1 counting 0), taken drag or
//        banker by the rule below, the rest set to 0 (mixed: lists of -1).
//   Taking: while bankers are left and (no drag is left or the drags taken reach need less
//   bankers) a banker; with no banker left a drag; else the drag when it is smaller than the
//   banker (mixed: when the banker's plain sum exceeds the drag's, -1 counting -1).
// An empty mode list answers 0 bets and 0 to 0. Modes outside their limits (need above the
// matches, or bankers above the need) add 0. Stateless; any thread.

#include <cstdint>
#include <vector>

#include "LotteryMergeAnalyser.h"
#include "LotteryPassMode.h"

namespace yrk {

struct LotteryBonusRange {
  float minBonus = 0, maxBonus = 0;  // "MinBonus", "MaxBonus"
};

class LotterySportsMath {
 public:
  LotterySportsMath() = delete;

  static uint64_t notesWithPassModes(const std::vector<LotteryPassModePtr>& modes, const std::vector<uint32_t>& dan,
                                     const std::vector<uint32_t>& tuo);
  static uint64_t notesMergeWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                          const std::vector<uint32_t>& dan, const std::vector<uint32_t>& tuo);
  static LotteryBonusRange bonusWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                              const std::vector<std::vector<double>>& danSpList,
                                              const std::vector<std::vector<double>>& tuoSpList);
  static LotteryBonusRange bonusMergeWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                                   const std::vector<LotteryMergeResult>& danSpDicList,
                                                   const std::vector<LotteryMergeResult>& tuoSpDicList);

  // The mode the minimum is reckoned under; none for an empty list.
  static LotteryPassModePtr referenceMode(const std::vector<LotteryPassModePtr>& modes);
};

}  // namespace yrk
