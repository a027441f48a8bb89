/*
 * Lays out and draws one line of a lottery ticket: its numbers as balls or text, balls found in
 * the draw result marked, then bet name, notes and amount, and a rule at the bottom. updateData
 * stores the line, the result and the game id and sets the frame's height through commonCellHeight
 * and heightOf. drawRect then paints, kind by kind, the list that layout builds from these.
 * Heights and positions come from separate rules in heightOf and layout, so a change to wrapping
 * or row count in one needs its match in the other.
 */
#include "YRKLTDigitalLotteryCellView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CommonDrawFunc.h"
#include "Foundation/Text.h"
#include "UIKit/Screen.h"
#include "YRKLTPlanReplies.h"

namespace yrk {

namespace YRKLTDigitalLotteryCellView_detail {

constexpr double kLeft = 12, kTop = 6, kBall = 22, kStep = 26, kLineStep = 26;
constexpr gfx::Color kOrange = gfx::Color::fromRGB(250, 96, 3);
constexpr gfx::Color kRed = gfx::Color::fromRGB(228, 30, 30);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(18, 109, 200);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(128, 128, 128);
constexpr gfx::Color kRule = gfx::Color::fromRGB(217, 217, 217);

using fnd::text::split;

// The numbers of a "," list, empty elements left out.
std::vector<std::string> numbersOf(const std::string& text) {
  std::vector<std::string> out;
  for (auto& n : split(text, ','))
    if (!n.empty()) out.push_back(std::move(n));
  return out;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty match would keep the loop running.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The characters of a text, one string each.
std::vector<std::string> charactersOf(const std::string& text) {
  std::vector<std::string> out;
  const std::u16string u = fnd::text::toUtf16(text);
  for (size_t i = 0; i < u.size(); ++i) {
    // A high surrogate and the unit after it form one character, so they stay together; the loop
    // then skips the second unit.
    const size_t n = (u[i] >= 0xD800 && u[i] <= 0xDBFF && i + 1 < u.size()) ? 2 : 1;
    out.push_back(fnd::text::fromUtf16(u.substr(i, n)));
    i += n - 1;
  }
  return out;
}

// These ids agree with the titles: type 3 is the third of ordinaryTitle, and 300 to 399 are the
// codes jiangxi11Choose5 marks as 胆拖.
bool isBankerPlay(int64_t game, int64_t type) {
  if (game == 2 || game == 3 || game == 4) return type == 3;
  if (game == 6 || game == 7 || game == 204) return type >= 300 && type <= 399;
  return false;
}

bool hasBanker(const YRKLTNumberItem& line) { return !line.prevDan.empty() || !line.backDan.empty(); }

// Types 94 and 98 serve both plain and banker bets, so the presence of banker numbers decides.
bool isQuick3Banker(const YRKLTNumberItem& line, int64_t game) {
  return (game == 205 || game == 207) && (line.betTypeId == 94 || line.betTypeId == 98) && hasBanker(line);
}

int64_t gameOf(const fnd::Value& v) {
  const std::string s = v.isString() ? v.str() : v.isNumber() ? std::to_string(v.intValue()) : std::string();
  // Six digits at most keep stoll from overflowing. Other input, a negative number included,
  // becomes 0, an id that matches no game, so layout returns an empty list for it.
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoll(s);
}

// For a of 0 or more and b above 0: 12 balls at 11 a line give 22 / 11 = 2 lines, and 0 balls give
// 0.
int64_t ceilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

std::string cardName(const std::string& two) {
  // Anything but two digits is returned as it stands; "01" and "14" are both the ace, and "07"
  // loses its zero.
  if (two.size() != 2 || two.find_first_not_of("0123456789") != std::string::npos) return two;
  const int n = std::stoi(two);
  switch (n) {
    case 1: case 14: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(n);
  }
}

std::string suitName(const std::string& code) {
  if (code == "S") return "黑桃";
  if (code == "R") return "红桃";
  if (code == "P") return "梅花";
  if (code == "D") return "方块";
  return "";
}

// Items placed on lines of balls from (12, 6); a new line after every `wrap` items (0: never).
class Flow {
 public:
  // Items are appended to the caller's vector, which must outlive the flow; several flows can fill
  // the same one.
  Flow(std::vector<YRKLTDigitalLotteryCellView::Item>& out, int wrap) : out_(out), wrap_(wrap) {}
  void ball(const std::string& text, int area, bool hit, double width = kBall) {
    // Must come first: it may open a new line, which changes x_ and the y() used below.
    countItem();
    out_.push_back({YRKLTDigitalLotteryCellView::Item::Kind::Ball, text, {x_, y(), width, kBall}, area, hit});
    x_ += width + (kStep - kBall);
  }
  void separator(const std::string& text, double width, double space) {
    countItem();
    out_.push_back({YRKLTDigitalLotteryCellView::Item::Kind::Separator, text, {x_, y(), width, kBall}, 1, false});
    x_ += width + space;
  }
  void newLine() {
    ++line_;
    x_ = kLeft;
    count_ = 0;
  }
  // A run placed as it stands, counted as nothing for wrapping.
  void free(const std::string& text, int area, bool hit) {
    out_.push_back({YRKLTDigitalLotteryCellView::Item::Kind::Ball, text, {x_, y(), kBall, kBall}, area, hit});
    x_ += kStep;
  }
  void uncountedSeparator(const std::string& text, double width, double space) {
    out_.push_back({YRKLTDigitalLotteryCellView::Item::Kind::Separator, text, {x_, y(), width, kBall}, 1, false});
    x_ += width + space;
  }
  // The open line counts once something stands on it: with a wrap of 11, 11 balls use 1 line, 12
  // use 2 and none use 0.
  int linesUsed() const { return line_ + (x_ > kLeft ? 1 : 0); }
  int line() const { return line_; }

 private:
  void countItem() {
    // A full line is broken by the next item, not by its last one, so no empty line follows an
    // exact fit.
    if (wrap_ > 0 && count_ == wrap_) newLine();
    ++count_;
  }
  double y() const { return kTop + kLineStep * line_; }
  std::vector<YRKLTDigitalLotteryCellView::Item>& out_;
  int wrap_;
  int count_ = 0, line_ = 0;
  double x_ = kLeft;
};

void bankerAndDrag(Flow& flow, const YRKLTNumberItem& line, const std::string& result) {
  namespace U = YRKLTDigitalLotteryCellUtil;
  // Both areas go into one flow and share its lines. Banker numbers "03,07" with drag numbers
  // "01,02,05" give ( 03 07 ) 01 02 05, seven counted items.
  auto area = [&](const std::string& dan, const std::string& tuo, int tag) {
    const auto banker = split(dan, ',');
    if (!banker.empty() && !banker.front().empty()) {
      flow.separator("(", 11, 0);
      for (const auto& n : numbersOf(dan)) flow.ball(n, tag, U::isInResult(n, result, tag));
      flow.separator(")", 11, 0);
    }
    for (const auto& n : numbersOf(tuo)) flow.ball(n, tag, U::isInResult(n, result, tag));
  };
  area(line.prevDan, line.prevTuo, 1);
  area(line.backDan, line.backTuo, 2);
}

}  // namespace YRKLTDigitalLotteryCellView_detail

namespace DLCV = YRKLTDigitalLotteryCellView_detail;

// ---------------------------------------------------------------- helper set

namespace YRKLTDigitalLotteryCellUtil {

std::optional<std::string> ordinaryTitle(int64_t code, bool isAdd) {
  if (code < 1 || code > 3) return std::nullopt;
  // An added bet shows this in place of its play name, whichever of the three codes it has.
  if (isAdd) return "追加";
  static const char* const titles[] = {"单式", "复式", "胆拖"};
  return titles[code - 1];
}

std::optional<std::string> threeDAndArrangeThree(int64_t code) {
  static const char* const titles[] = {"直选单式", "组选单式", "直选单式", "组选单式", "直选胆拖", "组选胆拖",
                                       "直选和值", "组选和值", "直选跨度", "组选跨度", "直选组三", "组选组三"};
  if (code < 1 || code > 12) return std::nullopt;
  return titles[code - 1];
}

std::optional<std::string> jiangxi11Choose5(int64_t code) {
  static const char* const titles[] = {"任选前一", "任选二", "前二直选", "前二组选", "任选三", "前三直选",
                                       "前三组选", "任选四",  "任选五",   "任选六",   "任选七", "任选八"};
  // The last two digits choose the play and the hundreds the banker form: 362 gives key 62, 任选二,
  // and then 胆拖.
  const int64_t key = code % 100;
  if (code < 0 || key < 61 || key > 72) return std::nullopt;
  std::string title = titles[key - 61];
  if (code >= 300 && code <= 399) title += "胆拖";
  return title;
}

std::optional<std::string> quickThreeTitle(int64_t code) {
  static const char* const titles[] = {"和值",     "三同号通选", "三同号单选", "三不同号",
                                       "三连号通选", "二同号复选", "二同号单选", "二不同号"};
  if (code < 91 || code > 98) return std::nullopt;
  return titles[code - 91];
}

std::optional<std::string> pokerThreeTitle(int64_t code) {
  static const char* const titles[] = {"同花",   "同花包选", "顺子",   "顺子包选", "同花顺", "同花顺包选",
                                       "豹子",   "豹子包选", "对子",   "对子包选", "任选一", "任选二",
                                       "任选三", "任选四",   "任选五", "任选六"};
  if (code < 121 || code > 136) return std::nullopt;
  return titles[code - 121];
}

bool isInResult(const std::string& ball, const std::string& result, int tag) {
  if (result.empty()) return false;
  const auto parts = DLCV::split(result, '|');
  // The result has the form "first|second", such as "01,05|03". The conditional yields a new
  // string, whose life the reference extends to the end of the function.
  const std::string& area = tag == 2 ? (parts.size() > 1 ? parts[1] : std::string()) : parts[0];
  if (tag == 2 && parts.size() < 2) return false;
  const auto elements = DLCV::split(area, ',');
  // Whole elements are compared, so "1" does not match "11".
  return std::find(elements.begin(), elements.end(), ball) != elements.end();
}

bool isPaiSanAndFucaiInResult(const std::string& ball, const std::string& result) {
  // A plain text search: the result needs no separators, and the place of the digit in it does not
  // matter.
  return !result.empty() && result.find(ball) != std::string::npos;
}

std::string pokerThreeParserNum(const std::string& nums, int64_t type) {
  std::string out;
  // Each comma-separated code becomes one word. For type 123, "010203,111213" gives "A23 JQK".
  for (const auto& code : DLCV::split(nums, ',')) {
    std::string text;
    if (type == 121 || type == 125) {
      text = DLCV::suitName(code);
    } else if (type == 123 || type == 127 || type == 129) {
      const size_t ranks = type == 129 ? 2 : 3;
      // The size test stops at the last full pair, so a short code gives fewer ranks and substr
      // stays in range.
      for (size_t i = 0; i < ranks && 2 * i + 2 <= code.size(); ++i) text += DLCV::cardName(code.substr(2 * i, 2));
    } else if (type >= 131 && type <= 136) {
      text = DLCV::cardName(code.substr(0, 2));
    } else {
      // For the types left, the play's title stands in for the code.
      text = pokerThreeTitle(type).value_or("");
    }
    out += (out.empty() ? "" : " ") + text;
  }
  return out;
}

}  // namespace YRKLTDigitalLotteryCellUtil

// ---------------------------------------------------------------- the view

YRKLTDigitalLotteryCellView::YRKLTDigitalLotteryCellView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

std::shared_ptr<YRKLTDigitalLotteryCellView> YRKLTDigitalLotteryCellView::generateView() {
  return std::make_shared<YRKLTDigitalLotteryCellView>(
      gfx::Rect{0, 0, ui::Screen::main().bounds().width(), commonCellHeight(fnd::Value())});
}

// No value means the type is out of the game's range; layout then writes the summary without a
// name.
std::optional<std::string> YRKLTDigitalLotteryCellView::titleOf(const YRKLTNumberItem& line, int64_t game) {
  namespace U = YRKLTDigitalLotteryCellUtil;
  std::optional<std::string> title;
  switch (game) {
    case 204: title = U::jiangxi11Choose5(line.betTypeId); break;
    case 205: title = U::quickThreeTitle(line.betTypeId); break;
    case 1: case 5: title = U::threeDAndArrangeThree(line.betTypeId); break;
    case 207: title = U::pokerThreeTitle(line.betTypeId); break;
    default: title = U::ordinaryTitle(line.betTypeId, line.isAdd); break;
  }
  if (title && DLCV::isQuick3Banker(line, game)) *title += "胆拖";
  return title;
}

double YRKLTDigitalLotteryCellView::heightOf(const YRKLTNumberItem& line, int64_t game) {
  const auto nums = line.numberStrings();
  const int64_t type = line.betTypeId;
  // One row of 30 for the summary and 30 for each row of balls: 2 rows give 90.
  auto lines = [](int64_t l) { return 30.0 + 30.0 * static_cast<double>(l); };
  auto runLength = [&] {
    int64_t b = 0;
    for (const auto& n : nums) {
      if (n.find(',') == std::string::npos) b += static_cast<int64_t>(n.size());
      else b = 2 * static_cast<int64_t>(DLCV::split(n, ',').size());
    }
    return b;
  };
  // Entries, when there are any, take a row each; otherwise the numbers of both areas are counted,
  // plus 2 for brackets: 2 banker and 8 drag numbers make 12, so 2 rows and a height of 90.
  auto bankerRule = [&] {
    if (!nums.empty()) return lines(static_cast<int64_t>(nums.size()));
    const bool banker = !DLCV::numbersOf(line.prevDan).empty() || !DLCV::numbersOf(line.backDan).empty();
    const int64_t n = static_cast<int64_t>(DLCV::numbersOf(line.prevDan).size() + DLCV::numbersOf(line.prevTuo).size() +
                                           DLCV::numbersOf(line.backDan).size() + DLCV::numbersOf(line.backTuo).size()) +
                      (banker ? 2 : 0);
    return lines(DLCV::ceilDiv(n, 11));
  };
  if (game == 6 || game == 7) return lines(DLCV::ceilDiv(runLength(), 7));
  // 18 characters are nine two-character numbers, the wrap of layout for this game: "0102030405"
  // has 10 and needs one row.
  if (game == 204) return type >= 300 && type <= 399 ? bankerRule() : lines(DLCV::ceilDiv(runLength(), 18));
  // 39 is also the length from which layout breaks the text into two rows; the two must change
  // together.
  if (game == 207)
    return fnd::text::utf16Length(YRKLTDigitalLotteryCellUtil::pokerThreeParserNum(line.prevTuo, type)) < 39 ? 60 : 90;
  if (game == 1 || game == 5) return 60;
  switch (type) {
    case 1: return lines(static_cast<int64_t>(nums.size()));
    case 2:
      if (!nums.empty()) return 30.0 * static_cast<double>(nums.size());
      return lines(DLCV::ceilDiv(
          static_cast<int64_t>(DLCV::numbersOf(line.prevTuo).size() + DLCV::numbersOf(line.backTuo).size()), 11));
    case 3: return bankerRule();
    default: return nums.empty() ? 60 : lines(static_cast<int64_t>(nums.size()));
  }
}

double YRKLTDigitalLotteryCellView::commonCellHeight(const fnd::Value& data) {
  // Takes the dictionary given to updateData or a bare number item, which then names its game
  // itself.
  const fnd::Value item = data.isDictionary() ? data["kDataNumber"] : data;
  auto line = item.objectAs<YRKLTNumberItem>();
  if (!line) return 30;
  const int64_t game = data.isDictionary() ? DLCV::gameOf(data["kDataLTTypeId"]) : DLCV::gameOf(fnd::Value(line->curGameTypeId));
  return heightOf(*line, game);
}

std::vector<YRKLTDigitalLotteryCellView::Item> YRKLTDigitalLotteryCellView::layout(const YRKLTNumberItem& line,
                                                                                  const std::string& result,
                                                                                  int64_t game, double width,
                                                                                  double height) {
  namespace U = YRKLTDigitalLotteryCellUtil;
  std::vector<Item> out;
  const auto nums = line.numberStrings();
  const int64_t type = line.betTypeId;
  // Yuan for one note: 2, or 3 for an added bet.
  const uint64_t perNote = line.isAdd ? 3 : 2;
  uint64_t notes = line.quntity, yuan = 0;
  int ballLines = 0;
  std::optional<double> summaryY;
  bool drawn = true;
  const bool ordinary = game == 2 || game == 3 || game == 4;
  if (ordinary && type == 1) {
    int row = 0;
    for (const auto& entry : nums) {
      DLCV::Flow flow(out, 0);
      // Each entry has its own flow, which starts at the top, so it is moved down past the earlier
      // rows.
      for (int i = 0; i < row; ++i) flow.newLine();
      const auto areas = DLCV::split(entry, '|');
      for (size_t a = 0; a < areas.size(); ++a) {
        const int tag = a == 0 ? 1 : 2;
        for (const auto& n : DLCV::numbersOf(areas[a])) {
          std::string shown = n;
          // Digits above 99 are spread out, "123" as "1 2 3". Nine digits at most are parsed, so a
          // long number cannot overflow.
          if (n.size() > 2 && n.find_first_not_of("0123456789") == std::string::npos && std::stoll(n.substr(0, 9)) > 99) {
            shown.clear();
            for (const auto& c : DLCV::charactersOf(n)) shown += (shown.empty() ? "" : " ") + c;
          }
          // The hit test takes n as it came, not the spread text. The ball widens by 5 per
          // character: 32 for "07", 47 for "1 2 3".
          flow.ball(shown, tag, U::isInResult(n, result, tag),
                    DLCV::kBall + 5.0 * static_cast<double>(fnd::text::utf16Length(shown)));
        }
      }
      ++row;
    }
    ballLines = row;
    yuan = notes * perNote;
  } else if (ordinary && type == 2) {
    DLCV::Flow flow(out, 11);
    for (const auto& n : DLCV::numbersOf(line.prevTuo)) flow.ball(n, 1, U::isInResult(n, result, 1));
    for (const auto& n : DLCV::numbersOf(line.backTuo)) flow.ball(n, 2, U::isInResult(n, result, 2));
    ballLines = flow.linesUsed();
    yuan = notes * perNote;
  } else if (DLCV::isBankerPlay(game, type) || DLCV::isQuick3Banker(line, game)) {
    // Has to be tested before the general branches of games 6, 7, 204, 205 and 207, which would
    // otherwise take these bets and leave the banker numbers out.
    DLCV::Flow flow(out, 11);
    DLCV::bankerAndDrag(flow, line, result);
    ballLines = flow.linesUsed();
    yuan = notes * perNote;
  } else if (game == 6 || game == 7 || game == 204) {
    const bool digits = game != 204;
    // Games 6 and 7 cut an entry into single digits, 204 into pairs: "0102" gives 01 and 02.
    DLCV::Flow flow(out, digits ? 7 : 9);
    bool first = true;
    for (const auto& entry : nums) {
      // The bar between entries is not counted, so a line holds 7 or 9 balls however many bars it
      // has.
      if (!first) flow.uncountedSeparator("|", digits ? 10 : 15, 4);
      first = false;
      if (entry.find(',') != std::string::npos) {
        for (const auto& n : DLCV::numbersOf(entry)) flow.free(n, 1, U::isPaiSanAndFucaiInResult(n, result));
        continue;
      }
      const size_t cut = digits ? 1 : 2;
      for (size_t i = 0; i < entry.size(); i += cut) {
        const std::string n = entry.substr(i, cut);
        flow.ball(n, 1, U::isPaiSanAndFucaiInResult(n, result));
      }
    }
    ballLines = flow.linesUsed();
    yuan = notes * 2;
  } else if (game == 1 || game == 5) {
    DLCV::Flow flow(out, 0);
    for (const auto& c : DLCV::charactersOf(line.curNumsString)) flow.ball(c, 1, U::isPaiSanAndFucaiInResult(c, result));
    // The count is shared out over the entries, 6 notes over 3 giving 2; the test also prevents a
    // division by zero.
    if (!nums.empty()) notes = line.quntity / nums.size();
    yuan = notes * 2;
    // This branch leaves ballLines at 0, which would put the summary at 6 + 0 + 2 = 8, on top of
    // the balls.
    summaryY = 36;
  } else if (game == 205 || game == 207) {
    auto text = [&](const std::string& t, const gfx::Rect& r, gfx::TextAlignment alignment) {
      out.push_back({Item::Kind::Text, t, r, 1, false, alignment});
    };
    const gfx::TextAlignment centre = gfx::TextAlignment::Center;
    summaryY = 32;
    switch (type) {
      case 91:
      case 93: {
        double x = DLCV::kLeft;
        for (const auto& n : DLCV::numbersOf(line.prevTuo)) {
          text(n, {x, DLCV::kTop, DLCV::kBall, DLCV::kBall}, centre);
          x += DLCV::kStep;
        }
        break;
      }
      case 92: text(DLCV::replaced(line.prevTuo, ",", "/"), {DLCV::kLeft, DLCV::kTop, 164, DLCV::kBall}, centre); break;
      case 95: text(DLCV::replaced(line.prevTuo, ",", "/"), {DLCV::kLeft, DLCV::kTop, 107, DLCV::kBall}, centre); break;
      case 94:
      // Runs the numbers together in one cell, "1,2" as "12". Lines with banker numbers have
      // already gone to bankerAndDrag.
      case 98: text(DLCV::replaced(line.prevTuo, ",", ""), {DLCV::kLeft, DLCV::kTop, DLCV::kBall, DLCV::kBall}, centre); break;
      case 96: {
        const std::string t = line.prevTuo + "*";
        text(t, {DLCV::kLeft, DLCV::kTop, 10.0 * static_cast<double>(fnd::text::utf16Length(t)) + 17, DLCV::kBall}, centre);
        break;
      }
      case 97: {
        const std::string t = line.prevTuo + line.backTuo;
        text(t, {DLCV::kLeft, DLCV::kTop, 10.0 * static_cast<double>(fnd::text::utf16Length(t)) + 17, DLCV::kBall}, centre);
        break;
      }
      default: {
        const std::string t = U::pokerThreeParserNum(line.prevTuo, type);
        const double length = static_cast<double>(fnd::text::utf16Length(t));
        // A long text is cut after 38 characters; its rest takes the row at 32, so the summary
        // moves down to 58.
        if (length >= 39) {
          text(fnd::text::utf16Substring(t, 0, 38), {DLCV::kLeft, DLCV::kTop, 10.0 * 38 + 17, DLCV::kBall},
               gfx::TextAlignment::Left);
          text(fnd::text::utf16Substring(t, 38, static_cast<size_t>(length)),
               {DLCV::kLeft, DLCV::kTop + DLCV::kLineStep, 7.0 * length + 17, DLCV::kBall}, gfx::TextAlignment::Left);
          summaryY = 58;
        } else {
          text(t, {DLCV::kLeft, DLCV::kTop, 10.0 * length + 17, DLCV::kBall}, gfx::TextAlignment::Left);
        }
      }
    }
    yuan = notes * 2;
  } else {
    // No branch fits, for instance type 4 of game 2 or an unknown game: the list stays empty, with
    // neither summary nor rule.
    drawn = false;
  }
  if (!drawn) return out;
  const auto title = titleOf(line, game);
  // Three notes of type 2 in game 2, not added, read "复式 3注 6元".
  std::string summary = (title ? *title + " " : std::string()) + std::to_string(notes) + "注 " + std::to_string(yuan) + "元";
  // The summary stays above the bottom line of a row shorter than its balls.
  const double y = summaryY.value_or(DLCV::kTop + DLCV::kLineStep * ballLines + 2);
  // height - 23 lets the 22 high summary end just where the rule begins. One row of balls gives y
  // 34, which a height of 60 leaves as it is.
  out.push_back({Item::Kind::Summary, summary, {DLCV::kLeft + 4, std::min(y, std::max(0.0, height - 23)), width - 20, 22}, 1, false});
  out.push_back({Item::Kind::Line, "", {4, height - 1, std::max(0.0, width - 8), 1}, 1, false});
  return out;
}

void YRKLTDigitalLotteryCellView::updateData(const fnd::Value& data) {
  if (data.sameAs(curData_) && !curData_.isNil()) return;
  curData_ = data;
  numberData_ = data["kDataNumber"].objectAs<YRKLTNumberItem>();
  const fnd::Value result = data["kDataResult"];
  // Without a string the result is empty, and both hit tests then answer false.
  resultData_ = result.isString() ? result.str() : std::string();
  resultGameTypeId_ = DLCV::gameOf(data["kDataLTTypeId"]);
  if (numberData_) numberData_->curGameTypeId = std::to_string(resultGameTypeId_);
  gfx::Rect f = frame();
  // Must be set before drawing, as layout places the summary and the rule from the view's height.
  f.size.height = commonCellHeight(data);
  setFrame(f);
  setNeedsDisplay();
}

std::vector<YRKLTDigitalLotteryCellView::Item> YRKLTDigitalLotteryCellView::items() const {
  if (!numberData_) return {};
  return layout(*numberData_, resultData_, resultGameTypeId_, bounds().width(), bounds().height());
}

void YRKLTDigitalLotteryCellView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Font font = gfx::Font::systemFont(13);
  for (const Item& item : items()) {
    switch (item.kind) {
      case Item::Kind::Ball: {
        const gfx::Color colour = item.area == 2 ? DLCV::kBlue : DLCV::kOrange;
        gfx::Color text = colour;
        if (item.hit) {
          // The disc stays round and centred in a widened ball: a width of 32 puts it 5 in.
          const gfx::Rect disc{item.rect.x() + (item.rect.width() - DLCV::kBall) / 2, item.rect.y(), DLCV::kBall, DLCV::kBall};
          CommonDrawFunc::fillEllipse(ctx, disc, item.area == 2 ? DLCV::kBlue : DLCV::kRed);
          CommonDrawFunc::drawEllipse(ctx, disc, gfx::Color::white());
          text = gfx::Color::white();
        }
        CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, item.text, item.rect, font, text, true,
                                                                      gfx::TextAlignment::Center);
        break;
      }
      case Item::Kind::Separator:
        CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, item.text, item.rect, font, DLCV::kOrange, true,
                                                                      gfx::TextAlignment::Center);
        break;
      case Item::Kind::Text:
        CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, item.text, item.rect, font, DLCV::kOrange, true,
                                                                      item.alignment);
        break;
      case Item::Kind::Summary:
        CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, item.text, item.rect, font, DLCV::kGrey, true,
                                                                      gfx::TextAlignment::Left);
        break;
      case Item::Kind::Line:
        CommonDrawFunc::drawLineX1Y1X2Y2ClrWidth(ctx, item.rect.x(), item.rect.y(), item.rect.x() + item.rect.width(), item.rect.y(),
                                                 DLCV::kRule, 1);
        break;
    }
  }
}

}  // namespace yrk
