#include "YRKLTRootViewControllerStandIn.h"

#include "Foundation/ClassRegistry.h"
#include "ShellStandInPages.h"
#include "UIKit/NavigationController.h"

namespace yrk {

YRKLTRootViewControllerStandIn::YRKLTRootViewControllerStandIn() = default;

void YRKLTRootViewControllerStandIn::initExtendedData() {
  CMCommonTabBarViewController::initExtendedData();
  setShowNav(false);
  setCmTabBarTitles({"购彩大厅", "合买大厅", "开奖", "我的彩票"});
  // Title-only items: the lottery module brings its own icons.
  setCmTabBarIcons(std::vector<gfx::Image>(4));
  setCmTabBarFuncIds({0, 0, 0, 0});
}

void YRKLTRootViewControllerStandIn::loadUIData() {
  CMCommonTabBarViewController::loadUIData();
  // Each section in a navigation controller (the lottery's jumps push and present on it); the
  // draw results section is the page registered under its name when the lottery module has one.
  std::vector<ui::ViewControllerPtr> pages;
  const auto& titles = cmTabBarTitles();
  for (size_t i = 0; i < titles.size(); ++i) {
    ui::ViewControllerPtr page;
    if (i == 2) page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTLotteryResultViewController");
    if (!page)
      page = CMViewController::create<ShellStandInPage>("YRKLTRootViewController", titles[i],
                                                        "彩票大厅、开奖与我的彩票将在此显示");
    pages.push_back(std::make_shared<ui::NavigationController>(page));
  }
  setCmTabBarVCs(std::move(pages));
  attachTabBarTheme();
  bodyView()->setFrame({0, 0, view()->bounds().width(), view()->bounds().height() - kTabBarHeight});
  view()->addSubview(cmTabBar());
  CMCommonTabBarViewController::commonTabBarViewCtrl(nullptr, viewControllerWithIndex(0));
}

void registerLotteryRootStandIn(fnd::ClassRegistry& registry) {
  if (registry.contains("YRKLTRootViewController")) return;
  fnd::ClassInfo info;
  info.name = "YRKLTRootViewController";
  info.superclass = std::string(CMCommonTabBarViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKLTRootViewControllerStandIn>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
