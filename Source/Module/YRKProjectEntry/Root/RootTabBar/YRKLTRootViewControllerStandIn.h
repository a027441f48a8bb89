#pragma once
// The lottery root's stand-in until the lottery module lands: a tab-bar container registered as
// "YRKLTRootViewController" (only when that name is not registered yet) with three title-only
// sections, each a shell stand-in page (but "我的彩票", the registered YRKLTMyLotteryViewController
// in a navigation controller), showing its own bar at its foot.

#include "CMCommonTabBarViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKLTRootViewControllerStandIn : public CMCommonTabBarViewController {
  FND_CLASS(YRKLTRootViewControllerStandIn)

 public:
  YRKLTRootViewControllerStandIn();
  void initExtendedData() override;
  void loadUIData() override;
};

void registerLotteryRootStandIn(fnd::ClassRegistry& registry);

}  // namespace yrk
