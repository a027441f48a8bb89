// The star plans of service 208 read through the client's reply classes from the lottery peer:
// every entity field checked against the item the peer sent, so a key read under a wrong name
// shows; a team's history and an unknown team; the record replies and the wins.
#include <gtest/gtest.h>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTStarPlansPeer_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

// 1735689600 is 2025-01-01 00:00 UTC. Pinning the server's clock here lets the tests name exact
// times, such as a sale ending at 19:30 that day or a first history day of 2025-01-03.
constexpr int64_t kNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC

// Runs the lottery peer behind a loopback connection and compares what the client's reply classes
// read with the item the peer's handler builds. A test calls ask() for a reply together with that
// item, then checks field against key; expectTeam() does so for a team wherever a reply holds one.
class StarPlansPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    // A fatal failure in SetUp keeps the test body from running, so no test asks a peer that did
    // not start.
    ASSERT_TRUE(net.start());
    lottery.install(json);
  }
  // The reply object of one plain 208 request, and the item the peer answers it with.
  template <class T>
  std::shared_ptr<T> ask(const fnd::Value& data, fnd::Value* sent = nullptr) {
    const fnd::Value header = YRKLTRequestData::commonHeader(208);
    // The expected item comes from calling the handler directly, apart from the request sent
    // below. The handler thus runs twice for one ask(), and the comparison holds only if both runs
    // answer alike, which the fixed clock helps to ensure.
    if (sent) *sent = json.itemHandler(3004, 208, 0)(header, data);
    const auto text = YRKLTRequestData::groupText(header, data);
    const fnd::Value replies = net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
    // Null unless exactly one reply came back, so callers assert the result before they read it.
    return replies.count() == 1 ? replies[int64_t{0}].objectAs<T>() : nullptr;
  }
  // The ASSERT macros return from the function they stand in, so this has to be void, and a failed
  // one ends only this helper while the calling test goes on.
  static void expectTeam(const YRKLTTeamProjectItem& team, const fnd::Value& sent) {
    // Adds the team's name to each failure below, which tells the teams apart when a loop calls
    // this.
    SCOPED_TRACE(sent["TeamName"].str());
    EXPECT_EQ(team.statusId, sent["StatusId"].intValue());
    EXPECT_EQ(team.teamId, sent["TeamId"].uintValue());
    EXPECT_EQ(team.teamName, sent["TeamName"].str());
    EXPECT_EQ(team.teamIco, sent["TeamIco"].str());
    EXPECT_EQ(team.teamDesc, sent["TeamDesc"].str());
    EXPECT_EQ(team.teamRate, sent["TeamRate"].str());
    EXPECT_EQ(team.buyerCount, sent["BuyerCount"].uintValue());
    EXPECT_EQ(team.totalWinAmt, sent["TotalWinAmt"].uintValue());
    const fnd::Value& sold = sent["SoldProjects"];
    // A missing list counts as 0. Once the sizes agree, the loop body is entered only with a list
    // that exists, so it can use the pointer unchecked.
    ASSERT_EQ(team.soldProjects ? team.soldProjects->size() : 0u, sold.count());
    for (size_t i = 0; i < sold.count(); ++i) {
      const auto& p = *team.soldProjects->at(i);
      const fnd::Value& s = sold[static_cast<int64_t>(i)];
      EXPECT_EQ(p.projectId, s["ProjectId"].uintValue());
      // The sent double is narrowed the way the field is, which makes exact equality the right
      // test.
      EXPECT_EQ(p.minPer, static_cast<float>(s["MinPer"].doubleValue()));
      EXPECT_EQ(p.maxPer, static_cast<float>(s["MaxPer"].doubleValue()));
      EXPECT_EQ(p.count, s["Count"].uintValue());
      EXPECT_EQ(p.buyedAmt, s["BuyedAmt"].uintValue());
      EXPECT_EQ(p.projectAmt, s["ProjectAmt"].doubleValue());
      EXPECT_EQ(p.endTime, s["EndTime"].str());
      ASSERT_TRUE(p.matchs);
      ASSERT_EQ(p.matchs->size(), s["Matchs"].count());
      // The last pair read is compared with index 1 of those sent, which fits only while the peer
      // sends two pairs for each project. Another number of pairs needs another index here.
      EXPECT_EQ(p.matchs->back()->homeTeam, s["Matchs"][int64_t{1}]["HomeTeam"].str());
      EXPECT_EQ(p.matchs->back()->awayTeam, s["Matchs"][int64_t{1}]["AwayTeam"].str());
    }
    const fnd::Value& presell = sent["PresellProject"];
    ASSERT_EQ(static_cast<bool>(team.presellProject), presell.isDictionary());
    // Both sides agree that no project is announced, so there is nothing left to compare.
    if (!team.presellProject) return;
    EXPECT_EQ(team.presellProject->projectId, presell["ProjectId"].uintValue());
    EXPECT_EQ(team.presellProject->presellTime, presell["PresellTime"].str());
    EXPECT_EQ(team.presellProject->minPer, static_cast<float>(presell["MinPer"].doubleValue()));
    EXPECT_EQ(team.presellProject->maxPer, static_cast<float>(presell["MaxPer"].doubleValue()));
    EXPECT_EQ(team.presellProject->count, presell["Count"].uintValue());
  }

  // Members are built in the order they are declared, and json takes net.peer, so net has to stay
  // first; it is also destroyed last.
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery{LotteryServer::Options{[] { return kNoon; }, "20261228"}};
};

