/*
 * Works out rows, note counts, line texts and bet objects for the digit games 5, 6 and 7. The
 * layout of a game and play fixes how many rows a selection has, and counting, writing and random
 * picks all walk those rows by index. A selection becomes text with blanks between digits and a
 * bar between positions; parsing and the bet objects start again from that text. A bet object also
 * uses the play and note count stored in the line, so these must match its numbers. Game 5 has two
 * group plays with a single row, which most functions treat separately.
 */
#include "YRKLTDigitGameRules.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "MathUnit.h"

namespace yrk {

namespace YRKLTDigitGameRules_detail {

using Row = YRKLTDigitaTicketsRowBallObject;
// The blanks belong to the separator. A line written as "1|2" is not split, and its one
// three-character word is then refused by digitsOf.
constexpr const char* kBar = " | ";

// Digits run from 0 to 9 and are written without a leading zero, because the readers below accept
// only words of one character.
Row digitRow(const std::string& title, int perLine, int min) {
  Row r{title, std::to_string(perLine), "10", "0", "1", "10", std::to_string(min)};
  r.firstNumber = 0;
  r.leadingZero = false;
  return r;
}

// Row order is the order of the names, and the index becomes the selection's key, so the first
// name belongs to row "0". Each position needs at least one digit.
std::vector<Row> positions(const std::vector<std::string>& names) {
  std::vector<Row> rows;
  for (const auto& n : names) rows.push_back(digitRow(n, 5, 1));
  return rows;
}

int picked(const YRKLTSelectionMap& map, size_t row) { return YRKLTBallGames::pickedInRow(map, size_t(row)); }
uint64_t C(int n, int m) { return YRKLTBallGames::combinations(n, m); }
using fnd::text::split;

// The digits of a row part (blank-separated single digits); none when a word is not one digit.
std::optional<std::string> digitsOf(const std::string& part) {
  std::string out;
  for (const auto& w : split(part, " ")) {
    // Empty words come from doubled blanks and are skipped. "3 7" becomes "37", while "12" is
    // refused and not read as two digits.
    if (w.empty()) continue;
    if (w.size() != 1 || w[0] < '0' || w[0] > '9') return std::nullopt;
    out += w;
  }
  // A part without digits gives an empty text, not a failure, so callers that need a digit must
  // check for it themselves.
  return out;
}

// Each part's digits, or none when the line does not have `rows` well-formed, non-empty parts.
std::optional<std::vector<std::string>> rowsOf(const std::string& line, size_t rows) {
  const auto parts = split(line, kBar);
  if (parts.size() != rows) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& p : parts) {
    auto d = digitsOf(p);
    // One bad or empty position rejects the whole line. Dropping just that row would move later
    // digits to the wrong position.
    if (!d || d->empty()) return std::nullopt;
    out.push_back(*d);
  }
  return out;
}

std::string quotedList(const std::vector<std::string>& groups) {
  std::string out;
  for (const auto& g : groups) out += (out.empty() ? "" : ",") + YRKLTBallGames::jsonText(g);
  return out;
}


std::optional<std::string> rankThree(const YRKLTDigitalIssueData& line) {
  std::vector<std::string> groups;
  std::string ge, shi, bai;
  if (line.buyType == 1) {
    // The text starts with the hundreds, so the rows go to bai, shi and ge in that order. "1 2 | 3
    // | 4 5" expands to 134, 135, 234 and 235.
    auto rows = rowsOf(line.selectedNumStr, 3);
    if (!rows) return std::nullopt;
    bai = (*rows)[0];
    shi = (*rows)[1];
    ge = (*rows)[2];
    for (char a : bai)
      for (char b : shi)
        for (char c : ge) groups.push_back(std::string{a, b, c});
  } else if (line.buyType == 2 || line.buyType == 3) {
    auto all = digitsOf(line.selectedNumStr);
    if (!all || line.selectedNumStr.find('|') != std::string::npos) return std::nullopt;
    const std::string& n = *all;
    // Group plays have no positions: all chosen digits go out in Ge, while Shi and Bai stay empty.
    ge = n;
    if (line.buyType == 2) {
      if (n.size() < 2) return std::nullopt;
      // Each pair gives two groups, one doubling each digit, so "1 2 3" yields 112, 122, 113, 133,
      // 223 and 233. That is 2 x C(3,2), the number countMoney returns for this play.
      for (size_t i = 0; i < n.size(); ++i)
        for (size_t j = i + 1; j < n.size(); ++j) {
          groups.push_back(std::string{n[i], n[i], n[j]});
          groups.push_back(std::string{n[i], n[j], n[j]});
        }
    } else {
      if (n.size() < 3) return std::nullopt;
      // Keeping i < j < k takes every set of three places once, so four digits give C(4,3) = 4
      // groups.
      for (size_t i = 0; i < n.size(); ++i)
        for (size_t j = i + 1; j < n.size(); ++j)
          for (size_t k = j + 1; k < n.size(); ++k) groups.push_back(std::string{n[i], n[j], n[k]});
    }
  } else {
    return std::nullopt;
  }
  // The count comes from the line and not from the groups built above, so whoever creates the line
  // has to pass the matching number of notes.
  const std::string count = std::to_string(line.selectCount);
  return YRKLTBallGames::BetObjectWriter()
      .text("__type", line.selectCount < 2 ? "PsDanshi" : "PsFushi")
      .boolean("IsZhiXuan", line.buyType == 1)
      .text("Ge", ge)
      .text("Shi", shi)
      .text("Bai", bai)
      .raw("SelectCount", count)
      .raw("Num", "[" + quotedList(groups) + "]", ": ")
      .boolean("IsFastFilter", false)
      .raw("FilterCount", count)
      .done();
}

// Rank five and seven star: positions by name after the type and single flag.
std::optional<std::string> positional(const YRKLTDigitalIssueData& line, const std::vector<const char*>& fields,
                                      const char* single, const char* compound, const char* compoundColon) {
  // Both positional games have only play 1, so a line carrying another play yields no object.
  if (line.buyType != 1) return std::nullopt;
  auto rows = rowsOf(line.selectedNumStr, fields.size());
  if (!rows) return std::nullopt;
  // A single bet joins its positions into one number, so "1 | 2 | 3 | 4 | 5" is sent as "12345". A
  // compound bet keeps each position's digits under its own field.
  if (line.selectCount < 2) {
    std::string all;
    for (const auto& r : *rows) all += r;
    return YRKLTBallGames::BetObjectWriter().text("__type", single, ": ").boolean("IsSingle", true).raw("Nums", "[" + quotedList({all}) + "]").done();
  }
  YRKLTBallGames::BetObjectWriter w;
  w.text("__type", compound, compoundColon).boolean("IsSingle", false);
  // Indexing rows by field is valid because rowsOf returned exactly fields.size() entries. The
  // field list must therefore follow the order of the positions in the line.
  for (size_t i = 0; i < fields.size(); ++i) w.text(fields[i], (*rows)[i]);
  return w.done();
}

}  // namespace YRKLTDigitGameRules_detail

