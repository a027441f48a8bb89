/*
 * Sets up the lottery's tab bar screen: titles, icons and colours first, then one page for each
 * tab, created by class name through the class registry. The page classes therefore have to be
 * registered before the UI loads, which the function at the end does together with this class.
 * Pages live in the base class's list; a low memory warning empties it, and loading the UI data
 * fills it again.
 */
#include "YRKLTRootViewController.h"

#include "CMNavigationController.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/NavigationController.h"
#include "YRKLTHallPages.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {

namespace YRKLTRootViewController_detail {

gfx::Image toolBarImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTToolBarImag"));
}

}  // namespace YRKLTRootViewController_detail

namespace LTRV = YRKLTRootViewController_detail;

// The order is the tab order and has to stay in step with the titles, icons and function ids set
// in initExtendedData, which are matched by position.
const std::vector<std::string>& YRKLTRootViewController::pageClassNames() {
  static const std::vector<std::string> names = {"YRKLTBuyHallViewController", "YRKLTTogetherToBuyViewController",
                                                 "YRKLTLotteryResultViewController", "YRKLTMyLotteryViewController"};
  return names;
}

void YRKLTRootViewController::initExtendedData() {
  CMCommonTabBarViewController::initExtendedData();
  setTitle("彩票");
  setShowNav(false);
  setCmTabBarTitles({"购彩大厅", "合买跟单", "开奖公告", "我的彩票"});
  const char* icons[] = {"toolBar_Home", "toolBar_BuyTogether", "toolBar_LotteryResult", "toolBar_BuyTogether"};
  std::vector<gfx::Image> normal, selected;
  for (const char* icon : icons) {
    // Both lists grow together, so a tab has the same index in each. The suffix goes before the
    // extension: toolBar_Home.png and toolBar_HomeSelected.png.
    normal.push_back(LTRV::toolBarImage(std::string(icon) + ".png"));
    selected.push_back(LTRV::toolBarImage(std::string(icon) + "Selected.png"));
  }
  setCmTabBarIcons(std::move(normal));
  setCmTabBarSelectedIcons(std::move(selected));
  // The bar follows the theme's tab bar, light or dark; the titles are grey, the chosen one in the
  // lottery's red (the dark highlight square behind a chosen icon is left out: on the theme's bar it
  // showed as black corners).
  setCmTabBarItemTitleColor(gfx::Color::fromRGB(128, 128, 128));
  setCmTabBarItemSelectedTitleColor(gfx::Color::fromRGB(228, 57, 60));
  setCmTabBarFuncIds({0, 0, 0, 0});
}

std::vector<ui::ViewControllerPtr> YRKLTRootViewController::loadTabBarViewCtrls() const {
  std::vector<ui::ViewControllerPtr> pages;
  for (const auto& name : pageClassNames()) {
    auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
    auto cm = std::dynamic_pointer_cast<CMViewController>(page);
    // init runs before showNav is asked, so a page can settle its answer there. Every name adds
    // exactly one entry, wrapped or bare, which keeps page indexes equal to tab indexes.
    if (cm) cm->init();
    if (cm && cm->showNav()) pages.push_back(std::make_shared<CMNavigationController>(page));
    else pages.push_back(page);
  }
  return pages;
}

void YRKLTRootViewController::loadUIData() {
  CMCommonTabBarViewController::loadUIData();
  // The pages must be in place before the last call, which fetches page 0 to open the first tab.
  setCmTabBarVCs(loadTabBarViewCtrls());
  attachTabBarTheme();
  CMCommonTabBarViewController::commonTabBarViewCtrl(nullptr, viewControllerWithIndex(0));
}

void YRKLTRootViewController::receiveLowMemoryWarning() {
  CMCommonTabBarViewController::receiveLowMemoryWarning();
  // Pages are detached before the list lets go of them, and only those whose parent is this
  // controller.
  for (const auto& page : cmTabBarVCs()) {
    if (page && page->parentViewController().get() == this) page->removeFromParentViewController();
  }
  setCmTabBarVCs({});
}

// An index out of range gives null, and so does every index once a memory warning has emptied the
// list. For a wrapped page the result is whatever is on top of its navigation stack, not
// necessarily the tab's first page.
ui::ViewControllerPtr YRKLTRootViewController::tabBarViewCtrlWithIndex(int32_t index) const {
  const auto& pages = cmTabBarVCs();
  if (index < 0 || static_cast<size_t>(index) >= pages.size()) return nullptr;
  const auto& page = pages[static_cast<size_t>(index)];
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) return nav->topViewController();
  return page;
}

void registerLotteryRootClasses(fnd::ClassRegistry& registry) {
  registerLotteryHallPageClasses(registry);
  // Makes a repeated call harmless for this class: it is added once. The hall pages are passed on
  // for registration each time, before this check.
  if (registry.contains(YRKLTRootViewController::staticClassName())) return;
  fnd::ClassInfo info;
  info.name = std::string(YRKLTRootViewController::staticClassName());
  info.superclass = std::string(CMCommonTabBarViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKLTRootViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
