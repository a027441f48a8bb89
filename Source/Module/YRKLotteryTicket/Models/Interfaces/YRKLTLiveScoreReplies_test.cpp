// The live-score replies of the match-live pages read as the client reads a lottery answer: a
// match's live detail with its line-ups, the score list, the event stream with its cursor and the
// match days; which service and type each one serves, and what an absent or mistyped part leaves.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json.h"
#include "YRKLTLiveScoreReplies.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTLiveScoreReplies_test {

using test::lotteryReply;
using test::lotteryReplyAs;

// Checks which class a service and type pair produces, whatever its data holds. The class names
// carry one pair each, but a class serves many, such as 203/104140 for the class named
// 201...111140.
TEST(LiveScoreReplies, EachLotteryOfTheLivePagesParsesInItsFamily) {
  struct Case {
    uint32_t service, type;
    const char* family;  // the parsing class; nullptr: a plain base reply
  };
  const Case cases[] = {
      {200, 121105, "105"}, {200, 124105, "105"}, {200, 128105, "105"}, {201, 111105, "105"},
      {201, 115105, "105"}, {202, 131105, "105"}, {202, 135105, "105"}, {203, 104105, "105"},
      {200, 121137, "137"}, {201, 111137, "137"}, {203, 101137, "137"},
      {200, 121138, "138"}, {201, 111138, "138"}, {203, 101138, "138"},
      {201, 111140, "140"}, {201, 115140, "140"}, {203, 101140, "140"}, {203, 104140, "140"},
      // Only the three lotteries of the live pages have score and event lists.
      {201, 112137, nullptr}, {202, 131137, nullptr}, {200, 122138, nullptr}, {200, 121140, nullptr},
      {200, 125105, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + "/" + std::to_string(c.type));
    // An empty list is enough here: each parser accepts it, and only the class of the reply is
    // looked at.
    auto r = lotteryReply(c.service, c.type, "[]");
    ASSERT_TRUE(r);
    // A null family becomes the empty text, which equals none of the four names, so all four casts
    // below must then fail.
    const std::string family = c.family ? c.family : "";
    // Each cast is compared with the expected family in both directions, so a reply must be of its
    // own class and of none of the other three.
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121105>(r)), family == "105");
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(r)), family == "137");
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface200SubType121138>(r)), family == "138");
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<YRKLTInterface201SubType111140>(r)), family == "140");
    // Four failed casts would also be seen with some other subclass, so the class name pins the
    // reply down to the plain base.
    if (!c.family) {
      EXPECT_EQ(r->className(), YRKLTSubInterfaceBase::staticClassName());
    }
  }
}

