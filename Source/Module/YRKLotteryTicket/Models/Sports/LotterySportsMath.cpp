/*
 * Adds up bet counts and bonus ranges mode by mode, leaving the arithmetic of one mode to
 * MathUnit. Both counts and both ranges pick one of three calculations per mode: drags alone,
 * bankers alone when they fill the need, or bankers with drags. The ranges first reduce the
 * matches to a list of maxima and one of minima, then blank the minima that taken() does not keep
 * under the reference mode. The blanked lists serve all modes of the ticket, so sorting, taking
 * and blanking must be finished before the summing loop.
 */
#include "LotterySportsMath.h"

#include <algorithm>
#include <numeric>

#include "MathUnit.h"

namespace yrk {

namespace LotterySportsMath_detail {

// Shared by plain and mixed tickets; only the two callbacks differ. For bankers {2, 1} and drag
// {3}, 2串1 is filled by the bankers and gives 2 · 1 = 2, while 3串1 takes the banker form and gives
// 2 · 1 · 3 = 6, so the total is 8.
template <class Plain, class Banker>
uint64_t notes(const std::vector<LotteryPassModePtr>& modes, const std::vector<uint32_t>& dan,
               const std::vector<uint32_t>& tuo, Plain plain, Banker banker) {
  uint64_t total = 0;
  for (const auto& mode : modes) {
    if (!mode) continue;
    const uint64_t code = mode->passModeTag();
    // The empty case is tested first. When the bankers fill the need, the drags are left out
    // altogether, as no place remains for them.
    if (dan.empty()) total += plain(code, tuo);
    else if (dan.size() == mode->needCount()) total += plain(code, dan);
    else total += banker(code, dan, tuo);
  }
  return total;
}

// Which of the sorted minima stay: the counts of drags (i) and bankers (j) taken.
template <class Less>
std::pair<size_t, size_t> taken(size_t danCount, size_t tuoCount, const LotteryPassMode& reference, Less tuoLess) {
  size_t i = 0, j = 0;
  // The comparison keeps the unsigned subtraction from wrapping when there are more bankers than
  // the need; the room is then 0 and only bankers are taken.
  const size_t tuoRoom = reference.needCount() > danCount ? reference.needCount() - danCount : 0;
  // Need 3, smallest size 2, banker minimum 1.5 and drag minima 1.2, 2.5, 3.0: the room is 2, the
  // drag 1.2 goes first, then the banker because 2.5 is not below 1.5, giving {1, 1}.
  for (uint64_t n = 0; n < reference.minPass(); ++n) {
    // Exhausted lists are ruled out before tuoLess runs, so it gets valid indexes only. The break
    // leaves i and j within the list sizes, which the callers rely on when they use them as
    // offsets.
    if (j == danCount) {
      if (i == tuoCount) break;
      ++i;
    } else if (i == tuoCount || i == tuoRoom) {
      ++j;
    } else if (tuoLess(i, j)) {
      ++i;
    } else {
      // Equal minima also end here, so a tie goes to the banker.
      ++j;
    }
  }
  return {i, j};
}

// -1 stands for an option that pays nothing in the result. The flag decides its weight: {1.5, -1}
// sums to 1.5 with it and to 0.5 without.
double listSum(const std::vector<double>& list, bool minusAsZero) {
  double sum = 0;
  for (double v : list) sum += (minusAsZero && v == -1) ? 0 : v;
  return sum;
}

std::vector<double> widened(const std::vector<float>& list) { return {list.begin(), list.end()}; }

}  // namespace LotterySportsMath_detail

namespace LSMD = LotterySportsMath_detail;

// Entries are option counts: 2, 1 and 3 options without bankers give 2 + 6 + 3 = 11 bets under 2串1
// and 6 under 3串1.
uint64_t LotterySportsMath::notesWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                               const std::vector<uint32_t>& dan, const std::vector<uint32_t>& tuo) {
  return LSMD::notes(
      modes, dan, tuo, [](uint64_t c, const std::vector<uint32_t>& v) { return MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(c, v); },
      [](uint64_t c, const std::vector<uint32_t>& d, const std::vector<uint32_t>& t) {
        return MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(c, d, t);
      });
}

