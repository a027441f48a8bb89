// Sports tickets written by the confirmation pages' order writers (a mixed football ticket, a
// single-match ticket, a world-cup champion bet), paid into the lottery server's book, counted by
// the server, settled on the server's results and paid out at the server's odds.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "SportsTicketTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTSportsTicket.h"
#include "YRKLTWorldCupTransferViewController.h"

namespace yrk {
namespace YRKLTSportsTicketPrize_test {

using quillon::peers::LotteryAccountBook;
using quillon::peers::LotteryServer;

constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC, before the day's sales close
constexpr const char* kUser = "9";

// The result code of a score, as the options use it: 3 for a home win, 1 for a draw, 0 for a home
// loss. For a handicap play the caller adds the handicap to a first: a 1:0 win at -1 is mark(0, 0)
// = 1, a draw.
int mark(int a, int b) { return a > b ? 3 : a == b ? 1 : 0; }

// Every test goes the same way: choose options, pay, move serverNow on, call settle and compare
// the ticket with a prize worked out here from the server's scores and odds. Time moves only when
// a test sets it, and the tests call settle themselves after moving it.
class SportsTicketPrize : public ::testing::Test {
 protected:
  void SetUp() override { lottery.accounts().openAccount(kUser, "player", 1000, 0); }

  // Match k of the day as the list shows it now.
  YRKLTSportsEntityPtr match(int k) {
    // k counts from 0 and the match number from 1, so match(0) is 202612301. The handicap is taken
    // from the server's fixture, so the entity agrees with the match the server will settle.
    auto m = test::sportsMatch(k);
    m->gameMatchId = "20261230" + std::to_string(k + 1);
    const auto fixture = lottery.sportsFixture(m->gameMatchId, serverNow.load());
    EXPECT_TRUE(fixture);
    if (fixture) m->concedePoints = fixture->handicap;
    return m;
  }
  // The page's order of `games` under `modes`, with its own count, paid from the account.
  LotteryAccountBook::Answer pay(const std::vector<YRKLTSportsEntityPtr>& games, std::vector<uint64_t> codes,
                                 uint32_t times, std::optional<uint32_t> claimedNotes = std::nullopt) {
    std::vector<LotteryPassModePtr> modes;
    for (uint64_t c : codes) modes.push_back(LotteryPassMode::passMode(c));
    // The bets are counted by the page's own code, so an accepted order shows that page and server
    // count alike. claimedNotes replaces this figure to send a wrong count.
    const auto figures = YRKLTSportsTicket::compute(YRKLTSportsTicket::Snapshot::of(127, 200, games, modes));
    // Each order gets a buy token of its own, asked for just before it is written.
    const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
    auto order = YRKLTSportsLotteryUtil::orderDataForGameTypeId(127, token.data["buytoken"].str(), std::string(kUser),
                                                                games, modes, 0,
                                                                claimedNotes.value_or(static_cast<uint32_t>(figures.notes)),
                                                                times);
    // The order is written to its request text and parsed again, so the server reads what the page
    // would send and not the object in memory.
    return lottery.accounts().order(200, fnd::json::parse(order->getRequestDataString().value()));
  }

  // Declared before the server, whose clock reads it: members are destroyed in reverse order, so
  // it outlives the server. It is atomic because a thread of the server may read it while a test
  // moves it.
  std::atomic<int64_t> serverNow{kMorning};
  LotteryServer lottery{LotteryServer::Options{[this] { return serverNow.load(); }, "20261228"}};
};

TEST_F(SportsTicketPrize, AMixedTicketIsPaidOnTheResultsAtTheServersOdds) {
  // Match 1: every win/draw/loss option and "1 : 0"; match 2: every handicap option. 2串1, three
  // times: (3 + 1) × 3 = 12 bets, 72 yuan. One option of each play always wins.
  auto first = match(0), second = match(1);
  test::choose(first, {100, 101, 102, 201});
  test::choose(second, {110, 111, 112});
  const auto answer = pay({first, second}, {0x02010202}, 3);
  ASSERT_EQ(answer.error, "0") << answer.msg;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 72);

  // Read at the time of the purchase, so the expected prize uses the odds the ticket was bought
  // at.
  const auto fixtureOf = [&](const std::string& id) { return lottery.sportsFixture(id, kMorning).value(); };
  const auto f1 = fixtureOf(first->gameMatchId), f2 = fixtureOf(second->gameMatchId);
  serverNow = kMorning + 5 * 3600;  // 13:00: the first match is in the results, the second not yet
  lottery.accounts().settle();
  EXPECT_TRUE(lottery.sportsScore(first->gameMatchId));
  EXPECT_FALSE(lottery.sportsScore(second->gameMatchId));
  EXPECT_FALSE(lottery.accounts().tickets(kUser).at(0).drawn) << "a ticket waits for all its matches";

