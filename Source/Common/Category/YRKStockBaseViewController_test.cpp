/*
 * Drives pages through a window, a navigation controller, posted notifications and simulated taps,
 * and checks what the base page places, shows and hides. The fixture installs a shell whose single
 * tab bar is shared by all pages, and showPage puts a fresh page at the root of the window. The
 * tests then push, pop, tap or post, and let the driver run before they look, because queued work
 * and animations land only then. Screen metrics, theme and shell are process-wide, so the fixture
 * sets them up before each test and puts them back afterwards.
 */
#include "YRKStockBaseViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AdvertisementMarquView.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Font.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Screen.h"
#include "UIKit/TabBar.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKMarqueeViewController.h"
#include "DLUserManagementTestSupport.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "testing/YRKLoginCallbackPageTestSupport.h"

namespace yrk {
namespace YRKStockBaseViewController_test {

YRKUIThemeManger& themes() { return YRKUIThemeManger::sharedYRKUIThemeManger(); }
// An id the current theme has no colour for gives clear instead of an empty optional.
gfx::Color themeColor(uint64_t id) {
  return YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id).value_or(gfx::Color::clear());
}

using test::TestLoginPage;

// The shell of these tests: the key window, one shared tab bar and the test's login page.
class TestShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::TabBar> tabBar;
  // Every page is handed the same object, so a page that adds it takes it away from the page
  // before. A request for the live root gets null.
  std::shared_ptr<ui::View> cmTabBar(bool liveRoot) const override { return liveRoot ? nullptr : tabBar; }
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    return CMViewController::create<TestLoginPage>();
  }
};

// A market list page: a drop-down title, the tab bar and the index marquee above it, rows.
class ListPage : public YRKStockBaseViewController {
  FND_CLASS(ListPage)

 public:
  // One entry per call of the hook, in order: the zero-based row and its text.
  std::vector<std::pair<int64_t, std::string>> chosen;

  void initExtendedData() override {
    YRKStockBaseViewController::initExtendedData();
    setTitle("沪深A股");
    setHasDropDownView(true);
    setDropDownViewTitles({"沪深A股", "上证A股", "深证A股"});
    setShowTabBar(true);
    setShowIndexMarquee(true);
  }
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    const char* rows[][3] = {{"平安银行", "11.52", "+1.23%"}, {"万科A", "8.06", "-0.49%"}, {"贵州茅台", "1688.00", "+0.35%"},
                             {"中国平安", "45.30", "0.00%"}};
    double y = 8;
    for (auto& r : rows) {
      // The columns start at x 12, 116 and 220 and are 96 wide, so the last one ends at 316 on the
      // 320-point screen.
      for (int c = 0; c < 3; ++c) {
        auto label = std::make_shared<ui::Label>(gfx::Rect{12.0 + 104 * c, y, 96, 36});
        label->setText(r[c]);
        label->setFont(gfx::Font::systemFont(15));
        if (c > 0) label->setTextAlignment(gfx::TextAlignment::Right);
        view()->addSubview(label);
        // The change column is coloured by its first character: "+1.23%" gets 402, "-0.49%" gets
        // 408, and "0.00%", with no sign, gets 412. The other two columns use 12.
        ThemeAddition_textColour(label, c == 2 ? (r[2][0] == '+' ? 402 : r[2][0] == '-' ? 408 : 412) : 12);
      }
      y += 44;
    }
  }
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override {
    chosen.emplace_back(index, text);
    // The list is open whenever a row can be tapped, so toggling closes it. The base leaves this
    // to the page.
    toggleDropDownViewHidden();
  }

 private:
  void ThemeAddition_textColour(const std::shared_ptr<ui::Label>& label, uint64_t id) {
    std::weak_ptr<ui::Label> weak = label;
    // The callback holds the label weakly, so it does not keep a label alive after the page has
    // dropped its view. The label's address in the key keeps the callbacks of different live
    // labels apart.
    attachThemeChangeCallback(
        [weak, id](const fnd::Value&) {
          if (auto l = weak.lock()) l->setTextColor(themeColor(id));
        },
        "text" + std::to_string(reinterpret_cast<uintptr_t>(label.get())));
  }
};

class StockBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests count on starting in theme 1; TearDown goes back to it for the ones that switch to
    // 0.
    ASSERT_EQ(themes().themeIndex(), 1u);
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    // The expected frames and the golden pictures are all for this size and scale, except in the
    // test that sets 375 x 667 itself.
    ui::Screen::setMetrics({320, 480}, 1);
    ui::WindowRegistry::shared().reset();
    shell->tabBar = std::make_shared<ui::TabBar>(gfx::Rect{0, 0, 320, ui::TabBar::kHeight});
    shell->tabBar->setItems({{"首页", ""}, {"行情", ""}, {"自选", ""}, {"交易", ""}, {"我的", ""}});
    // Must be in place before a page appears, since the page gets its tab bar from the shell.
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
    user = std::make_unique<test::ScopedUserManagement>();
  }
  void TearDown() override {
    user.reset();
    // Removing the root and draining the queue come before the shell and the window registry are
    // cleared, so that pages leave the screen while both are still there. The window is null if
    // SetUp stopped early.
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::Screen::setMetrics(savedSize, savedScale);
    themes().changeThemeWithIndex(1);
  }
  template <class Page = ListPage>
  std::shared_ptr<Page> showPage() {
    // The page gets its tab bar and marquee as it appears, so the driver has to run before a test
    // looks at them. A second call within one test replaces the earlier navigation controller.
    auto page = CMViewController::create<Page>();
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    return page;
  }
  void post(const char* name, fnd::Value info = fnd::Value()) {
    fnd::NotificationCenter::defaultCenter().post(name, nullptr, info);
    // Half a second of virtual time runs the change queued on the main queue and lets the bar's
    // slide finish.
    driver.advance(0.5);
  }
  static fnd::Value errInfo(const char* text) {
    fnd::Value info = fnd::Value::dictionary();
    info.set("errInfo", text);
    return info;
  }
  void expectGolden(const char* name) {
    // Lets running animations settle, so that the picture does not depend on the moment it is
    // taken.
    driver.advance(1);
    gfx::Image img = ui::renderToImage(*window, 1);
    EXPECT_TRUE(gfx::test::matchesGolden(img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, 8, 0.01))
        << name;
  }

  // Declared ahead of the driver and the views, so it is constructed before them and destroyed
  // after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<TestShell> shell = std::make_shared<TestShell>();
  std::unique_ptr<test::ScopedUserManagement> user;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(StockBaseTest, NetworkErrorBarShowsOnTheVisiblePageOnlyAndHidesWhenTheNetworkIsBack) {
  auto page = showPage();
  // The bar is built only when there is a text to show, hence the null below rather than a hidden
  // bar.
  post(kNetworkErrNotif, fnd::Value::dictionary());  // no text: nothing
  EXPECT_EQ(page->notificationView(), nullptr);

  // The socket thread posts.
  std::thread([] {
    fnd::Value info = fnd::Value::dictionary();
    info.set("errInfo", "网络异常，请检查您的网络！");
    fnd::NotificationCenter::defaultCenter().post(kNetworkErrNotif, nullptr, info);
  }).join();
  // The posting thread has been joined, so what remains is the work it queued for the main queue,
  // which runs here.
  driver.advance(0.5);
  auto bar = page->notificationView();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isShowing());
  EXPECT_EQ(bar->textLabel(), "网络异常，请检查您的网络！");
  EXPECT_EQ(bar->frame().maxY(), page->view()->bounds().size.height) << "the bar stands on the bottom edge";
  EXPECT_NE(driver.findText("网络异常，请检查您的网络！"), nullptr);

  post(kNetworkStatusOKNotif);
  EXPECT_FALSE(bar->isShowing());
  EXPECT_TRUE(bar->isHidden());

  // A page under another one hears the error but shows nothing; the network coming back hides
  // its bar at once.
  post(kNetworkErrNotif, errInfo("连接中断"));
  auto top = CMViewController::create<ListPage>();
  nav->pushViewController(top, false);
  driver.runUntilIdle();
  post(kNetworkErrNotif, errInfo("又断了"));
  // Both pages heard the second error. The covered page still has its older text, which shows that
  // it ignored the new one.
  EXPECT_EQ(page->notificationView()->textLabel(), "连接中断");
  EXPECT_EQ(top->notificationView()->textLabel(), "又断了");
  // Posted directly, because post() would advance the clock by half a second. A slide would be
  // over by then, and the check could not tell it from hiding at once.
  fnd::NotificationCenter::defaultCenter().post(kNetworkStatusOKNotif);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_TRUE(page->notificationView()->isHidden()) << "not animated on a page the user does not see";
}

