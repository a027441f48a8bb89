#pragma once
// Test support of the about and settings pages: about services that record what the pages ask
// for, and a fixture with a 375 × 667 window holding a navigation controller over a plain root
// page, on a virtual clock, with the ui::test driver.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAboutServices.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"
#include "YRKThemeStyleBase.h"

namespace yrk::about_test {

class RecordingAboutServices : public YRKAboutServices {
 public:
  // "risk", "native <url>", "web <url>", "tel <number>", "push <class>".
  std::vector<std::string> calls;
  std::function<void(const std::string&)> pendingRisk;

  void requestRiskWarningText(std::function<void(const std::string&)> done) override {
    calls.push_back("risk");
    pendingRisk = std::move(done);
  }
  void openUrlWithNativeBrowser(const std::string& url) override { calls.push_back("native " + url); }
  void openUrlInWebView(const std::string& url) override { calls.push_back("web " + url); }
  void makeTellPhone(const std::string& number) override { calls.push_back("tel " + number); }
  void pushPage(const ui::ViewControllerPtr& page) override {
    calls.push_back("push " + (page ? std::string(page->className()) : std::string("none")));
  }
};

class RootPage : public YRKStockBaseViewController {
  FND_CLASS(RootPage)
};

class PageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSize_ = ui::Screen::main().bounds().size;
    savedScale_ = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<RootPage>());
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    aboutServices = std::make_shared<RecordingAboutServices>();
    YRKAboutServices::setShared(aboutServices);
  }
  void TearDown() override {
    YRKAboutServices::setShared(nullptr);
    if (window) ui::setRootViewController(*window, nullptr);
    nav.reset();
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize_, savedScale_);
  }

  template <class Page, class... Args>
  std::shared_ptr<Page> show(Args&&... args) {
    auto page = CMViewController::create<Page>(std::forward<Args>(args)...);
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }

  std::string topClass() const {
    return nav->topViewController() ? std::string(nav->topViewController()->className()) : std::string();
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<RecordingAboutServices> aboutServices;

 private:
  gfx::Size savedSize_;
  double savedScale_ = 1;
};

// A page inside a navigation controller whose bar the theme has styled, as when it is pushed
// over the application's pages (for the gallery).
template <class Page, class... Args>
ui::ViewControllerPtr inNavigation(Args... args) {
  auto page = CMViewController::create<Page>(args...);
  auto navigation = std::make_shared<ui::NavigationController>(page);
  navigation->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  return navigation;
}

}  // namespace yrk::about_test
