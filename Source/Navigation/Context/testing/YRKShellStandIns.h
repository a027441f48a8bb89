#pragma once
// Stand-ins for the pages and services of later steps that the project context steers. Each
// keeps only what the context and its tests observe; the real pages replace them one by one.
//
//  - CMCommonTabBarViewControllerStandIn: a module tab-bar container on the platform tab-bar
//    controller; each tab holds a page (usually a navigation controller).
//  - RootViewControllerStandIn: the root tab bar; five navigation tabs (tab 4 is the live-video
//    root, itself a container with one navigation tab); index 5 makes the lottery root on first
//    use, hides the bar and shows it. Records market-menu jumps and news segments.
//  - YRKCommonWebViewControllerStandIn: the in-app browser page, holding its URL.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UIKit/TabBarController.h"
#include "UIKit/ViewController.h"
#include "YRKAppProjectShell.h"
#include "YRKShellInterfaces.h"

namespace yrk {

class CMCommonTabBarViewControllerStandIn : public ui::TabBarController,
                                           public virtual CMCommonTabBarViewControllerInterface {
  FND_CLASS(CMCommonTabBarViewControllerStandIn)

 public:
  CMCommonTabBarViewControllerStandIn() = default;
  // One navigation controller per title, each over a plain root page of that title.
  static std::shared_ptr<CMCommonTabBarViewControllerStandIn> withNavigationTabs(const std::vector<std::string>& titles);

  std::shared_ptr<ui::ViewController> tabPage() override;
  void switchTabBarViewCtrlWithIndex(int64_t index) override;
  std::vector<std::shared_ptr<ui::ViewController>> cmTabBarVCs() const override { return viewControllers(); }
  std::shared_ptr<ui::View> cmTabBar() override;
  std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const override;
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override;
};

class RootViewControllerStandIn : public CMCommonTabBarViewControllerStandIn, public RootViewControllerInterface {
  FND_CLASS(RootViewControllerStandIn)

 public:
  explicit RootViewControllerStandIn(YRKProjectContext& context = YRKProjectContext::sharedInstance());
  // Builds the five tabs ("自选", "行情", "资讯", "交易", "映台").
  static std::shared_ptr<RootViewControllerStandIn> make(YRKProjectContext& context = YRKProjectContext::sharedInstance());

  void switchTabBarViewCtrlWithIndex(int64_t index) override;
  std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const override;
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override;
  std::shared_ptr<CMCommonTabBarViewControllerInterface> lotteryRoot() const override { return lotteryRoot_; }
  std::shared_ptr<CMCommonTabBarViewControllerInterface> tovraRoot() const override;
  void marketJumpToMenu(int64_t menu, int64_t subIndex) override { marketMenuJumps_.emplace_back(menu, subIndex); }
  void setNewsSegmentSelectIndex(int64_t index) override { newsSegments_.push_back(index); }

  bool isShowingLottery() const { return showingLottery_; }
  const std::vector<std::pair<int64_t, int64_t>>& marketMenuJumps() const { return marketMenuJumps_; }
  const std::vector<int64_t>& newsSegments() const { return newsSegments_; }

 private:
  YRKProjectContext& context_;
  std::shared_ptr<CMCommonTabBarViewControllerStandIn> lotteryRoot_;
  bool showingLottery_ = false;
  std::vector<std::pair<int64_t, int64_t>> marketMenuJumps_;
  std::vector<int64_t> newsSegments_;
};

class YRKCommonWebViewControllerStandIn : public ui::ViewController {
  FND_CLASS(YRKCommonWebViewControllerStandIn)

 public:
  explicit YRKCommonWebViewControllerStandIn(std::string url, bool ownPage = false)
      : url_(std::move(url)), ownPage_(ownPage) {}
  const std::string& url() const { return url_; }
  // Made for an address from outside, which loads as its own web page's.
  bool ownPage() const { return ownPage_; }

 private:
  std::string url_;
  bool ownPage_ = false;
};

// The page makers of the stand-ins above, for a shell over `root`; the login page is the one
// registered as "YRKNewLoginViewController" (none while no such page is registered). No lottery
// redirect handler: the lottery module brings its own.
YRKAppProjectShell::Pages YRKShellStandInPages(const std::shared_ptr<RootViewControllerInterface>& root,
                                               YRKProjectContext& context);

}  // namespace yrk
