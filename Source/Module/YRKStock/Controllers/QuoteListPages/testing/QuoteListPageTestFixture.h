#pragma once
// Test fixture of the quote list pages against the simulated exchange on loopback: the data
// centre fixture (dispatch server, data manager, market channel, virtual clock) with the
// exchange's list answers (2955, 2990) at a fixed instant, the list reply classes, a 375 x 667
// screen, the list refresh rate of 15 seconds, a project shell whose navigation controller the
// pages push onto, and a key window.
//
// For test programs (header only; uses GoogleTest). Kept apart from QuoteListPagesTestSupport.h
// for the reason given there.

#include <memory>

#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKListReplyClasses.h"
#include "YRKProjectContext.h"

namespace yrk::test {

// The shell that gives the pages one navigation controller.
class QuoteListNavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

class QuoteListPageTest : public MarketDataCenterTest {
 protected:
  // `extraShares` more A shares than the exchange's own table (long lists).
  explicit QuoteListPageTest(int32_t extraShares)
      : exchange(std::make_shared<quillon::peers::SimExchange>(quillon::peers::SimExchange::kDefaultSeed,
                                                               extraShares)) {}

  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::SimExchangeLists::install(market, exchange, [this] { return at; });
    MarketDataCenterTest::SetUp();
    registerListReplyClasses(fnd::ClassRegistry::shared());
    ui::Screen::setMetrics({375, 667}, 1);
    YRKAppContext::sharedInstance().setRefreshRateForStockList(15);
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    shell->nav.reset();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    window.reset();
    MarketDataCenterTest::TearDown();
  }

  // Shows `root` in a navigation controller of the shell on the window.
  void showInNavigation(const ui::ViewControllerPtr& root) {
    shell->nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange;
  int64_t at = 0;
  std::shared_ptr<QuoteListNavigationShell> shell = std::make_shared<QuoteListNavigationShell>();
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
};

}  // namespace yrk::test
