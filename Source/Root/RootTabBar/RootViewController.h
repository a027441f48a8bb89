#pragma once
// The application's two tab-bar roots.
//
// RootViewController: the root page the side-menu container holds beside the left menu. Tabs
// 0 "自选", 1 "行情", 2 "资讯", 3 "交易" (the stock section) and 4 "映台" (the live-video
// section, YRKTovRaRootViewController); the tab pages are made by class name when the view
// loads, each may open the side menu by a drag (enableSideGesture) and is wrapped in a
// navigation controller when it asks for one (showNav). Index 5 is a hidden position: it hides
// the bar and shows the lottery root, made on first use and released when a stock tab (0-3) is
// selected. The application opens on tab 4.
//
// Per tab the selection records its operation (1182, 1183, 1184, 1403, 1420), makes it the web
// main operation, restarts its duration counter (20125 + index) and clears the quote login flags
// (all but tab 3); tab 4 and index 5 set the project context's module type to 2 and 1, tabs 0-3
// to 0. Tab 4 also brings the live section back to its tab 0. The last item carries the text
// advertisement badge of slot 135 (CMCommonTabBarViewController.h). The project context reaches
// the root through RootViewControllerShellAdapter (RootTabBarShellAdapter.h).
//
// YRKTovRaRootViewController: the live-video section with its own bar: "映台", "关注",
// "话题", "社群" and "云澄  ", whose last tab is never shown: choosing it returns to the root's
// tab 0. The section does not refresh pages on a switch or a re-selection. Its web pages'
// addresses are on the live-video web server (setting "LiveWebServer", YRKTokenLinks.h); the
// followed-rooms list and the community page ask for the user's token ("YRKSPECIAL=32") only
// when that server is an https token host, and open without it anywhere else.
//
// Icons: "<theme prefix>_tb<i>" (root) and "_sb<i>" (live section), with "_sel" forms, reloaded
// on every theme switch.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CMCommonTabBarViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKMarqueeViewController;
class YRKTovRaRootViewController;

class RootViewController : public CMCommonTabBarViewController {
  FND_CLASS(RootViewController)

 public:
  static constexpr uint64_t kLotteryIndex = 5;
  static constexpr uint64_t kLiveIndex = 4;

  RootViewController();

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  void commonTabBar(CMCommonTabBar& bar, uint64_t tabItemDidSelectedWithIndex) override;
  ui::ViewControllerPtr currentTabBarViewCtrl() const override;
  void switchTabBarViewCtrlWithIndex(uint64_t index) override;

  std::shared_ptr<YRKTovRaRootViewController> tovraRoot() const;
  // Tab page 1 / 2, or the first page of its navigation controller.
  ui::ViewControllerPtr marketVC() const;
  ui::ViewControllerPtr newsVC() const;
  const ui::ViewControllerPtr& lotteryRoot() const { return lotteryRoot_; }
  const std::shared_ptr<YRKMarqueeViewController>& marqueeController() const { return marqueeController_; }

 protected:
  bool showsTabAdvertisement() const override { return true; }

 private:
  void makeLotteryRoot();

  ui::ViewControllerPtr lotteryRoot_;
  std::shared_ptr<YRKMarqueeViewController> marqueeController_;
};

class YRKTovRaRootViewController : public CMCommonTabBarViewController {
  FND_CLASS(YRKTovRaRootViewController)

 public:
  YRKTovRaRootViewController();

  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC, const ui::ViewControllerPtr& toVC) override;
  void commonTabBarCtrlSwitchSelectedAtIndex(const ui::ViewControllerPtr&) override {}
  void commonTabBarCtrlDidReSelectedCurrentIndex() override {}

  // The root whose tab 4 this section is (set by the root when it makes the section).
  std::shared_ptr<RootViewController> rootTabBar() const { return root_.lock(); }
  void setRootTabBar(const std::shared_ptr<RootViewController>& root) { root_ = root; }

  // The section's three web addresses (see above).
  static std::string followListUrl();
  static std::string topicUrl();
  static std::string communityUrl();

 private:
  std::weak_ptr<RootViewController> root_;
};

// Registers the two roots, the common container and the stand-in pages by name.
void registerRootTabBarClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
