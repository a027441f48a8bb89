// The number games' records, configuration, counting, line texts, bet objects and order
// arithmetic.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalTicketData.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace YRKLTBallGameRules_test {

using namespace YRKLTBallGames;

// Row keys are "0", "1" and so on in argument order, and each row holds balls 0 to n-1, so {6, 1}
// gives bits 0 to 5 in row "0" and bit 0 in row "1". A count of 0 still creates an empty cell,
// which is a different input from leaving the row out, as {6} does for row "1".
YRKLTSelectionMap selection(std::initializer_list<int> counts) {
  YRKLTSelectionMap map;
  int row = 0;
  for (int n : counts) {
    auto cell = std::make_shared<YRKLTDigitalTicketsCellData>();
    for (int i = 0; i < n; ++i) cell->coverSelectIndex(i);
    map[std::to_string(row++)] = cell;
  }
  return map;
}

// The template filled the way the order format fills it, with its escapes removed: what the
// description reads once the order's text value is read.
std::string filled(int game, int selector, std::initializer_list<fnd::FormatArg> args) {
  // Calling value() throws when the game has no template for this selector, so a wrong selector in
  // a test fails loudly instead of comparing against an empty text.
  std::string t = YRKLTDigitalTicketConfig::getIssueStrWith(game, selector).value();
  std::string unescaped;
  for (size_t i = 0; i < t.size(); ++i) {
    // Only a backslash directly before a quote is dropped. The template is stored one string level
    // deeper than the bet object, so \" there stands for a plain quote here, while a backslash
    // before another character is kept.
    if (t[i] == '\\' && i + 1 < t.size() && t[i + 1] == '"') continue;
    unescaped += t[i];
  }
  return fnd::formatArgs(unescaped, args.begin(), args.size());
}

TEST(DigitalCellData, ReadsWritesAndToggles) {
  YRKLTDigitalTicketsCellData fresh;
  EXPECT_EQ(fresh.getSelectStr(), "");
  EXPECT_EQ(fresh.getVirudSelectStr(), "");

  // With startIndex 1 a number sits one bit below its value: 3 goes to bit 2 and 7 to bit 6.
  // Reading the row back adds the start again and pads to two digits.
  YRKLTDigitalTicketsCellData row;
  row.startIndex = 1;
  row.setDataWith("3 7");
  EXPECT_EQ(row.selectFlag, (1 << 2) | (1 << 6));
  EXPECT_EQ(row.selectedNum, 2);
  EXPECT_EQ(row.getSelectStr(), "03 07");
  // The zero goes by position (below the tenth), not by number: from 1 the tenth reads "10";
  // from 0 the ninth and tenth read "08 9".
  YRKLTDigitalTicketsCellData fromOne;
  fromOne.startIndex = 1;
  fromOne.selectedAllNum = 33;
  fromOne.setDataWith("9 10");
  EXPECT_EQ(fromOne.getSelectStr(), "09 10");
  YRKLTDigitalTicketsCellData fromZero;
  fromZero.selectedAllNum = 10;
  fromZero.setDataWith("8 9");
  EXPECT_EQ(fromZero.getSelectStr(), "08 9");

  YRKLTDigitalTicketsCellData twice;
  twice.setDataWith("5 5");
  EXPECT_EQ(twice.selectFlag, 1 << 5);
  EXPECT_EQ(twice.selectedNum, 2);

  // coverSelectIndex toggles, so a second call on the same ball takes it out again and lowers the
  // count. Code that fills a cell must not call it twice for one ball.
  YRKLTDigitalTicketsCellData toggled;
  toggled.coverSelectIndex(4);
  toggled.coverSelectIndex(4);
  EXPECT_EQ(toggled.selectFlag, 0);
  EXPECT_EQ(toggled.selectedNum, 0);

  // The selection is a 64-bit flag, so a row of 65 balls has no bit for its last one. The text is
  // then empty, even though ball 1 was picked.
  YRKLTDigitalTicketsCellData wide;
  wide.selectedAllNum = 65;
  wide.coverSelectIndex(1);
  EXPECT_EQ(wide.getVirudSelectStr(), "");
}