// Runs the detail parser through 201/112105, a pair other than the one in its class name, with
// numbers sent both as numbers and as texts and with stray elements in the lists.
TEST(LiveScoreReplies, AMatchDetailHasItsEventsStatisticsAndFourLineUps) {
  auto r = lotteryReplyAs<YRKLTInterface200SubType121105>(201, 112105, R"({
      "MatchInfo":{"DMatchId":"m7","DHomeTeamName":"甲","DHomeScore":2,"DMatchStatusId":21},
      "Events":[{"EventCode":-3,"Player":"张三","Time":"23'","IsHome":1},"x",{"EventCode":"2","IsHome":0}],
      "Statistics":[{"Code":4,"Name":"射门","HomeCount":"12","AwayCount":7}],
      "HomeSf":{"Formation":"4-4-2","Players":[{"Number":"10","PlayerName":"李四"},9,{"Number":7}]},
      "AwaySf":{"Players":[{"Number":1,"PlayerName":"王五"}]},
      "AwayTb":{"Formation":"3-5-2","Players":[{"Number":12,"PlayerName":"赵六"}]}})");
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->matchInfo);
  EXPECT_EQ(r->matchInfo->matchId, "m7");
  EXPECT_EQ(r->matchInfo->homeTeamName, "甲");
  EXPECT_EQ(r->matchInfo->homeScore, 2);
  EXPECT_EQ(r->matchInfo->matchStatusId, 21);

  ASSERT_TRUE(r->eventsList);
  ASSERT_EQ(r->eventsList->size(), 2u) << "a text between the events is passed over";
  EXPECT_EQ(r->eventsList->at(0)->eventCode, -3);
  EXPECT_EQ(r->eventsList->at(0)->player, "张三");
  EXPECT_EQ(r->eventsList->at(0)->time, "23'");
  EXPECT_TRUE(r->eventsList->at(0)->isHome);
  // The code was sent as the text "2". This object was third in the list, but it sits at index 1
  // because the text before it made no entity.
  EXPECT_EQ(r->eventsList->at(1)->eventCode, 2);
  EXPECT_FALSE(r->eventsList->at(1)->isHome);

  ASSERT_TRUE(r->statisticsList);
  ASSERT_EQ(r->statisticsList->size(), 1u);
  const auto& stat = *r->statisticsList->front();
  EXPECT_EQ(stat.code, 4);
  EXPECT_EQ(stat.name, "射门");
  EXPECT_EQ(stat.homeCount, 12);
  EXPECT_EQ(stat.awayCount, 7);

  // "HomeTb" is not in the data at all, yet its team must exist, since the parser builds each of
  // the four from whatever object it finds, even none.
  ASSERT_TRUE(r->homeSF && r->awaySF && r->homeTB && r->awayTB) << "every line-up is there";
  EXPECT_EQ(r->homeSF->formation, "4-4-2");
  ASSERT_TRUE(r->homeSF->playerInfo);
  // The bare 9 between the two objects is passed over, leaving shirts 10 and 7. The second has no
  // "PlayerName" and is kept with an empty one.
  ASSERT_EQ(r->homeSF->playerInfo->size(), 2u);
  EXPECT_EQ(r->homeSF->playerInfo->at(0)->number, 10) << "a shirt number sent as text";
  EXPECT_EQ(r->homeSF->playerInfo->at(0)->playerName, "李四");
  EXPECT_EQ(r->homeSF->playerInfo->at(1)->playerName, "");
  EXPECT_EQ(r->awaySF->formation, "") << "a starting line-up without a formation";
  ASSERT_TRUE(r->awaySF->playerInfo);
  EXPECT_EQ(r->awaySF->playerInfo->front()->playerName, "王五");
  EXPECT_EQ(r->homeTB->formation, "");
  // The list is null rather than empty, so users of a team must test the pointer before walking
  // its players.
  EXPECT_FALSE(r->homeTB->playerInfo) << "no substitutes sent";
  // "3-5-2" was sent with these substitutes, so this shows that the parser ignores the key, not
  // that it was missing.
  EXPECT_EQ(r->awayTB->formation, "") << "the substitutes have no formation";
  ASSERT_TRUE(r->awayTB->playerInfo);
  EXPECT_EQ(r->awayTB->playerInfo->front()->number, 12);

  // A data part that is no object still gives a match header and the four line-ups, all empty.
  for (const char* data : {"[]", "\"x\"", "{}"}) {
    SCOPED_TRACE(data);
    // The list and the text are replaced by nil inside the parser, while "{}" is a real object
    // without keys; all three must end in the same state.
    auto empty = lotteryReplyAs<YRKLTInterface200SubType121105>(200, 121105, data);
    ASSERT_TRUE(empty && empty->matchInfo);
    EXPECT_EQ(empty->matchInfo->matchId, "");
    EXPECT_FALSE(empty->eventsList);
    EXPECT_FALSE(empty->statisticsList);
    for (const auto& team : {empty->homeSF, empty->awaySF, empty->homeTB, empty->awayTB}) {
      ASSERT_TRUE(team);
      EXPECT_FALSE(team->playerInfo);
    }
  }
}

