/*
 * Counts the bets of a pass-mode selection, sums their odds products and lists the tickets they
 * split into. The calc methods that take a pass mode check the number of matches with holds, then
 * hand the decoded mode to plainSum, which walks the N-match tickets through combinations and adds
 * sizesSum of each. Selections with several plays per match are first reduced by playTotals to one
 * number per match and then take the same path. The split methods store the tickets instead of
 * summing them. Counts run as uint64_t and odds as double through shared templates, and nothing is
 * kept between calls.
 */
#include "MathUnit.h"

#include <algorithm>
#include <functional>

#include "CMLogMessage.h"
#include "Foundation/Text.h"
#include "MathPassMode.h"

namespace yrk {

namespace MathUnit_detail {

struct Mode {
  size_t need, min, max;
};

// The initialiser follows the field order need, min, max, while the code stores max above min.
// Swapped, sizesSum would run over an empty range whenever the two differ. G is not read, since
// the sizes alone fix the number of sub-bets.
Mode modeOf(uint64_t code) {
  return {MathPassMode::getPassModeNeedMatchCount(code), MathPassMode::getPassModeRangeMin(code),
          MathPassMode::getPassModeRangeMax(code)};
}

// e_k of the values for k = 0..n (elementary symmetric sums: the sum over k-subsets of their
// products), then the sum of those from min to max.
template <class T>
T sizesSum(std::span<const T> values, size_t min, size_t max) {
  // Tickets hold at most 15 matches; longer lists (direct calls) take a heap buffer.
  T small[17] = {};
  std::vector<T> large;
  const size_t n = values.size();
  T* e = small;
  // e needs n + 1 entries, e[0] included, so the stack array serves up to 16 values.
  if (n + 1 > std::size(small)) {
    large.assign(n + 1, T{});
    e = large.data();
  }
  e[0] = 1;
  // k runs downwards so that e[k - 1] does not yet include values[i]; upwards, a value would be
  // multiplied by itself. {2, 3, 4} leaves e[1] = 9, e[2] = 26 and e[3] = 24, so sizes 2 to 3 give
  // 50.
  for (size_t i = 0; i < n; ++i)
    for (size_t k = i + 1; k >= 1; --k) e[k] += e[k - 1] * values[i];
  T sum = 0;
  // Starting at 1 keeps the empty subset out even for min 0, and a size above n adds nothing.
  for (size_t k = std::max<size_t>(min, 1); k <= std::min(max, n); ++k) sum += e[k];
  return sum;
}

// Every `length`-combination of the indexes 0..count-1 in lexicographic order.
void combinations(size_t count, size_t length, const std::function<void(const std::vector<size_t>&)>& visit) {
  // This also keeps count - length from wrapping below. The visitor gets one vector that is
  // changed in place, so it must copy what it keeps.
  if (length > count) return;
  std::vector<size_t> index(length);
  for (size_t i = 0; i < length; ++i) index[i] = i;
  if (length == 0) {
    visit(index);
    return;
  }
  while (true) {
    visit(index);
    // Looks from the right for a position not yet at its largest index, raises it and restarts the
    // later ones just above it. With count 4 and length 2, {0, 3} is followed by {1, 2}, and {2,
    // 3} ends the walk.
    size_t i = length;
    while (i > 0 && index[i - 1] == count - length + i - 1) --i;
    if (i == 0) return;
    ++index[i - 1];
    for (size_t j = i; j < length; ++j) index[j] = index[j - 1] + 1;
  }
}

constexpr const char* kSourceFile = "Source/Module/YRKLotteryTicket/Common/LotteryFuncs/MathUnit";

// A broken precondition is the caller's programming error: name it in the log and let the
// operation answer 0 rather than stop the betting page.
bool holds(bool ok, const char* operation, const char* condition) {
  if (!ok) CMLOG(CMLogLevelError, "Assertion failure in MathUnit::%@, %@: %@", operation, kSourceFile, condition);
  return ok;
}

// The part of e_k whose first factor is values[index], so adding it over the indexes gives the
// whole e_k. For {2, 3, 4} and k = 2: 2 * (3 + 4) = 14, 3 * 4 = 12 and 0 for the last, together
// 26.
template <class T>
T withIndex(size_t index, std::span<const T> values, size_t k) {
  if (k == 0 || index >= values.size()) return 0;
  // Needs its own answer: sizesSum leaves out the empty subset and would give 0 for size k - 1 =
  // 0.
  if (k == 1) return values[index];
  return values[index] * sizesSum<T>(values.subspan(index + 1), k - 1, k - 1);
}

// The non-zero fields of a packed count, from the top.
size_t packedFields(uint32_t packed, uint64_t out[5]) {
  // Two 4-bit fields, then three 8-bit ones: 0x21000300 gives {2, 1, 3}. Zeros are closed up, so a
  // place in out no longer tells which field it came from.
  const uint32_t fields[5] = {packed >> 28 & 0xF, packed >> 24 & 0xF, packed >> 16 & 0xFF, packed >> 8 & 0xFF,
                              packed & 0xFF};
  size_t n = 0;
  for (uint32_t f : fields)
    if (f) out[n++] = f;
  return n;
}

// The taken slots of an odds row: slot 0 always, slots 1-4 unless 0; -1 counts 0.
size_t rowSlots(const std::vector<double>& row, double out[5]) {
  size_t n = 0;
  for (size_t s = 0; s < 5; ++s) {
    // Rounded to float as in widened, so plain and mixed calls work on the same number. Slots
    // missing from a short row read as 0, and an empty row still yields slot 0.
    const double v = s < row.size() ? static_cast<double>(static_cast<float>(row[s])) : 0.0;
    // Tested before -1 becomes 0, so a -1 in slots 1-4 stays as an option worth 0: {1.5, 0, -1}
    // gives {1.5, 0}.
    if (s > 0 && v == 0) continue;
    out[n++] = v == -1 ? 0.0 : v;
  }
  return n;
}

// Every way of taking one choice per listed match into ticket[from..]: calls visit with the
// complete ticket.
template <class T, class Choices>
void eachChoice(const std::vector<size_t>& matches, size_t pos, std::vector<T>& ticket, size_t from,
                const Choices& choices, const std::function<void()>& visit) {
  if (pos == matches.size()) {
    visit();
    return;
  }
  // An empty option list ends the branch without a visit, so no ticket with that match comes out.
  // The ticket is one shared buffer, overwritten between visits, and must have from +
  // matches.size() places.
  const auto& options = choices[matches[pos]];
  for (T v : options) {
    ticket[from + pos] = v;
    eachChoice(matches, pos + 1, ticket, from, choices, visit);
  }
}

// Keeps one list per match in input order, an empty one for a packed 0, so the indexes from
// combinations stay valid.
std::vector<std::vector<uint64_t>> packedChoices(std::span<const uint32_t> packed) {
  std::vector<std::vector<uint64_t>> out;
  for (uint32_t p : packed) {
    uint64_t f[5];
    const size_t n = packedFields(p, f);
    out.emplace_back(f, f + n);
  }
  return out;
}

std::vector<std::vector<double>> rowChoices(const std::vector<std::vector<double>>& rows) {
  std::vector<std::vector<double>> out;
  for (const auto& r : rows) {
    double s[5];
    const size_t n = rowSlots(r, s);
    out.emplace_back(s, s + n);
  }
  return out;
}

// Plain and banker forms: bankers first, then every combination of the others.
template <class T>
T plainSum(const Mode& mode, std::span<const T> dan, std::vector<T> others, bool sortOthers) {
  // Besides refusing too few matches, this keeps mode.need - dan.size() from reaching 0 or
  // wrapping.
  if (mode.need == 0 || dan.size() + others.size() < mode.need || (!dan.empty() && dan.size() >= mode.need)) return 0;
  // Order does not change an integer total, so sorting only lengthens the runs below; with doubles
  // it could shift the rounding. Equal tuples that still end up apart, such as (1, 2) in {1, 1, 2,
  // 3}, are summed again with the same result.
  if (sortOthers) std::sort(others.begin(), others.end());
  std::vector<T> ticket(mode.need);
  std::copy(dan.begin(), dan.end(), ticket.begin());
  const size_t free = mode.need - dan.size();
  // Consecutive equal tuples (sorting brings them together) are summed once, times their number.
  std::vector<T> last;
  uint64_t repeat = 0;
  T lastSum = 0;
  T total = 0;
  combinations(others.size(), free, [&](const std::vector<size_t>& index) {
    for (size_t i = 0; i < free; ++i) ticket[dan.size() + i] = others[index[i]];
    if (repeat && std::equal(last.begin(), last.end(), ticket.begin() + static_cast<std::ptrdiff_t>(dan.size()))) {
      ++repeat;
      return;
    }
    // A new tuple closes the run before it; on the first visit repeat is 0 and nothing is added.
    // Counts {2, 2, 3} in 2串1 give the tuples (2, 2), (2, 3), (2, 3), so 4 + 6 * 2 = 16.
    total += lastSum * static_cast<T>(repeat);
    // The bankers stay out of the comparison because they are the same in every ticket.
    last.assign(ticket.begin() + static_cast<std::ptrdiff_t>(dan.size()), ticket.end());
    repeat = 1;
    lastSum = sizesSum<T>(std::span<const T>(ticket), mode.min, mode.max);
  });
  // No later tuple closes the last run, so it is added here.
  return total + lastSum * static_cast<T>(repeat);
}

// Mixed forms: a sub-bet takes one chosen option of each of its matches, of whichever play, so
// a match stands in it with the sum of its plays (a chosen play that does not pay adds 0). Summing
// first counts every sub-bet once: taking one play per match of the whole ticket and then its
// smaller subsets would count a subset without a match once for each of that match's plays.
template <class T>
std::vector<T> playTotals(const std::vector<std::vector<T>>& choices) {
  std::vector<T> out;
  out.reserve(choices.size());
  for (const auto& plays : choices) {
    T total = 0;
    for (T v : plays) total += v;
    out.push_back(total);
  }
  return out;
}

// Plays {2, 1} on one match and {3} on another in 2串3 become totals 3 and 3, giving 3 + 3 + 9 =
// 15. Summing the tickets (2, 3) and (1, 3) apart would give 11 + 7 = 18, with the single 3
// counted twice.
template <class T>
T mixedSum(const Mode& mode, const std::vector<std::vector<T>>& dan, const std::vector<std::vector<T>>& others,
           bool sortOthers) {
  const std::vector<T> bankers = playTotals(dan);
  return plainSum<T>(mode, bankers, playTotals(others), sortOthers);
}

std::vector<double> widened(std::span<const double> odds) {
  std::vector<double> out;
  out.reserve(odds.size());
  for (double v : odds) out.push_back(static_cast<double>(static_cast<float>(v)));
  return out;
}

}  // namespace MathUnit_detail

namespace MUD = MathUnit_detail;

std::string SelectOptionSp::description() const {
  std::string out = fnd::format("len: %d  \nsps: ", static_cast<int64_t>(len()));
  for (double sp : pSelectSp) out += fnd::format("%.2f  ", sp);
  return out;
}

// Multiplies m + 1 to n and divides by each of 1 to n - m once, as soon as it goes in without
// remainder, which keeps the product small. For n = 4, m = 2: 3, then 12, then 12 / 2 = 6. Exact
// as long as no intermediate product exceeds 64 bits.
uint64_t MathUnit::getCombinations(uint64_t n, uint64_t m) {
  if (n < m) return 0;
  const uint64_t d = n - m;
  std::vector<bool> pending(d + 1, true);
  uint64_t result = 1;
  for (uint64_t i = m + 1; i <= n; ++i) {
    result *= i;
    for (uint64_t j = 1; j <= d; ++j) {
      if (pending[j] && result % j == 0) {
        pending[j] = false;
        result /= j;
      }
    }
  }
  return result;
}

uint64_t MathUnit::calcQuantityWithIndex(size_t index, std::span<const uint64_t> values, size_t k) {
  return MUD::withIndex<uint64_t>(index, values, k);
}

double MathUnit::calcBonusWithIndex(size_t index, std::span<const double> values, size_t k) {
  return MUD::withIndex<double>(index, values, k);
}

std::vector<SelectOptionCount> MathUnit::splitMatchOptionLen(std::span<const uint32_t> counts, size_t needMatchs) {
  std::vector<SelectOptionCount> out;
  if (needMatchs == 0) return out;
  // Only neighbouring tickets are merged and the counts are not sorted, so equal tickets that come
  // apart stay separate entries. {2, 2, 3} with two matches gives (2, 2) and one entry for both
  // (2, 3).
  MUD::combinations(counts.size(), needMatchs, [&](const std::vector<size_t>& index) {
    SelectOptionCount ticket;
    for (size_t i : index) ticket.pSelectCount.push_back(counts[i]);
    if (!out.empty() && out.back().isSelectEqual(ticket)) ++out.back().count;
    else out.push_back(std::move(ticket));
  });
  return out;
}

std::vector<SelectOptionCount> MathUnit::splitMergeMatchOptionLen(std::span<const uint32_t> packed,
                                                                  size_t needMatchs) {
  std::vector<SelectOptionCount> out;
  // For 0, combinations would still visit once and add an empty ticket.
  if (needMatchs == 0) return out;
  const auto choices = MUD::packedChoices(packed);
  std::vector<uint64_t> ticket(needMatchs);
  MUD::combinations(packed.size(), needMatchs, [&](const std::vector<size_t>& index) {
    // Each ticket is stored with count 1, equal ones unmerged, and the last match's option changes
    // fastest. Fields {2, 3} and {1} give (2, 1) and (3, 1).
    MUD::eachChoice<uint64_t>(index, 0, ticket, 0, choices, [&] { out.push_back({ticket, 1}); });
  });
  return out;
}

std::vector<SelectOptionSp> MathUnit::splitMergeMatchSps(const std::vector<std::vector<double>>& rows,
                                                         size_t needMatchs) {
  std::vector<SelectOptionSp> out;
  if (needMatchs == 0) return out;
  const auto choices = MUD::rowChoices(rows);
  std::vector<double> ticket(needMatchs);
  MUD::combinations(rows.size(), needMatchs, [&](const std::vector<size_t>& index) {
    // Every row has at least slot 0, so no row empties the list as a packed 0 does.
    MUD::eachChoice<double>(index, 0, ticket, 0, choices, [&] { out.push_back({ticket}); });
  });
  return out;
}

// Gives 0 for k = 0 and for k above the number of values.
uint64_t MathUnit::calcQuantityWitSelectOptionCount(std::span<const uint64_t> values, size_t k) {
  return MUD::sizesSum<uint64_t>(values, k, k);
}

double MathUnit::calcBonusWithMatchSp(std::span<const double> values, size_t k) {
  return MUD::sizesSum<double>(values, k, k);
}

// Counts widen to 64 bits before multiplying. {1, 2, 3} in 3串4 gives 2 + 3 + 6 for the pairs and 6
// for the triple, 17 in all. A code of 0, which getPassModeWithNeed returns for an unknown mode,
// passes the check and ends as 0 in plainSum.
uint64_t MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(uint64_t passMode, std::span<const uint32_t> counts) {
  if (!MUD::holds(MUD::modeOf(passMode).need <= counts.size(), "calcQuantityWithPassModeSelectMatchsOptionLen",
                  "needCount <= matchArray.count"))
    return 0;
  return MUD::plainSum<uint64_t>(MUD::modeOf(passMode), {}, std::vector<uint64_t>(counts.begin(), counts.end()), true);
}

// Every ticket holds all bankers and fills its other places from tuo: dan {2} and tuo {1, 3} in
// 2串1 give 2 * 1 + 2 * 3 = 8. An empty dan gives the plain result.
uint64_t MathUnit::calcQuantityWithPassModeDanMatchArrayTuoMatchArray(uint64_t passMode, std::span<const uint32_t> dan,
                                                                      std::span<const uint32_t> tuo) {
  const size_t need = MUD::modeOf(passMode).need;
  if (!MUD::holds(need <= dan.size() + tuo.size(), "calcQuantityWithPassModeDanMatchArrayTuoMatchArray",
                  "needCount <= danArray.count + tuoArray.count") ||
      !MUD::holds(dan.size() < need, "calcQuantityWithPassModeDanMatchArrayTuoMatchArray", "danArray.count < needCount"))
    return 0;
  const std::vector<uint64_t> bankers(dan.begin(), dan.end());
  return MUD::plainSum<uint64_t>(MUD::modeOf(passMode), bankers, std::vector<uint64_t>(tuo.begin(), tuo.end()), true);
}

// The check counts matches, not their fields. 0x00020300 and 0x00000001 stand as 2 + 3 = 5 and 1,
// so 2串1 gives 5.
uint64_t MathUnit::calcQuantityMergeWithPassModeSelectMatchsOptionLen(uint64_t passMode,
                                                                      std::span<const uint32_t> packed) {
  if (!MUD::holds(MUD::modeOf(passMode).need <= packed.size(), "calcQuantityMergeWithPassModeSelectMatchsOptionLen",
                  "needCount <= matchArray.count"))
    return 0;
  return MUD::mixedSum<uint64_t>(MUD::modeOf(passMode), {}, MUD::packedChoices(packed), true);
}

uint64_t MathUnit::calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray(uint64_t passMode,
                                                                           std::span<const uint32_t> dan,
                                                                           std::span<const uint32_t> tuo) {
  const size_t need = MUD::modeOf(passMode).need;
  if (!MUD::holds(need <= dan.size() + tuo.size(), "calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray",
                  "needCount <= danArray.count + tuoArray.count") ||
      !MUD::holds(dan.size() < need, "calcQuantityMergeWithPassModeDanMatchArrayTuoMatchArray",
                  "danArray.count < needCount"))
    return 0;
  return MUD::mixedSum<uint64_t>(MUD::modeOf(passMode), MUD::packedChoices(dan), MUD::packedChoices(tuo), true);
}

// The result is a bare sum of odds products with no stake in it: {2, 1.5} in 2串3 gives 2 + 1.5 + 3
// = 6.5. Odds of 0 cancel just the sub-bets that hold that match.
double MathUnit::calcBonusWithPassModeMatchOptionSp(uint64_t passMode, std::span<const double> odds) {
  if (!MUD::holds(MUD::modeOf(passMode).need <= odds.size(), "calcBonusWithPassModeMatchOptionSp",
                  "needCount <= matchSpArray.count"))
    return 0;
  return MUD::plainSum<double>(MUD::modeOf(passMode), {}, MUD::widened(odds), false);
}

double MathUnit::calcBonusWithPassModeDanSpArrayTuoSpArray(uint64_t passMode, std::span<const double> dan,
                                                           std::span<const double> tuo) {
  const size_t need = MUD::modeOf(passMode).need;
  if (!MUD::holds(need <= dan.size() + tuo.size(), "calcBonusWithPassModeDanSpArrayTuoSpArray",
                  "needCount <= danArray.count + tuoArray.count") ||
      !MUD::holds(dan.size() < need, "calcBonusWithPassModeDanSpArrayTuoSpArray", "danArray.count < needCount"))
    return 0;
  const std::vector<double> bankers = MUD::widened(dan);
  return MUD::plainSum<double>(MUD::modeOf(passMode), bankers, MUD::widened(tuo), false);
}

// The slots of a row are added before multiplying: {1.5, 2} and {3} in 2串1 give 3.5 * 3 = 10.5.
double MathUnit::calcBonusMergeWithPassModeMatchOptionSp(uint64_t passMode, const std::vector<std::vector<double>>& rows) {
  if (!MUD::holds(MUD::modeOf(passMode).need <= rows.size(), "calcBonusMergeWithPassModeMatchOptionSp",
                  "needCount <= matchSp2DArray.count"))
    return 0;
  return MUD::mixedSum<double>(MUD::modeOf(passMode), {}, MUD::rowChoices(rows), false);
}

double MathUnit::calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray(uint64_t passMode,
                                                                    const std::vector<std::vector<double>>& dan,
                                                                    const std::vector<std::vector<double>>& tuo) {
  const size_t need = MUD::modeOf(passMode).need;
  if (!MUD::holds(need <= dan.size() + tuo.size(), "calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray",
                  "needCount <= dan2DArray.count + tuo2DArray.count") ||
      !MUD::holds(dan.size() < need, "calcBonusMergeWithPassModeDanSp2DArrayTuoSp2DArray", "dan2DArray.count < needCount"))
    return 0;
  return MUD::mixedSum<double>(MUD::modeOf(passMode), MUD::rowChoices(dan), MUD::rowChoices(tuo), false);
}

}  // namespace yrk
