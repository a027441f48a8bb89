/*
 * Turns the choices on the basketball bet page into pass modes, note counts, bonus ranges, page
 * texts and the order record. Everything starts from a Bet, whose selected paths are resolved
 * against the game model and split into bankers and the rest for the shared pass-mode and sports
 * maths. The caller counts notes first and hands the number to the limit check, the description
 * and the order, which do not count again. The functions keep no state between calls. Option codes
 * and row heights both depend on the tag layout of the match model.
 */
#include "YRKLTLcLotteryTicket.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryUtil.h"

namespace yrk {

namespace YRKLTLcLotteryTicket {

// Paths point into the unfiltered list, so a match hidden by the filter is still part of the bet.
// A path that finds no match is skipped, so the result can be shorter than selected; counts are
// taken from here for that reason.
std::vector<YRKLTLcLotteryMatchModelPtr> Bet::matches() const {
  std::vector<YRKLTLcLotteryMatchModelPtr> out;
  if (!gameModel) return out;
  for (const auto& p : selected)
    if (auto m = gameModel->matchModelAtOrigIndexPath(p)) out.push_back(m);
  return out;
}

uint64_t Bet::danCount() const {
  uint64_t n = 0;
  for (const auto& m : matches()) n += m->mark() ? 1 : 0;
  return n;
}

// Only the clear cases get a default: a margin bet on one match is a single, other plays with two
// matches take 2串1. Otherwise null is returned and the choice is left to the user.
LotteryPassModePtr defaultPassMode(int32_t lotteryType, size_t matchCount) {
  if (lotteryType < LcLotterySf || lotteryType > LcLotteryHt) return nullptr;
  if (lotteryType == LcLotterySfc) return matchCount == 1 ? LotteryPassMode::passMode(LotteryPassMode::kSingle) : nullptr;
  return matchCount == 2 ? LotteryPassMode::passMode(LotteryPassMode::getPassModeWithNeed(2, 1)) : nullptr;
}

std::vector<LotteryPassModePtr> allowedModes(const Bet& bet) {
  const uint64_t count = bet.matches().size(), dan = bet.danCount();
  LotteryPassMode::Modes modes;
  // The mixed play passes the plays actually chosen, since the modes on offer depend on them; a
  // single play passes just its own type.
  if (bet.lotteryType == LcLotteryHt) {
    std::vector<int64_t> types;
    for (int32_t t : bet.gameModel ? bet.gameModel->gameTypes() : std::vector<int32_t>{}) types.push_back(t);
    modes = LotteryPassMode::passModesMergeWithCount(count, dan, types);
  } else {
    modes = LotteryPassMode::passModesWithCount(count, dan, bet.lotteryType);
  }
  std::vector<LotteryPassModePtr> out = modes.freedom;
  out.insert(out.end(), modes.combine.begin(), modes.combine.end());
  return out;
}

// Modes are matched by tag rather than by pointer, because allowedModes builds its list anew. The
// order of bet.modes is kept.
std::vector<LotteryPassModePtr> filterModes(const Bet& bet) {
  const auto allowed = allowedModes(bet);
  std::vector<LotteryPassModePtr> kept;
  for (const auto& m : bet.modes)
    if (std::any_of(allowed.begin(), allowed.end(), [&](const LotteryPassModePtr& a) { return a->passModeTag() == m->passModeTag(); }))
      kept.push_back(m);
  return kept;
}

uint64_t maxDanCount(const Bet& bet) {
  std::vector<int64_t> types;
  if (bet.gameModel)
    for (int32_t t : bet.gameModel->gameTypes()) types.push_back(t);
  return LotteryPassMode::maxDanCountWithTypes(types);
}

// Each match is reduced to its packed betOption. For the mixed play that holds a count per play,
// which only the merge version can read; the highest field starts at bit 28, so the value fits 32
// bits.
uint64_t notes(const Bet& bet) {
  std::vector<uint32_t> dan, tuo;
  for (const auto& m : bet.matches()) (m->mark() ? dan : tuo).push_back(static_cast<uint32_t>(m->betOption()));
  if (bet.lotteryType == LcLotteryHt) return LotterySportsMath::notesMergeWithPassModes(bet.modes, dan, tuo);
  if (bet.lotteryType >= LcLotterySf && bet.lotteryType <= LcLotteryDxf)
    return LotterySportsMath::notesWithPassModes(bet.modes, dan, tuo);
  return 0;
}

// Mixed picks on one match can exclude each other, so that play uses the merged odds of each match
// instead of the plain list.
LotteryBonusRange bonus(const Bet& bet) {
  if (bet.lotteryType == LcLotteryHt) {
    std::vector<LotteryMergeResult> dan, tuo;
    for (const auto& m : bet.matches()) (m->mark() ? dan : tuo).push_back(m->betMergeOdd());
    return LotterySportsMath::bonusMergeWithPassModes(bet.modes, dan, tuo);
  }
  if (bet.lotteryType < LcLotterySf || bet.lotteryType > LcLotteryDxf) return {};
  std::vector<std::vector<double>> dan, tuo;
  for (const auto& m : bet.matches()) (m->mark() ? dan : tuo).push_back(m->betOdd());
  return LotterySportsMath::bonusWithPassModes(bet.modes, dan, tuo);
}

// The checks run from missing mode to notes to amount, and the first failure gives the message;
// nullopt means the order may go on. Both limits are inclusive.
std::optional<std::string> canOrder(const Bet& bet, uint64_t n, uint64_t multiple) {
  if (bet.modes.empty()) return std::string("请选择过关方式");
  if (n > kMaxNotes) return std::string("土豪对不起,我们最多只能处理100万注");
  if (n * multiple * 2 > kMaxAmount) return std::string("土豪对不起,我们最多只能处理200万元");
  return std::nullopt;
}

std::string optionCode(int32_t lotteryType, uint64_t index) {
  // The first six margins are away and get "1", the next six home and get "0", followed by the
  // step from 1 to 6: index 7 gives "02". The mixed play takes off 6 first, so tag 13 becomes
  // "02&133".
  const auto margin = [](uint64_t i) { return (i < 6 ? "1" : "0") + std::to_string(i % 6 + 1); };
  switch (lotteryType) {
    case LcLotterySf: case LcLotteryRfsf: return index == 0 ? "0" : "3";
    case LcLotteryDxf: return index == 0 ? "3" : "0";
    case LcLotterySfc: return margin(index);
    case LcLotteryHt:
      if (index < 2) return std::string(index == 0 ? "0" : "3") + "&131";
      if (index < 4) return std::string(index == 2 ? "0" : "3") + "&132";
      if (index < 6) return std::string(index == 4 ? "3" : "0") + "&134";
      return margin(index - 6) + "&133";
    default: return "";
  }
}

namespace YRKLTLcLotteryTicket_detail {

// The play of a mixed code: the number after "&".
int playOf(const std::string& code) {
  const size_t amp = code.find('&');
  return amp == std::string::npos ? 0 : std::atoi(code.c_str() + amp + 1);
}

std::string oddsText(float odds) { return fnd::format("%.2f", static_cast<double>(odds)); }

}  // namespace YRKLTLcLotteryTicket_detail

fnd::Value betDescription(const Bet& bet, uint64_t n) {
  namespace d = YRKLTLcLotteryTicket_detail;
  fnd::Value bets = fnd::Value::array();
  for (const auto& m : bet.matches()) {
    std::vector<std::pair<std::string, std::string>> picks;  // code, odds
    // A tag beyond the options has no price and is left out. Code and odds are kept as a pair so
    // that sorting can't separate them.
    for (uint64_t t : m->cathectic())
      if (t < m->options().size()) picks.emplace_back(optionCode(bet.lotteryType, t), d::oddsText(m->options()[t]->odds));
    // Tags put big/small (134) before the margins (133), while the description wants rising play
    // numbers. A stable sort keeps tag order within a play.
    if (bet.lotteryType == LcLotteryHt)
      std::stable_sort(picks.begin(), picks.end(), [](const auto& a, const auto& b) { return d::playOf(a.first) < d::playOf(b.first); });
    fnd::Value codes = fnd::Value::array(), sps = fnd::Value::array();
    for (const auto& [code, odds] : picks) {
      codes.append(code);
      sps.append(odds);
    }
    bets.append(fnd::Value::dictionary({{"OrderNumber", static_cast<int64_t>(m->entity()->gameMatchId)},
                                        {"SpList", sps},
                                        {"BetOption", codes},
                                        {"IsDan", m->mark()}}));
  }
  fnd::Value modes = fnd::Value::array();
  for (const auto& mode : bet.modes) modes.append(mode->desc());
  const uint64_t dan = bet.danCount();
  return fnd::Value::dictionary({{"type", "JczqFushi"},
                                 {"GgType", modes},
                                 {"Galls", dan ? fnd::Value::array({static_cast<int64_t>(dan)}) : fnd::Value::array()},
                                 {"Bet", bets},
                                 {"IsSingle", n == 1}});
}

std::shared_ptr<YRKLTRequestOrderData> orderData(const Bet& bet, uint64_t n, uint64_t multiple) {
  auto order = YRKLTRequestOrderData::defaultResquestData();
  // The play number is followed by 102, so 135 gives 135102.
  order->type = static_cast<uint32_t>(bet.lotteryType * 1000 + 102);
  order->gameTypeId = std::to_string(bet.lotteryType);
  // The order's game id and name come from the day of the first selected match, even when later
  // matches are on other days.
  if (bet.gameModel && !bet.selected.empty()) {
    const auto& groups = bet.gameModel->origEntityList();
    const auto s = static_cast<size_t>(bet.selected.front().section);
    // A negative section becomes a huge size_t and fails this test as well.
    if (s < groups.size()) {
      order->gameId = std::to_string(groups[s]->gameId());
      order->gameName = groups[s]->gameName();
    }
  }
  const auto matches = bet.matches();
  // The plain name needs one mode that uses every match: 2串1 on two matches qualifies, on three it
  // is a combination.
  order->projectBetTypeName =
      bet.modes.size() == 1 && bet.modes[0]->needCount() == matches.size() ? "普通过关" : "组合过关";
  std::string ggtype, names, numbers = ",";
  for (size_t i = 0; i < bet.modes.size(); ++i) {
    ggtype += (i ? "," : "") + bet.modes[i]->desc();
    names += (i ? "," : "") + bet.modes[i]->name();
  }
  // The list starts and ends with a comma, as in ",1001,1002,", so each id is enclosed on both
  // sides.
  for (const auto& m : matches) numbers += std::to_string(m->entity()->gameMatchId) + ",";
  order->ggtype = ggtype;
  order->passTypeDescription = names;
  order->quantity = static_cast<uint32_t>(n);
  order->multiple = static_cast<uint32_t>(multiple);
  order->totalAmount = n * multiple * 2;
  YRKLTSportsLotteryUtil::fillBuyTerms(*order);
  // Set after fillBuyTerms so that this value is the one that stands.
  order->followCount = 1;  // the basketball order counts one follower where football's counts none
  order->betDescription = fnd::json::write(betDescription(bet, n));
  order->betOrderNumbers = numbers;
  return order;
}

std::string pageTitle(int32_t lotteryType) {
  switch (lotteryType) {
    case LcLotterySf: return "篮彩胜负";
    case LcLotteryRfsf: return "篮彩让分胜负";
    case LcLotterySfc: return "篮彩胜分差";
    case LcLotteryDxf: return "篮彩大小分";
    case LcLotteryHt: return "篮彩混投";
    default: return "";
  }
}

std::string passModeTitle(const std::vector<LotteryPassModePtr>& modes) {
  if (modes.empty()) return "选择过关方式";
  std::string out;
  for (size_t i = 0; i < modes.size(); ++i) out += (i ? "," : "") + modes[i]->name();
  return out;
}

std::string notesText(uint64_t n, uint64_t multiple) {
  return fnd::format("%d注 %d倍 %d元", static_cast<int64_t>(n), static_cast<int64_t>(multiple),
                     static_cast<int64_t>(n * multiple * 2));
}

// The range is per yuan staked; a note costs 2 yuan, hence the doubling before the multiple.
std::string bonusText(const LotteryBonusRange& range, uint64_t multiple) {
  const double m = static_cast<double>(multiple) * 2;
  return fnd::format("奖金范围: %.2f~%.2f", static_cast<double>(range.minBonus) * m, static_cast<double>(range.maxBonus) * m);
}

// The text column is 220 wide on a 320 screen and scales with it. The height of 20000 leaves the
// wrapped text room to grow; the result is rounded up, padded by 10 and never below 29.
double heightOfContent(const std::string& text, double screenWidth) {
  const gfx::Size size = gfx::measureText(text, gfx::Font::systemFont(14), gfx::Size{screenWidth / 320 * 220, 20000},
                                          gfx::LineBreakMode::CharWrap);
  return std::max(29.0, std::ceil(size.height) + 10);
}

double rowHeight(int32_t lotteryType, const YRKLTLcLotteryMatchModel& match, double screenWidth) {
  switch (lotteryType) {
    case LcLotterySf: case LcLotteryRfsf: case LcLotteryDxf: return 67;
    case LcLotterySfc: return heightOfContent(match.sfcDesc().value_or(""), screenWidth) + 39;
    case LcLotteryHt: {
      bool groups[4] = {false, false, false, false};
      // Tags fold into four groups by the mixed layout: win/loss, handicap, big/small, margins.
      // Several picks in one group still take one line, except margins, whose joined text may
      // wrap.
      for (uint64_t t : match.cathectic()) groups[t < 2 ? 0 : t < 4 ? 1 : t < 6 ? 2 : 3] = true;
      double h = groups[0] ? 68 : 39;
      if (groups[1]) h += 29;
      if (groups[2]) h += 29;
      if (groups[3]) h += heightOfContent(match.sfcDesc().value_or(""), screenWidth);
      return h;
    }
    default: return 0;
  }
}

}  // namespace YRKLTLcLotteryTicket

}  // namespace yrk
