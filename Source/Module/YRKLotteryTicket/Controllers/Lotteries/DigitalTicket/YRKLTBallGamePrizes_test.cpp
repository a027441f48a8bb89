// Seven happy and big happy tickets bought with the orders the confirmation page writes, drawn on
// the lottery peer's clock and paid from the prize tiers, issue by issue along a chase.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "LotteryServerNumberGames.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace YRKLTBallGamePrizes_test {

using quillon::peers::LotteryAccountBook;
using quillon::peers::LotteryServer;

constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
constexpr const char* kUser = "7";

// "01,02|03" -> {"01 02", "03"}.
std::pair<std::string, std::string> areas(const std::string& result) {
  const size_t bar = result.find('|');
  std::string front = result.substr(0, bar), back = result.substr(bar + 1);
  for (char& c : front)
    if (c == ',') c = ' ';
  for (char& c : back)
    if (c == ',') c = ' ';
  return {front, back};
}

// A number of 1...top that is none of `taken` ("01 02 ...").
std::string other(const std::string& taken, int top, int skip = 0) {
  for (int v = 1; v <= top; ++v) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02d", v);
    if (taken.find(buf) == std::string::npos && skip-- == 0) return buf;
  }
  return "";
}

class BallGamePrizes : public ::testing::Test {
 protected:
  void SetUp() override { lottery.accounts().openAccount(kUser, "player", 1000, 0); }

  // Buys `lines` (text, notes, play) of `game` for `issues` issues from the issue on sale.
  std::string buy(int game, const std::vector<std::tuple<std::string, uint64_t, int>>& lines, int64_t issues = 1,
                  bool add = false, bool stop = false) {
    std::vector<YRKLTDigitalIssuePtr> made;
    uint64_t notes = 0;
    for (const auto& [text, n, play] : lines) {
      made.push_back(YRKLTBallGames::makeLine(text, n, play));
      notes += n;
    }
    YRKLTDigitalOrderMath math;
    math.notes = notes;
    math.issues = issues;
    math.append = add;
    const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
    YRKLTOrderFill fill;
    fill.lotterTypeId = game;
    fill.buyToken = token.data["buytoken"].str();
    fill.gameId = lottery.openIssue(static_cast<uint32_t>(game));
    fill.gameName = fill.gameId;
    fill.afterWinStop = stop;
    fill.betTypeName = YRKLTBallGames::betTypeName(game, made);
    fill.betDescription = YRKLTBallGames::betDescription(game, made, add);
    auto order = makeDigitalOrder(math, fill);
    order->lotteryUserId = kUser;
    const auto answer = lottery.accounts().order(205, fnd::json::parse(order->getRequestDataString().value()));
    EXPECT_EQ(answer.error, "0") << answer.msg;
    return fill.gameId;
  }
  std::string drawn(int game, const std::string& issue) { return lottery.issueResult(static_cast<uint32_t>(game), issue).value(); }
  LotteryAccountBook::Ticket ticket(size_t i) { return lottery.accounts().tickets(kUser).at(i); }

  std::atomic<int64_t> serverNow{kFourthNoon};
  LotteryServer lottery{LotteryServer::Options{[this] { return serverNow.load(); }, "20261228"}};
};

