// The coin reward overlay: what a tap and the exchange button do for a guest and for a logged-in
// user, the rolling count, and how it looks once at rest.
#include "YRKGetHVCoinsView.h"

#include <gtest/gtest.h>

#include <memory>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "CMViewController.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKGetHVCoinsView_test {

// A page with nothing but a title, used both as the root and as the page the exchange test pushes
// on top of it.
class CoinHome : public CMViewController {
  FND_CLASS(CoinHome)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("首页");
  }
};

// Answers every index with the same nav, so code that asks the project shell for a navigation
// controller gets the one the tests inspect.
class CoinShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
};

class CoinOverlayTest : public ::testing::Test {
 protected:
  // The shell and the shop opener are in place before the window is shown, since the exchange goes
  // through them.
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    shell->nav = std::make_shared<ui::NavigationController>(CMViewController::create<CoinHome>());
    YRKProjectContext::sharedInstance().setShell(shell);
    // As the account pages install it in the program.
    YRKGetHVCoinsView::setShopOpener([](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); });
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
  }
  // The root is detached and the queue drained while the shell is still installed, so work left
  // over from a page still finds it; the shared registries are reset last and the next test starts
  // empty.
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }

  // The 0.1 s step is enough to put the overlay on screen but ends before the roll does, which is
  // what lets a test see an unfinished number.
  std::shared_ptr<YRKGetHVCoinsView> show(int64_t coins) {
    auto overlay = YRKGetHVCoinsView::coinViewWithCoins(coins);
    overlay->bindOverlayTapped([this] { ++taps; });
    overlay->show();
    driver.advance(0.1);
    return overlay;
  }

  // Declared first, so it is built before the driver and the window and destroyed after them;
  // everything timed in a test runs on this virtual clock.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<CoinShell> shell = std::make_shared<CoinShell>();
  std::shared_ptr<ui::Window> window;
  test::ScopedUserManagement user;
  // Counts runs of the overlay's tap block; the exchange test sets it back to 0 between its two
  // halves.
  int taps = 0;
};

TEST_F(CoinOverlayTest, RollsToTheCountAndATapHidesItAndRunsTheBlockOnce) {
  auto overlay = show(1288);
  EXPECT_NE(overlay->shownNumber(), "1288");
  // Just past the roll's length, so the number has settled on the exact count.
  driver.advance(YRKGetHVCoinsView::kRollSeconds + 0.2);
  EXPECT_EQ(overlay->shownNumber(), "1288");
  ASSERT_TRUE(driver.tap(*overlay));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(overlay->superview());
  // Hiding an overlay that is already gone must not run the block a second time.
  overlay->hideCoinView();
  EXPECT_EQ(taps, 1);
}

TEST_F(CoinOverlayTest, ExchangeIsATapForAGuestAndOpensTheShopForAUser) {
  auto overlay = show(88);
  ASSERT_TRUE(driver.tap(*overlay->outletBtn()));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(overlay->superview());

  quillon::peers::AccountService service({"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}});
  quillon::peers::AccountWebServer web(service);
  ASSERT_TRUE(web.start());
  // Points the shop at the local server. The defaults are shared by the whole process, so the key
  // is removed at the end of the test.
  fnd::UserDefaults::standard().setObject(fnd::Value(web.baseUrl()), "ShopWebServer");
  user.logIn("quill_demo", fnd::Value::dictionary({{kUikBrowserToken, "tok-1"}}));
  // Makes the stack two pages deep, so that the later size of 1 proves the exchange went back to
  // the root.
  shell->nav->pushViewController(CMViewController::create<CoinHome>(), false);
  taps = 0;
  overlay = show(88);
  ASSERT_TRUE(driver.tap(*overlay->outletBtn()));
  EXPECT_EQ(taps, 0) << "the exchange closes the overlay without the block";
  EXPECT_FALSE(overlay->superview());
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  // The shop page is pushed only after kExchangeDelay, hence the separate check of the stack
  // before this step.
  driver.advance(YRKGetHVCoinsView::kExchangeDelay + 0.5);
  auto shop = std::dynamic_pointer_cast<YRKCommonWebViewController>(shell->nav->topViewController());
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->baseUrl(), web.baseUrl() + "/exchange?YRKSPECIAL=40");
  // The shop page leaves the stack before its server is stopped.
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  fnd::UserDefaults::standard().removeObjectForKey("ShopWebServer");
  web.stop();
}

// Without a token the exchange asks for one again; when that fails (no account service answers)
// the overlay still closes as a tap would and says why, instead of staying with a dead button.
TEST_F(CoinOverlayTest, AFailedTokenFetchStillClosesTheOverlayWithAMessage) {
  // Logged in with no browser token, unlike the exchange test, which supplies one.
  user.logIn("quill_demo");
  auto overlay = show(12);
  ASSERT_TRUE(driver.tap(*overlay->outletBtn()));
  EXPECT_TRUE(overlay->superview()) << "the token is fetched first";
  // Waits up to 120 virtual seconds in 1 s steps and stops as soon as the overlay is gone, so the
  // test does not depend on the exact timeout.
  for (int i = 0; i < 120 && overlay->superview(); ++i) driver.advance(1);
  EXPECT_FALSE(overlay->superview());
  EXPECT_EQ(taps, 1) << "the flow that opened it goes on";
  EXPECT_TRUE(driver.findText(YRKGetHVCoinsView::kTokenFailedToast));
  // The toast centre is shared, so the message would otherwise outlast this test.
  ui::ToastCenter::shared().clear();
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u) << "no exchange page";
}

// The overlay at rest over a page, in both themes.
TEST(Gallery_CoinReward, Overlay) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is a singleton; the index found here is put back after the loop.
  const uint64_t startTheme = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "Overlay_light"}, {0, "Overlay_dark"}}) {
    // Each theme gets its own clock, driver and window, so the second picture inherits no
    // animation state from the first.
    fnd::ScopedVirtualClock clock;
    ui::test::Driver driver;
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    themes.changeThemeWithIndex(theme);
    auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(CMViewController::create<CoinHome>()));
    driver.runUntilIdle();
    YRKGetHVCoinsView::coinViewWithCoins(88)->show();
    // Lets the roll and the entry finish, so the picture does not depend on a frame in
    // mid-animation.
    driver.advance(4);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "CoinReward", name);
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace YRKGetHVCoinsView_test
}  // namespace yrk
