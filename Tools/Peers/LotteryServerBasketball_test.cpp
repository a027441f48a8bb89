// The basketball lottery on the lottery server: the lists carry each match's lines between the
// odds, the line histories end on the list's line, and tickets are counted and priced from the
// server's own matches (a count, a play or a mode the match list does not offer is refused).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerBasketball_test {

// Midnight plus eight hours, so the day's four matches (starting 11:00 to 14:00, closing ten
// minutes before) are all still on sale, while those of the 29th have closed. Moving this hour
// changes which ids the tests below may bet on.
constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC

// Drives the lottery through the handler it installs in the JSON peer, with no socket between, on
// a clock that the tests move by hand. Helpers build requests and tickets in the form that the
// parser accepts.
class BasketballServer : public ::testing::Test {
 protected:
  // Has to run before any ask(), which looks its handler up in the same json object.
  void SetUp() override { lottery.install(json); }
  fnd::Value ask(const fnd::Value& data) {
    auto handler = json.itemHandler(3004, 202, 0);
    // ASSERT_TRUE can't be used in a function that returns a value, so the failure is recorded
    // here and the next line leaves before an empty handler is called.
    EXPECT_TRUE(handler);
    if (!handler) return fnd::Value();
    return handler(fnd::Value::dictionary({{"service", "202"}, {"channelNum", "c1"}}), data);
  }
  // Writes the match id as an integer, so these tickets go through the parser's number branch; ids
  // begin with the year, so no leading zero is lost. The banker flag must be a real boolean, since
  // the parser reads anything else as false.
  static fnd::Value bet(const std::string& id, std::vector<std::string> options, bool dan = false) {
    fnd::Value list = fnd::Value::array();
    for (auto& o : options) list.append(o);
    return fnd::Value::dictionary({{"OrderNumber", std::stoll(id)}, {"BetOption", list}, {"IsDan", dan}});
  }
  // The parser insists on this type text and on non-empty mode and bet arrays, but never reads
  // "Galls", so an empty array is enough.
  static fnd::Value ticket(std::vector<fnd::Value> bets, std::vector<std::string> modes) {
    fnd::Value b = fnd::Value::array(), m = fnd::Value::array();
    for (auto& x : bets) b.append(x);
    for (auto& x : modes) m.append(x);
    return fnd::Value::dictionary({{"type", "JczqFushi"}, {"GgType", m}, {"Galls", fnd::Value::array()}, {"Bet", b}});
  }

  // Declared ahead of the server whose clock callback reads it: members are built in this order
  // and destroyed in reverse, so the callback never outlives its clock. The same order puts market
  // before peer and peer before json.
  std::atomic<int64_t> t{kMorning};
  LotteryServer lottery{LotteryServer::Options{[this] { return t.load(); }}};
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
};

