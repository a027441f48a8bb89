#pragma once
// Test support of the tab-bar containers: a recording stand-in of the shell services, and a
// fixture with the application's root tab bar on a key window of a 375 × 667 screen, the
// project context's shell installed over it, on a virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "RootTabBarShellAdapter.h"
#include "RootViewController.h"
#include "ShellStandInPages.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppProjectShell.h"
#include "YRKProjectContext.h"
#include "YRKShellServices.h"

namespace yrk::roottabbar_test {

// Records what the tab bars ask of the statistics module and the data manager.
class RecordingServices : public YRKShellServices {
 public:
  void addOperationItem(int64_t code) override { operations.push_back(code); }
  void setWebMainOperation(int64_t code) override { webMainOperations.push_back(code); }
  void resumeCountOneDuration(int64_t code) override { durations.push_back(code); }
  void clearQuoteLoginFlags() override { ++quoteFlagClears; }
  void clear() {
    operations.clear();
    webMainOperations.clear();
    durations.clear();
    quoteFlagClears = 0;
  }

  std::vector<int64_t> operations, webMainOperations, durations;
  int quoteFlagClears = 0;
};

// The root's classes, with stand-ins in place of the home, market, news and trade tabs, whose
// modules lie above this one.
inline void registerRootTabBarTestClasses() {
  auto& registry = fnd::ClassRegistry::shared();
  registerRootTabBarClasses(registry);
  registerShellStandInPage(registry, "HomeViewController", "自选", "自选股列表、指数与首页资讯将在此显示", true);
  registerShellStandInPage(registry, "MarketViewController", "行情", "沪深、港美与期货各市场的行情列表将在此显示", true);
  registerShellStandInPage(registry, "NewsViewController", "资讯", "要闻、自选股新闻与专栏将在此显示", true);
  registerShellStandInPage(registry, "YRKTradeRootViewController", "交易", "券商登录与交易菜单将在此显示", true);
}

class RootTabBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerRootTabBarTestClasses();
    YRKShellServices::setShared(services);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    root.reset();
    driver.runUntilIdle();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    // A test that went into the lottery leaves the stock module current again, as it found it.
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    YRKShellServices::setShared(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }

  // The root on the window with the shell over it, as the application builds it.
  void showRoot() {
    root = CMViewController::create<RootViewController>();
    YRKProjectContext::sharedInstance().setShell(std::make_shared<YRKAppProjectShell>(
        std::make_shared<RootViewControllerShellAdapter>(root), YRKAppProjectShell::Pages{}));
    ui::setRootViewController(*window, root);
    driver.runUntilIdle();
  }

  // A press on item `index` of a container's bar, as a finger would give it.
  static void press(CMCommonTabBarViewController& container, uint64_t index) {
    container.cmTabBar()->handleTabbarItemPressedWithIndex(index);
  }

  // The stand-in page a tab shows (its navigation controller's first page).
  // The page a tab holds (the root of its navigation controller), as a `Page`.
  template <class Page = ShellStandInPage>
  static std::shared_ptr<Page> standInOf(const ui::ViewControllerPtr& tab) {
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(tab); nav && !nav->viewControllers().empty())
      return std::dynamic_pointer_cast<Page>(nav->viewControllers().front());
    return std::dynamic_pointer_cast<Page>(tab);
  }

  static int32_t moduleType() { return YRKProjectContext::sharedInstance().currentModuleType(); }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  std::shared_ptr<RootViewController> root;
};

}  // namespace yrk::roottabbar_test