TEST_F(StarPlansPeerTest, TeamsAndProjectsReadAsTheServerSentThem) {
  fnd::Value sent;
  auto page = ask<YRKLTInterface208SubType150>(fnd::Value::dictionary({{"type", 150}}), &sent);
  ASSERT_TRUE(page && page->teamProject && page->project);
  // This reply has no error field of its own, so the call reaches the envelope's text directly.
  EXPECT_EQ(page->error(), "0");
  EXPECT_EQ(page->serverTime(), "2025-01-04 12:00:00") << "the page counts down from the server's time";
  ASSERT_EQ(page->teamProject->size(), 1u);
  expectTeam(*page->teamProject->front(), sent["data"]["TeamProject"]);
  // A fixed time, because expectTeam() only shows that both sides agree. It lies seven and a half
  // hours after the pinned noon.
  EXPECT_EQ(page->teamProject->front()->soldProjects->front()->endTime, "2025-01-04 19:30:00");
  const fnd::Value& projects = sent["data"]["Projects"];
  ASSERT_EQ(page->project->size(), projects.count());
  for (size_t i = 0; i < projects.count(); ++i) {
    const auto& p = *page->project->at(i);
    const fnd::Value& s = projects[static_cast<int64_t>(i)];
    EXPECT_EQ(p.projectId, s["ProjectId"].uintValue());
    EXPECT_EQ(p.lotteryUserId, s["LotteryUserId"].uintValue());
    EXPECT_EQ(p.lotteryUserName, s["LotteryUserName"].str());
    EXPECT_EQ(p.bettingScore, s["BettingScore"].str());
    EXPECT_EQ(p.saveScore, s["SaveScore"].str());
    EXPECT_EQ(p.winedAmt, s["WinedAmt"].uintValue());
    EXPECT_EQ(p.gameTypeId, s["GameTypeId"].intValue());
    EXPECT_EQ(p.gameTypeName, s["GameTypeName"].str());
    EXPECT_EQ(p.totalAmount, s["TotalAmount"].uintValue());
    // Braces allow only a conversion that loses nothing, so this stops compiling if the field ever
    // becomes signed.
    EXPECT_EQ(uint64_t{p.projectBuyTypeId}, s["ProjectBuyTypeId"].uintValue());
    EXPECT_EQ(p.followCount, s["FollowCount"].uintValue());
    EXPECT_EQ(p.buyedTotalAmount, s["BuyedTotalAmount"].uintValue());
    EXPECT_EQ(p.buyedTotalRate, static_cast<float>(s["BuyedTotalRate"].doubleValue()));
    EXPECT_EQ(p.fillTotalRate, static_cast<float>(s["FillTotalRate"].doubleValue()));
  }

  auto all = ask<YRKLTInterface208SubType151>(fnd::Value::dictionary({{"type", 151}}), &sent);
  ASSERT_TRUE(all && all->starProjections);
  ASSERT_EQ(all->starProjections->size(), sent["data"].count());
  // The sizes were asserted equal just above, which keeps at(i) within the list.
  for (size_t i = 0; i < sent["data"].count(); ++i) expectTeam(*all->starProjections->at(i), sent["data"][static_cast<int64_t>(i)]);
  EXPECT_FALSE(all->starProjections->back()->soldProjects) << "a team selling nothing has no list";

  auto red = ask<YRKLTInterface208SubType134>(fnd::Value::dictionary({{"type", 134}}), &sent);
  ASSERT_TRUE(red && red->teamProject && red->project);
  // Counts are enough here, since the fields of both entities were checked through 150 and 151
  // above.
  EXPECT_EQ(red->teamProject->size(), sent["data"]["TeamProject"].count());
  EXPECT_EQ(red->project->size(), sent["data"]["Projects"].count());
}

