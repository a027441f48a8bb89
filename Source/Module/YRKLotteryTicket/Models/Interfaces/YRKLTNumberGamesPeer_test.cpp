// The number games' current issue and orders, read through the client's reply classes from the
// lottery peer.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTNumberGamesPeer_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
std::atomic<int64_t> serverNow{kFourthNoon};

class NumberGamesPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    serverNow = kFourthNoon;
    registerLotteryReplyClasses();
    ASSERT_TRUE(net.start());
    lottery.install(json);
  }
  fnd::Value ask(const fnd::Value& data) {
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(205), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  fnd::Value order(const std::string& issue, const std::string& description, int64_t quantity, int64_t amount) {
    return fnd::Value::dictionary({{"type", 2102}, {"gameName", issue}, {"betDescription", description},
                                   {"quantity", quantity}, {"multiple", 1}, {"followCount", 0},
                                   {"firstBuyAmmount", std::to_string(amount)}});
  }
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  LotteryServer lottery{LotteryServer::Options{[] { return serverNow.load(); }, "20261228"}};
};

TEST_F(NumberGamesPeerTest, CurrentIssueClosesBeforeTheDrawAndShowsTheLastDraw) {
  auto home = ask(fnd::Value::dictionary({{"type", 2100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->model);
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
  EXPECT_EQ(seven->drawInfoDic["Result"].stringValue().size(), std::string("01,02,03,04,05,06,07").size());
}

TEST_F(NumberGamesPeerTest, OrdersAreCheckedAndKept) {
  const std::string bet = R"([{"__type": "SsqDanshi","Num":["01,05,12,19,25,31|08"],"IsSingle":true}])";
  auto answer = [&](const fnd::Value& data) { return ask(data)[0].objectAs<YRKLTSubInterfaceBase>()->error(); };
  EXPECT_EQ(answer(order("2025004", bet, 1, 2)), "0");
  EXPECT_EQ(answer(order("2025003", bet, 1, 2)), "1") << "a closed issue";
  EXPECT_EQ(answer(order("2025004", bet, 1, 4)), "1") << "an amount that is not the notes'";
  EXPECT_EQ(answer(order("2025004", "[{\"__type\":", 1, 2)), "1") << "a description that is no list";
  const auto kept = lottery.numberGameOrders();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fnd::json::parse(kept[0]["betDescription"].str())[0]["Num"][0].str(), "01,05,12,19,25,31|08");
}

}  // namespace YRKLTNumberGamesPeer_test
}  // namespace yrk
