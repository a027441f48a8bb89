// The lottery server's live scores: a match of the list is played on the clock to the day's
// result, the event feed gives each change once after its cursor, and the server takes no score,
// state or cursor on the client's word.
#include <gtest/gtest.h>

#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerLive_test {

// A midnight, not the length of a day: the tests add seconds of the day to it, and the first match
// (k = 0) kicks off at kDay + 11 * 3600.
constexpr int64_t kDay = 1798675200;  // 2026-12-31 00:00 UTC

// The server's clock reads `now` through the lambda at each call, so a test moves time by
// assigning `now`; it starts an hour before the first kick-off.
class LotteryLive : public ::testing::Test {
 protected:
  void SetUp() override { lottery.install(json); }
  // Calls the installed handler directly, so the market needs no start or connection. EXPECT_TRUE
  // does not stop the test, hence the second check before the call.
  fnd::Value ask(uint32_t service, fnd::Value data) {
    auto handler = json.itemHandler(3004, service, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "c1"}}), data)
                   : fnd::Value();
  }
  // The three fixed keys are set last: `extra` can add fields to the item but cannot replace
  // these.
  fnd::Value scores(const char* status, fnd::Value extra = fnd::Value::dictionary()) {
    extra.set("type", 121137);
    extra.set("gameType", "121");
    extra.set("gameStatus", status);
    return ask(200, extra);
  }
  int64_t now = kDay + 10 * 3600;
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

TEST_F(LotteryLive, TheListedMatchIsPlayedToTheDaysResult) {
  // The match list still sells the first match at 10:00; the live list names it alike.
  const fnd::Value list = ask(200, fnd::Value::dictionary({{"type", 121100}}))["data"]["matchs"][0]["mMatchs"][0];
  const fnd::Value before = scores("0")["data"][0];
  EXPECT_EQ(before["DMatchId"].str(), list["mMatchId"].str());
  EXPECT_EQ(before["DHomeTeamName"].str(), list["mHomeTeamName"].str());
  EXPECT_EQ(before["DMatchStatusId"].intValue(), 0);
  // Seconds of the day against an 11:00 kick-off: 11:50 is minute 50, inside the 45-60 break;
  // 12:30 is minute 90, before the end at 107; 13:00 is minute 120.
  struct Step {
    int64_t at;
    int64_t status;
  } steps[] = {{11 * 3600 + 10 * 60, 11}, {11 * 3600 + 50 * 60, 21}, {12 * 3600 + 30 * 60, 31}, {13 * 3600, 41}};
  for (const Step& s : steps) {
    now = kDay + s.at;
    EXPECT_EQ(scores("0")["data"][0]["DMatchStatusId"].intValue(), s.status) << s.at;
  }
  // The clock still stands at 13:00. Scores are counted from events up to now, and the latest
  // possible goal (minute 89) falls at 12:43:30, so the count is complete.
  const fnd::Value end = scores("0")["data"][0];
  const fnd::Value result = ask(200, fnd::Value::dictionary({{"type", 121118}, {"pageSize", 1}}))["data"][0]["Matchs"][0];
  EXPECT_EQ(end["DHomeScore"].intValue(), result["HomeScore"].intValue()) << "the end is the result list's";
  EXPECT_EQ(end["DAwayHalfScore"].intValue(), result["AwayHalfScore"].intValue());
  // The finished day and the day list.
  const fnd::Value day = scores("2", fnd::Value::dictionary({{"gameId", "20261231"}}))["data"];
  EXPECT_EQ(day.count(), 1u) << "by 13:00 only the first match has ended";
  // A day is listed once its first match has finished, here at 12:47, even while later matches are
  // still being played.
  EXPECT_EQ(ask(201, fnd::Value::dictionary({{"type", 111140}, {"pageSize", "3"}}))["data"][0]["GameId"].str(), "20261231");
}