TEST_F(StarPlansPeerTest, ATeamsHistoryAndAnUnknownTeam) {
  fnd::Value sent;
  auto history = ask<YRKLTInterface208SubType152>(fnd::Value::dictionary({{"type", 152}, {"teamId", uint64_t{12}}}), &sent);
  ASSERT_TRUE(history && history->teamInfo && history->records);
  expectTeam(*history->teamInfo, sent["data"]["TeamInfo"]);
  const fnd::Value& days = sent["data"]["Projects"];
  ASSERT_EQ(history->records->size(), days.count());
  // Two empty lists would also have equal sizes, and the loop below would then check nothing.
  ASSERT_GT(days.count(), 0u);
  for (size_t i = 0; i < days.count(); ++i) {
    const auto& r = *history->records->at(i);
    const fnd::Value& s = days[static_cast<int64_t>(i)];
    EXPECT_EQ(r.time, s["Time"].str());
    EXPECT_EQ(r.buyerCount, s["BuyerCount"].intValue());
    EXPECT_EQ(r.winAmt, s["WinAmt"].intValue());
    EXPECT_EQ(r.Rate, s["Rate"].intValue());
  }
  // The day before the pinned clock.
  EXPECT_EQ(history->records->front()->time, "2025-01-03");

  // An unknown team still gets a reply object: the error text is "1" and both parts are none.
  auto unknown = ask<YRKLTInterface208SubType152>(fnd::Value::dictionary({{"type", 152}, {"teamId", uint64_t{99}}}));
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->error(), "1");
  EXPECT_FALSE(unknown->teamInfo);
  EXPECT_FALSE(unknown->records);
}

TEST_F(StarPlansPeerTest, RecordsAndWins) {
  fnd::Value sent;
  auto made = ask<YRKLTInterface208SubType144>(fnd::Value::dictionary({{"type", 144}}), &sent);
  ASSERT_TRUE(made && made->recordList);
  // Here error is the reply's own number, not the envelope's text, hence no call and an unsigned
  // zero.
  EXPECT_EQ(made->error, 0u);
  EXPECT_EQ(made->total, sent["data"]["total"].uintValue());
  const fnd::Value& plan = sent["data"]["list"][int64_t{0}];
  const auto& m = *made->recordList->front();
  EXPECT_EQ(m.recordId, plan["Id"].uintValue());
  EXPECT_EQ(m.gameId, plan["GameId"].str());
  EXPECT_EQ(m.insertTime, plan["InsertTime"].str());
  EXPECT_EQ(uint64_t{m.allCount}, plan["AllCount"].uintValue());
  EXPECT_EQ(uint64_t{m.currentCount}, plan["CurrentCount"].uintValue());
  EXPECT_EQ(uint64_t{m.successCount}, plan["SuccessCount"].uintValue());
  EXPECT_EQ(m.amt, plan["Amt"].uintValue());
  EXPECT_EQ(uint64_t{m.followStatus}, plan["FollowStatus"].uintValue());
  EXPECT_EQ(m.minValue, plan["MinValue"].uintValue());
  EXPECT_EQ(m.maxValue, plan["MaxValue"].uintValue());
  EXPECT_EQ(m.baseAmout, plan["BaseAmout"].uintValue());
  // Going through uint64_t cuts the fraction as the parser does; a direct cast to float would keep
  // it and differ for an amount such as 12.7.
  EXPECT_EQ(m.winedAmount, static_cast<float>(static_cast<uint64_t>(plan["WinedAmout"].doubleValue())));
  // If the key were missing on the sent side, both values above would be 0 and still match; this
  // rules that out.
  EXPECT_GT(m.winedAmount, 0.0f);

  auto traded = ask<YRKLTInterface208SubType145>(fnd::Value::dictionary({{"type", 145}}), &sent);
  ASSERT_TRUE(traded && traded->recordList);
  const fnd::Value& share = sent["data"]["list"][int64_t{0}];
  const auto& t = *traded->recordList->front();
  EXPECT_EQ(t.createDate(), share["InsertTime"].str());
  // Only its presence is checked, as createDate() has already been compared with the sent text.
  EXPECT_TRUE(t.buyDate);
  EXPECT_EQ(t.gameTypeId, share["GameTypeId"].str());
  // The field is a double but holds a whole number, so the sent amount is cut the same way first.
  EXPECT_EQ(t.projectAmount, static_cast<double>(static_cast<uint64_t>(share["JoinAmt"].doubleValue())));
  EXPECT_EQ(uint64_t{t.pCode}, share["PCode"].uintValue());
  EXPECT_EQ(uint64_t{t.tCode}, share["TCode"].uintValue());

  auto wins = ask<YRKLTInterface208SubType147>(fnd::Value::dictionary({{"type", 147}}), &sent);
  ASSERT_TRUE(wins);
  EXPECT_EQ(wins->winCount, sent["data"]["WinCount"].uintValue());
  EXPECT_EQ(wins->winAmt, sent["data"]["WinAmt"].uintValue());
}

}  // namespace YRKLTStarPlansPeer_test
}  // namespace yrk
