// Poker3 on the lottery server: the issue on offer through the day, the miss tables' shape, the
// orders it takes or refuses and what a bet wins on a draw.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerPoker3_test {

// Case times are added to this midnight as seconds, and the expected deadlines read as the same
// clock time, so 12 * 3600 + 3 is 12:00:03.
constexpr int64_t kJan1 = 1735689600;  // 2025-01-01 00:00 UTC

class Poker3Server : public ::testing::Test {
 protected:
  // Installing comes first because ask looks its handler up in json.
  void SetUp() override { lottery.install(json); }
  // Sends one item as service 206 and returns the whole reply, header and data. A missing handler
  // fails the expectation and yields an empty value, so the empty function is not called.
  fnd::Value ask(fnd::Value data) {
    auto handler = json.itemHandler(3004, 206, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", "206"}, {"channelNum", "c1"}}), data) : fnd::Value();
  }
  // The amount is derived from the other arguments, so it agrees with the quantity even in a
  // refused order, and a refusal has to come from another rule. For 2 notes, multiple 3 and 5
  // issues it sends 60.
  fnd::Value order(const std::string& issue, const std::string& bets, int64_t quantity, int64_t multiple = 1,
                   int64_t issues = 1) {
    return ask(fnd::Value::dictionary({{"type", 207102},
                                       {"gameName", issue},
                                       {"quantity", std::to_string(quantity)},
                                       {"multiple", std::to_string(multiple)},
                                       {"followCount", std::to_string(issues)},
                                       {"firstBuyAmmount", std::to_string(quantity * multiple * issues * 2)},
                                       {"betDescription", bets}}));
  }
  // The server reads this field through the lambda below, so assigning to it moves the server's
  // clock in mid-test. It starts three seconds into the sale of the issue drawn at 12:10.
  int64_t now = kJan1 + 12 * 3600 + 3;
  // Declaration order matters from here: peer is built from market and json from peer, and
  // destruction runs in reverse.
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

// The cases sit on the edges of the day: 09:00 sharp already sells, a minute earlier does not, and
// 23:55 is past the last draw, so the offer moves to the next morning.
TEST_F(Poker3Server, TheIssueOnOfferFromNineOClock) {
  const struct {
    int64_t at;
    const char* deadline;
    int64_t status;
  } cases[] = {{12 * 3600 + 3, "2025-01-01 12:10:00", 1}, {9 * 3600, "2025-01-01 09:10:00", 1},
               {8 * 3600 + 59 * 60, "2025-01-01 09:10:00", 2}, {23 * 3600 + 45 * 60, "2025-01-01 23:50:00", 1},
               {23 * 3600 + 55 * 60, "2025-01-02 09:10:00", 2}};
  for (const auto& c : cases) {
    now = kJan1 + c.at;
    const fnd::Value home = ask(fnd::Value::dictionary({{"type", 207100}}))["data"];
    EXPECT_EQ(home["model"]["CombinationBuyDeadline"].str(), c.deadline) << c.at;
    EXPECT_EQ(home["model"]["GameStatusId"].intValue(), c.status) << c.at;
    const std::string drawn = home["drawInfo"]["Result"].str();
    // Three one-letter suits with two commas put the bar at index 5, and the shortest ranks, such
    // as "1,2,3", bring the length to 11.
    EXPECT_EQ(drawn.size() >= 11 && drawn.find('|') == 5, true) << drawn;
    ASSERT_EQ(home["miss"].count(), 6u);
    const size_t lengths[] = {14, 13, 5, 14, 5, 13};
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(home["miss"][static_cast<int64_t>(k)]["Value"].count(), lengths[k]);
  }
  // At 09:05 the first issue is selling but not yet drawn, so the result shown must come from the
  // previous day. Draws from 09:10 to 23:50 are 880 minutes apart, which makes 88 steps and 89
  // draws.
  now = kJan1 + 9 * 3600 + 5 * 60;
  const fnd::Value home = ask(fnd::Value::dictionary({{"type", 207100}}))["data"];
  EXPECT_EQ(home["drawInfo"]["GameName"].str(), "24123189") << "the last draw of the day before, its 89th";
}

TEST_F(Poker3Server, OrdersTakenOrRefused) {
  const fnd::Value home = ask(fnd::Value::dictionary({{"type", 207100}}))["data"];
  const std::string issue = home["model"]["GameName"].str();
  const std::string pairs = R"([{"__type":"SdpksFushi","Nums":"0101,1313","SscGameType":129,"SelfMultiple":1,"BetCount":2}])";
  EXPECT_EQ(order(issue, pairs, 2, 3, 5)["header"]["error"].str(), "0");
  EXPECT_EQ(lottery.poker3Orders().size(), 1u);
  // Issue 25010101 is the day's first, long drawn by noon. The any-3 row fails because four ranks
  // make 4 combinations, not 3.
  const struct {
    const char* why;
    std::string issue, bets;
    int64_t quantity;
  } refused[] = {
      {"another issue", "25010101", pairs, 2},
      {"wrong count", issue, pairs, 3},
      {"not a list", issue, "{}", 2},
      {"unknown play", issue, R"([{"__type":"SdpksFushi","Nums":"01","SscGameType":140,"BetCount":1}])", 1},
      {"no straight", issue, R"([{"__type":"SdpksFushi","Nums":"010305","SscGameType":123,"BetCount":1}])", 1},
      {"all with numbers", issue, R"([{"__type":"SdpksFushi","Nums":"01","SscGameType":128,"BetCount":1}])", 1},
      {"any-3 count", issue, R"([{"__type":"SdpksFushi","Nums":"01,02,03,04","SscGameType":133,"BetCount":3}])", 3},
  };
  for (const auto& r : refused) EXPECT_EQ(order(r.issue, r.bets, r.quantity)["header"]["error"].str(), "1") << r.why;
  // Still the one order accepted above: a refusal must store nothing.
  EXPECT_EQ(lottery.poker3Orders().size(), 1u);
}

TEST_F(Poker3Server, OrdersAreSettledIssueByIssue) {
  const std::string issue = ask(fnd::Value::dictionary({{"type", 207100}}))["data"]["model"]["GameName"].str();
  // With all thirteen ranks chosen, every draw wins, so the test needs no knowledge of the
  // results.
  const std::string any1 = R"([{"__type":"SdpksFushi","Nums":"01,02,03,04,05,06,07,08,09,10,11,12,13","SscGameType":131,"SelfMultiple":1,"BetCount":13}])";
  ASSERT_EQ(order(issue, any1, 13, 2, 3)["header"]["error"].str(), "0");
  EXPECT_EQ(lottery.poker3Prizes()[0].issuesDrawn, 0);
  now += 10 * 60;
  EXPECT_EQ(lottery.poker3Prizes()[0].issuesDrawn, 1);
  // By 13:10:03 seven draws have passed since the order, but the chase covers three issues and the
  // count must stop there.
  now += 60 * 60;
  const auto prize = lottery.poker3Prizes()[0];
  EXPECT_EQ(prize.issuesDrawn, 3);
  // Every draw holds one to three ranks, and each drawn rank pays 5 at multiple 2.
  EXPECT_GE(prize.won, 3 * 10);
  // Three different ranks pay 3 x 5 x 2 = 30 an issue; a triple has one distinct rank and pays 10,
  // which gives the lower bound.
  EXPECT_LE(prize.won, 3 * 30);
}

TEST(Poker3Prizes, WhatABetWinsOnADraw) {
  // The notes must equal the count derived from the numbers, or the bet is refused before any
  // prize is worked out.
  auto bet = [](int code, const char* nums, int notes) {
    return fnd::format(R"({"__type":"SdpksFushi","Nums":"%@","SscGameType":%d,"SelfMultiple":1,"BetCount":%d})",
                       std::string(nums), code, notes);
  };
  // For any-4 to any-6 the drawn ranks are fixed and the rest are picked freely: any-5 with six
  // ranks on 1,4,4 has two fixed, leaving C(4,3) = 4 winning combinations.
  const struct {
    std::string bet;
    const char* draw;
    int64_t won;
  } cases[] = {
      {bet(123, "121301", 1), "S,R,D|12,13,1", 400},  // Q K A as drawn pays the straight
      {bet(123, "121301", 1), "S,R,D|1,12,13", 400},
      {bet(124, "", 1), "S,R,D|13,1,12", 33},
      {bet(123, "010203", 1), "S,S,S|1,2,3", 0},      // a straight flush is not a straight
      {bet(125, "S,R", 2), "S,S,S|1,2,3", 2150},
      {bet(126, "", 1), "R,R,R|11,12,13", 535},
      {bet(127, "070707,121212", 2), "S,R,D|7,7,7", 6400},
      {bet(128, "", 1), "S,R,D|7,7,7", 500},
      {bet(129, "0707", 1), "S,R,D|7,9,7", 88},        // a pair in any places
      {bet(130, "", 1), "S,R,D|7,7,7", 0},
      {bet(121, "D", 1), "D,D,D|1,4,9", 90},
      {bet(122, "", 1), "D,D,D|1,2,3", 0},
      {bet(131, "01,04,09", 3), "S,R,D|1,4,4", 10},
      {bet(132, "01,04,09", 3), "S,R,D|1,4,9", 99},
      {bet(133, "01,04,09,10", 4), "S,R,D|1,4,9", 116},
      {bet(134, "01,04,09,10,11", 5), "S,R,D|1,4,9", 2 * 46},
      {bet(136, "01,04,05,06,07,08", 1), "S,R,D|1,4,9", 0},
      {bet(135, "01,04,05,06,07,08", 6), "S,R,D|1,4,4", 4 * 22},
      {bet(127, "070708", 1), "S,R,D|7,7,7", -1},
  };
  // A refused bet gives -1, as the last case does with 7,7,8 offered as a triple, while a valid
  // bet that loses gives 0.
  for (const auto& c : cases) EXPECT_EQ(LotteryServer::poker3Wins(c.bet, c.draw), c.won) << c.bet << " " << c.draw;
}

}  // namespace LotteryServerPoker3_test
}  // namespace quillon::peers
