/*
 * Decides which ways of combining matches are offered for a play or a mixture of plays, given the
 * number of matches and bankers. Fixed tables per play hold codes built from a need count and a
 * generate count, split into free passes (generate 1) and combined ones. A single play's codes are
 * walked in table order, while a mixture first intersects the tables of its plays and then tests
 * the remaining codes one by one. Tables are built on first use and shared under a lock; the mode
 * objects are created for each query.
 */
#include "LotteryPassMode.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "Foundation/Text.h"
#include "MathPassMode.h"

namespace yrk {

namespace LotteryPassMode_detail {

uint32_t named(uint32_t need, uint32_t generate) {
  return static_cast<uint32_t>(LotteryPassMode::getPassModeWithNeed(need, generate));
}

// "m串n" names of a table row as (need, generate) pairs.
std::vector<uint32_t> codesOf(std::initializer_list<std::pair<uint32_t, uint32_t>> names) {
  std::vector<uint32_t> out;
  for (const auto& [m, n] : names) out.push_back(named(m, n));
  return out;
}

std::vector<uint32_t> freePasses(uint32_t from, uint32_t to) {
  std::vector<uint32_t> out;
  for (uint32_t m = from; m <= to; ++m) out.push_back(named(m, 1));
  return out;
}

const std::vector<uint32_t>& singleMatchCombined() {
  // The order by rising need is relied on twice: the walk over a row stops at the first code
  // needing too many matches, and play 114 takes the first three codes as those needing at most 3.
  static const auto codes = codesOf({{2, 3}, {3, 4}, {3, 7}, {4, 5}, {4, 11}, {4, 15}, {5, 6}, {5, 16},
                                     {5, 26}, {5, 31}, {6, 7}, {6, 22}, {6, 42}, {6, 57}, {6, 63}});
  return codes;
}

const std::vector<uint32_t>& footballCombined() {
  // Slices of this list are taken by position: the first 6 end at 4串11 and the first 21 at 6串57. A
  // pair inserted among them shifts both cuts, so the counts must change with it.
  static const auto codes =
      codesOf({{3, 3},  {3, 4},  {4, 4},  {4, 5},  {4, 6},  {4, 11}, {5, 5},  {5, 6},   {5, 10}, {5, 16}, {5, 20},
               {5, 26}, {6, 6},  {6, 7},  {6, 15}, {6, 20}, {6, 22}, {6, 35}, {6, 42},  {6, 50}, {6, 57}, {7, 7},
               {7, 8},  {7, 21}, {7, 35}, {7, 120}, {8, 8}, {8, 9},  {8, 28}, {8, 56},  {8, 70}, {8, 247}});
  return codes;
}

const std::vector<uint32_t>& scoreCombined() {
  // These six need at most 4 matches, in step with the free passes up to 4 of the plays that use
  // them.
  static const std::vector<uint32_t> codes(footballCombined().begin(), footballCombined().begin() + 6);
  return codes;
}

struct Row {
  std::vector<uint32_t> freedom, combine;
};

// The table rows by play; none for a play the system offers no pass modes for.
bool rowOf(int64_t type, Row& row) {
  // For an unknown play the row is left as it was passed in, so callers start with an empty one.
  switch (type) {
    case 111: row = {freePasses(1, 15), singleMatchCombined()}; return true;
    case 112: case 113: case 115: row = {freePasses(1, 6), singleMatchCombined()}; return true;
    case 114: row = {freePasses(1, 3), {singleMatchCombined().begin(), singleMatchCombined().begin() + 3}}; return true;
    case 121: case 128: case 131: case 132: case 134: row = {freePasses(2, 8), footballCombined()}; return true;
    case 122: case 133: row = {freePasses(1, 4), scoreCombined()}; return true;
    case 123: row = {freePasses(2, 6), {footballCombined().begin(), footballCombined().begin() + 21}}; return true;
    case 124: row = {freePasses(2, 4), scoreCombined()}; return true;
    default: return false;
  }
}

// Walks codes in the given order: stops at the first needing more matches than there are,
// keeps those needing no fewer matches than there are bankers.
void collect(const std::vector<uint32_t>& codes, uint64_t count, uint64_t danCount,
             std::vector<LotteryPassModePtr>& out) {
  for (const uint32_t c : codes) {
    // Breaking is right only because the codes come in rising need. With 4 matches the walk ends
    // at the first code needing 5.
    if (LotteryPassMode::getPassModeNeedMatchCount(c) > count) break;
    auto mode = LotteryPassMode::passMode(c);
    // A mode must have room for all bankers: with 3 of them 2串1 gets display type 1 and is left
    // out, while 3串1 stays.
    mode->setDisplayType(mode->needCount() < danCount ? 1 : 0);
    if (mode->displayType() == 0) out.push_back(std::move(mode));
  }
}

}  // namespace LotteryPassMode_detail

namespace LTPM = LotteryPassMode_detail;

uint64_t LotteryPassMode::getPassModeWithNeed(uint64_t need, uint64_t generate) {
  // The test comes before the narrowing to 32 bits, so an oversized count answers 0 and cannot
  // wrap into some other valid code.
  if (need > 0xff || generate > 0xff) return 0;
  return MathPassMode::getPassModeWithNeed(static_cast<uint32_t>(need), static_cast<uint32_t>(generate));
}

uint64_t LotteryPassMode::minSelectedCountWithType(int64_t type) {
  // For plays with a table row this equals the smallest free pass in rowOf, so the two must be
  // changed together.
  switch (type) {
    case 101: return 14;
    case 102: return 9;
    case 111: case 112: case 113: case 114: case 115: case 122: case 133: return 1;
    case 121: case 123: case 124: case 128: case 131: case 132: case 134: return 2;
    default: return 0;
  }
}

uint64_t LotteryPassMode::maxDanCountWithType(int64_t type) {
  // For plays with a row the limit equals the longest free pass: 15 for 111, 8 for 121, 3 for 114.
  // Play 102 has a limit but no row.
  switch (type) {
    case 111: return 15;
    case 102: case 121: case 128: case 131: case 132: case 134: return 8;
    case 112: case 113: case 115: case 123: return 6;
    case 122: case 124: case 133: return 4;
    case 114: return 3;
    default: return 0;
  }
}

uint64_t LotteryPassMode::minSelectedCountWithTypes(const std::vector<int64_t>& types) {
  // One play of 122 or 133 lowers the minimum for the whole mixture. An empty list answers 2.
  const bool single = std::any_of(types.begin(), types.end(), [](int64_t t) { return t == 122 || t == 133; });
  return single ? 1 : 2;
}

uint64_t LotteryPassMode::maxDanCountWithTypes(const std::vector<int64_t>& types) {
  // Without this an empty list would answer the huge starting value. A play with no limit of its
  // own brings the whole mixture down to 0.
  if (types.empty()) return 0;
  uint64_t least = UINT64_MAX;
  for (const int64_t t : types) least = std::min(least, maxDanCountWithType(t));
  return least;
}

LotteryPassMode::Modes LotteryPassMode::passModesWithCount(uint64_t count, uint64_t danCount, int64_t type) {
  Modes modes;
  // A play without a table yields two empty lists.
  if (const auto table = LotteryPassModeTable::sharedInstance(type)) {
    LTPM::collect(table->freedomPassModes(), count, danCount, modes.freedom);
    LTPM::collect(table->combinePassModes(), count, danCount, modes.combine);
  }
  return modes;
}

LotteryPassMode::Modes LotteryPassMode::passModesMergeWithCount(uint64_t count, uint64_t danCount,
                                                                const std::vector<int64_t>& types) {
  // Both sets start with the full code table and each play strikes out what it does not offer.
  // Plays 121 and 123 together keep free passes of at most 6 matches, since 123 stops there. A
  // play without a table empties both sets, and an empty play list strikes nothing.
  std::set<uint32_t> freedom, combine;
  for (const uint32_t c : MathPassMode::table()) (getPassModeGenerateCount(c) == 1 ? freedom : combine).insert(c);
  for (const int64_t type : types) {
    const auto table = LotteryPassModeTable::sharedInstance(type);
    const auto keep = [&](std::set<uint32_t>& set, const std::vector<uint32_t>* offered) {
      std::erase_if(set, [&](uint32_t c) {
        return !offered || std::find(offered->begin(), offered->end(), c) == offered->end();
      });
    };
    keep(freedom, table ? &table->freedomPassModes() : nullptr);
    keep(combine, table ? &table->combinePassModes() : nullptr);
  }
  // A set is ordered by code value, so by need, then generate. Unlike one play's walk, a code
  // needing too many matches is skipped rather than ending the walk.
  const auto walk = [&](const std::set<uint32_t>& codes, std::vector<LotteryPassModePtr>& out) {
    // Codes are handed to collect one at a time, so its stop ends just that call, while its banker
    // rule still applies.
    for (const uint32_t c : codes)
      if (getPassModeNeedMatchCount(c) <= count) LTPM::collect({c}, count, danCount, out);
  };
  Modes modes;
  walk(freedom, modes.freedom);
  walk(combine, modes.combine);
  return modes;
}

void LotteryPassMode::initWithPassMode(uint64_t code) {
  passModeTag_ = code;
  needCount_ = getPassModeNeedMatchCount(code);
  genCount_ = getPassModeGenerateCount(code);
  maxPass_ = getPassModeRangeMax(code);
  minPass_ = getPassModeRangeMin(code);
  // Need 3 and generate 4 give the name "3串4" and the description "3-4"; the single-match code
  // alone has a name of its own.
  name_ = code == kSingle ? "单关" : fnd::format("%lu串%lu", needCount_, genCount_);
  desc_ = fnd::format("%lu-%lu", needCount_, genCount_);
  passModeType_ = genCount_ == 1 ? 0 : 1;
  displayType_ = 0;
}

bool LotteryPassMode::enableWithCount(uint64_t count, uint64_t danCount) const {
  // With 5 matches and 2 bankers a mode needing 3 is enabled, as 2 <= 3 <= 5. Both ends are
  // inclusive.
  return danCount <= needCount_ && needCount_ <= count;
}

bool LotteryPassMode::isEqual(const fnd::Object& other) const {
  const auto* o = dynamic_cast<const LotteryPassMode*>(&other);
  // The display type counts too, so the same code shown and hidden are two different modes. An
  // object of another class is never equal.
  return o && o->passModeTag_ == passModeTag_ && o->displayType_ == displayType_;
}

// ---------------------------------------------------------------- tables

std::shared_ptr<const LotteryPassModeTable> LotteryPassModeTable::sharedInstance(int64_t type) {
  static std::mutex mutex;
  static std::map<int64_t, std::shared_ptr<const LotteryPassModeTable>> tables;
  LTPM::Row row;
  // Unknown plays are turned away before the map is touched, so it never gains an entry for them.
  if (!LTPM::rowOf(type, row)) return nullptr;
  // The lock covers both lookup and creation, so two threads asking first for the same play get
  // one table. The tables are const and stay in the map, so they are shared without further
  // locking.
  std::lock_guard lock(mutex);
  auto& table = tables[type];
  if (!table) table = std::make_shared<const LotteryPassModeTable>(type);
  return table;
}

void LotteryPassModeTable::initWithGameTypeId(int64_t gameTypeId) {
  LTPM::Row row;
  // The result can be ignored: for an unknown play the row stays empty and so do both lists.
  LTPM::rowOf(gameTypeId, row);
  freedom_ = std::move(row.freedom);
  combine_ = std::move(row.combine);
}

bool LotteryPassModeTable::containsPassMode(uint64_t code) const {
  // The generate count picks the list by the same split that fills the rows, so one search is
  // enough.
  const auto& list = LotteryPassMode::getPassModeGenerateCount(code) == 1 ? freedom_ : combine_;
  return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace yrk
