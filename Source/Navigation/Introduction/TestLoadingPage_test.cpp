// The developer page of the logo pull-to-refresh strip: made by its class name, pulled by a
// finger, and ended by the page two seconds after the strip began loading.
#include <gtest/gtest.h>

#include <memory>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKTestLoadingViewController.h"

namespace yrk {
namespace TestLoadingPage_test {

namespace Loading = UIScrollView_LoadingFunc;

// Follows one pull through the strip's states on a virtual clock, so the two-second wait costs no
// real time.
TEST(TestLoadingPage, APullLoadsUntilThePageEndsItTwoSecondsLater) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::WindowRegistry::shared().reset();
  ui::Screen::setMetrics({375, 667}, 2);
  // A registry of the test's own, so the page is found through this registration and the shared
  // registry stays untouched.
  fnd::ClassRegistry registry;
  registerTestLoadingPage(registry);
  auto page = registry.createAs<YRKTestLoadingViewController>("YRKTestLoadingViewController");
  ASSERT_TRUE(page) << "the page is made by its class name";
  {
    // The window and its controllers live in this inner block, so they are released before the
    // queue is drained and the shared state reset. The page outlives them through the outer
    // pointer.
    auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    auto root = std::make_shared<ui::ViewController>();
    auto nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, nav);
    window->makeKeyAndVisible();
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    EXPECT_EQ(page->title(), "test");

    auto body = page->bodyView();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->frame(), page->view()->bounds()) << "the scroll view fills the page";
    EXPECT_TRUE(body->alwaysBounceVertical());
    auto strip = Loading::yrkPullToRefreshView(*body);
    ASSERT_TRUE(strip) << "the logo strip (type 2)";

    ASSERT_TRUE(driver.drag(*body, 0, 200));
    driver.advance(Loading::kAnimationDuration);
    EXPECT_EQ(strip->currentState(), CMLoadingViewBase::kStateLoading) << "the page forwards the pull";
    // Together with the animation time already passed, this brings the clock to 1.8 s after the
    // drag, just short of the page's two seconds.
    driver.advance(YRKTestLoadingViewController::kRefreshSeconds - Loading::kAnimationDuration - 0.2);
    EXPECT_EQ(strip->currentState(), CMLoadingViewBase::kStateLoading);
    // Now 3.3 s after the drag: the delayed end has run and there was time left for the strip to
    // close.
    driver.advance(1.5);
    EXPECT_EQ(strip->currentState(), CMLoadingViewBase::kStateNormal);
  }
  driver.runUntilIdle();
  ui::resetEventDispatch();
  ui::WindowRegistry::shared().reset();
}

}  // namespace TestLoadingPage_test
}  // namespace yrk
