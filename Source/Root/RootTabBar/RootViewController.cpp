/*
 * Builds the root tab bar and the live-video section nested in its tab 4, and keeps the shown
 * page, the bar's visibility and the project context's module type in step. Both containers make
 * their pages by class name, so the classes have to be registered before either view loads. Root
 * selections end in RootViewController::commonTabBar, which records the tab's codes and then
 * resets or releases the lottery and live sections. The live section hands control back through a
 * weak reference to the root when its last tab is chosen.
 */
#include "RootViewController.h"

#include <array>

#include "LotteryAccountPages.h"
#include "YRKLTHMViewController.h"
#include "YRKLTStarProjectViewController.h"
#include "CMNavigationController.h"
#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "ShellStandInPages.h"
#include "YRKLiveListViewController.h"
#include "YRKLivePages.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+Util.h"
#include "YRKLTHallPages.h"
#include "YRKLTRootViewController.h"
#include "YRKMarqueeViewController.h"
#include "YRKProjectContext.h"
#include "YRKShellServices.h"
#include "YRKTokenLinks.h"
#include "YRKWebSidePages.h"

namespace yrk {

namespace root_view_controller_detail {

// Indexed by tab, 0 to 4. The hidden position 5 has no entry, so an index must be checked before
// it is used here.
constexpr std::array<int64_t, 5> kRootOperations{1182, 1183, 1184, 1403, 1420};
constexpr int64_t kFirstDurationCounter = 20125;

// A tab page made by class name; null when the name is unknown or makes no page.
ui::ViewControllerPtr pageNamed(const std::string& className) {
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(className);
  if (auto cm = std::dynamic_pointer_cast<CMViewController>(page)) cm->init();
  return page;
}

// The page itself, or a new navigation controller of the application's kind over it when it
// asks for one (its per-page swipe back, the pop-to-root notice, pushes held back over a live
// room in landscape).
ui::ViewControllerPtr wrapped(const ui::ViewControllerPtr& page) {
  auto cm = std::dynamic_pointer_cast<CMViewController>(page);
  if (cm && cm->showNav()) return std::make_shared<CMNavigationController>(page);
  return page;
}

// Undoes wrapped(): gives the page at the bottom of the stack, not the one on top. Null stays
// null, and an empty navigation controller gives null.
ui::ViewControllerPtr firstPageOf(const ui::ViewControllerPtr& tab) {
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(tab))
    return nav->viewControllers().empty() ? nullptr : nav->viewControllers().front();
  return tab;
}

}  // namespace root_view_controller_detail

// ------------------------------------------------------------------------------------- root

RootViewController::RootViewController() = default;

void RootViewController::initExtendedData() {
  CMCommonTabBarViewController::initExtendedData();
  // Titles, icons, function ids and the pages set in loadUIData are matched by position, so a tab
  // has to be added or moved in all of them. Id 0 leaves tab 0 without a red-point type.
  setCmTabBarTitles({"自选", "行情", "资讯", "交易", "映台"});
  loadThemeIcons("tb", 5);
  setCmTabBarFuncIds({0, 1183, 1184, 1403, 1420});
}

// Fills the five tabs, then selects the opening one. The pages have to be in place before the
// selection, which shows one of them.
void RootViewController::loadUIData() {
  namespace d = root_view_controller_detail;
  CMCommonTabBarViewController::loadUIData();
  std::vector<ui::ViewControllerPtr> pages;
  for (const char* name : {"HomeViewController", "MarketViewController", "NewsViewController",
                           "YRKTradeRootViewController", "YRKTovRaRootViewController"}) {
    auto page = d::pageNamed(name);
    if (!page) {
      // The empty slot keeps later pages at their own index; skipping it would move the live
      // section from 4 to 3, where tovraRoot() does not look.
      pages.push_back(nullptr);
      continue;
    }
    UIViewController_Util::setEnableSideGesture(*page, true);
    // The section needs the root to leave through its last tab. It keeps only a weak pointer, so
    // root and section do not own each other.
    if (auto live = std::dynamic_pointer_cast<YRKTovRaRootViewController>(page))
      live->setRootTabBar(std::static_pointer_cast<RootViewController>(shared_from_this()));
    pages.push_back(d::wrapped(page));
  }
  setCmTabBarVCs(std::move(pages));
  auto& services = YRKShellServices::shared();
  // Tab 0's code is recorded before the live tab is selected, so the web main operation goes from
  // 1182 to 1420 at launch.
  services.setWebMainOperation(d::kRootOperations[0]);
  services.addOperationItem(d::kRootOperations[0]);
  cmTabBar()->selectTabBarIndex(kLiveIndex);
  attachTabBarTheme();
  marqueeController_ = CMViewController::create<YRKMarqueeViewController>();
}

