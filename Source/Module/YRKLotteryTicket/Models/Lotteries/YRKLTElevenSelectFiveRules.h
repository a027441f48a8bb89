#pragma once
// 11-select-5 (game 204, service 206): each issue draws five of the numbers 01 to 11; issues
// follow each other through the day.
//
// Plays (menu index -> buy type, name, rows, at-least count, missing-data key, usage id):
//   0 任选二 12 (1 row, 2)  1 任选三 6 (3)  2 任选四 5 (4)  3 任选五 4 (5)  4 任选六 10 (6)
//   5 任选七 11 (7)  6 任选八 9 (8)  7 前一直选 13 "前一" (1)  8 前二直选 7 (2 position rows)
//   9 前三直选 14 (3 position rows)  10 前二组选 8 (2)  11 前三组选 15 (3)
// The direct plays 7 and 14 count per position (the product of the rows' counts); a number
// sits in one position at a time (removeRepeat). The other plays take C(n, k) notes of n numbers
// with at-least count k. Position rows are titled "万位", "千位", "百位" (前一 has the first
// title too) and laid out 6 numbers a line; untitled rows 7 a line.
//
// Line texts: numbers two-digit and ascending, one blank apart; position rows joined by " | ".
//
// Bet objects (the order format's templates for game 204, written by the JSON writer):
//   one note      {"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":c,"BetCount":1,
//                 "Nums":["01,04,07,09,11"]} (the line's separators turned into ",")
//   more notes    {"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":c,"BetCount":n,
//                 "WanNums":..} with "QianNums" for 7 and 8 and "BaiNums" for 14 and 15: the
//                 numbers of each position run together ("0105"); a group play (8, 15) puts all
//                 its numbers into "WanNums" and leaves the others empty; a direct line without
//                 its positions leaves them all empty
//   no notes      no object
// The order codes (SscGameType): 4 69, 5 68, 6 65, 7 63, 8 64, 9 72, 10 70, 11 71, 12 62, 13 61,
// 14 66, 15 67, any other play 62.
//
// Bet-type name: "混合" once two lines of different plays meet, else "任选前一" for 前一 lines and
// the play's name otherwise; none without lines.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalTicketData.h"

namespace yrk {

namespace YRKLTElevenSelectFive {

constexpr int kGameId = 204;
constexpr int kStartPlay = 4;

// The buy type of a menu index (none outside 0 to 11) and the menu's titles.
std::optional<int> buyTypeOfMenu(int index);
const std::vector<std::string>& playMenu();
// The configuration's record of the play (YRKLTDigitalTicketConfig, the one 11-select-5 table);
// a fresh record for another buy type.
YrkltDigitalBuyTypeData configWith(int buyType);
// The record's hint ("每位至少选择1个球"); "至少选择%d个球" with its at-least count when it has none.
std::string hintOf(const YrkltDigitalBuyTypeData& record);
bool isDirect(int buyType);  // 7, 14
int sscGameType(int buyType);

const std::vector<YRKLTDigitaTicketsRowBallObject>& layoutFor(int buyType);

YRKLTBallGames::Count countMoney(int buyType, const YRKLTSelectionMap& map);
// After `ball` (0-based) was chosen in `row` of a direct play: the first other position row that
// held it, its ball cleared (none when no row did or the play is not direct). Rows from
// `rowLimit` on (cells not made yet) are not looked at.
std::optional<int> removeRepeat(int buyType, YRKLTSelectionMap& map, int row, int ball, int rowLimit);

std::string lineText(int buyType, const YRKLTSelectionMap& map);
YRKLTSelectionMap parseLine(const std::string& line);
YRKLTSelectionMap randomSelection(int buyType);
// The confirmation page's random line of the play (one note).
YRKLTDigitalIssuePtr randomLine(int buyType);

std::string priceResultStr(int buyType, uint64_t notes);
YRKLTDigitalIssuePtr makeLine(const std::string& numbers, uint64_t notes, int buyType);

std::optional<std::string> betObject(const YRKLTDigitalIssueData& line);
std::string betDescription(const std::vector<YRKLTDigitalIssuePtr>& lines);
std::optional<std::string> betTypeName(const std::vector<YRKLTDigitalIssuePtr>& lines);

}  // namespace YRKLTElevenSelectFive

}  // namespace yrk
