/*
 * Passes the shell's calls on to a tab-bar container and turns an absent container into an empty
 * answer: null, an empty list or no action. The lottery and live sections are fetched from the
 * root at the moment of the call and wrapped in a fresh adapter, so their answers follow the
 * root's current state. Calls meant for a single page go through a cast that asks whether the page
 * takes them.
 */
#include "RootTabBarShellAdapter.h"

#include "CMLogMessage.h"
#include "RootViewController.h"
#include "YRKProjectContext.h"
#include "UIKit/NavigationController.h"

namespace yrk {

CMCommonTabBarShellAdapter::CMCommonTabBarShellAdapter(std::shared_ptr<CMCommonTabBarViewController> container)
    : container_(std::move(container)) {}

std::shared_ptr<ui::ViewController> CMCommonTabBarShellAdapter::tabPage() { return container_; }

void CMCommonTabBarShellAdapter::switchTabBarViewCtrlWithIndex(int64_t index) {
  // The shell's index is signed and the container's is not: without the check, -1 would be cast to
  // 18446744073709551615.
  if (container_ && index >= 0) container_->switchTabBarViewCtrlWithIndex(static_cast<uint64_t>(index));
}

std::vector<std::shared_ptr<ui::ViewController>> CMCommonTabBarShellAdapter::cmTabBarVCs() const {
  return container_ ? container_->cmTabBarVCs() : std::vector<std::shared_ptr<ui::ViewController>>{};
}

std::shared_ptr<ui::View> CMCommonTabBarShellAdapter::cmTabBar() { return container_ ? container_->cmTabBar() : nullptr; }

std::shared_ptr<ui::NavigationController> CMCommonTabBarShellAdapter::currentNavigationViewControler() const {
  return container_ ? container_->currentNavigationViewControler() : nullptr;
}

std::shared_ptr<ui::ViewController> CMCommonTabBarShellAdapter::currentVisibleViewControler() const {
  return container_ ? container_->currentVisibleViewControler() : nullptr;
}

// The base receives a copy and is built before root_, so the move that follows leaves container_
// filled; both members hold the same object.
RootViewControllerShellAdapter::RootViewControllerShellAdapter(std::shared_ptr<RootViewController> root)
    : CMCommonTabBarShellAdapter(root), root_(std::move(root)) {}

std::shared_ptr<CMCommonTabBarViewControllerInterface> RootViewControllerShellAdapter::lotteryRoot() const {
  auto lottery = root_ ? std::dynamic_pointer_cast<CMCommonTabBarViewController>(root_->lotteryRoot()) : nullptr;
  return lottery ? std::make_shared<CMCommonTabBarShellAdapter>(lottery) : nullptr;
}

std::shared_ptr<CMCommonTabBarViewControllerInterface> RootViewControllerShellAdapter::tovraRoot() const {
  auto live = root_ ? root_->tovraRoot() : nullptr;
  return live ? std::make_shared<CMCommonTabBarShellAdapter>(live) : nullptr;
}

std::optional<int32_t> RootViewControllerShellAdapter::moduleShown() const {
  if (!root_) return std::nullopt;
  // Goes by the selected tab, not by the context's module type, which can still name another
  // module. Tabs 0 to 3 take the default.
  switch (root_->selectedTabBarIndex()) {
    case RootViewController::kLotteryIndex: return YRKProjectContext::kModuleLottery;
    case RootViewController::kLiveIndex: return YRKProjectContext::kModuleLive;
    default: return YRKProjectContext::kModuleStock;
  }
}

void RootViewControllerShellAdapter::marketJumpToMenu(int64_t menu, int64_t subIndex) {
  // A missing root, a missing page and a page without MarketMenuJumping all give null here and end
  // in the log line.
  if (auto market = std::dynamic_pointer_cast<MarketMenuJumping>(root_ ? root_->marketVC() : nullptr)) {
    market->jumpToMenu(menu, subIndex);
    return;
  }
  CMLOG(CMLogLevelInfo, "root tab bar: the market page takes no menu jump (%@, %@)", menu, subIndex);
}

void RootViewControllerShellAdapter::setNewsSegmentSelectIndex(int64_t index) {
  if (auto news = std::dynamic_pointer_cast<NewsSegmentSelecting>(root_ ? root_->newsVC() : nullptr)) {
    news->setNewsSegmentSelectIndex(index);
    return;
  }
  CMLOG(CMLogLevelInfo, "root tab bar: the news page takes no segment (%@)", index);
}

}  // namespace yrk
