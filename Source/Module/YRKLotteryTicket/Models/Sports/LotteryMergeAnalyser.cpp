/*
 * Finds the richest and the poorest paying outcome of one match by trying results one after
 * another. Each result is turned into one option position per play, the odds chosen at those
 * positions are looked up and added, and the best and worst sums keep their per-play parts.
 * Football walks scores and the half/full positions each allows; basketball walks margins and
 * settles over/under afterwards, since it does not hang on the margin. Both end by dropping the
 * plays without options, so a caller must know which lists were empty to match the odds to plays.
 */
#include "LotteryMergeAnalyser.h"

#include <algorithm>

#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

namespace LotteryMergeAnalyser_detail {

// A result vector into its list: non-zero values as they are, -1 for a play that has options
// but pays nothing, nothing for a play without options.
std::vector<float> compacted(const std::vector<double>& values, const std::vector<LotteryOptions>& lists) {
  // Values {2.0, 0, 0} with options in the first and third lists give [2.0, -1]: the empty second
  // list leaves no gap.
  std::vector<float> out;
  for (size_t i = 0; i < values.size() && i < lists.size(); ++i) {
    if (values[i] != 0) out.push_back(static_cast<float>(values[i]));
    else if (!lists[i].empty()) out.push_back(-1.0f);
  }
  return out;
}

}  // namespace LotteryMergeAnalyser_detail

namespace LMA = LotteryMergeAnalyser_detail;

double LotteryMergeAnalyser::sportSpWithIndex(uint64_t index, const LotteryOptions& options) {
  // The 0 for an option not chosen is neutral in the sums of both analyses, so callers need no
  // separate test.
  for (const LotteryOption& o : options)
    if (o.index == index) return o.odds;
  return 0;
}

uint64_t LotteryMergeAnalyser::jcSpfIndexWithHomeScore(int home, int away) {
  return home > away ? 0 : home == away ? 1 : 2;
}

uint64_t LotteryMergeAnalyser::jcRqspfIndexWithHomeScore(int home, int away, int64_t rqs) {
  // The handicap is added to the home side: 2:1 with -1 becomes 1:1, which is position 1.
  const int64_t h = home + rqs;
  return h > away ? 0 : h == away ? 1 : 2;
}

uint64_t LotteryMergeAnalyser::jcBfIndexWithHomeScore(int home, int away) {
  // The code is home x 10 + away, with 90, 99 and 9 collecting the scores that have no option of
  // their own. So 5:2 is 52, but 5:3 is 90, 4:4 is 99 and 3:5 is 9. The collecting cases must be
  // tested first.
  uint32_t code;
  if (home > away && (home >= 6 || (home == 4 && away == 3) || (home == 5 && (away == 3 || away == 4)))) code = 90;
  else if (home == away && home >= 4) code = 99;
  else if (away > home && (away >= 6 || (away == 4 && home == 3) || (away == 5 && (home == 3 || home == 4)))) code = 9;
  else code = static_cast<uint32_t>(home * 10 + away);
  const auto* codes = YRKLTSportsLotteryOptions::optionCodesOfPlay(122);
  const auto at = std::find(codes->begin(), codes->end(), code);
  // The code's place in the play's table is the position, so it follows that table's order. A code
  // not found would answer the table's size.
  return static_cast<uint64_t>(at - codes->begin());
}

uint64_t LotteryMergeAnalyser::jcZjqIndexWithHomeScore(int home, int away) {
  return static_cast<uint64_t>(std::min(home + away, 7));
}

std::vector<uint64_t> LotteryMergeAnalyser::jcBqcIndexWithHomeScore(int home, int away) {
  // A position is 3 x half-time + full-time, each 0 for a win, 1 for a draw and 2 for a loss. A
  // side can only have led at half-time if it scored, so 1:0 allows 0 and 3 but not 6 (behind,
  // then won).
  if (home > away) return away > 0 ? std::vector<uint64_t>{0, 3, 6} : std::vector<uint64_t>{0, 3};
  if (home == away) return home > 0 ? std::vector<uint64_t>{4, 1, 7} : std::vector<uint64_t>{4};
  return home > 0 ? std::vector<uint64_t>{8, 5, 2} : std::vector<uint64_t>{8, 5};
}