// Entries are packed words holding one count per play, not plain counts, so they must go to the
// merge functions of MathUnit.
uint64_t LotterySportsMath::notesMergeWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                                    const std::vector<uint32_t>& dan,
                                                    const std::vector<uint32_t>& tuo) {
  return LSMD::notes(
      modes, dan, tuo,
      [](uint64_t c, const std::vector<uint32_t>& v) { return MathUnit::calcQuantityMergeWithPassModeSelectMatchsOptionLen(c, v); },
      [](uint64_t c, const std::vector<uint32_t>& d, const std::vector<uint32_t>& t) {
        return MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(c, d, t);
      });
}

LotteryPassModePtr LotterySportsMath::referenceMode(const std::vector<LotteryPassModePtr>& modes) {
  LotteryPassModePtr reference;
  for (const auto& mode : modes) {
    if (!mode) continue;
    // Strict comparisons keep the earlier mode on a full tie. 2串1 followed by 3串3 gives 3串3: both
    // have smallest size 2, and need 3 beats need 2.
    if (!reference || mode->minPass() < reference->minPass() ||
        (mode->minPass() == reference->minPass() && mode->needCount() > reference->needCount()))
      reference = mode;
  }
  return reference;
}

LotteryBonusRange LotterySportsMath::bonusWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                                        const std::vector<std::vector<double>>& danSpList,
                                                        const std::vector<std::vector<double>>& tuoSpList) {
  const auto reference = referenceMode(modes);
  // Covers a list of null modes as well as an empty one, and guards the dereference of reference
  // below.
  if (!reference) return {};
  std::vector<double> danMin, danMax, tuoMin, tuoMax;
  const auto ends = [](const std::vector<std::vector<double>>& lists, std::vector<double>& mins,
                       std::vector<double>& maxs) {
    for (const auto& list : lists) {
      // An empty list has no minimum to dereference. The match still gets a 0 entry, because the
      // number of entries is later compared with the mode's need.
      if (list.empty()) {
        mins.push_back(0);
        maxs.push_back(0);
        continue;
      }
      const auto [lo, hi] = std::minmax_element(list.begin(), list.end());
      // The odds are rounded to single precision before any multiplication, so products differ
      // slightly from those of the original doubles.
      mins.push_back(static_cast<double>(static_cast<float>(*lo)));
      maxs.push_back(static_cast<double>(static_cast<float>(*hi)));
    }
  };
  ends(danSpList, danMin, danMax);
  ends(tuoSpList, tuoMin, tuoMax);
  // Only the minima are sorted, since taken() counts from the front of each list. The maxima are
  // used whole and can stay in ticket order.
  std::stable_sort(danMin.begin(), danMin.end());
  std::stable_sort(tuoMin.begin(), tuoMin.end());
  const auto [i, j] = LSMD::taken(danMin.size(), tuoMin.size(), *reference,
                                  [&](size_t a, size_t b) { return tuoMin[a] < danMin[b]; });
  // Zeroing instead of erasing keeps the sizes, and any product with a dropped match becomes 0.
  // Minima 1.2, 1.5 and 3.0 under 2串1 become 1.2, 1.5 and 0, so the minimum is 1.8.
  std::fill(danMin.begin() + static_cast<std::ptrdiff_t>(j), danMin.end(), 0.0);
  std::fill(tuoMin.begin() + static_cast<std::ptrdiff_t>(i), tuoMin.end(), 0.0);
  double max = 0, min = 0;
  // Modes whose combinations need more matches than were kept add nothing to the minimum, but
  // still add to the maximum.
  for (const auto& mode : modes) {
    if (!mode) continue;
    const uint64_t code = mode->passModeTag();
    if (danMin.empty()) {
      max += MathUnit::calcBonusWithPassModeMatchOptionSp(code, tuoMax);
      min += MathUnit::calcBonusWithPassModeMatchOptionSp(code, tuoMin);
    } else if (danMin.size() == mode->needCount()) {
      max += MathUnit::calcBonusWithPassModeMatchOptionSp(code, danMax);
      min += MathUnit::calcBonusWithPassModeMatchOptionSp(code, danMin);
    } else {
      max += MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(code, danMax, tuoMax);
      min += MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(code, danMin, tuoMin);
    }
  }
  return {static_cast<float>(min), static_cast<float>(max)};
}

