// The root tab bar and the live-video section: the launch state, tab switching with its
// operation codes and refresh hooks, the hidden lottery position, leaving the live section
// through its last tab, the red points of the items and the advertisement badge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMNavigationController.h"
#include "Customizer.h"
#include "Foundation/NotificationCenter.h"
#include "YRKLiveHomeViewController.h"
#include "YRKLiveListViewController.h"

#include "Graphics/TextLayout.h"
#include "Graphics/testing/ImageCompare.h"
#include "ShellArtwork.h"
#include "UIKit/NavigationController.h"
#include "NoticeTestSupport.h"
#include "testing/AdvertisementTestSupport.h"
#include "YRKUIThemeManger.h"
#include "YRKWebSidePages.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk::roottabbar_test {
namespace RootViewController_test {

using ::testing::ElementsAre;

const fnd::Value kReselected = fnd::Value::dictionary({{"key", "commonTabBarCtrlDidReSelectedCurrentIndex:"}});
const fnd::Value kSwitchedAway = fnd::Value::dictionary({{"switchIndex", "commonTabBarCtrlSwitchSelectedAtIndex:"}});

TEST_F(RootTabBarTest, OpensOnTheLiveSectionShowingItsFirstTabWithItsOwnBar) {
  showRoot();
  EXPECT_EQ(root->selectedTabBarIndex(), 4u);
  EXPECT_EQ(moduleType(), YRKProjectContext::kModuleLive);
  auto live = root->tovraRoot();
  ASSERT_TRUE(live);
  EXPECT_EQ(live->title(), "tovra");
  EXPECT_EQ(live->selectedTabBarIndex(), 0u);
  auto home = standInOf<YRKLiveHomeViewController>(live->currentTabBarViewCtrl());
  ASSERT_TRUE(home) << "the live home itself, no stand-in";
  EXPECT_EQ(YRKProjectContext::sharedInstance().currentVisibleViewControler(), home);
  // The live page carries the section's bar, not the root's.
  EXPECT_TRUE(live->cmTabBar()->isDescendantOf(home->view().get()));
  EXPECT_FALSE(root->cmTabBar()->superview());
  // Tab 0's code as the web main operation, then tab 4's selection (twice: its red-point type
  // and the root's own step), its duration counter, and the quote login flags cleared.
  EXPECT_THAT(services->webMainOperations, ElementsAre(1182, 1420));
  EXPECT_THAT(services->operations, ElementsAre(1182, 1420, 1420));
  EXPECT_THAT(services->durations, ElementsAre(20129));
  EXPECT_EQ(services->quoteFlagClears, 1);
  EXPECT_THAT(root->cmTabBarTitles(), ElementsAre("自选", "行情", "资讯", "交易", "映台"));
  EXPECT_THAT(live->cmTabBarTitles(), ElementsAre("映台", "关注", "话题", "社群", "云澄  "));
}

TEST_F(RootTabBarTest, EachStockTabRecordsItsCodesAndShowsItsPage) {
  showRoot();
  struct Case {
    uint64_t index;
    const char* page;
    std::vector<int64_t> operations;
    bool clearsQuoteFlags;
  };
  const Case cases[] = {
      {0, "HomeViewController", {1182}, true},
      {1, "MarketViewController", {1183, 1183}, true},
      {2, "NewsViewController", {1184, 1184}, true},
      {3, "YRKTradeRootViewController", {1403, 1403}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    services->clear();
    root->switchTabBarViewCtrlWithIndex(c.index);
    driver.runUntilIdle();
    EXPECT_EQ(root->selectedTabBarIndex(), c.index);
    EXPECT_EQ(moduleType(), YRKProjectContext::kModuleStock);
    EXPECT_FALSE(root->cmTabBar()->isHidden());
    auto page = standInOf(root->currentTabBarViewCtrl());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageName(), c.page);
    EXPECT_TRUE(page->view()->isDescendantOf(root->bodyView().get()));
    // Exactly one tab page in the body.
    EXPECT_EQ(root->bodyView()->subviews().size(), 1u);
    EXPECT_TRUE(root->cmTabBar()->isDescendantOf(page->view().get()));
    EXPECT_EQ(services->operations, c.operations);
    EXPECT_THAT(services->webMainOperations, ElementsAre(c.operations.back()));
    EXPECT_THAT(services->durations, ElementsAre(20125 + static_cast<int64_t>(c.index)));
    EXPECT_EQ(services->quoteFlagClears, c.clearsQuoteFlags ? 1 : 0);
  }
  // The bar's items follow a finger too.
  services->clear();
  ASSERT_TRUE(driver.tap(*root->cmTabBar()->tabItems()[1]->handleBtn()));
  driver.runUntilIdle();
  EXPECT_EQ(root->selectedTabBarIndex(), 1u);
  EXPECT_THAT(services->operations, ElementsAre(1183, 1183));
}

TEST_F(RootTabBarTest, ReselectingRefreshesTheVisiblePageAndLeavingTellsThePageLeft) {
  showRoot();
  root->switchTabBarViewCtrlWithIndex(3);
  driver.runUntilIdle();
  auto trade = standInOf(root->currentTabBarViewCtrl());
  ASSERT_TRUE(trade);
  EXPECT_EQ(trade->refreshCount(), 0);

  press(*root, 3);
  EXPECT_EQ(trade->refreshCount(), 1);
  EXPECT_EQ(trade->lastRefreshData(), kReselected);
  EXPECT_EQ(root->selectedTabBarIndex(), 3u);

  // The page of the tab left hears of it before the switch; the new page hears nothing.
  auto market = standInOf(root->viewControllerWithIndex(1));
  press(*root, 1);
  EXPECT_EQ(trade->refreshCount(), 2);
  EXPECT_EQ(trade->lastRefreshData(), kSwitchedAway);
  EXPECT_EQ(market->refreshCount(), 0);
  EXPECT_FALSE(trade->view()->isDescendantOf(root->bodyView().get()));
}

TEST_F(RootTabBarTest, TheLiveSectionRefreshesNothingAndItsLastTabReturnsToTheStockSection) {
  showRoot();
  auto live = root->tovraRoot();
  auto home = standInOf<YRKLiveHomeViewController>(live->currentTabBarViewCtrl());
  ASSERT_TRUE(home);
  // The live home takes no refresh from its tab (it refreshes itself when it appears).
  EXPECT_FALSE(dynamic_cast<Refreshable*>(home.get()));
  press(*live, 0);
  press(*live, 2);
  auto topic = standInOf<YRKTovRaWebViewController>(live->currentTabBarViewCtrl());
  ASSERT_TRUE(topic);
  EXPECT_EQ(topic->title(), "话题");
  EXPECT_FALSE(topic->needLogin());

  press(*live, 4);
  driver.runUntilIdle();
  EXPECT_EQ(root->selectedTabBarIndex(), 0u);
  EXPECT_EQ(moduleType(), YRKProjectContext::kModuleStock);
  EXPECT_FALSE(root->cmTabBar()->isHidden());
  EXPECT_EQ(standInOf(root->currentTabBarViewCtrl())->pageName(), "HomeViewController");
  // The placeholder page is never shown; the section stays on its last index.
  auto placeholder = live->viewControllerWithIndex(4);
  ASSERT_TRUE(placeholder);
  EXPECT_FALSE(placeholder->parentViewController());
  EXPECT_EQ(live->selectedTabBarIndex(), 4u);

  // Coming back through the root's tab 4 shows the section's tab 0 again.
  press(*root, 4);
  driver.runUntilIdle();
  EXPECT_EQ(moduleType(), YRKProjectContext::kModuleLive);
  EXPECT_EQ(live->selectedTabBarIndex(), 0u);
  EXPECT_EQ(YRKProjectContext::sharedInstance().currentVisibleViewControler(), home);
}

// (The followed rooms' page takes no refresh data: it refreshes itself when it appears.)
TEST_F(RootTabBarTest, SwitchingToTheLiveTabAgainBringsBackItsFirstTab) {
  showRoot();
  auto live = root->tovraRoot();
  press(*live, 1);
  auto follow = standInOf<YRKLiveListViewController>(live->currentTabBarViewCtrl());
  ASSERT_TRUE(follow);
  services->clear();
  root->switchTabBarViewCtrlWithIndex(4);
  driver.runUntilIdle();
  EXPECT_TRUE(root->cmTabBar()->isHidden());
  EXPECT_EQ(live->selectedTabBarIndex(), 0u);
  EXPECT_THAT(services->durations, ElementsAre(20129));
}

TEST_F(RootTabBarTest, TheHiddenLotteryPositionMakesTheLotteryRootAndAStockTabReleasesIt) {
  showRoot();
  root->switchTabBarViewCtrlWithIndex(1);
  services->clear();
  root->switchTabBarViewCtrlWithIndex(RootViewController::kLotteryIndex);
  driver.runUntilIdle();
  auto lottery = std::dynamic_pointer_cast<CMCommonTabBarViewController>(root->lotteryRoot());
  ASSERT_TRUE(lottery);
  EXPECT_EQ(lottery->className(), "YRKLTRootViewController");
  EXPECT_EQ(root->selectedTabBarIndex(), 5u);
  EXPECT_EQ(root->currentTabBarViewCtrl(), lottery);
  EXPECT_TRUE(lottery->view()->isDescendantOf(root->bodyView().get()));
  EXPECT_TRUE(root->cmTabBar()->isHidden());
  EXPECT_EQ(moduleType(), YRKProjectContext::kModuleLottery);
  EXPECT_EQ(lottery->selectedTabBarIndex(), 0u);
  EXPECT_EQ(YRKProjectContext::sharedInstance().lotteryRootViewController(), lottery);
  // No code of its own: only the quote login flags.
  EXPECT_TRUE(services->operations.empty());
  EXPECT_TRUE(services->durations.empty());
  EXPECT_EQ(services->quoteFlagClears, 1);

  // Again: the same lottery root.
  root->switchTabBarViewCtrlWithIndex(RootViewController::kLotteryIndex);
  EXPECT_EQ(root->lotteryRoot(), lottery);

  root->switchTabBarViewCtrlWithIndex(2);
  driver.runUntilIdle();
  EXPECT_FALSE(root->lotteryRoot());
  EXPECT_FALSE(lottery->parentViewController());
  EXPECT_FALSE(root->cmTabBar()->isHidden());
  EXPECT_EQ(moduleType(), YRKProjectContext::kModuleStock);
  EXPECT_FALSE(YRKProjectContext::sharedInstance().lotteryRootViewController());
}

// A tab that asks for a navigation bar lives in the application's own navigation controller,
// in the stock, live and lottery bars alike: a tab's root page has no swipe back, a pushed page
// has, and a pop to the root is announced (the stock and live-room pages listen for it).
TEST_F(RootTabBarTest, EveryWrappedTabLivesInTheApplicationsNavigationController) {
  showRoot();
  press(*root, 0);
  driver.runUntilIdle();
  auto nav = root->currentNavigationViewControler();
  ASSERT_TRUE(nav);
  EXPECT_FALSE(nav->interactivePopGestureEnabled()) << "no swipe back from a tab's root page";
  nav->pushViewController(CMViewController::create<CMViewController>(), false);
  driver.runUntilIdle();
  EXPECT_TRUE(nav->interactivePopGestureEnabled());
  int notices = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "kCMNavigationControllerWillPopToRootNotification", nav, [&](const fnd::Notification&) { ++notices; });
  nav->popToRootViewController(false);
  driver.runUntilIdle();
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(nav->interactivePopGestureEnabled());