namespace DGR = YRKLTDigitGameRules_detail;

namespace YRKLTDigitGames {

bool isDigitGame(int gameId) { return gameId == 5 || gameId == 6 || gameId == 7; }

// The configuration's play tables.
YrkltDigitalBuyTypeData getRankThreeConfigWith(int buyType) { return YRKLTDigitalTicketConfig::getRankThreeConfigWith(buyType); }
YrkltDigitalBuyTypeData getRankFiveConfigWith(int buyType) { return YRKLTDigitalTicketConfig::getRankFiveConfigWith(buyType); }
YrkltDigitalBuyTypeData getSevenStarConfigWith(int buyType) { return YRKLTDigitalTicketConfig::getSevenStarConfigWith(buyType); }

YrkltDigitalBuyTypeData configOf(int gameId, int buyType) {
  if (gameId == 5) return getRankThreeConfigWith(buyType);
  if (gameId == 6) return getRankFiveConfigWith(buyType);
  if (gameId == 7) return getSevenStarConfigWith(buyType);
  return {};
}

std::string hintOf(const YrkltDigitalBuyTypeData& record) {
  return fnd::format(record.alterInfo.value_or(""), record.lowNum);
}

const std::vector<std::string>& positionNames(int gameId) {
  static const std::vector<std::string> three = {"百位", "十位", "个位"};
  static const std::vector<std::string> five = {"万位", "千位", "百位", "十位", "个位"};
  static const std::vector<std::string> seven = {"一", "二", "三", "四", "五", "六", "七"};
  static const std::vector<std::string> none;
  return gameId == 5 ? three : gameId == 6 ? five : gameId == 7 ? seven : none;
}

// Entries stand in play order but are counted from 0, so index 1 is play 2.
const std::vector<std::string>& playMenu(int gameId) {
  static const std::vector<std::string> three = {"直选", "组选三", "组选六"};
  static const std::vector<std::string> five = {"排列5"};
  static const std::vector<std::string> seven = {"七星彩"};
  static const std::vector<std::string> none;
  return gameId == 5 ? three : gameId == 6 ? five : gameId == 7 ? seven : none;
}

// The rows are built once, on first use, and live until the program ends, so callers may keep the
// reference. In game 5 any play other than 2 and 3 gets the three positions.
const std::vector<YRKLTDigitaTicketsRowBallObject>& layoutFor(int gameId, int buyType) {
  static const std::vector<DGR::Row> three = DGR::positions(positionNames(5));
  static const std::vector<DGR::Row> five = DGR::positions(positionNames(6));
  static const std::vector<DGR::Row> seven = DGR::positions(positionNames(7));
  static const std::vector<DGR::Row> groupThree = {DGR::digitRow("", 7, 2)};
  static const std::vector<DGR::Row> groupSix = {DGR::digitRow("", 7, 3)};
  static const std::vector<DGR::Row> none;
  if (gameId == 5) return buyType == 2 ? groupThree : buyType == 3 ? groupSix : three;
  if (gameId == 6) return five;
  if (gameId == 7) return seven;
  return none;
}

// The first value returned is 0 for nothing picked, 1 for an incomplete selection and 2 for a
// complete one; notes are given only with 2.
YRKLTBallGames::Count countMoney(int gameId, int buyType, const YRKLTSelectionMap& map) {
  if (gameId == 5 && (buyType == 2 || buyType == 3)) {
    const int n = DGR::picked(map, 0);
    const int low = buyType == 2 ? 2 : 3;
    if (n == 0) return {0, 0};
    if (n < low) return {1, 0};
    // Four digits make 2 x 6 = 12 notes in play 2 and 4 notes in play 3.
    return {2, buyType == 2 ? 2 * DGR::C(n, 2) : DGR::C(n, 3)};
  }
  const size_t rows = layoutFor(gameId, buyType).size();
  uint64_t notes = 1;
  bool any = false, empty = false;
  for (size_t i = 0; i < rows; ++i) {
    const int n = DGR::picked(map, i);
    any = any || n > 0;
    empty = empty || n == 0;
    // Positions are independent, so their counts multiply: 2, 1 and 2 digits give 4 notes. The
    // floor at 0 keeps a negative count from turning into a huge unsigned number.
    notes *= static_cast<uint64_t>(std::max(n, 0));
  }
  if (!any || rows == 0) return {0, 0};
  if (empty) return {1, 0};
  return {2, notes};
}

std::string lineText(int gameId, int buyType, const YRKLTSelectionMap& map) {
  const size_t rows = layoutFor(gameId, buyType).size();
  std::string out;
  for (size_t i = 0; i < rows; ++i) {
    // The bar is written before the row is looked up, so an unpicked position still holds its
    // place and later digits keep theirs.
    if (i) out += DGR::kBar;
    auto it = map.find(std::to_string(i));
    if (it == map.end() || !it->second) continue;
    std::string row;
    for (int d = 0; d < 10; ++d)
      if (it->second->isSelected(d)) row += (row.empty() ? "" : " ") + std::to_string(d);
    out += row;
  }
  return out;
}

YRKLTSelectionMap parseLine(const std::string& line) {
  YRKLTSelectionMap map;
  const auto parts = DGR::split(line, DGR::kBar);
  for (size_t i = 0; i < parts.size(); ++i) {
    auto cell = std::make_shared<YRKLTDigitalTicketsCellData>();
    cell->selectedAllNum = 10;
    // coverSelectIndex toggles, so without the isSelected test "5 5" would end with 5 unpicked.
    // Words that are not a single digit are ignored here, whereas the bet objects refuse the whole
    // line.
    for (const auto& w : DGR::split(parts[i], " "))
      if (w.size() == 1 && w[0] >= '0' && w[0] <= '9' && !cell->isSelected(w[0] - '0')) cell->coverSelectIndex(w[0] - '0');
    map[std::to_string(i)] = cell;
  }
  return map;
}

// Each row gets only its minimum, so the result is the smallest complete selection: one digit per
// position, or two or three in a group play.
YRKLTSelectionMap randomSelection(int gameId, int buyType) {
  YRKLTSelectionMap map;
  const auto& rows = layoutFor(gameId, buyType);
  for (size_t i = 0; i < rows.size(); ++i)
    map[std::to_string(i)] = YRKLTDigitalTicketConfig::getRandomCommonFlag(rows[i].minPicks(), 10);
  return map;
}

YRKLTDigitalIssuePtr randomLine(int gameId, int buyType) {
  using Config = YRKLTDigitalTicketConfig;
  const int balls = Config::getCellRowNum(gameId);
  if (gameId == 5 && buyType == 3) return makeLine(5, Config::getRandomCommonStr(3, balls, " ", false), 1, 3);
  // Two different digits already make two notes, one doubling each digit, hence the fixed 2. Three
  // digits in play 3 make one.
  if (gameId == 5 && buyType != 1) return makeLine(5, Config::getRandomCommonStr(2, balls, " ", false), 2, buyType);
  const int rows = gameId == 5 ? 3 : gameId == 6 ? 5 : 7;
  return makeLine(gameId, Config::getRandomCommonStr(rows, balls, DGR::kBar, true), 1, 1);
}

std::string priceResultStr(int gameId, int buyType, uint64_t notes) {
  const std::string kind = notes <= 1 ? "单式" : "复式";
  const auto n = static_cast<long long>(notes);
  const std::string play = configOf(gameId, buyType).buyTypeStr;
  // Plays without a name in the configuration take the shorter label below. Six notes of 直选 read
  // "直选  复式  6注 12元".
  if (!play.empty()) return fnd::format("%@  %@  %lld注 %lld元", play, kind, n, 2 * n);
  return fnd::format("%@  %lld注 %lld元", kind, n, 2 * n);
}

YRKLTDigitalIssuePtr makeLine(int gameId, const std::string& numbers, uint64_t notes, int buyType) {
  auto line = std::make_shared<YRKLTDigitalIssueData>();
  line->buyType = buyType;
  line->selectedNumStr = numbers;
  // selectCount is an int, so a larger count is held at INT32_MAX instead of wrapping to a
  // negative one. The price text below still uses the full count.
  line->selectCount = static_cast<int>(std::min<uint64_t>(notes, INT32_MAX));
  line->priceResultStr = priceResultStr(gameId, buyType, notes);
  return line;
}

std::optional<std::string> betObject(int gameId, const YRKLTDigitalIssueData& line) {
  if (gameId == 5) return DGR::rankThree(line);
  if (gameId == 6)
    return DGR::positional(line, {"WanNums", "QianNums", "BaiNums", "ShiNums", "GeNums"}, "PwDanshi", "PwFushi", ":");
  if (gameId == 7)
    return DGR::positional(line,
                           {"FirstNums", "SecondNums", "ThirdNums", "FourthNums", "FifthNums", "SixthNums", "SeventhNums"},
                           "QxcDanshi", "QxcFushi", ": ");
  return std::nullopt;
}

std::string betDescription(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines) {
  return YRKLTBallGames::betList(lines, [gameId](const YRKLTDigitalIssueData& line) { return betObject(gameId, line); });
}

std::optional<std::string> betTypeName(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines) {
  // Rank three is named by play and not by note count: play 1 is direct, 2 and 3 are group, and
  // both kinds together are mixed.
  if (gameId == 5) {
    bool direct = false, group = false;
    for (const auto& line : lines) {
      if (!line) continue;
      direct = direct || line->buyType == 1;
      group = group || line->buyType == 2 || line->buyType == 3;
    }
    if (direct && group) return std::string("混合");
    if (direct) return std::string("直选常规");
    if (group) return std::string("组选常规");
    return std::nullopt;
  }
  // By note count: the first line with notes sets it; one note meeting more is mixed.
  int state = 0;
  for (const auto& line : lines) {
    if (!line) continue;
    const int count = line->selectCount;
    if (state == 0) {
      state = count;
    } else if (count != state && (state == 1 || count == 1)) {
      return std::string("混合");
    }
  }
  // No lines, or only lines with zero notes, leave nothing to name.
  if (state == 0) return std::nullopt;
  return std::string(state == 1 ? "单式" : "复式");
}

}  // namespace YRKLTDigitGames

}  // namespace yrk
