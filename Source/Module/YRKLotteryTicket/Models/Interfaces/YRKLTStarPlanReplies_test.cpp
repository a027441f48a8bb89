// The star-plan replies of service 208 read from 3004 bodies: missing and mistyped parts giving
// empty lists, none or zero as each reply's shape says; stray elements skipped; whole-number
// amounts; the data's own error number on the record replies.
#include "YRKLTStarPlanReplies.h"

#include <gtest/gtest.h>

#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTStarPlanReplies_test {

fnd::Value parse(const std::string& body) { return test::parseLotteryReplies(body); }

// Wraps one data text in a body with a single item of service 208 and returns its reply as T. Both
// data and error are pasted in as raw JSON, so a text must bring its own quotes: the default error
// "\"0\"" arrives as "0" in quotes. The result is null unless exactly one reply comes back.
template <class T>
std::shared_ptr<T> one(int type, const std::string& data, const std::string& error = "\"0\"") {
  // Type 150 with data {"TeamProject":null} becomes
  // [{"header":{"service":208,"error":"0","type":150},"data":{"TeamProject":null}}].
  const fnd::Value list = parse(R"([{"header":{"service":208,"error":)" + error + R"(,"type":)" + std::to_string(type) +
                                R"(},"data":)" + data + "}]");
  return list.count() == 1 ? list[int64_t{0}].objectAs<T>() : nullptr;
}

TEST(LotteryStarPlanReplies, TeamListsFromMissingAndMistypedParts) {
  // 150: the team list is never none; it holds the team only when "TeamProject" is an object.
  struct Row {
    const char* data;
    // A size can be checked here because the list exists even without a team; it is 0 or 1.
    size_t teams;
    // Whether the project list exists at all, not how long it is: an empty array and a lone object
    // both give none.
    bool projects;
  } rows[] = {
      {R"({"Projects":[{"ProjectId":1}]})", 0, true},
      {R"({"TeamProject":{"TeamId":7},"Projects":[]})", 1, false},
      {R"({"TeamProject":[{"TeamId":7}],"Projects":{"ProjectId":1}})", 0, false},
      {R"({"TeamProject":null})", 0, false},
      {R"([{"TeamId":7}])", 0, false},
      {R"("text")", 0, false},
  };
  for (const auto& row : rows) {
    auto r = one<YRKLTInterface208SubType150>(150, row.data);
    // The list pointer is asserted first because the next line calls size() through it.
    ASSERT_TRUE(r && r->teamProject) << row.data;
    EXPECT_EQ(r->teamProject->size(), row.teams) << row.data;
    EXPECT_EQ(static_cast<bool>(r->project), row.projects) << row.data;
  }
  // The rows only count teams, which an entity left at its defaults would pass too, so one field
  // is read as well.
  auto featured = one<YRKLTInterface208SubType150>(150, R"({"TeamProject":{"TeamId":7,"TeamName":"星"}})");
  EXPECT_EQ(featured->teamProject->front()->teamId, 7u);

  // 134 and 151: lists of teams by the list rule.
  auto both = one<YRKLTInterface208SubType134>(
      134, R"({"TeamProject":[{"TeamId":1},3,{"TeamId":2}],"Projects":["x",{"ProjectId":"12","GameTypeId":-5}]})");
  ASSERT_TRUE(both && both->teamProject && both->project);
  ASSERT_EQ(both->teamProject->size(), 2u);
  // The stray 3 leaves no gap in the list, so the team sent third sits at index 1.
  EXPECT_EQ(both->teamProject->at(1)->teamId, 2u);
  ASSERT_EQ(both->project->size(), 1u);
  EXPECT_EQ(both->project->front()->projectId, 12u) << "a text holding a number counts";
  // This field is signed and keeps a negative number, where an unsigned one such as totalWinAmt
  // reads it as 0.
  EXPECT_EQ(both->project->front()->gameTypeId, -5);
  // Unlike on 150, an empty array gives no list here, so readers of 134 must test the pointer
  // before using it.
  EXPECT_FALSE(one<YRKLTInterface208SubType134>(134, R"({"TeamProject":[]})")->teamProject);
  // An object in place of the array, an empty array, an array without objects and a null all end
  // the same way.
  for (const char* data : {R"({"TeamId":1})", "[]", R"(["a",1])", "null"})
    EXPECT_FALSE(one<YRKLTInterface208SubType151>(151, data)->starProjections) << data;
  auto all = one<YRKLTInterface208SubType151>(151, R"([{"TeamId":1},{"TeamId":2}])");
  ASSERT_TRUE(all->starProjections);
  EXPECT_EQ(all->starProjections->size(), 2u);
}

