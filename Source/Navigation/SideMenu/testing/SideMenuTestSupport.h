#pragma once
// Test support of the side-menu containers: stand-ins for the root tab bar and the left menu,
// a project shell that names the page the user sees, and a fixture with a key window on a
// 375 × 667 screen and a virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMViewController.h"
#include "Foundation/Clock.h"
#include "UIKit/Application.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+Util.h"
#include "YRKProjectContext.h"

namespace yrk::sidemenu_test {

// A page showing `title` large on a plain colour, so pictures tell the pages apart.
class StandInPage : public CMViewController {
  FND_CLASS(StandInPage)

 public:
  StandInPage(std::string title, gfx::Color background) : title_(std::move(title)), background_(background) {}
  void loadUIData() override {
    CMViewController::loadUIData();
    view()->setBackgroundColor(background_);
    auto label = std::make_shared<ui::Label>(gfx::Rect{20, 80, 260, 40});
    label->setText(title_);
    label->setFont(gfx::Font::boldSystemFont(24));
    label->setTextColor(gfx::Color::white());
    view()->addSubview(label);
  }
  void viewWillDisappear(bool animated) override {
    CMViewController::viewWillDisappear(animated);
    calls.push_back("willDisappear");
  }
  void viewDidDisappear(bool animated) override {
    CMViewController::viewDidDisappear(animated);
    calls.push_back("didDisappear");
  }
  std::vector<std::string> calls;

 private:
  std::string title_;
  gfx::Color background_;
};

// Answers the page the user sees: the given container's root page, followed through its
// navigation stack (what the application's shell answers for its side-menu container).
class ShellStandIn : public YRKProjectShell {
 public:
  std::function<ui::ViewControllerPtr()> root;
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override {
    ui::ViewControllerPtr vc = root ? root() : nullptr;
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(vc); nav && nav->topViewController())
      return nav->topViewController();
    return vc;
  }
};

class SideMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    YRKProjectContext::sharedInstance().setShell(shell);
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }

  // A tab page that allows the side gesture, in a navigation controller.
  static std::shared_ptr<ui::NavigationController> tabStandIn(const std::string& title = "行情") {
    auto page = CMViewController::create<StandInPage>(title, gfx::Color::fromRGB(40, 90, 160));
    UIViewController_Util::setEnableSideGesture(*page, true);
    auto nav = std::make_shared<ui::NavigationController>(page);
    // The shell's navigation controller takes the edge swipe only above its first page; the
    // platform's stand-in would take it on any page.
    nav->setInteractivePopGestureEnabled(false);
    return nav;
  }
  static std::shared_ptr<StandInPage> menuStandIn(const std::string& title = "左侧菜单") {
    return CMViewController::create<StandInPage>(title, gfx::Color::fromRGB(38, 45, 56));
  }
  static bool touchesIgnored() { return ui::Application::sharedApplication().isIgnoringInteractionEvents(); }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ShellStandIn> shell = std::make_shared<ShellStandIn>();
};

}  // namespace yrk::sidemenu_test
