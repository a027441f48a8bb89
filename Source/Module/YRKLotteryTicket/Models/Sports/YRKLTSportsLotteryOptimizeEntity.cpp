/*
 * Turns the options of an optimisation reply into the bracketed texts shown for a bet line.
 * initMatchesWithOptimizationMatchItems walks the reply's matches and passes each option to
 * optionLabel, which parses it with codeOf and looks the number up by play. Score and half/full
 * codes go through paired code and label tables; the other plays are worded in the switch. An
 * option that cannot be labelled falls back to text, so no option is dropped.
 */
#include "YRKLTSportsLotteryOptimizeEntity.h"

#include <algorithm>
#include <array>

namespace yrk {

namespace YRKLTSportsLotteryOptimizeEntity_detail {

// Codes and labels are paired by position, so a change to one array needs the same change at the
// same place in the other. Leading zeros are gone by the time a code is compared: "01" is looked
// up as 1, position 19, "0:1".
constexpr std::array<int, 31> kScoreCodes = {90, 10, 20, 21, 30, 31, 32, 40, 41, 42, 50, 51, 52, 99, 0, 11,
                                             22, 33, 9,  1,  2,  12, 3,  13, 23, 4,  14, 24, 5,  15, 25};
constexpr std::array<const char*, 31> kScoreLabels = {
    "胜其它", "1:0", "2:0", "2:1", "3:0", "3:1", "3:2", "4:0", "4:1", "4:2", "5:0", "5:1", "5:2", "平其它", "0:0", "1:1",
    "2:2",    "3:3", "负其它", "0:1", "0:2", "1:2", "0:3", "1:3", "2:3", "0:4", "1:4", "2:4", "0:5", "1:5", "2:5"};
constexpr std::array<int, 9> kHalfFullCodes = {33, 31, 30, 13, 11, 10, 3, 1, 0};
constexpr std::array<const char*, 9> kHalfFullLabels = {"3-3", "3-1", "3-0", "1-3", "1-1", "1-0", "0-3", "0-1", "0-0"};

// The digits of a code text as a number; none for an empty text, another character or a
// number past any code.
std::optional<int> codeOf(const std::string& text) {
  // Four digits at most keep the value at 9999 or below, so the sum cannot overflow an int.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

template <size_t N>
const char* labelAt(const std::array<int, N>& codes, const std::array<const char*, N>& labels, int code) {
  const auto it = std::find(codes.begin(), codes.end(), code);
  return it == codes.end() ? nullptr : labels[static_cast<size_t>(it - codes.begin())];
}

}  // namespace YRKLTSportsLotteryOptimizeEntity_detail

namespace LTOE = YRKLTSportsLotteryOptimizeEntity_detail;

std::string YRKLTSportsLotteryOptimizeEntity::optionLabel(const std::string& option, int64_t gameTypeId) {
  std::string code = option;
  int64_t play = gameTypeId;
  // The mixed play carries its real play behind the "&": "01&122" becomes code "01" under play 122
  // and shows as "0:1".
  if (gameTypeId == 127) {
    const size_t amp = option.find('&');
    if (amp == std::string::npos) return option;
    code = option.substr(0, amp);
    const auto p = LTOE::codeOf(option.substr(amp + 1));
    if (!p) return option;
    play = *p;
  }
  const auto c = LTOE::codeOf(code);
  if (!c) return code;
  switch (play) {
    case 128:
      if (*c == 3 || *c == 1 || *c == 0) return std::to_string(*c);
      break;
    case 121:
      if (*c == 3 || *c == 1 || *c == 0) return "让" + std::to_string(*c);
      break;
    case 122:
      if (const char* l = LTOE::labelAt(LTOE::kScoreCodes, LTOE::kScoreLabels, *c)) return l;
      break;
    case 123:
      // codeOf accepts digits only, so the value is never negative and needs no lower bound here.
      if (*c <= 7) return *c == 7 ? std::string("7+球") : std::to_string(*c) + "球";
      break;
    case 124:
      if (const char* l = LTOE::labelAt(LTOE::kHalfFullCodes, LTOE::kHalfFullLabels, *c)) return l;
      break;
    default:
      break;
  }
  // For the mixed play the "&play" part has been cut off by now, so "5&128" shows as "5".
  return code;
}

void YRKLTSportsLotteryOptimizeEntity::initMatchesWithOptimizationMatchItems(
    const std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>>& items, int64_t gameTypeId) {
  // The items are kept as given, null ones included, so readers of originMatchs must check each
  // pointer; the texts below skip nulls. Clearing the texts first lets a repeated call replace
  // them.
  originMatchs = items;
  matches.clear();
  for (const auto& item : items) {
    if (!item) continue;
    for (const auto& option : item->betOptions)
      matches.push_back("[" + item->orderNumberName + "," + optionLabel(option, gameTypeId) + "]");
  }
}

}  // namespace yrk
