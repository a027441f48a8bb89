/*
 * Turns the balls picked in three number games into note counts, line texts, JSON bet objects and
 * a filled order record, and also judges edits of the order's settings fields. A selection is a
 * map from row index, as decimal text, to a cell; it is counted, written as comma-joined rows,
 * wrapped in a line and later split at the commas again to build the bet object. The row order of
 * the layouts is therefore shared by counting, line text and bet objects, and a change in one
 * place must be made in the others. The order arithmetic works on notes summed by the caller and
 * should pass its check before an order is filled from it.
 */
#include "YRKLTBallGameRules.h"

#include <algorithm>
#include <cstdio>

#include "Foundation/Text.h"
#include "MathUnit.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {

namespace YRKLTBallGameRules_detail {

using Row = YRKLTDigitaTicketsRowBallObject;

// The values go in by position and as text, so their order must stay that of the row type's
// fields. A row without a minimum carries an empty text, which is not the same as "0".
Row row(const char* title, int perLine, int balls, int isDan, int colour, int max, std::optional<int> min) {
  return Row{title,
             std::to_string(perLine),
             std::to_string(balls),
             std::to_string(isDan),
             std::to_string(colour),
             std::to_string(max),
             min ? std::to_string(*min) : std::string()};
}

// A row that is absent and a row whose cell is null both read as 0, so the counting below can ask
// for a row without testing for it first.
int picked(const YRKLTSelectionMap& map, int row) {
  auto it = map.find(std::to_string(row));
  return it == map.end() || !it->second ? 0 : it->second->selectedNum;
}

// Negative arguments are caught before the cast, which would turn -1 into a huge unsigned number.
// The callers' completeness tests keep m within n: in play 17, d + t >= 7 means t is larger than 6
// - d.
uint64_t C(int n, int m) {
  if (n < 0 || m < 0) return 0;
  return MathUnit::getCombinations(static_cast<uint64_t>(n), static_cast<uint64_t>(m));
}

using fnd::text::split;

// Empty pieces are dropped, so doubled, leading or trailing blanks do not create empty numbers in
// a bet object.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  for (auto& w : split(text, ' '))
    if (!w.empty()) out.push_back(w);
  return out;
}

// The numbers of a row part as a JSON list body: "01","05".
std::string quotedList(const std::string& part) {
  std::string out;
  for (const auto& w : words(part)) {
    if (!out.empty()) out += ',';
    out += YRKLTBallGames::jsonText(w);
  }
  return out;
}

// Used for single notes, where the numbers stay unquoted because the whole note is quoted
// afterwards as one text value.
std::string commaJoined(const std::string& part) {
  std::string out;
  for (const auto& w : words(part)) {
    if (!out.empty()) out += ',';
    out += w;
  }
  return out;
}


}  // namespace YRKLTBallGameRules_detail

namespace BGR = YRKLTBallGameRules_detail;

