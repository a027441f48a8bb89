// The number games' current issue and orders, read through the client's reply classes from the
// lottery peer.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTNumberGamesPeer_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

// The sum lands on the fourth day at noon, which the lottery prints as 2025-01-04 12:00:00, so the
// times expected in the tests can be read as plain UTC.
constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
// The clock stands at namespace scope so that the captureless lambda in the lottery's options can
// read it while a test moves it.
std::atomic<int64_t> serverNow{kFourthNoon};

class NumberGamesPeerTest : public ::testing::Test {
 protected:
  // The clock outlives a fixture, so it is put back to noon here; otherwise a test would start at
  // the hour the previous one left. The reply classes are registered before any question is asked,
  // since the answers are cast to them.
  void SetUp() override {
    serverNow = kFourthNoon;
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    lottery.install(json);
  }
  // Sends one sub-request under the 205 header and returns the list of replies; callers take
  // element 0 and cast it to the class they expect.
  fnd::Value ask(const fnd::Value& data) {
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(205), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  // Builds a plain order with multiple 1 and no chase. The amount travels as text while the
  // quantity is a number; a test that needs a chase overwrites followCount afterwards.
  fnd::Value order(const std::string& issue, const std::string& description, int64_t quantity, int64_t amount) {
    return fnd::Value::dictionary({{"type", 2102}, {"gameName", issue}, {"betDescription", description},
                                   {"quantity", quantity}, {"multiple", 1}, {"followCount", 0},
                                   {"firstBuyAmmount", std::to_string(amount)}});
  }
  // The declaration order matters: json is built from net.peer, so net must come first, and it is
  // also destroyed after json.
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery{LotteryServer::Options{[] { return serverNow.load(); }, "20261228"}};
};

TEST_F(NumberGamesPeerTest, CurrentIssueClosesBeforeTheDrawAndShowsTheLastDraw) {
  auto home = ask(fnd::Value::dictionary({{"type", 2100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->model);
  // The object is reached through the 204 class, yet it reports the name of the type that was
  // asked for.
  EXPECT_EQ(home->className(), "YRKLTInterface205SubType2100");
  EXPECT_EQ(home->model->gameName, "2025004");
  EXPECT_EQ(home->model->combinationBuyDeadline, "2025-01-04 21:00:00");
  EXPECT_EQ(home->serverTime(), "2025-01-04 12:00:00");
  EXPECT_EQ(home->drawInfoDic["GlobalSurplus"].intValue(), 1'200'000'000);
  ASSERT_TRUE(home->missList);
  EXPECT_EQ((*home->missList)[0]->value.count(), 49u);
  // Half an hour before the draw the next issue is on sale.
  serverNow = kFourthNoon + 9 * 3600;
  home = ask(fnd::Value::dictionary({{"type", 4100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->model);
  EXPECT_EQ(home->model->gameName, "2025005");
  EXPECT_EQ((*home->missList)[0]->value.count(), 47u);
  auto seven = ask(fnd::Value::dictionary({{"type", 3100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(seven && seven->model);
  // Only the length is compared, as the drawn numbers are not known here: eight two-digit numbers
  // and seven separators.
  EXPECT_EQ(seven->drawInfoDic["Result"].stringValue().size(), std::string("01,02,03,04,05,06,07|08").size()) << "seven basic numbers and the special one";
}

TEST_F(NumberGamesPeerTest, OrdersAreCheckedAndKept) {
  const std::string bet = R"([{"__type": "SsqDanshi","Num":["01,05,12,19,25,31|08"],"IsSingle":true}])";
  // Gives the reply's error text: "0" for an accepted order and "1" for a refused one.
  auto answer = [&](const fnd::Value& data) { return ask(data)[0].objectAs<YRKLTSubInterfaceBase>()->error(); };
  // One note costs 2, so this order is right; each of the next three changes one thing in it and
  // must be refused.
  EXPECT_EQ(answer(order("2025004", bet, 1, 2)), "0");
  EXPECT_EQ(answer(order("2025003", bet, 1, 2)), "1") << "a closed issue";
  EXPECT_EQ(answer(order("2025004", bet, 1, 4)), "1") << "an amount that is not the notes'";
  EXPECT_EQ(answer(order("2025004", "[{\"__type\":", 1, 2)), "1") << "a description that is no list";
  const auto kept = lottery.numberGameOrders();
  ASSERT_EQ(kept.size(), 1u);
  // The description is kept as the text that was sent, so it is parsed again to reach its numbers.
  EXPECT_EQ(fnd::json::parse(kept[0]["betDescription"].str())[0]["Num"][0].str(), "01,05,12,19,25,31|08");
}

TEST_F(NumberGamesPeerTest, DrawnIssuesSettleAndChasesStopAfterAWin) {
  // The evening's numbers, looked up once they are drawn.
  serverNow = kFourthNoon + 10 * 3600;
  // At 22:00 the draw is over, and a page of one item holds just the latest issue, the one the
  // orders below are placed on.
  auto list = ask(fnd::Value::dictionary({{"type", 2118}, {"pageSize", 1}}))[0].objectAs<YRKLTInterface204SubType1118>();
  ASSERT_TRUE(list && list->announcementList);
  const std::string drawn = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(list->announcementList->front())->result;
  ASSERT_EQ(drawn.size(), 20u) << drawn;
  // Six two-digit reds with five commas take positions 0 to 16, the separator is at 17 and the
  // blue number starts at 18, which makes the 20 characters checked above.
  const std::string reds = drawn.substr(0, 17), blue = drawn.substr(18);
  // Finds the lowest number that is not among the reds. Six reds can block 01 to 06 at most, so
  // the loop ends by 07 and changing the last digit is enough.
  std::string other = "01";
  while (reds.find(other) != std::string::npos) other = "0" + std::to_string(other[1] - '0' + 1);
  // Back to noon, when the issue is still on sale. The test relies on the lottery drawing the same
  // numbers for it again.
  serverNow = kFourthNoon;

  // The amount covers every issue of a chase: 1 note over 3 issues is 1 × 2 × 3 = 6. With no
  // chase, issues is 0 and counts as one, so 7 notes cost 14.
  auto place = [&](const std::string& bet, int64_t notes, int64_t issues, bool stop) {
    fnd::Value o = order("2025004", bet, notes, notes * 2 * std::max<int64_t>(issues, 1));
    o.set(fnd::Value("followCount"), issues);
    o.set(fnd::Value("isWinedStop"), stop ? "true" : "false");
    o.set(fnd::Value("stopMoney"), int64_t{1000});
    return ask(o)[0].objectAs<YRKLTSubInterfaceBase>()->error();
  };
  auto quoted = [](const std::string& numbers) {
    std::string out;
    // Steps three characters at a time, two digits and a comma, so 01,05 becomes "01","05".
    for (size_t i = 0; i < numbers.size(); i += 3) out += std::string(out.empty() ? "" : ",") + "\"" + numbers.substr(i, 2) + "\"";
    return out;
  };
  ASSERT_EQ(place(R"([{"__type": "SsqDanshi","Num":[")" + drawn + R"("],"IsSingle":true}])", 1, 3, true), "0");
  // Seven reds with one blue make seven notes, one for each red left out.
  ASSERT_EQ(place(R"([{"__type": "SsqFushi","Red":[)" + quoted(reds) + ",\"" + other + R"("],"Blue":[")" + blue +
                      R"("],"IsSingle":false}])",
                  7, 0, false),
            "0");
  // The orders are already placed, but prizes follow the clock, which still stands before the
  // draw.
  EXPECT_EQ(lottery.numberGamePrizes()[0].won, 0) << "nothing before the draw";

  serverNow = kFourthNoon + 4 * 86400;
  const auto prizes = lottery.numberGamePrizes();
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes[0].won, 5'000'000);
  // The chase was placed for three issues; a count of one shows that the later ones were not
  // played.
  EXPECT_EQ(prizes[0].issuesDrawn, 1);
  EXPECT_TRUE(prizes[0].stopped) << "the chase stops after the win";
  // Leaving out the extra red gives the full win; leaving out one of the six drawn reds gives five
  // right, six times over: 5,000,000 + 18,000 = 5,018,000.
  EXPECT_EQ(prizes[1].won, 5'000'000 + 6 * 3000) << "one note of six reds, six of five";
  EXPECT_FALSE(prizes[1].stopped);
}

}  // namespace YRKLTNumberGamesPeer_test
}  // namespace yrk
