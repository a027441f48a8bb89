// The sports match lists from the lottery server through the client's replies: the days and
// matches on sale, and a football match turned into the bet pages' entity with its 31 scores.
#include <gtest/gtest.h>

#include <atomic>

#include "DLUserManagementTestSupport.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTDataProvider.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestData.h"
#include "YRKLTSharedState.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTMatchListsPeer_test {

class ListProvider : public YRKLTDataProviderDefault {
  FND_CLASS(ListProvider)

 public:
  ListProvider(uint32_t service, int64_t type) : service_(service), type_(type) {}
  fnd::Value headerDic() override { return YRKLTRequestData::commonHeader(service_); }
  fnd::Value bodyDic() override { return fnd::Value::dictionary({{"type", type_}}); }
  void processWithObject(const fnd::Value& userInfo) override {
    const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(userInfo);
    if (replies.isArray()) reply = replies[0].objectAs<YRKLTSubInterfaceBase>();
    done.store(true);
  }
  std::shared_ptr<YRKLTSubInterfaceBase> reply;
  std::atomic<bool> done{false};

 private:
  uint32_t service_;
  int64_t type_;
};

TEST(LotteryMatchLists, FootballAndBasketballMatchesOnSaleFromTheServer) {
  registerLotteryReplyClasses();
  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  ASSERT_TRUE(net.start());
  net.clock->clock().setWallTime(1735689600 + 12 * 3600);  // 2025-01-01 12:00 UTC
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery{
      quillon::peers::LotteryServer::Options{[] { return static_cast<int64_t>(fnd::Date::now().timeIntervalSince1970()); }}};
  lottery.install(json);
  const auto fetch = [&](uint32_t service, int64_t type) {
    auto p = std::make_shared<ListProvider>(service, type);
    p->init();
    p->addToDataProviderCenterWithKey("list");
    p->requestNetData();
    EXPECT_TRUE(test::waitUntil([&] { return p->done.load(); }, 10));
    return p->reply;
  };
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
  const auto entity = YRKLotteryContext::lotteryEntityWithMatchItem(*match, fnd::Value());
  ASSERT_TRUE(entity->scoreData);
  EXPECT_EQ(entity->scoreData->size(), 31u);
  EXPECT_EQ(entity->closeTime, "12:50");
  EXPECT_TRUE(entity->victoryOdds && entity->victoryOdds->odds > 1);

  auto basketball = std::dynamic_pointer_cast<YRKLTInterface202SubType131100>(fetch(202, 135100));
  ASSERT_TRUE(basketball);
  ASSERT_TRUE(basketball->matchArray);
  EXPECT_EQ(basketball->matchArray->size(), 2u);
}

}  // namespace YRKLTMatchListsPeer_test
}  // namespace yrk
