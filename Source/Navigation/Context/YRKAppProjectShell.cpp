/*
 * Answers the project context's questions about pages, bars and navigation from the root tab bar,
 * and passes tab commands on to it. A lookup by module maps the type to a tab controller in
 * moduleTabController, then asks that controller for its page, bar or navigation controller; a
 * null at either step comes back as null. The shell caches no answer, so each call reflects the
 * tabs as they are then. New pages and lottery jumps go through pages_, whose makers and handler
 * may each be empty.
 */
#include "YRKAppProjectShell.h"

#include "UIKit/NavigationController.h"
#include "UIKit/ViewController.h"

namespace yrk {

// Only a reference to the context is kept, so the context must outlive the shell.
YRKAppProjectShell::YRKAppProjectShell(std::shared_ptr<RootViewControllerInterface> root, Pages pages,
                                       YRKProjectContext& context)
    : root_(std::move(root)), pages_(std::move(pages)), context_(context) {}

std::shared_ptr<CMCommonTabBarViewControllerInterface> YRKAppProjectShell::moduleTabController(int32_t moduleType) const {
  if (!root_) return nullptr;
  switch (moduleType) {
    case YRKProjectContext::kModuleStock: return root_;
    case YRKProjectContext::kModuleLottery: return root_->lotteryRoot();
    case YRKProjectContext::kModuleLive: return root_->tovraRoot();
    default: return nullptr;
  }
}

std::optional<int32_t> YRKAppProjectShell::moduleOnScreen() const {
  return root_ ? root_->moduleShown() : std::nullopt;
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::currentVisibleViewControler() const {
  if (!root_) return YRKProjectShell::currentVisibleViewControler();
  // A page presented from inside the container that holds the tabs (the side menu) lies over
  // every tab.
  auto container = root_->tabPage();
  while (container && container->parentViewController()) container = container->parentViewController();
  // Checked before the tabs, on the outermost container reached by the climb; a page presented
  // there would otherwise be hidden behind the selected tab's answer.
  if (container && container->presentedViewController())
    return visibleViewControllerFrom(container->presentedViewController());
  // The context's stored type decides only when the root reports no module shown. A type without a
  // tab controller then gives null, while the base shell answers only for a missing root.
  auto tab = moduleTabController(moduleOnScreen().value_or(context_.currentModuleType()));
  return tab ? tab->currentVisibleViewControler() : nullptr;
}

std::shared_ptr<ui::View> YRKAppProjectShell::cmTabBar(bool liveRoot) const {
  auto tab = moduleTabController(liveRoot ? YRKProjectContext::kModuleLive : YRKProjectContext::kModuleStock);
  return tab ? tab->cmTabBar() : nullptr;
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::rootViewController() const {
  return root_ ? root_->tabPage() : nullptr;
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::tabViewController(int32_t moduleType) const {
  auto tab = moduleTabController(moduleType);
  return tab ? tab->tabPage() : nullptr;
}

std::shared_ptr<ui::NavigationController> YRKAppProjectShell::navigationViewController(int32_t moduleType) const {
  auto tab = moduleTabController(moduleType);
  return tab ? tab->currentNavigationViewControler() : nullptr;
}

std::shared_ptr<ui::View> YRKAppProjectShell::tabBarView(int32_t moduleType) const {
  auto tab = moduleTabController(moduleType);
  return tab ? tab->cmTabBar() : nullptr;
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::tradeTabController() const {
  if (!root_) return nullptr;
  auto pages = root_->cmTabBarVCs();
  // The trade tab is the fourth page, so at least four are needed; with three or fewer the answer
  // is null.
  return pages.size() > 3 ? pages[3] : nullptr;
}

void YRKAppProjectShell::switchTabBarViewCtrlWithIndex(int64_t index) {
  if (root_) root_->switchTabBarViewCtrlWithIndex(index);
}

void YRKAppProjectShell::marketJumpToMenu(int64_t menu, int64_t subIndex) {
  if (root_) root_->marketJumpToMenu(menu, subIndex);
}

void YRKAppProjectShell::newsSelectSegmentIndex(int64_t index) {
  if (root_) root_->setNewsSegmentSelectIndex(index);
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::newLoginViewController() const {
  // Calling an empty std::function throws, so an unset maker is turned into a null page here and
  // in the two web page makers.
  return pages_.loginViewController ? pages_.loginViewController() : nullptr;
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::newWebViewController(const std::string& url) const {
  return pages_.webViewController ? pages_.webViewController(url) : nullptr;
}

std::shared_ptr<ui::ViewController> YRKAppProjectShell::newWebViewControllerForPage(const std::string& url) const {
  return pages_.webViewControllerForPage ? pages_.webViewControllerForPage(url) : nullptr;
}

void YRKAppProjectShell::redirectLotteryTab(int64_t index, const fnd::Value& userInfo) {
  if (pages_.lotteryRedirectHandler) pages_.lotteryRedirectHandler->redirectTabBarVCWithIndex(index, userInfo);
}

}  // namespace yrk
