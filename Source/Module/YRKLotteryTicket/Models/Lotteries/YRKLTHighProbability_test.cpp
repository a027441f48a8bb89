// The ranking's rules: rows shown against the theory table, and the order a tapped row becomes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Foundation/Json.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbability.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace YRKLTHighProbability_test {

// Builds a ranking row and hands out a reference to it. The static list holds the shared pointer
// past the return, so the reference does not dangle; when the list grows only the pointers move,
// so rows handed out earlier stay valid too.
const YRKLTHighProbabilityListItem& row(int64_t code, const std::string& name, const std::string& current = "0") {
  // Kept for the test's run: the rows are objects, not values.
  static std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>> kept;
  auto item = std::make_shared<YRKLTHighProbabilityListItem>();
  item->code = code;
  item->name = name;
  item->currentMiss = current;
  item->avgMiss = "7";
  item->maxMiss = "40";
  kept.push_back(item);
  return *item;
}

TEST(HighProbabilityRows, LabelsTheoryAndRecommendations) {
  const fnd::Value theory = YRKLTHighProbabilityRules::theoryTable();
  // Sixteen sums (3 to 18) plus 豹子, 对子, 二不同 and 三不同; straights add no entry, since they borrow
  // 三不同.
  EXPECT_EQ(theory.count(), 20u);
  struct Case {
    int64_t code;
    const char* name;
    const char* label;
    const char* value;
    const char* key;
    int32_t issues;
    float rate;
    int32_t money;
  } cases[] = {
      {1, "和值10", "和值", "10", "和值10", 12, 0.03f, 3},
      {1, "和值3", "和值", "3", "和值3", 100, 0.3f, 30},
      {1, "和值9", "和值", "9", "和值9", 15, 0.03f, 3},
      {2, "豹子666", "豹子", "666", "豹子", 100, 0.3f, 30},
      {3, "对子11", "对子", "11", "对子", 20, 0.1f, 10},
      {4, "顺子123", "顺子", "123", "三不同", 36, 0.2f, 20},
      {5, "二不同12", "二不同", "12", "二不同", 12, 0.05f, 5},
      {6, "三不同135", "三不同", "135", "三不同", 36, 0.2f, 20},
      {9, "其他", "", "其他", "", 0, 0.f, 0},
  };
  // Code 9 takes the path without a kind label: its key is empty and finds no entry, so the whole
  // name is shown and the recommendation stays at zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const YRKLTHighProbabilityRowDisplay d = YRKLTHighProbabilityRules::rowDisplay(row(c.code, c.name), theory);
    EXPECT_EQ(d.kindLabel, c.label);
    EXPECT_EQ(d.valueText, c.value);
    EXPECT_EQ(d.projectBetTypeName, c.key);
    EXPECT_EQ(d.issueTotal, c.issues);
    EXPECT_FLOAT_EQ(d.lowGainRate, c.rate);
    EXPECT_EQ(d.lowGainMoney, c.money);
  }
  // Every rate of the table keeps its percentage whole in single precision.
  for (const auto& key : theory.keys()) {
    const float rate = static_cast<float>(std::stod(theory[key.stringValue()]["recommendProfit"].str()));
    // The cast cuts instead of rounding, so a rate whose product fell just below a whole number
    // would show one percent too little. The rounded product exposes such an entry when the table
    // changes.
    EXPECT_EQ(static_cast<int>(rate * 100.0f), static_cast<int>(std::lround(rate * 100.0))) << key.stringValue();
  }
}

TEST(HighProbabilityRows, OverdueFromThreeTimesTheTheory) {
  const fnd::Value theory = YRKLTHighProbabilityRules::theoryTable();
  // The bound is inclusive: 216 is three times 72 and counts as overdue, 215 does not.
  EXPECT_TRUE(YRKLTHighProbabilityRules::rowDisplay(row(1, "和值4", "216"), theory).overdue);
  EXPECT_FALSE(YRKLTHighProbabilityRules::rowDisplay(row(1, "和值4", "215"), theory).overdue);
  // The limit for a pair lies above 40 and at most at 40.5, so the missing count has to keep its
  // fraction; cut to a whole number, 40.5 would give the same answer as 40.
  EXPECT_TRUE(YRKLTHighProbabilityRules::rowDisplay(row(3, "对子22", "40.5"), theory).overdue);
  EXPECT_FALSE(YRKLTHighProbabilityRules::rowDisplay(row(3, "对子22", "40"), theory).overdue);
  // A straight is measured against three different numbers' 36.
  EXPECT_TRUE(YRKLTHighProbabilityRules::rowDisplay(row(4, "顺子234", "108"), theory).overdue);
  // Without a theory entry there is nothing to measure against, so even a huge missing count is
  // not overdue.
  EXPECT_FALSE(YRKLTHighProbabilityRules::rowDisplay(row(9, "x", "100000"), theory).overdue);
}

