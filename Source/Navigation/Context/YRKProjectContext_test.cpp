// The project context steering the shell: module switches, tab redirects, lookups of the
// visible page and navigation controller, and URLs handed to the platform or the in-app browser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "YRKAppProjectShell.h"
#include "YRKProjectContext.h"
#include "LotteryRedirectTestSupport.h"
#include "YRKShellStandIns.h"

namespace yrk {
namespace YRKProjectContext_test {

// Records what would reach the platform's URL opener.
class RecordingShell : public YRKAppProjectShell {
 public:
  using YRKAppProjectShell::YRKAppProjectShell;
  // Reports success without opening anything, so the context takes its success path and the test
  // reads the request from opened.
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// A page that is also a refresh animator. Starts and ends are counted apart, so a test can see
// calls that do not pair up.
class RefreshingPage : public ui::ViewController, public YRKRefreshAnimating {
 public:
  void startRefreshAnimation() override { ++starts; }
  void endRefreshAnimation() override { ++ends; }
  int starts = 0;
  int ends = 0;
};

// Builds a window, a root tab bar and a shell around one context for each test. The context under
// test is a local object, not the shared instance, so module changes do not carry over between
// tests.
class YRKProjectContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry is shared by the whole process, so it is emptied before this test's
    // window becomes key.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    root = RootViewControllerStandIn::make(context);
    ui::setRootViewController(*window, root);
    auto pages = YRKShellStandInPages(root, context);
    // Replaced before the shell is built, because the shell keeps its own copy of the pages. The
    // handler gets the same context as the shell, so a lottery jump changes the module type the
    // test reads.
    pages.lotteryRedirectHandler = std::make_shared<RecordingLotteryRedirectHandler>(root, context);
    shell = std::make_shared<RecordingShell>(root, pages, context);
    context.setShell(shell);
    settle();
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
  }
  // Lets animated pushes and presentations finish on the virtual clock.
  void settle() { ASSERT_TRUE(clock->advanceStepwise(2.0)); }

  // Null when the tab is not a navigation controller, as with tab 4, which holds a tab bar
  // controller of its own. The index is not range checked.
  std::shared_ptr<ui::NavigationController> tabNav(int64_t index) const {
    return std::dynamic_pointer_cast<ui::NavigationController>(root->viewControllers()[index]);
  }
  // Pushes a page on the current navigation controller and presents another over it.
  std::pair<std::shared_ptr<ui::ViewController>, std::shared_ptr<ui::ViewController>> pushAndPresent() {
    auto pushed = std::make_shared<ui::ViewController>();
    auto presented = std::make_shared<ui::ViewController>();
    // The push settles before the presentation starts, and the navigation controller is looked up
    // again for the second step. The pair returned is the pushed page, then the presented one.
    context.currentNavigationViewControler()->pushViewController(pushed, false);
    settle();
    context.currentNavigationViewControler()->presentViewController(presented, false);
    settle();
    return {pushed, presented};
  }