TEST(DigitalTicketConfig, RowsTemplatesAndWriter) {
  for (int game : {1, 5, 6, 7, 205}) EXPECT_EQ(YRKLTDigitalTicketConfig::getCellRowNum(game), 10) << game;
  EXPECT_EQ(YRKLTDigitalTicketConfig::getCellRowNum(2), 34);
  EXPECT_EQ(YRKLTDigitalTicketConfig::getCellRowNum(204), 11);
  // The accepted selectors depend on the game: 2 has no template at 3 while game 3 still answers
  // at 7. Callers have to test the optional before they use it.
  EXPECT_FALSE(YRKLTDigitalTicketConfig::getIssueStrWith(205, 0));
  EXPECT_FALSE(YRKLTDigitalTicketConfig::getIssueStrWith(2, 3));
  EXPECT_FALSE(YRKLTDigitalTicketConfig::getIssueStrWith(4, -1));
  EXPECT_TRUE(YRKLTDigitalTicketConfig::getIssueStrWith(3, 7));

  // Bits 0, 2 and 10 read as 1, 3 and 11 because the start is 1. The fifth argument limits how
  // many numbers are written, counted from the lowest: 3 writes them all, 2 stops after 03, and 0
  // gives an empty text.
  const int64_t mask = (1 << 0) | (1 << 2) | (1 << 10);
  EXPECT_EQ(YRKLTDigitalTicketConfig::getIssueSelectStrWithFlag(mask, true, 1, 11, 3, " "), "01 03 11");
  EXPECT_EQ(YRKLTDigitalTicketConfig::getIssueSelectStrWithFlag(mask, true, 1, 11, 2, " "), "01 03");
  EXPECT_EQ(YRKLTDigitalTicketConfig::getIssueSelectStrWithFlag(mask, true, 1, 11, 0, " "), "");
  // A range of 65 does not fit the 64-bit mask and gives no value at all, which callers can tell
  // apart from the empty text of a zero limit.
  EXPECT_FALSE(YRKLTDigitalTicketConfig::getIssueSelectStrWithFlag(mask, true, 1, 65, 3, " "));
}

TEST(DigitalTicketConfig, PlayTables) {
  using C = YRKLTDigitalTicketConfig;
  struct Row {
    YrkltDigitalBuyTypeData data;
    int buyType;
    const char* name;
    int lowNum, rowNum, missDataKey, curSelectIndex, functionCountIndex;
    const char* hint;
  };
  // The hint follows from two other fields: its number is lowNum, and plays with more than one row
  // use the wording for each position. 任选五 has lowNum 5 and one row, so it asks for at least 5
  // balls; 前二直选 has two rows and asks for 1 in each. Play 3 has no entry in the table, so its
  // fields stay zero and its hint asks for 0.
  const Row rows[] = {
      {C::getElevenSelectFiveConfigWith(4), 4, "任选五", 5, 1, 5, 3, 4524, "至少选择5个球"},
      {C::getElevenSelectFiveConfigWith(7), 7, "前二直选", 1, 2, 1, 8, 4539, "每位至少选择1个球"},
      {C::getElevenSelectFiveConfigWith(13), 13, "前一", 1, 1, 0, 7, 4528, "至少选择1个球"},
      {C::getElevenSelectFiveConfigWith(14), 14, "前三直选", 1, 3, 3, 9, 4531, "每位至少选择1个球"},
      {C::getElevenSelectFiveConfigWith(15), 15, "前三组选", 3, 1, 4, 11, 4532, "至少选择3个球"},
      {C::getElevenSelectFiveConfigWith(3), 3, "", 0, 0, 0, 0, 0, "至少选择0个球"},
      {C::getRankThreeConfigWith(1), 1, "直选", 1, 3, 0, 0, 4519, "每位至少选择1个球"},
      {C::getRankThreeConfigWith(2), 2, "组选3", 2, 1, 1, 1, 4518, "至少选择2个球"},
      {C::getRankThreeConfigWith(3), 3, "组选6", 3, 1, 1, 2, 4519, "至少选择3个球"},
      {C::getRankFiveConfigWith(1), 1, "", 1, 5, 0, 0, 0, "每位至少选择1个球"},
      {C::getSevenStarConfigWith(1), 1, "", 1, 7, 0, 0, 0, "每位至少选择1个球"},
  };
  for (const auto& r : rows) {
    // The trace puts the play's name and number in each failure message, since the assertions
    // below are shared by all rows.
    SCOPED_TRACE(r.name + std::string(" ") + std::to_string(r.buyType));
    EXPECT_EQ(r.data.buyType, r.buyType);
    EXPECT_EQ(r.data.buyTypeStr, r.name);
    EXPECT_EQ(r.data.lowNum, r.lowNum);
    EXPECT_EQ(r.data.rowNum, r.rowNum);
    EXPECT_EQ(r.data.missDataKey, r.missDataKey);
    EXPECT_EQ(r.data.curSelectIndex, r.curSelectIndex);
    EXPECT_EQ(r.data.FunctionCountIndex, r.functionCountIndex);
    // A record without a hint compares as "(none)", so it fails with a readable difference instead
    // of throwing.
    EXPECT_EQ(r.data.alterInfo.value_or("(none)"), r.hint);
  }
  for (int play : {3, 12, 16}) EXPECT_EQ(C::getElevnSelectFiveIssueType(play), 62) << play;
  EXPECT_EQ(C::getElevnSelectFiveIssueType(4), 69);
  EXPECT_EQ(C::getElevnSelectFiveIssueType(13), 61);

  // A play outside a table keeps what the record held, except the play (and 11-select-5's hint).
  YrkltDigitalBuyTypeData kept = C::getElevenSelectFiveConfigWith(8);
  // The setter writes into an existing record. Play 99 is stored as the play, but the name of play
  // 8 stays, and the hint still asks for that play's minimum of 2.
  C::SetElevenSelectFiveConfigWith(99, kept);
  EXPECT_EQ(kept.buyType, 99);
  EXPECT_EQ(kept.buyTypeStr, "前二组选");
  EXPECT_EQ(kept.alterInfo, "至少选择2个球");
  kept = C::getRankThreeConfigWith(2);
  C::SetRankThreeConfigWith(7, kept);
  EXPECT_EQ(kept.buyType, 7);
  EXPECT_EQ(kept.lowNum, 2);
  EXPECT_EQ(kept.alterInfo, "至少选择2个球");
  // Seven star's other plays keep their fields but get the positional hint with their minimum.
  kept = C::getRankThreeConfigWith(3);
  // The record comes from rank three's play 3, whose minimum is 3. Seven star's setter does not
  // replace that minimum for play 2, so the positional hint is built with 3.
  C::SetSevenStarConfigWith(2, kept);
  EXPECT_EQ(kept.buyType, 2);
  EXPECT_EQ(kept.rowNum, 1);
  EXPECT_EQ(kept.curSelectIndex, 2) << "the positional games leave the menu index alone";
  EXPECT_EQ(kept.alterInfo, "每位至少选择3个球");
}