TEST_F(StockBaseTest, TabBarAndIndexMarqueeSitAtTheBottomAndTheMarqueeLeavesWithThePage) {
  auto page = showPage();
  // The bars are placed from the bottom of the page's own view, so the expected positions start
  // from its height and not from the screen's 480.
  const double h = page->view()->bounds().size.height;
  // 49 for the tab bar plus 30 for the marquee.
  EXPECT_EQ(page->bottomHeight(), 79);
  EXPECT_EQ(page->pageHeight(), 480 - 44 - 20 - 79);
  EXPECT_EQ(shell->tabBar->superview(), page->view());
  EXPECT_EQ(shell->tabBar->frame().origin.y, h - 49);
  auto marquee = page->marqueevcAbvoeTabBar();
  ASSERT_NE(marquee, nullptr);
  // The strip starts at h - 79 and is 30 high, so it ends at h - 49, exactly where the tab bar
  // begins.
  EXPECT_EQ(marquee->region(), (gfx::Rect{0, h - 79, 320, 30}));
  EXPECT_EQ(marquee->view()->superview(), page->view());
  EXPECT_TRUE(marquee->isDataTimerRunning());
  EXPECT_TRUE(page->indexMarqueeExist());

  // The next page takes the tab bar; this page's marquee stops.
  auto next = CMViewController::create<ListPage>();
  nav->pushViewController(next, false);
  driver.runUntilIdle();
  EXPECT_FALSE(page->indexMarqueeExist());
  EXPECT_FALSE(marquee->isDataTimerRunning());
  EXPECT_EQ(shell->tabBar->superview(), next->view());
  // Coming back is a new appearance: the page takes the shared tab bar again and places its
  // marquee once more.
  nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_TRUE(page->indexMarqueeExist());
  EXPECT_EQ(shell->tabBar->superview(), page->view());

  // A page without either flag places nothing.
  auto plain = CMViewController::create<YRKStockBaseViewController>();
  nav->pushViewController(plain, false);
  driver.runUntilIdle();
  EXPECT_EQ(plain->bottomHeight(), 0);
  EXPECT_EQ(plain->marqueevcAbvoeTabBar(), nullptr);
  // Even when asked directly, a page without showIndexMarquee places no marquee.
  plain->showMarquee();
  EXPECT_FALSE(plain->indexMarqueeExist());
}