  // Declared first, so it is constructed before the other members and destroyed after them; the
  // virtual clock is in place for as long as the pages exist.
  fnd::ScopedVirtualClock clock;
  YRKProjectContext context;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RootViewControllerStandIn> root;
  std::shared_ptr<RecordingShell> shell;
};

TEST_F(YRKProjectContextTest, ModuleDependentLookupsFollowTheModuleType) {
  EXPECT_EQ(context.rootViewController(), root);
  EXPECT_EQ(context.currentTabViewController(), root);
  EXPECT_EQ(context.currentNavigationViewControler(), tabNav(0));
  EXPECT_EQ(context.currentVisibleViewControler(), tabNav(0)->topViewController());
  EXPECT_EQ(context.currentTabBarView(), root->tabBar());
  EXPECT_EQ(context.lotteryRootViewController(), nullptr);  // not shown yet

  // Setting the type only records it and does not bring the lottery tabs up. The root still has no
  // lottery root, so the lookups by module give null.
  context.setCurrentModuleType(YRKProjectContext::kModuleLottery);
  EXPECT_EQ(context.currentTabViewController(), nullptr);
  EXPECT_EQ(context.currentNavigationViewControler(), nullptr);

  context.setCurrentModuleType(YRKProjectContext::kModuleLive);
  // The type and the selected tab are set separately here: the tab controller lookup follows the
  // type, while the visible page follows what the root shows.
  root->switchTabBarViewCtrlWithIndex(4);
  auto live = std::dynamic_pointer_cast<CMCommonTabBarViewControllerStandIn>(root->viewControllers()[4]);
  EXPECT_EQ(context.currentTabViewController(), live);
  EXPECT_EQ(context.currentVisibleViewControler()->title(), "映台");
  EXPECT_EQ(context.cmTabBar(true), live->tabBar());

  // Seven matches no module, so moduleTabController takes its default case and the context's
  // lookups come out empty, with a bar height of zero.
  context.setCurrentModuleType(7);
  EXPECT_EQ(context.currentTabViewController(), nullptr);
  EXPECT_EQ(context.currentVisibleViewControler(), nullptr);
  EXPECT_EQ(context.screenNavigationBarHeight(), 0);
}

// A page presented from a tab's page is presented by the container of the tabs, and is the
// visible one: the front page of its own navigation.
TEST_F(YRKProjectContextTest, APagePresentedFromATabIsTheVisiblePage) {
  auto reader = std::make_shared<ui::ViewController>();
  // The reader is wrapped in a navigation controller, so the lookup has to go through the
  // presented container to its front page rather than return the container.
  context.currentVisibleViewControler()->presentViewController(std::make_shared<ui::NavigationController>(reader), false);
  settle();
  ASSERT_NE(root->presentedViewController(), nullptr);
  EXPECT_EQ(context.currentVisibleViewControler(), reader);
  root->dismissViewController(false);
  settle();
  EXPECT_EQ(context.currentVisibleViewControler(), tabNav(0)->topViewController());
}

TEST_F(YRKProjectContextTest, TradeRootIsTheTopPageOrThePlainPage) {
  EXPECT_EQ(context.tradeRootViewController()->title(), "交易");
  auto pages = root->viewControllers();
  auto plain = std::make_shared<ui::ViewController>();
  // Entry 3 is the trade tab. Here it becomes a page without navigation, so there is no top page
  // to take and the page itself is expected.
  pages[3] = plain;
  root->setViewControllers(pages);
  EXPECT_EQ(context.tradeRootViewController(), plain);
}

TEST_F(YRKProjectContextTest, LoginPageIsNewOnEveryCall) {
  auto pages = YRKShellStandInPages(root, context);
  pages.loginViewController = [] { return std::make_shared<ui::ViewController>(); };
  context.setShell(std::make_shared<YRKAppProjectShell>(root, pages, context));
  // The first page stays referenced while the second is made, so the two cannot compare equal
  // through a reused address.
  auto first = context.defaultLoginViewController();
  ASSERT_TRUE(first);
  EXPECT_NE(first, context.defaultLoginViewController());
  context.setShell(shell);
}

TEST_F(YRKProjectContextTest, SwitchingToTheCurrentModuleTouchesNothing) {
  auto [pushed, presented] = pushAndPresent();
  // The context is already in the stock module, so neither the pop nor the dismissal of a real
  // switch may happen.
  context.switchModeWithModeType(YRKProjectContext::kModuleStock);
  settle();
  EXPECT_EQ(tabNav(0)->topViewController(), pushed);
  EXPECT_EQ(root->presentedViewController(), presented);
}

TEST_F(YRKProjectContextTest, SwitchingModulesPopsTheLeftModuleAndShowsTheNewOne) {
  // Tab 2 belongs to the stock module but is not its first tab, which lets the later return to tab
  // 0 be told apart from restoring the old selection.
  root->switchTabBarViewCtrlWithIndex(2);
  // Held from before the switch, since afterwards the current navigation controller is the lottery
  // module's.
  auto newsNav = tabNav(2);
  pushAndPresent();
  ASSERT_NE(root->presentedViewController(), nullptr);

  context.switchModeWithModeType(YRKProjectContext::kModuleLottery);
  settle();
  EXPECT_EQ(newsNav->viewControllers().size(), 1u);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_TRUE(root->isShowingLottery());
  EXPECT_EQ(context.currentModuleType(), YRKProjectContext::kModuleLottery);
  ASSERT_NE(context.lotteryRootViewController(), nullptr);
  EXPECT_EQ(context.currentTabViewController(), context.lotteryRootViewController());
  EXPECT_EQ(context.currentVisibleViewControler()->title(), "购彩大厅");

  // Back to the stock module: tab 0, not the tab the user left.
  context.switchModeWithModeType(YRKProjectContext::kModuleStock);
  // Read without settling: the selection and the module type must change within the call itself.
  EXPECT_EQ(root->selectedIndex(), 0);
  EXPECT_FALSE(root->isShowingLottery());
  EXPECT_EQ(context.currentModuleType(), YRKProjectContext::kModuleStock);

  context.switchModeWithModeType(YRKProjectContext::kModuleLive);
  EXPECT_EQ(root->selectedIndex(), 4);
  EXPECT_EQ(context.currentModuleType(), YRKProjectContext::kModuleLive);
}

TEST_F(YRKProjectContextTest, StockTabRedirectFromAPresentedLotteryPage) {
  context.switchModeWithModeType(YRKProjectContext::kModuleLottery);
  settle();
  // Kept so the stack of the module being left can be checked once the current one is the stock
  // module's.
  auto lotteryNav = context.currentNavigationViewControler();
  pushAndPresent();
  ASSERT_NE(root->presentedViewController(), nullptr);

  // One call has to pop the lottery stack, dismiss the presented page, change the module and
  // select tab 3; each effect is checked below.
  context.redirectStockTabbarVCWithIndex(3);
  settle();
  EXPECT_EQ(lotteryNav->viewControllers().size(), 1u);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(context.currentModuleType(), YRKProjectContext::kModuleStock);
  EXPECT_EQ(root->selectedIndex(), 3);
  EXPECT_EQ(context.currentVisibleViewControler()->title(), "交易");
}

TEST_F(YRKProjectContextTest, LotteryTabRedirectGoesThroughTheLotteryHandler) {
  // The handler switches the module before it selects the tab. The order matters, as the lottery
  // root is null until the lottery module has been shown.
  context.redirectLotteryTabbarVCWithIndex(2);
  EXPECT_EQ(context.currentModuleType(), YRKProjectContext::kModuleLottery);
  auto lottery = std::dynamic_pointer_cast<CMCommonTabBarViewControllerStandIn>(context.lotteryRootViewController());
  ASSERT_NE(lottery, nullptr);
  EXPECT_EQ(lottery->selectedIndex(), 2);
  EXPECT_EQ(context.currentVisibleViewControler()->title(), "我的");
}

// The rows share one root and run in order, so the expected menu jumps and news segments are
// running totals, not the effect of a single call.
TEST_F(YRKProjectContextTest, WebApplicationCallbacksSelectTabsDirectly) {
  struct Case {
    fnd::Value params;
    int64_t tab;
    std::vector<std::pair<int64_t, int64_t>> menus;
    std::vector<int64_t> segments;
  };
  // For example, type 1 with kind 3 adds the jump {2, 0} after the {0, 0} of the row before, and
  // type 4 with kind 2 adds segment 1. The type 9 row expects exactly the state that the type 4
  // row left, so reordering rows changes the expected values.
  std::vector<Case> cases{
      {fnd::Value::dictionary({{"type", "0"}}), 4, {}, {}},
      {fnd::Value::dictionary({{"type", "1"}, {"kind", "0"}}), 1, {{0, 0}}, {}},
      {fnd::Value::dictionary({{"type", "1"}, {"kind", "3"}}), 1, {{0, 0}, {2, 0}}, {}},
      {fnd::Value::dictionary({{"type", "2"}}), 0, {{0, 0}, {2, 0}}, {}},
      {fnd::Value::dictionary({{"type", "3"}, {"kind", "x"}}), 3, {{0, 0}, {2, 0}}, {}},
      {fnd::Value::dictionary({{"type", "4"}, {"kind", "2"}}), 2, {{0, 0}, {2, 0}}, {1}},
      {fnd::Value::dictionary({{"type", "9"}, {"kind", "2"}}), 2, {{0, 0}, {2, 0}}, {1}},
      {fnd::Value::dictionary(), 4, {{0, 0}, {2, 0}}, {1}},  // no "type" reads as 0
  };
  for (const Case& c : cases) {
    context.redirectForWebApp(c.params);
    EXPECT_EQ(root->selectedIndex(), c.tab) << c.params.description();
    EXPECT_EQ(root->marketMenuJumps(), c.menus) << c.params.description();
    EXPECT_EQ(root->newsSegments(), c.segments) << c.params.description();
  }
}

TEST_F(YRKProjectContextTest, UrlsReachTheOpenerOrTheInAppBrowserOnlyWhenSafe) {
  std::string logged;
  // Log blocks are collected for the whole table, and the level is raised so that refusals are not
  // filtered out. The old level is kept to be put back at the end.
  CMLogSetSink([&](std::string_view block) { logged += block; });
  int64_t level = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelAll);

