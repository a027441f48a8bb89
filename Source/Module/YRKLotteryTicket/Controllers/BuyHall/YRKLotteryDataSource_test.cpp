// The star-plan pages' base: replies routed to the delegate in order, only to methods it answers;
// the follow reminder asking for the opposite state, and the plain requests' headers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/RunLoop.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTReplyClasses.h"
#include "YRKLotteryDataSourceViewController.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLotteryDataSource_test {

class Only152 : public YRKLotteryDataSourceDelegate {
 public:
  bool answers(std::string_view method) const override { return method == "matching208SubType152InterfaceData"; }
  void matchingInterfaceData(std::string_view method, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override {
    got.emplace_back(std::string(method) + " " + std::string(reply->className()));
  }
  std::vector<std::string> got;
};

std::shared_ptr<YRKLTSubInterfaceBase> replyOf(const std::string& name) {
  auto& registry = fnd::ClassRegistry::shared();
  if (!registry.contains(name)) registry.addAlias(name, std::string(YRKLTSubInterfaceBase::staticClassName()));
  return registry.createAs<YRKLTSubInterfaceBase>(name);
}

TEST(LotteryDataSource, RepliesReachOnlyTheMethodsTheDelegateAnswers) {
  registerLotteryReplyClasses();
  auto page = CMViewController::create<YRKLotteryDataSourceViewController>();
  EXPECT_EQ(page->delegate().get(), static_cast<YRKLotteryDataSourceDelegate*>(page.get())) << "itself at first";
  EXPECT_TRUE(page->isShowDefaultHud());
  auto only = std::make_shared<Only152>();
  page->setDelegate(only);
  for (const char* name : {"YRKLTInterface208SubType150", "YRKLTInterface208SubType152", "YRKLTInterface208SubType999"})
    page->matchingSubInterResponseData(replyOf(name));
  EXPECT_EQ(only->got, std::vector<std::string>{"matching208SubType152InterfaceData YRKLTInterface208SubType152"});
  // The routing order.
  const auto& routes = YRKLotteryDataSourceViewController::routes();
  ASSERT_EQ(routes.size(), 8u);
  EXPECT_EQ(routes[2].first, "YRKLTInterface207SubType139");
  EXPECT_EQ(routes[7].second, "matching206SubType205100InterfaceData");
}

TEST(LotteryDataSource, TheFollowReminderAsksForTheOppositeState) {
  registerLotteryReplyClasses();
  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  ASSERT_TRUE(net.start());
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
  lottery.install(json);
  YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
  auto page = CMViewController::create<YRKLotteryDataSourceViewController>();
  page->setShowDefaultHud(false);
  page->doRequest207SubType111WithTeamid("12", "p-1", true);
  page->doRequest207SubType111WithTeamid("13", "p-1", false);
  page->doRequest208subType152WithTeamId(77);
  ASSERT_TRUE(test::waitUntil([&] { return json.requestItems(3004).size() == 3; }, 10));
  const auto items = json.requestItems(3004);
  EXPECT_EQ(items[0]["header"]["service"].str(), "207");
  EXPECT_EQ(items[0]["header"]["client"].str(), "54");
  EXPECT_EQ(items[0]["data"]["type"].str(), "111");
  EXPECT_EQ(items[0]["data"]["remind_star_team_12"].str(), "0");
  EXPECT_EQ(items[0]["data"]["platform"].str(), "26");
  EXPECT_EQ(items[0]["data"]["platform_name"].str(), "云澄手机版本");
  EXPECT_EQ(items[1]["data"]["remind_star_team_13"].str(), "1");
  EXPECT_EQ(items[2]["header"]["service"].str(), "208");
  EXPECT_EQ(items[2]["data"]["teamId"].uintValue(), 77u);
  page.reset();
  YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
}

}  // namespace YRKLotteryDataSource_test
}  // namespace yrk
