// The single match's and the champion bet's tickets in the lottery server's book: counted by the
// server from the bet content (never from "quantity"), refused when they are not tickets of the
// issue on sale, and settled on the server's results at its own odds; and football matches bet
// alone only on the plays sold alone.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerSingleSettle_test {

constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC, every match of the day on sale
constexpr const char* kUser = "9";
constexpr const char* kIssue = "20261230";

fnd::Value texts(const std::vector<std::string>& list) {
  fnd::Value out = fnd::Value::array();
  for (const auto& s : list) out.append(s);
  return out;
}

// A leg of a single-match ticket: the match's number in the issue and the option codes.
struct Leg {
  int number;
  std::vector<std::string> options;
  bool banker = false;
};

fnd::Value singleMatchTicket(const std::vector<Leg>& legs, const std::vector<std::string>& modes) {
  fnd::Value bets = fnd::Value::array();
  for (const Leg& l : legs)
    bets.append(fnd::Value::dictionary({{"OrderNumber", std::to_string(l.number)},
                                        {"SpList", fnd::Value::array()},
                                        {"BetOption", texts(l.options)},
                                        {"IsDan", l.banker}}));
  return fnd::Value::dictionary(
      {{"__type", "BdFushi"}, {"GgType", texts(modes)}, {"Bet", bets}, {"Galls", fnd::Value::array()}, {"IsSingle", false}});
}

class SingleSettle : public ::testing::Test {
 protected:
  void SetUp() override { lottery.accounts().openAccount(kUser, "player", 100000, 0); }

  LotteryAccountBook::Answer pay(uint32_t game, const std::string& issue, const fnd::Value& description,
                                 int64_t quantity, int64_t multiple, std::optional<int64_t> total = std::nullopt) {
    const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
    const fnd::Value order = fnd::Value::dictionary({{"buytoken", token.data["buytoken"].str()},
                                                     {"lotteryUserId", kUser},
                                                     {"gameTypeId", std::to_string(game)},
                                                     {"gameId", issue},
                                                     {"quantity", quantity},
                                                     {"multiple", multiple},
                                                     {"totalAmount", total.value_or(quantity * multiple * 2)},
                                                     {"betDescription", fnd::json::write(description)}});
    return lottery.accounts().order(game == 125 ? 200 : game >= 121 ? 200 : 201, order);
  }
  // The football list's match of number n of today's issue.
  static std::string matchOf(int n) {
    return std::string(n <= 4 ? "20261230" : "20261231") + std::to_string((n - 1) % 4 + 1);
  }
  double oddsOf(int n, int play, size_t position) const {
    return lottery.sportsFixture(matchOf(n), kMorning).value().odds.at(play).at(position);
  }

  std::atomic<int64_t> serverNow{kMorning};
  LotteryServer lottery{LotteryServer::Options{[this] { return serverNow.load(); }, "20261228"}};
};

