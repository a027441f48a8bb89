// The lottery links on the application's own lottery tabs: a link to the buy hall leaves my
// lottery marked to reload when it is shown next.
#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTMyLotteryViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTRootViewController.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk::roottabbar_test {
namespace LotteryRedirectRoads_test {

TEST_F(RootTabBarTest, TheBuyHallLinkMarksMyLotteryForAReload) {
  test::ScopedUserManagement user;
  showRoot();
  root->switchTabBarViewCtrlWithIndex(RootViewController::kLotteryIndex);
  driver.runUntilIdle();
  auto lottery = std::dynamic_pointer_cast<YRKLTRootViewController>(root->lotteryRoot());
  ASSERT_TRUE(lottery);
  lottery->switchTabBarViewCtrlWithIndex(2);
  driver.runUntilIdle();
  auto myLottery = std::dynamic_pointer_cast<YRKLTMyLotteryViewController>(lottery->myLotteryVC());
  ASSERT_TRUE(myLottery);
  ASSERT_FALSE(myLottery->forceRefresh());

  EXPECT_TRUE(YRKLTRedirectHandler::sharedInstance().handleBrowerRedirectActionWithCode(67, "", ""));
  driver.advance(1);
  EXPECT_EQ(lottery->selectedTabBarIndex(), 0u) << "the link leads to the buy hall";
  EXPECT_TRUE(myLottery->forceRefresh()) << "my lottery reloads when it is shown next";
}

}  // namespace LotteryRedirectRoads_test
}  // namespace yrk::roottabbar_test