LotteryBonusRange LotterySportsMath::bonusMergeWithPassModes(const std::vector<LotteryPassModePtr>& modes,
                                                             const std::vector<LotteryMergeResult>& danSpDicList,
                                                             const std::vector<LotteryMergeResult>& tuoSpDicList) {
  const auto reference = referenceMode(modes);
  if (!reference) return {};
  std::vector<std::vector<double>> danMax, danMin, tuoMax, tuoMin;
  for (const auto& r : danSpDicList) {
    danMax.push_back(LSMD::widened(r.maxArray));
    danMin.push_back(LSMD::widened(r.minArray));
  }
  for (const auto& r : tuoSpDicList) {
    tuoMax.push_back(LSMD::widened(r.maxArray));
    tuoMin.push_back(LSMD::widened(r.minArray));
  }
  // Used for ordering only; here a -1 counts as 0, unlike in the comparison passed to taken()
  // below.
  const auto bySum = [](const std::vector<double>& a, const std::vector<double>& b) {
    return LSMD::listSum(a, true) < LSMD::listSum(b, true);
  };
  std::stable_sort(danMin.begin(), danMin.end(), bySum);
  std::stable_sort(tuoMin.begin(), tuoMin.end(), bySum);
  // The banker must exceed the drag to be passed over. A banker {1.5, -1} sums to 0.5 and a drag
  // {2.0} to 2.0, so the banker is taken first; under 2串1 the drag follows and the minimum is 1.5
  // · 2.0 = 3.0.
  const auto [i, j] = LSMD::taken(danMin.size(), tuoMin.size(), *reference,
                                  [&](size_t a, size_t b) {
                                    return LSMD::listSum(danMin[b], false) > LSMD::listSum(tuoMin[a], false);
                                  });
  // Blanking comes after taken(), which still reads these values. Lists are filled with -1, the
  // mark for no payout, and keep their length.
  for (size_t k = j; k < danMin.size(); ++k) std::fill(danMin[k].begin(), danMin[k].end(), -1.0);
  for (size_t k = i; k < tuoMin.size(); ++k) std::fill(tuoMin[k].begin(), tuoMin[k].end(), -1.0);
  double max = 0, min = 0;
  for (const auto& mode : modes) {
    if (!mode) continue;
    const uint64_t code = mode->passModeTag();
    // danMin and danMax have one entry per banker, so testing one of them settles the form for
    // both sums.
    if (danMin.empty()) {
      max += MathUnit::calcBonusMergeWithPassModeMatchOptionSp(code, tuoMax);
      min += MathUnit::calcBonusMergeWithPassModeMatchOptionSp(code, tuoMin);
    } else if (danMin.size() == mode->needCount()) {
      max += MathUnit::calcBonusMergeWithPassModeMatchOptionSp(code, danMax);
      min += MathUnit::calcBonusMergeWithPassModeMatchOptionSp(code, danMin);
    } else {
      max += MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(code, danMax, tuoMax);
      min += MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(code, danMin, tuoMin);
    }
  }
  // The minimum comes first, in the field order of LotteryBonusRange; narrowing waits until all
  // modes are summed.
  return {static_cast<float>(min), static_cast<float>(max)};
}

}  // namespace yrk