// Covers the score list: the match header and the list's own fields come from one flat object, and
// the order of the matches is that of the data.
TEST(LiveScoreReplies, TheScoreListKeepsTheMatchesInOrderWithTheirCards) {
  auto r = lotteryReplyAs<YRKLTInterface200SubType121137>(203, 101137, R"([
      {"DMatchId":"a","DHomeScore":2,"DAwayScore":"1","DMatchStatusId":31,"HalfStartTime":"2027-01-03 19:46",
       "OrderNumberName":"周日001","CompetitionName":"英超","Color":"#FF3300","HomeRed":1,"HomeYellow":"3",
       "AwayRed":0,"AwayYellow":70000,"Events":[{"EventCode":1,"Player":"p","Time":"12","IsHome":1}]},
      "between",
      {"DMatchId":"b","OrderNumberName":""}])");
  ASSERT_TRUE(r && r->scoreLiveData);
  // The text "between" makes no entity, so match "b" moves up to index 1 with its fields
  // unaffected.
  ASSERT_EQ(r->scoreLiveData->size(), 2u);
  const auto& a = *r->scoreLiveData->at(0);
  EXPECT_EQ(a.dMatchId, "a");
  EXPECT_EQ(a.dHomeScore, 2) << "the inherited header";
  EXPECT_EQ(a.dAwayScore, 1);
  EXPECT_EQ(a.dMatchStatusId, 31);
  EXPECT_EQ(a.halfStartTime, "2027-01-03 19:46");
  EXPECT_EQ(a.orderNumberName, "周日001");
  EXPECT_EQ(a.competitionName, "英超");
  EXPECT_EQ(a.color, "#FF3300");
  EXPECT_EQ(a.homeRed, 1);
  EXPECT_EQ(a.homeYellow, 3);
  EXPECT_EQ(a.awayRed, 0);
  EXPECT_EQ(a.awayYellow, 0) << "a count past 16 bits reads as none";
  ASSERT_TRUE(a.events);
  EXPECT_EQ(a.events->front()->eventCode, 1);
  // Match "b" carries only an id and an empty order name, so every other field must show its
  // fallback: 0 for the card counts and null for the events.
  const auto& b = *r->scoreLiveData->at(1);
  EXPECT_EQ(b.dMatchId, "b");
  EXPECT_FALSE(b.events) << "a match without events";
  EXPECT_EQ(b.homeRed, 0);

  // Two routes lead to the same null: "{}" and "7" are no lists and are turned away by the parser,
  // while "[]" and [1,"x"] reach listOf and yield no entity.
  for (const char* data : {"{}", "[]", "[1,\"x\"]", "7"}) {
    auto none = lotteryReplyAs<YRKLTInterface200SubType121137>(200, 121137, data);
    ASSERT_TRUE(none) << data;
    EXPECT_FALSE(none->scoreLiveData) << data;
  }
}

