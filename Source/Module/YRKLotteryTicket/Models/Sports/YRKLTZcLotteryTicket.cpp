/*
 * Counts a football pools ticket from the tags and marks in its game entity, checks amounts
 * against the order limits and builds the order. countsOf is the root: orderData takes notes and
 * amount from it, and betDescription asks it again for a pick-9's bankers. Nothing is stored
 * between calls, so results follow the models as they stand. orderData applies no limit itself;
 * refusalOf is a separate call.
 */
#include "YRKLTZcLotteryTicket.h"

#include <algorithm>

#include "Foundation/Json.h"
#include "LotteryPassMode.h"
#include "LotterySportsMath.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryUtil.h"

namespace yrk {

YRKLTZcLotteryCounts YRKLTZcLotteryTicket::countsOf(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType) {
  YRKLTZcLotteryCounts out;
  if (!game.matchModels()) return out;
  const bool pick9 = lotteryType == 102;
  std::vector<uint32_t> dan, tuo, danOnes, tuoOnes;
  for (const auto& m : *game.matchModels()) {
    const auto n = static_cast<uint32_t>(m->cathectic().size());
    if (!pick9) {
      // Pools 14 counts every match: a match without an option makes the ticket empty.
      tuo.push_back(n);
      tuoOnes.push_back(1);
      if (n) ++out.selected;
      continue;
    }
    // An unchosen match is left out here even when marked, so it does not count as a banker.
    if (!n) continue;
    ++out.selected;
    if (m->isMark()) {
      ++out.bankers;
      dan.push_back(n);
      danOnes.push_back(1);
    } else {
      tuo.push_back(n);
      tuoOnes.push_back(1);
    }
  }
  const uint32_t code = pick9 ? kPick9Mode : kPools14Mode;
  const uint64_t need = LotteryPassMode::getPassModeNeedMatchCount(code);
  // The counting's own promise: enough matches, fewer bankers than the mode needs.
  if (dan.size() + tuo.size() < need || dan.size() >= need) return out;
  const std::vector<LotteryPassModePtr> modes{LotteryPassMode::passMode(code)};
  out.notes = LotterySportsMath::notesWithPassModes(modes, dan, tuo);
  // With ones in place of the option counts, each choice of matches counts once. Pick-9 with ten
  // chosen matches, no bankers and one match holding two options: 9 × 2 + 1 = 19 notes, but at
  // most 10 first prizes.
  out.maxHitCount = out.notes ? LotterySportsMath::notesWithPassModes(modes, danOnes, tuoOnes) : 0;
  return out;
}

std::optional<std::string> YRKLTZcLotteryTicket::refusalOf(uint64_t notes, uint64_t multiple) {
  // Must come first, as it bounds the product below. 1000 notes at multiple 1000 cost exactly
  // 2,000,000 yuan and pass; 1001 notes are refused.
  if (notes > kMostNotes) return std::string(kTooManyNotes);
  // notes ≤ 1,000,000 and multiple ≤ 1000 here: no overflow.
  if (notes * std::min<uint64_t>(multiple, kMostMultiple) * 2 > kMostYuan || multiple > kMostMultiple)
    return std::string(kTooMuchMoney);
  return std::nullopt;
}

fnd::Value YRKLTZcLotteryTicket::betList(const YRKLTZcLotteryGameEntity& game) {
  fnd::Value bets = fnd::Value::array();
  if (!game.matchModels()) return bets;
  // Unchosen matches keep an entry with empty options, so positions agree with the game's list.
  // The tag set is ordered, so tags 2 and 0 are written "3", "0".
  for (const auto& m : *game.matchModels()) {
    fnd::Value odds = fnd::Value::array(), options = fnd::Value::array();
    for (const auto& o : m->entity().odds) odds.append(o);
    for (uint32_t tag : m->cathectic()) options.append(YRKLTZcLotteryMatchModel::codeOfTag(tag));
    bets.append(fnd::Value::dictionary({{"Odds", odds}, {"BetOption", options}, {"isDan", m->isMark()}}));
  }
  return bets;
}

fnd::Value YRKLTZcLotteryTicket::betDescription(const YRKLTZcLotteryGameEntity& game, int32_t lotteryType,
                                                uint64_t notes) {
  fnd::Value d = fnd::Value::dictionary({{"type", lotteryType == 102 ? "Zc9Fushi" : "Zc14Fushi"},
                                         {"Bet", betList(game)},
                                         {"IsSingle", notes == 1}});
  if (lotteryType == 102) {
    const uint64_t bankers = countsOf(game, lotteryType).bankers;
    fnd::Value galls = fnd::Value::array();
    if (bankers) galls.append(static_cast<int64_t>(bankers));
    d.set("Galls", galls);
    d.set("modan", static_cast<int64_t>(bankers));
  }
  return d;
}

std::string YRKLTZcLotteryTicket::betTypeName(int32_t lotteryType, uint64_t selected, uint64_t notes) {
  // Tested before the notes, so a pick-9 over ten matches gets this name whatever its note count.
  if (lotteryType == 102 && selected > 9) return "转九投注";
  return notes == 1 ? "单式" : "复式";
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTZcLotteryTicket::orderData(const YRKLTZcLotteryGameEntity& game,
                                                                        int32_t lotteryType, uint64_t multiple) {
  // One count feeds the bet type name, quantity, amount and description.
  const YRKLTZcLotteryCounts counts = countsOf(game, lotteryType);
  auto order = YRKLTRequestOrderData::defaultResquestData();
  // Pools 14 gives 101102, pick-9 gives 102102.
  order->type = static_cast<uint32_t>(lotteryType) * 1000 + 102;
  order->gameTypeId = std::to_string(lotteryType);
  order->gameId = game.gameIdText();
  order->gameName = game.gameName();
  order->projectBetTypeName = betTypeName(lotteryType, counts.selected, counts.notes);
  order->ggtype = "";
  order->quantity = static_cast<uint32_t>(std::min<uint64_t>(counts.notes, UINT32_MAX));
  order->multiple = static_cast<uint32_t>(multiple);
  order->totalAmount = counts.notes * multiple * 2;
  YRKLTSportsLotteryUtil::fillBuyTerms(*order);
  // The order's writer quotes the nested text as one JSON string, so no quote is escaped here.
  order->betDescription = fnd::json::write(betDescription(game, lotteryType, counts.notes));
  order->betOrderNumbers = "";
  order->passTypeDescription = "";
  return order;
}

std::pair<uint64_t, bool> YRKLTZcLotteryTicket::typedMultiple(const std::string& text) {
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    // Returning here keeps v under 10010, so long input cannot overflow: "1001" gives 1000 and
    // true, "1000" stays uncut, "12a" gives 12.
    if (v > kMostMultiple) return {kMostMultiple, true};
  }
  return {v, false};
}

}  // namespace yrk
