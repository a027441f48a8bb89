// 11-select-5's plays, counting, the direct plays' one-position rule, line texts, random picks,
// bet objects and bet-type names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Foundation/Json.h"
#include "YRKLTDigitalTicketData.h"
#include "YRKLTElevenSelectFiveRules.h"

namespace yrk {
namespace YRKLTElevenSelectFiveRules_test {

using namespace YRKLTElevenSelectFive;

// Rows of the given numbers (1..11).
YRKLTSelectionMap rows(std::initializer_list<std::initializer_list<int>> numbers) {
  std::string line;
  // A flag is needed because the text is still empty after an empty first row: {{}, {}, {}} must
  // become " |  | ", with both separators, to parse as three rows.
  bool first = true;
  for (const auto& row : numbers) {
    if (!first) line += " | ";
    first = false;
    std::string part;
    for (int n : row) part += (part.empty() ? "" : " ") + std::to_string(n);
    line += part;
  }
  // The maps come from the real parser, so a fault in parseLine would also show up in the counting
  // and removal tests. Unpadded numbers such as "4" are fine there.
  return parseLine(line);
}

// Each case ties together the menu table, the configuration's record, the order code and the
// layout, so changing a play in only one of them fails here.
TEST(ElevenSelectFivePlays, MenuRecordsAndOrderCodes) {
  struct Case {
    int menu, buyType;
    const char* name;
    int rows, lowNum, missKey, usage, code;
    const char* hint;
  };
  const Case cases[] = {
      {0, 12, "任选二", 1, 2, 5, 4521, 62, "至少选择2个球"},   {1, 6, "任选三", 1, 3, 5, 4522, 65, "至少选择3个球"},
      {2, 5, "任选四", 1, 4, 5, 4523, 68, "至少选择4个球"},    {3, 4, "任选五", 1, 5, 5, 4524, 69, "至少选择5个球"},
      {4, 10, "任选六", 1, 6, 5, 4525, 70, "至少选择6个球"},   {5, 11, "任选七", 1, 7, 5, 4526, 71, "至少选择7个球"},
      {6, 9, "任选八", 1, 8, 5, 4527, 72, "至少选择8个球"},    {7, 13, "前一", 1, 1, 0, 4528, 61, "至少选择1个球"},
      {8, 7, "前二直选", 2, 1, 1, 4539, 63, "每位至少选择1个球"}, {9, 14, "前三直选", 3, 1, 3, 4531, 66, "每位至少选择1个球"},
      {10, 8, "前二组选", 1, 2, 2, 4530, 64, "至少选择2个球"}, {11, 15, "前三组选", 1, 3, 4, 4532, 67, "至少选择3个球"},
  };
  // Stops the test on a wrong size, since playMenu()[7] is indexed further down.
  ASSERT_EQ(playMenu().size(), 12u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(buyTypeOfMenu(c.menu), c.buyType);
    const auto r = configWith(c.buyType);
    EXPECT_EQ(r.buyTypeStr, c.name);
    EXPECT_EQ(r.rowNum, c.rows);
    EXPECT_EQ(r.lowNum, c.lowNum);
    EXPECT_EQ(r.missDataKey, c.missKey);
    EXPECT_EQ(r.curSelectIndex, c.menu);
    EXPECT_EQ(r.FunctionCountIndex, c.usage);
    EXPECT_EQ(sscGameType(c.buyType), c.code);
    EXPECT_EQ(hintOf(r), c.hint);
    // hintOf builds a text from the least count when the record has no hint, and for many plays
    // that text would be identical. Reading the optional directly shows that the record itself
    // carries it.
    EXPECT_EQ(r.alterInfo.value_or("(none)"), c.hint) << "the record carries the filled hint";
    EXPECT_EQ(layoutFor(c.buyType).size(), static_cast<size_t>(c.rows));
  }
  // The menu title is longer than the record's name for this play, which the table above lists as
  // "前一".
  EXPECT_EQ(playMenu()[7], "前一直选");
  EXPECT_FALSE(buyTypeOfMenu(12));
  EXPECT_FALSE(buyTypeOfMenu(-1));
  // Plays outside 4 to 15 are ordered as 任选二.
  for (int other : {0, 1, 3, 16, 99}) EXPECT_EQ(sscGameType(other), 62) << other;
  // Position rows are titled and laid out six a line; the others seven, untitled.
  EXPECT_EQ(layoutFor(14)[2].rowTitle, "百位");
  EXPECT_EQ(layoutFor(13)[0].rowTitle, "万位");
  EXPECT_EQ(layoutFor(14)[0].perLine(), 6);
  EXPECT_EQ(layoutFor(4)[0].rowTitle, "");
  EXPECT_EQ(layoutFor(4)[0].perLine(), 7);
  EXPECT_EQ(layoutFor(4)[0].balls(), 11);
}

TEST(ElevenSelectFiveCounting, NotesAndStates) {
  struct Case {
    int buyType;
    YRKLTSelectionMap map;
    int state;
    uint64_t notes;
  };
  // The expected notes are combinations or products: C(7, 5) = 21, C(11, 8) = 165, C(4, 3) = 4,
  // and 2 * 2 * 3 = 12 for three position rows. State 1 covers both too few picks in a single row
  // and a position row left empty.
  const Case cases[] = {
      {4, rows({{1, 2, 3, 4, 5, 6, 7}}), 2, 21},   // any five of seven
      {4, rows({{1, 2, 3, 4}}), 1, 0},             // short
      {4, rows({{}}), 0, 0},
      {4, rows({{1, 2, 3, 4, 5}}), 2, 1},
      {12, rows({{1, 2, 3}}), 2, 3},
      {9, rows({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}), 2, 165},
      {13, rows({{4, 9}}), 2, 2},
      {7, rows({{1, 2}, {3, 4, 5}}), 2, 6},        // front-2 direct: the rows' product
      {7, rows({{1}, {}}), 1, 0},
      {14, rows({{1}, {2}, {3}}), 2, 1},
      {14, rows({{1, 2}, {3, 4}, {5, 6, 7}}), 2, 12},
      {14, rows({{1}, {}, {3}}), 1, 0},
      {14, rows({{}, {}, {}}), 0, 0},
      {8, rows({{1, 2, 3}}), 2, 3},
      {15, rows({{1, 2, 3, 4}}), 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buyType);
    const auto count = countMoney(c.buyType, c.map);
    EXPECT_EQ(count.state, c.state);
    EXPECT_EQ(count.notes, c.notes);
  }
}

TEST(ElevenSelectFiveDirect, ANumberSitsInOnePosition) {
  // 01 and 02 first, then 02 in the second position: 02 leaves the first.
  auto map = rows({{1, 2}, {2}});
  // The ball argument is zero-based, so 1 means number 02, just chosen in row 1. The result 0 is
  // the cleared row; an empty optional would not compare equal to 0.
  EXPECT_EQ(removeRepeat(7, map, 1, 1, 2), 0);
  EXPECT_EQ(lineText(7, map), "01 | 02");
  // Before the removal the rows held 2 and 1 picks, which would have counted as 2 notes.
  EXPECT_EQ(countMoney(7, map).notes, 1u);

  // Only the first other row holding it is cleared; rows without cells are not looked at.
  auto three = rows({{5}, {4, 5}, {5}});
  // Ball 4 is number 05, held by rows 0 and 2 besides the chosen row 1. The search ends at row 0,
  // so row 2 keeps its 05.
  EXPECT_EQ(removeRepeat(14, three, 1, 4, 3), 0);
  EXPECT_EQ(lineText(14, three), " | 04 05 | 05");
  auto limited = rows({{1}, {2}, {3}});
  // Number 03 sits in row 2, but a row limit of 2 ends the search after row 1, so nothing is found
  // or changed.
  EXPECT_FALSE(removeRepeat(14, limited, 0, 2, 2));
  EXPECT_EQ(lineText(14, limited), "01 | 02 | 03");
  // Group plays keep every number.
  auto group = rows({{1, 2}});
  EXPECT_FALSE(removeRepeat(8, group, 0, 0, 1));
}

TEST(ElevenSelectFiveLines, TextsParseBackAndRandomPicks) {
  // Picks are held as bits, so the order of choosing is lost and the text comes out ascending.
  EXPECT_EQ(lineText(4, rows({{11, 1, 7}})), "01 07 11");
  EXPECT_EQ(lineText(14, rows({{10}, {2, 3}, {11}})), "10 | 02 03 | 11");
  EXPECT_EQ(lineText(7, parseLine("03 | 08")), "03 | 08");
  // Numbers outside 01..11 are dropped on reading.
  EXPECT_EQ(lineText(4, parseLine("00 05 12 05")), "05");

  // The picks are random, so the loop checks properties that must hold for any draw, not
  // particular numbers.
  for (int i = 0; i < 30; ++i) {
    const auto pick = randomSelection(14);
    // Collects the picked positions of all rows. With one pick in each of three rows, the set
    // reaches size 3 only when no number repeats.
    std::set<int> seen;
    for (int r = 0; r < 3; ++r) {
      ASSERT_EQ(pick.at(std::to_string(r))->selectedNum, 1);
      for (int b = 0; b < 11; ++b)
        if (pick.at(std::to_string(r))->isSelected(b)) seen.insert(b);
    }
    EXPECT_EQ(seen.size(), 3u);  // all different
    EXPECT_EQ(countMoney(14, pick).notes, 1u);
    // Play 9 needs eight numbers, and exactly eight are drawn: C(8, 8) = 1.
    EXPECT_EQ(countMoney(9, randomSelection(9)).notes, 1u);
  }

  const auto five = randomLine(4);
  EXPECT_EQ(five->buyType, 4);
  EXPECT_EQ(five->selectCount, 1);
  const auto n = five->selectedNumStr;
  // Five two-digit numbers and four blanks make 14 characters. The loop below relies on this fixed
  // width, stepping 3 characters from one number to the next; with two digits each, comparing
  // texts orders them like numbers.
  ASSERT_EQ(n.size(), 14u) << n;
  for (size_t i = 0; i + 3 < n.size(); i += 3) EXPECT_LT(n.substr(i, 2), n.substr(i + 3, 2)) << n;
  EXPECT_EQ(five->priceResultStr, "任选五  单式  1注 2元");
  const auto front = randomLine(7);
  // Two digits, the three-character separator and two digits make 7, which fixes the offsets 0, 2
  // and 5 used below.
  ASSERT_EQ(front->selectedNumStr.size(), 7u);
  EXPECT_EQ(front->selectedNumStr.substr(2, 3), " | ");
  EXPECT_NE(front->selectedNumStr.substr(0, 2), front->selectedNumStr.substr(5, 2));
  EXPECT_EQ(makeLine("01 02 03", 3, 12)->priceResultStr, "任选二  复式  3注 6元");
  EXPECT_EQ(makeLine("01 02", 0, 12)->priceResultStr, "任选二  单式  0注 0元") << "no notes is no compound line";
}

TEST(ElevenSelectFiveOrder, BetObjects) {
  struct Case {
    const char* numbers;
    int notes, buyType;
    const char* object;  // none: no object
  };
  // The objects are compared as exact text, including the blank after the "__type" colon, which a
  // comparison of parsed values would miss. The raw strings keep the quotes readable.
  const Case cases[] = {
      {"01 04 07 09 11", 1, 4,
       R"({"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":69,"BetCount":1,"Nums":["01,04,07,09,11"]})"},
      {"03 | 08", 1, 7, R"({"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":63,"BetCount":1,"Nums":["03,08"]})"},
      {"01 02 03", 3, 12,
       R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":62,"BetCount":3,"WanNums":"010203"})"},
      {"01 05 | 02", 2, 7,
       R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":63,"BetCount":2,"WanNums":"0105","QianNums":"02"})"},
      {"01 02 | 03 | 04 05", 4, 14,
       R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":66,"BetCount":4,"WanNums":"0102","QianNums":"03","BaiNums":"0405"})"},
      {"01 02 03", 3, 8,
       R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":64,"BetCount":3,"WanNums":"010203","QianNums":""})"},
      {"01 02 03 04", 4, 15,
       R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":67,"BetCount":4,"WanNums":"01020304","QianNums":"","BaiNums":""})"},
      // A direct line without its positions keeps the fields, empty.
      {"01 02", 2, 7,
       R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":63,"BetCount":2,"WanNums":"","QianNums":""})"},
      {"01 02", 0, 4, nullptr},
  };
  // The note count is handed to makeLine as given, not computed from the numbers, so a case can
  // pair a text with any count, such as zero notes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbers);
    const auto line = makeLine(c.numbers, static_cast<uint64_t>(c.notes), c.buyType);
    const auto object = betObject(*line);
    if (!c.object) {
      EXPECT_FALSE(object);
      continue;
    }
    ASSERT_TRUE(object);
    EXPECT_EQ(*object, c.object);
    // Equal text alone would not reveal an expected string that is itself malformed, so the object
    // is also parsed.
    EXPECT_TRUE(fnd::json::parse(*object).isDictionary());
  }
  // Lines without notes leave no object and no separator.
  const auto description = betDescription(
      {makeLine("01 02", 0, 12), makeLine("03 | 08", 1, 7), makeLine("", 0, 4), makeLine("01 02 03 04 05", 1, 4)});
  const auto list = fnd::json::parse(description);
  ASSERT_TRUE(list.isArray()) << description;
  // Four lines go in, and the first and third have no notes. Skipping one at the start and one in
  // the middle covers both a leading and a doubled separator.
  EXPECT_EQ(list.count(), 2u);
  EXPECT_EQ(betDescription({}), "[]");
  // A quote in a line stays inside its text value.
  const auto hostile = betObject(*makeLine("01\",\"Evil\":\"1", 1, 4));
  ASSERT_TRUE(hostile);
  // With one note the text goes into "Nums". If its quotes were written unescaped, they would end
  // the value early and "Evil" would appear as a key of its own.
  const auto parsed = fnd::json::parse(*hostile);
  EXPECT_TRUE(parsed["Evil"].isNil());
}

TEST(ElevenSelectFiveOrder, BetTypeNames) {
  EXPECT_FALSE(betTypeName({}));
  EXPECT_EQ(betTypeName({makeLine("01 02 03 04 05", 1, 4), makeLine("01 02 03", 1, 6)}), "混合");
  // The note counts differ, 1 and 2, but only the play decides whether lines are mixed. The name
  // for play 13 is also not the one in its record.
  EXPECT_EQ(betTypeName({makeLine("01", 1, 13), makeLine("02 03", 2, 13)}), "任选前一");
  EXPECT_EQ(betTypeName({makeLine("01 02 03 04 05", 1, 4)}), "任选五");
  EXPECT_EQ(betTypeName({makeLine("01 | 02", 1, 7), makeLine("03 | 04", 1, 7)}), "前二直选");
}

}  // namespace YRKLTElevenSelectFiveRules_test
}  // namespace yrk