  // The two flags are the expected results of the platform opener and the in-app browser. The
  // opener takes the wider set: telephone, mail and store links pass it, while the in-app browser
  // takes only web addresses.
  struct Case {
    const char* url;
    bool native;
    bool inApp;
  };
  for (const Case& c : {Case{"https://127.0.0.1/page?x=1", true, true}, Case{"HTTP://127.0.0.1:8080", true, true},
                        Case{"tel:10086", true, false}, Case{"mailto:a@127.0.0.1", true, false},
                        Case{"itms-apps:///app/id1", true, false}, Case{"javascript:alert(1)", false, false},
                        Case{"file:///etc/passwd", false, false}, Case{"https://", false, false},
                        Case{"https:///path", false, false}, Case{"https://127.0.0.1/a b", false, false},
                        Case{"no url at all", false, false}, Case{"", false, false}}) {
    SCOPED_TRACE(c.url);
    shell->opened.clear();
    EXPECT_EQ(context.openUrlWithNativeBrowser(c.url), c.native);
    // A refused URL must leave the list empty, so a false result alone is not enough.
    EXPECT_EQ(shell->opened, c.native ? std::vector<std::string>{c.url} : std::vector<std::string>{});

    auto nav = context.currentNavigationViewControler();
    // The depth is taken before the call, so a refusal can be shown to have pushed nothing.
    size_t depth = nav->viewControllers().size();
    EXPECT_EQ(context.openUrlWithWebViewController(c.url), c.inApp);
    settle();
    if (c.inApp) {
      auto page = std::dynamic_pointer_cast<YRKCommonWebViewControllerStandIn>(nav->topViewController());
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->url(), c.url);
      // Back to the root page, so that each row starts from the same stack and its top page can
      // only be its own.
      nav->popToRootViewController(false);
      settle();
    } else {
      EXPECT_EQ(nav->viewControllers().size(), depth);
    }
  }
  CMLogSetLevel(level);
  // The sink writes into the local string by reference, so it is removed before that string goes
  // out of scope.
  CMLogSetSink({});
  EXPECT_NE(logged.find("refused a URL of scheme \"javascript\""), std::string::npos);
  EXPECT_EQ(logged.find("passwd"), std::string::npos);  // the URL itself is never logged
}

