#pragma once
// The positional digit games: rank three (game 5), rank five (6) and seven star (7).
//
// Plays: rank three has direct (1: one row per position, hundreds, tens, units), group three
// (2: one row; a note is a number with exactly two equal digits) and group six (3: one row; a
// note is three different digits); rank five and seven star have the direct play only (five and
// seven positions). Every row holds the digits 0..9 (bit i of a row's mask is digit i).
//
// Notes: direct, the product of the rows' digit counts (state 2 when every row has a digit,
// 1 when some digit is picked but a row is empty, 0 when nothing is); group three with n digits
// 2 x C(n, 2) (state 1 below 2 digits); group six C(n, 3) (state 1 below 3 digits). Counts are
// 64-bit: a full seven star pick is 10,000,000 notes, which the order check refuses.
//
// Line texts: a row's digits ascending, one blank apart; direct rows joined by " | " (rank three
// hundreds first, rank five ten-thousands first, seven star the first position first); a group
// line is its one row. The price text is "%@  %@  %d注 %d元" with the play name ("直选", "组选3",
// "组选6") and "单式"/"复式", or "%@  %d注 %d元" for the games without play names.
//
// Bet objects (the order format's templates, YRKLTDigitalTicketConfig::getIssueStrWith, written by
// the JSON writer of the ball games, so a line text can only ever be a text value):
//   rank three  {"__type":"PsDanshi"|"PsFushi","IsZhiXuan":b,"Ge":..,"Shi":..,"Bai":..,
//               "SelectCount":n,"Num": ["134",...],"IsFastFilter":false,"FilterCount":n}
//               direct: Ge/Shi/Bai the units/tens/hundreds rows, Num every combination with the
//               hundreds varying slowest; group three: Ge all digits, Num a a b and a b b for each
//               pair; group six: Ge all digits, Num each three in line order.
//   rank five   one note {"__type": "PwDanshi","IsSingle":true,"Nums":["12345"]}, else
//               {"__type":"PwFushi","IsSingle":false,"WanNums":..,...,"GeNums":..}
//   seven star  one note {"__type": "QxcDanshi","IsSingle":true,"Nums":["1234567"]}, else
//               {"__type": "QxcFushi","IsSingle":false,"FirstNums":..,...,"SeventhNums":..}
// A line of the wrong shape (row count, too few digits, another play, a digit that is not 0..9)
// gives no bet object; the order is still built from the others.
//
// Bet-type names: rank three "直选常规" (every line direct), "组选常规" (every line a group line),
// "混合" (both); rank five and seven star "单式"/"复式" by note count, "混合" when a one-note line
// meets a line of more notes (two different counts above one stay "复式").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalTicketData.h"

namespace yrk {

namespace YRKLTDigitGames {

bool isDigitGame(int gameId);  // 5, 6, 7

// The play records of the configuration (a fresh record filled for the play type).
YrkltDigitalBuyTypeData getRankThreeConfigWith(int buyType);
YrkltDigitalBuyTypeData getRankFiveConfigWith(int buyType);
YrkltDigitalBuyTypeData getSevenStarConfigWith(int buyType);
YrkltDigitalBuyTypeData configOf(int gameId, int buyType);
// The record's hint filled with its at-least count.
std::string hintOf(const YrkltDigitalBuyTypeData& record);

// The rows of a play: titled position rows (5 digits a line) or the one untitled group row (7).
const std::vector<YRKLTDigitaTicketsRowBallObject>& layoutFor(int gameId, int buyType);
// The position names ("百位", ...) of the game.
const std::vector<std::string>& positionNames(int gameId);
// The play menu of the selection page ("直选", "组选三", "组选六" for rank three).
const std::vector<std::string>& playMenu(int gameId);

YRKLTBallGames::Count countMoney(int gameId, int buyType, const YRKLTSelectionMap& map);

std::string lineText(int gameId, int buyType, const YRKLTSelectionMap& map);
// A line read back into a selection (direct lines split at " | ", group lines as one row).
YRKLTSelectionMap parseLine(const std::string& line);
// The selection page's random pick: one digit a position, or `lowNum` different digits.
YRKLTSelectionMap randomSelection(int gameId, int buyType);
// The confirmation page's random line of the play, with its notes.
YRKLTDigitalIssuePtr randomLine(int gameId, int buyType);

std::string priceResultStr(int gameId, int buyType, uint64_t notes);
YRKLTDigitalIssuePtr makeLine(int gameId, const std::string& numbers, uint64_t notes, int buyType);

std::optional<std::string> betObject(int gameId, const YRKLTDigitalIssueData& line);
std::string betDescription(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines);
std::optional<std::string> betTypeName(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines);

}  // namespace YRKLTDigitGames

}  // namespace yrk
