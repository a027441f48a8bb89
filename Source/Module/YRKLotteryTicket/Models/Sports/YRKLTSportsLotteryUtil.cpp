/*
 * Builds the request headers, option texts and order records of sports bets. For an order, the
 * matches' selections become parallel odds and option lists, these go into a bet description, and
 * orderDataWithGameTypeId writes that description into a record with amounts and buy terms. Plain
 * and optimised bets differ in their description and type name and share that last step. The
 * description builders also append the match ids to a text the caller has started with a comma, so
 * they must run before the record is filled.
 */
#include "YRKLTSportsLotteryUtil.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKAppContext.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {

namespace YRKLTSportsLotteryUtil_detail {

// Plays whose codes are written with two digits, so that a score such as 0:1 stays "01" and not
// "1".
bool twoDigits(int64_t type) { return type == 114 || type == 115 || type == 122 || type == 124; }

// A header member: the text, or JSON null for a value the device lacks.
fnd::Value member(const std::optional<std::string>& text) {
  // An empty text counts as missing too: both cases are passed on as a null value, not as "".
  return JSONFormatFunc::formatJsonStrData(text && !text->empty() ? fnd::Value(*text) : fnd::Value());
}

std::string oddsText(float odds) { return fnd::format("%.2f", static_cast<double>(odds)); }

// Adds one odds text and one option text per chosen item, so both lists stay the same length and
// entry i of one belongs to entry i of the other. A play without an item list adds nothing.
void appendPlay(const YRKLTSportsLotteryCathectic& chosen, int64_t type, bool combine,
                YRKLTSportsLotteryUtil::BetOptionsAndSpList& out) {
  const auto* items = chosen.cathecticItemsWithType(type);
  if (!items) return;
  for (const auto& item : *items) {
    out.spList.push_back(oddsText(item->odds));
    out.betOptions.push_back(combine ? YRKLTSportsLotteryUtil::optionTextForCombine(item->betOption(), type)
                                     : YRKLTSportsLotteryUtil::optionText(item->betOption(), type));
  }
}

// An empty list gives an empty JSON array, not null.
fnd::Value texts(const std::vector<std::string>& list) {
  auto out = fnd::Value::array();
  for (const auto& s : list) out.append(s);
  return out;
}

std::string join(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  // The separator goes before every part but the first, so one part comes out unchanged and no
  // parts give "".
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// Reads the leading digits only: "12a" gives 12, and a text without a number gives 0 instead of an
// error.
int64_t number(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// The id kind follows the service: game 128 is ordered by gameMatchId, game 111 by the match
// number.
std::string orderIdOf(const YRKLTSportsLotteryEntity& match, int64_t gameTypeId) {
  return YRKLTSportsLotteryUtil::serviceIdForGameTypeId(gameTypeId) == 200 ? match.gameMatchId : match.matches;
}

// The match must have a selection object, as it is dereferenced unchecked. Only 127 gathers
// options from several plays and adds the play to each.
fnd::Value optionsOf(const YRKLTSportsLotteryEntity& match, int64_t gameTypeId) {
  const auto options = gameTypeId == 127
                           ? YRKLTSportsLotteryUtil::betOptionsAndSpListForCombine(*match.cathectic)
                           : YRKLTSportsLotteryUtil::betOptionsAndSpListForNotCombine(*match.cathectic, gameTypeId);
  return fnd::Value::dictionary({{"SpList", texts(options.spList)}, {"BetOption", texts(options.betOptions)}});
}

}  // namespace YRKLTSportsLotteryUtil_detail

namespace LTSU = YRKLTSportsLotteryUtil_detail;

fnd::Value YRKLTSportsLotteryUtil::headerDicWithServiceType(uint32_t service,
                                                            const std::optional<std::string>& apiVersion) {
  auto& app = YRKAppContext::sharedInstance();
  return fnd::Value::dictionary({{"service", std::to_string(service)},
                                 {"channelNum", LTSU::member(app.channelNo())},
                                 {"isSecret", "0"},
                                 {"client", "54"},
                                 {"clientVersion", LTSU::member(app.currentVersionNum())},
                                 {"apiVersion", LTSU::member(apiVersion)}});
}

fnd::Value YRKLTSportsLotteryUtil::headerDicForCompressWithServiceType(uint32_t service) {
  // Carries iszip in place of the client, clientVersion and apiVersion members of the plain
  // header.
  return fnd::Value::dictionary({{"service", std::to_string(service)},
                                 {"channelNum", LTSU::member(YRKAppContext::sharedInstance().channelNo())},
                                 {"isSecret", "0"},
                                 {"iszip", "1"}});
}

// The braces are added here, so pass bare members such as "a":1; parameters that already have
// braces would not form valid JSON.
std::string YRKLTSportsLotteryUtil::compressRequestParameters(const std::string& parameters) {
  return YRKLTAccountRequests::compressRequestParameters("{" + parameters + "}");
}

// The ranges have gaps: 125 and 126 belong to no service and give 0, which in turn gives an empty
// bet type.
uint32_t YRKLTSportsLotteryUtil::serviceIdForGameTypeId(int64_t t) {
  if (t >= 111 && t <= 115) return 201;
  if ((t >= 121 && t <= 124) || t == 127 || t == 128) return 200;
  return 0;
}

std::string YRKLTSportsLotteryUtil::betTypeOfGameTypeId(int64_t t) {
  switch (serviceIdForGameTypeId(t)) {
    case 201: return "BdFushi";
    case 200: return "JczqFushi";
    default: return "";
  }
}

// This order decides the order of options in a mixed bet, since betOptionsAndSpListForCombine
// walks it from front to back.
const std::vector<int64_t>& YRKLTSportsLotteryUtil::gameTypesForCombine() {
  static const std::vector<int64_t> plays = {128, 121, 122, 123, 124};
  return plays;
}

// A result of 0 means either the first code or a game without a table; callers that must tell
// these apart have to check the game themselves.
int64_t YRKLTSportsLotteryUtil::indexFromConstantKey(uint64_t code, int64_t gameTypeId) {
  const auto* codes = YRKLTSportsLotteryOptions::optionCodesOfPlay(gameTypeId);
  if (!codes) return 0;
  const auto it = std::find(codes->begin(), codes->end(), code);
  return it == codes->end() ? kNotFound : it - codes->begin();
}

int64_t YRKLTSportsLotteryUtil::tagFromConstantKey(uint64_t code, int64_t gameTypeId) {
  const int64_t index = indexFromConstantKey(code, gameTypeId);
  // kNotFound is the largest int64_t, so adding the tag base to it would overflow. A game without
  // a table is also returned early, keeping its plain 0.
  if (index == kNotFound || !YRKLTSportsLotteryOptions::optionCodesOfPlay(gameTypeId)) return index;
  return index + YRKLTSportsLotteryOptions::tagBaseOfPlay(gameTypeId);
}

// Code 1 becomes "01" for play 122 and "1" for play 128. The cast matches the int that "%d"
// expects.
std::string YRKLTSportsLotteryUtil::optionText(uint64_t code, int64_t gameTypeId) {
  return fnd::format(LTSU::twoDigits(gameTypeId) ? "%02d" : "%d", static_cast<int>(code));
}

// Code 1 of play 122 becomes "01&122", the form that YRKLTSportsLotteryOptimizeEntity::optionLabel
// splits again.
std::string YRKLTSportsLotteryUtil::optionTextForCombine(uint64_t code, int64_t gameTypeId) {
  return optionText(code, gameTypeId) + "&" + std::to_string(gameTypeId);
}

YRKLTSportsLotteryUtil::BetOptionsAndSpList YRKLTSportsLotteryUtil::betOptionsAndSpListForNotCombine(
    const YRKLTSportsLotteryCathectic& chosen, int64_t gameTypeId) {
  BetOptionsAndSpList out;
  LTSU::appendPlay(chosen, gameTypeId, false, out);
  return out;
}

YRKLTSportsLotteryUtil::BetOptionsAndSpList YRKLTSportsLotteryUtil::betOptionsAndSpListForCombine(
    const YRKLTSportsLotteryCathectic& chosen) {
  BetOptionsAndSpList out;
  // Plays are appended one after another to the same two lists, so odds and options remain paired
  // across plays.
  for (const int64_t play : gameTypesForCombine()) LTSU::appendPlay(chosen, play, true, out);
  return out;
}

std::pair<std::string, std::string> YRKLTSportsLotteryUtil::minGameIdFromGames(
    const std::vector<YRKLTSportsEntityPtr>& games) {
  const YRKLTSportsLotteryEntity* least = nullptr;
  // Ids are compared as numbers, because as text "10" would sort before "9". The strict comparison
  // keeps the first match on equal ids. Entries must not be null.
  for (const auto& g : games)
    if (!least || LTSU::number(g->gameId) < LTSU::number(least->gameId)) least = g.get();
  // No matches give two empty texts, which orderDataWithGameTypeId then stores as game id and
  // name.
  if (!least) return {};
  return {std::to_string(LTSU::number(least->gameId)), least->gameName};
}

std::vector<std::string> YRKLTSportsLotteryUtil::arrayForPassModes(const std::vector<LotteryPassModePtr>& modes) {
  std::vector<std::string> out;
  for (const auto& m : modes) out.push_back(m->desc());
  return out;
}

std::string YRKLTSportsLotteryUtil::stringForPassModes(const std::vector<LotteryPassModePtr>& modes) {
  return LTSU::join(arrayForPassModes(modes), ",");
}

// Compares the number before the "-" with the match count: "3-1" is "普通过关" with 3 matches and
// "组合过关" with 4. A text without "-" is read whole, and no mode or several modes count as combined.
std::string YRKLTSportsLotteryUtil::projectBetTypeNameFromPassModes(const std::vector<std::string>& passModes,
                                                                    size_t gameCount) {
  if (passModes.size() != 1) return "组合过关";
  const std::string need = passModes[0].substr(0, passModes[0].find('-'));
  return LTSU::number(need) == static_cast<int64_t>(gameCount) ? "普通过关" : "组合过关";
}

fnd::Value YRKLTSportsLotteryUtil::orgBetsWithSelectedGames(const std::vector<YRKLTSportsEntityPtr>& games,
                                                            int64_t gameTypeId) {
  auto bets = fnd::Value::array();
  for (const auto& g : games) {
    const fnd::Value options = LTSU::optionsOf(*g, gameTypeId);
    // OrderNumber is written as a JSON number here, while betDescriptionWithGameTypeId writes its
    // id as text. It comes from gameMatchId whatever the service.
    bets.append(fnd::Value::dictionary({{"OrderNumber", LTSU::number(g->gameMatchId)},
                                        {"OrderNumberName", g->matches},
                                        {"Odds", fnd::Value::null()},
                                        {"SpList", options["SpList"]},
                                        {"BetOption", options["BetOption"]},
                                        {"IsDan", g->mark}}));
  }
  return bets;
}

// Appends to betOrderNumbers without clearing it, so the caller provides the leading comma:
// starting from ",", ids 11 and 12 give ",11,12,".
fnd::Value YRKLTSportsLotteryUtil::betDescriptionWithGameTypeId(int64_t gameTypeId,
                                                                const std::vector<YRKLTSportsEntityPtr>& games,
                                                                const std::vector<std::string>& passModes,
                                                                uint64_t markCount, uint64_t note,
                                                                std::string& betOrderNumbers) {
  auto bets = fnd::Value::array();
  for (const auto& g : games) {
    const std::string id = LTSU::orderIdOf(*g, gameTypeId);
    betOrderNumbers += id + ",";
    const fnd::Value options = LTSU::optionsOf(*g, gameTypeId);
    bets.append(fnd::Value::dictionary({{"OrderNumber", id},
                                        {"SpList", options["SpList"]},
                                        {"BetOption", options["BetOption"]},
                                        {"IsDan", g->mark}}));
  }
  auto galls = fnd::Value::array();
  // With no bankers the array stays empty instead of holding 0; two bankers give [2].
  if (markCount != 0) galls.append(markCount);
  return fnd::Value::dictionary({{"__type", betTypeOfGameTypeId(gameTypeId)},
                                 {"GgType", LTSU::texts(passModes)},
                                 {"Bet", bets},
                                 {"Galls", galls},
                                 {"IsSingle", note == 1}});
}

fnd::Value YRKLTSportsLotteryUtil::optimizeBetDescriptionWithGameTypeId(
    int64_t, const fnd::Value& orgBets, const std::vector<YRKLTSportsEntityPtr>& games,
    const std::vector<YRKLTOptimizeEntityPtr>& detailItems, std::string& betOrderNumbers) {
  // The order ids come from the selected matches and not from the optimised lines, so a match is
  // listed once however many lines use it.
  for (const auto& g : games) betOrderNumbers += g->gameMatchId + ",";
  auto lines = fnd::Value::array();
  for (const auto& line : detailItems) {
    // Null lines and null matches are skipped, which matters because originMatchs may hold null
    // items.
    if (!line) continue;
    auto bets = fnd::Value::array();
    for (const auto& m : line->originMatchs) {
      if (!m) continue;
      // Odds and options are passed on as the reply's own texts, without reformatting. IsDan is
      // fixed to false, whatever mark the selected match has.
      bets.append(fnd::Value::dictionary({{"OrderNumber", LTSU::number(m->orderNumber)},
                                          {"SpList", LTSU::texts(m->sps)},
                                          {"BetOption", LTSU::texts(m->betOptions)},
                                          {"IsDan", false},
                                          {"OrderNumberName", m->orderNumberName},
                                          {"Odds", fnd::Value::null()}}));
    }
    // BeiShu takes the line's note, not its multiple.
    lines.append(fnd::Value::dictionary({{"Bet", bets}, {"GgType", line->passModeName}, {"BeiShu", line->note}}));
  }
  // Anything but an array is replaced by an empty one, so OrgBets always has the same JSON type.
  return fnd::Value::dictionary({{"__type", "JczqJjyh"},
                                 {"OrgBets", orgBets.isArray() ? orgBets : fnd::Value::array()},
                                 {"JcJjyhBetModels", lines}});
}

// Reads totalAmount, so the total must be set before this call; otherwise firstBuyAmmount would
// hold an outdated sum. The other terms are constants.
void YRKLTSportsLotteryUtil::fillBuyTerms(YRKLTRequestOrderData& order) {
  order.commisionRate = "0";
  order.firstBuyAmmount = std::to_string(order.totalAmount);
  order.aInitFillAmount = "0";
  order.followRightId = 1;
  order.followCount = 0;
  order.projectAccessTypeId = 1;
  order.proejctBuyTypeId = 1;
  order.stopMoney = 0;
  order.buyMethodId = 54;
  order.isAllowCancelProjectBuy = "false";
  order.isUserCoin = "true";
  order.isFollow = "false";
  order.isWinedStop = "true";
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTSportsLotteryUtil::orderDataWithGameTypeId(
    int64_t gameTypeId, const std::optional<std::string>& buyToken, const std::optional<std::string>& userId,
    const std::vector<YRKLTSportsEntityPtr>& games, const fnd::Value& betDescription, const std::string& orderNumbers,
    const std::vector<std::string>& modes, uint32_t note, uint32_t times, bool optimize) {
  auto order = YRKLTRequestOrderData::defaultResquestData();
  // Game 128 gives 128102.
  order->type = static_cast<uint32_t>(gameTypeId * 1000 + 102);
  order->buytoken = buyToken;
  order->gameTypeId = std::to_string(gameTypeId);
  order->lotteryUserId = userId;
  const auto [gameId, gameName] = minGameIdFromGames(games);
  order->gameId = gameId;
  order->gameName = gameName;
  // An optimised bet has a fixed type name; for a plain one it depends on the pass modes and the
  // number of matches.
  order->projectBetTypeName = optimize ? "优化投注" : projectBetTypeNameFromPassModes(modes, games.size());
  order->ggtype = LTSU::join(modes, ",");
  order->quantity = note;
  order->multiple = times;
  // The widening comes before the multiplication, so note times times is computed in 64 bits. 3
  // bets at 5 times cost 3 × 5 × 2 = 30 yuan.
  order->totalAmount = static_cast<uint64_t>(note) * times * 2;
  fillBuyTerms(*order);
  // The description is turned into text here, so later changes to the caller's value do not reach
  // the order.
  order->betDescription = fnd::json::write(betDescription);
  order->betOrderNumbers = orderNumbers;
  std::string described = *order->ggtype;
  // Each "-" becomes "串", turning "2-1,3-1" into "2串1,3串1". The search resumes at the replaced
  // spot, and as the new text contains no "-", the loop ends.
  for (size_t at = described.find('-'); at != std::string::npos; at = described.find('-', at))
    described.replace(at, 1, "串");
  order->passTypeDescription = described;
  return order;
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId(
    int64_t gameTypeId, const std::optional<std::string>& buyToken, const std::optional<std::string>& userId,
    const std::vector<YRKLTSportsEntityPtr>& games, const fnd::Value& orgBets,
    const std::vector<YRKLTOptimizeEntityPtr>& detailItems, const std::vector<LotteryPassModePtr>& passModes,
    uint32_t note, uint32_t times) {
  std::string orderNumbers = ",";
  // A statement of its own, because it also fills orderNumbers. Nested in the call below, the
  // order numbers might be read before they are complete.
  const fnd::Value description = optimizeBetDescriptionWithGameTypeId(gameTypeId, orgBets, games, detailItems, orderNumbers);
  return orderDataWithGameTypeId(gameTypeId, buyToken, userId, games, description, orderNumbers,
                                 arrayForPassModes(passModes), note, times, true);
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTSportsLotteryUtil::orderDataForGameTypeId(
    int64_t gameTypeId, const std::optional<std::string>& buyToken, const std::optional<std::string>& userId,
    const std::vector<YRKLTSportsEntityPtr>& games, const std::vector<LotteryPassModePtr>& passModes,
    uint64_t markCount, uint32_t note, uint32_t times) {
  std::string orderNumbers = ",";
  // The same mode texts go into the description and the record, so GgType and ggtype cannot
  // differ.
  const auto modes = arrayForPassModes(passModes);
  // Must run before the record is built, as it completes orderNumbers after the leading comma.
  const fnd::Value description =
      betDescriptionWithGameTypeId(gameTypeId, games, modes, markCount, note, orderNumbers);
  return orderDataWithGameTypeId(gameTypeId, buyToken, userId, games, description, orderNumbers, modes, note, times,
                                 false);
}

}  // namespace yrk