  root->switchTabBarViewCtrlWithIndex(RootViewController::kLotteryIndex);
  driver.runUntilIdle();
  auto lottery = std::dynamic_pointer_cast<CMCommonTabBarViewController>(root->lotteryRoot());
  ASSERT_TRUE(lottery);
  for (auto* bar : {static_cast<CMCommonTabBarViewController*>(root.get()),
                    static_cast<CMCommonTabBarViewController*>(root->tovraRoot().get()), lottery.get()}) {
    SCOPED_TRACE(bar->className());
    int wrappedTabs = 0;
    for (const auto& tab : bar->cmTabBarVCs()) {
      if (!std::dynamic_pointer_cast<ui::NavigationController>(tab)) continue;
      ++wrappedTabs;
      EXPECT_TRUE(std::dynamic_pointer_cast<CMNavigationController>(tab)) << tab->className();
    }
    EXPECT_GT(wrappedTabs, 0);
  }
}

TEST_F(RootTabBarTest, TheVisiblePageAnswersForTheRootAndRotationGoesToIt) {
  showRoot();
  // On the live tab the root's page is the section, which answers with its own page.
  auto live = root->tovraRoot();
  EXPECT_EQ(root->currentVisibleViewControler(), live);
  EXPECT_FALSE(root->currentNavigationViewControler());
  auto home = standInOf<YRKLiveHomeViewController>(live->currentTabBarViewCtrl());
  ASSERT_TRUE(home);
  EXPECT_EQ(live->currentNavigationViewControler(), home->navigationController());
  home->setRotatePortrait(true);
  EXPECT_EQ(root->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::All);
  EXPECT_TRUE(root->shouldAutorotate());
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeLeft));
  EXPECT_FALSE(home->shouldAutorotate()) << "the turn reached the page";
  EXPECT_FALSE(root->shouldAutorotate());

  root->switchTabBarViewCtrlWithIndex(1);
  auto market = standInOf(root->currentTabBarViewCtrl());
  EXPECT_EQ(root->currentVisibleViewControler(), market);
  EXPECT_EQ(root->currentNavigationViewControler(), root->viewControllerWithIndex(1));
  EXPECT_EQ(root->marketVC(), market);
  EXPECT_EQ(standInOf(root->newsVC())->pageName(), "NewsViewController");
  EXPECT_EQ(root->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
}

