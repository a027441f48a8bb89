// The project context's module-dependent accessors and redirect operations. They work only
// through the installed shell's primitives, so the layers below the shell can move the user
// without knowing its pages.

#include <algorithm>
#include <cctype>
#include <string_view>

#include "CMLogMessage.h"
#include "Foundation/Device.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Bundle.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKProjectContext_Redirect_detail {

// The lower-cased scheme of an absolute URL; empty when the text does not start with one or
// holds white space or control characters (no URL then).
std::string schemeOf(std::string_view url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return {};
  }
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(u));
  }
  return scheme;
}

// An http(s) URL needs an authority with a host.
bool isWebUrl(std::string_view url, const std::string& scheme) {
  if (scheme != "http" && scheme != "https") return false;
  std::string_view rest = url.substr(scheme.size() + 1);
  if (rest.substr(0, 2) != "//") return false;
  rest.remove_prefix(2);
  size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host.front() != ':';
}

void refuse(const char* what, const std::string& scheme) {
  // The URL itself may carry tokens: only its scheme is logged.
  CMLOG(CMLogLevelWarn, "%@ refused a URL of scheme \"%@\"", fnd::Value(what), fnd::Value(scheme));
}

// A configuration value: user defaults first, then Config/ServerConfig.plist.
std::string setting(const char* key) {
  if (auto text = fnd::UserDefaults::standard().stringForKey(key); text && !text->empty()) return *text;
  auto path = fnd::Bundle::main().pathForResource("ServerConfig", "plist");
  return path ? fnd::plist::readFile(*path)[key].stringValue() : std::string();
}

double leadingNumber(const std::string& text) {
  try {
    return std::stod(text);
  } catch (...) {
    return 0;
  }
}

// Dismisses, unanimated, what is presented over `page`: pages inside containers present from
// their top-most container, so the dismissal is asked of that container.
void dismissPresented(const std::shared_ptr<ui::ViewController>& page) {
  std::shared_ptr<ui::ViewController> host = page;
  for (int guard = 0; host && host->parentViewController() && guard < 64; ++guard) host = host->parentViewController();
  if (host && host->presentedViewController()) host->dismissViewController(false);
}

// The stock pages run the refresh animation of the navigation items their refresh button came
// with, in a library above this one: such a page offers it as a callback kept under this key,
// called with true to start and false to end.
constexpr char kRefreshAnimationKey[] = "YRKRefreshAnimation";

void runRefreshAnimation(const std::shared_ptr<ui::ViewController>& page, bool start) {
  if (auto animating = std::dynamic_pointer_cast<YRKRefreshAnimating>(page)) {
    start ? animating->startRefreshAnimation() : animating->endRefreshAnimation();
  } else if (page) {
    if (fnd::Value animation = page->associatedValue(kRefreshAnimationKey); animation.isCallback()) animation.call(start);
  }
}

}  // namespace YRKProjectContext_Redirect_detail

bool YRKProjectShell::openURL(const std::string& url) { return ui::Application::sharedApplication().openURL(url); }

std::shared_ptr<ui::ViewController> YRKProjectContext::currentTabViewController() const {
  return shell()->tabViewController(moduleOnScreen());
}

std::shared_ptr<ui::NavigationController> YRKProjectContext::currentNavigationViewControler() const {
  return shell()->navigationViewController(moduleOnScreen());
}

std::shared_ptr<ui::View> YRKProjectContext::currentTabBarView() const {
  return shell()->tabBarView(moduleOnScreen());
}

std::shared_ptr<ui::ViewController> YRKProjectContext::tradeRootViewController() const {
  auto trade = shell()->tradeTabController();
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(trade)) return nav->topViewController();
  return trade;
}

double YRKProjectContext::screenNavigationBarHeight() const {
  auto nav = currentNavigationViewControler();
  if (!nav) return 0;
  gfx::Rect frame = nav->navigationBar()->frame();
  return std::min(frame.width(), frame.height());
}

void YRKProjectContext::processRefreshStart() const {
  YRKProjectContext_Redirect_detail::runRefreshAnimation(currentVisibleViewControler(), true);
}

void YRKProjectContext::processRefreshEnd() const {
  YRKProjectContext_Redirect_detail::runRefreshAnimation(currentVisibleViewControler(), false);
}

