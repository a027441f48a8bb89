// The navigation items: their places on the bar, their theme tints, and the base handlers
// (back, refresh, search, trade, edit, message centre) against pages that override them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMCommonTabBar.h"
#include "CMPopView.h"
#include "CMTipView.h"
#include "DLTestSupport.h"
#include "LoadingTestSupport.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIImage+Util.h"
#include "UIView+RedPointExt.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKPlaceholderPage.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace CustomNavigationItem_test {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// Takes the place of the application's services and writes each action down as text in one list,
// so that tests can check the order of calls as well as their arguments.
class RecordingServices : public CustomNavigationItemServices {
 public:
  void showLeftController(bool animated) override { calls.push_back(animated ? "left animated" : "left"); }
  void switchTabBarViewCtrlWithIndex(int64_t index) override { calls.push_back("tab " + std::to_string(index)); }
  void removeMaskViewUnderNavigationBar() override { calls.push_back("masks"); }
  // A fixed count that the red point test expects to see again. It is const and leaves no entry in
  // the list.
  int64_t leftMsgCount() const override { return 7; }
  // Only the type is noted; the view is left out, so tests compare the plain text "red point 1".
  void registRedPoint(const std::shared_ptr<ui::View>&, int64_t type) override {
    calls.push_back("red point " + std::to_string(type));
  }
  std::vector<std::string> calls;
};

// Overrides no hook, so presses on its items reach the base handlers. It also serves as the page
// underneath and as a page to cover another.
class PlainPage : public YRKStockBaseViewController {
  FND_CLASS(PlainPage)
};

// A page that overrides the search and refresh hooks.
class OwnHandlersPage : public YRKStockBaseViewController, public CustomNavigationItemHandlers {
  FND_CLASS(OwnHandlersPage)

 public:
  // Keeps the sender itself, so that a test can compare it with the button that was pressed.
  void handleSearchBtnPressed(const Sender& sender) override { searches.push_back(sender); }
  void handleRefreshBtnPressed(const Sender&) override { ++refreshes; }
  std::vector<Sender> searches;
  int refreshes = 0;
};

// A page that sets its bar items as it builds its views, as the stock pages do.
class ItemsPage : public YRKStockBaseViewController {
  FND_CLASS(ItemsPage)

 public:
  // Runs again when the page rebuilds its views after a memory warning, so items left over from
  // the first run would show up twice. The base call comes first, before any item is set.
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    CNI::setBackBtn(*this);
    CNI::setSearchBtnItem(*this);
    CNI::setRefreshBtnItem(*this);
  }
};

// Looks the colour up in the theme current at the time of the call, so after a theme switch it
// answers the new theme's colour; a colour the theme does not have comes back clear.
gfx::Color themeColor(uint64_t id) {
  return YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id).value_or(gfx::Color::clear());
}

// The colour of the most opaque pixel of an image (a tinted silhouette is one colour).
gfx::Color inkOf(const gfx::Image& image) {
  // The top byte is alpha. The strict comparison keeps the first of several equally opaque pixels,
  // and an image without any ink leaves best at 0.
  uint32_t best = 0;
  for (int y = 0; y < image.pixelHeight(); ++y)
    for (int x = 0; x < image.pixelWidth(); ++x)
      if ((image.pixelARGB(x, y) >> 24) > (best >> 24)) best = image.pixelARGB(x, y);
  const double a = (best >> 24) / 255.0;
  // A clear image has to leave here, as the next step divides by alpha.
  if (a == 0) return gfx::Color::clear();
  // The colour parts are stored multiplied by alpha, so dividing restores them: 0x80400000 has
  // alpha 128 and red 64, which gives a red of 64 / 128 = 0.5.
  return gfx::Color(((best >> 16) & 0xFF) / 255.0 / a, ((best >> 8) & 0xFF) / 255.0 / a, (best & 0xFF) / 255.0 / a);
}

