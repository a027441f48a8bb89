/*
 * Builds tab containers out of plain pages and navigation controllers, and steers a root that can
 * show either its own five tabs or a separate lottery container. Selecting index 5 sets a flag,
 * and while it is set, questions about the current page go to the lottery container instead of the
 * root's selected tab. Each accepted switch on the root also writes the module type into the
 * project context, so the two stay in step.
 */
#include "YRKShellStandIns.h"

#include "Foundation/ClassRegistry.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TabBar.h"

namespace yrk {

std::shared_ptr<CMCommonTabBarViewControllerStandIn> CMCommonTabBarViewControllerStandIn::withNavigationTabs(
    const std::vector<std::string>& titles) {
  auto container = std::make_shared<CMCommonTabBarViewControllerStandIn>();
  std::vector<std::shared_ptr<ui::ViewController>> tabs;
  for (const std::string& title : titles) {
    auto page = std::make_shared<ui::ViewController>();
    page->setTitle(title);
    auto nav = std::make_shared<ui::NavigationController>(page);
    nav->setTitle(title);
    tabs.push_back(nav);
  }
  container->setViewControllers(std::move(tabs));
  return container;
}

std::shared_ptr<ui::ViewController> CMCommonTabBarViewControllerStandIn::tabPage() {
  // shared_from_this() needs a shared_ptr that already owns the container, so this cannot be
  // called on one built on the stack or from its constructor.
  return std::dynamic_pointer_cast<ui::ViewController>(shared_from_this());
}

void CMCommonTabBarViewControllerStandIn::switchTabBarViewCtrlWithIndex(int64_t index) {
  // An index out of range leaves the selection as it is: with three tabs, 0 to 2 select, while -1
  // and 3 do nothing.
  if (index >= 0 && static_cast<size_t>(index) < viewControllers().size()) setSelectedIndex(index);
}

std::shared_ptr<ui::View> CMCommonTabBarViewControllerStandIn::cmTabBar() { return tabBar(); }

std::shared_ptr<ui::NavigationController> CMCommonTabBarViewControllerStandIn::currentNavigationViewControler() const {
  // The cast gives null for a tab that is itself a container, such as the root's live-video tab;
  // its inner navigation controller is reached through tovraRoot().
  return std::dynamic_pointer_cast<ui::NavigationController>(selectedViewController());
}

std::shared_ptr<ui::ViewController> CMCommonTabBarViewControllerStandIn::currentVisibleViewControler() const {
  std::shared_ptr<ui::ViewController> page = selectedViewController();
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) page = nav->topViewController();
  // Follows the chain of presented pages to the last one. The count ends the walk after 64 steps
  // even if the chain should loop.
  for (int guard = 0; page && page->presentedViewController() && guard < 64; ++guard) page = page->presentedViewController();
  return page;
}

RootViewControllerStandIn::RootViewControllerStandIn(YRKProjectContext& context) : context_(context) {}

std::shared_ptr<RootViewControllerStandIn> RootViewControllerStandIn::make(YRKProjectContext& context) {
  auto root = std::make_shared<RootViewControllerStandIn>(context);
  std::vector<std::shared_ptr<ui::ViewController>> tabs;
  for (const char* title : {"自选", "行情", "资讯", "交易"}) {
    auto page = std::make_shared<ui::ViewController>();
    page->setTitle(title);
    tabs.push_back(std::make_shared<ui::NavigationController>(page));
  }
  // This tab is a container and not a navigation controller, and it must stay fifth, because
  // tovraRoot() looks for it at position 4.
  auto live = CMCommonTabBarViewControllerStandIn::withNavigationTabs({"映台"});
  live->setTitle("映台");
  tabs.push_back(live);
  root->setViewControllers(std::move(tabs));
  return root;
}

void RootViewControllerStandIn::switchTabBarViewCtrlWithIndex(int64_t index) {
  if (index == 5) {
    // Made once and then kept, so later visits find the same container, though each visit goes
    // back to its first tab. The root's own selected tab is not touched.
    if (!lotteryRoot_) {
      lotteryRoot_ = CMCommonTabBarViewControllerStandIn::withNavigationTabs({"购彩大厅", "开奖", "我的"});
      addChildViewController(lotteryRoot_);
    }
    lotteryRoot_->switchTabBarViewCtrlWithIndex(0);
    showingLottery_ = true;
    tabBar()->setHidden(true);
    context_.setCurrentModuleType(YRKProjectContext::kModuleLottery);
    return;
  }
  // Index 5 has returned above, so this drops negatives and 6 upwards before the flag, the bar or
  // the module type changes.
  if (index < 0 || index > 4) return;
  showingLottery_ = false;
  tabBar()->setHidden(false);
  // The qualified call runs the base version; an unqualified one would come back to this override
  // without end.
  CMCommonTabBarViewControllerStandIn::switchTabBarViewCtrlWithIndex(index);
  context_.setCurrentModuleType(index == 4 ? YRKProjectContext::kModuleLive : YRKProjectContext::kModuleStock);
}

std::shared_ptr<ui::NavigationController> RootViewControllerStandIn::currentNavigationViewControler() const {
  if (showingLottery_ && lotteryRoot_) return lotteryRoot_->currentNavigationViewControler();
  return CMCommonTabBarViewControllerStandIn::currentNavigationViewControler();
}

std::shared_ptr<ui::ViewController> RootViewControllerStandIn::currentVisibleViewControler() const {
  if (showingLottery_ && lotteryRoot_) return lotteryRoot_->currentVisibleViewControler();
  return CMCommonTabBarViewControllerStandIn::currentVisibleViewControler();
}

std::shared_ptr<CMCommonTabBarViewControllerInterface> RootViewControllerStandIn::tovraRoot() const {
  auto pages = viewControllers();
  // The size test guards a root that was constructed without make() and has fewer than five tabs.
  return pages.size() > 4 ? std::dynamic_pointer_cast<CMCommonTabBarViewControllerInterface>(pages[4]) : nullptr;
}

YRKAppProjectShell::Pages YRKShellStandInPages(const std::shared_ptr<RootViewControllerInterface>& /*root*/,
                                               YRKProjectContext& /*context*/) {
  YRKAppProjectShell::Pages pages;
  pages.loginViewController = [] {
    return fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKNewLoginViewController");
  };
  pages.webViewController = [](const std::string& url) {
    return std::make_shared<YRKCommonWebViewControllerStandIn>(url);
  };
  pages.webViewControllerForPage = [](const std::string& url) {
    return std::make_shared<YRKCommonWebViewControllerStandIn>(url, true);
  };
  return pages;
}

}  // namespace yrk
