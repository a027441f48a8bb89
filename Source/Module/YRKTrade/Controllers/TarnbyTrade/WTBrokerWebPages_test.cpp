// The broker's web hall and pledge pages against the loopback broker gateway's web pages: the
// address from the settings, the hall opened from the common trade menu under its dark bar and
// closed by its quit link, every way of leaving it, the pledge page by its class name, and the
// goldens.

#include <gtest/gtest.h>

#include "CMURLProtocol.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/testing/ImageCompare.h"
#include "JzyGateway.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Window.h"
#include "WTBrokerWebPages.h"
#include "YRKCommonWebView.h"
#include "WTCommonMenuController.h"
#include "WTMenuBases.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTBrokerWebPages_test {

using quillon::peers::JzyGateway;

void setWebSettings(const std::string& base, bool plainLoopback) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString(base, WTBrokerWebPages::kServerSetting);
  defaults.setBool(plainLoopback, WTBrokerWebPages::kPlainLoopbackSetting);
}

void clearWebSettings() {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey(WTBrokerWebPages::kServerSetting);
  defaults.removeObjectForKey(WTBrokerWebPages::kPlainLoopbackSetting);
}

TEST(BrokerWebAddress, OnlyHttpsOrAPlainLoopbackHostByTheSetting) {
  struct Case {
    const char* base;
    bool plainLoopback;
    const char* expected;
  };
  const Case cases[] = {
      {"https://hall.example.cn", false, "https://hall.example.cn/index"},
      {"https://hall.example.cn/", false, "https://hall.example.cn/index"},
      {"http://127.0.0.1:9888", true, "http://127.0.0.1:9888/index"},
      {"http://127.0.0.1:9888", false, ""},
      {"http://hall.example.cn", true, ""},
      {"ftp://127.0.0.1", true, ""},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    setWebSettings(c.base, c.plainLoopback);
    EXPECT_EQ(WTBrokerWebPages::address(WTBrokerWebPages::kWebHallPath), c.expected) << c.base << " " << c.plainLoopback;
  }
  clearWebSettings();
}

class BrokerWebPagesTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(jzy.start());
    setWebSettings(jzy.base(), true);
    // The web views' requests go out over the program's own connections, as in the program.
    loading = std::make_unique<CMURLProtocol::Registration>();
  }
  void TearDown() override {
    clearWebSettings();
    loading.reset();
    TradeTabTest::TearDown();
    jzy.stop();
  }

  // The common trade menu, then its "掌上网厅": the hall once its page has loaded.
  std::shared_ptr<WTNetCenter> openHall() {
    menu = showNew<WTCommonMenuController>();
    MenuButton entry({0, 0, 0, 0});
    menu->menuButtonClickWithTitle(entry, "掌上网厅");
    EXPECT_TRUE(until([&] { return topAs<WTNetCenter>() && loaded(*topAs<WTNetCenter>(), "掌上网厅"); }, 10));
    pass(1);  // the push comes to rest
    return topAs<WTNetCenter>();
  }
  static bool loaded(WTNetViewController& page, const std::string& documentTitle) {
    return page.webView() && page.webView()->evaluateJavaScript("document.title") == documentTitle;
  }
  ui::ViewPtr darkBar() const { return window->viewWithTag(WTNetCenter::kStatusBarTag); }
  bool navigationBarHidden() const { return shell->nav->isNavigationBarHidden(); }

  JzyGateway jzy;
  std::unique_ptr<CMURLProtocol::Registration> loading;
  std::shared_ptr<WTCommonMenuController> menu;
};