  serverNow = kMorning + 6 * 3600;  // 14:00
  lottery.accounts().settle();
  const auto s1 = lottery.sportsScore(first->gameMatchId).value(), s2 = lottery.sportsScore(second->gameMatchId).value();
  // The odds are listed as win, draw, loss, so code 3 is index 0, code 1 is index 1 and code 0 is
  // index 2.
  const auto oddsOf = [](const std::vector<double>& odds, int code) { return odds[code == 3 ? 0 : code == 1 ? 1 : 2]; };
  double won = oddsOf(f1.odds.at(128), mark(s1.home, s1.away));
  // At 1:0 two options of match 1 win, the home win and the score, and their odds are added before
  // being multiplied by match 2's. That equals paying the two winning bets one by one.
  if (s1.home == 1 && s1.away == 0) won += f1.odds.at(122)[1];
  // The handicap goes to the home goals before the comparison, so the same score can pay another
  // option than it would on play 128.
  won *= oddsOf(f2.odds.at(121), mark(s2.home + static_cast<int>(f2.handicap), s2.away));
  const auto ticket = lottery.accounts().tickets(kUser).at(0);
  ASSERT_TRUE(ticket.drawn);
  // Each bet costs 2 yuan and the ticket was bought three times over.
  EXPECT_NEAR(ticket.prize, won * 2 * 3, 1e-6);
  EXPECT_NEAR(lottery.accounts().cash(kUser), 1000 - 72 + won * 2 * 3, 1e-6);
}

TEST_F(SportsTicketPrize, AMixedTicketUnderACombinedModeIsChargedAndPaidOncePerBet) {
  // 3串4 over match 1 on every win/draw/loss option and "1 : 0", match 2 on every handicap
  // option, match 3 on every win/draw/loss option, each at the server's odds: every result pays
  // one option of each play. Bets: 4·3 + 4·3 + 3·3 pairs and 4·3·3, 69 (the pair of matches 2
  // and 3 once, not once per play of match 1).
  std::vector<YRKLTSportsEntityPtr> games = {match(0), match(1), match(2)};
  std::vector<quillon::peers::LotteryServer::SportsFixture> fixtures;
  for (auto& m : games) {
    fixtures.push_back(lottery.sportsFixture(m->gameMatchId, kMorning).value());
    const auto& f = fixtures.back();
    const YRKLTCathecticItemPtr items[] = {m->victoryOdds, m->tieOdds, m->lossOdds, m->concedeVictoryOdds,
                                           m->concedeTieOdds, m->concedeLossOdds};
    // The test options come with odds of their own; they are overwritten with the server's so that
    // the page's bonus range can be compared with the prize. The first three options belong to
    // play 128 and the rest to 121: i = 4 takes odds[1] of 121, the draw after the handicap.
    for (size_t i = 0; i < 6; ++i) items[i]->odds = static_cast<float>(f.odds.at(i < 3 ? 128 : 121)[i % 3]);
    (*m->scoreData)[1]->odds = static_cast<float>(f.odds.at(122)[1]);
  }
  test::choose(games[0], {100, 101, 102, 201});
  test::choose(games[1], {110, 111, 112});
  test::choose(games[2], {100, 101, 102});
  const auto figures = YRKLTSportsTicket::compute(
      YRKLTSportsTicket::Snapshot::of(127, 200, games, {LotteryPassMode::passMode(0x03040302)}));
  ASSERT_EQ(figures.notes, 69u);
  const auto answer = pay(games, {0x03040302}, 1);
  ASSERT_EQ(answer.error, "0") << answer.msg;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 138);