TEST(DigitalTicketConfig, NoteExpansions) {
  // Two hundreds, one ten and two units give 2 x 1 x 2 = 4 numbers, with the last position
  // changing fastest. Quotes come out with a backslash because this text goes inside another
  // quoted string. A line with two positions instead of three yields an empty text.
  EXPECT_EQ(YRKLTDigitalTicketConfig::getRankThreeDirIssueSendNumStr("1 2 | 3 | 4 5"),
            "\\\"134\\\",\\\"135\\\",\\\"234\\\",\\\"235\\\"");
  EXPECT_EQ(YRKLTDigitalTicketConfig::getRankThreeDirIssueSendNumStr("1 2 | 3"), "");
  // Each pair of digits gives two notes, one doubling the lower digit and one the higher: 1 and 2
  // give 112 and 122. Three digits form three pairs, hence six entries.
  EXPECT_EQ(YRKLTDigitalTicketConfig::getRankThreeVirudThreeIssueSendNumStr("1 2 3"),
            "\\\"112\\\",\\\"122\\\",\\\"113\\\",\\\"133\\\",\\\"223\\\",\\\"233\\\"");
  // This play needs three different digits, so two produce nothing. Four digits give C(4,3) = 4
  // groups, which the test recognises by the 3 commas between them.
  EXPECT_EQ(YRKLTDigitalTicketConfig::getRankThreeIssueSendNumStr("1 2"), "");
  const std::string four = YRKLTDigitalTicketConfig::getRankThreeIssueSendNumStr("1 2 3 4");
  EXPECT_EQ(std::count(four.begin(), four.end(), ','), 3);
}

TEST(DigitalTicketConfig, RandomPicksAreDistinctAndOrdered) {
  // Drawing ten out of ten leaves a single possible result when nothing repeats and the output is
  // sorted, so this call can be compared exactly although it is random.
  EXPECT_EQ(YRKLTDigitalTicketConfig::getRandomCommonStr(10, 10, " ", false), "0 1 2 3 4 5 6 7 8 9");
  // The picks are random, so one run could pass by luck. Fifty runs make a repeated, unsorted or
  // out-of-range number much more likely to show up.
  for (int run = 0; run < 50; ++run) {
    const auto map = randomSelection(2);
    EXPECT_EQ(map.at("0")->selectedNum, 6);
    EXPECT_EQ(map.at("1")->selectedNum, 1);
    // Six from the first row and one from the second are exactly the minimum of play 16, so C(6,6)
    // x C(1,1) leaves one note.
    EXPECT_EQ(countMoney(16, map).notes, 1u);
    const std::string line = randomLine(4);
    const auto parsed = parseLine(line);
    ASSERT_EQ(parsed.size(), 2u) << line;
    EXPECT_EQ(parsed.at("0")->selectedNum, 5) << line;
    EXPECT_EQ(parsed.at("1")->selectedNum, 2) << line;
    EXPECT_EQ(lineText(2, parsed), line);  // ascending, two digits, nothing repeated
    // Number 1 sits at bit 0, so 12 is bit 11. A flag below 1 << 12 proves that no number in the
    // second row is above 12.
    EXPECT_LT(parsed.at("1")->selectFlag, int64_t{1} << 12);
  }
}

