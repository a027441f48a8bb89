// The lottery base page: the account's binding before a lottery page opens (a bound user goes on
// at once, a binding that fails says so and goes nowhere, one that succeeds goes on); the page's
// area, tab bar, menus over the window, alerts, calls, bar buttons and page jumps.
#include "YRKLotteryBaseViewController.h"

#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "Foundation/RunLoop.h"
#include "SegmentButton.h"
#include "UIKit/AlertView.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTIntroMenuView.h"
#include "YRKLTRequestOrderData.h"
#include "YRKProjectContext.h"
#include "testing/YRKLoginCallbackPageTestSupport.h"

namespace yrk {
namespace YRKLotteryBase_test {

TEST(LotteryBinding, BoundGoesOnFailedSaysSoBoundNowGoesOn) {
  fnd::ScopedVirtualClock clock;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  // The binder is static and outlives the test. A destructor clears it so that it also goes when
  // the ASSERT below ends the test early, since the installed functions refer to this test's local
  // variables.
  struct Reset {
    ~Reset() { YRKLotteryBaseViewController::setBinder(nullptr); }
  } reset;
  auto page = CMViewController::create<YRKLotteryBaseViewController>();
  int done = 0, binds = 0;
  bool fail = false;
  bool bound = true;
  YRKLotteryBaseViewController::setBinder(
      [&](const std::string&, const std::string&, std::function<void(const DLErrorPtr&)> answer) {
        ++binds;
        // The error's localized description is the part of the failure that the toast repeats
        // after its fixed opening words.
        answer(fail ? DLError::make("bind", 1, fnd::Value::dictionary({{kNSLocalizedDescriptionKey, "账户不存在"}})) : nullptr);
      },
      [&] { return bound; });
  // No run-loop turn comes between this call and its check: for a bound user the completion has to
  // run before the call returns.
  page->bindLotteryAccountWithCompletion([&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(binds, 0) << "a bound user is not bound again";

  bound = false;
  fail = true;
  page->bindLotteryAccountWithCompletion([&] { ++done; });
  fnd::RunLoop::main().runUntilIdle();
  // Still 1 from the first call, so the failed binding did not run its completion.
  EXPECT_EQ(done, 1);
  ASSERT_FALSE(ui::ToastCenter::shared().shownTexts().empty());
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "登录失败,请稍后再试:账户不存在");

  fail = false;
  page->bindLotteryAccountWithCompletion([&] { ++done; });
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(done, 2);
  // Toasts and registered windows are held process-wide, so they are cleared here to keep them out
  // of the next test.
  ui::ToastCenter::shared().clear();
  window.reset();
  ui::WindowRegistry::shared().reset();
}

}  // namespace YRKLotteryBase_test
}  // namespace yrk

namespace yrk {
namespace YRKLotteryBasePage_test {

// Stands in for the app's shell. It supplies the tab bar and the login page that the base page
// asks for, and records the addresses it is told to open, so nothing leaves the test.
class Shell : public YRKProjectShell {
 public:
  // One view for all pages, as in the app. It starts at y 0, so finding it at the bottom later
  // proves that a page moved it.
  std::shared_ptr<ui::View> lotteryTabBar = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 49});
  std::vector<std::string> opened;
  std::shared_ptr<ui::View> tabBarView(int32_t module) const override {
    // Only the lottery module has a bar here, which is why SetUp makes that module current.
    return module == YRKProjectContext::kModuleLottery ? lotteryTabBar : nullptr;
  }
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    return CMViewController::create<test::TestLoginPage>();
  }
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Records which step the pay jump took, and with which service type, in call order. Both page
// makers return a plain page rather than null, because null means there is nothing to open.
class PayPages : public YRKLTPayPages {
 public:
  std::vector<std::string> calls;
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>&, int64_t service,
                                                        const std::shared_ptr<ui::ViewController>&) override {
    calls.push_back("joint " + std::to_string(service));
    return std::make_shared<ui::ViewController>();
  }
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>&, int64_t service,
                                                  const std::shared_ptr<ui::ViewController>&) override {
    calls.push_back("payment " + std::to_string(service));
    return std::make_shared<ui::ViewController>();
  }
  void beginPay() override { calls.push_back("beginPay"); }
};

