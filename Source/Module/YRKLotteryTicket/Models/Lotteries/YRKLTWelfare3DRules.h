#pragma once
// 3D (game 1, service 204): a three-digit draw played as rank three is (YRKLTDigitGames with the
// rank three rules: direct, group three, group six; the same rows, counting, line texts, random
// picks and bet-type names), with its own usage ids (4513, 4514, 4515 for the plays 1, 2, 3) and
// bet names: "SdDanshi" for a line of one note, "SdFushi" otherwise.

#include <optional>
#include <string>
#include <vector>

#include "YRKLTDigitGameRules.h"

namespace yrk {

namespace YRKLTWelfare3D {

constexpr int kGameId = 1;
// The game whose rules 3D plays by.
constexpr int kRulesGame = 5;

YrkltDigitalBuyTypeData configWith(int buyType);
std::optional<std::string> betObject(const YRKLTDigitalIssueData& line);
std::string betDescription(const std::vector<YRKLTDigitalIssuePtr>& lines);

}  // namespace YRKLTWelfare3D

}  // namespace yrk