// The window sends each rotation step to every page it shows, the bars' pages among them: a page
// in a stock tab or in the live section hears each step once, not once more from every bar above.
TEST_F(RootTabBarTest, APageUnderTheBarsHearsEachRotationStepOnce) {
  class TurningPage : public CMViewController {
   public:
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
      return ui::InterfaceOrientationMask::All;
    }
    bool shouldAutorotate() const override { return true; }
    void willRotateToInterfaceOrientation(ui::InterfaceOrientation, double) override { ++will; }
    void didRotateFromInterfaceOrientation(ui::InterfaceOrientation) override { ++did; }
    int will = 0, did = 0;
  };
  showRoot();
  for (uint64_t tab : {uint64_t{1}, RootViewController::kLiveIndex}) {
    SCOPED_TRACE(tab);
    root->switchTabBarViewCtrlWithIndex(tab);
    driver.runUntilIdle();
    auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    ASSERT_TRUE(nav);
    auto page = CMViewController::create<TurningPage>();
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeLeft));
    EXPECT_EQ(page->will, 1);
    EXPECT_EQ(page->did, 1);
    ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::Portrait));
    nav->popViewController(false);
    driver.runUntilIdle();
  }
}

// Whatever module last set the type, the context answers with the pages on screen: a page a
// person opens goes onto the navigation controller of the tab shown, and a switch into the
// module the type names still happens.
TEST_F(RootTabBarTest, AModuleTypeLeftAtAnotherModuleMisleadsNoLookup) {
  for (int32_t left : {YRKProjectContext::kModuleLive, YRKProjectContext::kModuleLottery}) {
    SCOPED_TRACE(left);
    showRoot();
    auto& context = YRKProjectContext::sharedInstance();
    press(*root, 1);
    driver.runUntilIdle();
    ASSERT_EQ(root->selectedTabBarIndex(), 1u);
    context.setCurrentModuleType(left);
    auto market = std::dynamic_pointer_cast<ui::NavigationController>(root->viewControllerWithIndex(1));
    ASSERT_TRUE(market);
    EXPECT_EQ(context.moduleOnScreen(), YRKProjectContext::kModuleStock);
    EXPECT_EQ(context.currentNavigationViewControler().get(), market.get());
    EXPECT_EQ(context.currentVisibleViewControler().get(), market->topViewController().get());
    EXPECT_EQ(context.currentTabViewController().get(), root.get());
    EXPECT_EQ(context.currentTabBarView().get(), root->cmTabBar().get());

    context.switchModeWithModeType(left);
    driver.runUntilIdle();
    EXPECT_EQ(root->selectedTabBarIndex(),
              left == YRKProjectContext::kModuleLive ? RootViewController::kLiveIndex : RootViewController::kLotteryIndex);
    EXPECT_EQ(moduleType(), left);
    EXPECT_EQ(context.moduleOnScreen(), left);
  }
}

