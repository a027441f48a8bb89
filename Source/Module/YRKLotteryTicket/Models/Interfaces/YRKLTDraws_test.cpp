// Draws through the market channel from the loopback lottery server: issues close and draw on
// the server's clock, the result list grows newest first, and a draw's prize tiers are filled
// once it has settled.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTDraws_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

// 1735689600 is 2025-01-01 00:00 UTC; three days and twelve hours more give noon of the fourth
// day.
constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
// The server reads its time from here through the lambda in its options, so a test moves time by
// adding seconds. Atomic, so that a read from another thread while a test changes it is well
// defined.
std::atomic<int64_t> serverNow{kFourthNoon};

// Each test gets its own loopback connection and lottery server, but shares the clock and the
// reply class registrations.
class DrawsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests move the clock forward, so it is put back before each one; otherwise the issue
    // counts would depend on the order of the tests.
    serverNow = kFourthNoon;
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    lottery.install(json);
  }
  // Sends one group, made of the service's common header and the given data, as a market request
  // and returns the reply's data. That is a list of replies, so callers take element 0 for their
  // single group.
  fnd::Value ask(uint32_t service, const fnd::Value& data) {
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(service), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  // Declared before `json`, which is built on net.peer. Members are built in this order and
  // destroyed in reverse, so the peer outlives its user.
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery{LotteryServer::Options{[] { return serverNow.load(); }, "20261228"}};
};

TEST_F(DrawsTest, IssuesDrawOnTheClockAndSettleAPeriodLater) {
  auto list = ask(205, fnd::Value::dictionary({{"type", 2118}, {"pageNumber", 1}, {"pageSize", 10}}))[0]
                  .objectAs<YRKLTInterface204SubType1118>();
  ASSERT_TRUE(list && list->announcementList);
  // The object is read through the 204 class, but its class name shows that it was created for
  // 205/2118.
  EXPECT_EQ(list->className(), "YRKLTInterface205SubType2118");
  // The evenings of January 1, 2 and 3 plus the earlier thousand.
  EXPECT_EQ(list->total, 1003u) << "three evenings drawn by noon of the fourth day, after the thousand before 2025";
  auto newest = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(list->announcementList->front());
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->gameId, "2025003");
  EXPECT_EQ(newest->drawTime, "2025-01-03 21:30:00");
  // The drawn numbers are not known in advance, so only the shape is checked: seven two-digit
  // numbers and six separators, 20 characters.
  EXPECT_EQ(newest->result.size(), std::string("01,02,03,04,05,06|07").size());

  // The evening's draw: a fourth issue, not settled yet.
  serverNow += 10 * 3600;
  // The clock now reads 22:00, half an hour after the 21:30 draw, so one more issue counts.
  list = ask(205, fnd::Value::dictionary({{"type", 2118}, {"pageSize", 10}}))[0].objectAs<YRKLTInterface204SubType1118>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->total, 1004u);
  // Without an issue in the request the server answers with the newest one, here 2025004.
  auto detail = ask(205, fnd::Value::dictionary({{"type", 2119}}))[0].objectAs<YRKLTInterface205SubType2119>();
  ASSERT_TRUE(detail && detail->detailInfo);
  EXPECT_EQ(detail->detailInfo->gameName, "2025004");
  EXPECT_EQ(detail->detailInfo->winAmt[1], 0u) << "not settled";
  auto earlier =
      ask(205, fnd::Value::dictionary({{"type", 2119}, {"gameId", "2025003"}}))[0].objectAs<YRKLTInterface205SubType2119>();
  ASSERT_TRUE(earlier && earlier->detailInfo);
  // Issue 2025003 was drawn on January 3 at 21:30, 24.5 hours before the clock's 22:00 on January
  // 4, so its amounts are filled.
  EXPECT_GT(earlier->detailInfo->winAmt[1], 0u) << "settled a day after its draw";
  EXPECT_EQ(earlier->detailInfo->result, newest->result) << "the same issue draws the same numbers";

  // No such game is served under 205. The answer is still a reply object, read through the base
  // class, and carries the error.
  auto unknown = ask(205, fnd::Value::dictionary({{"type", 9118}}))[0].objectAs<YRKLTSubInterfaceBase>();
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->error(), "1");
}

