#pragma once
// StockSubPagePeer: the fixture of the tests that drive a secondary page of the stock family
// (handicap, price-volume) against the simulated exchange: the whole exchange installed on the
// market server of MarketDataCenterTest, showing the market time `at` (10:00 on 2024-03-05 at
// first), a 375 x 667 key window whose root is a navigation controller over a blank page, the
// request bodies the exchange received, and taps on the page's navigation-bar buttons.
//
// Header only, for test programs (GoogleTest).

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"

namespace yrk::test {

class StockSubPagePeer : public MarketDataCenterTest {
 protected:
  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 0);
    market_ = quillon::peers::installWholeExchange(market, exchange, [this] { return at.load(); });
    MarketDataCenterTest::SetUp();
    window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    releasePage();
    nav.reset();
    ui::setRootViewController(*window, nullptr);
    window.reset();
    ui::WindowRegistry::shared().reset();
    MarketDataCenterTest::TearDown();
  }
  // Drops the test's own reference to its page (before the window goes).
  virtual void releasePage() {}

  void push(const ui::ViewControllerPtr& page) {
    nav->pushViewController(page, false);
    fnd::RunLoop::main().runUntilIdle();
  }
  // The bodies of the requests of `type` for `code`, from just after the code.
  std::vector<fnd::Bytes> requestBodies(int16_t type, const std::string& code) const {
    std::vector<fnd::Bytes> out;
    for (const auto& p : market.receivedPackets()) {
      if (p.type != type) continue;
      int32_t pos = 0;
      if (DLCommonFunc::readString(p.body, pos) != code) continue;
      out.emplace_back(p.body.begin() + pos, p.body.end());
    }
    return out;
  }
  // Taps a button of the page's navigation bar as a finger does: the back button (the left item
  // with a view) or the right-most item (the menu button where the page has one).
  bool tapBarButton(YRKStockBaseViewController& page, bool back) {
    namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
    const auto items = back ? CNI::leftBarButtonItems(page) : CNI::rightBarButtonItems(page);
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[back ? i : items.size() - 1 - i];
      if (item && item->customView()) {
        const bool tapped = ui::test::Driver().tap(*item->customView());
        fnd::RunLoop::main().runUntilIdle();
        return tapped;
      }
    }
    return false;
  }
  // Runs the main loop through `seconds` of the virtual clock, in steps, then until idle.
  void pass(double seconds, double step = 5.1) {
    for (double done = 0; done < seconds; done += step) {
      clock->clock().advance(std::min(step, seconds - done));
      fnd::RunLoop::main().runUntilIdle();
    }
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 1);
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::SimExchangeMarket market_;
  std::atomic<int64_t> at{0};
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
};

}  // namespace yrk::test