TEST_F(LotteryLive, TheEventFeedGivesEachChangeOnceAfterItsCursor) {
  // The earliest possible event, minute 1, falls at 11:00:30, so this first reply holds none and
  // `details` can start at 0.
  now = kDay + 11 * 3600 + 1;
  const fnd::Value first = ask(200, fnd::Value::dictionary({{"type", 121138}, {"ticks", ""}}))["data"];
  ASSERT_EQ(first["data"].count(), 1u) << "only the match that has kicked off";
  EXPECT_EQ(first["data"][0]["statusId"].str(), "11");
  std::string cursor = first["ticks"].str();
  int details = 0;
  int64_t lastGoals = 0;
  // Each request covers the stretch after the cursor up to and including `now`, so neighbouring
  // stretches share no second.
  for (now = kDay + 11 * 3600 + 60; now <= kDay + 13 * 3600; now += 60) {
    const fnd::Value feed = ask(200, fnd::Value::dictionary({{"type", 121138}, {"ticks", cursor}}))["data"];
    // Comparing as text works because both cursors have 18 digits.
    EXPECT_GT(feed["ticks"].str(), cursor);
    cursor = feed["ticks"].str();
    for (const auto& item : feed["data"].items()) {
      if (item["matchId"].str() != first["data"][0]["matchId"].str()) continue;
      details += static_cast<int>(item["details"].count());
      // Goals are running totals, so the latest replaces the one before, while `details` holds
      // only new events and is summed. The finish at 12:47 brings a last item even without a goal.
      lastGoals = item["homeGoals"].intValue() + item["awayGoals"].intValue();
    }
  }
  const fnd::Value detail = ask(200, fnd::Value::dictionary({{"type", 121105}, {"dMatchId", first["data"][0]["matchId"].str()}}))["data"];
  // A lost event would make the sum smaller, a repeated one larger.
  EXPECT_EQ(static_cast<size_t>(details), detail["Events"].count()) << "every event came once";
  EXPECT_EQ(lastGoals, detail["MatchInfo"]["DHomeScore"].intValue() + detail["MatchInfo"]["DAwayScore"].intValue());
  EXPECT_EQ(detail["HomeSf"]["Players"].count(), 11u);
  // Substitutes wear shirts 12 to 16.
  EXPECT_EQ(detail["AwayTb"]["Players"].count(), 5u);
  EXPECT_FALSE(detail["HomeSf"]["Formation"].str().empty());
}

TEST_F(LotteryLive, RefusalsTakeNothingOnTheClientsWord) {
  // At noon the first match is in its second half (31), so a "41" taken from the request would
  // show below.
  now = kDay + 12 * 3600;
  struct Case {
    const char* what;
    uint32_t service;
    fnd::Value data;
  } cases[] = {
      {"a cursor that is no number", 200, fnd::Value::dictionary({{"type", 121138}, {"ticks", "12ab"}})},
      {"the followed list without a user", 200, fnd::Value::dictionary({{"type", 121137}, {"gameStatus", "4"}})},
      {"a day out of the server's reach", 200, fnd::Value::dictionary({{"type", 121137}, {"gameStatus", "2"}, {"gameId", "../x"}})},
      {"a match it does not play", 200, fnd::Value::dictionary({{"type", 121105}, {"dMatchId", "nope"}})},
      {"a basketball match's live detail", 202, fnd::Value::dictionary({{"type", 131105}, {"dMatchId", "1"}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ask(c.service, c.data)["header"]["error"].str(), "1") << c.what;
  // A score sent along changes nothing.
  const fnd::Value honest = scores("0")["data"][0];
  const fnd::Value tried = scores("0", fnd::Value::dictionary({{"DHomeScore", 9}, {"statusId", "41"}}))["data"][0];
  EXPECT_EQ(tried["DHomeScore"].intValue(), honest["DHomeScore"].intValue());
  EXPECT_EQ(tried["DMatchStatusId"].intValue(), honest["DMatchStatusId"].intValue());
}

}  // namespace LotteryServerLive_test
}  // namespace quillon::peers