// Alpha is not compared. The tolerance of 0.03, between 7 and 8 steps of 255, takes up the
// rounding of eight-bit parts that inkOf divides by alpha.
void expectColor(gfx::Color got, gfx::Color want) {
  EXPECT_NEAR(got.r, want.r, 0.03);
  EXPECT_NEAR(got.g, want.g, 0.03);
  EXPECT_NEAR(got.b, want.b, 0.03);
}

// Gives each test a 375 x 667 screen at scale 1, a fresh recorder installed as the services, and a
// way to show a page inside a navigation controller. Screen metrics and services are shared by the
// whole process, so TearDown has to put them back.
class CustomNavigationItemTest : public test::LoadingWindowTest {
 protected:
  CustomNavigationItemTest() : LoadingWindowTest({375, 667}) {}
  void SetUp() override {
    // Read before setMetrics overwrites them; TearDown restores these values for the tests that
    // follow.
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    LoadingWindowTest::SetUp();
    services = std::make_shared<RecordingServices>();
    CNI::setServices(services);
  }
  void TearDown() override {
    // The services are taken out first and the controller is let go before the base class ends its
    // own setup; the screen gets its old metrics last.
    CNI::setServices(nullptr);
    nav.reset();
    LoadingWindowTest::TearDown();
    ui::Screen::setMetrics(savedSize, savedScale);
  }
  // The page shown second in a navigation controller on the window (so back has a page to reach).
  template <class Page>
  std::shared_ptr<Page> show() {
    // The plain page becomes the root and settles before the tested page is pushed without
    // animation. The driver then runs until idle, so callers get a page whose views are built. The
    // controller is held in nav until TearDown.
    auto below = CMViewController::create<PlainPage>();
    auto page = CMViewController::create<Page>();
    nav = std::make_shared<ui::NavigationController>(below);
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
  // Answers null when the item's custom view is not a button.
  static std::shared_ptr<ui::Button> buttonOf(const ui::BarButtonItemPtr& item) {
    return std::dynamic_pointer_cast<ui::Button>(item->customView());
  }
  // Sends the release event straight to the button, without a touch travelling through the window.
  static void tapUp(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEvents::TouchUpInside); }