TEST_F(YRKProjectContextTest, StorePageComesFromConfiguration) {
  auto& defaults = fnd::UserDefaults::standard();
  // The standard defaults outlive the test, so the key is cleared first to give a known start and
  // again at the end.
  defaults.removeObjectForKey("AppStoreUrl");
  context.redirectToAppStore();
  EXPECT_TRUE(shell->opened.empty());  // nothing configured: nothing opened

  defaults.setString("https://127.0.0.1/store/app", "AppStoreUrl");
  context.redirectToAppStore();
  EXPECT_EQ(shell->opened, std::vector<std::string>{"https://127.0.0.1/store/app"});
  defaults.removeObjectForKey("AppStoreUrl");
}

TEST_F(YRKProjectContextTest, RefreshAnimationReachesAVisiblePageThatRunsOne) {
  auto page = std::make_shared<RefreshingPage>();
  context.currentNavigationViewControler()->pushViewController(page, false);
  settle();
  context.processRefreshStart();
  context.processRefreshEnd();
  // A second end without a start is passed on as well: the context does not pair the calls, which
  // is why two ends are expected against one start.
  context.processRefreshEnd();
  EXPECT_EQ(page->starts, 1);
  EXPECT_EQ(page->ends, 2);
  EXPECT_GT(context.screenNavigationBarHeight(), 0);
}

// With no shell set, lookups give null and redirects return without effect instead of failing.
TEST(YRKProjectContextWithoutShell, AnswersNothingAndMovesNothing) {
  YRKProjectContext context;
  EXPECT_EQ(context.rootViewController(), nullptr);
  EXPECT_EQ(context.currentNavigationViewControler(), nullptr);
  EXPECT_EQ(context.tradeRootViewController(), nullptr);
  EXPECT_EQ(context.defaultLoginViewController(), nullptr);
  EXPECT_FALSE(context.openUrlWithWebViewController("https://127.0.0.1/"));
  context.redirectStockTabbarVCWithIndex(2);
  context.redirectLotteryTabbarVCWithIndex(1);
  context.redirectForWebApp(fnd::Value::dictionary({{"type", "1"}}));
  // The module type belongs to the context, so it is still recorded although there are no tabs to
  // move.
  context.switchModeWithModeType(YRKProjectContext::kModuleLive);
  EXPECT_EQ(context.currentModuleType(), YRKProjectContext::kModuleLive);
}

}  // namespace YRKProjectContext_test
}  // namespace yrk
