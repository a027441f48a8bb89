// The digit games' counting, line texts, random lines, bet objects and bet-type names, as tables
// of the worked examples.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTDigitGameRules.h"

namespace yrk {
namespace YRKLTDigitGameRules_test {

namespace G = YRKLTDigitGames;

// Rows of digits ("12|3|45": hundreds 1 2, tens 3, units 4 5) as a selection.
YRKLTSelectionMap pick(const std::string& rows) {
  YRKLTSelectionMap map;
  size_t row = 0;
  map["0"] = std::make_shared<YRKLTDigitalTicketsCellData>();
  for (char c : rows) {
    if (c == '|') {
      map[std::to_string(++row)] = std::make_shared<YRKLTDigitalTicketsCellData>();
      continue;
    }
    map[std::to_string(row)]->coverSelectIndex(c - '0');
  }
  return map;
}

YRKLTDigitalIssuePtr line(int game, const std::string& numbers, uint64_t notes, int buyType) {
  return G::makeLine(game, numbers, notes, buyType);
}

TEST(DigitGameRules, NotesStatesAndLineTexts) {
  struct Case {
    int game, buyType;
    std::string rows;
    int state;
    uint64_t notes;
    std::string text;
  };
  const Case cases[] = {
      {5, 1, "12|3|45", 2, 4, "1 2 | 3 | 4 5"},
      {5, 1, "12|34|56", 2, 8, "1 2 | 3 4 | 5 6"},
      {5, 1, "12||56", 1, 0, "1 2 |  | 5 6"},
      {5, 1, "||", 0, 0, " |  | "},
      {5, 2, "1", 1, 0, "1"},
      {5, 2, "14", 2, 2, "1 4"},
      {5, 2, "01234", 2, 20, "0 1 2 3 4"},
      {5, 2, "0123456789", 2, 90, "0 1 2 3 4 5 6 7 8 9"},
      {5, 3, "14", 1, 0, "1 4"},
      {5, 3, "147", 2, 1, "1 4 7"},
      {5, 3, "0123456789", 2, 120, "0 1 2 3 4 5 6 7 8 9"},
      {6, 1, "0|1|2|3|4", 2, 1, "0 | 1 | 2 | 3 | 4"},
      {6, 1, "01|89|2|3|4", 2, 4, "0 1 | 8 9 | 2 | 3 | 4"},
      {7, 1, "0123456789|0123456789|0123456789|0123456789|0123456789|0123456789|0123456789", 2, 10'000'000,
       "0 1 2 3 4 5 6 7 8 9 | 0 1 2 3 4 5 6 7 8 9 | 0 1 2 3 4 5 6 7 8 9 | 0 1 2 3 4 5 6 7 8 9 | 0 1 2 3 4 5 6 7 8 9 | "
       "0 1 2 3 4 5 6 7 8 9 | 0 1 2 3 4 5 6 7 8 9"},
      {7, 1, "1|2|3|4|5|6|", 1, 0, "1 | 2 | 3 | 4 | 5 | 6 | "},
  };
  for (const auto& c : cases) {
    const auto map = pick(c.rows);
    const auto count = G::countMoney(c.game, c.buyType, map);
    EXPECT_EQ(count.state, c.state) << c.game << "/" << c.buyType << " " << c.rows;
    EXPECT_EQ(count.notes, c.notes) << c.game << "/" << c.buyType << " " << c.rows;
    EXPECT_EQ(G::lineText(c.game, c.buyType, map), c.text);
    // A line read back gives the same selection.
    if (c.state == 2) {
      EXPECT_EQ(G::lineText(c.game, c.buyType, G::parseLine(c.text)), c.text);
    }
  }
}

TEST(DigitGameRules, PlayRecordsHintsAndPriceTexts) {
  EXPECT_EQ(G::hintOf(G::getRankThreeConfigWith(1)), "每位至少选择1个球");
  EXPECT_EQ(G::hintOf(G::getRankThreeConfigWith(2)), "至少选择2个球");
  EXPECT_EQ(G::hintOf(G::getRankThreeConfigWith(3)), "至少选择3个球");
  EXPECT_EQ(G::getRankThreeConfigWith(2).missDataKey, 1);
  EXPECT_EQ(G::getRankThreeConfigWith(2).FunctionCountIndex, 4518);
  EXPECT_EQ(G::getSevenStarConfigWith(1).rowNum, 7);
  EXPECT_EQ(G::getRankFiveConfigWith(1).FunctionCountIndex, 0);
  EXPECT_EQ(G::hintOf(G::getSevenStarConfigWith(1)), "每位至少选择1个球");
  EXPECT_EQ(line(5, "1 2 | 3 | 4 5", 4, 1)->priceResultStr, "直选  复式  4注 8元");
  EXPECT_EQ(line(5, "1 4", 2, 2)->priceResultStr, "组选3  复式  2注 4元");
  EXPECT_EQ(line(5, "1 4 7", 1, 3)->priceResultStr, "组选6  单式  1注 2元");
  EXPECT_EQ(line(6, "1 | 2 | 3 | 4 | 5", 1, 1)->priceResultStr, "单式  1注 2元");
  EXPECT_EQ(line(7, "1 2 | 2 | 3 | 4 | 5 | 6 | 7", 2, 1)->priceResultStr, "复式  2注 4元");
  // Titled position rows show five digits a line; the group row seven, without a title.
  EXPECT_EQ(G::layoutFor(5, 1)[0].rowTitle, "百位");
  EXPECT_EQ(G::layoutFor(5, 1)[0].perLine(), 5);
  EXPECT_EQ(G::layoutFor(5, 2).size(), 1u);
  EXPECT_EQ(G::layoutFor(5, 2)[0].perLine(), 7);
  EXPECT_EQ(G::layoutFor(7, 1).back().rowTitle, "七");
}

TEST(DigitGameRules, RandomLinesAndPicksFollowThePlay) {
  for (int i = 0; i < 50; ++i) {
    const auto direct = G::randomLine(5, 1);
    EXPECT_EQ(direct->selectCount, 1);
    EXPECT_EQ(direct->selectedNumStr.size(), 9u) << direct->selectedNumStr;  // "d | d | d"
    const auto three = G::randomLine(5, 2);
    EXPECT_EQ(three->selectCount, 2);
    ASSERT_EQ(three->selectedNumStr.size(), 3u);
    EXPECT_LT(three->selectedNumStr[0], three->selectedNumStr[2]) << "different digits, ascending";
    const auto six = G::randomLine(5, 3);
    ASSERT_EQ(six->selectedNumStr.size(), 5u);
    EXPECT_TRUE(six->selectedNumStr[0] < six->selectedNumStr[2] && six->selectedNumStr[2] < six->selectedNumStr[4]);
    const auto seven = G::randomLine(7, 1);
    EXPECT_EQ(seven->selectCount, 1);
    EXPECT_EQ(G::countMoney(7, 1, G::parseLine(seven->selectedNumStr)).notes, 1u) << seven->selectedNumStr;
    EXPECT_EQ(G::countMoney(6, 1, G::randomSelection(6, 1)).notes, 1u);
    EXPECT_EQ(G::countMoney(5, 3, G::randomSelection(5, 3)).notes, 1u);
    EXPECT_EQ(G::countMoney(5, 2, G::randomSelection(5, 2)).notes, 2u);
  }
}

TEST(DigitGameRules, BetObjectsAsTheOrderFormatWritesThem) {
  struct Case {
    int game, buyType;
    std::string numbers;
    uint64_t notes;
    std::optional<std::string> object;
  };
  const Case cases[] = {
      {5, 1, "1 2 | 3 | 4 5", 4,
       R"({"__type":"PsFushi","IsZhiXuan":true,"Ge":"45","Shi":"3","Bai":"12","SelectCount":4,"Num": ["134","135","234","235"],"IsFastFilter":false,"FilterCount":4})"},
      {5, 1, "1 | 3 | 4", 1,
       R"({"__type":"PsDanshi","IsZhiXuan":true,"Ge":"4","Shi":"3","Bai":"1","SelectCount":1,"Num": ["134"],"IsFastFilter":false,"FilterCount":1})"},
      {5, 2, "1 4 7", 6,
       R"({"__type":"PsFushi","IsZhiXuan":false,"Ge":"147","Shi":"","Bai":"","SelectCount":6,"Num": ["114","144","117","177","447","477"],"IsFastFilter":false,"FilterCount":6})"},
      {5, 3, "1 4 7 9", 4,
       R"({"__type":"PsFushi","IsZhiXuan":false,"Ge":"1479","Shi":"","Bai":"","SelectCount":4,"Num": ["147","149","179","479"],"IsFastFilter":false,"FilterCount":4})"},
      {5, 1, "1 2 | 3", 2, std::nullopt},
      {5, 3, "1 4", 0, std::nullopt},
      {5, 4, "1 4 7", 1, std::nullopt},
      {6, 1, "1 | 2 | 3 | 4 | 5", 1, R"({"__type": "PwDanshi","IsSingle":true,"Nums":["12345"]})"},
      {6, 1, "0 1 8 9 | 2 | 3 | 4 | 5", 4,
       R"({"__type":"PwFushi","IsSingle":false,"WanNums":"0189","QianNums":"2","BaiNums":"3","ShiNums":"4","GeNums":"5"})"},
      {6, 1, "1 | 2 | 3 | 4", 1, std::nullopt},
      {7, 1, "1 | 2 | 3 | 4 | 5 | 6 | 7", 1, R"({"__type": "QxcDanshi","IsSingle":true,"Nums":["1234567"]})"},
      {7, 1, "1 2 | 3 | 4 | 5 | 6 | 7 | 8 9", 4,
       R"({"__type": "QxcFushi","IsSingle":false,"FirstNums":"12","SecondNums":"3","ThirdNums":"4","FourthNums":"5","FifthNums":"6","SixthNums":"7","SeventhNums":"89"})"},
      // A line text that is not digits cannot reach the order.
      {7, 1, "1 | 2 | 3 | 4 | 5 | 6 | 7\"]}", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto object = G::betObject(c.game, *line(c.game, c.numbers, c.notes, c.buyType));
    EXPECT_EQ(object, c.object) << c.game << " " << c.numbers;
    if (object) {
      EXPECT_TRUE(fnd::json::parse(*object).isDictionary()) << *object;
    }
  }
  // Lines without an object leave no gap in the list.
  const std::string list =
      G::betDescription(6, {line(6, "1 | 2", 1, 1), line(6, "1 | 2 | 3 | 4 | 5", 1, 1), line(6, "x", 1, 1)});
  EXPECT_EQ(list, R"([{"__type": "PwDanshi","IsSingle":true,"Nums":["12345"]}])");
}

TEST(DigitGameRules, BetTypeNames) {
  struct Case {
    int game;
    std::vector<std::pair<int, int>> lines;  // play, notes
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {5, {{1, 1}, {1, 8}}, "直选常规"},
      {5, {{2, 2}, {3, 1}}, "组选常规"},
      {5, {{1, 1}, {3, 1}}, "混合"},
      {5, {}, std::nullopt},
      {6, {{1, 1}, {1, 1}}, "单式"},
      {6, {{1, 2}, {1, 4}}, "复式"},
      {6, {{1, 4}, {1, 1}}, "混合"},
      {7, {{1, 1}, {1, 4}}, "混合"},
      {7, {{1, 2}, {1, 4}}, "复式"},
      {7, {{1, 0}, {1, 1}}, "单式"},
      {7, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::vector<YRKLTDigitalIssuePtr> lines;
    for (auto [play, notes] : c.lines) lines.push_back(line(c.game, "1", static_cast<uint64_t>(notes), play));
    EXPECT_EQ(G::betTypeName(c.game, lines), c.name) << c.game << " with " << c.lines.size() << " lines";
  }
}

}  // namespace YRKLTDigitGameRules_test
}  // namespace yrk