namespace YRKLTBallGames {

int pickedInRow(const YRKLTSelectionMap& map, size_t row) {
  auto it = map.find(std::to_string(row));
  return it == map.end() || !it->second ? 0 : it->second->selectedNum;
}

uint64_t combinations(int n, int m) {
  if (n < 0 || m < 0 || m > n) return 0;
  return MathUnit::getCombinations(static_cast<uint64_t>(n), static_cast<uint64_t>(m));
}

std::vector<std::string> splitText(const std::string& text, const std::string& sep) { return fnd::text::split(text, sep); }

bool isBankerPlay(int buyType) { return buyType == 17 || buyType == 19 || buyType == 21; }

// The play numbers do not rise with the game ids: game 3 has 20 and 21, while game 4 has 18 and
// 19.
int normalPlay(int gameId) { return gameId == 2 ? 16 : gameId == 3 ? 20 : gameId == 4 ? 18 : 0; }
int bankerPlay(int gameId) { return gameId == 2 ? 17 : gameId == 3 ? 21 : gameId == 4 ? 19 : 0; }

// The lists are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. A row's position here is its key in the selection map. Another game gets
// an empty list, over which the callers' loops do nothing.
const std::vector<YRKLTDigitaTicketsRowBallObject>& normalLayout(int gameId) {
  static const std::vector<BGR::Row> ssq = {BGR::row("红球：至少选择6个球", 7, 33, 0, 1, 33, 6),
                                            BGR::row("蓝球：至少选择1个球", 7, 16, 0, 0, 16, 1)};
  // The most that may be picked, 24, is lower than the 30 balls shown; countMoney does not test
  // this limit.
  static const std::vector<BGR::Row> qlc = {BGR::row("可选7-24个球", 7, 30, 0, 1, 24, 7)};
  static const std::vector<BGR::Row> dlt = {BGR::row("前区：至少选择5个号码", 7, 35, 0, 1, 35, 5),
                                            BGR::row("后区：至少选择2个号码", 7, 12, 0, 0, 12, 2)};
  static const std::vector<BGR::Row> none;
  return gameId == 2 ? ssq : gameId == 3 ? qlc : gameId == 4 ? dlt : none;
}

// The row order is bankers then drags, with the second colour's rows last. countMoney reads these
// positions by number, and betObject reads the same positions from the split line text.
const std::vector<YRKLTDigitaTicketsRowBallObject>& danLayout(int gameId) {
  static const std::vector<BGR::Row> ssq = {BGR::row("胆码区红球:至少选择1个，至多5个", 7, 33, 1, 1, 5, 1),
                                            BGR::row("拖码区红球:至少选择2个", 7, 33, 0, 1, 32, 2),
                                            BGR::row("篮球:至少选择1个", 7, 16, 2, 0, 16, 1)};
  static const std::vector<BGR::Row> qlc = {BGR::row("胆码区,至少选择1个,至多6个", 7, 30, 1, 1, 6, std::nullopt),
                                            BGR::row("拖码区，至少两个", 7, 30, 0, 1, 29, std::nullopt)};
  static const std::vector<BGR::Row> dlt = {BGR::row("胆码前区:至少选择1个,至多选择4个", 7, 35, 1, 1, 4, std::nullopt),
                                            BGR::row("拖码前区:至少选择2个", 7, 35, 0, 1, 34, std::nullopt),
                                            BGR::row("胆码后区:最多选择1个", 7, 12, 1, 0, 1, std::nullopt),
                                            BGR::row("拖码后区:至少选择2个", 7, 12, 0, 0, 12, std::nullopt)};
  static const std::vector<BGR::Row> none;
  return gameId == 2 ? ssq : gameId == 3 ? qlc : gameId == 4 ? dlt : none;
}

const std::vector<YRKLTDigitaTicketsRowBallObject>& layoutFor(int gameId, int buyType) {
  return isBankerPlay(buyType) ? danLayout(gameId) : normalLayout(gameId);
}

// Each case first compares the map's size with the number of rows, so rows without picks must
// still be present as entries; otherwise the result is state 0. Then it tells an untouched
// selection from an incomplete one, and last multiplies the combinations of each colour.
Count countMoney(int buyType, const YRKLTSelectionMap& map, int previousState) {
  auto p = [&](int row) { return BGR::picked(map, row); };
  switch (buyType) {
    case 16: {
      const int r = p(0), b = p(1);
      if (map.size() != 2 || (r == 0 && b == 0)) return {0, 0};
      if (r < 6 || b < 1) return {1, 0};
      // Seven reds and two blues give C(7,6) * C(2,1) = 7 * 2 = 14 notes.
      return {2, BGR::C(r, 6) * BGR::C(b, 1)};
    }
    case 17: {
      const int d = p(0), t = p(1), b = p(2);
      if (map.size() != 3 || (d == 0 && t == 0 && b == 0)) return {0, 0};
      // Six reds in all would make just one note, so a banker line needs a seventh. With 2
      // bankers, 5 drags and 1 blue the next line gives C(5,4) * 1 = 5 notes.
      if (d + t < 7 || b < 1) return {1, 0};
      return {2, BGR::C(t, 6 - d) * BGR::C(b, 1)};
    }
    case 18: {
      const int f = p(0), b = p(1);
      if (map.size() != 2 || (f == 0 && b == 0)) return {0, 0};
      if (f < 5 || b < 2) return {1, 0};
      // Six front and three back numbers give C(6,5) * C(3,2) = 6 * 3 = 18 notes.
      return {2, BGR::C(f, 5) * BGR::C(b, 2)};
    }
    case 19: {
      const int fd = p(0), ft = p(1), bd = p(2), bt = p(3);
      if (map.size() <= 2 || (fd == 0 && ft == 0 && bd == 0 && bt == 0)) return {0, 0};
      // The back banker is optional, which is why bd is not tested: without it both back numbers
      // come from the drags. With fd 2, ft 4, bd 1 and bt 3 the count is C(4,3) * C(3,1) = 4 * 3 =
      // 12.
      if (fd + ft < 6 || bt < 2 || fd < 1 || ft < 2) return {1, 0};
      return {2, BGR::C(ft, 5 - fd) * BGR::C(bt, 2 - bd)};
    }
    case 20: {
      const int n = p(0);
      if (map.size() != 1 || n == 0) return {0, 0};
      if (n <= 6) return {1, 0};
      return {2, BGR::C(n, 7)};
    }
    case 21: {
      // Counted as the double colour ball's banker play: every note takes all bankers and
      // 7 - bankers of the drags.
      const int d = p(0), t = p(1);
      if (map.size() != 2 || (d == 0 && t == 0)) return {0, 0};
      if (d < 1 || d + t < 8) return {1, 0};
      // Three bankers and six drags give C(6,4) = 15 notes.
      return {2, BGR::C(t, 7 - d)};
    }
    default:
      // An unknown play is reported as one note, whatever the selection holds.
      return {previousState, 1};
  }
}

// Rows are tested one by one, so a selection can pass them all and still be incomplete. In game
// 2's banker layout, 1 banker, 2 drags and 1 blue are within every row's limits, yet 1 + 2 is
// below the 7 reds countMoney needs; the general text answers that case.
std::string incompleteMessage(const std::vector<YRKLTDigitaTicketsRowBallObject>& rows, const YRKLTSelectionMap& map) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int n = BGR::picked(map, static_cast<int>(i));
    if (n < rows[i].minPicks() || n > rows[i].maxPicks()) return rows[i].rowTitle;
  }
  return "请至少投一注";
}

