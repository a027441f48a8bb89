#pragma once
// YRKAppProjectShell: the shell the application installs in the project context
// (YRKProjectContext::setShell) once its window is built. It answers the context's primitives
// from the root tab bar and the module tab controllers, and makes the login and in-app browser
// pages through the page makers it is given.
//
//  - module tab controllers: 0 the root, 1 the root's lotteryRoot, 2 the root's tovraRoot;
//    nothing for other module types.
//  - the module on screen is the one of the root's selected tab; the visible page follows it
//    at every call; with no root (or no tab controller for the module) it is the base shell's
//    answer (the key window's page).
//
// Main thread, like the pages it reaches.

#include <functional>
#include <memory>
#include <string>

#include "YRKProjectContext.h"
#include "YRKShellInterfaces.h"

namespace yrk {

class YRKAppProjectShell : public YRKProjectShell {
 public:
  struct Pages {
    // A new login page (YRKNewLoginViewController).
    std::function<std::shared_ptr<ui::ViewController>()> loginViewController;
    // A new in-app browser page on a URL (YRKCommonWebViewController's initWithUrl:).
    std::function<std::shared_ptr<ui::ViewController>(const std::string&)> webViewController;
    // A new in-app browser page that loads a URL as that web page's own (an address from
    // outside the application); none: such links open nothing.
    std::function<std::shared_ptr<ui::ViewController>(const std::string&)> webViewControllerForPage;
    // The lottery module's redirect handler (YRKLTRedirectHandler).
    std::shared_ptr<YRKLTRedirectHandlerInterface> lotteryRedirectHandler;
  };

  YRKAppProjectShell(std::shared_ptr<RootViewControllerInterface> root, Pages pages,
                     YRKProjectContext& context = YRKProjectContext::sharedInstance());

  const std::shared_ptr<RootViewControllerInterface>& root() const { return root_; }
  std::shared_ptr<CMCommonTabBarViewControllerInterface> moduleTabController(int32_t moduleType) const;
  const std::shared_ptr<YRKLTRedirectHandlerInterface>& lotteryRedirectHandler() const {
    return pages_.lotteryRedirectHandler;
  }

  std::optional<int32_t> moduleOnScreen() const override;
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override;
  std::shared_ptr<ui::View> cmTabBar(bool liveRoot) const override;
  std::shared_ptr<ui::ViewController> rootViewController() const override;
  std::shared_ptr<ui::ViewController> tabViewController(int32_t moduleType) const override;
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t moduleType) const override;
  std::shared_ptr<ui::View> tabBarView(int32_t moduleType) const override;
  std::shared_ptr<ui::ViewController> tradeTabController() const override;
  void switchTabBarViewCtrlWithIndex(int64_t index) override;
  void marketJumpToMenu(int64_t menu, int64_t subIndex) override;
  void newsSelectSegmentIndex(int64_t index) override;
  std::shared_ptr<ui::ViewController> newLoginViewController() const override;
  std::shared_ptr<ui::ViewController> newWebViewController(const std::string& url) const override;
  std::shared_ptr<ui::ViewController> newWebViewControllerForPage(const std::string& url) const override;
  void redirectLotteryTab(int64_t index, const fnd::Value& userInfo) override;

 private:
  std::shared_ptr<RootViewControllerInterface> root_;
  Pages pages_;
  YRKProjectContext& context_;
};

}  // namespace yrk