TEST_F(DrawsTest, PrizeTablesOfRankFiveAndBigHappy) {
  // The clock now stands at noon of January 7, so six evenings of 2025 have been drawn.
  serverNow += 3 * 86400;  // earlier issues settled
  auto p5 = ask(204, fnd::Value::dictionary({{"type", 6119}, {"GameId", "2025003"}}))[0]
                .objectAs<YRKLTInterface204SubType6119>();
  ASSERT_TRUE(p5 && p5->detailInfo);
  EXPECT_GT(p5->detailInfo->winAmt, 0u);
  // Rank five is a digit game, so its result has no commas, unlike the ball games.
  EXPECT_EQ(p5->detailInfo->result.find(','), std::string::npos) << "digits run together";
  auto dlt = ask(205, fnd::Value::dictionary({{"type", 4119}, {"GameId", "2025003"}}))[0]
                 .objectAs<YRKLTInterface205SubType4119>();
  ASSERT_TRUE(dlt && dlt->detailInfo);
  // Tiers 1 to 7 each have an additional amount; the eighth has a single amount, checked after the
  // loop.
  for (int tier = 1; tier <= 7; ++tier) EXPECT_GT(dlt->detailInfo->winAmtAdd[tier], 0u) << tier;
  EXPECT_EQ(dlt->detailInfo->winAmt8, 5u);
  auto list = ask(205, fnd::Value::dictionary({{"type", 3118}, {"pageSize", 100}}))[0]
                  .objectAs<YRKLTInterface204SubType1118>();
  ASSERT_TRUE(list && list->announcementList);
  ASSERT_EQ(list->announcementList->size(), 100u) << "a full page: the draws reach back before 2025";
  // Newest first, so the front is the sixth evening of the year.
  EXPECT_EQ(std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(list->announcementList->front())->gameId, "2025006")
      << "seven happy draws daily too";
  // Indexes 0 to 5 are 2025006 down to 2025001, so index 6 is the last issue of 2024, a leap year
  // with 366 days.
  EXPECT_EQ(std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(list->announcementList->at(6))->gameId, "2024366")
      << "the evening before 2025's first";
}

