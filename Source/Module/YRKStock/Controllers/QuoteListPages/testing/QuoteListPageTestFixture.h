#pragma once
// Test fixture of the quote list pages against the simulated exchange on loopback: the data
// centre fixture (dispatch server, data manager, market channel, virtual clock) with the
// exchange's list answers (2955, 2990) at a fixed instant, the list reply classes, a 375 x 667
// screen, the list refresh rate of 15 seconds, a project shell whose navigation controller the
// pages push onto, and a key window.
//
// For test programs (header only; uses GoogleTest). Kept apart from QuoteListPagesTestSupport.h
// for the reason given there.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"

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
#include "YRKQuoteMarketFactory.h"

namespace yrk::test {

// Quote list request bodies (2955) written byte by byte, as the exchange must receive them: a
// ranked page of a list, and the quotes of a code list.
inline fnd::Bytes rankListBody(uint16_t listId, uint16_t mask, int8_t sort, int8_t dir, int16_t begin, int16_t count) {
  fnd::Bytes b;
  DLCommonFunc::writeUnsignedShort(b, listId);
  DLCommonFunc::writeUnsignedShort(b, mask);
  DLCommonFunc::writeByte(b, sort);
  DLCommonFunc::writeByte(b, dir);
  DLCommonFunc::writeShort(b, begin);
  DLCommonFunc::writeShort(b, count);
  return b;
}
inline fnd::Bytes codeListBody(uint16_t listId, uint16_t mask, const std::vector<std::string>& codes) {
  fnd::Bytes b;
  DLCommonFunc::writeUnsignedShort(b, listId);
  DLCommonFunc::writeUnsignedShort(b, mask);
  DLCommonFunc::writeShort(b, int16_t(codes.size()));
  for (const auto& code : codes) DLCommonFunc::writeString(b, code);
  return b;
}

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
    registerQuoteListRoutes(router());
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    shell->nav.reset();
    YRKQuoteListRoutes::setShared(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    window.reset();
    MarketDataCenterTest::TearDown();
  }

  static YRKQuoteMarketFactory& router() { return YRKQuoteMarketFactory::sharedInstance(); }
  // The page on top of the navigation once a second has passed (pushes are animated).
  template <class Page>
  std::shared_ptr<Page> topPage() {
    driver.advance(1);
    return std::dynamic_pointer_cast<Page>(shell->nav->topViewController());
  }
  // The page the router opens for list page kind `kind`.
  template <class Page>
  std::shared_ptr<Page> open(int32_t kind, const fnd::Value& info = fnd::Value::dictionary()) {
    router().redirectToQuoteListByType(kind, info);
    return topPage<Page>();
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
