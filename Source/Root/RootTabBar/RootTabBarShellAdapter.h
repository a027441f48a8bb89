#pragma once
// The tab-bar containers as the project context's shell sees them (YRKShellInterfaces.h):
//
//  - CMCommonTabBarShellAdapter answers CMCommonTabBarViewControllerInterface for a
//    CMCommonTabBarViewController (the live-video section, the lottery root).
//  - RootViewControllerShellAdapter answers RootViewControllerInterface for the root: its
//    lotteryRoot (null before index 5 was first shown, or when the lottery root is no tab-bar
//    container) and tovraRoot through the adapter above, and the module its selected tab shows.
//    The market tab's menu jump and the news tab's segment go to the pages when they answer
//    them (MarketMenuJumping, NewsSegmentSelecting); the stand-in pages do not, and the call is
//    logged.
//
// The application installs YRKAppProjectShell over a RootViewControllerShellAdapter once its
// window is built. The adapters keep their containers alive; they are made on each call for
// the lottery and live roots, so they never outlive a released lottery root.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>

#include "MarketMenuJumping.h"
#include "NewsSegmentSelecting.h"
#include "YRKShellInterfaces.h"

namespace yrk {

class CMCommonTabBarViewController;
class RootViewController;

class CMCommonTabBarShellAdapter : public virtual CMCommonTabBarViewControllerInterface {
 public:
  explicit CMCommonTabBarShellAdapter(std::shared_ptr<CMCommonTabBarViewController> container);

  std::shared_ptr<ui::ViewController> tabPage() override;
  void switchTabBarViewCtrlWithIndex(int64_t index) override;
  std::vector<std::shared_ptr<ui::ViewController>> cmTabBarVCs() const override;
  std::shared_ptr<ui::View> cmTabBar() override;
  std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const override;
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override;

 private:
  std::shared_ptr<CMCommonTabBarViewController> container_;
};

class RootViewControllerShellAdapter : public CMCommonTabBarShellAdapter, public RootViewControllerInterface {
 public:
  explicit RootViewControllerShellAdapter(std::shared_ptr<RootViewController> root);

  const std::shared_ptr<RootViewController>& root() const { return root_; }
  std::shared_ptr<CMCommonTabBarViewControllerInterface> lotteryRoot() const override;
  std::shared_ptr<CMCommonTabBarViewControllerInterface> tovraRoot() const override;
  void marketJumpToMenu(int64_t menu, int64_t subIndex) override;
  void setNewsSegmentSelectIndex(int64_t index) override;
  std::optional<int32_t> moduleShown() const override;

 private:
  std::shared_ptr<RootViewController> root_;
};

}  // namespace yrk
