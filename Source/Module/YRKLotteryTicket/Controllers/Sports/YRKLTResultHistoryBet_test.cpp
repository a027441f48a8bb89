// The draw history's bet buttons, tapped: each presents its game's selection page, the pools and
// the number games inside a navigation stack of their own, Quick3 and Poker3 as they are.
#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTPoker3Pages.h"
#include "YRKLTResultDetailedViewController.h"
#include "YRKLTSportsLotteryBaseViewController.h"

namespace yrk {
namespace YRKLTResultHistoryBet_test {

using History = YRKLTResultDetailedViewController;
// 2026-12-30 08:00 UTC.
constexpr int64_t kNow = 1798617600;

class ResultHistoryBetTest : public test::LotteryPagePeerTest {
 protected:
  ResultHistoryBetTest() : LotteryPagePeerTest(kNow) {}
  // The base set-up runs first; the page classes are then registered before any test body taps a
  // button.
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // The selection pages by name, as the program registers them.
    fnd::ClassRegistry& registry = fnd::ClassRegistry::shared();
    YRKLTDigitalGames::registerDigitalPageClasses(registry);
    YRKLTPoker3Pages::registerPageClasses(registry);
    YRKLTSportsPages::registerPageClasses(registry);
  }
};

TEST_F(ResultHistoryBetTest, EachBetButtonPresentsItsGamesPage) {
  // The first two rows open the same history, game 101, and differ only in the button tag. They
  // show that one page's two buttons lead to two different selection pages.
  const struct {
    int64_t game;
    const char* title;
    int64_t tag;
    const char* page;
    bool ownStack;
  } cases[] = {
      {101, "胜负彩/任选九", 101, "YRKLTZc14LotteryCathecticViewController", true},
      {101, "胜负彩/任选九", 102, "YRKLTZc9LotteryCathecticViewController", true},
      {1, "福彩3D", 1, "YRKLTWelFareTickets3DViewController", true},
      {4, "大乐透", 4, "YRKLTBigHappyBetViewController", true},
      {204, "11选5", 204, "YRKLTElevnSelectFiveViewController", true},
      {205, "快3", 205, "YRKLTBetQuick3ViewController", false},
      {207, "快乐扑克3", 207, "YRKLTPoker3ViewController", false},
  };
  // Each case opens a fresh history page on the shared navigation controller, so a case must
  // dismiss what it presented before the next one starts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    auto history = CMViewController::create<History>();
    history->setNavTitle(c.title, c.game, "");
    show(history);
    // Waits until the list has rows and the progress indicator is gone. On a time-out the recorded
    // traffic is printed with the failure.
    ASSERT_TRUE(test::waitUntil([&] {
      settle();
      return !history->listData0().empty() && !UIViewController_HUD::showing(*history);
    })) << traffic();
    auto button = ui::test::find(*history->view(), ui::test::Query::withIdentifier("lottery-result-bet-" + std::to_string(c.tag)));
    ASSERT_TRUE(button);
    ASSERT_TRUE(driver.tap(*button));
    settle();
    auto presented = nav->presentedViewController();
    ASSERT_TRUE(presented);
    // The cast gives null when the page was presented bare. A wrapped page is checked through the
    // first controller of its stack, a bare one by its own class name, which would not match if it
    // were wrapped.
    auto stack = std::dynamic_pointer_cast<ui::NavigationController>(presented);
    if (c.ownStack) {
      ASSERT_TRUE(stack) << "the page comes in a navigation stack of its own";
      EXPECT_EQ(stack->viewControllers().front()->className(), c.page);
    } else {
      EXPECT_EQ(presented->className(), c.page);
    }
    nav->dismissViewController(false);
    settle();
    // After the dismissal the history page must still be on top, which shows that the bet page was
    // presented over it and not pushed.
    EXPECT_EQ(nav->topViewController(), history);
  }
}

}  // namespace YRKLTResultHistoryBet_test
}  // namespace yrk