std::string lineText(size_t rowCount, const YRKLTSelectionMap& map) {
  std::string out;
  for (size_t i = 0; i < rowCount; ++i) {
    auto it = map.find(std::to_string(i));
    if (it != map.end() && it->second) {
      // The map holds its cells by shared pointer, so the settings below are made on a copy;
      // changing the cell itself would alter the selection being displayed or counted elsewhere.
      YRKLTDigitalTicketsCellData cell = *it->second;
      cell.startIndex = 1;
      // 35 is the largest ball count in the layouts and the size parseLine uses, so one value
      // serves all rows.
      cell.selectedAllNum = std::max(cell.selectedAllNum, 35);
      out += cell.getSelectStr();
    }
    // The comma is written even after a row that is missing, so the parts keep their positions
    // when the text is split again.
    if (i + 1 != rowCount) out += ',';
  }
  return out;
}

// Each part becomes an entry, empty ones included, which keeps the map at the size countMoney
// expects. The range and start are set before the text is read.
YRKLTSelectionMap parseLine(const std::string& line) {
  YRKLTSelectionMap map;
  const auto parts = BGR::split(line, ',');
  for (size_t i = 0; i < parts.size(); ++i) {
    auto cell = std::make_shared<YRKLTDigitalTicketsCellData>();
    cell->selectedAllNum = 35;
    cell->startIndex = 1;
    cell->setDataWith(parts[i]);
    // Once the text is read the start goes back to 0; lineText sets it to 1 again on its own copy,
    // so the cell can still be written out.
    cell->startIndex = 0;
    map[std::to_string(i)] = cell;
  }
  return map;
}