class GamePage : public YRKLotteryBaseViewController {
  FND_CLASS(GamePage)
};
// Two levels below the base page, so the lookup by class name can be tried with an exact class and
// with a superclass.
class BetPage : public GamePage {
  FND_CLASS(BetPage)
};

// Members are built in the order they are declared, so the virtual clock is in place before the
// window and goes after it. TearDown runs before any of them is destroyed.
class LotteryBasePage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each registration names the superclass as well. The search by class name needs that link to
    // accept a BetPage when asked for a GamePage.
    fnd::ClassRegistry::shared().add<GamePage, YRKLotteryBaseViewController>();
    fnd::ClassRegistry::shared().add<BetPage, GamePage>();
    YRKProjectContext::sharedInstance().setShell(shell);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // By now the test body's locals are gone, and the installed binder still refers to them, so it
    // must be dropped here. The other settings are shared by the whole process and go back to
    // their defaults for the next test.
    YRKLotteryBaseViewController::setBinder(nullptr);
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    fnd::Device::current().setProfile(fnd::DeviceProfile{});
    ui::ToastCenter::shared().clear();
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  // A page as the root of a navigation controller on the window.
  template <class Page = GamePage>
  std::shared_ptr<Page> shownPage(bool tabBar) {
    auto page = CMViewController::create<Page>();
    // Set before the page goes on the window, so the choice already holds at its first appearance.
    page->setShowTabBar(tabBar);
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    // Lets the work queued by showing the page finish, so that tests start from a settled page.
    fnd::RunLoop::main().runUntilIdle();
    return page;
  }
  fnd::ScopedVirtualClock clock;
  test::ScopedUserManagement user;
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(LotteryBasePage, WhiteViewLotteryTabBarAtTheBottomAndTheVisibleArea) {
  auto page = shownPage(true);
  // A fixed full-window frame gives the sums below known numbers: the bar's top is 568 - 49 = 519,
  // the visible height is 455 with the bar and 504 once it is hidden.
  page->view()->setFrame({0, 0, 320, 568});
  page->loadToolView();
  EXPECT_EQ(page->view()->backgroundColor(), gfx::Color::white());
  EXPECT_EQ(shell->lotteryTabBar->superview().get(), page->view().get());
  EXPECT_DOUBLE_EQ(shell->lotteryTabBar->frame().origin.y, 568 - 49);
  EXPECT_DOUBLE_EQ(page->visibleRect().size.height, 568 - 44 - 49 - 20);
  shell->lotteryTabBar->setHidden(true);
  EXPECT_DOUBLE_EQ(page->visibleRect().size.height, 568 - 44 - 20);

  auto plain = CMViewController::create<GamePage>();
  // This page is never shown, so its view is asked for first, for the effect of the call alone.
  plain->view();
  plain->loadToolView();
  EXPECT_EQ(shell->lotteryTabBar->superview().get(), page->view().get()) << "a page without the tab bar leaves it";

  EXPECT_EQ(page->lastRefreshTime(), 0);
  page->refreshData(fnd::Value::dictionary({{"forceRefresh", true}}));
  // Exact equality works because the clock is virtual and does not move between the stamp and this
  // read.
  EXPECT_EQ(page->lastRefreshTime(), fnd::Clock::wall());
  page->setIsLoadingData(true);
  // The handler is called directly, with an empty message: the flag is cleared even when the
  // message carries no reply object.
  page->handle_vcMsgCenterProcess(fnd::Notification{page->objectTag(), nullptr, fnd::Value::dictionary()});
  EXPECT_FALSE(page->isLoadingData()) << "any reply message of the page ends its loading";
}