  gfx::Size savedSize;
  double savedScale = 1;
  std::shared_ptr<RecordingServices> services;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(CustomNavigationItemTest, RightItemsAppendAndNewsMoreReplacesThem) {
  auto page = show<PlainPage>();
  CNI::setSearchBtnItem(*page);
  CNI::setRefreshBtnItem(*page);
  // Items are listed in the order they were set, which is how the checks below tell search from
  // refresh.
  auto items = CNI::rightBarButtonItems(*page);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(buttonOf(items[1]), page->refreshBtn());
  EXPECT_EQ(buttonOf(items[0])->frame().size, (gfx::Size{30, 40}));
  EXPECT_EQ(buttonOf(items[0])->imageEdgeInsets().left, 5);
  ASSERT_TRUE(page->navigationItem().rightBarButtonItem());

  // The bar shows them from its edge inwards: the first item outermost.
  const auto container = page->navigationItem().rightBarButtonItem()->customView();
  ASSERT_TRUE(container);
  // The first item has the larger x: on the right side, the outer edge is the right one.
  EXPECT_GT(buttonOf(items[0])->frame().x(), buttonOf(items[1])->frame().x());

  CNI::setNewsMoreBtnItem(*page);
  // Down from two items to one, so this setter replaces the list where the two before it appended.
  EXPECT_EQ(CNI::rightBarButtonItems(*page).size(), 1u);

  // The search item between its fixed spaces, appended.
  CNI::setSearchSpecialBtnItem(*page);
  items = CNI::rightBarButtonItems(*page);
  // The news item that was there, plus three more: a space of -5, the search item and a space of
  // 15.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(std::dynamic_pointer_cast<CMFixedSpaceBarItem>(items[1])->width(), -5);
  EXPECT_TRUE(std::dynamic_pointer_cast<CMCommonTabBarItem>(items[2]->customView()));
  EXPECT_EQ(std::dynamic_pointer_cast<CMFixedSpaceBarItem>(items[3])->width(), 15);
}

// A memory warning takes the items of a page off screen off its bar; the page's rebuild sets them
// again, once each.
TEST_F(CustomNavigationItemTest, TheBarRebuiltAfterAMemoryWarningHoldsEachItemOnce) {
  auto page = show<ItemsPage>();
  ASSERT_EQ(CNI::rightBarButtonItems(*page).size(), 2u);
  // The page has to be covered first, because a memory warning drops the views only of a page that
  // is off screen.
  nav->pushViewController(CMViewController::create<PlainPage>(), false);
  driver.runUntilIdle();
  driver.memoryWarning();
  // Without this the rest would prove nothing: the views must really be gone for the pop below to
  // rebuild them.
  ASSERT_FALSE(page->isViewLoaded());
  EXPECT_TRUE(CNI::rightBarButtonItems(*page).empty());
  EXPECT_TRUE(CNI::leftBarButtonItems(*page).empty());

  // Going back builds the views anew, which runs loadUIData and sets the items a second time.
  nav->popViewController(false);
  driver.runUntilIdle();
  const auto right = CNI::rightBarButtonItems(*page);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(buttonOf(right[1]), page->refreshBtn());
  // The two are the space and the back button that setBackBtn puts on the left, as on the first
  // build.
  EXPECT_EQ(CNI::leftBarButtonItems(*page).size(), 2u);
  const auto onBar = page->navigationItem().rightBarButtonItem();
  ASSERT_TRUE(onBar && onBar->customView());
  EXPECT_EQ(onBar->customView()->subviews().size(), 2u) << "the bar shows the search and refresh buttons once";
}

TEST_F(CustomNavigationItemTest, LeftItemsAndTheMessageEntry) {
  auto page = show<PlainPage>();
  CNI::setBackBtn(*page);
  auto left = CNI::leftBarButtonItems(*page);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<CMFixedSpaceBarItem>(left[0])->width(), -15);
  EXPECT_EQ(buttonOf(left[1])->frame().size, (gfx::Size{40, 44}));

  CNI::setMsgEntryToLeft(*page);
  left = CNI::leftBarButtonItems(*page);
  // Still two, so the message entry took the place of the back button and its space; the width of
  // -10 in place of -15 shows that the space is new as well.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(std::dynamic_pointer_cast<CMFixedSpaceBarItem>(left[0])->width(), -10);
  auto entry = buttonOf(left[1]);
  EXPECT_EQ(page->leftMenuButton(), entry);
  // Comparing the whole list also shows that setting the back button called no service.
  EXPECT_EQ(services->calls, std::vector<std::string>{"red point 1"});
  auto point = std::dynamic_pointer_cast<RedNoticePointView>(entry->viewWithTag(RedNoticePointView::kTag));
  ASSERT_TRUE(point);
  EXPECT_EQ(point->frame(), (gfx::Rect{26, 6, 14, 14}));
  // The delegate is called by hand, in place of a real red point update. The count it sets comes
  // from leftMsgCount of the recorder.
  point->rpDelegate()->RedPoint(*point, false);
  EXPECT_EQ(point->count(), 7);
  tapUp(*entry);
  EXPECT_EQ(services->calls.back(), "left animated");

  CNI::setSettingBtnItemToLeft(*page);
  // The setting item replaces both earlier items and brings no space of its own.
  EXPECT_EQ(CNI::leftBarButtonItems(*page).size(), 1u);
}

