/*
 * Drives pages through simulated windows, appearances, memory warnings and theme changes, and
 * checks which hooks run, in what order and with which flags. HookPage writes each hook into one
 * list that the tests compare whole. A test acts, lets the driver drain the main queue, and only
 * then reads the result, because appearance work is partly queued. The theme manager and window
 * registry are shared by the whole process, so the fixture resets the windows and puts theme index
 * 1 back after each test.
 */
#include "CMViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Customizer.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Application.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace CMViewController_test {

// A page that writes down every hook it gets, with what it saw at the time.
class HookPage : public CMViewController {
  FND_CLASS(HookPage)

 public:
  std::vector<std::string> calls;
  std::string tagInInitExtendedData;
  bool bodyRanAfterInitExtendedData = false;
  bool bInitInLoadUIData = false;
  bool bInitInWillAppear = false;
  std::vector<fnd::Value> themeCalls;

  // The base call reaches the initExtendedData override below, so that hook must already be the
  // last entry in calls when the rest of this body runs.
  void init() override {
    CMViewController::init();
    bodyRanAfterInitExtendedData = !calls.empty() && calls.back() == "initExtendedData";
  }
  void initExtendedData() override {
    CMViewController::initExtendedData();
    calls.push_back("initExtendedData");
    // Read inside the hook, not later in the test, since only this proves that the tag is set
    // before initExtendedData runs.
    tagInInitExtendedData = objectTag();
  }
  void loadUIData() override {
    CMViewController::loadUIData();
    calls.push_back("loadUIData");
    bInitInLoadUIData = bInit();
    // attachThemeChangeCallback calls back at once, so each view load adds one nil entry to
    // themeCalls. After a rebuild the same identifier replaces the old callback instead of
    // doubling it. Capturing `this` keeps the page free to die.
    attachThemeChangeCallback([this](const fnd::Value& info) { themeCalls.push_back(info); }, "bgcolor");
  }
  void viewWillAppear(bool animated) override {
    bInitInWillAppear = bInit();
    CMViewController::viewWillAppear(animated);
  }
  void loadToolView() override {
    CMViewController::loadToolView();
    calls.push_back("loadToolView");
  }
  void receiveLowMemoryWarning() override {
    CMViewController::receiveLowMemoryWarning();
    // The suffix records whether the view still exists at this moment, which shows that the hook
    // comes before the drop.
    calls.push_back(std::string("receiveLowMemoryWarning") + (isViewLoaded() ? "+view" : ""));
  }
};

// Overrides the theme change without calling the base.
class SilentThemePage : public CMViewController {
  FND_CLASS(SilentThemePage)

 public:
  int overrideCalls = 0;
  void vcMsgThemeChange(const fnd::Notification&) override { ++overrideCalls; }
};

YRKUIThemeManger& themes() { return YRKUIThemeManger::sharedYRKUIThemeManger(); }

class PageBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here skips the test body but still runs TearDown, which is why TearDown checks
    // window for null.
    ASSERT_EQ(themes().themeIndex(), 1u);
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    // This comes after the pages are let go: a theme callback may hold references to locals of the
    // test that has just ended, and must not run again.
    themes().changeThemeWithIndex(1);
  }
  // On return the page has appeared and the queue is empty, so the delayed clearing of bInit has
  // already happened.
  std::shared_ptr<ui::NavigationController> show(const ui::ViewControllerPtr& root) {
    auto nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    return nav;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
};

TEST_F(PageBaseTest, InitialisationRunsTheHooksInOrderWithTheTagAndFlagsSet) {
  auto page = CMViewController::create<HookPage>();
  EXPECT_EQ(page->calls, std::vector<std::string>{"initExtendedData"});
  // A UUID in text form has 32 hexadecimal digits and 4 hyphens, 36 characters in all.
  EXPECT_EQ(page->tagInInitExtendedData.size(), 36u) << "the UUID tag is set before initExtendedData";
  EXPECT_EQ(Customizer::objectTag(*page).str(), page->tagInInitExtendedData);
  EXPECT_TRUE(page->bodyRanAfterInitExtendedData);
  EXPECT_TRUE(page->showNav());
  EXPECT_FALSE(page->showTabBar());
  EXPECT_TRUE(page->bInit());
  page->init();  // once only
  EXPECT_EQ(page->calls.size(), 1u);
  EXPECT_NE(CMViewController::create<HookPage>()->objectTag(), page->objectTag());

  // Orientation: portrait only.
  EXPECT_EQ(page->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
  EXPECT_FALSE(page->shouldAutorotate());
  EXPECT_TRUE(page->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::Portrait));
  EXPECT_FALSE(page->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::LandscapeLeft));

  // A page made without create() is initialised before its views are built.
  auto plain = std::make_shared<HookPage>();
  EXPECT_FALSE(plain->isInitialised());
  // Asking for the view loads it, and viewDidLoad runs the missing init() before loadUIData.
  plain->view();
  EXPECT_EQ(plain->calls, (std::vector<std::string>{"initExtendedData", "loadUIData"}));
  EXPECT_FALSE(plain->objectTag().empty());
}

