#pragma once
// MathUnit: the lottery's counting arithmetic.
//
// getCombinations(n, m): C(n, m) in unsigned 64-bit arithmetic, dividing as it multiplies, exact
// for every n up to 62; 0 when n < m.
//
// Pass modes (MathPassMode codes: N matches per ticket, sub-combination sizes min..max). Every
// N-combination of the chosen matches is one ticket; a ticket's bets (or odds sum) add, for every
// size k from min to max, the sum over its k-subsets of the product of their values.
//   plain     one value per match: its option count (bets) or its odds (bonus)
//   mixed     several plays per match; a sub-bet takes one chosen option of each of its
//             matches, of any play, so a match's value is the sum over its plays, and every
//             sub-bet counts once (a sub-bet without a match is not repeated for each of that
//             match's plays). Counts are packed per match in five fields, from the top: bits
//             28-31, 24-27, 16-23, 8-15, 0-7 (0: play not chosen). Odds come as rows of up to
//             five values, one per chosen play; -1 is a chosen play that does not pay (0).
//   banker    (dan) matches stand in every ticket; the others (tuo) fill the remaining places.
// Odds are read as single-precision values and summed in double precision.
//
// Preconditions (the betting pages keep them): at least N matches in all and, for the banker
// forms, fewer bankers than N (the caller counts a banker list of N matches through the plain
// form). A call that breaks them is a programming error: it is logged as an assertion failure
// naming the operation, this file and the failed condition, and answers 0. A banker form given
// no bankers counts like its plain form. Stateless; any thread.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace yrk {

// One ticket of option counts, standing `count` times (equal neighbouring tickets merged).
struct SelectOptionCount {
  std::vector<uint64_t> pSelectCount;
  uint64_t count = 1;

  // A copy of the counts, standing once.
  static SelectOptionCount optionCount(std::span<const uint64_t> counts) { return {{counts.begin(), counts.end()}, 1}; }
  size_t len() const { return pSelectCount.size(); }
  // Every one of this ticket's counts equals the same place of `counts` (an empty ticket equals
  // anything; a shorter list is not equal).
  bool isSelectEqual(std::span<const uint64_t> counts) const {
    return counts.size() >= len() && std::equal(pSelectCount.begin(), pSelectCount.end(), counts.begin());
  }
  bool isSelectEqual(const SelectOptionCount& other) const { return isSelectEqual(std::span(other.pSelectCount)); }
};

// One ticket of odds.
struct SelectOptionSp {
  std::vector<double> pSelectSp;

  static SelectOptionSp optionSp(std::span<const double> sps) { return {{sps.begin(), sps.end()}}; }
  size_t len() const { return pSelectSp.size(); }
  // "len: 2  \nsps: 1.50  2.00  "
  std::string description() const;
};

class MathUnit {
 public:
  MathUnit() = delete;

  static uint64_t getCombinations(uint64_t n, uint64_t m);

  // Sum over the k-subsets of the values of their products; the WithIndex forms take only the
  // subsets whose first value is values[index].
  static uint64_t calcQuantityWithIndex(size_t index, std::span<const uint64_t> values, size_t k);
  static uint64_t calcQuantityWitSelectOptionCount(std::span<const uint64_t> values, size_t k);
  static double calcBonusWithIndex(size_t index, std::span<const double> values, size_t k);
  static double calcBonusWithMatchSp(std::span<const double> values, size_t k);

  // The tickets of `needMatchs` matches, combinations in index order. Plain: equal neighbouring
  // tickets merge into one with a larger count (sort the counts first to bring them together).
  // Mixed: one ticket, count 1, for each way of taking one chosen play of every match (the
  // full-size bets play by play; the counts and odds sums above do not go through these).
  static std::vector<SelectOptionCount> splitMatchOptionLen(std::span<const uint32_t> counts, size_t needMatchs);
  static std::vector<SelectOptionCount> splitMergeMatchOptionLen(std::span<const uint32_t> packed, size_t needMatchs);
  static std::vector<SelectOptionSp> splitMergeMatchSps(const std::vector<std::vector<double>>& rows,
                                                        size_t needMatchs);

  static uint64_t calcQuantityWithPassModeSelectMatchsOptionLen(uint64_t passMode, std::span<const uint32_t> counts);
  static uint64_t calcQuantityMergeWithPassModeSelectMatchsOptionLen(uint64_t passMode, std::span<const uint32_t> packed);
  static uint64_t calcQuantityWithPassModeDanMatchArrayTuoMatchArray(uint64_t passMode, std::span<const uint32_t> dan,
                                                                     std::span<const uint32_t> tuo);
  static uint64_t calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(uint64_t passMode,
                                                                          std::span<const uint32_t> dan,
                                                                          std::span<const uint32_t> tuo);

  static double calcBonusWithPassModeMatchOptionSp(uint64_t passMode, std::span<const double> odds);
  static double calcBonusWithPassModeDanSpArrayTuoSpArray(uint64_t passMode, std::span<const double> dan,
                                                          std::span<const double> tuo);
  static double calcBonusMergeWithPassModeMatchOptionSp(uint64_t passMode, const std::vector<std::vector<double>>& rows);
  static double calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(uint64_t passMode,
                                                                   const std::vector<std::vector<double>>& dan,
                                                                   const std::vector<std::vector<double>>& tuo);
};

}  // namespace yrk