TEST_F(LotteryBasePage, MenusOverTheWindowGoOnATouchOutsideThemOnly) {
  auto page = shownPage(false);
  auto menu = std::make_shared<ui::View>(gfx::Rect{100, 100, 120, 160});
  page->addTitlePopMenuToTouchView(menu);
  // Looked up on the window and not in the page's view, because the layer belongs to the window.
  auto layer = window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->frame(), window->bounds());
  ui::test::Driver driver;
  // The menu covers x 100 to 220 and y 100 to 260, so this point is on it, while (20, 400) below
  // meets only the layer.
  driver.tapAt(*window, {150, 150});
  EXPECT_TRUE(window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag)) << "a touch on the menu keeps it";
  driver.tapAt(*window, {20, 400});
  EXPECT_FALSE(window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag));

  page->addYRKLTIntroMenuViewToTouchView(std::make_shared<ui::View>(gfx::Rect{174, 57, 141, 163}));
  auto other = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
  // The test tags a view by hand to stand for the third kind of layer. The title menu's layer is
  // already gone at this point, so the call must also cope with a missing one.
  other->setTag(YRKLotteryBaseViewController::kOtherTouchTag);
  window->addSubview(other);
  page->removeTouchView();
  EXPECT_FALSE(window->viewWithTag(YRKLotteryBaseViewController::kIntroMenuTouchTag));
  EXPECT_FALSE(window->viewWithTag(YRKLotteryBaseViewController::kOtherTouchTag));
}

TEST_F(LotteryBasePage, AlertsAndTelephoneCalls) {
  auto page = shownPage(false);
  // The empty second title is what leaves the alert with its cancel button alone.
  auto single = page->showAlterWith("余额不足", "确定", "", 7);
  EXPECT_EQ(single->title(), "提示");
  EXPECT_EQ(single->numberOfButtons(), 1);
  EXPECT_EQ(single->tag(), 7);
  single->dismissWithClickedButtonIndex(0, false);
  auto two = page->showAlterWith("确认投注?", "取消", "确定", 8);
  EXPECT_EQ(two->numberOfButtons(), 2);
  EXPECT_EQ(two->buttonTitleAtIndex(1), "确定");
  two->dismissWithClickedButtonIndex(0, false);

  // The number keeps only what a telephone number holds: no other address can ride in it.
  page->CallPhone("400-820 8888\n@evil.example/x?a=1");
  // Stops the test here when nothing was opened, since the next line reads the first entry.
  ASSERT_EQ(shell->opened.size(), 1u);
  EXPECT_EQ(shell->opened[0], "tel:400-8208888");

  fnd::DeviceProfile pad;
  pad.model = "iPad";
  fnd::Device::current().setProfile(pad);
  page->CallPhone("10086");
  EXPECT_EQ(shell->opened.size(), 1u) << "nothing dialled on a device without a phone";
  ui::test::Driver driver;
  // Gives the alert time to come up on the virtual clock before the driver looks for it.
  driver.advance(0.5);
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_TRUE(driver.answerAlert("确定"));
}

TEST_F(LotteryBasePage, PopsToTheLowestPageOfAClassOrItsSubclasses) {
  // The root is deliberately of the base class. Were it a GamePage, the last search would stop at
  // the root instead of at the second page.
  auto root = shownPage<YRKLotteryBaseViewController>(false);
  auto game = CMViewController::create<GamePage>();
  auto bet = CMViewController::create<BetPage>();
  auto top = CMViewController::create<BetPage>();
  for (const auto& p : {std::static_pointer_cast<ui::ViewController>(game), std::static_pointer_cast<ui::ViewController>(bet),
                        std::static_pointer_cast<ui::ViewController>(top)})
    nav->pushViewController(p, false);
  // A name that matches no page returns null and leaves all four pages on the stack.
  EXPECT_FALSE(top->popToTargetControllerByName("YRKLTPaymentViewController", false));
  EXPECT_EQ(nav->viewControllers().size(), 4u);
  // Two pages of this class are on the stack. The search runs from the bottom, so it finds the
  // lower one and pops only the top page.
  EXPECT_EQ(top->popToTargetControllerByName("BetPage", false), bet);
  // Asked through bet, because top has left the navigation stack. Both remaining game pages match
  // the name, and the lower one wins.
  EXPECT_EQ(bet->popToTargetControllerByName("GamePage", false), game) << "a base class's name finds its lowest subclass page";
  EXPECT_EQ(nav->topViewController(), game);
}