  // A day later, so that all three matches are in the results and one settle draws the ticket.
  serverNow = kMorning + 86400;
  lottery.accounts().settle();
  const auto oddsOf = [](const std::vector<double>& odds, int code) { return odds[code == 3 ? 0 : code == 1 ? 1 : 2]; };
  std::vector<double> won;
  for (size_t i = 0; i < 3; ++i) {
    const auto s = lottery.sportsScore(games[i]->gameMatchId).value();
    const auto& f = fixtures[i];
    double w = i == 1 ? oddsOf(f.odds.at(121), mark(s.home + static_cast<int>(f.handicap), s.away))
                      : oddsOf(f.odds.at(128), mark(s.home, s.away));
    // Only match 1 had "1 : 0" chosen, so only its factor can grow by the score's odds.
    if (i == 0 && s.home == 1 && s.away == 0) w += f.odds.at(122)[1];
    won.push_back(w);
  }
  // The three pairs and the one triple of 3串4. won[0] is already the sum of match 1's winning
  // options, so the pair of matches 2 and 3 stands on its own and is paid once.
  const double prize = 2 * (won[0] * won[1] + won[0] * won[2] + won[1] * won[2] + won[0] * won[1] * won[2]);
  const auto ticket = lottery.accounts().tickets(kUser).at(0);
  ASSERT_TRUE(ticket.drawn);
  EXPECT_NEAR(ticket.prize, prize, 1e-6);
  // The page's range holds what the server pays.
  EXPECT_GE(ticket.prize + 0.01, figures.minBonus);
  // The cent of room on both sides is for rounding: the page holds its odds as float, the server
  // as double.
  EXPECT_LE(ticket.prize - 0.01, figures.maxBonus);
}

TEST_F(SportsTicketPrize, TheServerCountsTheBetsItself) {
  auto first = match(2), second = match(3);
  // Three options against one make 3 bets, so a claim of 2 is one short.
  test::choose(first, {100, 201, 205});
  test::choose(second, {110});
  struct Case {
    const char* what;
    std::optional<uint32_t> claimed;
    const char* error;
  } cases[] = {{"one bet short", 2, "3"}, {"the page's count", std::nullopt, "0"}};
  for (const Case& c : cases) {
    const auto answer = pay({first, second}, {0x02010202}, 1, c.claimed);
    EXPECT_EQ(answer.error, c.error) << c.what << ": " << answer.msg;
  }
  // Of the two orders only the second became a ticket; the refused one left none behind.
  EXPECT_EQ(lottery.accounts().tickets(kUser).size(), 1u);
  // After the sale closed the matches are not bought.
  serverNow = kMorning + 3 * 3600;
  const auto late = pay({match(0), match(1)}, {0x02010202}, 1);
  EXPECT_EQ(late.error, "3");
}

TEST_F(SportsTicketPrize, ADescriptionPastEveryRealTicketIsRefusedWithoutCountingItAll) {
  // The eight matches on sale, each on all five plays, under 8串255: 5^8 × 255 combinations.
  fnd::Value bets = fnd::Value::array();
  for (const char* day : {"20261230", "20261231"})
    for (int k = 1; k <= 4; ++k)
      bets.append(fnd::Value::dictionary(
          {{"OrderNumber", std::string(day) + std::to_string(k)},
           {"BetOption", fnd::Value::array({"3&128", "3&121", "10&122", "1&123", "33&124"})},
           {"IsDan", false}}));
  // Written by hand, since this order is about what the server accepts and not about what a page
  // would produce. Its quantity and total agree with each other at 2 yuan a bet, so the refusal
  // cannot come from a total that does not fit the quantity.
  const fnd::Value description =
      fnd::Value::dictionary({{"__type", "JczqFushi"}, {"GgType", fnd::Value::array({"8-255"})}, {"Bet", bets}});
  const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
  const fnd::Value order = fnd::Value::dictionary({{"buytoken", token.data["buytoken"].str()},
                                                   {"lotteryUserId", kUser},
                                                   {"gameTypeId", "127"},
                                                   {"quantity", 1000000},
                                                   {"multiple", 1},
                                                   {"totalAmount", 2000000},
                                                   {"betDescription", fnd::json::write(description)}});
  const auto answer = lottery.accounts().order(200, order);
  EXPECT_EQ(answer.error, "3") << answer.msg;
  // A refusal must come before any money is taken: the balance is still the opening 1000.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000);
}

