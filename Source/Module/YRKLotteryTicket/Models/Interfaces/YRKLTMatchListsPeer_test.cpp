// The sports match lists from the lottery server through the client's replies: the days and
// matches on sale, a football match turned into the bet pages' entity with its 31 scores, and
// the pools' issues on offer with their matches.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "Foundation/Date.h"
#include "LotteryServer.h"
#include "YRKLTListsPeerTestSupport.h"
#include "YRKLTAnnouncementReplies.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKLTSharedState.h"

namespace yrk {
namespace YRKLTMatchListsPeer_test {

using LotteryMatchLists = test::LotteryListsPeerTest;

// Pins the clock first, since which matches are still on sale depends on the server's time.
TEST_F(LotteryMatchLists, FootballAndBasketballMatchesOnSaleFromTheServer) {
  setTime(kOrigin + 12 * 3600);  // 2025-01-01 12:00 UTC
  // Asks with an alias type; the reply is still the football list class.
  auto football = std::dynamic_pointer_cast<YRKLTInterface200SubType121100>(fetch(200, 127100));
  ASSERT_TRUE(football);
  ASSERT_TRUE(football->matchArray);
  ASSERT_EQ(football->matchArray->size(), 2u) << "today's and tomorrow's";
  auto today = std::dynamic_pointer_cast<YRKLTSportsFootballHomePageItem>((*football->matchArray)[0]);
  ASSERT_TRUE(today && today->matchs);
  EXPECT_EQ(today->matchs->size(), 2u) << "the 11:00 and 12:00 matches have closed at 12:00";
  const auto match = std::dynamic_pointer_cast<YRKLTMMatchItem>((*today->matchs)[0]);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->endTime, "2025-01-01 12:50:00");
  // Feeds the parsed item to the bet pages' conversion, which shows that the odds arrive in the
  // lengths it expects: 31 correct scores, and a closing time cut from the full end time to
  // "12:50".
  const auto entity = YRKLotteryContext::lotteryEntityWithMatchItem(*match);
  ASSERT_TRUE(entity->scoreData);
  EXPECT_EQ(entity->scoreData->size(), 31u);
  EXPECT_EQ(entity->closeTime, "12:50");
  EXPECT_TRUE(entity->victoryOdds && entity->victoryOdds->odds > 1);