// The amounts repeat the minimums of normalLayout and the parts follow its row order, so a change
// to a layout must be made here too.
std::string randomLine(int gameId) {
  using Config = YRKLTDigitalTicketConfig;
  if (gameId == 2) return Config::getRandomDoubleColorCellStr(6, 33, " ") + "," + Config::getRandomDoubleColorCellStr(1, 16, " ");
  if (gameId == 3) return Config::getRandomDoubleColorCellStr(7, 30, " ");
  if (gameId == 4) return Config::getRandomDoubleColorCellStr(5, 35, " ") + "," + Config::getRandomDoubleColorCellStr(2, 12, " ");
  return "";
}

// Only the normal layout is used, whose rows all set a minimum; some banker rows set none and
// could not tell how many balls to draw.
YRKLTSelectionMap randomSelection(int gameId) {
  YRKLTSelectionMap map;
  const auto& rows = normalLayout(gameId);
  for (size_t i = 0; i < rows.size(); ++i) {
    auto cell = YRKLTDigitalTicketConfig::getRandomCommonFlag(rows[i].minPicks(), rows[i].balls());
    cell->startIndex = 1;
    map[std::to_string(i)] = cell;
  }
  return map;
}

// The amount is the plain 2 yuan a note, without multiple, issues or the append price. The banker
// test comes first, so a banker line keeps its kind whatever its count. Fourteen notes of play 16
// read "复式  14注 28元".
std::string priceResultStr(uint64_t notes, int buyType, const std::string& playName) {
  const char* kind = isBankerPlay(buyType) ? "胆拖" : notes <= 1 ? "单式" : "复式";
  const auto n = static_cast<long long>(notes);
  if (!playName.empty()) return fnd::format("%@  %@  %lld注 %lld元", playName, std::string(kind), n, 2 * n);
  return fnd::format("%@  %lld注 %lld元", std::string(kind), n, 2 * n);
}

YRKLTDigitalIssuePtr makeLine(const std::string& numbers, uint64_t notes, int buyType) {
  auto line = std::make_shared<YRKLTDigitalIssueData>();
  line->buyType = buyType;
  line->selectedNumStr = numbers;
  // The field is an int, so a larger count is capped instead of wrapping to a negative one; the
  // label is still made from the full count. betObject and betTypeName later tell single from
  // compound by this field.
  line->selectCount = static_cast<int>(std::min<uint64_t>(notes, INT32_MAX));
  line->priceResultStr = priceResultStr(notes, buyType);
  return line;
}

std::string typeName(int gameId, int kind) {
  static const char* const codes[] = {"Ssq", "Qlc", "Dlt"};
  static const char* const kinds[] = {"Danshi", "Fushi", "Dantuo"};
  // The range test must precede the lookup, since gameId - 2 indexes the table directly.
  if (gameId < 2 || gameId > 4 || kind < 0 || kind > 2) return "";
  return std::string(codes[gameId - 2]) + kinds[kind];
}