void RootViewController::viewWillAppear(bool animated) {
  CMCommonTabBarViewController::viewWillAppear(animated);
  setTabBarViewHidden(false);
}

void RootViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  CMCommonTabBarViewController::vcMsgThemeChange(notification);
  // The icons are read again under the new theme's prefix first; reloadItemIcons then puts them on
  // the existing items.
  loadThemeIcons("tb", 5);
  reloadItemIcons();
}

// The selection step shared by a press on the bar and by switchTabBarViewCtrlWithIndex. The base
// runs first, while lotteryRoot_ still holds a lottery page that is being left; only afterwards
// may a stock tab release it.
void RootViewController::commonTabBar(CMCommonTabBar& bar, uint64_t index) {
  namespace d = root_view_controller_detail;
  CMCommonTabBarViewController::commonTabBar(bar, index);
  auto& services = YRKShellServices::shared();
  // Keeps index 5 out of the five-entry table. For tab 4 this records code 1420 and restarts
  // counter 20125 + 4 = 20129.
  if (index <= kLiveIndex) {
    const int64_t code = d::kRootOperations[index];
    services.addOperationItem(code);
    services.setWebMainOperation(code);
    services.resumeCountOneDuration(d::kFirstDurationCounter + static_cast<int64_t>(index));
  }
  if (index != 3) services.clearQuoteLoginFlags();
  auto& context = YRKProjectContext::sharedInstance();
  if (index == kLotteryIndex) {
    context.setCurrentModuleType(YRKProjectContext::kModuleLottery);
    // Entering the lottery position, even again while it is shown, starts at the lottery root's
    // first tab.
    if (auto lottery = std::dynamic_pointer_cast<CMCommonTabBarViewController>(lotteryRoot_))
      lottery->switchTabBarViewCtrlWithIndex(0);
    return;
  }
  if (index == kLiveIndex) {
    context.setCurrentModuleType(YRKProjectContext::kModuleLive);
    // The section may still stand on its last tab, which has no page to show, so it goes back to
    // tab 0 on every entry.
    if (auto live = tovraRoot()) live->switchTabBarViewCtrlWithIndex(0);
  } else if (index < kLiveIndex) {
    context.setCurrentModuleType(YRKProjectContext::kModuleStock);
    // The next visit to index 5 therefore makes a new lottery root, with none of the old one's
    // state. Going to tab 4 does not release it.
    lotteryRoot_.reset();
  }
}

// The page list ends at index 4, so at index 5 the base finds nothing and the lottery root answers
// instead.
ui::ViewControllerPtr RootViewController::currentTabBarViewCtrl() const {
  if (auto page = CMCommonTabBarViewController::currentTabBarViewCtrl()) return page;
  return lotteryRoot_;
}

// Keeps an existing lottery root, so selecting index 5 twice gives the same object. If the page
// could not be made, the member stays null and the next call tries again.
void RootViewController::makeLotteryRoot() {
  if (lotteryRoot_) return;
  lotteryRoot_ = root_view_controller_detail::pageNamed("YRKLTRootViewController");
}

