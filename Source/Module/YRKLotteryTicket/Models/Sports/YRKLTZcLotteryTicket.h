#pragma once
// The ticket of a football pools issue, as its confirmation pages count, check and order it.
//   Pools 14 (101): one combination of all fourteen matches (mode 14串1, 0x0E010E0E): the notes
//     are the product of the matches' option counts.
//   Pick-9 (102): every choice of nine of the chosen matches (9串1, 0x09010909), bankers (at
//     most 8) in every one: notes = product of the bankers' option counts × the sum over the
//     choices of 9 − d of the other chosen matches of their option counts' product; the most
//     first prizes are C(t, 9 − d), t the chosen non-bankers.
//   Limits: more than 1,000,000 notes or 2,000,000 yuan (2 yuan a note) are refused; the multiple
//   runs 1 to 1000.
//   Description: {"type": "Zc14Fushi" | "Zc9Fushi", "Bet": [{"Odds", "BetOption" (codes in tag
//   order), "isDan"} for every match, chosen or not], "IsSingle", pick-9 also "Galls" ([bankers]
//   or []) and "modan"}, written by the JSON writer; the order's writer quotes it as one string.
//   Order: type game × 1000 + 102, service 203, "转九投注" for pick-9 over more than nine matches,
//   else "单式" for one note and "复式" otherwise.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "YRKLTZcLotteryModels.h"

namespace yrk {

class YRKLTRequestOrderData;

struct YRKLTZcLotteryCounts {
  uint64_t selected = 0;  // matches with an option
  uint64_t bankers = 0;   // of those, marked
  uint64_t notes = 0;
  uint64_t maxHitCount = 0;  // pick-9's most first prizes; pools 14: 1 with a full ticket
};

class YRKLTZcLotteryTicket {
 public:
  static constexpr uint64_t kMostNotes = 1'000'000, kMostYuan = 2'000'000, kMostMultiple = 1000, kMostBankers = 8;
  static constexpr uint32_t kPools14Mode = 0x0E010E0E, kPick9Mode = 0x09010909;
  static constexpr char kTooManyNotes[] = "土豪对不起,我们最多只能处理100万注";
  static constexpr char kTooMuchMoney[] = "土豪对不起,我们最多只能处理200万元";
  static constexpr char kTooManyBankers[] = "最多可设8个胆";

  YRKLTZcLotteryTicket() = delete;

  static YRKLTZcLotteryCounts countsOf(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType);
  // The refusal of the order limits, none when the ticket may be ordered.
  static std::optional<std::string> refusalOf(uint64_t notes, uint64_t multiple);
  static fnd::Value betList(const YRKLTZcLotteryGameEntity& game);
  static fnd::Value betDescription(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType, uint64_t notes);
  static std::string betTypeName(int32_t lotteryType, uint64_t selected, uint64_t notes);
  static std::shared_ptr<YRKLTRequestOrderData> orderData(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType,
                                                          uint64_t multiple);
  // A typed multiple held to 0..1000 (0 while empty) and whether it was cut.
  static std::pair<uint64_t, bool> typedMultiple(const std::string& text);
};

}  // namespace yrk
