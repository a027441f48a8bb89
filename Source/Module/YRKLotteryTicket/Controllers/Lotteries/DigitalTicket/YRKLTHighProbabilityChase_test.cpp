// Quick3's ranking reached as a person does: the Quick3 bet page's "高概率排行" shows it over the
// page; a row tapped opens the intelligent chase page found by its class name, with the row's
// one-note order and its recommended issues, rate and money; the back button takes the ranking
// away again.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "UIKit/NavigationController.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKLTQuick3Pages.h"
#include "YRKLTRequestOrderData.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {
namespace YRKLTHighProbabilityChase_test {

constexpr int64_t kAfternoon = 1798556700;  // 2026-12-29 15:05:00 UTC, Quick3 on sale
std::atomic<int64_t> serverNow{kAfternoon};

class RankingFromQuick3 : public test::DigitalPagesPeerTest {
 protected:
  RankingFromQuick3() : test::DigitalPagesPeerTest(serverNow, kAfternoon, {"205"}) {}
};

TEST_F(RankingFromQuick3, TheQuick3PagesRankingOpensTheChaseAndGoesBack) {
  YRKLTDigitalGames::registerDigitalPageClasses(fnd::ClassRegistry::shared());
  auto bet = CMViewController::create<YRKLTBetQuick3ViewController>();
  nav->presentViewController(bet, false);
  settle();
  ASSERT_TRUE(driver.tapText("高概率排行"));
  settle();
  auto holder = std::dynamic_pointer_cast<ui::NavigationController>(bet->hpvcNavigationController());
  ASSERT_TRUE(holder);
  auto page = std::dynamic_pointer_cast<YRKLTHighProbabilityViewController>(holder->viewControllers().front());
  ASSERT_TRUE(page);
  // Waited for on the run loop alone: a second of the application clock at each look would, on a
  // slow machine, run the ranking request out of its time before the server's answer arrives.
  ASSERT_TRUE(test::waitUntil([&] { return page->rowCount() == 8 && page->homeData() && page->homeData()->model; }));
  settle();
  EXPECT_TRUE(holder->isNavigationBarHidden());

  // The first row is a sum: its recommendation comes from the theory table.
  page->didSelectRow(0);
  settle();
  auto chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(holder->topViewController());
  ASSERT_TRUE(chase);
  const std::string sum = lottery.quick3RankingRows()[0]["Name"].str();
  const fnd::Value entry = page->dictionary()[sum];
  EXPECT_EQ(chase->issueTotal(), std::stoi(entry["recommendPeriod"].str()));
  EXPECT_FLOAT_EQ(chase->lowGainRate(), std::stof(entry["recommendProfit"].str()));
  EXPECT_EQ(chase->totalNots(), 2);
  EXPECT_EQ(chase->gameName(), page->homeData()->model->gameName);
  ASSERT_TRUE(chase->requestData());
  const fnd::Value bets = fnd::json::parse(chase->requestData()->betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[0]["__type"].str(), "NmgksFushi");
  EXPECT_FALSE(holder->isNavigationBarHidden());
  EXPECT_FALSE(chase->allDataArray().empty()) << "the chase page plans the issues";

  holder->popViewController(false);
  settle();
  EXPECT_TRUE(holder->isNavigationBarHidden());
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("lottery-ranking-back"))));
  settle();
  EXPECT_FALSE(bet->hpvcNavigationController());
  EXPECT_FALSE(holder->view()->superview()) << "the ranking is taken off the Quick3 page";
  bet->stopTimer();
}

}  // namespace YRKLTHighProbabilityChase_test
}  // namespace yrk