TEST_F(BasketballServer, ListsCarryTheLinesBetweenTheOddsAndHistoriesEndOnThem) {
  const fnd::Value reply = ask(fnd::Value::dictionary({{"type", "135100"}}));
  const fnd::Value match = reply["data"]["matchs"][0]["mMatchs"][0];
  ASSERT_TRUE(match.isDictionary());
  EXPECT_EQ(match["game131"].count(), 2u);
  ASSERT_EQ(match["game132"].count(), 3u);
  ASSERT_EQ(match["game134"].count(), 3u);
  EXPECT_EQ(match["gameK133"].count(), 6u);
  EXPECT_EQ(match["gameZ133"].count(), 6u);
  EXPECT_EQ(match["mGameVsible"].intValue(), 0xf0);
  const std::string id = match["mGameMatchId"].str();
  // Asked at the clock's own time, so the fixture falls in the same half-hour slot as the list and
  // its lines can be compared directly.
  const auto fixture = lottery.basketballFixture(id, kMorning);
  ASSERT_TRUE(fixture);
  // Lines move in half points and are printed with one decimal, so reading the text back gives the
  // exact value.
  EXPECT_DOUBLE_EQ(std::stod(match["game132"][1].str()), fixture->handicap);
  EXPECT_NE(std::fmod(std::abs(fixture->handicap), 1.0), 0.0) << "a handicap never ties";

  for (const char* kind : {"0", "1"}) {
    const fnd::Value history = ask(fnd::Value::dictionary({{"type", "135101"}, {"t", kind}, {"matchId", id}}));
    EXPECT_EQ(history["header"]["error"].stringValue(), "0");
    const fnd::Value detail = history["data"]["detail"];
    ASSERT_GT(detail.count(), 1u);
    // The line opened at midnight a day earlier, 64 slots ago at 08:00, so the history is cut to
    // the current slot and the eleven before it.
    EXPECT_LE(detail.count(), 12u);
    // A positive handicap is written with a leading plus, such as "+3.5", which stod accepts.
    const double newest = std::stod(detail[detail.count() - 1]["Date"].str());
    EXPECT_DOUBLE_EQ(newest, kind[0] == '0' ? fixture->handicap : fixture->total);
    // The oldest entry shown has nothing before it to compare with, even when the line had moved
    // earlier.
    EXPECT_EQ(detail[0]["Trend"].intValue(), 0);
  }
  // In turn: a kind that is neither 0 nor 1, a place in the day beyond 4, an id of the wrong
  // length, and an empty id.
  struct Bad {
    const char* t;
    const char* id;
  } bad[] = {{"2", id.c_str()}, {"0", "202612309"}, {"0", "abc"}, {"1", ""}};
  for (const auto& b : bad)
    EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "135101"}, {"t", b.t}, {"matchId", b.id}}))["header"]["error"].stringValue(), "1")
        << b.t << " " << b.id;
}

// Counts are worked by hand. In the mixed banker case the pairs give 2 + 2 + 1, as the banker's
// two plays double each pair it joins, and the triple gives 2 more, making 7.
TEST_F(BasketballServer, TicketsAreCountedFromTheirOwnOptions) {
  struct Case {
    uint32_t game;
    fnd::Value description;
    std::optional<int64_t> notes;
  } cases[] = {
      {131, ticket({bet("202612301", {"3"}), bet("202612302", {"0", "3"})}, {"2-1"}), 2},
      {133, ticket({bet("202612301", {"11", "06"})}, {"1-1"}), 2},
      {135, ticket({bet("202612301", {"3&131", "0&132", "01&133"}), bet("202612302", {"3&134"})}, {"2-1"}), 3},
      // A banker under 3串4: each three matches holding it give their three pairs and the three.
      {131, ticket({bet("202612301", {"3"}, true), bet("202612302", {"0"}), bet("202612303", {"3"}), bet("202612304", {"0"})}, {"3-4"}),
       12},
      {135, ticket({bet("202612301", {"3&131", "0&132"}, true), bet("202612302", {"3&134"}), bet("202612303", {"0&131"})}, {"3-4"}),
       7},
      {131, ticket({bet("202612301", {"3"})}, {"1-1"}), std::nullopt},             // no single pass off the margin play
      {134, ticket({bet("202612301", {"1"}), bet("202612302", {"3"})}, {"2-1"}), std::nullopt},  // no such code
      {131, ticket({bet("202612301", {"3"}), bet("202612301", {"0"})}, {"2-1"}), std::nullopt},  // one match twice
      {133, ticket({bet("202612301", {"11"}), bet("202612302", {"12"}), bet("202612303", {"13"}), bet("202612304", {"14"}),
                    bet("202612311", {"15"})},
                   {"5-1"}),
       std::nullopt},  // the margin play goes to four matches
      {131, ticket({bet("202612291", {"3"}), bet("202612302", {"0"})}, {"2-1"}), std::nullopt},  // not on sale
  };
  for (const auto& c : cases) EXPECT_EQ(lottery.basketballNotes(c.game, c.description, kMorning), c.notes) << fnd::json::write(c.description);
}