TEST_F(StockBaseTest, DropDownTitleListsTheChoicesAndReportsTheTappedOne) {
  auto page = showPage();
  auto titleView = page->customTitleView();
  ASSERT_EQ(nav->topViewController()->navigationItem().titleView(), titleView);
  ASSERT_NE(page->customTitleLabel(), nullptr);
  EXPECT_EQ(page->customTitleLabel()->text(), "沪深A股");
  ASSERT_NE(page->arrowIcon(), nullptr);

  auto titleButton = ui::test::findPath(*titleView, "Button");
  ASSERT_NE(titleButton, nullptr);
  ASSERT_TRUE(driver.tap(*titleButton));
  driver.advance(0.5);
  auto list = page->dropDownTitleView();
  EXPECT_FALSE(list->isHidden());
  EXPECT_FALSE(page->dropDownTitleOverlay()->isHidden());
  auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(ui::test::findPath(*list, "ScrollView"));
  ASSERT_NE(scroll, nullptr);
  // The list's 175 points less the 12-point inset.
  EXPECT_EQ(scroll->frame().size.height, 163);
  // Three rows of 44 points. That is less than the 163 visible points, so all the choices fit
  // without scrolling.
  EXPECT_EQ(scroll->contentSize().height, 132);

  ASSERT_NE(driver.findText("上证A股"), nullptr);
  // Each row's press feedback is the shared touch-feedback view, behind the row's content.
  const auto feedback = ui::test::findAll(*list, ui::test::Query::ofClass("SmartView"));
  ASSERT_EQ(feedback.size(), 3u);
  const auto pressed = feedback[1]->superview();
  ASSERT_NE(pressed, nullptr);
  // First among its siblings means drawn first, so the feedback lies under the row's text.
  EXPECT_EQ(pressed->superview()->subviews().front(), pressed);
  EXPECT_EQ(pressed->backgroundColor(), gfx::Color::clear());
  // The second row spans 44 to 88, so y 66 is its middle; x 68 is about half of the 137-point
  // width.
  ASSERT_TRUE(driver.tapAt(*scroll, {68, 44 + 22}));  // the second row
  // Must be checked before the clock advances, while the pressed colour is still on.
  EXPECT_NE(pressed->backgroundColor(), gfx::Color::clear()) << "painted while pressed";
  driver.advance(0.5);
  ASSERT_EQ(page->chosen.size(), 1u);
  EXPECT_EQ(page->chosen[0], (std::pair<int64_t, std::string>{1, "上证A股"}));
  EXPECT_TRUE(list->isHidden()) << "the page closed the list";

  // A tap beside the open list closes it.
  page->toggleDropDownViewHidden();
  driver.advance(0.5);
  ASSERT_FALSE(list->isHidden());
  ASSERT_TRUE(driver.tapAt(*page->dropDownTitleOverlay(), {20, 300}));
  driver.advance(0.5);
  EXPECT_TRUE(list->isHidden());
  // Closing by a tap outside reports no choice; the one entry is from the row tapped earlier.
  EXPECT_EQ(page->chosen.size(), 1u);

  // Without titles nothing opens.
  auto plain = CMViewController::create<YRKStockBaseViewController>();
  plain->setDropDownViewHidden(false);
  // With no titles the call returns before it touches the view, so it does not load the page as a
  // side effect.
  EXPECT_FALSE(plain->isViewLoaded());
}

TEST_F(StockBaseTest, MemoryWarningOffScreenDropsTheBarItemsAndTheRebuildRestoresThem) {
  auto page = showPage();
  page->addMarqueeView();
  page->customTitleView();
  post(kNetworkErrNotif, errInfo("网络异常"));
  ASSERT_NE(page->notificationView(), nullptr);
  // The page has to be covered first; its view is dropped on the warning because it is off screen.
  nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  driver.memoryWarning();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_EQ(page->customTitleLabel(), nullptr);
  EXPECT_EQ(page->notificationView(), nullptr);
  EXPECT_EQ(page->navigationItem().leftBarButtonItem(), nullptr);
  EXPECT_EQ(page->navigationItem().titleView(), nullptr);
  nav->popViewController(false);
  driver.runUntilIdle();
  // The title and the drop-down settings belong to the page and not to its view, so they outlive
  // the unload and the title view can be built from them again.
  ASSERT_NE(page->customTitleLabel(), nullptr);
  EXPECT_EQ(page->navigationItem().titleView(), page->customTitleView());
  EXPECT_EQ(page->view()->backgroundColor(), themeColor(19));
}