// Sums 3 and 18 can only fall as 111 and 666, so they become triple notes: sub-game 93, prize 238
// and three digits as first numbers, like 豹子444. Straights and three different numbers likewise
// share sub-game 94 and prize 38.
TEST(HighProbabilityBets, NoteAndDescriptionOfARow) {
  struct Case {
    int64_t code;
    const char* name;
    const char* number;
    int32_t subGame;
    int32_t prize;
    const char* first;
  } cases[] = {
      {1, "和值10", "10", 91, 7, "10"},     {1, "和值18", "18", 93, 238, "666"}, {1, "和值3", "3", 93, 238, "111"},
      {3, "对子11", "11*", 96, 13, "11"},   {2, "豹子444", "444", 93, 238, "444"}, {4, "顺子345", "345", 94, 38, "3,4,5"},
      {5, "二不同16", "16", 98, 6, "1,6"},  {6, "三不同246", "246", 94, 38, "2,4,6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const YRKLTHighProbabilityListItem& item = row(c.code, c.name);
    auto bet = YRKLTHighProbabilityRules::betQuick3FromHighProbability(item, item.getQuick3GameType());
    ASSERT_TRUE(bet);
    // The note keeps the star of a pair (11*), while the description carries only its digits (11).
    EXPECT_EQ(bet->note->betNumber, c.number);
    EXPECT_EQ(bet->note->amount, c.prize);
    EXPECT_EQ(bet->note->getTotalMoney(), 2);
    const fnd::Value parsed = fnd::json::parse(bet->description);
    ASSERT_EQ(parsed.count(), 1u);
    EXPECT_EQ(parsed[0]["__type"].str(), "NmgksFushi");
    EXPECT_EQ(parsed[0]["SscGameType"].intValue(), c.subGame);
    EXPECT_EQ(parsed[0]["BetCount"].intValue(), 1);
    EXPECT_EQ(parsed[0]["FirstNums"].str(), c.first);
    EXPECT_EQ(parsed[0]["SelfMultiple"].intValue(), 1);
  }
  // Pins the exact text, with its field order and the one space after the first colon, which the
  // parsed comparison above cannot see.
  EXPECT_EQ(YRKLTHighProbabilityRules::betQuick3FromHighProbability(row(1, "和值10"), 0)->description,
            R"([{"__type": "NmgksFushi","SscGameType":91,"BetCount":1,"FirstNums":"10","SelfMultiple":1}])");
}

TEST(HighProbabilityBets, ARowTooShortOrOfNoPlayMakesNoOrder) {
  // 和值 has two characters and the number starts at the third, so nothing is left to bet on. 二不同
  // fails the same way, as its number starts at the fourth.
  EXPECT_FALSE(YRKLTHighProbabilityRules::betQuick3FromHighProbability(row(1, "和值"), 0));
  EXPECT_FALSE(YRKLTHighProbabilityRules::betQuick3FromHighProbability(row(5, "二不同"), 8));
  EXPECT_FALSE(YRKLTHighProbabilityRules::betQuick3FromHighProbability(row(6, "三不"), 5));
  EXPECT_FALSE(YRKLTHighProbabilityRules::betQuick3FromHighProbability(row(1, "和值10"), 7));
  // A name from the server stays a text of the order.
  auto odd = YRKLTHighProbabilityRules::betQuick3FromHighProbability(row(1, R"(和值1'","BetCount":99})"), 0);
  ASSERT_TRUE(odd);
  const fnd::Value parsed = fnd::json::parse(odd->description);
  ASSERT_EQ(parsed.count(), 1u);
  // Copied raw, the quote in the name would close FirstNums early and bring in a second BetCount
  // of 99. Written as a JSON string it is escaped, so the count stays 1.
  EXPECT_EQ(parsed[0]["BetCount"].intValue(), 1);
}

TEST(HighProbabilityBets, TheOrderRecord) {
  YRKLTInterface204SubType1100 home;
  home.model = std::make_shared<YRKLTNumericModelInfo>();
  home.model->gameId = "25010119";
  home.model->gameName = "25010119";
  auto order = YRKLTHighProbabilityRules::getRequestOrderStr(" ", 206, "[x]", &home);
  EXPECT_EQ(order->type, 205102u);
  EXPECT_EQ(order->buytoken, " ");
  EXPECT_EQ(order->gameTypeId, "205");
  EXPECT_EQ(order->gameName, "25010119");
  EXPECT_EQ(order->quantity, 1u);
  EXPECT_EQ(order->multiple, 1u);
  EXPECT_EQ(order->totalAmount, 2u);
  EXPECT_EQ(order->firstBuyAmmount, "2");
  EXPECT_EQ(order->isWinedStop, "true");
  EXPECT_EQ(order->stopMoney, 1u);
  EXPECT_EQ(order->followCount, 0u);
  EXPECT_EQ(order->buyMethodId, 54);
  EXPECT_EQ(order->betDescription, "[x]");
  // Without a home reply the order is still made, only its issue is empty.
  EXPECT_EQ(YRKLTHighProbabilityRules::getRequestOrderStr(" ", 206, "[x]", nullptr)->gameName, "");
  EXPECT_EQ(order->isFollow, "false");
  EXPECT_EQ(order->isUserCoin, "true");
}

}  // namespace YRKLTHighProbability_test
}  // namespace yrk