TEST_F(PageBaseTest, FirstAppearanceSeesBInitThenToolViewRunsBeforeEveryAppearance) {
  auto page = CMViewController::create<HookPage>();
  EXPECT_FALSE(page->isVisible());
  auto nav = show(page);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"initExtendedData", "loadUIData", "loadToolView"}));
  EXPECT_TRUE(page->bInitInLoadUIData);
  EXPECT_TRUE(page->bInitInWillAppear);
  EXPECT_FALSE(page->bInit()) << "cleared on the main queue after the first viewDidAppear";
  EXPECT_TRUE(page->isVisible());

  auto top = CMViewController::create<HookPage>();
  nav->pushViewController(top, false);
  driver.runUntilIdle();
  EXPECT_FALSE(page->isVisible()) << "its view left the window";
  nav->popViewController(false);
  driver.runUntilIdle();
  // The pop brings back a view that was kept, so loadToolView runs a second time while loadUIData
  // does not.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"initExtendedData", "loadUIData", "loadToolView", "loadToolView"}));
  EXPECT_FALSE(page->bInitInWillAppear);
}

TEST_F(PageBaseTest, MemoryWarningDropsOnlyAnOffScreenViewAndTheRebuildLoadsItsDataAgain) {
  auto page = CMViewController::create<HookPage>();
  auto nav = show(page);
  driver.memoryWarning();
  EXPECT_TRUE(page->isViewLoaded()) << "a page on screen keeps its view";
  // The count is still the three hooks of the first appearance: a page in a window is not even
  // told of the warning.
  EXPECT_EQ(page->calls.size(), 3u);

  nav->pushViewController(CMViewController::create<HookPage>(), false);
  driver.runUntilIdle();
  driver.memoryWarning();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_EQ(page->calls.back(), "receiveLowMemoryWarning+view") << "told while the view is still there";

  nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_TRUE(page->isVisible());
  // The rebuilt view repeats loadUIData and loadToolView, but initExtendedData stays at one entry
  // because it belongs to the page and not to its view.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"initExtendedData", "loadUIData", "loadToolView",
                                                   "receiveLowMemoryWarning+view", "loadUIData", "loadToolView"}));
}

TEST_F(PageBaseTest, ThemeCallbacksRunAtOnceThenOnEveryChangeAndOneIdentifierKeepsOne) {
  auto page = CMViewController::create<HookPage>();
  show(page);
  ASSERT_EQ(page->themeCalls.size(), 1u);
  EXPECT_TRUE(page->themeCalls[0].isNil()) << "the first call paints the current theme";

  // The fixture starts at index 1, so going to 0 first makes both calls real changes: one entry
  // from attaching plus two from the changes gives three.
  themes().changeThemeWithIndex(0);
  themes().changeThemeWithIndex(1);
  ASSERT_EQ(page->themeCalls.size(), 3u);
  EXPECT_EQ(page->themeCalls[1]["changeTo"].str(), "ThemeDarkBlack");
  EXPECT_EQ(page->themeCalls[2]["changeTo"].str(), "ThemeLightPlain");

  // A second callback under the same identifier replaces the first.
  int second = 0;
  page->attachThemeChangeCallback([&](const fnd::Value&) { ++second; }, "bgcolor");
  themes().changeThemeWithIndex(0);
  EXPECT_EQ(page->themeCalls.size(), 3u);
  // One call comes from attaching and one from the change to index 0. The replaced callback gets
  // neither, so themeCalls stays at three.
  EXPECT_EQ(second, 2);
  EXPECT_EQ(page->themeChangeActions().size(), 1u);

  // An override that leaves out the base runs no callbacks.
  auto silent = CMViewController::create<SilentThemePage>();
  int silentCalls = 0;
  silent->attachThemeChangeCallback([&](const fnd::Value&) { ++silentCalls; }, "x");
  themes().changeThemeWithIndex(1);
  EXPECT_EQ(silent->overrideCalls, 1);
  // The single call is the immediate one made while attaching; the theme change reached only the
  // override.
  EXPECT_EQ(silentCalls, 1);
}

TEST_F(PageBaseTest, AClosedPageIsFreedAndHearsNothingMore) {
  auto page = CMViewController::create<HookPage>();
  std::weak_ptr<HookPage> weak = page;
  show(page);
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
  page.reset();
  driver.runUntilIdle();
  EXPECT_TRUE(weak.expired()) << "theme callbacks or observers kept the page alive";
  // Both notifications go out after the page is freed, so an observer left registered would be
  // running on a dead object here.
  themes().changeThemeWithIndex(0);
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillChangeStatusBarFrameNotification);
}

}  // namespace CMViewController_test
}  // namespace yrk