// Indexes 4 and 5 hide the root's bar and run the selection step directly; the stock tabs show the
// bar and use the base's switch.
void RootViewController::switchTabBarViewCtrlWithIndex(uint64_t index) {
  auto& context = YRKProjectContext::sharedInstance();
  if (index == kLotteryIndex) {
    setTabBarViewHidden(true);
    context.setCurrentModuleType(YRKProjectContext::kModuleLottery);
    // Has to come before commonTabBar, which looks for the lottery page through
    // currentTabBarViewCtrl() and lotteryRoot_.
    makeLotteryRoot();
    if (cmTabBar()) commonTabBar(*cmTabBar(), kLotteryIndex);
    return;
  }
  if (index == kLiveIndex) {
    setTabBarViewHidden(true);
    context.setCurrentModuleType(YRKProjectContext::kModuleLive);
    // Called directly, so a switch to tab 4 while it is already selected still brings the live
    // section back to its first tab.
    if (cmTabBar()) commonTabBar(*cmTabBar(), kLiveIndex);
    return;
  }
  setTabBarViewHidden(false);
  CMCommonTabBarViewController::switchTabBarViewCtrlWithIndex(index);
}

// Null until loadUIData has set all five pages, and also when the page at index 4 is not a live
// section. The cast relies on that page not being wrapped in a navigation controller.
std::shared_ptr<YRKTovRaRootViewController> RootViewController::tovraRoot() const {
  return cmTabBarVCs().size() < 5 ? nullptr : std::dynamic_pointer_cast<YRKTovRaRootViewController>(cmTabBarVCs()[4]);
}

// Looks inside the navigation controller because callers cast the result to what the market page
// itself implements.
ui::ViewControllerPtr RootViewController::marketVC() const {
  return root_view_controller_detail::firstPageOf(viewControllerWithIndex(1));
}

ui::ViewControllerPtr RootViewController::newsVC() const {
  return root_view_controller_detail::firstPageOf(viewControllerWithIndex(2));
}

// ----------------------------------------------------------------------- live-video section

YRKTovRaRootViewController::YRKTovRaRootViewController() = default;

void YRKTovRaRootViewController::initExtendedData() {
  CMCommonTabBarViewController::initExtendedData();
  // After init's defaults: the section is a tab page of its own, never wrapped.
  setTitle("tovra");
  // With this off, wrapped() returns the section itself, which tovraRoot() needs for its cast.
  setShowNav(false);
  setCmTabBarTitles({"映台", "关注", "话题", "社群", "云澄  "});
  loadThemeIcons("sb", 5);
  setCmTabBarFuncIds({0, 20232, 20275, 20287, 20288});
}

void YRKTovRaRootViewController::loadUIData() {
  namespace d = root_view_controller_detail;
  CMCommonTabBarViewController::loadUIData();
  struct Tab {
    const char* className;
    const char* title;
    std::string url;
  };
  // Tabs 2 and 3 share one class and differ only by title and address. The null title leaves the
  // live home's own title alone.
  const Tab tabs[] = {{"YRKLiveHomeViewController", nullptr, {}},
                      {"YRKLiveListViewController", "关注", followListUrl()},
                      {"YRKTovRaWebViewController", "话题", topicUrl()},
                      {"YRKTovRaWebViewController", "社群", communityUrl()}};
  std::vector<ui::ViewControllerPtr> pages;
  for (const auto& tab : tabs) {
    auto page = d::pageNamed(tab.className);
    if (!page) {
      pages.push_back(nullptr);
      continue;
    }
    if (tab.title) page->setTitle(tab.title);
    // The web pages open their address without a login; the followed rooms' list takes its
    // address (and asks for a login itself).
    if (auto web = std::dynamic_pointer_cast<YRKTovRaWebViewController>(page)) {
      web->setUrl(tab.url);
      web->setNeedLogin(false);
    } else if (auto list = std::dynamic_pointer_cast<YRKLiveListViewController>(page)) {
      list->setLiveUrl(tab.url);
    }
    if (auto cm = std::dynamic_pointer_cast<CMViewController>(page)) {
      cm->setShowTabBar(true);
      cm->setIsTovRa(true);
    }
    UIViewController_Util::setEnableSideGesture(*page, true);
    pages.push_back(d::wrapped(page));
  }
  // The last tab leaves the section; its page is never shown.
  auto leave = CMViewController::create<CMViewController>();
  // This page fills index 4 so that the list has as many entries as there are titles;
  // commonTabBarViewCtrl steps in before it could be shown.
  leave->setShowTabBar(true);
  leave->setIsTovRa(true);
  UIViewController_Util::setEnableSideGesture(*leave, true);
  pages.push_back(d::wrapped(leave));
  setCmTabBarVCs(std::move(pages));
  attachTabBarTheme();
  // Shows the first page by calling the base directly, with no old page to remove. The pages must
  // already be set, or index 0 would give null.
  CMCommonTabBarViewController::commonTabBarViewCtrl(nullptr, viewControllerWithIndex(0));
}

void YRKTovRaRootViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  CMCommonTabBarViewController::vcMsgThemeChange(notification);
  loadThemeIcons("sb", 5);
  reloadItemIcons();
}

// The bar's index has already moved when this runs. With five titles, index 4 gives 4 + 1 = 5 and
// leads to the root's tab 0; the section itself stays at index 4 until the root enters it again.
// Adding one on the left also avoids the unsigned wrap that size() - 1 would give for an empty
// title list.
void YRKTovRaRootViewController::commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC,
                                                       const ui::ViewControllerPtr& toVC) {
  if (cmTabBar() && cmTabBar()->selectedItemIndex() + 1 == cmTabBarTitles().size()) {
    // If the root is gone or was never set, the choice does nothing, and the page on screen stays.
    if (auto root = rootTabBar()) root->switchTabBarViewCtrlWithIndex(0);
    return;
  }
  CMCommonTabBarViewController::commonTabBarViewCtrl(oldVC, toVC);
}

// The followed rooms' list at the path the live web server serves it under (the live module's
// own pages ask for the same list there).
std::string YRKTovRaRootViewController::followListUrl() {
  return YRKTokenLinks::withSpecialFlags(YRKTokenLinks::liveWebServer() + "/ytgzlist", 32, YRKTokenLinks::tokenHosts());
}

std::string YRKTovRaRootViewController::topicUrl() {
  // Unlike the other two addresses, this one goes without the special flags, so it never asks for
  // the user's token.
  return YRKTokenLinks::liveWebServer() + "/wap/style/msg/hitOpinion/html/index.html";
}

std::string YRKTovRaRootViewController::communityUrl() {
  return YRKTokenLinks::withSpecialFlags(YRKTokenLinks::liveWebServer() + "/activity", 32, YRKTokenLinks::tokenHosts());
}

// -------------------------------------------------------------------------------- registry

namespace root_view_controller_detail {

// Describes one page class under its static name, the string pageNamed looks up. The factory
// returns the page as a plain Object, and createAs casts it back to the type the caller wants.
template <class T, class Base>
void addPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(T::staticClassName());
  info.superclass = std::string(Base::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<T>()); };
  registry.add(std::move(info));
}

}  // namespace root_view_controller_detail

// Has to run before the root's view loads: a name that is not registered by then leaves its tab
// without a page.
void registerRootTabBarClasses(fnd::ClassRegistry& registry) {
  namespace d = root_view_controller_detail;
  registerCommonControllerClasses(registry);
  d::addPage<CMCommonTabBarViewController, CMViewController>(registry);
  d::addPage<RootViewController, CMCommonTabBarViewController>(registry);
  d::addPage<YRKTovRaRootViewController, CMCommonTabBarViewController>(registry);
  registerWebSidePages(registry);
  registerShellStandInPages(registry);
  registerLivePageClasses(registry);
  registerLotteryRootClasses(registry);
  registerLotteryAccountPages(registry);
  registerLotteryPlanPages(registry);
  registerLotteryStarPages(registry);
  installLotteryHallPromotionQuery();
}

}  // namespace yrk