TEST_F(StockBaseTest, LoginRunsAtOnceForAUserAndAfterTheLoginPageOtherwise) {
  auto page = showPage();
  std::vector<std::shared_ptr<fnd::Object>> calls;
  auto record = [&](const std::shared_ptr<fnd::Object>& o) { calls.push_back(o); };

  user->logIn("quill");
  // With a user logged in, the completion has run by the time the call returns, with null for the
  // page, and nothing is pushed.
  page->doUserLoginWithCompletion(record);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], nullptr);
  EXPECT_EQ(nav->viewControllers().size(), 1u);

  user->user->clearUserInfo();
  page->doUserLoginWithCompletion(record);
  driver.advance(1);
  auto login = std::dynamic_pointer_cast<TestLoginPage>(nav->topViewController());
  ASSERT_NE(login, nullptr);
  // The login page is on top, but the completion is still waiting for the login to succeed.
  EXPECT_EQ(calls.size(), 1u);
  login->loginSucceeded();
  driver.runUntilIdle();
  ASSERT_EQ(calls.size(), 2u);
  // This time the completion receives the page on which the login was completed.
  EXPECT_EQ(calls[1], login);
  EXPECT_EQ(nav->topViewController(), login) << "the login page never pops itself";
  page->doUserLoginWithCompletion(nullptr);  // a nil completion is allowed
}

TEST_F(StockBaseTest, RotatePortraitAcceptsEveryOrientationAndPresentsInPortrait) {
  auto page = CMViewController::create<YRKStockBaseViewController>();
  EXPECT_EQ(page->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
  EXPECT_FALSE(page->shouldAutorotate());
  page->setRotatePortrait(true);
  EXPECT_EQ(page->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::All);
  EXPECT_TRUE(page->shouldAutorotate());
  EXPECT_EQ(page->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::Portrait)
      << "a valid orientation while the page turns back";
  // One finished turn clears the flag, whichever orientation it came from, so the page no longer
  // autorotates.
  page->didRotateFromInterfaceOrientation(ui::InterfaceOrientation::LandscapeLeft);
  EXPECT_FALSE(page->rotatePortrait());
}

TEST_F(StockBaseTest, NavigationBarMarqueeRunsOnlyWhileThePageIsOnScreen) {
  auto page = showPage();
  page->addMarqueeView();
  // One marquee serves all pages, so the state checked below is that of the shared object and not
  // of a copy belonging to this page.
  const auto& marquee = YRKMarqueeViewController::shareInstance();
  auto left = page->navigationItem().leftBarButtonItem();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(page->topTitleView(), nullptr);
  EXPECT_EQ(page->topTitleView()->superview(), left->customView());
  EXPECT_EQ(marquee->view()->superview(), page->topTitleView());
  EXPECT_EQ(marquee->view()->autoresizingMask(), ui::AutoresizingMask::FlexibleBottomMargin);
  ASSERT_EQ(marquee->items().size(), 2u);
  EXPECT_EQ(marquee->items()[0].objectAs<YRKStockListItem>()->code(), "SH000001");
  EXPECT_EQ(marquee->items()[1].objectAs<YRKStockListItem>()->name(), "创业板指");
  EXPECT_EQ(marquee->viewType(), 2);
  EXPECT_TRUE(marquee->isDataTimerRunning());

  // Covering the page must stop the shared marquee's data timer and also switch off the timer of
  // the page's own marquee view; popping back turns both on again.
  nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  EXPECT_FALSE(marquee->isDataTimerRunning());
  EXPECT_TRUE(marquee->timerForbid());
  EXPECT_FALSE(page->marquView()->timerEnable());
  nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_TRUE(marquee->isDataTimerRunning());
  EXPECT_TRUE(page->marquView()->timerEnable());
}

// The box of the navigation-bar marquee on a 375-point phone: as wide as the bar less 120 points,
// 5 points nearer the bar's left edge than the bar's own margin, and touchable to its right end.
// A page with the index marquee in its bar, built as the market tab and fund pages build it.
class MarqueeBarPage : public YRKStockBaseViewController {
  FND_CLASS(MarqueeBarPage)

 public:
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    // Added after the base has built the page, so the bar item is there before the first
    // appearance.
    addMarqueeView();
  }
};