TEST_F(CustomNavigationItemTest, BackPopsAndClosesTheMoreMenuAndPopView) {
  auto page = show<PlainPage>();
  CNI::setBackBtn(*page);
  CNI::setMenuBtnItem(*page);
  auto menu = std::make_shared<ui::View>(window->bounds());
  // The back handler finds the menu by this tag, so a plain view is enough to stand for it.
  menu->setTag(CNI::kMoreMenuTag);
  window->addSubview(menu);
  // An open pop view, tagged as the page that opened it tags it.
  auto pop = std::make_shared<CMPopView>(gfx::Rect{}, nullptr, 120.0, std::vector<std::string>{"分享", "刷新"},
                                         buttonOf(CNI::rightBarButtonItems(*page)[0]));
  pop->show();
  pop->setTag(CNI::kPopViewTag);
  // Gives the pop view time to open, so that the press below meets a finished one.
  driver.advance(1);
  ASSERT_TRUE(window->viewWithTag(CNI::kPopViewTag));
  // Index 1, because index 0 holds the fixed space in front of the back button.
  tapUp(*buttonOf(CNI::leftBarButtonItems(*page)[1]));
  driver.advance(1);
  // The tested page was popped, which leaves the plain page underneath.
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  EXPECT_FALSE(menu->superview());
  EXPECT_FALSE(window->viewWithTag(CNI::kPopViewTag));
  EXPECT_FALSE(window->viewWithTag(CMPopView::kContainerTag)) << "the pop view closed itself, container and all";
}

TEST_F(CustomNavigationItemTest, RefreshSpinsForFiveAndAHalfSeconds) {
  auto page = show<PlainPage>();
  CNI::setRefreshBtnItem(*page);
  auto button = page->refreshBtn();
  tapUp(*button);
  driver.runUntilIdle();
  EXPECT_FALSE(button->isEnabled());
  // Looks for the activity indicator among the button's subviews; a button without one counts as
  // not spinning.
  auto spinning = [&] {
    for (const auto& v : button->subviews())
      if (auto indicator = std::dynamic_pointer_cast<ui::ActivityIndicator>(v)) return indicator->isAnimating();
    return false;
  };
  EXPECT_TRUE(spinning());
  // The two steps bracket the end: at 5.4 seconds the button is still disabled, at 5.6 it is
  // enabled again.
  driver.advance(5.4);
  EXPECT_FALSE(button->isEnabled());
  driver.advance(0.2);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(spinning());

  // Off screen the button keeps its state.
  window->setHidden(true);
  // Hiding the window and removing its root takes the page off screen. The animation call then has
  // to leave the button enabled, since a button disabled there would show that it had started.
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
  CNI::startRefreshAnimation(*page);
  driver.runUntilIdle();
  EXPECT_TRUE(button->isEnabled());
}

// The application's refresh start and end reach the visible page's refresh button.
TEST_F(CustomNavigationItemTest, ProjectContextRunsTheVisiblePagesRefreshAnimation) {
  auto page = show<PlainPage>();
  CNI::setRefreshBtnItem(*page);
  auto& context = YRKProjectContext::sharedInstance();
  // The context acts on the page it takes to be visible, so the test stops here if that is another
  // one.
  ASSERT_EQ(context.currentVisibleViewControler(), page);
  context.processRefreshStart();
  driver.runUntilIdle();
  EXPECT_FALSE(page->refreshBtn()->isEnabled());
  context.processRefreshEnd();
  // The button comes back within 0.6 seconds of the end call, well before the 5.5 seconds that a
  // press would take.
  driver.advance(0.6);
  EXPECT_TRUE(page->refreshBtn()->isEnabled());
}

TEST_F(CustomNavigationItemTest, BaseHandlersOpenTheirPages) {
  auto page = show<PlainPage>();
  CNI::setSearchBtnItem(*page);
  CNI::setTradeBtnItem(*page);
  CNI::setEditBtnItem(*page);
  CNI::setNewSearchBtnItem(*page);
  const auto items = CNI::rightBarButtonItems(*page);
  // In the order they were set: search, trade, edit, new search. The indexes used below rely on
  // it.
  ASSERT_EQ(items.size(), 4u);
  auto menu = std::make_shared<ui::View>();
  menu->setTag(CNI::kMoreMenuTag);
  window->addSubview(menu);

  tapUp(*buttonOf(items[1]));  // trade
  // The list holds this one entry, so setting the four items called no service, and the trade
  // press switches to tab 3.
  EXPECT_EQ(services->calls, std::vector<std::string>{"tab 3"});
  EXPECT_FALSE(menu->superview());

  tapUp(*buttonOf(items[2]));  // edit
  driver.advance(1);
  EXPECT_EQ(services->calls.back(), "masks");
  // The page underneath, the tested page and the edit page just pushed.
  ASSERT_EQ(nav->viewControllers().size(), 3u);
  // No edit page registered here: the placeholder under its name.
  auto edit = std::dynamic_pointer_cast<YRKPlaceholderPage>(nav->topViewController());
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->pageName(), "YRKSelfStockEditViewController");
  // Brings the tested page back to the top before its search button is pressed.
  nav->popViewController(false);
  driver.runUntilIdle();

  tapUp(*buttonOf(items[0]));  // search
  driver.advance(1);
  // The navigation controller holding the page presents for it.
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  auto search = std::dynamic_pointer_cast<YRKPlaceholderPage>(presented->topViewController());
  ASSERT_TRUE(search);
  EXPECT_EQ(search->pageName(), "YRKSearchViewController");
}

