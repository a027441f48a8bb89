/*
 * Sets up a three-section tab container and registers it as the lottery root when that name is
 * free. initExtendedData provides the titles, icons and function ids; loadUIData then makes one
 * page per title, in the same order, and opens the first.
 */
#include "YRKLTRootViewControllerStandIn.h"

#include "Foundation/ClassRegistry.h"
#include "ShellStandInPages.h"
#include "UIKit/NavigationController.h"

namespace yrk {

YRKLTRootViewControllerStandIn::YRKLTRootViewControllerStandIn() = default;

void YRKLTRootViewControllerStandIn::initExtendedData() {
  CMCommonTabBarViewController::initExtendedData();
  setShowNav(false);
  // Titles, icons and function ids correspond by position, so a change in the number of sections
  // must be made in all three.
  setCmTabBarTitles({"购彩大厅", "开奖", "我的彩票"});
  // Title-only items: the lottery module brings its own icons.
  setCmTabBarIcons(std::vector<gfx::Image>(3));
  setCmTabBarFuncIds({0, 0, 0});
}

void YRKLTRootViewControllerStandIn::loadUIData() {
  CMCommonTabBarViewController::loadUIData();
  std::vector<ui::ViewControllerPtr> pages;
  for (const auto& title : cmTabBarTitles()) {
    // The lottery's own pages where they are registered (my lottery is created by class name).
    if (title == "我的彩票") {
      if (auto mine = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTMyLotteryViewController")) {
        pages.push_back(std::make_shared<ui::NavigationController>(mine));
        continue;
      }
    }
    pages.push_back(CMViewController::create<ShellStandInPage>("YRKLTRootViewController", title,
                                                               "彩票大厅、开奖与我的彩票将在此显示"));
  }
  setCmTabBarVCs(std::move(pages));
  attachTabBarTheme();
  // The body stops above the bar, so pages are not covered by it.
  bodyView()->setFrame({0, 0, view()->bounds().width(), view()->bounds().height() - kTabBarHeight});
  view()->addSubview(cmTabBar());
  // Selects the first section, which needs the controllers set above.
  CMCommonTabBarViewController::commonTabBarViewCtrl(nullptr, viewControllerWithIndex(0));
}

void registerLotteryRootStandIn(fnd::ClassRegistry& registry) {
  // A class already registered under the name is kept, so the real root must be registered before
  // this call to win.
  if (registry.contains("YRKLTRootViewController")) return;
  fnd::ClassInfo info;
  info.name = "YRKLTRootViewController";
  info.superclass = std::string(CMCommonTabBarViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKLTRootViewControllerStandIn>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