TEST_F(SportsTicketPrize, ASingleMatchTicketIsCountedByTheServerAndPaysWithinThePagesBonusRange) {
  // Number 2 of today's issue on the goals play, every total chosen, 单关, twice: 8 bets. The
  // options carry the server's odds, so the page's bonus range holds what the server pays.
  const auto fixture = lottery.sportsFixture("202612302", kMorning).value();
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameId = "20261230";
  m->gameName = "20261230";
  m->gameMatchId = "202612302";
  m->matches = "2";
  YRKLTCathecticList goals;
  for (int i = 0; i < 8; ++i)
    goals.push_back(test::sportsOption(static_cast<float>(fixture.odds.at(113)[static_cast<size_t>(i)]), 113, 300 + i,
                                       i == 7 ? "7+球" : std::to_string(i) + "球"));
  m->totalGoalData = goals;
  // Listing the options on the entity does not choose them; each one also has to go into its
  // cathectic to be counted.
  for (const auto& g : goals) m->cathectic->addCathecticItem(g);
  const std::vector<LotteryPassModePtr> modes = {LotteryPassMode::passMode(LotteryPassMode::kSingle)};
  const auto figures = YRKLTSportsTicket::compute(YRKLTSportsTicket::Snapshot::of(113, 201, {m}, modes));
  ASSERT_EQ(figures.notes, 8u);
  // Makes the same order with a chosen count, twice over, under a new token each time, so the
  // count is the only thing that differs between the two calls below.
  const auto payWith = [&](uint32_t notes) {
    const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
    auto order = YRKLTSportsLotteryUtil::orderDataForGameTypeId(113, token.data["buytoken"].str(), std::string(kUser),
                                                                {m}, modes, 0, notes, 2);
    return lottery.accounts().order(201, fnd::json::parse(order->getRequestDataString().value()));
  };
  EXPECT_EQ(payWith(7).error, "3") << "a count the server does not make";
  ASSERT_EQ(payWith(8).error, "0");
  // 8 bets at 2 yuan, two times, make 32; the refused order before it cost nothing.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 32);

  serverNow = kMorning + 6 * 3600;  // 14:00: the match (12:00) is in the results
  lottery.accounts().settle();
  const auto score = lottery.sportsScore("202612302").value();
  // The last option covers seven goals and more, so the total is capped: 5:3 is 8 goals and pays
  // index 7. A bet pays its odds times 1.3 here, against times 2 in the tests above, and the last
  // factor is the two times.
  const double won = fixture.odds.at(113)[static_cast<size_t>(std::min(score.home + score.away, 7))] * 1.3 * 2;
  const auto ticket = lottery.accounts().tickets(kUser).at(0);
  ASSERT_TRUE(ticket.drawn);
  EXPECT_NEAR(ticket.prize, won, 1e-6);
  // The page's range is for the ticket bought once, so both ends are doubled to match.
  EXPECT_GE(ticket.prize + 0.01, figures.minBonus * 2);
  EXPECT_LE(ticket.prize - 0.01, figures.maxBonus * 2);
  EXPECT_NEAR(lottery.accounts().cash(kUser), 1000 - 32 + won, 1e-6);
}

TEST_F(SportsTicketPrize, TheWorldCupPagesOrderIsPaidAtTheServersSpOnceTheFinalIsPlayed) {
  // Every team of the issue on sale, at multiple 3: the champion pays its SP × 2 × 3.
  const auto issue = LotteryServer::championIssue(kMorning);
  std::vector<std::shared_ptr<YRKLTWorldCupTeam>> teams;
  for (const auto& t : issue.teams) {
    auto team = std::make_shared<YRKLTWorldCupTeam>();
    team->orderNumber = t.number;
    team->gameMatchId = t.gameMatchId;
    team->teamName = t.name;
    // The page takes the SP as text with two decimals, while the prize below is reckoned from the
    // server's number.
    team->sp = fnd::format("%.2f", t.sp);
    teams.push_back(team);
  }
  auto page = CMViewController::create<YRKLTWorldCupTransferViewController>();
  page->setSelectedTeams(teams);
  page->setGameId(issue.issue);
  page->setGameName(issue.name);
  auto order = page->orderData();
  // The page's order leaves the multiple, the total, the token and the user to be filled in before
  // sending. The total must fit the multiple: 8 teams at 2 yuan, three times, is 48.
  order->multiple = 3;
  order->totalAmount = 8 * 3 * 2;
  const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = std::string(kUser);
  const auto answer = lottery.accounts().order(200, fnd::json::parse(order->getRequestDataString().value()));
  ASSERT_EQ(answer.error, "0") << answer.msg;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 48);

  // The server names the moment the issue is decided; the champion is asked for only from then on.
  serverNow = issue.decided;
  lottery.accounts().settle();
  const int64_t winner = lottery.champion(issue.issue).value();
  const auto ticket = lottery.accounts().tickets(kUser).at(0);
  ASSERT_TRUE(ticket.drawn);
  // The champion is a team number counted from 1, so team 1 is at index 0 of the issue's list.
  // Every team was bought, so exactly one bet wins whoever the champion is.
  EXPECT_NEAR(ticket.prize, issue.teams.at(static_cast<size_t>(winner - 1)).sp * 2 * 3, 1e-9);
}

}  // namespace YRKLTSportsTicketPrize_test
}  // namespace yrk