// Covers the event stream: its cursor, the nested details, the raw results, and what remains when
// parts are missing or of the wrong kind.
TEST(LiveScoreReplies, TheEventStreamKeepsTheServersCursorAsText) {
  auto r = lotteryReplyAs<YRKLTInterface200SubType121138>(201, 111138, R"({"ticks":638712345678901234,"data":[
      {"matchId":"m1","statusId":21,"startTime":"2027-01-03 19:46:00","homeGoals":1,"homeHalfGoals":"1",
       "homeRed":0,"homeYellow":2,"awayGoals":0,"awayHalfGoals":0,"awayRed":1,"awayYellow":0,
       "details":[{"EventTime":"44","InfoTypeId":3,"IsHomeTeam":0,"TeamMemberId":88,"TeamMemberName":"钱七"},[]],
       "results":[{"k":1},"r"],"createTime":"2027-01-03 19:50:00"},
      {"matchId":"m2","details":"none","results":{"k":1}}]})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ticks, "638712345678901234") << "a cursor sent as a number keeps every digit";
  ASSERT_TRUE(r->data);
  ASSERT_EQ(r->data->size(), 2u);
  const auto& m1 = *r->data->at(0);
  EXPECT_EQ(m1.matchId, "m1");
  // The status was sent as the number 21 but is held as text, unlike the goal and card counts,
  // which become numbers.
  EXPECT_EQ(m1.statusId, "21");
  EXPECT_EQ(m1.startTime, "2027-01-03 19:46:00");
  EXPECT_EQ(m1.homeGoals, 1);
  EXPECT_EQ(m1.homeHalfGoals, 1);
  EXPECT_EQ(m1.homeYellow, 2);
  EXPECT_EQ(m1.awayRed, 1);
  EXPECT_EQ(m1.createTime, "2027-01-03 19:50:00");
  // One object and one text were sent, and both are still there: this list is not run through
  // listOf, which would have dropped the text.
  ASSERT_TRUE(m1.results.isArray());
  EXPECT_EQ(m1.results.count(), 2) << "the results are kept as sent";
  ASSERT_TRUE(m1.details);
  // The second element is an empty list, not an object, so only the first becomes a detail.
  ASSERT_EQ(m1.details->size(), 1u);
  const auto& goal = *m1.details->front();
  EXPECT_EQ(goal.eventTime, "44");
  EXPECT_EQ(goal.infoTypeId, "3") << "the event code as text";
  EXPECT_FALSE(goal.isHomeTeam);
  EXPECT_EQ(goal.teamMemberId, "88");
  EXPECT_EQ(goal.teamMemberName, "钱七");
  const auto& m2 = *r->data->at(1);
  // The details were sent as the text "none", which is no list. The match itself is kept, with a
  // null pointer in their place.
  EXPECT_FALSE(m2.details);
  EXPECT_TRUE(m2.results.isNil()) << "results that are no list";

  struct Case {
    const char* data;
    const char* ticks;
  };
  // The first two cases are objects, so the cursor is read even though the events are absent or of
  // the wrong kind. The last two are not, so the parser stops after its reset, and the bare text
  // "t9" is not taken for a cursor.
  const Case noData[] = {{R"({"ticks":"t9"})", "t9"}, {R"({"ticks":"t9","data":{}})", "t9"}, {"[]", ""}, {"\"t9\"", ""}};
  for (const Case& c : noData) {
    auto e = lotteryReplyAs<YRKLTInterface200SubType121138>(200, 121138, c.data);
    ASSERT_TRUE(e) << c.data;
    EXPECT_EQ(e->ticks, c.ticks) << c.data;
    EXPECT_FALSE(e->data) << c.data;
  }

  // Calls the setter directly on a parsed object, without a list around it. The flag arrives as
  // the text "1" and must read as true, and the absent "TeamMemberId" must leave an empty text.
  YRKLTEventLiveListDetailItem item;
  YRKLTInterfaceCommonFunc::setLTEventLiveListDetailItem(
      fnd::json::parse(R"({"EventTime":"90+2","InfoTypeId":"11","IsHomeTeam":"1","TeamMemberName":"n"})"), item);
  EXPECT_EQ(item.eventTime, "90+2");
  EXPECT_EQ(item.infoTypeId, "11");
  EXPECT_TRUE(item.isHomeTeam);
  EXPECT_EQ(item.teamMemberId, "");
  EXPECT_EQ(item.teamMemberName, "n");
}

// Covers the issue list, where the id may come as a number and is kept as text: 27001 becomes
// "27001".
TEST(LiveScoreReplies, TheMatchDaysAreAListOfIssues) {
  auto r = lotteryReplyAs<YRKLTInterface201SubType111140>(203, 104140,
                                              R"([{"GameId":27001,"GameName":"27001期"},5,{"GameName":"27002期"}])");
  ASSERT_TRUE(r && r->list);
  ASSERT_EQ(r->list->size(), 2u);
  EXPECT_EQ(r->list->at(0)->gameId, "27001");
  EXPECT_EQ(r->list->at(0)->gameName, "27001期");
  // An issue without a "GameId" is still listed, because an element only has to be an object.
  // Users of the list must expect empty ids.
  EXPECT_EQ(r->list->at(1)->gameId, "");
  // "{}" is no list, "[]" has no elements and ["27001"] holds a text instead of an object; each
  // leaves the pointer null, never an empty list.
  for (const char* data : {"{}", "[]", "[\"27001\"]"}) {
    auto none = lotteryReplyAs<YRKLTInterface201SubType111140>(201, 111140, data);
    ASSERT_TRUE(none) << data;
    EXPECT_FALSE(none->list) << data;
  }
}

}  // namespace YRKLTLiveScoreReplies_test
}  // namespace yrk