// The line's text is split into rows, then the form is chosen: banker by play, single when
// selectCount is exactly 1, compound otherwise. The count is taken from the line and not worked
// out again from its numbers.
std::optional<std::string> betObject(int gameId, const YRKLTDigitalIssueData& line, bool isAdd) {
  const auto parts = BGR::split(line.selectedNumStr, ',');
  BetObjectWriter w;
  if (gameId == 2) {
    if (line.buyType == 17) {
      const bool three = parts.size() == 3;
      // Red is written as an empty list because a banker line's reds go into Dan and Tuo, from
      // parts 0 and 1; part 2 holds the blues.
      w.text("__type", typeName(2, 2), ": ").list("Red", "");
      w.list("Blue", three ? BGR::quotedList(parts[2]) : "");
      w.list("Dan", three ? BGR::quotedList(parts[0]) : "");
      w.list("Tuo", three ? BGR::quotedList(parts[1]) : "");
      return w.boolean("IsSingle", false).done();
    }
    if (line.buyType != 16 || parts.size() < 2) return std::nullopt;
    if (line.selectCount == 1) {
      // A single note is one text inside the list, with "|" between the colours, as in
      // "01,02,03,04,05,06|07". The compound form below lists each number as its own text.
      const std::string note = BGR::commaJoined(parts[0]) + "|" + BGR::commaJoined(parts[1]);
      return w.text("__type", typeName(2, 0), ": ").list("Num", jsonText(note)).boolean("IsSingle", true).done();
    }
    return w.text("__type", typeName(2, 1), ": ")
        .list("Red", BGR::quotedList(parts[0]))
        .list("Blue", BGR::quotedList(parts[1]))
        .boolean("IsSingle", false)
        .done();
  }
  if (gameId == 3) {
    if (line.buyType == 21) {
      const bool two = parts.size() == 2;
      // This type field keeps the colon without a blank after it, unlike the others in this
      // function.
      return w.text("__type", typeName(3, 2))
          .list("Dan", two ? BGR::quotedList(parts[0]) : "")
          .list("Tuo", two ? BGR::quotedList(parts[1]) : "")
          .boolean("IsSingle", false)
          .done();
    }
    if (line.buyType != 20) return std::nullopt;
    // This game has one row, so the whole line text is the number list and no part is picked out.
    if (line.selectCount == 1)
      return w.text("__type", typeName(3, 0), ": ")
          .list("Nums", jsonText(BGR::commaJoined(line.selectedNumStr)))
          .boolean("IsSingle", true)
          .done();
    return w.text("__type", typeName(3, 1), ": ")
        .list("Nums", BGR::quotedList(line.selectedNumStr))
        .boolean("IsSingle", false)
        .done();
  }
  if (gameId == 4) {
    if (line.buyType == 19) {
      const bool four = parts.size() == 4;
      auto part = [&](size_t i) { return four ? BGR::quotedList(parts[i]) : std::string(); };
      return w.text("__type", typeName(4, 2), ": ")
          .list("PropAreaDan", part(0))
          .list("PropAreaTuo", part(1))
          .list("BackAreaDan", part(2))
          .list("BackAreaTuo", part(3))
          .boolean("IsSingle", false)
          .boolean("IsAdd", isAdd)
          .done();
    }
    // For this play a line without notes gives no object, so betList leaves it out.
    if (line.buyType != 18 || parts.size() < 2 || line.selectCount == 0) return std::nullopt;
    if (line.selectCount == 1) {
      const std::string note = BGR::commaJoined(parts[0]) + "|" + BGR::commaJoined(parts[1]);
      return w.text("__type", typeName(4, 0), ": ")
          .list("Nums", jsonText(note))
          .boolean("IsSingle", true)
          .boolean("IsAdd", isAdd)
          .done();
    }
    // In this form the type follows the lists and IsAdd, unlike the forms above; the calls must
    // keep this order because the writer appends fields as they come.
    return w.list("BackAreaNum", BGR::quotedList(parts[1]))
        .list("PropAreaNum", BGR::quotedList(parts[0]))
        .boolean("IsAdd", isAdd)
        .text("__type", typeName(4, 1), ": ")
        .boolean("IsSingle", false)
        .done();
  }
  return std::nullopt;
}