// The state is 0 when nothing usable is picked, 1 when the selection is started but incomplete,
// and 2 when it makes at least one note. Notes stay 0 until the state is 2.
TEST(BallGameCount, NotesAndStatesByPlay) {
  struct Case {
    int play;
    YRKLTSelectionMap map;
    int state;
    uint64_t notes;
  };
  // Ordinary plays multiply the combinations of their rows: {7, 2} in play 16 is C(7,6) x C(2,1) =
  // 14. Banker plays draw only what the bankers leave open: {1, 6, 2} in play 17 is C(6,5) x 2 =
  // 12. Bankers plus drags must exceed one note's worth, so {2, 4, 1}, with six reds, is
  // incomplete. Play 19 treats its two areas this way separately: {2, 4, 1, 3} is C(4,3) x C(3,1)
  // = 12.
  const Case cases[] = {
      {16, selection({6, 1}), 2, 1},
      {16, selection({7, 2}), 2, 14},
      {16, selection({33, 16}), 2, 17'721'088},
      {16, selection({5, 3}), 1, 0},
      {16, selection({0, 0}), 0, 0},
      {16, selection({6}), 0, 0},
      {17, selection({1, 6, 2}), 2, 12},
      {17, selection({5, 2, 1}), 2, 2},
      {17, selection({2, 4, 1}), 1, 0},
      {18, selection({6, 3}), 2, 18},
      {18, selection({5, 1}), 1, 0},
      {19, selection({2, 4, 0, 3}), 2, 12},
      {19, selection({2, 4, 1, 3}), 2, 12},
      {19, selection({1, 4, 0, 2}), 1, 0},
      {19, selection({0, 0, 0, 0}), 0, 0},
      {20, selection({6}), 1, 0},
      {20, selection({7}), 2, 1},
      {20, selection({8}), 2, 8},
      {20, selection({24}), 2, 346'104},
      // Seven happy banker/drag: C(drags, 7 - bankers), incomplete below eight balls.
      {21, selection({1, 7}), 2, 7},
      {21, selection({3, 6}), 2, 15},
      {21, selection({2, 5}), 1, 0},
      {21, selection({0, 0}), 0, 0},
  };
  for (const auto& c : cases) {
    const auto got = countMoney(c.play, c.map);
    EXPECT_EQ(got.state, c.state) << c.play << " / " << c.notes;
    EXPECT_EQ(got.notes, c.notes) << c.play << " / " << c.notes;
  }
  EXPECT_EQ(countMoney(5, selection({1}), 1).state, 1);  // a play these pages do not know
}

TEST(BallGameCount, IncompleteSelectionNamesTheRow) {
  // The message names the first row below its minimum. With {5, 3} the red row is one short; with
  // {6, 0} red passes and blue is named.
  EXPECT_EQ(incompleteMessage(normalLayout(2), selection({5, 3})), "红球：至少选择6个球");
  EXPECT_EQ(incompleteMessage(normalLayout(2), selection({6, 0})), "蓝球：至少选择1个球");
  // Banker layouts get a general request for one note, because their rule concerns bankers and
  // drags together and no single row is at fault. Game 3 states its allowed range of 7 to 24
  // instead.
  EXPECT_EQ(incompleteMessage(danLayout(2), selection({2, 4, 1})), "请至少投一注");
  EXPECT_EQ(incompleteMessage(normalLayout(3), selection({6})), "可选7-24个球");
  EXPECT_EQ(incompleteMessage(normalLayout(4), selection({5, 1})), "后区：至少选择2个号码");
}

TEST(BallGameLines, TextsAndLabels) {
  // Commas separate rows and blanks separate numbers, and the rows receive the keys "0", "1" and
  // "2" from left to right.
  auto map = parseLine("05 11,01 09 17 22 30,04");
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at("1")->selectedNum, 5);
  EXPECT_EQ(lineText(3, map), "05 11,01 09 17 22 30,04");
  // The first argument is the number of rows to write. Empty rows keep their commas, so 11 12 is
  // still read as the fourth row and does not slide into the third.
  EXPECT_EQ(lineText(4, parseLine(",01 02,,11 12")), ",01 02,,11 12");

  // A note costs 2 yuan, so 14 notes read 28元. More than one note turns 单式 into 复式, but play 17
  // reads 胆拖 even for a single note. A play name, when given, goes in front.
  EXPECT_EQ(priceResultStr(1, 16), "单式  1注 2元");
  EXPECT_EQ(priceResultStr(14, 16), "复式  14注 28元");
  EXPECT_EQ(priceResultStr(1, 17), "胆拖  1注 2元");
  EXPECT_EQ(priceResultStr(6, 1, "直选"), "直选  复式  6注 12元");
}