TEST_F(SingleSettle, TheServerCountsASingleMatchTicketAndRefusesWhatIsNotOneOfTheIssue) {
  // Numbers 1 and 5 are today's first match and tomorrow's. The bets are the server's count: a
  // claimed count that agrees with the amount but not with the bets is refused.
  struct Case {
    const char* what;
    uint32_t game;
    std::string issue;
    fnd::Value ticket;
    int64_t quantity;
    const char* error;
  } cases[] = {
      {"win and draw, 1 and 5, 单关 and 2串1", 111, kIssue,
       singleMatchTicket({{1, {"3", "1"}}, {5, {"3", "1", "0"}}}, {"1-1", "2-1"}), 2 + 3 + 6, "0"},
      {"the same one bet short, amount to match", 111, kIssue,
       singleMatchTicket({{1, {"3", "1"}}, {5, {"3", "1", "0"}}}, {"1-1", "2-1"}), 10, "3"},
      {"scores with a banker, 3串4", 114, kIssue,
       singleMatchTicket({{2, {"10", "09"}, true}, {3, {"00"}}, {6, {"24", "90", "99"}}}, {"3-4"}),
       // 3串4: the three 2-match pairs with the banker in both that hold it, and the triple.
       2 * 1 + 2 * 3 + 1 * 3 + 2 * 1 * 3, "0"},
      {"a mode the score play does not offer", 114, kIssue,
       singleMatchTicket({{1, {"10"}}, {2, {"10"}}, {3, {"10"}}, {4, {"10"}}}, {"4-1"}), 1, "3"},
      {"a score the play does not list", 114, kIssue, singleMatchTicket({{1, {"50"}}}, {"1-1"}), 1, "3"},
      {"up/down odd/even, every option", 112, kIssue, singleMatchTicket({{4, {"0", "1", "2", "3"}}}, {"1-1"}), 4, "0"},
      {"a number past the issue", 113, kIssue, singleMatchTicket({{9, {"2"}}}, {"1-1"}), 1, "3"},
      {"yesterday's issue", 113, "20261229", singleMatchTicket({{5, {"2"}}}, {"1-1"}), 1, "3"},
      {"no issue", 115, "", singleMatchTicket({{1, {"33"}}}, {"1-1"}), 1, "3"},
      {"half/full 7串1 past the play's six", 115, kIssue,
       singleMatchTicket({{1, {"33"}}, {2, {"33"}}, {3, {"33"}}, {4, {"33"}}, {5, {"33"}}, {6, {"33"}}, {7, {"33"}}},
                         {"7-1"}),
       1, "3"},
  };
  size_t taken = 0;
  for (const Case& c : cases) {
    const auto answer = pay(c.game, c.issue, c.ticket, c.quantity, 2);
    EXPECT_EQ(answer.error, c.error) << c.what << ": " << answer.msg;
    taken += answer.error == "0";
  }
  EXPECT_EQ(lottery.accounts().tickets(kUser).size(), taken);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 100000 - 2.0 * 2 * (11 + 17 + 4));
  // A match whose sale has closed is not bought: at 10:55 the first match (11:00) is gone.
  serverNow = kMorning + 2 * 3600 + 55 * 60;
  EXPECT_EQ(pay(111, kIssue, singleMatchTicket({{1, {"3"}}}, {"1-1"}), 1, 1).error, "3");
  EXPECT_EQ(pay(111, kIssue, singleMatchTicket({{2, {"3"}}}, {"1-1"}), 1, 1).error, "0");
}

