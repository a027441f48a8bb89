#pragma once
// Test support of the account pages: the loopback user service (AccountLoopbackTest) under a
// 375 × 667 key window whose root is a navigation controller over a home page, that navigation
// controller being the project shell's current one, and helpers to open the default login page,
// wait for answers and read the toasts. Included by tests only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AccountServiceTestSupport.h"
#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAccountPages.h"
#include "YRKAppContext.h"
#include "YRKGetHVCoinsView.h"
#include "YRKNewLoginViewController.h"
#include "YRKProjectContext.h"

namespace yrk::test {

class AccountHomePage : public CMViewController {
  FND_CLASS(AccountHomePage)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("首页");
  }
};

class AccountShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::ViewController> newLoginViewController() const override { return makeDefaultLoginPage(); }
};

class AccountPagesTest : public AccountLoopbackTest {
 protected:
  void SetUp() override {
    AccountLoopbackTest::SetUp();
    if (HasFatalFailure()) return;
    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    registerAccountPages(fnd::ClassRegistry::shared());
    // The bound mobile outlives the test; no account of this test's service has this one.
    YRKAppContext::sharedInstance().setBindMobile("unbound-" + fnd::uuidString());
    shell->nav = std::make_shared<ui::NavigationController>(CMViewController::create<AccountHomePage>());
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
    ui::ToastCenter::shared().clear();
    toastMark = ui::ToastCenter::shared().shownTexts().size();
  }

  void TearDown() override {
    for (auto& overlay : coinOverlays()) overlay->hide();
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    ui::ToastCenter::shared().clear();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
    AccountLoopbackTest::TearDown();
  }

  // Pushes a new default login page whose success block counts and pops it (as the pages that
  // ask for a login do).
  std::shared_ptr<YRKNewLoginViewController> openLoginPage() {
    auto page = CMViewController::create<YRKNewLoginViewController>();
    page->bindLoginSucessCallback([this](const ui::ViewControllerPtr& login) {
      ++loginBlocks;
      if (auto nav = login ? login->navigationController() : nullptr) nav->popViewController(true);
    });
    push(page);
    return page;
  }

  void push(const ui::ViewControllerPtr& page) {
    shell->nav->pushViewController(page, true);
    driver.advance(0.5);
  }

  // Waits (in real time) for the network, then lets the page's animations end.
  bool until(const std::function<bool()>& condition, double seconds = 5.0) {
    const bool met = waitUntil(condition, seconds);
    driver.advance(0.5);
    return met;
  }

  ui::ViewControllerPtr top() const { return shell->nav->topViewController(); }
  template <class Page>
  std::shared_ptr<Page> topAs() const {
    return std::dynamic_pointer_cast<Page>(top());
  }

  // The toasts shown or waiting since the test began (or the last forgetToasts).
  std::vector<std::string> toasts() const {
    const auto& shown = ui::ToastCenter::shared().shownTexts();
    std::vector<std::string> out(shown.begin() + static_cast<std::ptrdiff_t>(std::min(toastMark, shown.size())), shown.end());
    for (const auto& queued : ui::ToastCenter::shared().queuedTexts()) out.push_back(queued);
    return out;
  }
  bool toasted(const std::string& text) const {
    for (const auto& t : toasts())
      if (t == text) return true;
    return false;
  }
  std::string lastToast() const {
    auto all = toasts();
    return all.empty() ? std::string() : all.back();
  }
  void forgetToasts() {
    ui::ToastCenter::shared().clear();
    toastMark = ui::ToastCenter::shared().shownTexts().size();
  }

  std::vector<std::shared_ptr<YRKGetHVCoinsView>> coinOverlays() const {
    std::vector<std::shared_ptr<YRKGetHVCoinsView>> out;
    if (!window) return out;
    for (const auto& view : window->subviews())
      if (auto coins = std::dynamic_pointer_cast<YRKGetHVCoinsView>(view)) out.push_back(coins);
    return out;
  }

  bool type(const std::shared_ptr<ui::TextField>& field, const std::string& text) {
    field->setText("");
    return driver.typeText(*field, text);
  }

  ui::test::Driver driver;
  std::shared_ptr<AccountShell> shell = std::make_shared<AccountShell>();
  std::shared_ptr<ui::Window> window;
  gfx::Size savedSize;
  double savedScale = 1;
  size_t toastMark = 0;
  int loginBlocks = 0;
};

}  // namespace yrk::test
