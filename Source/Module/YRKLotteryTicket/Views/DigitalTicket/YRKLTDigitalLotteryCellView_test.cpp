// A plan's number line as drawn: which balls the draw marks in each game family, the summary's
// play, notes and yuan, the row heights, the Poker3 texts, and games that draw nothing.
#include "YRKLTDigitalLotteryCellView.h"

#include <gtest/gtest.h>

#include "YRKLTPlanReplies.h"

namespace yrk {
namespace YRKLTDigitalLotteryCellView_test {

namespace U = YRKLTDigitalLotteryCellUtil;
using Item = YRKLTDigitalLotteryCellView::Item;

// The fields of a bet line that the cases vary, in the order their brace lists fill them: play,
// entries, the banker and drag texts of both areas, then notes, add-on and digit string. The lists
// are positional, so a field put in the middle would shift the values of the cases below; a new
// one belongs at the end.
struct Line {
  int type = 1;
  std::vector<std::string> nums{};
  std::string prevDan{}, prevTuo{}, backDan{}, backTuo{};
  uint32_t quntity = 1;
  bool isAdd = false;
  std::string curNums{};
};

// Copies the case into the item the view reads. `nums` becomes an array even when the case has no
// entries, so such a line carries an empty array rather than a null value.
std::shared_ptr<YRKLTNumberItem> make(const Line& l) {
  auto item = std::make_shared<YRKLTNumberItem>();
  item->betTypeId = l.type;
  item->nums = fnd::Value::array();
  for (const auto& n : l.nums) item->nums.append(n);
  item->prevDan = l.prevDan;
  item->prevTuo = l.prevTuo;
  item->backDan = l.backDan;
  item->backTuo = l.backTuo;
  item->quntity = l.quntity;
  item->isAdd = l.isAdd;
  item->curNumsString = l.curNums;
  return item;
}

// "text" for a plain ball, "text*" for a marked front ball, "text#" for a marked back ball,
// separators as they stand, the summary last.
std::string drawing(const std::vector<Item>& items) {
  std::string out;
  for (const auto& i : items) {
    // The bottom line is left out so that a layout with no items gives "", the expected text of
    // the cases that draw nothing. The test checks that line on its own.
    if (i.kind == Item::Kind::Line) continue;
    if (!out.empty()) out += ' ';
    out += i.text;
    if (i.kind == Item::Kind::Ball && i.hit) out += i.area == 2 ? "#" : "*";
  }
  return out;
}

TEST(LotteryBetLineView, MarksTheDrawAndSumsEachFamily) {
  // Each expected text covers the whole drawing, so a wrong mark, order, title or amount fails the
  // same comparison. Two amounts worked out: the add-on compound has 5 notes at 3 yuan, 15; the 3D
  // line has `quntity` 6 over 3 entries, so 2 notes at 2 yuan, 4.
  struct Case {
    const char* what;
    int64_t game;
    Line line;
    std::string result, expected;
  } cases[] = {
      {"double colour ball single", 2, {1, {"01,05,12,20,28,30|07"}}, "01,05,13,21,28,33|07",
       "01* 05* 12 20 28* 30 07# 单式 1注 2元"},
      // The back area is tested against the back of the draw only.
      {"a back ball in the front of the draw", 2, {1, {"01,02,03,04,05,06|01"}}, "01,09,10,11,12,13|16",
       "01* 02 03 04 05 06 01 单式 1注 2元"},
      {"big happy add-on compound", 4, {2, {}, "", "01,02,03,04,05,06", "", "01,02", 5, true}, "",
       "01 02 03 04 05 06 01 02 追加 5注 15元"},
      {"seven happy banker", 3, {3, {}, "01,02", "03,04", "", "", 2}, "02,04,09",
       "( 01 02* ) 03 04* 胆拖 2注 4元"},
      // "5" does not meet "05" in an area; a digit line tests containment.
      {"area test is exact", 2, {1, {"5|7"}}, "05,06,07,08,09,10|07", "5 7 单式 1注 2元"},
      {"3D digits by containment", 1, {1, {"112", "345", "678"}, "", "", "", "", 6, false, "112"}, "1,2,9",
       "1* 1* 2* 直选单式 2注 4元"},
      {"rank five runs", 6, {1, {"1", "23", "4", "5", "6"}, "", "", "", "", 2}, "11",
       "1* | 2 3 | 4 | 5 | 6 单式 2注 4元"},
      {"11-select-5 runs", 204, {65, {"010203"}, "", "", "", "", 1}, "01,02,07,08,09", "01* 02* 03 任选三 1注 2元"},
      {"11-select-5 banker", 204, {365, {}, "01", "02,03", "", "", 2}, "", "( 01 ) 02 03 任选三胆拖 2注 4元"},
      {"Quick3 banker", 205, {94, {}, "1", "2,3", "", "", 2}, "1,2,3", "( 1* ) 2* 3* 三不同号胆拖 2注 4元"},
      {"Quick3 run together", 205, {94, {}, "", "1,2,3", "", "", 1}, "1,2,3", "123 三不同号 1注 2元"},
      {"Poker3 straight", 207, {123, {}, "", "010203", "", "", 1}, "", "A23 顺子 1注 2元"},
      {"an empty draw marks nothing", 2, {1, {"01,02|03"}}, "", "01 02 03 单式 1注 2元"},
      {"a game outside the families", 101, {1, {"3,1,0"}}, "3,1,0", ""},
      {"an ordinary play outside the table", 2, {9, {"01|02"}}, "01|02", ""},
  };
  for (const auto& c : cases) {
    auto line = make(c.line);
    const auto items = YRKLTDigitalLotteryCellView::layout(*line, c.result, c.game, 375,
                                                           YRKLTDigitalLotteryCellView::heightOf(*line, c.game));
    EXPECT_EQ(drawing(items), c.expected) << c.what;
    // The bottom line must be the last item: FramesOfARowAt375 finds it with back() and takes the
    // item before it as the summary. The empty check comes first because back() needs an item.
    const bool ruled = !items.empty() && items.back().kind == Item::Kind::Line;
    EXPECT_EQ(ruled, !c.expected.empty()) << c.what << ": the bottom line comes with the drawing";
  }
}

// The expected heights are 30 plus 30 for each line of balls: 60 for one, 90 for two. Some cases
// stand at a break: nine 11-select-5 balls fit one line and ten need two, and the compound's 12 +
// 2 balls pass the 11 of a line.
TEST(LotteryBetLineView, RowHeightsFollowTheLines) {
  struct Case {
    const char* what;
    int64_t game;
    Line line;
    double height;
  } cases[] = {
      {"two single lines", 2, {1, {"01|02", "03|04"}}, 90},
      {"a compound of 14 balls", 2, {2, {}, "", "01,02,03,04,05,06,07,08,09,10,11,12", "", "01,02"}, 90},
      {"a compound carried as lines", 2, {2, {"a", "b"}}, 60},
      {"a banker of 10 numbers with its parentheses", 2, {3, {}, "01,02", "03,04,05,06,07", "", "08,09,10"}, 90},
      {"3D", 1, {1, {"123"}}, 60},
      {"seven star of 8 digits", 7, {1, {"1", "2", "3", "4", "5", "6", "78"}}, 90},
      {"11-select-5 of nine balls", 204, {62, {"010203040506070809"}}, 60},
      {"11-select-5 of ten balls", 204, {62, {"01020304050607080910"}}, 90},
      {"a short Poker3 text", 207, {123, {}, "", "010203"}, 60},
      {"an unknown play without lines", 2, {9, {}}, 60},
  };
  for (const auto& c : cases) EXPECT_EQ(YRKLTDigitalLotteryCellView::heightOf(*make(c.line), c.game), c.height) << c.what;
  // With no data there is no line to measure; 30 is also the height generateView starts with.
  EXPECT_EQ(YRKLTDigitalLotteryCellView::commonCellHeight(fnd::Value()), 30);
}

TEST(LotteryBetLineView, TitlesHitTestsAndPoker3Texts) {
  EXPECT_EQ(U::ordinaryTitle(3, false), "胆拖");
  EXPECT_EQ(U::ordinaryTitle(2, true), "追加");
  EXPECT_EQ(U::ordinaryTitle(4, false), std::nullopt);
  EXPECT_EQ(U::threeDAndArrangeThree(12), "组选组三");
  // 165 modulo 100 is 65, the play titled the same way in the layout cases above. In the next
  // check 372 gives 72, and its place in 300..399 adds the banker suffix.
  EXPECT_EQ(U::jiangxi11Choose5(165), "任选三");
  EXPECT_EQ(U::jiangxi11Choose5(372), "任选八胆拖");
  EXPECT_EQ(U::quickThreeTitle(98), "二不同号");
  EXPECT_EQ(U::pokerThreeTitle(136), "任选六");
  EXPECT_FALSE(U::isInResult("5", "05,06|07", 1));
  EXPECT_TRUE(U::isInResult("07", "05,06|07", 2));
  // With no "|" in the draw there is no back area, so tag 2 finds nothing although the front holds
  // "07".
  EXPECT_FALSE(U::isInResult("07", "05,07", 2)) << "a draw without a back area";
  EXPECT_FALSE(U::isInResult("05", "", 1));
  EXPECT_TRUE(U::isPaiSanAndFucaiInResult("1", "11"));
  EXPECT_FALSE(U::isPaiSanAndFucaiInResult("1", ""));
  EXPECT_EQ(U::pokerThreeParserNum("S,D", 121), "黑桃 方块");
  EXPECT_EQ(U::pokerThreeParserNum("X", 125), "");
  // Codes run together are read two digits at a time: 11, 12, 13 give J, Q, K.
  EXPECT_EQ(U::pokerThreeParserNum("111213", 127), "JQK");
  // 01 and 14 both read as the ace.
  EXPECT_EQ(U::pokerThreeParserNum("0114", 129), "AA");
  EXPECT_EQ(U::pokerThreeParserNum("13,05", 131), "K 5");
  // Play 122 has a text of its own when the line carries no numbers.
  EXPECT_EQ(U::pokerThreeParserNum("", 122), "同花包选");
}

TEST(LotteryBetLineView, UpdateSetsTheGameAndHeightOnce) {
  auto view = YRKLTDigitalLotteryCellView::generateView();
  EXPECT_EQ(view->frame().height(), 30);
  // Two entries make two lines of balls, so the update has to take the height from 30 to 90.
  auto line = make({1, {"01,02|03", "04,05|06"}});
  const fnd::Value data = fnd::Value::dictionary({{"kDataNumber", fnd::Value(std::static_pointer_cast<fnd::Object>(line))},
                                                  {"kDataResult", "01,09|06"},
                                                  {"kDataLTTypeId", "2"}});
  view->updateData(data);
  // The game id is written into the very item passed in the data, so every holder of that line
  // sees it after the update.
  EXPECT_EQ(line->curGameTypeId, "2");
  EXPECT_EQ(view->frame().height(), 90);
  EXPECT_EQ(drawing(view->items()), "01* 02 03 04 05 06# 单式 1注 2元");
}

TEST(LotteryBetLineView, FramesOfARowAt375) {
  // The first two balls, the summary and the bottom line of a row 375 wide, given its data.
  struct Case {
    const char* what;
    const char* game;
    Line line;
    // Balls follow each other by their own width and a gap of 4: 12 + 22 + 4 = 38 for single
    // digits, 12 + 32 + 4 = 48 for two-digit texts. A parenthesis is 11 wide with no gap after it,
    // so the first banker ball stands at 23.
    gfx::Rect first, second, summary;
    double height;
  } cases[] = {
      {"3D digits", "1", {1, {"123"}, "", "", "", "", 2, false, "123"}, {12, 6, 22, 22}, {38, 6, 22, 22},
       {16, 36, 355, 22}, 60},
      {"a single line's balls widen with their text", "2", {1, {"01,02|03"}}, {12, 6, 32, 22}, {48, 6, 32, 22},
       {16, 34, 355, 22}, 60},
      {"banker and drag", "3", {3, {}, "01", "02,03"}, {12, 6, 11, 22}, {23, 6, 22, 22}, {16, 34, 355, 22}, 60},
      {"Quick3 sums", "205", {91, {"4,5"}, "", "4,5"}, {12, 6, 22, 22}, {38, 6, 22, 22}, {16, 32, 355, 22}, 60},
      {"a Poker3 text on two lines", "207", {121, {}, "", "S,R,P,D,S,R,P,D,S,R,P,D,S,R"}, {12, 6, 397, 22},
       {12, 32, 304, 22}, {16, 58, 355, 22}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto view = std::make_shared<YRKLTDigitalLotteryCellView>(gfx::Rect{0, 0, 375, 30});
    view->updateData(fnd::Value::dictionary({{"kDataNumber", fnd::Value(std::static_pointer_cast<fnd::Object>(make(c.line)))},
                                             {"kDataResult", ""},
                                             {"kDataLTTypeId", c.game}}));
    EXPECT_EQ(view->frame(), (gfx::Rect{0, 0, 375, c.height}));
    const auto items = view->items();
    // Asserted rather than expected, because the checks below index the first two items and the
    // last two, which a shorter list would not have.
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].rect, c.first);
    EXPECT_EQ(items[1].rect, c.second);
    EXPECT_EQ(items[items.size() - 2].kind, Item::Kind::Summary);
    EXPECT_EQ(items[items.size() - 2].rect, c.summary);
    // Inset by 4 on both sides, 375 - 8 = 367, and placed in the last point of the height: y 59 in
    // a row of 60.
    EXPECT_EQ(items.back().rect, (gfx::Rect{4, c.height - 1, 367, 1}));
  }
}

}  // namespace YRKLTDigitalLotteryCellView_test
}  // namespace yrk
