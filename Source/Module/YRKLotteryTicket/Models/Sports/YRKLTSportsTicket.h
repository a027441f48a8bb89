#pragma once
// YRKLTSportsTicket: the figures of a sports ticket on the confirmation page, worked out on a
// snapshot so that background work never reads the lists the main thread edits.
//
// Snapshot (taken on the main thread): the play's game id and service, and per chosen match in
// list order its banker mark, handicap and a copy of its chosen options; the chosen pass modes;
// the banker count.
//
// From a snapshot (any thread):
//   isCombine       only the mixed play 127 can be mixed: a match with options in two plays, or
//                   matches using different single plays; otherwise the ticket counts as its one
//                   play.
//   currentTypes    the play alone, or for 127 the plays that carry options (ascending).
//   maxMarkCount    LotteryPassMode's banker limit of the play (or plays).
//   validPassModes  the chosen modes the ticket still offers (matches, bankers, plays), in order.
//   notes           bets at multiple 1 (0 without modes): mixed from the packed per-play counts,
//                   else from the number of options per match.
//   bonusRange      yuan at multiple 1: mixed from each match's merge analysis (plays 128, 121,
//                   122, 123, 124), else from the odds of its options; times 2 for football
//                   (121-124, 127, 128, 1127), 1.3 for the single match (111-115), 0 otherwise.
//   compute         all of the above in one go, over the valid modes (what the page applies).
// Texts: "%d注 %d倍 共%d元" (notes, multiple, notes × multiple × 2), "奖金范围:%.2f~%.2f" (the
// range times the multiple, in single precision), the pass-mode button's title ("选择过关方式"
// or the modes' names joined by ",").
// The default mode of a freshly opened page: 2串1 for two football matches off the score play;
// 单关 for one match of the score play or of the single-match lottery; else none.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LotteryMergeAnalyser.h"
#include "LotteryPassMode.h"
#include "LotterySportsMath.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

namespace YRKLTSportsTicket {

struct Match {
  bool mark = false;
  int64_t concedePoints = 0;
  std::shared_ptr<const YRKLTSportsLotteryCathectic> chosen;
};

struct Snapshot {
  int64_t gameTypeId = 0;
  uint32_t serviceType = 200;
  std::vector<Match> matches;
  std::vector<LotteryPassModePtr> passModes;
  uint64_t markCount = 0;

  static Snapshot of(int64_t gameTypeId, uint32_t serviceType, const std::vector<YRKLTSportsEntityPtr>& games,
                     const std::vector<LotteryPassModePtr>& passModes);
};

struct Figures {
  std::vector<LotteryPassModePtr> validPassModes;
  uint64_t maxMarkCount = 0;
  uint64_t notes = 0;
  float minBonus = 0, maxBonus = 0;
};

bool isCombine(const Snapshot& s);
std::vector<int64_t> currentTypes(const Snapshot& s);
uint64_t maxMarkCount(const Snapshot& s);
std::vector<LotteryPassModePtr> validPassModes(const Snapshot& s);
uint64_t notes(const Snapshot& s);
LotteryBonusRange bonusRange(const Snapshot& s);
Figures compute(Snapshot s);

double moneyFactor(int64_t gameTypeId);
// The options of one play of a record as the merge analysis reads them (record order).
LotteryOptions spArrayWithCathectic(const YRKLTSportsLotteryCathectic& chosen, int64_t play);
LotteryPassModePtr defaultPassMode(size_t matchCount, uint32_t serviceType, int64_t gameTypeId);

std::string costText(uint64_t notes, int64_t times);
std::string bonusText(float minBonus, float maxBonus, int64_t times);
std::string passModeTitle(const std::vector<LotteryPassModePtr>& modes);

}  // namespace YRKLTSportsTicket

}  // namespace yrk