TEST(LotteryStarPlanReplies, TeamsProjectsAndTheirParts) {
  // Each team probes a different thing: the first the empty parts, the second the nested lists,
  // the third values that don't fit their fields.
  auto r = one<YRKLTInterface208SubType151>(151, R"([
      {"TeamId":1,"StatusId":-1,"SoldProjects":[],"BuyerCount":"9"},
      {"TeamId":2,"PresellProject":{"ProjectId":5,"PresellTime":"2026-12-30 10:00:00","MinPer":0.15,"Count":4},
       "SoldProjects":[{"ProjectId":8,"MinPer":0.15,"MaxPer":"0.5","ProjectAmt":2000.5,"EndTime":"t",
                        "Matchs":[{"HomeTeam":"曼联","AwayTeam":"切尔西"},7,{"HomeTeam":"巴萨"}]},
                       {"ProjectId":9,"Matchs":[1,2]},
                       {"ProjectId":10}]},
      {"TeamId":70000,"StatusId":40000,"TotalWinAmt":-3,"PresellProject":"soon"}])");
  ASSERT_TRUE(r && r->starProjections);
  ASSERT_EQ(r->starProjections->size(), 3u);
  const auto& plain = *r->starProjections->at(0);
  EXPECT_EQ(plain.statusId, -1);
  EXPECT_EQ(plain.buyerCount, 9u);
  EXPECT_FALSE(plain.soldProjects) << "an empty list of projects is none";
  EXPECT_FALSE(plain.presellProject) << "no announced project without the object";

  const auto& selling = *r->starProjections->at(1);
  ASSERT_TRUE(selling.presellProject);
  EXPECT_EQ(selling.presellProject->projectId, 5u);
  EXPECT_EQ(selling.presellProject->presellTime, "2026-12-30 10:00:00");
  // The comparison must be with 0.15f: the float nearest to 0.15 is about 0.150000006, so it would
  // not equal the double 0.15.
  EXPECT_EQ(selling.presellProject->minPer, 0.15f);
  EXPECT_EQ(selling.presellProject->count, 4u);
  ASSERT_TRUE(selling.soldProjects);
  ASSERT_EQ(selling.soldProjects->size(), 3u);
  const auto& sold = *selling.soldProjects->at(0);
  EXPECT_EQ(sold.minPer, 0.15f) << "the float nearest to 0.15";
  EXPECT_EQ(sold.maxPer, 0.5f);
  // The project amount is a double that keeps its fraction, unlike the amounts read as whole
  // numbers.
  EXPECT_EQ(sold.projectAmt, 2000.5);
  EXPECT_EQ(sold.endTime, "t");
  ASSERT_TRUE(sold.matchs);
  ASSERT_EQ(sold.matchs->size(), 2u) << "the number among the pairs is skipped";
  EXPECT_EQ(sold.matchs->at(0)->homeTeam, "曼联");
  EXPECT_EQ(sold.matchs->at(0)->awayTeam, "切尔西");
  // The second pair has no "AwayTeam", which reads as an empty text and does not drop the pair.
  EXPECT_EQ(sold.matchs->at(1)->awayTeam, "");
  // Project 9 has an array without objects and project 10 no "Matchs" key; both projects stay in
  // the list with no pairs.
  EXPECT_FALSE(selling.soldProjects->at(1)->matchs) << "pairs that are no objects give none";
  EXPECT_FALSE(selling.soldProjects->at(2)->matchs);

  const auto& wide = *r->starProjections->at(2);
  EXPECT_EQ(wide.teamId, 70000u);
  // An int16_t ends at 32767; keeping the low 16 bits of 40000 would have given -25536. The 70000
  // above fits because teamId has 32 bits.
  EXPECT_EQ(wide.statusId, 0) << "past 16 bits reads as invalid, not as its low bits";
  EXPECT_EQ(wide.totalWinAmt, 0u) << "a negative amount is no amount";
  EXPECT_FALSE(wide.presellProject) << "a text is no announced project";

  auto list = one<YRKLTInterface208SubType134>(
      134, R"({"Projects":[{"ProjectId":1,"LotteryUserId":2,"LotteryUserName":"彩神","BettingScore":"3:1","SaveScore":0,
                            "WinedAmt":30,"GameTypeName":"竞彩足球","TotalAmount":2000,"ProjectBuyTypeId":1,
                            "FollowCount":4,"BuyedTotalAmount":1500,"BuyedTotalRate":0.75,"FillTotalRate":1e300}]})");
  ASSERT_TRUE(list && list->project);
  const auto& p = *list->project->front();
  EXPECT_EQ(p.lotteryUserName, "彩神");
  EXPECT_EQ(p.saveScore, "0") << "a number read as text gives its decimal text";
  EXPECT_EQ(p.buyedTotalRate, 0.75f);
  // A float ends near 3.4e38, so 1e300 has no float value to round to.
  EXPECT_EQ(p.fillTotalRate, 0.0f) << "past a float's range reads as invalid";
  EXPECT_EQ(p.buyedTotalAmount, 1500u);
}

