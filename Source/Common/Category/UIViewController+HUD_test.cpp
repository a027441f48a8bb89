/*
 * Drives the indicator on a page inside a navigation controller and window, under a virtual clock,
 * so that seven-second time-outs pass without waiting. Calls under test only queue work;
 * runUntilIdle or advance then carries it out, and the checks read the result from the accessors,
 * the view tree, the visible text and the count of time-out notifications. The cases cover
 * cancelling, timing out, trade pages, replaced and destroyed indicators, messages, and pages that
 * go while their indicator is up.
 */
#include "UIViewController+HUD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKTradeDataManagement.h"

namespace yrk {
namespace UIViewController_HUD_test {

namespace HUD = UIViewController_HUD;

// Gives each test a fresh window with one page as the navigation root, and counts time-out
// notifications from zero. The page starts without an indicator, so each test picks its own
// creation call.
class HudPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
    page = CMViewController::create<CMViewController>();
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    timeOutToken = fnd::NotificationCenter::defaultCenter().addObserverForName(
        HUD::kNotifyProgressTimeOut, nullptr, [this](const fnd::Notification&) { ++timeOuts; });
  }
  void TearDown() override {
    // The observer captures this fixture, so it must be gone before the fixture is.
    fnd::NotificationCenter::defaultCenter().removeObserver(timeOutToken);
    // Cancels a time-out the test left armed; the main run loop is shared and would carry it into
    // the next test.
    HUD::destroyHUD(*page);
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // Looks at the panel itself and its host, not at the controller's showing flag, so the two can
  // be checked against each other.
  bool indicatorShown() {
    auto hud = HUD::hud(*page);
    return hud && hud->superview() && hud->isShowing();
  }
  bool textShown(const std::string& text) { return driver.findText(text) != nullptr; }

  // Declared first, so it is built before the driver, window and page and destroyed after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMViewController> page;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<fnd::Object> timeOutToken;
  int timeOuts = 0;
};

TEST_F(HudPageTest, HideBeforeTheTimeOutCancelsIt) {
  HUD::initHUD(*page);
  EXPECT_EQ(HUD::timeOutVal(*page), 7.0);
  EXPECT_EQ(HUD::targetView(*page), page->view());
  HUD::showHudWithAnimation(*page, false);
  EXPECT_FALSE(HUD::showing(*page)) << "shows are queued to the main queue";
  driver.runUntilIdle();
  EXPECT_TRUE(indicatorShown());
  EXPECT_TRUE(textShown(HUD::kLoadingText));
  // Half a second short of the 7 second time-out, so the hide below comes just in time.
  driver.advance(6.5);
  HUD::hideHudDefault(*page);
  driver.runUntilIdle();
  EXPECT_FALSE(HUD::showing(*page));
  EXPECT_EQ(fnd::RunLoop::main().pendingPerforms(page.get()), 0u);
  // Takes the clock to 16.5 seconds, well past the 7 at which the time-out would have fired.
  driver.advance(10);
  EXPECT_EQ(timeOuts, 0);
  EXPECT_FALSE(textShown(HUD::kTimeOutText));
  // The indicator comes back for the next request.
  HUD::showHudWithAnimationDimBackground(*page, true, true);
  driver.runUntilIdle();
  EXPECT_TRUE(indicatorShown());
  // The first show passed no dimming, so this also shows that a reused indicator takes the flag of
  // its latest show.
  EXPECT_TRUE(HUD::hud(*page)->dimBackground());
}

TEST_F(HudPageTest, NoAnswerTimesOutOnceWithTheMessageAndLeavesTradeStateAloneOnOtherPages) {
  // The shared data manager is looked at only when it exists: making it here would leave a
  // second market channel behind for the tests that follow.
  DLDataManagement* shared = DLDataManagement::sharedIfCreated();
  // The 0 is only a filler for when no manager exists; the comparisons at the end are then
  // skipped.
  const int32_t delayBefore = shared ? shared->yrkTradeDataManagement().delayCount() : 0;
  const int32_t statusBefore = shared ? shared->yrkTradeDataManagement().loginStatus() : 0;
  HUD::initHUD(*page);
  HUD::showHudWithAnimation(*page, true);
  HUD::showHudWithAnimation(*page, true);  // a second show arms nothing more
  driver.runUntilIdle();
  EXPECT_EQ(fnd::RunLoop::main().pendingPerforms(page.get()), 1u);
  driver.advance(6.9);
  EXPECT_EQ(timeOuts, 0);
  // 6.9 + 0.2 = 7.1 seconds, so the time-out falls between the two checks.
  driver.advance(0.2);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(HUD::showing(*page));
  EXPECT_FALSE(indicatorShown());
  EXPECT_TRUE(textShown(HUD::kTimeOutText));
  // The message came up at 7 seconds and is due to go at 9; the clock now stands at 9.6.
  driver.advance(2.5);
  EXPECT_FALSE(textShown(HUD::kTimeOutText)) << "the message goes after 2 seconds";
  EXPECT_EQ(timeOuts, 1);
  // A market page's slow answer is no sign of a lost trade session.
  HUD::showHudWithAnimation(*page, false);
  // advance also runs the queued show, so no runUntilIdle is needed first. The second time-out
  // proves that the indicator can be armed again after one.
  driver.advance(8);
  EXPECT_EQ(timeOuts, 2);
  // Compares pointers: if there was no manager at the start, there must still be none.
  EXPECT_EQ(DLDataManagement::sharedIfCreated(), shared) << "a market page's time-out asks no trade channel";
  if (shared) {
    EXPECT_EQ(shared->yrkTradeDataManagement().delayCount(), delayBefore);
    EXPECT_EQ(shared->yrkTradeDataManagement().loginStatus(), statusBefore);
  }
}

// Walks the count through 0, 1 and back to 0 with the status going to 3, then repeats it with a
// reset in between.
TEST_F(HudPageTest, TwoTimeOutsInARowOnATradePageEndTheTradeLogin) {
  // This local pointer must last for the whole test, since the page holds the channel only weakly
  // and would otherwise fall back to the shared manager's.
  auto channel = std::make_shared<YRKTradeDataManagement>();
  channel->setLoginStatus(2);
  HUD::markTradePage(*page, channel);
  HUD::initHUD(*page);
  HUD::showHudWithAnimation(*page, false);
  driver.advance(7.5);
  EXPECT_EQ(channel->delayCount(), 1);
  EXPECT_EQ(channel->loginStatus(), 2);
  HUD::showHudWithAnimation(*page, false);
  driver.advance(7.5);
  EXPECT_EQ(channel->delayCount(), 0);
  EXPECT_EQ(channel->loginStatus(), 3);
  // A trade response in between (delayCount back to 0) keeps the session.
  channel->setLoginStatus(2);
  HUD::showHudWithAnimation(*page, false);
  driver.advance(7.5);
  // Stands in for a trade response. The next time-out then counts 0 to 1 again instead of reaching
  // 2, and the status stays 2.
  channel->setDelayCount(0);
  HUD::showHudWithAnimation(*page, false);
  driver.advance(7.5);
  EXPECT_EQ(channel->delayCount(), 1);
  EXPECT_EQ(channel->loginStatus(), 2);
}

TEST_F(HudPageTest, TimeOutValueIsSetAfterCreationAndCreationResetsIt) {
  HUD::initHUD(*page);
  // Has to follow initHUD, which writes 7 over any earlier value.
  HUD::setTimeOutVal(*page, 2);
  HUD::showHudWithAnimation(*page, false);
  driver.advance(2.1);
  EXPECT_EQ(timeOuts, 1);
  // Keeps the old indicator alive, so its host can be checked after the controller has dropped it.
  auto first = HUD::hud(*page);
  HUD::showHudWithAnimation(*page, false);
  driver.runUntilIdle();
  // Replaces the indicator while it is up with a 2 second time-out armed. Nothing shows the new
  // one, so the 8 seconds below would reveal only the old call.
  HUD::initHUD(*page);
  EXPECT_EQ(HUD::timeOutVal(*page), 7.0);
  EXPECT_EQ(first->superview(), nullptr) << "the replaced indicator left its host";
  EXPECT_FALSE(HUD::showing(*page));
  driver.advance(8);
  EXPECT_EQ(timeOuts, 1) << "the replaced indicator's time-out was cancelled";
}

TEST_F(HudPageTest, MessagesShowOnlyWhenTheIndicatorIsDown) {
  // Neither this message nor the show after it is kept for later: each finds no indicator when it
  // runs and is dropped.
  HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(*page, "before creation", true, false, 1);
  HUD::showHudWithAnimation(*page, false);
  driver.runUntilIdle();
  EXPECT_FALSE(textShown("before creation"));
  EXPECT_FALSE(HUD::showing(*page));

  HUD::initHUD(*page);
  HUD::showHudWithAnimation(*page, false);
  // Queued behind the show, so the flag is already up when this runs, though it was still down
  // when the call was made.
  HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(*page, "while loading", true, false, 1);
  driver.runUntilIdle();
  EXPECT_FALSE(textShown("while loading"));

  HUD::hideHudAtMainThreadWithoutAnmiation(*page);
  // The hide queued just before lets both messages through. A message does not raise the showing
  // flag, so the first does not block the second.
  HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(*page, "已保存", true, false, 1.5);
  HUD::showHudWithAnimationAnimatedDimBackground(*page, "stays", false, false);
  driver.runUntilIdle();
  EXPECT_TRUE(textShown("已保存"));
  driver.advance(2);
  EXPECT_FALSE(textShown("已保存"));
  driver.advance(30);
  EXPECT_TRUE(textShown("stays"));
}

TEST_F(HudPageTest, WindowIndicatorCoversTheBarAndDestroyForgetsEverything) {
  HUD::initHUDAtWindow(*page);
  EXPECT_EQ(HUD::targetView(*page), window);
  EXPECT_EQ(HUD::hud(*page)->superview(), nullptr) << "an indicator never shown leaves nothing in the window";
  HUD::showHudWithAnimation(*page, false);
  driver.runUntilIdle();
  EXPECT_EQ(HUD::hud(*page)->superview(), window);
  // Created again while the window's indicator is still up, so the old one has to be taken out of
  // a different host than the new one will use.
  HUD::initHUD(*page);
  const auto inWindow = window->subviews();
  EXPECT_TRUE(std::none_of(inWindow.begin(), inWindow.end(), [](const auto& v) { return v->isKindOf("ProgressHUD"); }))
      << "the window's indicator goes with its replacement";
  HUD::showHudWithAnimation(*page, false);
  driver.runUntilIdle();
  EXPECT_EQ(HUD::hud(*page)->superview(), page->view());
  HUD::hideHudAtMainThreadWithoutAnmiation(*page);
  driver.runUntilIdle();
  HUD::initHUDAtView(*page, nullptr);
  EXPECT_EQ(HUD::targetView(*page), page->view()) << "a nil host changes nothing";

  // Shows and hides may come from any thread.
  std::thread([p = page] { HUD::showHudWithAnimation(*p, false); }).join();
  driver.runUntilIdle();
  EXPECT_TRUE(indicatorShown());
  HUD::destroyHUD(*page);
  EXPECT_EQ(HUD::hud(*page), nullptr);
  EXPECT_EQ(HUD::targetView(*page), nullptr);
  EXPECT_FALSE(HUD::showing(*page));
  // The page was destroyed with its indicator up and a time-out armed; 10 seconds would be enough
  // for that call to fire.
  driver.advance(10);
  EXPECT_EQ(timeOuts, 0);
}

// A page popped while its indicator is up over the window, and let go before its queued hide
// runs (the hide finds no page), takes the indicator with it: nothing is left covering the
// window's later pages. The same when the page goes on another thread.
TEST_F(HudPageTest, APageThatGoesTakesItsWindowIndicatorWithIt) {
  // Counts only the window's direct subviews, which is where showNow puts an indicator whose host
  // is the window.
  const auto windowIndicators = [&] {
    const auto inWindow = window->subviews();
    return std::count_if(inWindow.begin(), inWindow.end(), [](const auto& v) { return v->isKindOf("ProgressHUD"); });
  };
  for (const bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere ? "let go on another thread" : "let go on the main thread");
    // A new page each time round, as the previous one is gone by the end of the loop body.
    auto pushed = CMViewController::create<CMViewController>();
    nav->pushViewController(pushed, false);
    driver.runUntilIdle();
    HUD::initHUDAtWindow(*pushed);
    HUD::showHudWithAnimation(*pushed, false);
    driver.runUntilIdle();
    ASSERT_EQ(windowIndicators(), 1);
    nav->popViewController(false);
    // Must not run before the page is let go, so there is no runUntilIdle in between. The queued
    // hide holds the page weakly and does not keep it alive.
    HUD::hideHudWithAnimation(*pushed, false);  // queued, as the page's disappearance queues it
    // Moving the pointer into the thread leaves no reference here, so the page's last one is
    // dropped over there.
    if (elsewhere)
      std::thread([gone = std::move(pushed)]() mutable { gone.reset(); }).join();
    else
      pushed.reset();
    driver.runUntilIdle();
    EXPECT_EQ(windowIndicators(), 0);
    driver.advance(10);
    // The count runs on across both rounds, so 0 here covers the first page as well.
    EXPECT_EQ(timeOuts, 0) << "no time-out is left for a page that went";
  }
}

}  // namespace UIViewController_HUD_test
}  // namespace yrk