TEST_F(LotteryBasePage, LoginBindsBeforeTheActionAndPaymentGoesByBuyTypeAndPassword) {
  auto page = shownPage(false);
  int done = 0, binds = 0;
  bool bound = false, fail = false;
  YRKLotteryBaseViewController::setBinder(
      [&](const std::string&, const std::string&, std::function<void(const DLErrorPtr&)> answer) {
        ++binds;
        // This error has no description, unlike the ones in the other binding tests. The toast
        // expected below is a fixed text that needs none.
        answer(fail ? DLError::make("bind", 1, fnd::Value::dictionary()) : nullptr);
        // A successful binding makes the bound check answer true from then on, which is what lets
        // the second call go straight through.
        if (!fail) bound = true;
      },
      [&] { return bound; });

  // Nobody logged in: the login page, then the binding, then the action.
  page->doLotteryLoginWithCompletion([&] { ++done; });
  auto login = std::dynamic_pointer_cast<test::TestLoginPage>(nav->topViewController());
  ASSERT_TRUE(login);
  // The account is logged in before the login page reports success, because the binding that
  // follows works with the stored user name and password.
  user.logIn("quill_demo");
  login->loginSucceeded();
  ui::test::Driver driver;
  driver.advance(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(binds, 1);
  EXPECT_EQ(nav->topViewController(), page) << "the login page goes once logged in and bound";

  // Logged in and bound: at once, nothing shown, nothing asked.
  page->doLotteryLoginWithCompletion([&] { ++done; });
  // Checked without running the loop, so the action must have run inside the call.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(binds, 1);
  EXPECT_FALSE(ui::ProgressHUD::HUDForView(*page->view()));

  // Logged in, not bound, binding fails: the indicator goes, the action does not run.
  bound = false;
  fail = true;
  page->doLotteryLoginWithCompletion([&] { ++done; });
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(done, 2);
  // A user already logged in gets this text. When the binding follows a login on the login page,
  // the toast is the one with the error's description, as the next test shows.
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "当前无法获取到澄彩id,请稍后再试");

  auto pages = std::make_shared<PayPages>();
  YRKLotteryBaseViewController::setPayPages(pages);
  auto order = std::make_shared<YRKLTRequestOrderData>();
  // Buy type 0 takes the shared payment page, and 200 is passed through to it as the service type.
  page->jumpToNextPayController(order, 200, 0, page);
  driver.advance(1);
  EXPECT_EQ(pages->calls, (std::vector<std::string>{"payment 200"}));
  EXPECT_EQ(nav->viewControllers().size(), 2u) << "no payment password: the payment page shows";
  // Back to the root alone, so that the next count of pages shows whether anything was pushed.
  nav->popToRootViewController(false);
  driver.advance(1);
  user.user->setPayPassword("123456");
  page->jumpToNextPayController(order, 200, 0, page);
  // Only the last call is compared: the payment page is still asked for with the order, and then
  // told to pay unseen.
  EXPECT_EQ(pages->calls.back(), "beginPay");
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "with a payment password it pays without a page";
  // Buy type 1 goes to the joint page although a payment password is held. The bound flag is still
  // false from the failed binding above, so being logged in is enough for this jump.
  page->jumpToNextPayController(order, 208, 1, page);
  driver.advance(1);
  EXPECT_EQ(pages->calls.back(), "joint 208");
  EXPECT_EQ(nav->viewControllers().size(), 2u);
}

