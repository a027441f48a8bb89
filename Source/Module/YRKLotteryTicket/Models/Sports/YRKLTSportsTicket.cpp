/*
 * Computes a sports ticket's figures from a Snapshot and formats them as text. compute first
 * narrows the snapshot's modes to those still offered, then runs notes and bonusRange on the
 * narrowed copy, so both count the same bets. Each of these asks isCombine whether to call the
 * merge or the plain function of LotterySportsMath, and splits the matches into bankers (dan) and
 * the rest (tuo) in list order. The text functions take plain values and need no snapshot.
 */
#include "YRKLTSportsTicket.h"

#include <algorithm>
#include <set>

#include "Foundation/Text.h"

namespace yrk {

namespace YRKLTSportsTicket {

Snapshot Snapshot::of(int64_t gameTypeId, uint32_t serviceType, const std::vector<YRKLTSportsEntityPtr>& games,
                      const std::vector<LotteryPassModePtr>& passModes) {
  Snapshot s;
  s.gameTypeId = gameTypeId;
  s.serviceType = serviceType;
  s.passModes = passModes;
  for (const auto& g : games) {
    // Null games are dropped, so matches can be shorter than the list passed in and indexes need
    // not line up with it.
    if (!g) continue;
    s.matches.push_back({g->mark, g->concedePoints, g->cathectic->snapshot()});
    if (g->mark) ++s.markCount;
  }
  return s;
}

bool isCombine(const Snapshot& s) {
  if (s.gameTypeId != 127) return false;
  std::set<int64_t> plays;
  for (const Match& m : s.matches) {
    const auto types = m.chosen->allCathecticItems();
    if (types.size() > 1) return true;
    // One play per match is not yet a plain ticket: 128 on one match and 121 on another leave two
    // entries here, which makes it mixed. A match without options adds nothing.
    if (types.size() == 1) plays.insert(types.front());
  }
  return plays.size() > 1;
}

std::vector<int64_t> currentTypes(const Snapshot& s) {
  if (s.gameTypeId != 127) return {s.gameTypeId};
  std::set<int64_t> plays;
  for (const Match& m : s.matches)
    for (int64_t t : m.chosen->allCathecticItems()) plays.insert(t);
  // The set removes repeats: matches on {128, 121} and {121} give {121, 128}. A 127 ticket without
  // options gives an empty list.
  return {plays.begin(), plays.end()};
}

uint64_t maxMarkCount(const Snapshot& s) {
  return s.gameTypeId == 127 ? LotteryPassMode::maxDanCountWithTypes(currentTypes(s))
                             : LotteryPassMode::maxDanCountWithType(s.gameTypeId);
}

std::vector<LotteryPassModePtr> validPassModes(const Snapshot& s) {
  const auto offered = LotteryPassMode::passModesMergeWithCount(s.matches.size(), s.markCount, currentTypes(s));
  const auto offers = [&](const LotteryPassModePtr& mode) {
    const auto has = [&](const std::vector<LotteryPassModePtr>& list) {
      // Compared with isEqual, not by pointer, because the offered modes come from a separate call
      // and may be other objects for the same mode.
      return std::any_of(list.begin(), list.end(), [&](const LotteryPassModePtr& o) { return o->isEqual(*mode); });
    };
    return has(offered.freedom) || has(offered.combine);
  };
  std::vector<LotteryPassModePtr> kept;
  for (const auto& mode : s.passModes)
    if (mode && offers(mode)) kept.push_back(mode);
  return kept;
}

uint64_t notes(const Snapshot& s) {
  if (s.passModes.empty()) return 0;
  const bool mixed = isCombine(s);
  std::vector<uint32_t> dan, tuo;
  for (const Match& m : s.matches) {
    const uint32_t v = static_cast<uint32_t>(mixed ? m.chosen->cathecticResult() : m.chosen->count());
    (m.mark ? dan : tuo).push_back(v);
  }
  return mixed ? LotterySportsMath::notesMergeWithPassModes(s.passModes, dan, tuo)
               : LotterySportsMath::notesWithPassModes(s.passModes, dan, tuo);
}

LotteryOptions spArrayWithCathectic(const YRKLTSportsLotteryCathectic& chosen, int64_t play) {
  LotteryOptions out;
  // A play without a record gives an empty list, which still holds that play's place in the lists
  // bonusRange builds.
  if (const auto* items = chosen.cathecticItemsWithType(play))
    for (const auto& item : *items) out.push_back(LotteryOption::indexWithOdds(item->indexOfCathecticItem(), item->odds));
  return out;
}

LotteryBonusRange bonusRange(const Snapshot& s) {
  if (s.passModes.empty()) return {};
  LotteryBonusRange range;
  if (isCombine(s)) {
    std::vector<LotteryMergeResult> dan, tuo;
    for (const Match& m : s.matches) {
      std::vector<LotteryOptions> lists;
      // Only index and odds are passed on, so the position in lists tells the plays apart; keep
      // this order and keep the empty lists.
      for (int64_t play : {128, 121, 122, 123, 124}) lists.push_back(spArrayWithCathectic(*m.chosen, play));
      (m.mark ? dan : tuo).push_back(LotteryMergeAnalyser::zcMergeAnalyser(lists, m.concedePoints));
    }
    range = LotterySportsMath::bonusMergeWithPassModes(s.passModes, dan, tuo);
  } else {
    std::vector<std::vector<double>> dan, tuo;
    for (const Match& m : s.matches) {
      std::vector<double> odds;
      // Flattening the plays loses nothing for 127, since an unmixed ticket has at most one play
      // per match.
      for (const auto& [play, items] : m.chosen->cathectic())
        for (const auto& item : items) odds.push_back(item->odds);
      (m.mark ? dan : tuo).push_back(std::move(odds));
    }
    range = LotterySportsMath::bonusWithPassModes(s.passModes, dan, tuo);
  }
  const double factor = moneyFactor(s.gameTypeId);
  // A play unknown to moneyFactor has factor 0, so both ends become 0.
  return {static_cast<float>(range.minBonus * factor), static_cast<float>(range.maxBonus * factor)};
}

Figures compute(Snapshot s) {
  Figures f;
  f.validPassModes = validPassModes(s);
  // Must come before notes and bonusRange, which read s.passModes. s is a by-value copy, so the
  // caller's snapshot keeps its own modes.
  s.passModes = f.validPassModes;
  f.maxMarkCount = maxMarkCount(s);
  f.notes = notes(s);
  const LotteryBonusRange range = bonusRange(s);
  f.minBonus = range.minBonus;
  f.maxBonus = range.maxBonus;
  return f;
}

double moneyFactor(int64_t gameTypeId) {
  if ((gameTypeId >= 121 && gameTypeId <= 124) || gameTypeId == 127 || gameTypeId == 128 || gameTypeId == 1127)
    return 2;
  if (gameTypeId >= 111 && gameTypeId <= 115) return 1.3;
  return 0;
}

LotteryPassModePtr defaultPassMode(size_t matchCount, uint32_t serviceType, int64_t gameTypeId) {
  // Two matches on 122 get no default, and neither do three or more of anything; callers must
  // expect null.
  if (matchCount == 2 && serviceType == 200 && gameTypeId != 122) return LotteryPassMode::passMode(0x02010202);
  if (matchCount == 1 && (gameTypeId == 122 || serviceType == 201)) return LotteryPassMode::passMode(LotteryPassMode::kSingle);
  return nullptr;
}

std::string costText(uint64_t notes, int64_t times) {
  // 64-bit arguments: "%d" prints an argument at the width it is passed, and a ticket of many
  // matches and options runs past 2^31 yuan.
  return fnd::format("%d注 %d倍 共%d元", static_cast<int64_t>(notes), times, static_cast<int64_t>(notes) * times * 2);
}

std::string bonusText(float minBonus, float maxBonus, int64_t times) {
  // The product is taken in float and widened only for the format call; widening earlier can
  // change the digits shown for large amounts.
  const float t = static_cast<float>(times);
  return fnd::format("奖金范围:%.2f~%.2f", static_cast<double>(minBonus * t), static_cast<double>(maxBonus * t));
}

std::string passModeTitle(const std::vector<LotteryPassModePtr>& modes) {
  if (modes.empty()) return "选择过关方式";
  std::string out;
  for (const auto& m : modes) {
    if (!out.empty()) out += ",";
    out += m->name();
  }
  return out;
}

}  // namespace YRKLTSportsTicket

}  // namespace yrk
