// A ranking row tapped on the high-probability page opens the intelligent chase page found by its
// class name, with the row's one-note order and its recommended issues, rate and money; the plan
// it computes keeps the rate.
#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKSubInterTestSupport.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {
namespace YRKLTHighProbabilityChase_test {

constexpr int64_t kNow = 1798556700;  // 2026-12-29 15:05:00 UTC, Quick3 on sale

class RankingToChase : public test::LotteryPeerTest {
 protected:
  RankingToChase() : test::LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return kNow; }}) {}
};

TEST_F(RankingToChase, ARowOpensTheChaseWithItsRecommendation) {
  YRKLTDigitalGames::registerDigitalPageClasses(fnd::ClassRegistry::shared());
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKLTHighProbabilityViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  ASSERT_TRUE(test::waitUntil([&] { return page->rowCount() == 8 && page->homeData() && page->homeData()->model; }, 10));
  ui::test::Driver driver;
  driver.runUntilIdle();

  auto ranking = std::make_shared<YRKLTInterface206SubType205148>();
  for (const char* name : {"和值10", "和值11", "和值12"}) {
    auto row = std::make_shared<YRKLTHighProbabilityListItem>();
    row->code = 1;
    row->name = name;
    row->currentMiss = row->avgMiss = row->maxMiss = "5";
    ranking->missArray.push_back(row);
  }
  for (int64_t code = 2; code <= 6; ++code) {
    auto row = std::make_shared<YRKLTHighProbabilityListItem>();
    row->code = code;
    row->name = YRKLTHighProbabilityCell::getTypeFromName(code) + "123";
    ranking->missArray.push_back(row);
  }
  page->matchingSubInterResponseData(ranking);
  page->didSelectRow(0);
  driver.runUntilIdle();

  auto chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(nav->topViewController());
  ASSERT_TRUE(chase);
  EXPECT_EQ(chase->issueTotal(), 12);
  EXPECT_FLOAT_EQ(chase->lowGainRate(), 0.03f);
  EXPECT_EQ(chase->lowGainMoney(), 3);
  EXPECT_EQ(chase->totalNots(), 2);
  EXPECT_EQ(chase->gameName(), page->homeData()->model->gameName);
  ASSERT_TRUE(chase->requestData());
  const fnd::Value bets = fnd::json::parse(chase->requestData()->betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[0]["__type"].str(), "NmgksFushi");
  EXPECT_FALSE(nav->isNavigationBarHidden());
  chase->view();
  ASSERT_FALSE(chase->allDataArray().empty());
  page->stopTimer();
  ui::setRootViewController(*window, nullptr);
  ui::WindowRegistry::shared().reset();
}

}  // namespace YRKLTHighProbabilityChase_test
}  // namespace yrk