TEST(LotteryStarPlanReplies, TeamHistoryAndWins) {
  struct Row {
    const char* data;
    bool team;
    // Zero stands for no list, which the check inside the loop tells apart from an empty one.
    size_t records;
  } rows[] = {
      {R"({"TeamInfo":{"TeamId":3},"Projects":[]})", true, 0},
      {R"({"TeamInfo":null,"Projects":[{"Time":"2026-12-28"}]})", false, 1},
      {R"({"TeamInfo":[{"TeamId":3}],"Projects":[1,"x"]})", false, 0},
      {R"({"Projects":{"Time":"2026-12-28"}})", false, 0},
      {"[]", false, 0},
  };
  for (const auto& row : rows) {
    auto r = one<YRKLTInterface208SubType152>(152, row.data);
    ASSERT_TRUE(r) << row.data;
    EXPECT_EQ(static_cast<bool>(r->teamInfo), row.team) << row.data;
    // A missing list counts as 0 here, so this line alone could not tell none from empty.
    EXPECT_EQ(r->records ? r->records->size() : 0u, row.records) << row.data;
    if (!row.records) {
      EXPECT_FALSE(r->records) << "no records is none: " << row.data;
    }
  }
  auto history = one<YRKLTInterface208SubType152>(
      152, R"({"Projects":[{"Time":"2026-12-27","BuyerCount":"21","WinAmt":4000,"Rate":-100},{"Rate":3000000000}]})");
  ASSERT_TRUE(history && history->records);
  ASSERT_EQ(history->records->size(), 2u);
  const auto& day = *history->records->front();
  EXPECT_EQ(day.time, "2026-12-27");
  EXPECT_EQ(day.buyerCount, 21);
  EXPECT_EQ(day.winAmt, 4000);
  EXPECT_EQ(day.Rate, -100);
  // 3000000000 is above the int32_t limit of 2147483647. Only that field falls back to 0; the item
  // stays in the list.
  EXPECT_EQ(history->records->at(1)->Rate, 0) << "past 32 bits reads as invalid";
  EXPECT_EQ(history->records->at(1)->time, "");
  // A default Value is no dictionary, yet the caller gets an item with its defaults and needs no
  // null check.
  auto made = YRKLTInterfaceCommonFunc::starHistoryItemFromDic(fnd::Value());
  ASSERT_TRUE(made) << "a history item is always made";
  EXPECT_EQ(made->buyerCount, 0);

  auto wins = one<YRKLTInterface208SubType147>(147, R"({"WinCount":"3","WinAmt":4560.9})");
  ASSERT_TRUE(wins);
  EXPECT_EQ(wins->winCount, 3u);
  // The fraction is cut and not rounded: 4560.9 gives 4560, not 4561.
  EXPECT_EQ(wins->winAmt, 4560u);
  // An array in place of the object still yields a reply, with its numbers at zero.
  auto none = one<YRKLTInterface208SubType147>(147, R"([3,4560])");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->winCount, 0u);
}