TEST_F(CustomNavigationItemTest, APageThatOverridesAHookGetsItsOwn) {
  auto page = show<OwnHandlersPage>();
  CNI::setSearchBtnItem(*page);
  CNI::setRefreshBtnItem(*page);
  const auto items = CNI::rightBarButtonItems(*page);
  tapUp(*buttonOf(items[0]));
  tapUp(*page->refreshBtn());
  driver.advance(1);
  ASSERT_EQ(page->searches.size(), 1u);
  // The hook receives the very button that was pressed.
  EXPECT_EQ(page->searches[0], buttonOf(items[0]));
  EXPECT_EQ(page->refreshes, 1);
  EXPECT_FALSE(nav->presentedViewController());
  // The page's own refresh hook ran in place of the base handler, so nothing disabled the button
  // or started the spin.
  EXPECT_TRUE(page->refreshBtn()->isEnabled());
}

TEST_F(CustomNavigationItemTest, TabStyleItemSelectsWhilePressed) {
  auto page = show<OwnHandlersPage>();
  CNI::setSearchSpecialBtnItem(*page);
  // Index 1 is the item itself; index 0 is the space in front of it.
  auto item = std::dynamic_pointer_cast<CMCommonTabBarItem>(CNI::rightBarButtonItems(*page)[1]->customView());
  ASSERT_TRUE(item);
  expectColor(*item->labelTitleColor(), themeColor(CNI::kItemColorID));
  item->handleBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchDown);
  // Selected only between press and release; the release also runs the search hook, which the last
  // check counts.
  EXPECT_TRUE(item->selected());
  item->handleBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_FALSE(item->selected());
  EXPECT_EQ(page->searches.size(), 1u);
}

TEST_F(CustomNavigationItemTest, NullItemOnlyOnTheLargePhone) {
  auto page = show<PlainPage>();
  CNI::setSearchBtnItem(*page);
  CNI::setNullBtn(*page);
  // At a width of 375 the call adds nothing, and the search item stays alone.
  EXPECT_EQ(CNI::rightBarButtonItems(*page).size(), 1u);
  // The same page is asked again with new metrics, so the width is read at the time of the call.
  // TearDown puts the old metrics back.
  ui::Screen::setMetrics({414, 736}, 1);
  CNI::setNullBtn(*page);
  const auto items = CNI::rightBarButtonItems(*page);
  ASSERT_EQ(items.size(), 2u);
  // The first button has no size, while a search button is 30 x 40, so the null item and its space
  // of -15 have replaced the search item.
  EXPECT_EQ(buttonOf(items[0])->frame().size, (gfx::Size{0, 0}));
  EXPECT_EQ(std::dynamic_pointer_cast<CMFixedSpaceBarItem>(items[1])->width(), -15);
}