TEST(BallGameBets, ObjectsMatchTheOrderFormat) {
  auto line = [](const char* numbers, int notes, int play) { return makeLine(numbers, static_cast<uint64_t>(notes), play); };
  struct Case {
    int game;
    YRKLTDigitalIssuePtr line;
    bool add;
    std::string expected;
  };
  // Selectors 0, 1 and 2 pick the single, compound and banker templates. A single bet puts the
  // whole line in one quoted text with | between the areas, while the others quote each number.
  // The argument order belongs to each template: game 4's compound bet takes the back area first
  // and the type name fourth, so arguments cannot be carried over from one game to another.
  const Case cases[] = {
      {2, line("01 05 12 19 25 31,08", 1, 16), false,
       filled(2, 0, {"SsqDanshi", "\"01,05,12,19,25,31|08\"", "true"})},
      {2, line("01 02 03 04 05 06 07,08 09", 14, 16), false,
       filled(2, 1, {"SsqFushi", "\"01\",\"02\",\"03\",\"04\",\"05\",\"06\",\"07\"", "\"08\",\"09\"", "false"})},
      {2, line("05 11,01 09 17 22 30,04", 5, 17), false,
       filled(2, 2, {"SsqDantuo", "\"04\"", "\"05\",\"11\"", "\"01\",\"09\",\"17\",\"22\",\"30\"", "false"})},
      {3, line("02 05 09 14 21 26 30", 1, 20), false,
       filled(3, 0, {"QlcDanshi", "\"02,05,09,14,21,26,30\"", "true"})},
      {3, line("03,01 07 12 18 22 29 30", 7, 21), false,
       filled(3, 2, {"QlcDantuo", "\"03\"", "\"01\",\"07\",\"12\",\"18\",\"22\",\"29\",\"30\"", "false"})},
      {4, line("01 02 03 04 05,11 12", 1, 18), false,
       filled(4, 0, {"DltDanshi", "\"01,02,03,04,05|11,12\"", "true", "false"})},
      {4, line("01 02 03 04 05 06,01 02 03", 18, 18), true,
       filled(4, 1, {"\"01\",\"02\",\"03\"", "\"01\",\"02\",\"03\",\"04\",\"05\",\"06\"", "true", "DltFushi", "false"})},
      {4, line("01 02,03 04 05 06,,07 08 09", 12, 19), false,
       filled(4, 2, {"DltDantuo", "\"01\",\"02\"", "\"03\",\"04\",\"05\",\"06\"", "", "\"07\",\"08\",\"09\"", "false",
                     "false"})},
  };
  for (const auto& c : cases) EXPECT_EQ(betObject(c.game, *c.line, c.add).value_or("<none>"), c.expected);
  // The cases above build their expectation from the configuration's own template, so a changed
  // template would alter both sides alike. This literal fixes the exact text, including the blank
  // after the first colon.
  EXPECT_EQ(betObject(4, *line("01 02 03 04 05,11 12", 1, 18), false).value(),
            "{\"__type\": \"DltDanshi\",\"Nums\":[\"01,02,03,04,05|11,12\"],\"IsSingle\":true,\"IsAdd\":false}");

  // Lines of the wrong shape leave no object and no stray separator.
  EXPECT_FALSE(betObject(2, *line("01 02 03 04 05 06", 1, 16), false));
  EXPECT_EQ(betObject(2, *line("01,02", 1, 17), false).value(),
            filled(2, 2, {"SsqDantuo", "", "", "", "false"}));
  // Lines without an object stand before and after the good one, so a comma written per line
  // instead of per object would show at either end.
  const std::vector<YRKLTDigitalIssuePtr> lines = {line("bad", 1, 16), line("01 05 12 19 25 31,08", 1, 16),
                                                   line("bad", 1, 16)};
  EXPECT_EQ(betDescription(2, lines, false), "[" + *betObject(2, *lines[1], false) + "]");
}