LotteryMergeResult LotteryMergeAnalyser::zcMergeAnalyser(const std::vector<LotteryOptions>& lists, int64_t rqs) {
  if (lists.size() != 5) return {};
  // The poorest result must come in under 10000: a match whose every paying result is worth
  // that much or more keeps the empty minimum (-1 for each play with options).
  double best = 0, worst = 10000;
  std::vector<double> maxVector(5, 0), minVector(5, 0);
  for (int h = 0; h < 20; ++h) {
    for (int a = 0; a < 20; ++a) {
      const double o = sportSpWithIndex(jcSpfIndexWithHomeScore(h, a), lists[0]);
      const double t = sportSpWithIndex(jcRqspfIndexWithHomeScore(h, a, rqs), lists[1]);
      const double u = sportSpWithIndex(jcBfIndexWithHomeScore(h, a), lists[2]);
      const double v = sportSpWithIndex(jcZjqIndexWithHomeScore(h, a), lists[3]);
      const double base = o + t + u + v;
      // With a home win at 2.0 and score 1:0 at 6.0 chosen, 1:0 is worth 8 and other home wins 2,
      // so the lists become [2, 6] and [2, -1].
      for (uint64_t position : jcBqcIndexWithHomeScore(h, a)) {
        const double w = sportSpWithIndex(position, lists[4]);
        const double worth = base + w;
        if (worth <= 0) continue;
        // Strict comparisons keep the first result found when worths are equal, so the loop order
        // and the order of the half/full positions decide ties.
        if (worth > best) {
          best = worth;
          maxVector = {o, t, u, v, w};
        }
        if (worth < worst) {
          worst = worth;
          minVector = {o, t, u, v, w};
        }
      }
    }
  }
  return {LMA::compacted(maxVector, lists), LMA::compacted(minVector, lists)};
}

uint64_t LotteryMergeAnalyser::lcSfIndexWithScore(int margin) { return margin > 0 ? 0 : 1; }

std::optional<uint64_t> LotteryMergeAnalyser::lcRfsfIndexWithScore(int margin, double line) {
  // With a line of 5.5 a margin of 6 is position 0 and 5 is position 1. Only a line on a whole
  // number can be met exactly.
  if (margin > line) return 0;
  if (margin < line) return 1;
  return std::nullopt;
}

uint64_t LotteryMergeAnalyser::lcSfcIndexWithScore(int margin) {
  const int size = margin > 0 ? margin : -margin;
  // Bands are five points wide and the last is open: 1 to 5 is band 0, and 26 and up is band 5. An
  // away win by 12 gives (12 - 1) / 5 = 2, so position 8.
  const uint64_t band = static_cast<uint64_t>(std::min((size - 1) / 5, 5));
  return margin > 0 ? band : 6 + band;
}

LotteryMergeResult LotteryMergeAnalyser::lcMergeAnalyser(const std::vector<LotteryOptions>& lists, double line) {
  if (lists.size() != 4) return {};
  double best = 0, worst = 1000;
  // Set once some margin pays nothing on the three margin plays; the poorest result may then be
  // over/under alone.
  bool nothingWins = false;
  std::vector<double> maxVector(3, 0), minVector(3, 0);
  for (int d = -30; d <= 30; ++d) {
    if (d == 0) continue;
    const double m = sportSpWithIndex(lcSfIndexWithScore(d), lists[0]);
    const auto handicap = lcRfsfIndexWithScore(d, line);
    const double o = handicap ? sportSpWithIndex(*handicap, lists[1]) : 0;
    const double t = sportSpWithIndex(lcSfcIndexWithScore(d), lists[3]);
    const double u = m + o + t;
    if (u == 0) {
      nothingWins = true;
      continue;
    }
    if (u < worst) {
      worst = u;
      minVector = {m, o, t};
    }
    if (u > best) {
      best = u;
      maxVector = {m, o, t};
    }
  }
  const LotteryOptions& overUnder = lists[2];
  double ouMax = 0, ouMin = 0;
  for (const LotteryOption& option : overUnder) ouMax = std::max(ouMax, option.odds);
  const bool both = overUnder.size() >= 2;
  const double smaller = both ? std::min(overUnder[0].odds, overUnder[1].odds) : 0;
  // With both sides chosen one of them pays whatever the margin, so the smaller is added to the
  // poorest result. With one side chosen the other may come in, so it adds 0.
  if (!nothingWins) {
    ouMin = both ? smaller : 0;
  } else if (both) {
    // On a margin that pays nothing, the smaller over/under side is all the match yields, which is
    // below any sum with margin odds added.
    minVector = {0, 0, 0};
    ouMin = smaller;
  } else if (overUnder.size() == 1) {
    // Two results compete: the poorest paying margin with over/under lost, or the single
    // over/under option on a margin that pays nothing. At 1.8 against a margin sum of 2.5,
    // over/under alone is the poorest. A sum of 0 means no margin result was recorded.
    const double sum = minVector[0] + minVector[1] + minVector[2];
    if (sum == 0 || overUnder[0].odds < sum) {
      minVector = {0, 0, 0};
      ouMin = overUnder[0].odds;
    }
  }
  // The margin vectors hold three values, so over/under is put back at place 2 to line up with the
  // four lists.
  const std::vector<double> maxAll = {maxVector[0], maxVector[1], ouMax, maxVector[2]};
  const std::vector<double> minAll = {minVector[0], minVector[1], ouMin, minVector[2]};
  return {LMA::compacted(maxAll, lists), LMA::compacted(minAll, lists)};
}

}  // namespace yrk
