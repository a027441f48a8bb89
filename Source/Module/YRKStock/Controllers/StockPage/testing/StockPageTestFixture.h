#pragma once
// The stock page fixture: the simulated exchange on the real market channel and a virtual clock,
// a window of 375 x 667 with a navigation controller that turns with its top page (as the
// application's does), the stock module's navigation style, four stocks of the exchange as the
// list a row opens, and the real stock page entry registered. A test that reaches the trade side
// makes the fixture's data manager the shared one (shareDataManager).
//
// For test programs (header only; uses GoogleTest).

#include <gtest/gtest.h>

#include "YRKTrendContainerViewController.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMSegmentControl.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData2939.h"
#include "Graphics/testing/ImageCompare.h"
#include "MarketDataCenterTestSupport.h"
#include "ReplyTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "testing/QuoteListPageTestFixture.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Application.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKIntroduceWindow.h"
#include "YRKMarketPushDataModule.h"
#include "YRKProjectContext.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "YRKStockCachManager.h"
#include "YRKStockListItem.h"
#include "YRKTitleView.h"
#include "YRKUIThemeManger.h"

namespace yrk::test {

// Name and code line of a page's title.
inline std::string titleOf(YRKTrendViewController& page) {
  return page.titleView()->nameLabel()->text() + " " + page.titleView()->codeLabel()->text();
}

// The application's navigation controller turns with its top page.
class RotatingNavigationController : public ui::NavigationController {
 public:
  using ui::NavigationController::NavigationController;
  bool shouldAutorotate() const override {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : false;
  }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ui::InterfaceOrientationMask::Portrait;
  }
};

class StockPageTest : public MarketDataCenterTest {
 protected:
  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30);
    wired = quillon::peers::installWholeExchange(market, exchange, [this] { return at.load(); });
    MarketDataCenterTest::SetUp();
    YRKAppContext::sharedInstance().setRefreshRateForKLine(15);
    YRKIntroduceWindow::maskHasShowWithType(YRKKLineViewController::kGuideType);
    fnd::UserDefaults::standard().setInteger(5, YRKMinuteViewController::kSwitchTrendCountKey);
    YRKMarketPushDataModule::sharedInstance();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
    YRKProjectContext::sharedInstance().setShell(shell);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    list = CMViewController::create<CMViewController>();
    shell->nav = std::make_shared<RotatingNavigationController>(list);
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
    for (const auto& sec : exchange->securities()) {
      if (sec.kind != quillon::peers::kSimStock || items.size() == 4) continue;
      auto item = std::make_shared<YRKStockListItem>();
      item->setCode(sec.code);
      item->setName(sec.name);
      item->setType(1);
      items.push_back(item);
    }
    ASSERT_EQ(items.size(), 4u);
    YRKTrendContainerViewController::resetDefaultTrend();
    registerStockPageEntry();
    // A self-stock cache of the test's own, in a folder of its own.
    YRKStockCachManager::Options options;
    options.documentsDirectory = fnd::fs::joinPath(fnd::Sandbox::tmp(), "stockpage-" + fnd::uuidString());
    fnd::fs::createDirectories(options.documentsDirectory);
    options.observeNotifications = false;
    selfStocks = YRKStockCachManager::create(options);
    YRKTrendHooks hooks;
    hooks.selfStocks = selfStocks;
    // No live rooms unless a test asks for them (this machine's network counts as Wi-Fi).
    hooks.isFastNetwork = [] { return false; };
    YRKTrendViewController::setHooks(hooks);
  }
  void TearDown() override {
    YRKTrendManager::setContainerMaker(nullptr);
    YRKTrendViewController::setHooks({});
    if (auto c = container()) c->onBack();
    YRKTrendContainerViewController::resetDefaultTrend();
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    shell->nav.reset();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    window.reset();
    ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
    ui::Application::sharedApplication().setStatusBarHidden(false);
    putBackSharedDataManager();
    MarketDataCenterTest::TearDown();
  }

  // Makes this test's data manager the shared one until the test ends, as the application's one
  // data manager is: the trade side (its login, its requests) asks the shared one. A shared
  // manager of its own beside this one would not do: every message centre hears every request,
  // so a second manager without market servers answers each market request at once
  // ("无可用的行情服务器"), before this one's answer comes, and goes on doing so for the tests after.
  void shareDataManager() {
    if (sharedDataManager_) return;
    sharedBefore_ = DLDataManagement::makeShared(manager);
    sharedDataManager_ = true;
  }
  // Puts back the shared data manager of before shareDataManager (none if there was none). The
  // manager stays alive, as every manager that was shared does, but falls silent: it hears no
  // more requests, asks no dispatch server, has no market connection and no trade login.
  void putBackSharedDataManager() {
    if (!sharedDataManager_) return;
    DLDataManagement::makeShared(std::exchange(sharedBefore_, nullptr));
    sharedDataManager_ = false;
    manager->msgCenter().setDelegate(nullptr);
    manager->yrkScheduleManagement().setDelegate(nullptr);
    manager->resetNavStatus();
    manager->clearServerAddress();
    manager->marketChannel().disConnect();
    manager->yrkTradeDataManagement().loginOutTrade();
    manager->yrkWTAccountAnalysisDataManagement().loginOutTrade();
    driver.runUntilIdle();
  }

  std::shared_ptr<YRKTrendContainerViewController> container() const {
    return shell->nav ? std::dynamic_pointer_cast<YRKTrendContainerViewController>(shell->nav->topViewController())
                      : nullptr;
  }
  // Opens the list at `index` as a list row does, and waits for the minute chart of that row.
  void open(size_t index) {
    auto entry = YRKTrendManager::trendForMinuteFrom(1);
    ASSERT_TRUE(entry);
    entry->resetWithStockListCurrentCode(items, items[index]->code());
    driver.advance(1);  // the push's animation
    ASSERT_TRUE(container());
    waitForChart();
  }
  void waitForChart() {
    auto page = container()->curTrend();
    ASSERT_TRUE(page);
    // Bounded, and long enough for a machine loaded with sanitizer builds.
    ASSERT_TRUE(waitUntil([&] {
      return !page->minuteController()->datas().empty() && page->detailModel() && page->staticData();
    }, 30)) << page->code();
    driver.runUntilIdle();
  }
  // Swipes over the price row, as the user does (the charts keep their own gestures).
  void swipe(ui::test::Driver::Direction direction) {
    ASSERT_TRUE(driver.swipe(*container()->curTrend()->priceInfoView(), direction, 200));
    driver.advance(2);
  }
  std::vector<std::string> pageCodes() const {
    std::vector<std::string> codes;
    for (const auto& t : container()->trends()) codes.push_back(t->code());
    return codes;
  }

  bool sharedDataManager_ = false;
  std::shared_ptr<DLDataManagement> sharedBefore_;
  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::SimExchangeMarket wired;
  std::atomic<int64_t> at{0};
  std::shared_ptr<QuoteListNavigationShell> shell = std::make_shared<QuoteListNavigationShell>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMViewController> list;
  std::vector<std::shared_ptr<YRKStockListItem>> items;
  std::shared_ptr<YRKStockCachManager> selfStocks;
  ui::test::Driver driver;
};

}  // namespace yrk::test