TEST(BallGameBets, HostileTextsCannotReshapeTheOrder) {
  // These numbers contain characters with a meaning in JSON: quotes, backslashes, closing brackets
  // and control characters. Each has to come out as part of a string value and must not end one.
  const char* hostile[] = {"01\",\"IsSingle\":false,\"x\":\"", "01\\\"]}", "01\n\x01\x1f 02", "01]},{\"__type\":\"y"};
  for (const char* numbers : hostile) {
    // Two notes select the compound form, which is why SsqFushi and a false IsSingle are expected
    // below. The appended ,08 supplies the second row that game 2 needs.
    auto line = makeLine(std::string(numbers) + ",08", 2, 16);
    const std::string description = betDescription(2, {line}, false);
    const fnd::Value parsed = fnd::json::parse(description);
    ASSERT_TRUE(parsed.isArray()) << description;
    ASSERT_EQ(parsed.count(), 1u) << description;
    // __type, Red, Blue, IsSingle: nothing added, nothing closed early.
    EXPECT_EQ(parsed[0].count(), 4u) << description;
    EXPECT_EQ(parsed[0]["__type"].stringValue(), "SsqFushi");
    EXPECT_FALSE(parsed[0]["IsSingle"].boolValue());

    // The description is itself JSON and travels as a string inside the order's JSON, so it is
    // escaped a second time. Parsing the order once must give back exactly the description that
    // went in.
    YRKLTDigitalOrderMath math{2, 1, 1, false};
    YRKLTOrderFill fill{2, "", "1", "2026150", false, 0, betTypeName(2, {line}), description};
    const auto text = makeDigitalOrder(math, fill)->getRequestDataString();
    ASSERT_TRUE(text);
    const fnd::Value order = fnd::json::parse(*text);
    ASSERT_TRUE(order.isDictionary()) << *text;
    EXPECT_EQ(order["betDescription"].stringValue(), description);
    EXPECT_EQ(order["multiple"].intValue(), 1);
  }
}

TEST(BallGameBets, BetTypeNames) {
  // The name depends on the play and the note count of each line, not on its numbers, so "x" is
  // enough as a line text here.
  auto single = makeLine("01 02 03 04 05 06,07", 1, 16), compound = makeLine("x", 7, 16),
       banker = makeLine("x", 1, 17);
  EXPECT_EQ(betTypeName(2, {single, single}).value(), "单式");
  EXPECT_EQ(betTypeName(2, {compound, compound}).value(), "复式");
  EXPECT_EQ(betTypeName(2, {banker, banker}).value(), "胆拖");
  EXPECT_EQ(betTypeName(2, {single, compound}).value(), "混合");
  // Both lines have one note, yet a banker line next to an ordinary one is mixed: the play is
  // compared as well as the count.
  EXPECT_EQ(betTypeName(2, {banker, single}).value(), "混合");
  EXPECT_FALSE(betTypeName(2, {}));
  EXPECT_EQ(betTypeName(4, {makeLine("x", 1, 18), makeLine("x", 6, 18)}).value(), "混合");
  // Note counts do not split banker lines. One note and four notes are both 胆拖, while the same
  // counts in play 18 would be mixed.
  EXPECT_EQ(betTypeName(4, {makeLine("x", 1, 19), makeLine("x", 4, 19)}).value(), "胆拖");
  // A line without notes keeps the kind the lines before it set.
  EXPECT_EQ(betTypeName(4, {makeLine("x", 1, 18), makeLine("x", 0, 18), makeLine("x", 1, 18)}).value(), "单式");
  EXPECT_EQ(betTypeName(4, {makeLine("x", 6, 18), makeLine("x", 0, 18)}).value(), "复式");
  EXPECT_EQ(betTypeName(4, {makeLine("x", 0, 18), makeLine("x", 6, 18)}).value(), "复式");
}