TEST_F(StockBaseTest, NavigationBarMarqueeBoxKeepsItsWidthNearTheBarsEdgeAt375) {
  ui::Screen::setMetrics({375, 667}, 1);
  // The fixture's window was made for 320 points, so a new one is needed for the changed metrics.
  // TearDown restores the saved size.
  window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  window->makeKeyAndVisible();
  auto page = showPage<MarqueeBarPage>();
  const auto box = page->topTitleView();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->window(), nullptr);
  const auto bar = nav->navigationBar();
  const gfx::Rect inBar = box->convertRectToView(box->bounds(), bar.get());
  // The width is 375 - 120 = 255. The 33-point box is centred in the lowest 44 points of the bar,
  // (44 - 33) / 2 = 5.5 from their top, which holds even if the bar is taller than 44.
  EXPECT_EQ(inBar, (gfx::Rect{3, bar->bounds().height() - 44 + 5.5, 255, 33}));
  // Five points short of the right end. A hit test descends only through views that contain the
  // point, so a container narrower than the box would make this miss.
  const gfx::Point nearRightEnd = box->convertPointToView({250, 16}, window.get());
  auto hit = window->hitTest(nearRightEnd);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit == box || hit->isDescendantOf(box.get())) << hit->className();
}

// ---- pictures: the two base pages with their bars and the loading indicator, in both themes

class PlainPage : public CMViewController {
  FND_CLASS(PlainPage)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("资讯");
    auto label = std::make_shared<ui::Label>(gfx::Rect{16, 16, 288, 60});
    label->setText("两市成交额连续三日突破万亿，北向资金净流入");
    label->setNumberOfLines(2);
    label->setFont(gfx::Font::systemFont(16));
    view()->addSubview(label);
    // Weak, so that the theme callback does not keep the label alive.
    std::weak_ptr<ui::Label> weak = label;
    attachThemeChangeCallback(
        [this, weak](const fnd::Value&) {
          view()->setBackgroundColor(themeColor(19));
          if (auto l = weak.lock()) l->setTextColor(themeColor(12));
          if (auto theme = YRKProjectContext::sharedInstance().currentTheme())
            theme->setupNavigationStyleForViewCtrl(*this);
        },
        "bgcolor");
    UIViewController_HUD::initHUD(*this);
  }
};

TEST_F(StockBaseTest, GoldenPagesInBothThemes) {
  auto plain = showPage<PlainPage>();
  UIViewController_HUD::showHudWithAnimation(*plain, false);
  expectGolden("cm_page_hud_light.png");
  // The theme changes while the page is on screen, so the dark picture also checks that a live
  // change restyles the page and its indicator.
  themes().changeThemeWithIndex(0);
  expectGolden("cm_page_hud_dark.png");
  themes().changeThemeWithIndex(1);
  UIViewController_HUD::destroyHUD(*plain);

  auto page = showPage();
  post(kNetworkErrNotif, errInfo("网络异常，请检查您的网络！"));
  // A page starts with its list closed, so one toggle opens it. The picture then holds the error
  // bar, the list, the marquee and the tab bar together.
  page->toggleDropDownViewHidden();
  expectGolden("stock_page_light.png");
  themes().changeThemeWithIndex(0);
  expectGolden("stock_page_dark.png");
}

}  // namespace YRKStockBaseViewController_test
}  // namespace yrk