TEST_F(BallGamePrizes, SevenHappyAndBigHappyArePaidFromTheirTiers) {
  const std::string issue = lottery.openIssue(3);
  const auto [basic, special] = areas(drawn(3, issue));
  const std::string miss = other(basic + " " + special, 30);
  // The seven basic numbers as one note; two bankers with the other five and a miss as drags:
  // C(6, 5) = 6 notes, one of seven hits and five of six.
  const std::string bankers = basic.substr(0, 5), drags = basic.substr(6);
  std::string dragLine = drags + " " + miss;
  buy(3, {{basic, 1, 20}, {bankers + "," + YRKLTBallGames::lineText(1, YRKLTBallGames::parseLine(dragLine)), 6, 21}});

  const auto [fronts, backs] = areas(drawn(4, lottery.openIssue(4)));
  // Six fronts and three backs with the append bet: 18 notes, 54 yuan.
  const std::string compound = YRKLTBallGames::lineText(1, YRKLTBallGames::parseLine(fronts + " " + other(fronts, 35))) +
                               "," + YRKLTBallGames::lineText(1, YRKLTBallGames::parseLine(backs + " " + other(backs, 12)));
  buy(4, {{compound, 18, 18}}, 1, true);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 2 * 7 - 54);
  EXPECT_EQ(ticket(0).betDescription.find("QlcDantuo") != std::string::npos, true) << ticket(0).betDescription;

  serverNow = kFourthNoon + 9 * 3600 + 1799;  // one second before the draw
  lottery.accounts().settle();
  EXPECT_FALSE(ticket(0).drawn);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 2 * 7 - 54) << "nothing is paid before the draw";

  serverNow = kFourthNoon + 10 * 3600;
  lottery.accounts().settle();
  ASSERT_TRUE(ticket(0).drawn);
  const double sevenHappy = 1'000'000 + 1'000'000 + 5 * 2000;
  EXPECT_DOUBLE_EQ(ticket(0).prize, sevenHappy);
  // 5+2 once, 5+1 twice, 4+2 five times, 4+1 ten times, each half as much again for the append.
  const double bigHappy = 1.5 * (10'000'000 + 2 * 200'000 + 5 * 3000 + 10 * 600);
  EXPECT_DOUBLE_EQ(ticket(1).prize, bigHappy);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 2 * 7 - 54 + sevenHappy + bigHappy);
}

TEST_F(BallGamePrizes, ChasesSettleIssueByIssueAndStopAfterAWin) {
  const std::string first = lottery.openIssue(3);
  const std::string winner = areas(drawn(3, first)).first;
  buy(3, {{winner, 1, 20}}, 3, false, true);   // stops after the first issue's win
  buy(3, {{winner, 1, 20}}, 2, false, false);  // plays both issues
  const double paid = 1000 - 2 * 3 - 2 * 2;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), paid);

  serverNow = kFourthNoon + 10 * 3600;  // the first issue drawn
  lottery.accounts().settle();
  EXPECT_TRUE(ticket(0).drawn) << "stop-after-win ends the chase";
  EXPECT_EQ(ticket(0).periodsSettled, 1u);
  EXPECT_FALSE(ticket(1).drawn) << "the second issue is still to come";
  EXPECT_EQ(ticket(1).periodsSettled, 1u);
  EXPECT_EQ(ticket(1).currentIssue, lottery.openIssue(3));
  const double unplayed = 2 * 2;  // the stopped chase's two later issues come back
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), paid + 2'000'000 + unplayed);

  serverNow = kFourthNoon + 3 * 86400;
  lottery.accounts().settle();
  ASSERT_TRUE(ticket(1).drawn);
  EXPECT_EQ(ticket(1).periodsSettled, 2u);
  EXPECT_GE(ticket(1).prize, 1'000'000);
  EXPECT_DOUBLE_EQ(ticket(0).prize, 1'000'000) << "no later issue is paid to a stopped chase";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), paid + unplayed + ticket(0).prize + ticket(1).prize);
}

// Bets the tiers cannot read win nothing and leave the book whole.
TEST_F(BallGamePrizes, UnreadableBetsWinNothing) {
  using quillon::peers::numberGameWins;
  const std::string result = "01,02,03,04,05|06,07";
  struct Case {
    const char* bets;
    int64_t won;
  };
  const Case cases[] = {
      {R"([{"__type":"DltDanshi","Nums":["01,02,03,04,05|06,07"],"IsSingle":true,"IsAdd":false}])", 10'000'000},
      {R"([{"__type":"DltDanshi","Nums":["01,02,03,04|06,07"],"IsSingle":true}])", 0},
      {R"([{"__type":"DltFushi","PropAreaNum":["01","01","01","01","01"],"BackAreaNum":["06","07"]}])", 0},
      {R"([{"__type":"DltDantuo","PropAreaDan":["01","02","03","04","05","08"],"PropAreaTuo":[],"BackAreaDan":[],"BackAreaTuo":["06","07"]}])", 0},
      {R"([{"__type":"Unknown"}])", 0},
      {R"({"__type":"DltDanshi"})", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(numberGameWins(4, fnd::json::parse(c.bets), result), c.won) << c.bets;
  EXPECT_EQ(numberGameWins(4, fnd::json::parse(cases[0].bets), "01,02,03|06"), 0) << "a result of the wrong shape";
  EXPECT_EQ(numberGameWins(5, fnd::json::parse(cases[0].bets), result), 0);
}

}  // namespace YRKLTBallGamePrizes_test
}  // namespace yrk
