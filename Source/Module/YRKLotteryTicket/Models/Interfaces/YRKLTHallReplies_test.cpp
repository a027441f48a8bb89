// The lottery home's replies: the buy hall's items, its closed and pinned lists, the deadline and
// flag readings; the latest bulletins and the red list.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/DateFormatter.h"
#include "Foundation/Json.h"
#include "YRKLTHallReplies.h"

namespace yrk {
namespace YRKLTHallReplies_test {

fnd::Value json(const char* text) { return fnd::json::parse(text); }

// The sort list takes each path of the loop: 2 finds a closed item, "131" is an id sent as text,
// 999 has no item, the object holds no id, and 1 finds an item that is both closed and pinned.
TEST(BuyHallReply, ItemsClosedAndPinnedListsFromTheSortOrder) {
  YRKLTInterface209SubType101 r;
  r.parserFromData(json(R"({"ssq": {"Code": "2", "IsClosed": "1", "Surplus": "500"},
                            "jclq": {"Code": "131", "IsZDing": "true", "Matchs": [{"HomeName": "A"}]},
                            "sd": {"Code": "1", "IsClosed": 1, "IsZDing": 1},
                            "sort": [2, "131", 999, {"x": 1}, 1]})"),
                   fnd::Value::dictionary());
  // The codes follow the sort list, so "2" comes before "1".
  EXPECT_EQ(r.closedArray, (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(r.zdingArray, (std::vector<std::string>{"131", "1"})) << "131 reaches the basketball item";
  EXPECT_EQ(r.ssqData->surplus, "500");
  EXPECT_EQ(r.jclqData->matchs.count(), 1u);
  // A game the reply leaves out still has an item, empty.
  ASSERT_TRUE(r.dltData);
  // "dlt" is not in the reply, so its item was initialised from a nil value and keeps empty text,
  // false marks and no deadline.
  EXPECT_EQ(r.dltData->code, "");
  EXPECT_FALSE(r.dltData->isClosed);
  EXPECT_FALSE(r.dltData->deadLine);
  // The lookup by game type.
  struct Case {
    int32_t type;
    // Compared as a pointer, so the lookup must return the very item the reply holds, not an equal
    // copy.
    std::shared_ptr<YRKLTBuyHallBasicItem> item;
  } cases[] = {{1, r.fc3dData}, {3, r.qlcData}, {102, r.zc9Data}, {113, r.bdData}, {127, r.jczqData},
               {135, r.jclqData}, {205, r.nmgksData}, {207, r.poke3Data}, {125, nullptr}, {206, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(r.basicItemWithType(c.type), c.item) << c.type;
  // A data part that is no object leaves everything absent.
  YRKLTInterface209SubType101 none;
  // The array makes the parser return before any item is built, and the nil header leaves the
  // clock offset unset.
  none.parserFromData(json("[1]"), fnd::Value());
  EXPECT_FALSE(none.ssqData);
  EXPECT_TRUE(none.defaultSort.isNil());
}

TEST(BuyHallReply, DeadlinesAndFlagsReadAsTheServerWritesThem) {
  struct DeadlineCase {
    const char* text;
    bool parses;
  } deadlines[] = {{"2025-03-01 20:00:00", true}, {"2025/03/01 20:00:00", false}, {"2025-03-01", false}, {"", false}};
  // The slashes and the missing time break the one accepted pattern, while the empty text is
  // turned away before the formatter is asked.
  for (const auto& c : deadlines) {
    YRKLTBuyHallBasicItem item;
    item.initWithJSONDic(fnd::Value::dictionary({{"DeadLine", c.text}}));
    EXPECT_EQ(item.deadLine.has_value(), c.parses) << c.text;
    if (c.parses) {
      // Formatting the parsed date back must give the same text, so the check needs no fixed time
      // zone.
      EXPECT_EQ(fnd::DateFormatter::format(*item.deadLine, "yyyy-MM-dd HH:mm:ss"), c.text) << "local date and time";
    }
  }
  struct FlagCase {
    fnd::Value value;
    // The texts cover the scan's steps: "  +007" passes blanks, sign and zeros to reach 7, "-0"
    // has nothing left after its zero, and "false" begins with a letter that is not accepted.
    bool flag;
  } flags[] = {{fnd::Value(int64_t{1}), true}, {fnd::Value("0"), false}, {fnd::Value("true"), true},
               {fnd::Value(true), true},       {fnd::Value("  +007"), true}, {fnd::Value("false"), false},
               {fnd::Value("Yes"), true},      {fnd::Value(""), false},      {fnd::Value("-0"), false}};
  for (const auto& c : flags) EXPECT_EQ(YRKLTBuyHallBasicItem::flagValue(c.value), c.flag) << fnd::json::write(c.value);
  YRKLTBuyHallBasicItem plus;
  // "Phase" is sent as a number here and must still arrive as text, and "IsTonight" as the text
  // "0" must not count as set just because it is not empty.
  plus.initWithJSONDic(json(R"({"PlusAward": 1, "IsTonight": "0", "Phase": 2025001})"));
  EXPECT_TRUE(plus.isPlusAward);
  EXPECT_FALSE(plus.isTonight);
  EXPECT_EQ(plus.phase, "2025001");
}

TEST(BuyHallReply, LighterReadersTakeOnlyTheirKeys) {
  // "IsClosed" is set on purpose: the light readers do not look at it, so the item below stays
  // open.
  const fnd::Value game = json(R"({"Code": "2", "Title": "2元可中1000万", "IsClosed": 1, "Surplus": "5.2亿"})");
  auto ltc = YRKLTInterfaceCommonFunc::getBuyHallLTData(game);
  EXPECT_EQ(ltc->code, "2");
  EXPECT_EQ(ltc->surplus, "5.2亿");
  EXPECT_EQ(ltc->title, "") << "the lottery reader reads no title";
  EXPECT_FALSE(ltc->isClosed);
  EXPECT_EQ(YRKLTInterfaceCommonFunc::getBuyHallSFCData(game)->title, "2元可中1000万");
  EXPECT_EQ(YRKLTInterfaceCommonFunc::getBuyHallNMGKSData(game)->title, "");
  // Even a nil value must give an item, as the result is dereferenced without a check.
  EXPECT_EQ(YRKLTInterfaceCommonFunc::getBuyHallPoker3Data(fnd::Value())->code, "");
  // "IsTonight" is a number: any non-zero one means tonight.
  struct Case {
    const char* json;
    bool tonight;
  } cases[] = {{R"({"IsTonight": 1})", true},  {R"({"IsTonight": 0})", false},  {R"({"IsTonight": -1})", true},
               {R"({"IsTonight": 0.5})", true}, {R"({"IsTonight": "2"})", true}, {"{}", false}};
  // The value 0.5 would fail if the number were cut to an integer first, and "2" shows that a
  // number sent as text counts too.
  for (const auto& c : cases) EXPECT_EQ(YRKLTInterfaceCommonFunc::getBuyHallLTData(json(c.json))->isTonight, c.tonight) << c.json;
}

TEST(HomeReplies, BulletinsAndTheRedList) {
  YRKLTInterface209SubType100 bulletins;
  // The text "x" between the two objects must be skipped, which is why two items are expected and
  // the one with a team sits at index 1.
  bulletins.parserFromData(json(R"({"bulletinList": [{"GameId": "2025001", "GameName": "双色球", "Result": "01,02"},
                                                       "x", {"GameId": "9", "Team": {"HomeTeam": "A", "HomeScore": 2}}]})"),
                           fnd::Value());
  ASSERT_TRUE(bulletins.bulletinList);
  ASSERT_EQ(bulletins.bulletinList->size(), 2u);
  ASSERT_TRUE((*bulletins.bulletinList)[0]->team) << "a team record even without \"Team\"";
  EXPECT_EQ((*bulletins.bulletinList)[0]->team->homeScore, 0);
  EXPECT_EQ((*bulletins.bulletinList)[1]->team->homeTeam, "A");
  EXPECT_EQ((*bulletins.bulletinList)[1]->team->homeScore, 2);

  YRKLTInterface209SubType134 red;
  // Both spellings of the total are sent with different amounts, so 900 proves which key is read.
  // The order number 70000 lies above the 16-bit limit of 65535 and must give 0, not its low bits,
  // 4464.
  red.parserFromData(json(R"({"Weeks": "第3周", "MomentWeek": 3,
                              "List": [{"UserName": "张三", "SumTotallAmount": 900, "SumTotalAmount": 1, "OrderNumber": 70000}]})"),
                     fnd::Value());
  ASSERT_TRUE(red.selfData) << "all zero without \"self\"";
  EXPECT_EQ(red.selfData->rank, 0);
  EXPECT_EQ(red.momentWeek, 3);
  ASSERT_TRUE(red.listArray);
  EXPECT_EQ((*red.listArray)[0]->sumTotalAmount, 900u) << "only the key with two l fills it";
  EXPECT_EQ((*red.listArray)[0]->orderNumber, 0) << "too wide for 16 bits: invalid";
  YRKLTInterface209SubType134 texts;
  texts.parserFromData(json(R"({"List": ["a", "b"]})"), fnd::Value());
  // With only texts in the list nothing is collected, and the result is a null pointer instead of
  // an empty list.
  EXPECT_FALSE(texts.listArray);
}

}  // namespace YRKLTHallReplies_test
}  // namespace yrk