TEST_F(RootTabBarTest, AnIndexPastTheItemsOrWithoutAPageChangesNothingShown) {
  showRoot();
  auto live = root->tovraRoot();
  press(*live, 1);
  live->switchTabBarViewCtrlWithIndex(9);
  EXPECT_EQ(live->selectedTabBarIndex(), 1u);
  EXPECT_EQ(live->cmTabBar()->selectedItemIndex(), 1u);

  // A tab whose page could not be made: the index moves, the body keeps its page.
  auto container = CMViewController::create<CMCommonTabBarViewController>();
  container->setCmTabBarIcons(std::vector<gfx::Image>(2));
  container->setCmTabBarTitles({"甲", "乙"});
  container->setCmTabBarFuncIds({0, 0});
  container->view();
  auto first = CMViewController::create<CMViewController>();
  container->setCmTabBarVCs({first});
  press(*container, 1);
  EXPECT_EQ(container->selectedTabBarIndex(), 1u);
  EXPECT_FALSE(container->currentTabBarViewCtrl());
  EXPECT_TRUE(container->bodyView()->subviews().empty());
  press(*container, 0);
  press(*container, 1);
  EXPECT_EQ(container->selectedTabBarIndex(), 1u);
  EXPECT_TRUE(first->view()->isDescendantOf(container->bodyView().get()));
}

