#pragma once
// YRKLTDigitalLotteryCellView: one bet line of a number-game plan, drawn as balls with the balls
// the draw holds marked, then the summary "<play> <notes>注 <yuan>元" and a 1-point bottom line.
// Hosted by YRKLTCommonTableCell; its data is {"kDataNumber": the line (YRKLTNumberItem),
// "kDataResult": the draw ("front,..|back,.." or plain digits; empty before the draw),
// "kDataLTTypeId": the game id text}.
//
// Layout by game (balls 22 x 22 at steps of 26 from (12, 6), lines 26 apart):
//   2, 3, 4     play 1 single lines (one per `nums` entry, "front|back"), 2 compound
//               (`prevTuo` then `backTuo`, 11 a line), 3 banker and drag, other plays nothing
//   1, 5        the line's digit string (`curNumsString`), notes = quntity / entries
//   6, 7, 204   plays 300..399 banker and drag; others number runs ("|" between entries, 7 or 9
//               balls a line)
//   205, 207    plays 94 and 98 with a banker: banker and drag, titled "<play>胆拖"; others the
//               Quick3 or Poker3 text, never marked
//   any other   nothing at all, not even the line
// Areas are marked by exact element ("5" does not meet "05"); number runs and digit strings by
// containment in the draw text. Amounts: 2 yuan a note, 3 with the add-on ("追加").
//
// `layout` is the whole drawing as a list of placed items, so a layout is checked without
// pixels; drawRect paints that list. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/View.h"
#include "YRKLTLotteryCells.h"

namespace yrk {

struct YRKLTNumberItem;

namespace YRKLTDigitalLotteryCellUtil {
std::optional<std::string> ordinaryTitle(int64_t code, bool isAdd);
std::optional<std::string> threeDAndArrangeThree(int64_t code);
// Looked up by the code modulo 100; 300..399 add "胆拖".
std::optional<std::string> jiangxi11Choose5(int64_t code);
std::optional<std::string> quickThreeTitle(int64_t code);
std::optional<std::string> pokerThreeTitle(int64_t code);
// Whether the ball is an element of the draw's area (2 the back, any other the front).
bool isInResult(const std::string& ball, const std::string& result, int tag);
// Whether the draw text holds the ball text anywhere.
bool isPaiSanAndFucaiInResult(const std::string& ball, const std::string& result);
// The Poker3 numbers ("," separated codes) of a play as they read ("A23", "黑桃 方块", ...).
std::string pokerThreeParserNum(const std::string& nums, int64_t type);
}  // namespace YRKLTDigitalLotteryCellUtil

class YRKLTDigitalLotteryCellView : public ui::View, public YRKLTMainViewDelegate {
  FND_CLASS(YRKLTDigitalLotteryCellView)

 public:
  struct Item {
    enum class Kind { Ball, Separator, Text, Summary, Line };
    Kind kind = Kind::Ball;
    std::string text;
    gfx::Rect rect;
    int area = 1;  // balls: 1 front, 2 back
    bool hit = false;
    gfx::TextAlignment alignment = gfx::TextAlignment::Center;  // texts
  };

  explicit YRKLTDigitalLotteryCellView(const gfx::Rect& frame = {});
  static std::shared_ptr<YRKLTDigitalLotteryCellView> generateView();
  static double commonCellHeight(const fnd::Value& data);
  static double heightOf(const YRKLTNumberItem& line, int64_t game);
  // The drawing of the line against the draw in a view `width` wide and `height` high.
  static std::vector<Item> layout(const YRKLTNumberItem& line, const std::string& result, int64_t game, double width,
                                  double height);
  // The play's title and the summary's notes and yuan.
  static std::optional<std::string> titleOf(const YRKLTNumberItem& line, int64_t game);

  void updateData(const fnd::Value& data) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  // What the last update lays out (empty before data).
  std::vector<Item> items() const;

 private:
  fnd::Value curData_;
  std::shared_ptr<YRKLTNumberItem> numberData_;
  std::string resultData_;
  int64_t resultGameTypeId_ = 0;
};

}  // namespace yrk
