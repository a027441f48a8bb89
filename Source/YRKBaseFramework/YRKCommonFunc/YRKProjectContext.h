#pragma once
// YRKProjectContext: the application-wide navigation context, as far as the layers below the
// application shell need it: the current theme style and the module the user is in.
//
// Module types: 0 the stock (main market) module, 1 the lottery module, 2 the live-video module.
// The root tab bar sets the type when the user moves between modules; the module-dependent
// lookups follow the module the shell shows (moduleOnScreen), so that a type left at another
// module by whatever switched last sends no page to a navigation controller off screen. The
// shell's navigation operations (tab controllers, redirects) are helper sets of this class that
// live with the shell.
//
// What the base controllers ask of the shell (the application delegate's window, the page the
// user sees, the shared tab bar) goes through a YRKProjectShell that the shell installs at
// launch; until it does, the stand-in answers with the key window, the page it shows, and no
// tab bar.
//
// The module-dependent accessors and the redirect operations (module switch, stock and lottery
// tabs, outside and in-app browsers, web-application callbacks, the store page) are carried out
// here against the installed shell's primitives (YRKProjectContext+Redirect.cpp); with the
// stand-in shell they find no pages and do nothing.
//
// Thread-safe: the module type is an atomic, the shell is guarded, the theme comes from the
// theme manager. The shell's answers are about views: ask them on the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace ui {
class NavigationController;
class View;
class ViewController;
class Window;
}  // namespace ui

namespace yrk {

class YRKThemeStyleBase;

class YRKProjectShell {
 public:
  virtual ~YRKProjectShell() = default;
  // The application delegate's window, over which pop-ups and window-wide indicators show.
  virtual std::shared_ptr<ui::Window> window() const;
  // The page the user sees now: the window's root followed through presented pages, the top
  // page of navigation controllers and the selected page of tab-bar controllers.
  virtual std::shared_ptr<ui::ViewController> currentVisibleViewControler() const;
  // The same walk from any page (null from null).
  static std::shared_ptr<ui::ViewController> visibleViewControllerFrom(std::shared_ptr<ui::ViewController> vc);
  // The single tab bar of the root tab-bar controller, or of the live-video module's own root
  // when `liveRoot`; null while that root is not built.
  virtual std::shared_ptr<ui::View> cmTabBar(bool liveRoot) const { return nullptr; }

  // ---- what the project context steers (null / nothing until the shell installs itself) ----
  // The root tab bar controller kept by the application delegate.
  virtual std::shared_ptr<ui::ViewController> rootViewController() const { return nullptr; }
  // The module whose pages the root shows now (0 stock, 1 lottery, 2 live video), as its selected
  // tab tells it; none where the shell cannot tell, and the recorded module type stands for it.
  virtual std::optional<int32_t> moduleOnScreen() const { return std::nullopt; }
  // The tab controller of a module: 0 the root tab bar, 1 the lottery root (null before the
  // lottery module was first shown), 2 the live-video tab's controller.
  virtual std::shared_ptr<ui::ViewController> tabViewController(int32_t moduleType) const { return nullptr; }
  // The navigation controller on screen in that tab controller.
  virtual std::shared_ptr<ui::NavigationController> navigationViewController(int32_t moduleType) const {
    return nullptr;
  }
  // The tab bar view of that tab controller.
  virtual std::shared_ptr<ui::View> tabBarView(int32_t moduleType) const { return nullptr; }
  // Element 3 (trade) of the root's tab controllers.
  virtual std::shared_ptr<ui::ViewController> tradeTabController() const { return nullptr; }
  // The root selects a tab: 0-4, or 5 for the lottery module (bar hidden).
  virtual void switchTabBarViewCtrlWithIndex(int64_t index) {}
  // The market tab's page jumps to a menu; the news tab's page selects a segment.
  virtual void marketJumpToMenu(int64_t menu, int64_t subIndex) {}
  virtual void newsSelectSegmentIndex(int64_t index) {}
  // A new login page, a new in-app browser page on `url`; null when the shell has none.
  virtual std::shared_ptr<ui::ViewController> newLoginViewController() const { return nullptr; }
  virtual std::shared_ptr<ui::ViewController> newWebViewController(const std::string& url) const { return nullptr; }
  // A new in-app browser page that loads `url` as that web page's own, not as the application's
  // (an address from outside: a pushed link, a community author's link); null when none.
  virtual std::shared_ptr<ui::ViewController> newWebViewControllerForPage(const std::string& url) const {
    return nullptr;
  }
  // The lottery module's redirect handler selects one of its tabs.
  virtual void redirectLotteryTab(int64_t index, const fnd::Value& userInfo) {}
  // Hands a URL to the platform (browser, telephone, mail, store); false when nothing opened it.
  virtual bool openURL(const std::string& url);
};

// A page that runs the refresh animation of the navigation bar.
class YRKRefreshAnimating {
 public:
  virtual ~YRKRefreshAnimating() = default;
  virtual void startRefreshAnimation() = 0;
  virtual void endRefreshAnimation() = 0;
};

class YRKProjectContext {
 public:
  enum ModuleType : int32_t { kModuleStock = 0, kModuleLottery = 1, kModuleLive = 2 };