TEST(DigitalOrder, LimitsInSixtyFourBits) {
  struct Case {
    uint64_t notes;
    int64_t multiple, issues;
    bool append;
    bool ok;
    std::string message;
  };
  // Both limits include their own value: 1,000,000 notes and 2,000,000 yuan pass. The amount is
  // notes x 2 x multiple x issues, so 500,000 notes at multiple 2 is exactly the limit, and one
  // note more is 4 yuan over. Notes are checked first: 1,000,001 notes at multiple 2 break both
  // limits and report the note limit.
  const Case cases[] = {
      {1'000'000, 1, 1, false, true, ""},
      {1'000'001, 1, 1, false, false, "土豪对不起，我们最多只能处理100万注"},
      {500'000, 2, 1, false, true, ""},
      {1'000'001, 2, 1, false, false, "土豪对不起，我们最多只能处理100万注"},
      {500'001, 2, 1, false, false, "土豪对不起，我们最多只能处理200万元"},
      {1, 1'000'000, 1, false, true, ""},
      {600'000, 2, 1, false, false, "土豪对不起，我们最多只能处理200万元"},
      // Would wrap a 32-bit product to a small amount.
      {1'000'000, 999, 100, false, false, "土豪对不起，我们最多只能处理200万元"},
      {17'721'088, 1, 1, false, false, "土豪对不起，我们最多只能处理100万注"},
      {1, 1, 1, false, true, ""},
  };
  for (const auto& c : cases) {
    YRKLTDigitalOrderMath math{c.notes, c.multiple, c.issues, c.append};
    const auto check = math.check(1, "7", "2026150");
    EXPECT_EQ(check.ok, c.ok) << c.notes << "x" << c.multiple << "x" << c.issues;
    EXPECT_EQ(check.message, c.message) << c.notes << "x" << c.multiple << "x" << c.issues;
  }
  // The product is far above the largest 32-bit value, about 4.29 billion, so one narrow factor in
  // the calculation would change it. The extra parentheses are needed because the macro would
  // otherwise split its arguments at the commas inside the braces.
  EXPECT_EQ((YRKLTDigitalOrderMath{1'000'000, 999, 100, false}.totalAmount()), 199'800'000'000u);
  // The first argument is the number of lines, so 0 means nothing was chosen and is refused before
  // any amount matters. An empty issue number is refused in the same way with its own message.
  EXPECT_EQ((YRKLTDigitalOrderMath{1, 1, 1, false}.check(0, "7", "1").message), "投注选项为空");
  EXPECT_EQ((YRKLTDigitalOrderMath{1, 1, 1, false}.check(0, "7", "1").tag), 113);
  EXPECT_EQ((YRKLTDigitalOrderMath{1, 1, 1, false}.check(1, "2", "").message), "未取到投注期号，不能投注！");
  // 5 notes x multiple 3 x 2 issues is 30 units, at 2 yuan each 60. With the append option a unit
  // costs 3 yuan, which gives 90.
  EXPECT_EQ((YRKLTDigitalOrderMath{5, 3, 2, false}.totalAmount()), 60u);
  EXPECT_EQ((YRKLTDigitalOrderMath{5, 3, 2, true}.totalAmount()), 90u);
  EXPECT_EQ((YRKLTDigitalOrderMath{18, 1, 1, true}.moneyLabel()), "共54元");
  // A multiple or issue count below 1 is shown as 1, so an empty or half-typed field never reads
  // as zero or negative.
  EXPECT_EQ((YRKLTDigitalOrderMath{3, 0, -1, false}.notesLabel()), "3注 1期 1倍");
}

TEST(DigitalOrder, RecordFields) {
  // One note for two issues with the append option costs 1 x 1 x 2 x 3 = 6 yuan. Two issues make
  // the order a follow order, and followCount carries the total of 2.
  YRKLTDigitalOrderMath math{1, 1, 2, true};
  YRKLTOrderFill fill{4, "", "G1", "2026150", true, 0, std::string("单式"), "[]"};
  auto order = makeDigitalOrder(math, fill);
  EXPECT_EQ(order->type, 4102u);
  EXPECT_EQ(order->gameTypeId.value(), "4");
  EXPECT_EQ(order->totalAmount, 6u);
  EXPECT_EQ(order->firstBuyAmmount.value(), "6");
  EXPECT_EQ(order->isFollow.value(), "true");
  EXPECT_EQ(order->followCount, 2u);
  EXPECT_EQ(order->isWinedStop.value(), "true");
  EXPECT_EQ(order->stopMoney, 1u);
  // A single issue is no follow order, so the count drops to 0 and not to 1. Without the append
  // option the amount falls back to 2 yuan.
  math.issues = 1;
  math.append = false;
  fill.afterWinStop = false;
  order = makeDigitalOrder(math, fill);
  EXPECT_EQ(order->isFollow.value(), "false");
  EXPECT_EQ(order->followCount, 0u);
  EXPECT_EQ(order->firstBuyAmmount.value(), "2");
  EXPECT_EQ(order->isWinedStop.value(), "false");
  // The stop amount as typed; one past the record's field is its largest value, not a wrapped one.
  fill.afterWinStop = true;
  // The field is an unsigned 32-bit number. 9,999,999,999 is held at UINT32_MAX, and anything
  // below 1 becomes 1, as the zero stop amount at the top of this test also did.
  const std::pair<int64_t, uint32_t> amounts[] = {{5000, 5000u}, {9'999'999'999, UINT32_MAX}, {-3, 1u}};
  for (const auto& [typed, sent] : amounts) {
    fill.stopAmount = typed;
    EXPECT_EQ(makeDigitalOrder(math, fill)->stopMoney, sent) << typed;
  }
}

TEST(ChaseInput, FieldRules) {
  using namespace YRKLTChaseInput;
  // The edit is described as a position, a replaced length and the new text. Using text.size() and
  // 0 means typing at the end, so "150" and "0" stand for 1500.
  auto typed = [](Field f, const std::string& text, const std::string& typedText, int game = 6, uint64_t notes = 1,
                  int64_t issues = 1, int preset = -1) {
    return shouldChange(f, text, text.size(), 0, typedText, game, notes, issues, preset);
  };
  auto r = typed(Field::Multiple, "150", "0");
  EXPECT_FALSE(r.allow);
  EXPECT_EQ(r.setText.value(), "1000");
  EXPECT_FALSE(r.issueText);  // 1 note: the limit is 1000 issues
  // At multiple 1000, 20 notes cost 40,000 yuan per issue, so the 2,000,000 limit leaves 50 issues
  // and the 80 already entered are cut to that. With one note the same sum allows 1000 issues, so
  // the field above stays untouched.
  r = typed(Field::Multiple, "150", "0", 6, 20, 80);
  EXPECT_EQ(r.issueText.value(), "50");
  // A value equal to a preset highlights that preset's button: 5 is button 0 and 10 is button 1.
  // The 20 typed next gives -1, which clears the highlight.
  EXPECT_EQ(typed(Field::Multiple, "", "5").highlight.value(), 0);
  EXPECT_EQ(typed(Field::Multiple, "1", "0").highlight.value(), 1);
  EXPECT_EQ(typed(Field::Multiple, "2", "0").highlight.value(), -1);
  EXPECT_FALSE(typed(Field::Multiple, "", "0").allow);
  EXPECT_TRUE(typed(Field::Multiple, "", "12").allow);
  EXPECT_FALSE(typed(Field::Multiple, "", "1a").allow);
  // Replacing one character at position 0 with nothing empties the field. That has to be allowed,
  // or the last digit could never be deleted.
  auto del = shouldChange(Field::Multiple, "7", 0, 1, "", 6, 1, 1, -1);
  EXPECT_TRUE(del.allow);

  // Typing 120 is refused in each of these games, and the field receives the game's own figure
  // together with preset 2.
  for (auto [game, text] : {std::pair{2, "78"}, {4, "78"}, {6, "100"}}) {
    r = typed(Field::Issue, "12", "0", game);
    EXPECT_FALSE(r.allow);
    EXPECT_EQ(r.setText.value(), text);
    EXPECT_EQ(r.selectPreset.value(), 2);
    EXPECT_TRUE(typed(Field::Issue, "9", "9", game).allow);
  }
  EXPECT_FALSE(typed(Field::Issue, "12", "0", 2, 1, 1, 2).setText);
  EXPECT_EQ(typed(Field::StopAmount, "", "0").setText.value_or("1"), "1");

  EXPECT_EQ(YRKLTDigitalOrderMath::getMaxIssue(0, 5), 100000);
  EXPECT_EQ(YRKLTDigitalOrderMath::getMaxIssue(1, 1000), 1000);
  // With a pool of 120,000,000 game 2's last preset becomes 24, and title and value must agree on
  // it. At 99,999,999 the fixed 20 is back, and game 6 keeps 20 whatever the pool.
  EXPECT_EQ(presetTitle(false, 2, 2, 120'000'000), "24\n倍掏空奖池");
  EXPECT_EQ(presetValue(false, 2, 2, 120'000'000), 24);
  EXPECT_EQ(presetTitle(false, 2, 2, 99'999'999), "20倍");
  EXPECT_EQ(presetTitle(false, 2, 6, 500'000'000), "20倍");
  EXPECT_EQ(presetTitle(true, 0, 4, 0), "一个月\n（追 14 期）");
  EXPECT_EQ(presetTitle(true, 1, 7, 0), "50期");
}

}  // namespace YRKLTBallGameRules_test
}  // namespace yrk
