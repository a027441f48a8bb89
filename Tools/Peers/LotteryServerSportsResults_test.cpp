// The lottery server's sports results (x118 of 200 and 201): the newest days or the day asked
// for, on a clock before the first sale day too; a day that is not one answers nothing; each
// play's result follows from the score; a single-match issue draws its own day and the next.
#include <gtest/gtest.h>

#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerSportsResults_test {

// Drives the item handler that the lottery server installs into the JSON peer and checks the
// "data" part of its replies. The fixture wires market, peers and server together, and the server
// reads its time from a plain member, so a test moves the clock by assigning to it. The expected
// results are worked out again from the scores in the reply, so no score is fixed in the tests.
constexpr int64_t kNow = 1710296100;  // 2024-03-13 02:15 UTC

class SportsResults : public ::testing::Test {
 protected:
  void SetUp() override { lottery.install(json); }
  // Looks the handler up on channel 3004 on each call and hands it the request. Without a handler
  // the expectation fails and an empty value comes back, so the test reports failures instead of
  // crashing.
  fnd::Value ask(uint32_t service, fnd::Value data) {
    auto handler = json.itemHandler(3004, service, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "c1"}}), data)["data"]
                   : fnd::Value();
  }
  // The server's clock lambda reads this member through `this`, so a later assignment takes effect
  // at the next request. Members are constructed in this order, each before the one that takes it.
  int64_t now = kNow;
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

TEST_F(SportsResults, TheNewestDaysOrTheDayAskedFor) {
  const fnd::Value newest = ask(200, fnd::Value::dictionary({{"type", 128118}}));
  ASSERT_EQ(newest.count(), 3u);
  EXPECT_EQ(newest[0]["GameName"].str(), "2024-03-12") << "the day before: today's matches start at 11:00";
  EXPECT_EQ(newest[0]["GameId"].str(), "20240312");
  EXPECT_EQ(newest[2]["GameName"].str(), "2024-03-10");
  EXPECT_EQ(newest[0]["Matchs"].count(), 4u);

  // One good day, then today while no match has ended at 02:15, a date the calendar lacks, the
  // wrong separator, a month without its zero and a year far too old.
  const struct {
    fnd::Value gameTime;
    const char* day;  // nullptr: no day
  } asked[] = {{"2024/03/11", "2024-03-11"}, {"2024/03/13", nullptr}, {"2024/02/31", nullptr},
               {"2024-03-11", nullptr},      {"2024/3/11", nullptr},  {"1999/01/01", nullptr},
               {"", nullptr}};
  for (const auto& a : asked) {
    SCOPED_TRACE(a.gameTime.str());
    const fnd::Value list = ask(200, fnd::Value::dictionary({{"type", 121118}, {"gameTime", a.gameTime}}));
    // A refused day must still answer a list, so an empty array is told apart from a missing
    // reply.
    ASSERT_TRUE(list.isArray());
    if (!a.day) {
      EXPECT_EQ(list.count(), 0u);
      continue;
    }
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list[0]["GameName"].str(), a.day);
  }

  // Later that day the matches finish one by one.
  now = kNow + 11 * 3600;  // 13:15: the first has ended at 13:00
  // The same day gave an empty list at 02:15; only the clock has moved since.
  const fnd::Value today = ask(200, fnd::Value::dictionary({{"type", 128118}, {"gameTime", "2024/03/13"}}));
  ASSERT_EQ(today.count(), 1u);
  EXPECT_EQ(today[0]["Matchs"].count(), 1u);
}

TEST_F(SportsResults, EachPlaysResultFollowsFromTheScore) {
  auto code = [](int64_t a, int64_t b) { return std::string(a > b ? "3" : a == b ? "1" : "0"); };
  auto word = [](int64_t a, int64_t b) { return std::string(a > b ? "胜" : a == b ? "平" : "负"); };
  for (int64_t play : {128, 121, 122, 123, 124}) {
    SCOPED_TRACE(play);
    // The type is the play followed by 118: 128 * 1000 + 118 = 128118.
    const fnd::Value day = ask(200, fnd::Value::dictionary({{"type", play * 1000 + 118}, {"gameTime", "2024/03/12"}}))[0];
    ASSERT_EQ(day["Matchs"].count(), 4u);
    for (const fnd::Value& m : day["Matchs"].items()) {
      const int64_t hs = m["HomeScore"].intValue(), as = m["AwayScore"].intValue();
      // The handicap arrives as text and may carry a sign. It is added to the home side: with -1,
      // a 1:0 score becomes 0:0, so play 121 gives "1" where play 128 gives "3".
      const int64_t rqs = std::stoll(m["Rqs"].str());
      const std::string result = m["Result"].str();
      switch (play) {
        case 128: EXPECT_EQ(result, code(hs, as)); break;
        case 121: EXPECT_EQ(result, code(hs + rqs, as)); break;
        case 122: EXPECT_EQ(result, std::to_string(hs) + ":" + std::to_string(as)); break;
        case 123: EXPECT_EQ(result, std::to_string(hs + as)); break;
        // Half time comes first, then full time: 0:1 at the break and 2:1 at the end give "负胜".
        case 124:
          EXPECT_EQ(result, word(m["HomeHalfScore"].intValue(), m["AwayHalfScore"].intValue()) + word(hs, as));
          break;
      }
    }
  }
}

TEST_F(SportsResults, ASingleMatchIssueDrawsItsDayAndTheNext) {
  const fnd::Value newest = ask(201, fnd::Value::dictionary({{"type", 111118}}));
  ASSERT_EQ(newest["games"].count(), 5u);
  EXPECT_EQ(newest["games"][0]["GameName"].str(), "20240312") << "the issue alone; pages add its words";
  EXPECT_EQ(newest["games"][0]["GameStatusId"].intValue(), 1) << "its second day has not been played";
  EXPECT_EQ(newest["games"][1]["GameStatusId"].intValue(), 2);
  EXPECT_EQ(newest["matchs"].count(), 4u) << "20240312's own four; the 13th's are still to come";

  const fnd::Value earlier = ask(201, fnd::Value::dictionary({{"type", 112118}, {"gameId", "20240311"}}));
  // Four matches of the 11th, then four of the 12th, so index 4 is the first of the second day.
  ASSERT_EQ(earlier["matchs"].count(), 8u);
  EXPECT_EQ(earlier["matchs"][0]["GameId"].str(), "20240311");
  EXPECT_EQ(earlier["matchs"][4]["GameId"].str(), "20240312");
  for (const fnd::Value& m : earlier["matchs"].items()) {
    const int64_t goals = m["HomeScore"].intValue() + m["AwayScore"].intValue();
    // Three goals or more count as "上", and parity is judged on the same sum: 2:1 gives "上单", 1:1
    // gives "下双".
    EXPECT_EQ(m["Result"].str(), std::string(goals >= 3 ? "上" : "下") + (goals % 2 ? "单" : "双"));
  }
  for (const char* unknown : {"20240313", "20230101", "第20240311期"})
    EXPECT_EQ(ask(201, fnd::Value::dictionary({{"type", 111118}, {"gameId", unknown}}))["matchs"].count(), 0u) << unknown;
}

}  // namespace LotteryServerSportsResults_test
}  // namespace quillon::peers
