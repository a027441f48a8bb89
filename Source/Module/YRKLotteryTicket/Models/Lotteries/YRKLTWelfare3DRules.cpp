#include "YRKLTWelfare3DRules.h"

namespace yrk {

namespace YRKLTWelfare3D {

YrkltDigitalBuyTypeData configWith(int buyType) {
  YrkltDigitalBuyTypeData record = YRKLTDigitGames::getRankThreeConfigWith(buyType);
  if (buyType >= 1 && buyType <= 3) record.FunctionCountIndex = 4512 + buyType;
  return record;
}

std::optional<std::string> betObject(const YRKLTDigitalIssueData& line) {
  auto object = YRKLTDigitGames::betObject(kRulesGame, line);
  if (!object) return std::nullopt;
  // Rank three's object opens with its type ("PsDanshi" or "PsFushi"); 3D's names differ only
  // in that prefix.
  static const std::string opening = "{\"__type\":\"Ps";
  if (object->compare(0, opening.size(), opening) != 0) return std::nullopt;
  return "{\"__type\":\"Sd" + object->substr(opening.size());
}

std::string betDescription(const std::vector<YRKLTDigitalIssuePtr>& lines) {
  return YRKLTBallGames::betList(lines, [](const YRKLTDigitalIssueData& line) { return betObject(line); });
}

}  // namespace YRKLTWelfare3D

}  // namespace yrk