// Logged in on the login page, but the binding fails: the login page still goes, the toast says
// why, and the action does not run.
TEST_F(LotteryBasePage, AFailedBindingAfterTheLoginTakesTheLoginPageAwayAndSaysWhy) {
  auto page = shownPage(false);
  int done = 0;
  YRKLotteryBaseViewController::setBinder(
      [](const std::string&, const std::string&, std::function<void(const DLErrorPtr&)> answer) {
        answer(DLError::make("bind", 1, fnd::Value::dictionary({{kNSLocalizedDescriptionKey, "账户不存在"}})));
      },
      [] { return false; });
  page->doLotteryLoginWithCompletion([&] { ++done; });
  auto login = std::dynamic_pointer_cast<test::TestLoginPage>(nav->topViewController());
  ASSERT_TRUE(login);
  user.logIn("quill_demo");
  login->loginSucceeded();
  ui::test::Driver driver;
  driver.advance(1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(nav->topViewController(), page);
  ASSERT_FALSE(ui::ToastCenter::shared().shownTexts().empty());
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "登录失败,请稍后再试:账户不存在");
}

TEST_F(LotteryBasePage, BarSegmentsOfTitlesOrPicturesAndTheMoreButton) {
  auto page = shownPage(false);
  // The tags decide the number of segments: two titles without tags still give no button.
  EXPECT_FALSE(page->loadNavBarItem({"单关", "过关"}, {}, {44, 30}, nullptr)) << "no tags, no button";
  EXPECT_FALSE(page->loadNavBarItemWithBackImgs({}, {}, {}, {44, 30}, nullptr));
  std::vector<int64_t> tapped;
  auto item = page->loadNavBarItem({"单关", "过关"}, {7, 8}, {44, 30}, [&](ui::Button& b) { tapped.push_back(b.tag()); });
  ASSERT_TRUE(item);
  auto bar = std::dynamic_pointer_cast<SegmentButton>(item->customView());
  ASSERT_TRUE(bar);
  // Two segments of 44 each.
  EXPECT_DOUBLE_EQ(bar->frame().width(), 88);
  ASSERT_EQ(bar->segments().size(), 2u);
  // Sends the event to the second segment, so the action must receive the button tagged 8 and no
  // other.
  bar->segments()[1]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(tapped, (std::vector<int64_t>{8}));

  class MorePage : public GamePage {
   public:
    int more = 0;
    void moreClick(ui::Control&) override { ++more; }
  };
  auto more = CMViewController::create<MorePage>();
  // Empty pictures are enough, because the button's size is fixed and does not come from the
  // image.
  auto button = std::dynamic_pointer_cast<ui::Button>(more->getNavBarRightMenuImageBtn(gfx::Image(), gfx::Image())->customView());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->frame(), (gfx::Rect{0, 0, 46, 30}));
  button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(more->more, 1);

  // The game's more button on the bar opens the menu of the game's further pages over the window.
  auto game = CMViewController::create<GamePage>();
  auto gameMore = game->getNavRightMenuImageBtn();
  ASSERT_TRUE(gameMore && gameMore->customView());
  EXPECT_EQ(gameMore->customView()->frame(), (gfx::Rect{0, 0, 46, 30}));
  EXPECT_FALSE(std::dynamic_pointer_cast<ui::Button>(gameMore->customView())->currentImage().isNull());
  // The driver taps a view where it lies on the window, so the button has to sit on the bar of a
  // page that is shown.
  game->navigationItem().setRightBarButtonItem(gameMore);
  nav->pushViewController(game, false);
  ui::test::Driver driver;
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*gameMore->customView()));
  auto layer = window->viewWithTag(YRKLotteryBaseViewController::kIntroMenuTouchTag);
  ASSERT_TRUE(layer && !layer->subviews().empty());
  auto menu = std::dynamic_pointer_cast<YRKLTIntroMenuView>(layer->subviews().front());
  ASSERT_TRUE(menu);
  // The order matters as well as the titles, because a choice is reported to the page by its
  // index.
  EXPECT_EQ(menu->itemsArray(), (std::vector<std::string>{"参与合买", "历史走势", "玩法介绍"}));
  // Measured from the screen's width, not from the test window's 320.
  EXPECT_DOUBLE_EQ(menu->frame().origin.x, ui::Screen::main().bounds().width() - 146);
  // The layer hangs on the window and would outlive the page, so it is removed by hand.
  game->removeTouchView();

  EXPECT_EQ(game->preferredStatusBarStyle(), ui::StatusBarStyle::LightContent);
}

}  // namespace YRKLotteryBasePage_test
}  // namespace yrk