void YRKProjectContext::switchModeWithModeType(int32_t moduleType) {
  if (moduleType == moduleOnScreen()) {
    // Already there: a type some other switch left behind follows the screen again.
    setCurrentModuleType(moduleType);
    return;
  }
  if (auto nav = currentNavigationViewControler()) {
    YRKProjectContext_Redirect_detail::dismissPresented(nav);
    nav->popToRootViewController(false);
  }
  auto shell = this->shell();
  switch (moduleType) {
    case kModuleLive: shell->switchTabBarViewCtrlWithIndex(4); break;
    case kModuleLottery: shell->switchTabBarViewCtrlWithIndex(5); break;
    case kModuleStock: shell->switchTabBarViewCtrlWithIndex(0); break;
    default: break;
  }
  setCurrentModuleType(moduleType);
}

bool YRKProjectContext::openUrlWithNativeBrowser(const std::string& url) {
  namespace detail = YRKProjectContext_Redirect_detail;
  std::string scheme = detail::schemeOf(url);
  bool allowed = detail::isWebUrl(url, scheme) || scheme == "tel" || scheme == "mailto" || scheme == "itms-apps";
  if (!allowed) {
    detail::refuse("openUrlWithNativeBrowser", scheme);
    return false;
  }
  return shell()->openURL(url);
}

bool YRKProjectContext::openUrlWithWebViewController(const std::string& url) {
  return pushWebPage(url, "openUrlWithWebViewController",
                     [](const YRKProjectShell& shell, const std::string& u) { return shell.newWebViewController(u); });
}

bool YRKProjectContext::openPageLinkWithWebViewController(const std::string& url) {
  return pushWebPage(url, "openPageLinkWithWebViewController", [](const YRKProjectShell& shell, const std::string& u) {
    return shell.newWebViewControllerForPage(u);
  });
}

bool YRKProjectContext::pushWebPage(const std::string& url, const char* caller, const WebPageMaker& make) {
  namespace detail = YRKProjectContext_Redirect_detail;
  std::string scheme = detail::schemeOf(url);
  if (!detail::isWebUrl(url, scheme)) {
    detail::refuse(caller, scheme);
    return false;
  }
  auto nav = currentNavigationViewControler();
  auto page = nav ? make(*shell(), url) : nullptr;
  if (!page) return false;
  nav->pushViewController(page, true);
  return true;
}

void YRKProjectContext::redirectForWebApp(const fnd::Value& params) {
  int64_t kind = params["kind"].intValue();
  int64_t type = params["type"].intValue();
  int64_t menu = kind < 1 ? 0 : kind - 1;
  auto shell = this->shell();
  switch (type) {
    case 0: shell->switchTabBarViewCtrlWithIndex(4); break;
    case 1:
      shell->switchTabBarViewCtrlWithIndex(1);
      shell->marketJumpToMenu(menu, 0);
      break;
    case 2: shell->switchTabBarViewCtrlWithIndex(0); break;
    case 3: shell->switchTabBarViewCtrlWithIndex(3); break;
    case 4:
      shell->switchTabBarViewCtrlWithIndex(2);
      shell->newsSelectSegmentIndex(menu);
      break;
    default: break;
  }
}

void YRKProjectContext::redirectToAppStore() {
  namespace detail = YRKProjectContext_Redirect_detail;
  std::string url;
  if (detail::leadingNumber(fnd::Device::current().systemVersion()) < 7) {
    std::string id = detail::setting("AppStoreId");
    if (!id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); })) {
      url = "itms-apps:///WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + id;
    }
  } else {
    url = detail::setting("AppStoreUrl");
  }
  if (url.empty()) {
    CMLOG(CMLogLevelWarn, "redirectToAppStore: no store page is configured");
    return;
  }
  openUrlWithNativeBrowser(url);
}

void YRKProjectContext::redirectStockTabbarVCWithIndex(int64_t index, const fnd::Value& /*userInfo*/) {
  switchModeWithModeType(kModuleStock);
  YRKProjectContext_Redirect_detail::dismissPresented(currentTabViewController());
  if (auto nav = currentNavigationViewControler()) nav->popToRootViewController(false);
  shell()->switchTabBarViewCtrlWithIndex(index);
}

void YRKProjectContext::redirectLotteryTabbarVCWithIndex(int64_t index, const fnd::Value& userInfo) {
  shell()->redirectLotteryTab(index, userInfo);
}

}  // namespace yrk