TEST_F(SingleSettle, ASingleMatchTicketIsPaidOnTheResultsAtTheOddsOfItsOrder) {
  // Every option of numbers 1 and 2 on each play, 2串1 at multiple 3: exactly one bet wins, paying
  // the two winning options' odds × 1.3 × 3. Half/full, goals and scores decide apart from the
  // handicap, win/draw/loss with it.
  struct Case {
    uint32_t game;
    std::vector<std::string> all;
  } cases[] = {
      {111, {"3", "1", "0"}},
      {112, {"0", "1", "2", "3"}},
      {113, {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {114, {"90", "10", "20", "21", "30", "31", "32", "40", "41", "42", "99", "00", "11", "22", "33", "09", "01",
             "02", "12", "03", "13", "23", "04", "14", "24"}},
      {115, {"33", "31", "30", "13", "11", "10", "03", "01", "00"}},
  };
  std::vector<double> expected;
  for (const Case& c : cases) {
    const int64_t bets = static_cast<int64_t>(c.all.size() * c.all.size());
    const auto answer = pay(c.game, kIssue, singleMatchTicket({{1, c.all}, {2, c.all}}, {"2-1"}), bets, 3);
    ASSERT_EQ(answer.error, "0") << c.game << ": " << answer.msg;
  }
  serverNow = kMorning + 5 * 3600;  // 13:00: the first match is in the results, the second not yet
  lottery.accounts().settle();
  for (const auto& t : lottery.accounts().tickets(kUser)) EXPECT_FALSE(t.drawn) << t.game;

  serverNow = kMorning + 6 * 3600;
  lottery.accounts().settle();
  const auto winner = [&](int n, uint32_t play) -> size_t {
    const auto s = lottery.sportsScore(matchOf(n)).value();
    const int64_t handicap = lottery.sportsFixture(matchOf(n), kMorning)->handicap;
    const auto mark = [](int a, int b) { return a > b ? 0 : a == b ? 1 : 2; };  // positions of 3, 1, 0
    const int goals = s.home + s.away;
    switch (play) {
      case 111: return static_cast<size_t>(mark(s.home + static_cast<int>(handicap), s.away));
      case 112: return static_cast<size_t>((goals >= 3 ? 0 : 2) + (goals % 2 ? 0 : 1));
      case 113: return static_cast<size_t>(std::min(goals, 7));
      case 115: return static_cast<size_t>(mark(s.homeHalf, s.awayHalf) * 3 + mark(s.home, s.away));
      default: {
        // The 25 scores in the play's order; the peer scores at most 3 : 2, so each is listed.
        const std::vector<std::string> keys = cases[3].all;
        const std::string code = std::to_string(s.home) + std::to_string(s.away);
        return static_cast<size_t>(std::find(keys.begin(), keys.end(), code) - keys.begin());
      }
    }
  };
  const auto tickets = lottery.accounts().tickets(kUser);
  ASSERT_EQ(tickets.size(), std::size(cases));
  double paid = 0;
  for (const auto& t : tickets) {
    ASSERT_TRUE(t.drawn) << t.game;
    const double won = oddsOf(1, static_cast<int>(t.game), winner(1, t.game)) *
                       oddsOf(2, static_cast<int>(t.game), winner(2, t.game)) * 1.3 * 3;
    EXPECT_NEAR(t.prize, won, 1e-6) << t.game;
    paid += won;
  }
  double cost = 0;
  for (const Case& c : cases) cost += static_cast<double>(c.all.size() * c.all.size()) * 2 * 3;
  EXPECT_NEAR(lottery.accounts().cash(kUser), 100000 - cost + paid, 1e-6);
}

TEST_F(SingleSettle, UnderTwoMatchPassesALosingBankerLosesEveryCombination) {
  // Goals of numbers 1-3: number 1 only a losing total, 2 and 3 only their winning ones. Under
  // 2串1 with number 1 the banker, both pairs hold it (2 bets) and lose; without a banker the
  // pair 2-3 (one of 3 bets) wins.
  serverNow = kMorning + 7 * 3600;  // the results, to choose the options by
  const auto goals = [&](int n) {
    const auto s = lottery.sportsScore(matchOf(n)).value();
    return std::min(s.home + s.away, 7);
  };
  const int w2 = goals(2), w3 = goals(3), l1 = goals(1) == 7 ? 6 : goals(1) + 1;
  serverNow = kMorning;
  const auto legs = [&](bool banker) {
    return singleMatchTicket({{1, {std::to_string(l1)}, banker}, {2, {std::to_string(w2)}}, {3, {std::to_string(w3)}}},
                             {"2-1"});
  };
  ASSERT_EQ(pay(113, kIssue, legs(true), 2, 1).error, "0");
  ASSERT_EQ(pay(113, kIssue, legs(false), 3, 1).error, "0");
  serverNow = kMorning + 7 * 3600;
  lottery.accounts().settle();
  const auto tickets = lottery.accounts().tickets(kUser);
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_TRUE(tickets[0].drawn);
  EXPECT_EQ(tickets[0].prize, 0);
  const double pair = oddsOf(2, 113, static_cast<size_t>(w2)) * oddsOf(3, 113, static_cast<size_t>(w3));
  EXPECT_NEAR(tickets[1].prize, pair * 1.3, 1e-9);
}

TEST_F(SingleSettle, TheChampionBetIsCountedAndPaidAtTheServersSp) {
  const auto issue = LotteryServer::championIssue(kMorning);
  ASSERT_EQ(issue.issue, "2027001") << "the 2026 final is past on 30 December";
  const auto champion = [&](std::vector<std::string> numbers) {
    return fnd::Value::dictionary({{"__type", "Jcgj"}, {"Numbers", texts(numbers)}, {"Sps", texts({"99.00", "99.00"})}});
  };
  struct Case {
    const char* what;
    std::string issue;
    fnd::Value ticket;
    int64_t quantity;
    const char* error;
  } cases[] = {
      {"two teams", issue.issue, champion({"1", "2"}), 2, "0"},
      {"two teams claimed as one", issue.issue, champion({"1", "2"}), 1, "3"},
      {"a team twice", issue.issue, champion({"3", "3"}), 2, "3"},
      {"no such team", issue.issue, champion({"9"}), 1, "3"},
      {"last year's issue", "2026001", champion({"1"}), 1, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(pay(125, c.issue, c.ticket, c.quantity, 3).error, c.error) << c.what;
  // Every team, once: whichever wins, the ticket pays its SP.
  ASSERT_EQ(pay(125, issue.issue, champion({"1", "2", "3", "4", "5", "6", "7", "8"}), 8, 1).error, "0");
  serverNow = issue.decided - 1;
  lottery.accounts().settle();
  EXPECT_FALSE(lottery.champion(issue.issue));
  for (const auto& t : lottery.accounts().tickets(kUser)) EXPECT_FALSE(t.drawn);
  serverNow = issue.decided;
  lottery.accounts().settle();
  const int64_t winner = lottery.champion(issue.issue).value();
  const double sp = issue.teams.at(static_cast<size_t>(winner - 1)).sp;
  const auto tickets = lottery.accounts().tickets(kUser);
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_NEAR(tickets[0].prize, winner <= 2 ? sp * 2 * 3 : 0, 1e-9) << "the SPs the order carried are not read";
  EXPECT_NEAR(tickets[1].prize, sp * 2, 1e-9);
  // After the final's sale closed the next year's issue is on sale.
  EXPECT_EQ(LotteryServer::championIssue(issue.close).issue, "2028001");
}

TEST_F(SingleSettle, TheChampionListIsTheIssueOnSaleWithTheTeamsTheBookPrices) {
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  lottery.install(json);
  const auto handler = json.itemHandler(3004, 200, 0);
  ASSERT_TRUE(handler);
  const fnd::Value reply = handler(fnd::Value::dictionary({{"service", "200"}, {"channelNum", "c1"}}),
                                   fnd::Value::dictionary({{"type", int64_t{125100}}}));
  const auto issue = LotteryServer::championIssue(kMorning);
  EXPECT_EQ(reply["header"]["error"].stringValue(), "0");
  EXPECT_EQ(reply["data"]["gameId"].stringValue(), issue.issue);
  const fnd::Value list = reply["data"]["list"];
  ASSERT_EQ(list.count(), issue.teams.size());
  for (size_t i = 0; i < list.count(); ++i) {
    EXPECT_EQ(list[i]["OrderNumber"].stringValue(), std::to_string(issue.teams[i].number));
    EXPECT_EQ(list[i]["GameMatchId"].stringValue(), issue.teams[i].gameMatchId);
    EXPECT_DOUBLE_EQ(std::stod(list[i]["Sp"].stringValue()), issue.teams[i].sp);
  }
}

TEST_F(SingleSettle, AFootballMatchIsBetAloneOnlyOnThePlaysSoldAlone) {
  const auto ticket = [](std::string id, std::vector<std::string> options, std::string mode) {
    return fnd::Value::dictionary(
        {{"__type", "JczqFushi"},
         {"GgType", texts({mode})},
         {"Bet", fnd::Value::array({fnd::Value::dictionary({{"OrderNumber", id}, {"BetOption", texts(options)}})})}});
  };
  struct Case {
    const char* what;
    uint32_t game;
    fnd::Value ticket;
    const char* error;
  } cases[] = {
      {"the first match, win/draw/loss", 128, ticket("202612301", {"3"}, "1-1"), "0"},
      {"the fourth match, win/draw/loss", 128, ticket("202612304", {"3"}, "1-1"), "3"},
      {"the fourth match, a score", 122, ticket("202612304", {"10"}, "1-1"), "0"},
      {"the third, mixed handicap and goals", 127, ticket("202612303", {"1&121", "2&123"}, "1-1"), "0"},
      {"the third, mixed with win/draw/loss", 127, ticket("202612303", {"1&121", "3&128"}, "1-1"), "3"},
      {"the second, half/full", 124, ticket("202612302", {"33"}, "1-1"), "3"},
  };
  for (const Case& c : cases) {
    const auto counted = lottery.sportsNotes(c.game, c.ticket, kMorning).value_or(0);
    EXPECT_EQ(pay(c.game, "", c.ticket, counted, 1).error, c.error) << c.what;
  }
  // Within a pass of two matches the fourth match's win/draw/loss is bought.
  const fnd::Value pair = fnd::Value::dictionary(
      {{"GgType", texts({"2-1"})},
       {"Bet", fnd::Value::array({fnd::Value::dictionary({{"OrderNumber", "202612304"}, {"BetOption", texts({"3"})}}),
                                  fnd::Value::dictionary({{"OrderNumber", "202612303"}, {"BetOption", texts({"0"})}})})}});
  EXPECT_EQ(pay(128, "", pair, 1, 1).error, "0");
  EXPECT_TRUE(LotteryServer::sportsModeHasSingles("3-7"));
  EXPECT_FALSE(LotteryServer::sportsModeHasSingles("3-4"));
}

}  // namespace LotteryServerSingleSettle_test
}  // namespace quillon::peers
