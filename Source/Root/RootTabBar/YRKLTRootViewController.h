#pragma once
// YRKLTRootViewController: the lottery section's own tab bar, shown in the root's hidden lottery
// position (main tab 5). Four tabs, their pages created by class name when the view loads:
//   0 "购彩大厅" YRKLTBuyHallViewController       3 "我的彩票" YRKLTMyLotteryViewController
//   1 "合买跟单" YRKLTTogetherToBuyViewController  (tab 3 wears tab 1's icons)
//   2 "开奖公告" YRKLTLotteryResultViewController
// A page that asks for a navigation bar (showNav) sits in a navigation controller of its own;
// tabBarViewCtrlWithIndex still answers the page. The lottery pages carry the bar at their foot
// (the lottery base page places it). A low-memory warning drops the pages.

#include <cstdint>
#include <memory>
#include <vector>

#include "CMCommonTabBarViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKLTRootViewController : public CMCommonTabBarViewController {
  FND_CLASS(YRKLTRootViewController)

 public:
  static const std::vector<std::string>& pageClassNames();

  YRKLTRootViewController() = default;
  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  // The page of a tab (0 to 3), not its navigation controller; null for another index.
  ui::ViewControllerPtr tabBarViewCtrlWithIndex(int32_t index) const;
  ui::ViewControllerPtr buyHallVC() const { return tabBarViewCtrlWithIndex(0); }
  ui::ViewControllerPtr togetherBuyVC() const { return tabBarViewCtrlWithIndex(1); }
  ui::ViewControllerPtr lotteryResultVC() const { return tabBarViewCtrlWithIndex(2); }
  ui::ViewControllerPtr myLotteryVC() const { return tabBarViewCtrlWithIndex(3); }

 private:
  std::vector<ui::ViewControllerPtr> loadTabBarViewCtrls() const;
};

void registerLotteryRootClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