// The sports draws read through their reply classes: match days of the football and basketball
// lotteries, the single match's issues, the pools' result list and their two kinds of detail.
TEST_F(DrawsTest, SportsDrawsReadThroughTheirReplyClasses) {
  // The fourth day's first match started at 11:00 and is still being played, so that day is not
  // listed yet.
  serverNow = kFourthNoon + 1800;  // 12:30
  auto days = ask(200, fnd::Value::dictionary({{"type", 121118}}))[0].objectAs<YRKLTInterface200SubType121118>();
  ASSERT_TRUE(days && days->announcementList);
  ASSERT_EQ(days->announcementList->size(), 3u) << "the three newest days with a finished match";
  auto yesterday = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>(days->announcementList->front());
  ASSERT_TRUE(yesterday && yesterday->matchs);
  EXPECT_EQ(yesterday->gameId, "20250103") << "no match of the fourth day has ended by 12:30";
  ASSERT_EQ(yesterday->matchs->size(), 4u);
  const auto& first = *yesterday->matchs->front();
  EXPECT_EQ(first.startTime, "2025-01-03 11:00:00");
  EXPECT_EQ(first.orderNumber, "周五001");
  EXPECT_NE(first.homeTeamName, first.awayTeamName);
  // The handicap play's outcome code: the home side with its handicap against the away side.
  const int64_t handicapped = first.homeScore + std::atoll(first.rqs.c_str());
  // The handicap text is added to the home score before comparing: a 1-0 win with a handicap of -1
  // becomes 0-0 and reads "1". "3" is a home win and "0" an away win.
  EXPECT_EQ(first.result, handicapped > first.awayScore ? "3" : handicapped == first.awayScore ? "1" : "0");
  EXPECT_LE(first.homeHalfScore, first.homeScore);

  serverNow += 3600;  // 13:30: the day's first match (11:00) has ended, the second not yet
  // A page size of 1 asks for the newest day only, which by now is the fourth.
  days = ask(200, fnd::Value::dictionary({{"type", 121118}, {"pageSize", 1}}))[0].objectAs<YRKLTInterface200SubType121118>();
  ASSERT_TRUE(days && days->announcementList);
  ASSERT_EQ(days->announcementList->size(), 1u);
  auto today = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>(days->announcementList->front());
  ASSERT_TRUE(today && today->matchs);
  EXPECT_EQ(today->gameId, "20250104");
  // Only the finished match is listed, not the day's later ones.
  EXPECT_EQ(today->matchs->size(), 1u);

  // Basketball is asked under 202 but read through the football class; the class name below shows
  // the type really created.
  auto basket = ask(202, fnd::Value::dictionary({{"type", 132118}}))[0].objectAs<YRKLTInterface200SubType121118>();
  ASSERT_TRUE(basket && basket->announcementList);
  EXPECT_EQ(basket->className(), "YRKLTInterface202SubType132118");
  auto played = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>(basket->announcementList->front());
  ASSERT_TRUE(played && played->matchs && !played->matchs->empty());
  const auto& game = *played->matchs->front();
  EXPECT_GT(game.homeScore, 80) << "basketball scores pass the 16-bit reading";
  // There are only two outcomes, home win or away win, and no handicap enters into it.
  EXPECT_EQ(game.result, game.homeScore > game.awayScore ? "主胜" : "客胜");

  auto single = ask(201, fnd::Value::dictionary({{"type", 111118}, {"gameId", "20250103"}}))[0]
                    .objectAs<YRKLTInterface201SubType111118>();
  ASSERT_TRUE(single && single->games && single->matchs);
  // Issues also come newest first, so the front is the day after the one asked for, while the
  // matches below belong to the asked issue.
  EXPECT_EQ(single->games->front()->gameId, "20250104");
  EXPECT_EQ(single->games->front()->gameStatusId, 1) << "today still playing";
  EXPECT_EQ((*single->games)[1]->gameStatusId, 1) << "its second day's matches still playing";
  ASSERT_EQ(single->matchs->size(), 5u) << "the asked issue's four of its day and one of the next";
  EXPECT_EQ(single->matchs->front()->gameId, "20250103");

  // The pools: three issues drawn by the fourth day; a draw's detail and its matches.
  auto pools = ask(203, fnd::Value::dictionary({{"type", 101118}, {"pageSize", 10}}))[0].objectAs<YRKLTInterface203SubType101118>();
  ASSERT_TRUE(pools && pools->announcementList);
  EXPECT_EQ(pools->total, 1003u) << "three issues of 2025 after the thousand before";
  auto issue = std::dynamic_pointer_cast<YRKLTFootballAnnouncementItem>(pools->announcementList->front());
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->drawTime, "2025-01-03 21:30:00");
  // 14 single marks with 13 commas between them, 27 characters.
  EXPECT_EQ(issue->result.size(), 14u * 2 - 1) << "14 marks";
  auto detail = ask(203, fnd::Value::dictionary({{"type", 101119}, {"gameId", issue->gameId}}))[0]
                    .objectAs<YRKLTInterface203SubType101119>();
  ASSERT_TRUE(detail);
  // The request named no code, and the reply carries "1", the kind whose retObj is one detail
  // object.
  EXPECT_EQ(detail->code, "1");
  auto drawn = detail->retObj.objectAs<YRKLTSportsAnnouncementDetail>();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->result, issue->result);
  EXPECT_FALSE(drawn->game14GlobalAmont.empty());
  // The draw was at 21:30 the evening before and the clock reads 13:30, only 16 hours later.
  EXPECT_EQ(drawn->game14WinAmt1, 0u) << "settled only a day after its draw";
  // Index 1 is the issue before the newest; its draw lies more than a day back.
  const std::string earlierIssue =
      std::dynamic_pointer_cast<YRKLTFootballAnnouncementItem>((*pools->announcementList)[1])->gameId;
  auto older = ask(203, fnd::Value::dictionary({{"type", 101119}, {"gameId", earlierIssue}}))[0]
                   .objectAs<YRKLTInterface203SubType101119>();
  ASSERT_TRUE(older && older->retObj.objectAs<YRKLTSportsAnnouncementDetail>());
  EXPECT_GT(older->retObj.objectAs<YRKLTSportsAnnouncementDetail>()->game14WinAmt1, 0u);

  // Code "2" asks for the other kind of detail: retObj is then a list of matches instead of one
  // object.
  auto teams = ask(203, fnd::Value::dictionary({{"type", 103119}, {"code", "2"}}))[0].objectAs<YRKLTInterface203SubType101119>();
  ASSERT_TRUE(teams);
  EXPECT_EQ(teams->className(), "YRKLTInterface203SubType103119");
  EXPECT_EQ(teams->code, "2");
  ASSERT_TRUE(teams->retObj.isArray());
  ASSERT_EQ(teams->retObj.count(), 6u) << "six matches, half and full time";
  std::string marks;
  for (const auto& item : teams->retObj.items()) {
    auto pk = item.objectAs<YRKLTTeamPKInfoItem>();
    ASSERT_TRUE(pk);
    EXPECT_EQ(pk->result.size(), 2u);
    // Each match holds its half-time and full-time marks side by side, so "31" adds "3,1". Six
    // matches give 12 marks joined by commas, the form of the result list.
    marks += (marks.empty() ? "" : ",") + pk->result.substr(0, 1) + "," + pk->result.substr(1, 1);
  }
  auto halfFull = ask(203, fnd::Value::dictionary({{"type", 103118}}))[0].objectAs<YRKLTInterface203SubType101118>();
  ASSERT_TRUE(halfFull && halfFull->announcementList);
  EXPECT_EQ(std::dynamic_pointer_cast<YRKLTFootballAnnouncementItem>(halfFull->announcementList->front())->result, marks)
      << "the result list and the matches agree";

  // Type 121118 was answered under service 200 above; under 201 the same type gets an error, so
  // the service and the type must fit together.
  auto none = ask(201, fnd::Value::dictionary({{"type", 121118}}))[0].objectAs<YRKLTSubInterfaceBase>();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->error(), "1") << "a football lottery game is no single-match game";
}

}  // namespace YRKLTDraws_test
}  // namespace yrk