TEST_F(BasketballServer, APrizeIsTheWinningOddsProductOnceTheScoresAreIn) {
  const fnd::Value d = ticket({bet("202612301", {"0", "3"}), bet("202612302", {"0", "3"})}, {"2-1"});
  // The clock is still at the morning of the order, before either match starts, so there is no
  // final score and no prize yet.
  EXPECT_FALSE(lottery.basketballPrize(131, d, kMorning));
  // Only the clock moves on; the prize below is still asked with kMorning as the order time, which
  // fixes the odds it is paid at.
  t = kMorning + 86400;
  const auto score1 = lottery.basketballScore("202612301"), score2 = lottery.basketballScore("202612302");
  ASSERT_TRUE(score1 && score2);
  const auto f1 = lottery.basketballFixture("202612301", kMorning), f2 = lottery.basketballFixture("202612302", kMorning);
  // Odds follow the play's code order, "0" then "3", so index 1 is the home win.
  const double o1 = f1->odds.at(131)[score1->home > score1->away ? 1 : 0];
  const double o2 = f2->odds.at(131)[score2->home > score2->away ? 1 : 0];
  const auto won = lottery.basketballPrize(131, d, kMorning);
  ASSERT_TRUE(won);
  EXPECT_NEAR(*won, o1 * o2 * 2, 1e-9) << "both outcomes of each match chosen: exactly one combination wins";
}

// A printed ticket a combination: each match with the codes as the order wrote them and the
// odds of each where the play offers it (a mixed order without its "&play"); an order of more
// tickets than allowed prints none.
TEST_F(BasketballServer, PrintedTicketsCarryTheCodesAsWrittenWithTheirOwnOdds) {
  const auto f1 = lottery.basketballFixture("202612301", kMorning), f2 = lottery.basketballFixture("202612302", kMorning);
  ASSERT_TRUE(f1 && f2);
  const fnd::Value mixed = ticket({bet("202612301", {"3&131"}), bet("202612302", {"06&133"})}, {"2-1"});
  struct Case {
    uint32_t game;
    fnd::Value description;
    std::vector<std::pair<int, std::vector<std::string>>> legs;  // play and codes of each match
    std::vector<std::vector<double>> odds;
  } cases[] = {
      {131, ticket({bet("202612301", {"3", "0"}), bet("202612302", {"0"})}, {"2-1"}),
       {{131, {"3", "0"}}, {131, {"0"}}},
       {{f1->odds.at(131)[1], f1->odds.at(131)[0]}, {f2->odds.at(131)[0]}}},
      {133, ticket({bet("202612302", {"06", "11"})}, {"1-1"}),
       {{133, {"06", "11"}}},
       {{f2->odds.at(133)[11], f2->odds.at(133)[0]}}},
      {135, mixed, {{131, {"3"}}, {133, {"06"}}}, {{f1->odds.at(131)[1]}, {f2->odds.at(133)[11]}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fnd::json::write(c.description));
    const auto printed = lottery.basketballTicketLegs(c.game, c.description, kMorning, 10);
    ASSERT_TRUE(printed);
    ASSERT_EQ(printed->size(), 1u);
    const auto& legs = printed->front();
    ASSERT_EQ(legs.size(), c.legs.size());
    for (size_t i = 0; i < legs.size(); ++i) {
      EXPECT_EQ(legs[i].play, c.legs[i].first);
      EXPECT_EQ(legs[i].codes, c.legs[i].second);
      EXPECT_EQ(legs[i].odds, c.odds[i]);
    }
  }
  // Three matches under 2-1 make three pairs, so a limit of three is just enough and a limit of
  // two refuses the whole order instead of cutting it short.
  const fnd::Value two = ticket({bet("202612301", {"3"}), bet("202612302", {"0"}), bet("202612303", {"3"})}, {"2-1"});
  const auto three = lottery.basketballTicketLegs(131, two, kMorning, 3);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->size(), 3u);
  EXPECT_FALSE(lottery.basketballTicketLegs(131, two, kMorning, 2)) << "three tickets, two allowed";
}