TEST_F(BrokerWebPagesTest, TheMenusHallShowsTheBrokersPageUnderADarkBarAndItsQuitLinkClosesIt) {
  auto hall = openHall();
  ASSERT_TRUE(hall);
  EXPECT_EQ(hall->title(), "掌上网厅");
  EXPECT_EQ(hall->OpenUrl(), jzy.base() + "/index");
  EXPECT_TRUE(navigationBarHidden());
  EXPECT_EQ(hall->webView()->frame(), (gfx::Rect{0, 0, 375, 667}));
  auto bar = darkBar();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, 0, 375, 20}));
  EXPECT_EQ(bar->backgroundColor(), gfx::Color::fromRGB(49, 51, 58));
  EXPECT_EQ(hall->view()->subviews().back(), bar);  // in front of the web page
  auto hallView = std::dynamic_pointer_cast<YRKCommonWebView>(hall->webView());
  ASSERT_TRUE(hallView);
  EXPECT_FALSE(hallView->bridgeEnabled());  // an outside firm's page: no bridge
  EXPECT_EQ(jzy.webPagesServed(), 1u);

  // The page's "< 返回" link: the hall goes, nothing more is loaded.
  ASSERT_TRUE(driver.tapAt(*hall->webView(), {40, 42}));
  ASSERT_TRUE(until([&] { return top() == menu; }, 5));
  EXPECT_FALSE(darkBar());
  EXPECT_FALSE(navigationBarHidden());
  EXPECT_EQ(jzy.webPagesServed(), 1u);
  EXPECT_EQ(jzy.requests().size(), 0u);
}

TEST_F(BrokerWebPagesTest, LeavingTheHallByAnyRouteTakesTheBarAwayAndComingBackShowsItOnce) {
  auto hall = openHall();
  ASSERT_TRUE(hall);
  // A page pushed over the hall: the bar goes, the navigation bar comes back.
  push(CMViewController::create<WTViewBaseController>());
  EXPECT_FALSE(darkBar());
  EXPECT_FALSE(navigationBarHidden());
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_EQ(top(), hall);
  EXPECT_TRUE(navigationBarHidden());
  size_t bars = 0;
  for (const auto& v : hall->view()->subviews()) bars += v->tag() == WTNetCenter::kStatusBarTag;
  EXPECT_EQ(bars, 1u);
  // Back to the menu by the navigation controller.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(top(), menu);
  EXPECT_FALSE(darkBar());
  EXPECT_FALSE(navigationBarHidden());
}

TEST_F(BrokerWebPagesTest, ThePledgePageByItsClassNameLoadsUnderTheNavigationBar) {
  menu = showNew<WTCommonMenuController>();
  auto page = std::dynamic_pointer_cast<QVPledgeToBuyNewController>(
      WTMenuBases::page("QVPledgeToBuyNewController", fnd::Value()));
  ASSERT_TRUE(page);
  push(page);
  ASSERT_TRUE(until([&] { return loaded(*page, "股票质押"); }, 10));
  EXPECT_EQ(page->title(), "股票质押");
  EXPECT_EQ(page->OpenUrl(), jzy.base() + "/xdtIndex");
  EXPECT_FALSE(navigationBarHidden());
  EXPECT_FALSE(darkBar());
  // Under the bar the web page fills the rest of the screen, its foot on screen.
  EXPECT_EQ(page->view()->frame(), (gfx::Rect{0, 64, 375, 603}));
  EXPECT_EQ(page->webView()->frame(), (gfx::Rect{0, 0, 375, 603}));
}

TEST_F(BrokerWebPagesTest, WithoutAUsableAddressTheHallLoadsNothing) {
  setWebSettings("http://hall.example.cn", true);
  menu = showNew<WTCommonMenuController>();
  MenuButton entry({0, 0, 0, 0});
  menu->menuButtonClickWithTitle(entry, "掌上网厅");
  ASSERT_TRUE(until([&] { return topAs<WTNetCenter>() != nullptr; }, 5));
  pass(1);
  EXPECT_EQ(topAs<WTNetCenter>()->OpenUrl(), "");
  EXPECT_EQ(jzy.webPagesServed(), 0u);
}

TEST_F(BrokerWebPagesTest, GoldensOfTheHallAndThePledgePage) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    ASSERT_TRUE(openHall());
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("BrokerWebHall_" + themeName + ".png"), 8, 0.01))
        << themeName;
    auto pledge = std::dynamic_pointer_cast<QVPledgeToBuyNewController>(
        WTMenuBases::page("QVPledgeToBuyNewController", fnd::Value()));
    ASSERT_TRUE(pledge);
    push(pledge);
    ASSERT_TRUE(until([&] { return loaded(*pledge, "股票质押"); }, 10));
    pass(0.5);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("BrokerPledge_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
}

}  // namespace WTBrokerWebPages_test
}  // namespace yrk::trade_test
