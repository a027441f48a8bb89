// The lottery section's tab bar: its four tabs and their pages (the buy hall, the draw results,
// two placeholders under their names), tab 3 wearing tab 1's icons, the bar carried by the page on show, a tab
// switch, and the pages dropped on a low-memory warning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/NavigationController.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTHallPages.h"
#include "YRKLTHMViewController.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTMyTicketsWelcomeViewController.h"
#include "YRKLTRootViewController.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk::roottabbar_test {
namespace YRKLTRootViewController_test {

using ::testing::ElementsAre;

TEST_F(RootTabBarTest, TheLotteryBarHasFourTabsAndCarriesThemOnThePageShown) {
  registerLotteryResultPage(fnd::ClassRegistry::shared());
  registerLotteryPlanPages(fnd::ClassRegistry::shared());
  showRoot();
  root->switchTabBarViewCtrlWithIndex(RootViewController::kLotteryIndex);
  driver.runUntilIdle();
  auto lottery = std::dynamic_pointer_cast<YRKLTRootViewController>(root->lotteryRoot());
  ASSERT_TRUE(lottery);
  EXPECT_EQ(lottery->title(), "彩票");
  EXPECT_THAT(lottery->cmTabBarTitles(), ElementsAre("购彩大厅", "合买跟单", "开奖公告", "我的彩票"));
  ASSERT_EQ(lottery->cmTabBarIcons().size(), 4u);
  EXPECT_EQ(lottery->cmTabBarIcons()[3].pngData(), lottery->cmTabBarIcons()[1].pngData())
      << "my lottery wears the joint purchase's icon";
  EXPECT_NE(lottery->cmTabBarIcons()[0].pngData(), lottery->cmTabBarIcons()[1].pngData());

  // Tab 0 is the buy hall in a navigation controller of its own; the index answers the page.
  auto hall = std::dynamic_pointer_cast<YRKLTBuyHallViewController>(lottery->buyHallVC());
  ASSERT_TRUE(hall);
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::NavigationController>(lottery->cmTabBarVCs()[0]));
  EXPECT_TRUE(lottery->cmTabBar()->isDescendantOf(hall->view().get())) << "the hall carries the bar";
  // Tab 1 is the joint-purchase hall; tab 2 the draw results, tab 3 the account's page.
  ASSERT_TRUE(lottery->tabBarViewCtrlWithIndex(1));
  EXPECT_TRUE(lottery->tabBarViewCtrlWithIndex(1)->isKindOf("YRKLTTogetherToBuyViewController"));
  ASSERT_TRUE(lottery->tabBarViewCtrlWithIndex(2));
  EXPECT_TRUE(lottery->tabBarViewCtrlWithIndex(2)->isKindOf("YRKLTLotteryResultViewController"));
  ASSERT_TRUE(lottery->tabBarViewCtrlWithIndex(3));
  EXPECT_TRUE(lottery->tabBarViewCtrlWithIndex(3)->isKindOf("YRKLTMyLotteryViewController"));
  EXPECT_FALSE(lottery->tabBarViewCtrlWithIndex(4));

  lottery->switchTabBarViewCtrlWithIndex(2);
  driver.runUntilIdle();
  EXPECT_EQ(lottery->selectedTabBarIndex(), 2u);
  auto results = lottery->tabBarViewCtrlWithIndex(2);
  EXPECT_TRUE(lottery->cmTabBar()->isDescendantOf(results->view().get())) << "the bar moved with the page";
  lottery->switchTabBarViewCtrlWithIndex(3);
  driver.runUntilIdle();
  EXPECT_EQ(lottery->selectedTabBarIndex(), 3u);
  EXPECT_EQ(lottery->myLotteryVC()->title(), "我的彩票");

  lottery->receiveLowMemoryWarning();
  EXPECT_TRUE(lottery->cmTabBarVCs().empty());
  EXPECT_FALSE(hall->parentViewController());
}

// A guest who taps "我的彩票" gets the welcome page pushed over my lottery, and the lottery's tab
// bar stays on screen at the foot of the welcome page, so the other lottery tabs are a tap away.
TEST_F(RootTabBarTest, AGuestTappingMyLotterySeesTheWelcomePageAboveTheLotteryBar) {
  test::ScopedUserManagement user;
  ASSERT_FALSE(user.user->isLogin());
  showRoot();
  root->switchTabBarViewCtrlWithIndex(RootViewController::kLotteryIndex);
  driver.runUntilIdle();
  auto lottery = std::dynamic_pointer_cast<YRKLTRootViewController>(root->lotteryRoot());
  ASSERT_TRUE(lottery);
  press(*lottery, 3);
  driver.advance(1);
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(lottery->cmTabBarVCs()[3]);
  ASSERT_TRUE(nav);
  auto welcome = std::dynamic_pointer_cast<YRKLTMyTicketsWelcomeViewController>(nav->topViewController());
  ASSERT_TRUE(welcome) << "a guest sees the welcome page";
  ASSERT_TRUE(welcome->view()->window()) << "the welcome page is on screen";
  auto bar = lottery->cmTabBar();
  EXPECT_TRUE(bar->isDescendantOf(welcome->view().get())) << "the welcome page carries the bar";
  EXPECT_FALSE(bar->isHidden());
  const gfx::Rect shown = bar->convertRectToView(bar->bounds(), nullptr);
  EXPECT_EQ(shown, (gfx::Rect{0, 667 - 49, 375, 49})) << "at the foot of the screen";
  EXPECT_EQ(lottery->selectedTabBarIndex(), 3u);
  // What the person sees there is the bar: a tap on its first item brings the hall back.
  ASSERT_TRUE(driver.tapAt(*window, {shown.x() + shown.width() / 8, shown.midY()}));
  driver.advance(1);
  EXPECT_EQ(lottery->selectedTabBarIndex(), 0u);
}

}  // namespace YRKLTRootViewController_test
}  // namespace yrk::roottabbar_test