std::string betList(const std::vector<YRKLTDigitalIssuePtr>& lines,
                    const std::function<std::optional<std::string>(const YRKLTDigitalIssueData&)>& objectOf) {
  std::string out;
  for (const auto& line : lines) {
    if (!line) continue;
    if (auto piece = objectOf(*line)) out += (out.empty() ? "" : ",") + *piece;
  }
  return "[" + out + "]";
}

LinesPlay linesPlay(const std::vector<YRKLTDigitalIssuePtr>& lines) {
  LinesPlay out;
  for (const auto& line : lines) {
    if (!line) continue;
    // Comparing with the previous line is enough: if two plays occur anywhere, some pair of
    // neighbours differs, and the flag is not cleared again. The play left at the end is that of
    // the last line.
    if (out.play && *out.play != line->buyType) out.mixed = true;
    out.play = line->buyType;
  }
  return out;
}

std::string betDescription(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines, bool isAdd) {
  return betList(lines, [&](const YRKLTDigitalIssueData& line) { return betObject(gameId, line, isAdd); });
}

std::optional<std::string> betTypeName(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines) {
  enum { Unset, Single, Compound, Banker } state = Unset;
  const int normal = normalPlay(gameId), banker = bankerPlay(gameId);
  for (const auto& line : lines) {
    if (!line) continue;
    // Lines of plays outside this game are passed over; if no other line is left, the result is
    // none.
    if (line->buyType != banker && line->buyType != normal) continue;
    const bool isBanker = line->buyType == banker;
    const int notes = line->selectCount;
    switch (state) {
      // The first counted line fixes the kind, and a later line that disagrees ends the search as
      // mixed. One line of 1 note followed by one of 14 is mixed.
      case Unset: state = isBanker ? Banker : notes == 1 ? Single : Compound; break;
      // A line without notes (a damaged saved line) changes neither kind.
      case Single: if (isBanker || notes > 1) return std::string("混合"); break;
      case Compound: if (isBanker || notes == 1) return std::string("混合"); break;
      case Banker: if (!isBanker) return std::string("混合"); break;
    }
  }
  switch (state) {
    case Single: return std::string("单式");
    case Compound: return std::string("复式");
    case Banker: return std::string("胆拖");
    default: return std::nullopt;
  }
}