TEST_F(RootTabBarTest, AnItemsRedPointFollowsItsTypeAndGoesWhenTheTabIsChosen) {
  test::ScopedNoticeManager points;
  points->registRedPoint(nullptr, 1184);
  points->registRedPoint(nullptr, 88001)->setParentItem(points->registRedPoint(nullptr, 1403));
  points->showRedPointWithType(1184);
  points->showRedPointWithType(88001);
  showRoot();
  auto dotOf = [&](uint64_t index) -> std::shared_ptr<ui::View> {
    for (const auto& sub : root->cmTabBar()->tabItems()[index]->subviews())
      if (sub->tag() == 2199) return sub;
    return nullptr;
  };
  // Tab 0 has no red-point type, so no dot.
  EXPECT_FALSE(dotOf(0));
  ASSERT_TRUE(dotOf(2));
  EXPECT_FALSE(dotOf(2)->isHidden());
  EXPECT_EQ(dotOf(2)->frame().size, (gfx::Size{10, 10}));
  EXPECT_DOUBLE_EQ(dotOf(2)->center().x, root->cmTabBar()->tabItems()[2]->iconView()->frame().maxX());

  press(*root, 2);
  EXPECT_TRUE(dotOf(2)->isHidden());
  EXPECT_TRUE(points->isRpHidden(1184));
  // A tab whose type still has a child red point keeps its dot.
  press(*root, 3);
  EXPECT_FALSE(dotOf(3)->isHidden());
  points->hideRedPointWithType(88001);
  press(*root, 3);
  EXPECT_TRUE(dotOf(3)->isHidden());
}

TEST_F(RootTabBarTest, TheTextAdvertisementOnTheLiveTabShowsAsABadgeAndIsClickedWithTheTab) {
  test::ScopedAdvertisements ads;
  std::vector<std::string> opened;
  AdvertisementView::setServices({.openLink = [&](const std::string& url) { opened.push_back(url); },
                                  .countOperation = [](int64_t) {},
                                  .countOperationWithCode = [](int64_t, const std::string&) {}});
  showRoot();
  root->switchTabBarViewCtrlWithIndex(0);
  auto ad = root->adView();
  ASSERT_TRUE(ad);
  ASSERT_TRUE(root->adHolder());
  EXPECT_EQ(ad->config()->pcode(), 135u);
  // No advertisement yet: no badge, and the tab does not click one.
  EXPECT_TRUE(root->adHolder()->isHidden());
  press(*root, 4);
  EXPECT_TRUE(opened.empty());

  root->switchTabBarViewCtrlWithIndex(0);
  ads.putSlot(test::ScopedAdvertisements::slot(
      135, "2", {test::ScopedAdvertisements::advertisement("直播中", "https://127.0.0.1/live", "5")}));
  ad->config()->handleAdDownLoadFinishCallBack();
  ad->setUp();
  const auto& holder = root->adHolder();
  EXPECT_FALSE(holder->isHidden());
  EXPECT_EQ(holder->backgroundColor(), gfx::Color(0.867, 0, 0, 1));
  const gfx::Size text = gfx::measureText("直播中", gfx::Font::systemFont(9));
  EXPECT_DOUBLE_EQ(holder->frame().width(), text.width + 6);
  EXPECT_DOUBLE_EQ(holder->frame().height(), text.height + 2);
  EXPECT_DOUBLE_EQ(holder->layer()->cornerRadius(), holder->frame().height() / 2);
  EXPECT_EQ(ad->frame(), (gfx::Rect{3, 1, text.width, text.height}));
  press(*root, 4);
  EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1/live"});
  EXPECT_EQ(root->selectedTabBarIndex(), 4u);

  ad->hideAdvertisement();
  EXPECT_TRUE(holder->isHidden());
}

TEST_F(RootTabBarTest, ThemeChangeRedrawsTheItemsInTheNewThemesIcons) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  showRoot();
  const gfx::Image before = root->cmTabBar()->tabItems()[1]->icon();
  themes.changeThemeWithIndex(0);
  driver.runUntilIdle();
  const gfx::Image after = root->cmTabBar()->tabItems()[1]->icon();
  EXPECT_FALSE(after.isNull());
  EXPECT_FALSE(gfx::test::compareImages(before, after, 8, 0).matches);
  EXPECT_TRUE(root->tovraRoot()->cmTabBar()->tabItems()[1]->icon().sharesBitmapWith(ShellArtwork::image("db_sb1")));
  themes.changeThemeWithIndex(start);
}

}  // namespace RootViewController_test
}  // namespace yrk::roottabbar_test