  YRKProjectContext() = default;
  static YRKProjectContext& sharedYRKProjectContext();
  static YRKProjectContext& sharedInstance() { return sharedYRKProjectContext(); }

  // The shared theme manager's current style.
  std::shared_ptr<YRKThemeStyleBase> currentTheme() const;

  int32_t currentModuleType() const { return moduleType_.load(); }
  void setCurrentModuleType(int32_t type) { moduleType_.store(type); }
  // The module on screen: the shell's answer, else the recorded type. Whatever module last set
  // the type, the pages a person opens go to the navigation controller on screen (main thread).
  int32_t moduleOnScreen() const { return shell()->moduleOnScreen().value_or(currentModuleType()); }

  // The shell's answers (see above); null restores the stand-in.
  std::shared_ptr<YRKProjectShell> shell() const;
  void setShell(std::shared_ptr<YRKProjectShell> shell);
  std::shared_ptr<ui::Window> appWindow() const { return shell()->window(); }
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const {
    return shell()->currentVisibleViewControler();
  }
  std::shared_ptr<ui::View> cmTabBar(bool liveRoot) const { return shell()->cmTabBar(liveRoot); }

  // ---- module-dependent accessors (the module on screen is read at every call) ----
  std::shared_ptr<ui::ViewController> rootViewController() const { return shell()->rootViewController(); }
  std::shared_ptr<ui::ViewController> lotteryRootViewController() const {
    return shell()->tabViewController(kModuleLottery);
  }
  std::shared_ptr<ui::ViewController> currentTabViewController() const;
  std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const;
  std::shared_ptr<ui::View> currentTabBarView() const;
  // The trade tab's page: its top page when it is a navigation controller.
  std::shared_ptr<ui::ViewController> tradeRootViewController() const;
  // A new login page on every call; the caller binds its callbacks and pushes it.
  std::shared_ptr<ui::ViewController> defaultLoginViewController() const { return shell()->newLoginViewController(); }
  // The smaller side of the current navigation bar's frame; 0 without one.
  double screenNavigationBarHeight() const;
  // Start / end the visible page's refresh animation when it runs one.
  void processRefreshStart() const;
  void processRefreshEnd() const;

  // ---- CommonRedirectHandler ----
  // Leaves the current module (its navigation controller drops any presented page and pops to
  // its root, unanimated) and selects tab 4 (live video, 2), index 5 (lottery, 1) or tab 0
  // (stock, 0); nothing when `moduleType` is already the module on screen.
  void switchModeWithModeType(int32_t moduleType);
  // Hands the URL to the platform. Only http, https, tel, mailto and the store's itms-apps are
  // handed on; anything else is refused and logged (scheme only).
  bool openUrlWithNativeBrowser(const std::string& url);
  // Pushes a new in-app browser page on `url` (http or https only) on the current navigation
  // controller, animated.
  bool openUrlWithWebViewController(const std::string& url);
  // The same for an address that came from outside the application (a pushed link, a community
  // author's link): the page loads it as that web page's own (newWebViewControllerForPage), so
  // the browser honours its jumps and commands only as it would that page's links, and nothing
  // of the application's own rights goes with it.
  bool openPageLinkWithWebViewController(const std::string& url);
  // An outside web application's tab request: "type" 0 live video, 1 market menu "kind"-1,
  // 2 self-stock, 3 trade, 4 news segment "kind"-1; others ignored.
  void redirectForWebApp(const fnd::Value& params);
  // Opens the application's store page ("AppStoreId" / "AppStoreUrl" of the server configuration).
  void redirectToAppStore();

  // ---- StockRedirectHandler ----
  void redirectStockTabbarVCWithIndex(int64_t index, const fnd::Value& userInfo = fnd::Value());
  // ---- LotteryTicketRedirectHandler ----
  void redirectLotteryTabbarVCWithIndex(int64_t index, const fnd::Value& userInfo = fnd::Value());

 private:
  using WebPageMaker = std::function<std::shared_ptr<ui::ViewController>(const YRKProjectShell&, const std::string&)>;
  // Pushes the page `make` gives for a web address (http or https) on the current navigation
  // controller; `caller` names the refusal of anything else in the log.
  bool pushWebPage(const std::string& url, const char* caller, const WebPageMaker& make);

  mutable std::mutex mutex_;
  std::shared_ptr<YRKProjectShell> shell_;
  std::atomic<int32_t> moduleType_{kModuleStock};
};

}  // namespace yrk