std::string jsonText(const std::string& value) {
  std::string out = "\"";
  // Reading bytes as unsigned keeps the bytes of Chinese characters above 0x7f; as signed values
  // they would be negative and fall into the control character branch. They are copied unchanged.
  for (unsigned char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace YRKLTBallGames

uint64_t YRKLTDigitalOrderMath::totalAmount() const {
  const uint64_t price = append ? 3 : 2;
  uint64_t out = 0;
  // Each step multiplies the result of the one before and stops at the first overflow. Ten notes
  // at multiple 2 for 3 issues with append cost 10 * 2 * 3 * 3 = 180.
  if (__builtin_mul_overflow(notes, effectiveMultiple(), &out) || __builtin_mul_overflow(out, effectiveIssues(), &out) ||
      __builtin_mul_overflow(out, price, &out))
    return UINT64_MAX;
  return out;
}

std::string YRKLTDigitalOrderMath::notesLabel() const {
  return fnd::format("%llu注 %llu期 %llu倍", static_cast<unsigned long long>(notes),
                     static_cast<unsigned long long>(effectiveIssues()),
                     static_cast<unsigned long long>(effectiveMultiple()));
}

std::string YRKLTDigitalOrderMath::moneyLabel() const {
  return fnd::format("共%llu元", static_cast<unsigned long long>(totalAmount()));
}

YRKLTDigitalOrderMath::Check YRKLTDigitalOrderMath::check(size_t lineCount, const std::string& gameId,
                                                         const std::string& gameName) const {
  if (lineCount == 0) return {false, "投注选项为空", 113};
  if (gameId.empty() || gameName.empty()) return {false, "未取到投注期号，不能投注！", 1};
  // Notes are tested before money, since any count over this limit also costs over 2,000,000 and
  // would otherwise get the money message. 1,000,000 notes pass here but with append cost
  // 3,000,000 and stop at the next line.
  if (notes > kMaxNotes) return {false, "土豪对不起，我们最多只能处理100万注", 1};
  if (totalAmount() > kMaxAmount) return {false, "土豪对不起，我们最多只能处理200万元", 1};
  return {true, "", 0};
}

int64_t YRKLTDigitalOrderMath::getMaxIssue(uint64_t notes, int64_t multiple) {
  if (notes == 0) return 100000;
  // 100 notes at multiple 10 cost 2,000 an issue, which allows 1,000 issues. The division rounds
  // down, so the result is 0 when a single issue already costs more than the limit.
  const int64_t product = multiple * static_cast<int64_t>(std::min<uint64_t>(notes, INT32_MAX)) * 2;
  // A multiple of 0 makes the product 0, which must not reach the division.
  if (product == 0) return 0;
  return 2'000'000 / product;
}

// Nothing is tested here: call it only after check() has passed. That bounds the notes and the
// cost, and so keeps the narrowing casts and the plain product for totalAmount within range.
std::shared_ptr<YRKLTRequestOrderData> makeDigitalOrder(const YRKLTDigitalOrderMath& math, const YRKLTOrderFill& fill) {
  auto order = YRKLTRequestOrderData::defaultResquestData();
  const uint64_t n = math.notes, m = math.effectiveMultiple(), k = math.effectiveIssues();
  // Game 2 gives 2 * 1000 + 102 = 2102.
  order->type = static_cast<uint32_t>(fill.lotterTypeId * 1000 + 102);
  order->buytoken = fill.buyToken;
  order->gameTypeId = std::to_string(fill.lotterTypeId);
  order->lotteryUserId = "";
  order->quantity = static_cast<uint32_t>(std::min<uint64_t>(n, UINT32_MAX));
  order->multiple = static_cast<uint32_t>(m);
  order->gameId = fill.gameId;
  order->gameName = fill.gameName;
  order->totalAmount = math.append ? n * m * k * 3 : n * m * k * 2;
  order->commisionRate = "0";
  order->firstBuyAmmount = std::to_string(math.totalAmount());
  order->followRightId = 1;
  order->aInitFillAmount = "0";
  order->isAllowCancelProjectBuy = "false";
  order->projectAccessTypeId = 1;
  order->proejctBuyTypeId = 1;
  order->buyMethodId = 54;
  order->isUserCoin = "true";
  order->projectBetTypeName = fill.betTypeName;
  // One issue is an ordinary order, sent with a follow count of 0; from two issues on, the count
  // includes the first.
  order->isFollow = k > 1 ? "true" : "false";
  order->followCount = k > 1 ? static_cast<uint32_t>(k) : 0;
  order->isWinedStop = fill.afterWinStop ? "true" : "false";
  // With the stop switched on but no positive amount, 1 is sent. Otherwise the amount is held
  // within 32 unsigned bits, also when the stop is off.
  order->stopMoney = static_cast<uint32_t>(fill.afterWinStop && fill.stopAmount <= 0
                                               ? 1
                                               : std::clamp<int64_t>(fill.stopAmount, 0, UINT32_MAX));
  order->betDescription = fill.betDescription;
  return order;
}

namespace YRKLTChaseInput {

// The titles and presetValue repeat the same table and conditions, so they must change together or
// a button will show one number and set another.
std::string presetTitle(bool issuePresets, int segment, int gameId, int64_t pool) {
  const bool big = gameId == 2 || gameId == 4;
  if (issuePresets) {
    static const char* const bigTitles[] = {"一个月\n（追 14 期）", "三个月\n（追 40 期）", "半年\n（追 78 期）"};
    static const char* const titles[] = {"10期", "50期", "100期"};
    return (big ? bigTitles : titles)[segment < 0 ? 0 : segment > 2 ? 2 : segment];
  }
  if (segment == 0) return "5倍";
  if (segment == 1) return "10倍";
  // At the threshold, 100,000,000 / 5,000,000 is 20, so the derived multiple does not drop below
  // the fixed one. A pool of 300,000,000 gives 60.
  if (big && pool >= 100'000'000) return fnd::format("%lld\n倍掏空奖池", static_cast<long long>(pool / 5'000'000));
  return "20倍";
}

int64_t presetValue(bool issuePresets, int segment, int gameId, int64_t pool) {
  const bool big = gameId == 2 || gameId == 4;
  if (issuePresets) {
    static const int64_t bigValues[] = {14, 40, 78}, values[] = {10, 50, 100};
    // A segment outside 0 to 2 is moved to the nearest end before it indexes the table.
    return (big ? bigValues : values)[segment < 0 ? 0 : segment > 2 ? 2 : segment];
  }
  if (segment == 0) return 5;
  if (segment == 1) return 10;
  if (big && pool >= 100'000'000) return pool / 5'000'000;
  return 20;
}

Result refused(std::optional<std::string> text = std::nullopt) {
  Result r;
  r.allow = false;
  r.setText = std::move(text);
  return r;
}

// The edit is judged by the text it would produce: first the typed characters, then the resulting
// number, then the field's own limits. The field is not changed here; the caller applies what the
// result holds.
Result shouldChange(Field field, const std::string& text, size_t at, size_t length, const std::string& replacement,
                    int gameId, uint64_t notes, int64_t issues, int selectedIssuePreset) {
  Result r;
  for (char c : replacement)
    if (c < '0' || c > '9') return refused();
  if (at == 0 && !replacement.empty() && replacement[0] == '0') return refused();
  // Both offsets are cut to the text, position first, because substr throws on a start past the
  // end and the length is measured from the corrected position.
  at = std::min(at, text.size());
  length = std::min(length, text.size() - at);
  const std::string next = text.substr(0, at) + replacement + text.substr(at + length);
  // Long inputs are clamped by their rules below; reading stops before it could overflow.
  int64_t v = 0;
  for (char c : next) {
    v = v * 10 + (c - '0');
    if (v > 1'000'000'000) break;
  }
  if (v == 0) {
    // A deletion that leaves nothing or just zeros is let through, so the user can clear the field
    // before typing a new number. Any other edit ending at 0 puts "1" in the field.
    if (length > 0 && replacement.empty()) return r;
    return refused("1");
  }
  if (field == Field::Multiple) {
    if (v >= 1000) {
      r.allow = false;
      r.setText = "1000";
      // Raising the multiple can push the issues past the cost limit. With 10 notes the limit is
      // 2,000,000 / (1000 * 10 * 2) = 100, so 120 issues are reset to 100.
      const int64_t limit = YRKLTDigitalOrderMath::getMaxIssue(notes, 1000);
      if (issues >= limit) r.issueText = std::to_string(limit);
      return r;
    }
    // The numbers match the first two presets of presetValue, so typing 5 or 10 lights the same
    // button as pressing it.
    r.highlight = v == 5 ? 0 : v == 10 ? 1 : -1;
    return r;
  }
  if (field == Field::Issue) {
    if (v >= 100) {
      r.allow = false;
      // At 100 or more the last preset takes over, writing 78 for games 2 and 4 and 100 for the
      // others. If it is selected already, the edit is simply refused.
      if (selectedIssuePreset != 2) {
        r.selectPreset = 2;
        r.setText = std::to_string(presetValue(true, 2, gameId, 0));
      }
      return r;
    }
    r.highlight = v == 10 ? 0 : v == 50 ? 1 : -1;
    return r;
  }
  // The stop amount has no upper limit here; only the digit and zero rules above apply to it.
  return r;
}

}  // namespace YRKLTChaseInput

}  // namespace yrk
