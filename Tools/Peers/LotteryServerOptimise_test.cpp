// The bonus optimisation on the lottery server: a ticket split into its single bets at the
// server's odds, a budget spread in whole bets so the lines pay about the same, the tickets it
// refuses, and an optimised order counted and paid line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerOptimise_test {

constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC, every match of the day on sale

class OptimiseServer : public ::testing::Test {
 protected:
  void SetUp() override { lottery.install(json); }
  fnd::Value ask(uint32_t type, const fnd::Value& matches, const std::string& modes, fnd::Value amount) {
    auto handler = json.itemHandler(3004, 208, 0);
    EXPECT_TRUE(handler);
    if (!handler) return fnd::Value();
    return handler(fnd::Value::dictionary({{"service", "208"}, {"channelNum", "c1"}}),
                   fnd::Value::dictionary({{"type", static_cast<int64_t>(type)},
                                           {"matchStr", matches.isString() ? matches : fnd::json::write(matches)},
                                           {"ggfs", modes},
                                           {"amount", amount}}));
  }
  // A match of the day as the client's unoptimised bets write it.
  static fnd::Value match(int k, std::vector<std::string> options) {
    fnd::Value list = fnd::Value::array();
    for (auto& o : options) list.append(o);
    return fnd::Value::dictionary({{"OrderNumber", int64_t{202612300} + k},
                                   {"OrderNumberName", "周三00" + std::to_string(k)},
                                   {"Odds", fnd::Value::null()},
                                   {"SpList", fnd::Value::array()},
                                   {"BetOption", list},
                                   {"IsDan", false}});
  }
  double odds(int k, int play, size_t position) const {
    return lottery.sportsFixture(std::to_string(202612300 + k), kMorning).value().odds.at(play).at(position);
  }

  std::atomic<int64_t> now{kMorning};
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now.load(); }, "20261228"}};
};

TEST_F(OptimiseServer, ATicketIsSplitIntoItsSingleBetsAndTheBudgetSpreadEvenly) {
  // Two matches, win and draw each, 2串1: four single bets.
  const fnd::Value matches = fnd::Value::array({match(1, {"3", "1"}), match(2, {"3", "1"})});
  for (const int64_t budget : {int64_t{0}, int64_t{100}, int64_t{101}, int64_t{2000}}) {
    const fnd::Value reply = ask(128113, matches, "2-1", budget);
    ASSERT_EQ(reply["header"]["error"].str(), "0") << budget;
    const fnd::Value list = reply["data"]["list"];
    ASSERT_EQ(list.count(), 4u) << budget;
    const int64_t bets = budget == 0 ? 4 : budget / 2;
    EXPECT_EQ(reply["data"]["cost"].str(), std::to_string(bets * 2)) << "0 asks for one bet a line";
    int64_t spent = 0;
    double least = 1e18, most = 0, largestOdds = 0;
    for (size_t i = 0; i < list.count(); ++i) {
      const fnd::Value line = list[i];
      EXPECT_EQ(line["Pass"].str(), "2串1");
      ASSERT_EQ(line["Matchs"].count(), 2u);
      // The odds are the server's, one option of each match.
      double product = 1;
      for (size_t j = 0; j < 2; ++j) {
        const fnd::Value m = line["Matchs"][j];
        EXPECT_EQ(m["OrderNumberName"].str(), "周三00" + std::to_string(j + 1));
        ASSERT_EQ(m["BetOptions"].count(), 1u);
        const size_t position = m["BetOptions"][0].str() == "3" ? 0 : 1;
        product *= odds(static_cast<int>(j) + 1, 128, position);
      }
      EXPECT_EQ(line["Bonus"].str(), fnd::format("%.2f", product * 2));
      const int64_t units = line["Multiple"].intValue();
      EXPECT_GE(units, 1);
      spent += units;
      least = std::min(least, static_cast<double>(units) * product);
      most = std::max(most, static_cast<double>(units) * product);
      largestOdds = std::max(largestOdds, product);
    }
    EXPECT_EQ(spent, bets);
    // Whichever line wins pays the same, to within one bet of the richest line.
    if (budget >= 100) { EXPECT_LE(most - least, largestOdds + 1e-9) << budget; }
  }
}

