// 3D's records and bet objects: rank three's plays under 3D's usage ids and bet names.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTWelfare3DRules.h"

namespace yrk {
namespace YRKLTWelfare3DRules_test {

using namespace YRKLTWelfare3D;

// The records come from rank three with only the usage id replaced, as 4512 plus the play, so the
// names, row counts and minimums checked here are rank three's own.
TEST(Welfare3D, PlayRecordsAndUsageIds) {
  struct Case {
    int buyType;
    const char* name;
    int rows, lowNum, usage;
    const char* hint;
  };
  const Case cases[] = {{1, "直选", 3, 1, 4513, "每位至少选择1个球"},
                        {2, "组选3", 1, 2, 4514, "至少选择2个球"},
                        {3, "组选6", 1, 3, 4515, "至少选择3个球"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = configWith(c.buyType);
    EXPECT_EQ(r.buyTypeStr, c.name);
    EXPECT_EQ(r.rowNum, c.rows);
    EXPECT_EQ(r.lowNum, c.lowNum);
    EXPECT_EQ(r.FunctionCountIndex, c.usage);
    EXPECT_EQ(YRKLTDigitGames::hintOf(r), c.hint);
  }
  // The menu spells the group plays with Chinese numerals while the records use digits, so the two
  // texts are not interchangeable.
  EXPECT_EQ(YRKLTDigitGames::playMenu(kRulesGame), (std::vector<std::string>{"直选", "组选三", "组选六"}));
}

// State 2 is a complete line and state 1 an unfinished one, which counts 0 notes. Direct play
// multiplies the rows, 2 x 1 x 2 = 4. Group three takes ordered pairs, 10 x 9 = 90, and group six
// takes combinations of three, 120 from ten digits.
TEST(Welfare3D, Counting) {
  struct Case {
    int buyType;
    const char* line;
    int state;
    uint64_t notes;
  };
  const Case cases[] = {
      {1, "1 2 | 3 | 4 5", 2, 4},       {1, "1 2 | 3 4 | 5 6", 2, 8},   {1, "1 | | 5", 1, 0},
      {2, "0 1 2 3 4 5 6 7 8 9", 2, 90}, {2, "1 2", 2, 2},               {2, "4", 1, 0},
      {3, "0 1 2 3 4 5 6 7 8 9", 2, 120}, {3, "1 2 3", 2, 1},            {3, "1 2", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto count = YRKLTDigitGames::countMoney(kRulesGame, c.buyType, YRKLTDigitGames::parseLine(c.line));
    EXPECT_EQ(count.state, c.state);
    EXPECT_EQ(count.notes, c.notes);
  }
}

// Rows run from hundreds to units, so the first row lands in Bai and the last in Ge. Group plays
// have one row, which goes to Ge and leaves the others empty. Num spells out each note: for group
// three every digit pair gives both doublings, 112 and 122.
TEST(Welfare3D, BetObjects) {
  struct Case {
    const char* numbers;
    int notes, buyType;
    const char* type;
    bool direct;
    const char *ge, *shi, *bai;
    std::vector<std::string> num;
  };
  const Case cases[] = {
      {"1 2 | 3 | 4 5", 4, 1, "SdFushi", true, "45", "3", "12", {"134", "135", "234", "235"}},
      {"7 | 0 | 9", 1, 1, "SdDanshi", true, "9", "0", "7", {"709"}},
      {"1 2 3", 6, 2, "SdFushi", false, "123", "", "", {"112", "122", "113", "133", "223", "233"}},
      {"1 2 3 4", 4, 3, "SdFushi", false, "1234", "", "", {"123", "124", "134", "234"}},
      {"2 5 8", 1, 3, "SdDanshi", false, "258", "", "", {"258"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.numbers);
    const auto line = YRKLTDigitGames::makeLine(kRulesGame, c.numbers, static_cast<uint64_t>(c.notes), c.buyType);
    const auto object = betObject(*line);
    ASSERT_TRUE(object);
    // The raw text is checked before parsing because betObject swaps the prefix by position, so
    // the type must be the very first key.
    EXPECT_EQ(object->rfind("{\"__type\":\"Sd", 0), 0u) << *object;
    const auto v = fnd::json::parse(*object);
    EXPECT_EQ(v["__type"].str(), c.type);
    EXPECT_EQ(v["IsZhiXuan"].boolValue(), c.direct);
    EXPECT_EQ(v["Ge"].str(), c.ge);
    EXPECT_EQ(v["Shi"].str(), c.shi);
    EXPECT_EQ(v["Bai"].str(), c.bai);
    EXPECT_EQ(v["SelectCount"].intValue(), c.notes);
    EXPECT_EQ(v["FilterCount"].intValue(), c.notes);
    EXPECT_FALSE(v["IsFastFilter"].boolValue());
    std::vector<std::string> num;
    for (const auto& n : v["Num"].items()) num.push_back(n.str());
    EXPECT_EQ(num, c.num);
  }
  // Lines of the wrong shape leave no object and no separator.
  EXPECT_FALSE(betObject(*YRKLTDigitGames::makeLine(kRulesGame, "1 2 | 3", 2, 1)));
  // One digit is too few for group three. The line above has two rows where direct play needs
  // three, and the line below names a play that does not exist.
  EXPECT_FALSE(betObject(*YRKLTDigitGames::makeLine(kRulesGame, "4", 0, 2)));
  EXPECT_FALSE(betObject(*YRKLTDigitGames::makeLine(kRulesGame, "1 2 3", 1, 4)));
  // The bad line is put first on purpose: a separator left for it would open the list and spoil
  // the parsed count.
  const auto description = betDescription({YRKLTDigitGames::makeLine(kRulesGame, "4", 0, 2),
                                           YRKLTDigitGames::makeLine(kRulesGame, "1 | 2 | 3", 1, 1)});
  EXPECT_EQ(fnd::json::parse(description).count(), 1u) << description;
}

// Direct and group lines together are mixed, but group three and group six share one name and are
// not.
TEST(Welfare3D, OrderNames) {
  auto line = [](const char* numbers, int notes, int play) {
    return YRKLTDigitGames::makeLine(kRulesGame, numbers, static_cast<uint64_t>(notes), play);
  };
  EXPECT_EQ(YRKLTDigitGames::betTypeName(kRulesGame, {line("1 | 2 | 3", 1, 1), line("1 2", 2, 2)}), "混合");
  EXPECT_EQ(YRKLTDigitGames::betTypeName(kRulesGame, {line("1 2", 2, 2), line("1 2 3", 1, 3)}), "组选常规");
  EXPECT_EQ(YRKLTDigitGames::betTypeName(kRulesGame, {line("1 | 2 | 3", 1, 1)}), "直选常规");
  EXPECT_FALSE(YRKLTDigitGames::betTypeName(kRulesGame, {}));
}

}  // namespace YRKLTWelfare3DRules_test
}  // namespace yrk