// The results by day: each play's outcome follows the final score against the match's closing
// line, which the reply carries as "Rqs" for the handicap and total plays.
TEST_F(BasketballServer, ResultsOfADayFollowTheScoresAndTheClosingLines) {
  // The request type is the play followed by 118, so play 132 asks for 132118.
  const auto day = [&](int64_t play, const fnd::Value& gameTime) {
    return ask(fnd::Value::dictionary({{"type", play * 1000 + 118}, {"gameTime", gameTime}}));
  };
  for (int64_t play : {131, 132, 133, 134}) {
    SCOPED_TRACE(play);
    const fnd::Value reply = day(play, "2026/12/29");
    EXPECT_EQ(reply["header"]["error"].stringValue(), "0");
    ASSERT_EQ(reply["data"].count(), 1u);
    EXPECT_EQ(reply["data"][0]["GameName"].str(), "2026-12-29");
    const fnd::Value matches = reply["data"][0]["Matchs"];
    ASSERT_EQ(matches.count(), 4u);
    for (const fnd::Value& m : matches.items()) {
      const std::string id = m["MatchId"].str();
      const auto score = lottery.basketballScore(id);
      // kMorning is past the close of these matches, and the fixture clamps its slot to the
      // closing one, so this yields the closing lines.
      const auto closing = lottery.basketballFixture(id, kMorning);
      ASSERT_TRUE(score && closing) << id;
      EXPECT_EQ(m["HomeScore"].intValue(), score->home);
      EXPECT_EQ(m["AwayScore"].intValue(), score->away);
      const int margin = score->home - score->away;
      const std::string result = m["Result"].str(), rqs = m["Rqs"].str();
      switch (play) {
        case 131:
          EXPECT_EQ(result, margin > 0 ? "主胜" : "客胜");
          EXPECT_EQ(rqs, "");
          break;
        case 132:
          EXPECT_DOUBLE_EQ(std::stod(rqs), closing->handicap);
          // The handicap always ends in .5, so this sum is never zero and each match has a clear
          // side.
          EXPECT_EQ(result, margin + closing->handicap > 0 ? "主胜" : "客胜");
          break;
        case 134:
          EXPECT_DOUBLE_EQ(std::stod(rqs), closing->total);
          // The total also moves by half points and can land on a whole number; a sum equal to it
          // counts as 小, because the comparison is strict.
          EXPECT_EQ(result, score->home + score->away > closing->total ? "大" : "小");
          break;
        case 133: {
          // Subtracting one first keeps multiples of five in the lower band: a margin of 10 gives
          // 9 / 5 = 1, "6-10", and 11 gives 2, "11-15". Anything from 26 up is capped at band 5.
          const int band = std::min(5, (std::abs(margin) - 1) / 5);
          const char* bands[] = {"1-5", "6-10", "11-15", "16-20", "21-25", "26+"};
          EXPECT_EQ(result, std::string(margin > 0 ? "主胜" : "客胜") + bands[band]);
          break;
        }
      }
    }
  }
  // No day: the newest three, newest first; a day with nothing finished yet: no day at all.
  const fnd::Value newest = day(132, fnd::Value());
  ASSERT_EQ(newest["data"].count(), 3u);
  // The 30th is left out because its first match starts at 11:00, three hours after the test's
  // clock.
  EXPECT_EQ(newest["data"][0]["GameId"].str(), "20261229");
  EXPECT_EQ(day(132, "2026/12/30")["data"].count(), 0u);
  EXPECT_EQ(day(132, "2031/01/01")["data"].count(), 0u);
  // Unlike a valid day without results, which succeeds with an empty list, these are refused:
  // wrong separators, a month or day that doesn't exist, a sign in place of a digit, and trailing
  // text.
  for (const char* bad : {"2026-12-29", "2026/13/01", "2026/02/30", "+026/12/29", "2026/12/29x"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(day(132, bad)["header"]["error"].stringValue(), "1");
  }
}

}  // namespace LotteryServerBasketball_test
}  // namespace quillon::peers
