#pragma once
// What the project context's shell needs of the pages above it, as interfaces:
//
//  - CMCommonTabBarViewControllerInterface: a module's tab-bar container (the root tab bar, the
//    lottery root, the live-video root): select a tab, its tab pages and bar, the navigation
//    controller and the page on screen in the selected tab.
//  - RootViewControllerInterface: the root tab bar (five tabs: 0 self-stock, 1 market, 2 news,
//    3 trade, 4 live video; index 5 hides the bar and shows the lottery module, whose root is
//    made on first use). Selecting tabs 0-3 sets the module type to 0, tab 4 to 2, index 5 to 1.
//  - YRKLTRedirectHandlerInterface: the lottery module's redirect handler.
//
// The pages that implement these come with their own steps; testing/YRKShellStandIns.h holds small
// stand-ins so that the shell works (and can be tested) until then. The lottery module installs
// its redirect handler (YRKLTRedirectHandler) through the application's page wiring.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace ui {
class NavigationController;
class View;
class ViewController;
}  // namespace ui

namespace yrk {

class CMCommonTabBarViewControllerInterface {
 public:
  virtual ~CMCommonTabBarViewControllerInterface() = default;
  // The container itself, as a page.
  virtual std::shared_ptr<ui::ViewController> tabPage() = 0;
  virtual void switchTabBarViewCtrlWithIndex(int64_t index) = 0;
  virtual std::vector<std::shared_ptr<ui::ViewController>> cmTabBarVCs() const = 0;
  virtual std::shared_ptr<ui::View> cmTabBar() = 0;
  // The selected tab's navigation controller; null when that tab holds a plain page.
  virtual std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const = 0;
  // The page on screen in the selected tab (presented pages included).
  virtual std::shared_ptr<ui::ViewController> currentVisibleViewControler() const = 0;
};

class RootViewControllerInterface : public virtual CMCommonTabBarViewControllerInterface {
 public:
  // Null before the lottery module was first shown.
  virtual std::shared_ptr<CMCommonTabBarViewControllerInterface> lotteryRoot() const = 0;
  virtual std::shared_ptr<CMCommonTabBarViewControllerInterface> tovraRoot() const = 0;
  // The market tab's page jumps to a menu and sub-index (marketVC's jumpToMenu:subIndex:).
  virtual void marketJumpToMenu(int64_t menu, int64_t subIndex) = 0;
  // The news tab's page selects a segment (newsVC's setNewsSegmentSelectIndex:).
  virtual void setNewsSegmentSelectIndex(int64_t index) = 0;
  // The module of the selected tab (tabs 0-3 stock, 4 live video, index 5 lottery); none where
  // the root cannot tell.
  virtual std::optional<int32_t> moduleShown() const { return std::nullopt; }
};

class YRKLTRedirectHandlerInterface {
 public:
  virtual ~YRKLTRedirectHandlerInterface() = default;
  // Switches to the lottery module and selects that lottery tab.
  virtual void redirectTabBarVCWithIndex(int64_t index, const fnd::Value& userInfo) = 0;
  // A web action code the project context does not take itself (with the link and its
  // parameter text); true when the lottery module took it.
  virtual bool handleBrowerRedirectActionWithCode(int64_t code, const std::string& url, const std::string& param) {
    return false;
  }
};

}  // namespace yrk