TEST(LotteryStarPlanReplies, RecordRepliesCarryTheDatasErrorNumber) {
  // The header's text gives way to the data's number (0 when the data has none).
  struct Row {
    // Raw JSON for the header's "error", quotes included.
    const char* header;
    const char* data;
    // The header's text never shows through: "7" with no number in the data gives 0, and "0" with
    // a 3 in the data gives 3.
    uint64_t error;
  } rows[] = {
      {R"("7")", R"({"list":[]})", 0},
      {R"("0")", R"({"error":3,"list":[]})", 3},
      {R"("0")", R"({"error":"4"})", 4},
      {R"("5")", R"("broken")", 0},
  };
  for (const auto& row : rows) {
    auto made = one<YRKLTInterface208SubType144>(144, row.data, row.header);
    auto traded = one<YRKLTInterface208SubType145>(145, row.data, row.header);
    ASSERT_TRUE(made && traded) << row.data;
    EXPECT_EQ(made->error, row.error) << row.data;
    EXPECT_EQ(traded->error, row.error) << row.data;
    // The reply's own field error hides the base's function of that name, so made->error() would
    // not compile; the base reference reaches it.
    const YRKLTSubInterfaceBase& envelope = *made;
    EXPECT_EQ(envelope.error(), std::to_string(row.error)) << "the envelope agrees: " << row.data;
  }

  auto made = one<YRKLTInterface208SubType144>(
      144, R"({"total":"2","list":[{"Id":1,"GameId":121,"InsertTime":"2026-12-28 10:00:00","AllCount":5,
                                    "FollowStatus":70000,"BaseAmout":100,"WinedAmout":12.7},"x",{"Id":2}]})");
  ASSERT_TRUE(made && made->recordList);
  EXPECT_EQ(made->total, 2u);
  ASSERT_EQ(made->recordList->size(), 2u);
  const auto& plan = *made->recordList->front();
  EXPECT_EQ(plan.recordId, 1u);
  EXPECT_EQ(plan.gameId, "121");
  EXPECT_EQ(plan.allCount, 5);
  EXPECT_EQ(plan.followStatus, 0) << "past 16 bits reads as invalid";
  EXPECT_EQ(plan.baseAmout, 100u);
  // 12.7 loses its fraction before it is stored as a float.
  EXPECT_EQ(plan.winedAmount, 12.0f) << "the amount is read as a whole number";
  EXPECT_FALSE(plan.isDayStartItem);

  auto traded = one<YRKLTInterface208SubType145>(
      145, R"({"total":1,"list":[{"InsertTime":"2026-12-28 10:00:00","GameTypeId":121,"JoinAmt":30.5,"WinAmt":"18",
                                   "PCode":1,"TCode":2,"ProjectAmount":99,"ProjectId":"P"},{"InsertTime":"2026-12-28"}]})");
  ASSERT_TRUE(traded && traded->recordList);
  ASSERT_EQ(traded->recordList->size(), 2u);
  const auto& share = *traded->recordList->front();
  EXPECT_EQ(share.createDate(), "2026-12-28 10:00:00");
  EXPECT_TRUE(share.buyDate) << "the date is read through the record's setter";
  // A day without a time of day gives no buyDate, but the share itself is kept.
  EXPECT_FALSE(traded->recordList->at(1)->buyDate);
  EXPECT_EQ(share.gameTypeId, "121");
  // The same item carries "ProjectAmount" 99, which must not win over "JoinAmt"; 30.5 is cut to
  // 30.
  EXPECT_EQ(share.projectAmount, 30.0) << "\"JoinAmt\" as a whole number";
  EXPECT_EQ(share.winedAmt, 18.0);
  EXPECT_EQ(share.pCode, 1);
  EXPECT_EQ(share.tCode, 2);
  EXPECT_EQ(share.projectId, "") << "the ticket record's own keys are not read here";
}

}  // namespace YRKLTStarPlanReplies_test
}  // namespace yrk
