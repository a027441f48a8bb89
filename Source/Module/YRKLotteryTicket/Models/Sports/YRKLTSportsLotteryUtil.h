#pragma once
// What every sports bet page leans on: the service of a game, the option codes as view tags and
// list indexes, the texts of options and odds, and a sports bet as its description and order.
//
// Games: 111-115 single match (service 201, "__type" "BdFushi"); 121-124, 127, 128 football
// (200, "JczqFushi"); anything else service 0 and "__type" "". The mixed play 127 takes its
// options from 128, 121, 122, 123, 124 in that order and writes each as "code&play".
// Options: "%02d" for 114, 115, 122 and 124 (score and half/full codes read as two digits),
// "%d" otherwise; odds "%.2f".
// The bet description (a JSON object): "__type", "GgType" (the pass modes' "m-n" texts), "Bet"
// (one entry per match in the given order: "OrderNumber" = game match id for service 200,
// else the match number; "SpList", "BetOption", "IsDan"), "Galls" ([bankers] or []),
// "IsSingle" (one bet). The bet order numbers are ",id,id,...,": every match's id and a comma
// after a leading comma.
// The order record: type = game × 1000 + 102, the smallest game id among the matches with its
// match's name (the first on equal ids), ggtype "2-1,3-1" and its "2串1,3串1", "普通过关" for one
// pass mode needing every match, else "组合过关", 2 yuan a bet, and the fixed terms of an own
// purchase. An optimised bet ("优化投注") is described by "__type" "JczqJjyh", the unoptimised
// bets ("OrgBets") and one "JcJjyhBetModels" entry per optimised line (its matches' numbers,
// odds and options, "GgType" its pass, "BeiShu" its number of bets); its order numbers are the
// matches' game match ids. The description is kept as plain JSON text: the record's writer quotes and escapes
// it where it embeds it, so team and league texts reach the order only through a JSON writer.
// Request headers: every member a text, JSON null where the device lacks the value (no channel
// number, no version) or no api version is given. A compressed request's parameters are the
// members of one JSON object without its braces; they travel as Base64 (no line breaks) of the
// gzip of the braced object.
// Stateless; any thread (the matches' selections must not change meanwhile).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Value.h"
#include "LotteryPassMode.h"
#include "YRKLTSportsLotteryOptimizeEntity.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTRequestOrderData;

namespace YRKLTSportsLotteryUtil {

inline constexpr int64_t kNotFound = std::numeric_limits<int64_t>::max();

fnd::Value headerDicWithServiceType(uint32_t service, const std::optional<std::string>& apiVersion = "1.0");
fnd::Value headerDicForCompressWithServiceType(uint32_t service);
std::string compressRequestParameters(const std::string& parameters);
uint32_t serviceIdForGameTypeId(int64_t gameTypeId);
std::string betTypeOfGameTypeId(int64_t gameTypeId);
const std::vector<int64_t>& gameTypesForCombine();

// Tag and index of an option code in its game's list: 0 for a game outside the tables,
// kNotFound for a code the game does not have.
int64_t tagFromConstantKey(uint64_t code, int64_t gameTypeId);
int64_t indexFromConstantKey(uint64_t code, int64_t gameTypeId);

std::string optionText(uint64_t code, int64_t gameTypeId);
std::string optionTextForCombine(uint64_t code, int64_t gameTypeId);

struct BetOptionsAndSpList {
  std::vector<std::string> spList, betOptions;  // "SPLIST", "BETOPTIONS"
};
BetOptionsAndSpList betOptionsAndSpListForNotCombine(const YRKLTSportsLotteryCathectic& chosen, int64_t gameTypeId);
BetOptionsAndSpList betOptionsAndSpListForCombine(const YRKLTSportsLotteryCathectic& chosen);

// "%d" of the smallest game id and that match's game name.
std::pair<std::string, std::string> minGameIdFromGames(const std::vector<YRKLTSportsEntityPtr>& games);
std::string stringForPassModes(const std::vector<LotteryPassModePtr>& modes);
std::vector<std::string> arrayForPassModes(const std::vector<LotteryPassModePtr>& modes);
std::string projectBetTypeNameFromPassModes(const std::vector<std::string>& passModes, size_t gameCount);

// The matches as the optimisation request's unoptimised bets (numbers for the order ids, the
// match number beside them, "Odds" null).
fnd::Value orgBetsWithSelectedGames(const std::vector<YRKLTSportsEntityPtr>& games, int64_t gameTypeId);
fnd::Value betDescriptionWithGameTypeId(int64_t gameTypeId, const std::vector<YRKLTSportsEntityPtr>& games,
                                        const std::vector<std::string>& passModes, uint64_t markCount,
                                        uint64_t note, std::string& betOrderNumbers);
fnd::Value optimizeBetDescriptionWithGameTypeId(int64_t gameTypeId, const fnd::Value& orgBets,
                                               const std::vector<YRKLTSportsEntityPtr>& games,
                                               const std::vector<YRKLTOptimizeEntityPtr>& detailItems,
                                               std::string& betOrderNumbers);
// The buy terms every sports order of one's own carries: no commission, the whole amount bought
// at once ("firstBuyAmmount" the total), no chase, bought with coins first, public after the draw.
void fillBuyTerms(YRKLTRequestOrderData& order);
// The record of either kind from its description (`optimize`: an optimised bet).
std::shared_ptr<YRKLTRequestOrderData> orderDataWithGameTypeId(
    int64_t gameTypeId, const std::optional<std::string>& buyToken, const std::optional<std::string>& userId,
    const std::vector<YRKLTSportsEntityPtr>& games, const fnd::Value& betDescription, const std::string& orderNumbers,
    const std::vector<std::string>& passModes, uint32_t note, uint32_t times, bool optimize);
std::shared_ptr<YRKLTRequestOrderData> optimizeOrderDataForGameTypeId(
    int64_t gameTypeId, const std::optional<std::string>& buyToken, const std::optional<std::string>& userId,
    const std::vector<YRKLTSportsEntityPtr>& games, const fnd::Value& orgBets,
    const std::vector<YRKLTOptimizeEntityPtr>& detailItems, const std::vector<LotteryPassModePtr>& passModes,
    uint32_t note, uint32_t times);
std::shared_ptr<YRKLTRequestOrderData> orderDataForGameTypeId(
    int64_t gameTypeId, const std::optional<std::string>& buyToken, const std::optional<std::string>& userId,
    const std::vector<YRKLTSportsEntityPtr>& games, const std::vector<LotteryPassModePtr>& passModes,
    uint64_t markCount, uint32_t note, uint32_t times);

}  // namespace YRKLTSportsLotteryUtil

}  // namespace yrk