TEST_F(CustomNavigationItemTest, ThemeChangesRetintTheButtons) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared, so the starting theme is kept and set again at the end of the
  // test.
  const uint64_t start = themes.themeIndex();
  auto page = show<PlainPage>();
  CNI::setBackBtn(*page);
  CNI::setMsgEntryToLeft(*page);
  CNI::setMenuBtnItem(*page);
  const std::vector<std::shared_ptr<ui::Button>> buttons = {buttonOf(CNI::leftBarButtonItems(*page)[1]),
                                                            page->leftMenuButton(),
                                                            buttonOf(CNI::rightBarButtonItems(*page)[0])};
  for (const auto& b : buttons) expectColor(inkOf(b->imageForState(ui::ControlState::Normal)), themeColor(CNI::kItemColorID));
  // Colour 203 is the same in both themes here, so the pictures are made black first: a switch
  // must paint them in the item colour again.
  const gfx::Color black(0, 0, 0);
  for (const auto& b : buttons) b->setImage(UIImage_Util::fillImageWithColor(b->imageForState(ui::ControlState::Normal), black));
  // Confirms that the repainting took hold; otherwise the check after the switch could pass on the
  // old pictures.
  expectColor(inkOf(buttons[0]->imageForState(ui::ControlState::Normal)), black);
  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  // Nothing but the theme switch has touched the pictures since they were made black, so the item
  // colour here shows that the switch repainted them.
  for (const auto& b : buttons) expectColor(inkOf(b->imageForState(ui::ControlState::Normal)), themeColor(CNI::kItemColorID));
  themes.changeThemeWithIndex(start);
}

TEST_F(CustomNavigationItemTest, PublicMessageTipHidesAfterItsTime) {
  auto& manager = YRKPublicMsgManager::sharedInstance();
  manager.setPublicTitle("今晚系统升级");
  auto page = show<PlainPage>();
  CNI::showPublicMsgViewWithAnimation(*page, true, 3);  // no message entry: skipped
  EXPECT_FALSE(nav->view()->viewWithTag(CNI::kPublicMsgTipTag));

  // The tip needs the message entry on the bar, so the same call that was skipped above now shows
  // it.
  CNI::setMsgEntryToLeft(*page);
  // Sets up the state of a waiting message, all of which the tip has to clear when its time is up.
  manager.setLastDate(1000.0);
  manager.setIsNeedShow(true);
  manager.setIsExist(true);
  test::LogCapture log;
  CNI::showPublicMsgViewWithAnimation(*page, true, 3);
  auto tip = std::dynamic_pointer_cast<CMTipView>(nav->view()->viewWithTag(CNI::kPublicMsgTipTag));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->frame().width(), nav->navigationBar()->frame().width());
  // Checked just before and just after the 3 seconds, at 2.9 and 3.1, so the state must change
  // when the time is up and not when the tip is shown.
  driver.advance(2.9);
  EXPECT_TRUE(manager.isExist());
  driver.advance(0.2);
  EXPECT_FALSE(manager.lastDate().has_value());
  EXPECT_FALSE(manager.isNeedShow());
  EXPECT_FALSE(manager.isExist());
  EXPECT_NE(log.text().find("remove  lastdate 1000"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("cmtipview remove"), std::string::npos);
  // Checked before the second run, as the same capture goes on collecting and that run does log
  // this text.
  EXPECT_EQ(log.text().find("cmtipview not exist"), std::string::npos);
  // The state is cleared at once, but the view is given a little longer to leave the screen.
  driver.advance(2);
  EXPECT_FALSE(nav->view()->viewWithTag(CNI::kPublicMsgTipTag));

  // The tip removed meanwhile: the manager keeps its state.
  manager.setIsExist(true);
  CNI::showPublicMsgViewWithAnimation(*page, false, 3);
  // Removed by hand before its time, so when the 3 seconds end no tip is found, the other message
  // is logged and isExist stays true.
  nav->view()->viewWithTag(CNI::kPublicMsgTipTag)->removeFromSuperview();
  driver.advance(4);
  EXPECT_TRUE(manager.isExist());
  EXPECT_NE(log.text().find("cmtipview not exist"), std::string::npos);
  // The manager is shared, so the flag this run left set is cleared for later tests.
  manager.setIsExist(false);
}

}  // namespace CustomNavigationItem_test
}  // namespace yrk