TEST_F(OptimiseServer, TicketsItRefuses) {
  fnd::Value many = fnd::Value::array();
  for (int k = 1; k <= 4; ++k) many.append(match(k, {"33&124", "31&124", "30&124", "13&124", "11&124", "10&124"}));
  const struct {
    const char* what;
    uint32_t type;
    fnd::Value matches;
    std::string modes;
  } cases[] = {
      {"a play without optimisation", 122113, fnd::Value::array({match(1, {"10"}), match(2, {"20"})}), "2-1"},
      {"an unknown match", 128113, fnd::Value::array({match(1, {"3"}), match(9, {"3"})}), "2-1"},
      {"matches that are no JSON", 128113, fnd::Value("[{"), "2-1"},
      {"no modes", 128113, fnd::Value::array({match(1, {"3"}), match(2, {"3"})}), ""},
      {"an option the play has not", 128113, fnd::Value::array({match(1, {"4"}), match(2, {"3"})}), "2-1"},
      {"more than 1000 single bets", 127113, many, "4-1"},
  };
  for (const auto& c : cases) {
    const fnd::Value reply = ask(c.type, c.matches, c.modes, int64_t{100});
    EXPECT_EQ(reply["header"]["error"].str(), "1") << c.what;
  }
  // The day's matches close ten minutes before their start.
  now = kMorning + 3 * 3600 + 55 * 60;  // 11:55, the first match (12:00) closed
  EXPECT_EQ(ask(128113, fnd::Value::array({match(1, {"3"}), match(2, {"3"})}), "2-1", int64_t{10})["header"]["error"].str(), "1");
  // A budget past 2,000,000 yuan is cut to it.
  now = kMorning;
  EXPECT_EQ(ask(128113, fnd::Value::array({match(1, {"3"}), match(2, {"3"})}), "2-1", int64_t{5'000'000})["data"]["cost"].str(),
            "2000000");
}

TEST_F(OptimiseServer, AnOptimisedTicketIsCountedAndPaidLineByLine) {
  // The mixed play: win of match 1 with the score 1:0, the draw of match 2.
  const fnd::Value org = fnd::Value::array({match(1, {"3&128", "10&122"}), match(2, {"1&128"})});
  const auto line = [](std::vector<std::pair<int, std::string>> legs, int64_t bets, std::string pass = "") {
    fnd::Value bet = fnd::Value::array();
    for (auto& [k, option] : legs)
      bet.append(fnd::Value::dictionary({{"OrderNumber", int64_t{202612300} + k}, {"BetOption", fnd::Value::array({option})},
                                         {"IsDan", false}, {"SpList", fnd::Value::array()}}));
    if (pass.empty()) pass = legs.size() == 1 ? "单关" : std::to_string(legs.size()) + "串1";
    return fnd::Value::dictionary({{"Bet", bet}, {"GgType", pass}, {"BeiShu", bets}});
  };
  const auto ticket = [&](std::vector<fnd::Value> lines) {
    fnd::Value models = fnd::Value::array();
    for (auto& l : lines) models.append(l);
    return fnd::Value::dictionary({{"__type", "JczqJjyh"}, {"OrgBets", org}, {"JcJjyhBetModels", models}});
  };
  const fnd::Value good = ticket({line({{1, "3&128"}, {2, "1&128"}}, 3), line({{1, "10&122"}, {2, "1&128"}}, 5)});
  EXPECT_EQ(lottery.sportsNotes(127, good, kMorning), 8);

  const struct {
    const char* what;
    fnd::Value description;
  } refused[] = {
      {"an option the ticket did not choose", ticket({line({{1, "0&128"}, {2, "1&128"}}, 1)})},
      {"a match outside the ticket", ticket({line({{1, "3&128"}, {3, "1&128"}}, 1)})},
      {"the same match twice", ticket({line({{1, "3&128"}, {1, "10&122"}}, 1)})},
      {"a pass that is not the line's size", ticket({line({{1, "3&128"}, {2, "1&128"}}, 1, "3串1")})},
      {"no bets on a line", ticket({line({{1, "3&128"}, {2, "1&128"}}, 0)})},
      {"another game's ticket", fnd::Value()},
  };
  for (const auto& r : refused) EXPECT_FALSE(lottery.sportsNotes(127, r.description, kMorning)) << r.what;
  EXPECT_FALSE(lottery.sportsNotes(122, good, kMorning)) << "only the optimisable plays";

  // Paid once both matches are in the results, at the odds of the time the order was placed.
  EXPECT_FALSE(lottery.sportsPrize(127, good, kMorning));
  now = kMorning + 8 * 3600;
  const auto s1 = lottery.sportsScore("202612301").value(), s2 = lottery.sportsScore("202612302").value();
  const bool homeWins = s1.home > s1.away, oneNil = s1.home == 1 && s1.away == 0, draw = s2.home == s2.away;
  double expected = 0;
  if (homeWins && draw) expected += odds(1, 128, 0) * odds(2, 128, 1) * 2 * 3;
  if (oneNil && draw) expected += odds(1, 122, 1) * odds(2, 128, 1) * 2 * 5;
  EXPECT_NEAR(lottery.sportsPrize(127, good, kMorning).value(), expected, 1e-9);
}

}  // namespace LotteryServerOptimise_test
}  // namespace quillon::peers
