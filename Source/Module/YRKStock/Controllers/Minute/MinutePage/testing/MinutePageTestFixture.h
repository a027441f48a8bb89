#pragma once
// The minute page against the simulated exchange, for test programs: the whole exchange on the
// loopback market server (its clock at `at`, Beijing time), the market channel connected on the
// virtual clock, a key window of 375 x 667 points, and the page the test makes, taken down
// after the test (hidden, resources released, timers ended). Header only; the program links
// yrk_minutepage and quillon_peers.

#include <atomic>
#include <memory>
#include <string>

#include "DLUserManagementTestSupport.h"
#include "Foundation/RunLoop.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchangeMarket.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKMarketPushDataModule.h"
#include "YRKMinuteViewController.h"

namespace yrk::test {

class MinutePageExchangeTest : public MarketDataCenterTest {
 protected:
  std::unique_ptr<ScopedUserManagement> user;
  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30);
    sim = quillon::peers::installWholeExchange(market, exchange, [this] { return at.load(); });
    MarketDataCenterTest::SetUp();
    YRKMarketPushDataModule::sharedInstance();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    user = std::make_unique<ScopedUserManagement>();
  }
  // The logged-in user's rights: Level-2 or none.
  void setLevel2Power(bool level2) {
    user->logIn("level2-user", fnd::Value::dictionary({{kUikUserPower, level2 ? 0x180 : 0}}));
  }
  void TearDown() override {
    if (page) {
      page->controllerDidHidden();
      page->controllerReleaseResources();
      page->endTimer();
    }
    page.reset();
    window.reset();
    fnd::RunLoop::main().runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    user.reset();
    MarketDataCenterTest::TearDown();
  }
  // Advances the virtual clock and lets the answers come in.
  void pass(double seconds) {
    clock->clock().advance(seconds);
    fnd::RunLoop::main().runUntilIdle();
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::SimExchangeMarket sim;
  std::atomic<int64_t> at{0};
  std::string code;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKMinuteViewController> page;
};

}  // namespace yrk::test