  // The basketball reply inherits matchArray from the football one, so the same two-day count can
  // be checked on it.
  auto basketball = std::dynamic_pointer_cast<YRKLTInterface202SubType131100>(fetch(202, 135100));
  ASSERT_TRUE(basketball);
  ASSERT_TRUE(basketball->matchArray);
  EXPECT_EQ(basketball->matchArray->size(), 2u);
}

// Runs the same checks on four pools games, which differ here only in how many matches an issue
// has.
TEST_F(LotteryMatchLists, PoolsIssuesOnOfferAndTheirMatches) {
  setTime(kOrigin + 12 * 3600);  // 2025-01-01 12:00 UTC: the day's issue closed at 10:50
  struct Case {
    int64_t game;
    size_t matches;
  };
  for (const Case c : {Case{101, 14}, Case{102, 14}, Case{103, 6}, Case{104, 4}}) {
    SCOPED_TRACE(c.game);
    // The type is built from the game number: 101 gives 101100 and 104 gives 104100.
    auto pools = std::dynamic_pointer_cast<YRKLTInterface203SubType101100>(
        fetch(203, c.game * 1000 + 100, fnd::Value::dictionary({{"GameId", "0"}})));
    ASSERT_TRUE(pools);
    EXPECT_EQ(pools->error(), "0");
    ASSERT_TRUE(pools->games);
    // Two issues remain, the one on sale and the next; 2025001 is gone because it has closed. The
    // matches checked further down belong to the first of them.
    ASSERT_EQ(pools->games->size(), 2u);
    const auto& sale = *(*pools->games)[0];
    const auto& next = *(*pools->games)[1];
    EXPECT_EQ(sale.gameId, "2025002");
    EXPECT_EQ(sale.gameName, "2025002");
    EXPECT_EQ(sale.gameStatusId, 3) << "on sale";
    EXPECT_EQ(sale.combinationBuyDeadline, "2025-01-02 10:50:00");
    EXPECT_EQ(next.gameId, "2025003");
    EXPECT_EQ(next.gameStatusId, 2) << "pre-sale";
    ASSERT_TRUE(pools->matchs);
    ASSERT_EQ(pools->matchs->size(), c.matches);
    for (size_t i = 0; i < c.matches; ++i) {
      const auto& m = *(*pools->matchs)[i];
      EXPECT_EQ(m.orderNumber, std::to_string(i + 1));
      EXPECT_FALSE(m.matchId.empty());
      EXPECT_FALSE(m.homeName.empty());
      EXPECT_NE(m.homeName, m.awayName);
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(m.color.rfind("#", 0), 0u);
      // Comparing as text is enough, since both dates have the same fixed-width form, largest unit
      // first.
      EXPECT_GT(m.deadline, sale.combinationBuyDeadline) << "the matches start after sales close";
      ASSERT_EQ(m.odds.size(), 3u) << "home win, draw, away win";
      // strtod gives 0 for text that holds no number, so unreadable odds fail this check too.
      for (const std::string& o : m.odds) EXPECT_GT(std::strtod(o.c_str(), nullptr), 1.0) << o;
    }
    EXPECT_EQ((*pools->matchs)[0]->deadline, "2025-01-02 11:00:00");
  }
}

// Follows issue 2025002 from its offer to its draw, after checking that other issues can be asked
// for by id.
TEST_F(LotteryMatchLists, PoolsIssueAskedByIdAndItsDrawAgree) {
  setTime(kOrigin + 12 * 3600);
  auto next = std::dynamic_pointer_cast<YRKLTInterface203SubType101100>(
      fetch(203, 101100, fnd::Value::dictionary({{"GameId", "2025003"}})));
  // Without a GameId the server answers with the issue on sale. This list has to be fetched before
  // the clock moves on, because the draw is compared with it at the end.
  auto sale = std::dynamic_pointer_cast<YRKLTInterface203SubType101100>(fetch(203, 101100));
  ASSERT_TRUE(next && next->matchs && sale && sale->matchs);
  ASSERT_EQ(next->matchs->size(), 14u);
  EXPECT_NE((*next->matchs)[0]->matchId, (*sale->matchs)[0]->matchId) << "another issue's matches";

  // An issue already closed, or unknown, is not on offer.
  for (const char* issue : {"2025001", "1"}) {
    auto closed = std::dynamic_pointer_cast<YRKLTInterface203SubType101100>(
        fetch(203, 101100, fnd::Value::dictionary({{"GameId", issue}})));
    ASSERT_TRUE(closed) << issue;
    // A refused request still yields a reply object; the refusal shows in its error text and in
    // the null match list.
    EXPECT_EQ(closed->error(), "1") << issue;
    EXPECT_FALSE(closed->matchs) << issue;
  }

  // Once drawn, the issue's results name the teams its list offered, in order.
  setTime(kOrigin + 86400 + 22 * 3600);  // 2025-01-02 22:00 UTC
  // The results request spells its key "gameId", while the match list requests use "GameId".
  auto draw = std::dynamic_pointer_cast<YRKLTInterface203SubType101119>(
      fetch(203, 101119, fnd::Value::dictionary({{"gameId", "2025002"}, {"code", "2"}})));
  ASSERT_TRUE(draw);
  ASSERT_TRUE(draw->retObj.isArray());
  // The count is asserted before the loop, which indexes the draw and the offered list in
  // parallel.
  ASSERT_EQ(draw->retObj.count(), 14u);
  for (size_t i = 0; i < 14; ++i) {
    // retObj is a plain value array, so each element has to be unwrapped to its entity before its
    // teams can be read.
    auto result = draw->retObj[i].objectAs<YRKLTTeamPKInfoItem>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->homeTeam, (*sale->matchs)[i]->homeName) << i;
    EXPECT_EQ(result->awayTeam, (*sale->matchs)[i]->awayName) << i;
  }
}

}  // namespace YRKLTMatchListsPeer_test
}  // namespace yrk
