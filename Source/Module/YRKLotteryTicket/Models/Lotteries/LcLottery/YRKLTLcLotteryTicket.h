#pragma once
// YRKLTLcLotteryTicket: what the basketball confirmation page counts and orders, on the chosen
// matches of a game model (whole-list index paths, in the order of the bet).
//
//   defaultPassMode  单关 for one match of the margin play; 2串1 for two matches of another play;
//                    none for two margin matches or any other count
//   allowedModes     the modes the matches, bankers and plays offer ("Freedom" then "Combine";
//                    the mixed play over the plays of its choices)
//   filterModes      the chosen modes still allowed, in their order
//   maxDanCount      the smallest banker limit of the plays chosen (8; 4 with the margin play)
//   notes / bonus    LotterySportsMath at multiple 1 (mixed: the packed counts and merge analyses)
//   canOrder         the limits: a mode chosen ("请选择过关方式"), at most 1,000,000 notes and
//                    2,000,000 yuan
//   optionCode       the bet codes of each play ("0"/"3", "3"/"0" for big/small, "11"-"16" away
//                    and "01"-"06" home margins; the mixed play "code&play")
//   betDescription   {"type": "JczqFushi", "GgType", "Galls", "Bet": [{"OrderNumber", "SpList",
//                    "BetOption", "IsDan"}], "IsSingle"}: the mixed play's codes ordered by play
//                    (131, 132, 133, 134; stable), odds "%.2f". It is a JSON value: the order
//                    record writes it as text once, so quotes are escaped once.
//   orderData        the order record (type play × 1000 + 102, ",id1,id2," order numbers, ...)
//   rowHeight        the confirmation rows' heights by play (67; margin text + 39; mixed by group)

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "LotteryPassMode.h"
#include "LotterySportsMath.h"
#include "YRKLTLcLotteryModels.h"

namespace yrk {

class YRKLTRequestOrderData;

namespace YRKLTLcLotteryTicket {

inline constexpr uint64_t kMaxNotes = 1'000'000;
inline constexpr uint64_t kMaxAmount = 2'000'000;
inline constexpr uint64_t kMaxMultiple = 100'000;

struct Bet {
  int32_t lotteryType = 0;
  YRKLTLcLotteryGameModelPtr gameModel;
  std::vector<YRKLTLcIndexPath> selected;
  std::vector<LotteryPassModePtr> modes;

  std::vector<YRKLTLcLotteryMatchModelPtr> matches() const;
  uint64_t danCount() const;
};

LotteryPassModePtr defaultPassMode(int32_t lotteryType, size_t matchCount);
std::vector<LotteryPassModePtr> allowedModes(const Bet& bet);
std::vector<LotteryPassModePtr> filterModes(const Bet& bet);
uint64_t maxDanCount(const Bet& bet);
uint64_t notes(const Bet& bet);
LotteryBonusRange bonus(const Bet& bet);

// The refusal text, or none when the order may go.
std::optional<std::string> canOrder(const Bet& bet, uint64_t notes, uint64_t multiple);

std::string optionCode(int32_t lotteryType, uint64_t index);
fnd::Value betDescription(const Bet& bet, uint64_t notes);
std::shared_ptr<YRKLTRequestOrderData> orderData(const Bet& bet, uint64_t notes, uint64_t multiple);

std::string pageTitle(int32_t lotteryType);
std::string passModeTitle(const std::vector<LotteryPassModePtr>& modes);
std::string notesText(uint64_t notes, uint64_t multiple);
std::string bonusText(const LotteryBonusRange& range, uint64_t multiple);

// The confirmation rows: the margin text's height (at least 29) and each play's row height.
double heightOfContent(const std::string& text, double screenWidth);
double rowHeight(int32_t lotteryType, const YRKLTLcLotteryMatchModel& match, double screenWidth);

}  // namespace YRKLTLcLotteryTicket

}  // namespace yrk
