/*
 * Turns the picks of an 11-number game into note counts, line texts and bet objects, with one
 * constant play table deciding rows and least picks. A selection is a map from the row index in
 * decimal to its cell; lineText writes it as text and parseLine reads it back, so lines can travel
 * as plain strings. makeLine stores the note count beside the text, and betObject later trusts
 * that count, not the numbers, to choose its single or compound form. The functions keep no state
 * apart from constant tables built on first use.
 */
#include "YRKLTElevenSelectFiveRules.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "MathUnit.h"

namespace yrk {

namespace YRKLTElevenSelectFiveRules_detail {

using Row = YRKLTDigitaTicketsRowBallObject;
// The blanks belong to the separator: writing, parsing and bet objects all split or join on the
// whole three characters, so "03|08" would not separate into rows.
constexpr const char* kBar = " | ";
constexpr int kBalls = 11;

// The menu and the layout; the play's record (name, missing-data key, usage id, order code)
// is the configuration's.
struct Play {
  int menu, buyType;
  const char* menuTitle;
  int rows, lowNum;
};

// Entries must stay in menu order: playMenu() lists the titles by table position while
// buyTypeOfMenu() searches the menu field, and a title leads to its own play only while the two
// agree.
constexpr Play kPlays[] = {
    {0, 12, "任选二", 1, 2},   {1, 6, "任选三", 1, 3},    {2, 5, "任选四", 1, 4},    {3, 4, "任选五", 1, 5},
    {4, 10, "任选六", 1, 6},   {5, 11, "任选七", 1, 7},   {6, 9, "任选八", 1, 8},    {7, 13, "前一直选", 1, 1},
    {8, 7, "前二直选", 2, 1},  {9, 14, "前三直选", 3, 1}, {10, 8, "前二组选", 1, 2}, {11, 15, "前三组选", 1, 3},
};

// Null for a buy type outside the table. Callers treat that differently: countMoney gives zero
// notes, lineText writes one row, randomLine falls back to the start play.
const Play* playOf(int buyType) {
  for (const auto& p : kPlays)
    if (p.buyType == buyType) return &p;
  return nullptr;
}

// Fills the record in its declaration order: no banker marker, red colour tag, at most all 11
// balls. The first number 1 and the leading zero come from the record's defaults.
Row ballRow(const std::string& title, int perLine, int min) {
  return Row{title, std::to_string(perLine), std::to_string(kBalls), "0", "1", std::to_string(kBalls),
             std::to_string(min)};
}

int picked(const YRKLTSelectionMap& map, int row) { return YRKLTBallGames::pickedInRow(map, size_t(row)); }
uint64_t C(int n, int m) { return YRKLTBallGames::combinations(n, m); }
using fnd::text::split;

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  for (auto& w : split(text, " "))
    if (!w.empty()) out.push_back(w);
  return out;
}

std::string joined(const std::vector<std::string>& parts, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

// Bit 0 stands for number 01, hence the start index 1; callers convert with number - 1.
YRKLTDigitalCellPtr emptyRow() {
  auto cell = std::make_shared<YRKLTDigitalTicketsCellData>();
  cell->selectedAllNum = kBalls;
  cell->startIndex = 1;
  cell->needZero = true;
  return cell;
}


}  // namespace YRKLTElevenSelectFiveRules_detail

namespace ESF = YRKLTElevenSelectFiveRules_detail;

namespace YRKLTElevenSelectFive {

std::optional<int> buyTypeOfMenu(int index) {
  for (const auto& p : ESF::kPlays)
    if (p.menu == index) return p.buyType;
  return std::nullopt;
}

const std::vector<std::string>& playMenu() {
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> out;
    for (const auto& p : ESF::kPlays) out.push_back(p.menuTitle);
    return out;
  }();
  return titles;
}

YrkltDigitalBuyTypeData configWith(int buyType) {
  if (!ESF::playOf(buyType)) return {};
  return YRKLTDigitalTicketConfig::getElevenSelectFiveConfigWith(buyType);
}

std::string hintOf(const YrkltDigitalBuyTypeData& record) {
  if (record.alterInfo) return *record.alterInfo;
  return fnd::format("至少选择%d个球", record.lowNum);
}

bool isDirect(int buyType) { return buyType == 7 || buyType == 14; }

int sscGameType(int buyType) { return YRKLTDigitalTicketConfig::getElevnSelectFiveIssueType(buyType); }

// The references point to static tables and stay valid. The three position plays must be tested
// before the lookup, because the plain table also holds one untitled row for each of them. An
// unknown buy type gets the start play's row.
const std::vector<YRKLTDigitaTicketsRowBallObject>& layoutFor(int buyType) {
  static const std::vector<ESF::Row> first = {ESF::ballRow("万位", 6, 1)};
  static const std::vector<ESF::Row> two = {ESF::ballRow("万位", 6, 1), ESF::ballRow("千位", 6, 1)};
  static const std::vector<ESF::Row> three = {ESF::ballRow("万位", 6, 1), ESF::ballRow("千位", 6, 1),
                                              ESF::ballRow("百位", 6, 1)};
  static const std::map<int, std::vector<ESF::Row>> plain = [] {
    std::map<int, std::vector<ESF::Row>> out;
    for (const auto& p : ESF::kPlays) out[p.buyType] = {ESF::ballRow("", 7, p.lowNum)};
    return out;
  }();
  if (buyType == 13) return first;
  if (buyType == 7) return two;
  if (buyType == 14) return three;
  auto it = plain.find(buyType);
  return it != plain.end() ? it->second : plain.at(kStartPlay);
}

// State 0 means nothing picked, 1 an incomplete selection, 2 a complete one. For play 14, rows of
// 2, 2 and 3 picks give 12 notes; for play 4, seven picks give C(7, 5) = 21. The direct product
// counts real notes only while no number sits in two rows, which is what removeRepeat is for.
YRKLTBallGames::Count countMoney(int buyType, const YRKLTSelectionMap& map) {
  const auto* p = ESF::playOf(buyType);
  if (!p) return {0, 0};
  if (isDirect(buyType)) {
    uint64_t notes = 1;
    int filled = 0;
    for (int r = 0; r < p->rows; ++r) {
      const int n = ESF::picked(map, r);
      if (n > 0) ++filled;
      // An empty row makes the product 0, yet the loop goes on because the number of filled rows
      // separates state 0 from 1. The clamp keeps a negative count from wrapping to a huge
      // unsigned value.
      notes *= static_cast<uint64_t>(std::max(n, 0));
    }
    if (filled == 0) return {0, 0};
    if (filled < p->rows) return {1, 0};
    return {2, notes};
  }
  const int n = ESF::picked(map, 0);
  if (n < p->lowNum) return {n > 0 ? 1 : 0, 0};
  return {2, ESF::C(n, p->lowNum)};
}

std::optional<int> removeRepeat(int buyType, YRKLTSelectionMap& map, int row, int ball, int rowLimit) {
  if (!isDirect(buyType)) return std::nullopt;
  const int rows = buyType == 7 ? 2 : 3;
  for (int r = 0; r < rows && r < rowLimit; ++r) {
    if (r == row) continue;
    auto it = map.find(std::to_string(r));
    if (it == map.end() || !it->second || !it->second->isSelected(ball)) continue;
    // The same call sets a ball in parseLine and clears it here, so the isSelected test above is
    // what makes this a removal. The cell is shared by pointer, so other holders see the change.
    it->second->coverSelectIndex(ball);
    return r;
  }
  return std::nullopt;
}

std::string lineText(int buyType, const YRKLTSelectionMap& map) {
  const auto* p = ESF::playOf(buyType);
  const int rows = p ? p->rows : 1;
  std::vector<std::string> parts;
  for (int r = 0; r < rows; ++r) {
    auto it = map.find(std::to_string(r));
    if (it == map.end() || !it->second) {
      parts.emplace_back();
      // A row without a cell still adds an empty part; otherwise later rows would move up one
      // position.
      continue;
    }
    // Works on a copy, so forcing the 01 to 11 numbering leaves the caller's cell untouched.
    auto cell = *it->second;
    cell.startIndex = 1;
    cell.selectedAllNum = ESF::kBalls;
    parts.push_back(cell.getSelectStr());
  }
  return ESF::joined(parts, ESF::kBar);
}

YRKLTSelectionMap parseLine(const std::string& line) {
  YRKLTSelectionMap map;
  const auto parts = ESF::split(line, ESF::kBar);
  for (size_t r = 0; r < parts.size(); ++r) {
    auto cell = ESF::emptyRow();
    for (const auto& w : ESF::words(parts[r])) {
      const int n = std::atoi(w.c_str());
      // Text that is no number reads as 0 and fails the range test. A repeated number is skipped,
      // so "05 05" leaves 05 picked once.
      if (n >= 1 && n <= ESF::kBalls && !cell->isSelected(n - 1)) cell->coverSelectIndex(n - 1);
    }
    map[std::to_string(r)] = cell;
  }
  return map;
}

YRKLTSelectionMap randomSelection(int buyType) {
  const auto* p = ESF::playOf(buyType);
  if (!p) return {};
  if (isDirect(buyType))
    return parseLine(YRKLTDigitalTicketConfig::getRandomDoubleColorCellStr(p->rows, ESF::kBalls, ESF::kBar, false));
  auto drawn = YRKLTDigitalTicketConfig::getRandomCommonFlag(p->lowNum, ESF::kBalls);
  // Set after the draw so that bit 0 reads as 01, as in cells made by parseLine.
  drawn->startIndex = 1;
  drawn->needZero = true;
  return {{"0", drawn}};
}

// Exactly the least number of picks is drawn, so the line is one note. From the fallback on,
// p->buyType is used instead of the argument, so numbers and play still match for an unknown buy
// type.
YRKLTDigitalIssuePtr randomLine(int buyType) {
  const auto* p = ESF::playOf(buyType);
  if (!p) p = ESF::playOf(kStartPlay);
  const std::string numbers =
      isDirect(p->buyType)
          ? YRKLTDigitalTicketConfig::getRandomDoubleColorCellStr(p->rows, ESF::kBalls, ESF::kBar, false)
          : YRKLTDigitalTicketConfig::getRandomDoubleColorCellStr(p->lowNum, ESF::kBalls, " ", true);
  return makeLine(numbers, 1, p->buyType);
}

std::string priceResultStr(int buyType, uint64_t notes) {
  // The confirmation page's label of every number game: "单式" up to one note, "复式" above.
  return YRKLTBallGames::priceResultStr(notes, buyType, configWith(buyType).buyTypeStr);
}

YRKLTDigitalIssuePtr makeLine(const std::string& numbers, uint64_t notes, int buyType) {
  auto line = std::make_shared<YRKLTDigitalIssueData>();
  line->selectedNumStr = numbers;
  // The count is capped to fit the int field; the price label below still receives the full value.
  line->selectCount = static_cast<int>(std::min<uint64_t>(notes, INT32_MAX));
  line->buyType = buyType;
  line->priceResultStr = priceResultStr(buyType, notes);
  return line;
}

std::optional<std::string> betObject(const YRKLTDigitalIssueData& line) {
  if (line.selectCount <= 0) return std::nullopt;
  const int type = line.buyType;
  YRKLTBallGames::BetObjectWriter w;
  const bool single = line.selectCount == 1;
  w.text("__type", single ? "JxsyxwDanshi" : "JxsyxwFushi", ": ")
      .raw("IsSingle", single ? "true" : "false")
      .raw("SscGameType", std::to_string(sscGameType(type)))
      .raw("BetCount", std::to_string(line.selectCount));
  const auto parts = ESF::split(line.selectedNumStr, ESF::kBar);
  if (single) {
    std::vector<std::string> numbers;
    for (const auto& part : parts)
      for (const auto& n : ESF::words(part)) numbers.push_back(n);
    // Row boundaries vanish in the single form: "03 | 08" becomes the one text "03,08", in row
    // order.
    return w.raw("Nums", "[" + YRKLTBallGames::jsonText(ESF::joined(numbers, ",")) + "]").done();
  }
  auto together = [](const std::string& part) { return ESF::joined(ESF::words(part), ""); };
  if (isDirect(type)) {
    const size_t rows = type == 7 ? 2 : 3;
    // A direct line must split into exactly 2 or 3 parts, which also keeps parts[r] in range;
    // otherwise each position is written empty.
    const bool shaped = parts.size() == rows;
    const char* keys[] = {"WanNums", "QianNums", "BaiNums"};
    for (size_t r = 0; r < rows; ++r) w.text(keys[r], shaped ? together(parts[r]) : std::string());
    return w.done();
  }
  w.text("WanNums", together(ESF::joined(parts, " ")));
  if (type == 8 || type == 15) w.text("QianNums", "");
  if (type == 15) w.text("BaiNums", "");
  return w.done();
}

std::string betDescription(const std::vector<YRKLTDigitalIssuePtr>& lines) {
  return YRKLTBallGames::betList(lines, [](const YRKLTDigitalIssueData& line) { return betObject(line); });
}

std::optional<std::string> betTypeName(const std::vector<YRKLTDigitalIssuePtr>& lines) {
  const auto shared = YRKLTBallGames::linesPlay(lines);
  if (shared.mixed) return std::string("混合");
  if (!shared.play) return std::nullopt;
  if (*shared.play == 13) return std::string("任选前一");
  return configWith(*shared.play).buyTypeStr;
}

}  // namespace YRKLTElevenSelectFive

}  // namespace yrk
