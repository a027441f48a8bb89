/*
 * Keeps the selected index of a tabbed container in step with its pages and decides what a press
 * means. The item properties become bar items, which can then get red dots; a press either
 * refreshes the visible page or changes the index and hands the old and new page to the subclass
 * to swap. Both pages are looked up through the index, so the moment it changes matters.
 */
#include "CMCommonTabBarContainer.h"

#include "Customizer.h"
#include "Foundation/Value.h"
#include "UIView+RedPointExt.h"
#include "YRKNoticeManager.h"
#include "YRKProjectContext.h"

namespace yrk {

// A null page fails the cast as well, so a switch from an index without a page refreshes nothing.
void CMCommonTabBarContainer::commonTabBarCtrlSwitchSelectedAtIndex(const ui::ViewControllerPtr& leaving) {
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(leaving);
  if (!nav) return;
  if (auto visible = nav->visibleViewController())
    Customizer::refreshData(*visible, fnd::Value::dictionary({{"switchIndex", "commonTabBarCtrlSwitchSelectedAtIndex:"}}));
}

void CMCommonTabBarContainer::commonTabBarCtrlDidReSelectedCurrentIndex() {
  if (auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler())
    Customizer::refreshData(*visible, fnd::Value::dictionary({{"key", "commonTabBarCtrlDidReSelectedCurrentIndex:"}}));
}

ui::ViewControllerPtr CMCommonTabBarContainer::currentTabBarViewCtrl() const {
  return selectedTabBarIndex_ < cmTabBarVCs_.size() ? cmTabBarVCs_[selectedTabBarIndex_] : nullptr;
}

// A navigation controller that is itself the visible page of the tab's one wins over it.
std::shared_ptr<ui::NavigationController> CMCommonTabBarContainer::currentNavigationViewControler() const {
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(currentTabBarViewCtrl());
  if (!nav) return nullptr;
  if (auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->visibleViewController())) return presented;
  return nav;
}

ui::ViewControllerPtr CMCommonTabBarContainer::viewControllerWithIndex(int64_t index) const {
  return index >= 0 && static_cast<size_t>(index) < cmTabBarVCs_.size() ? cmTabBarVCs_[static_cast<size_t>(index)]
                                                                         : nullptr;
}

void CMCommonTabBarContainer::setTabBarViewHidden(bool hidden) {
  if (cmTabBar_) cmTabBar_->setHidden(hidden);
}

// Leaves selectedTabBarIndex_ alone; the press travels through the bar to its delegate.
void CMCommonTabBarContainer::switchTabBarViewCtrlWithIndex(uint64_t index) {
  if (cmTabBar_) cmTabBar_->selectTabBarIndex(index);
}

std::vector<std::shared_ptr<CMCommonTabBarItem>> CMCommonTabBarContainer::makeItems(double width, double height) {
  itemCount_ = cmTabBarIcons_.size();
  return makeCommonTabBarItems(width, height, cmTabBarTitles_, cmTabBarIcons_, cmTabBarSelectedIcons_,
                               cmTabBarIconBgImage_, cmTabBarIconBgSelectedImage_, cmTabBarItemTitleColor_,
                               cmTabBarItemSelectedTitleColor_);
}

// Needs items already set up, as it reads the icon's frame: an icon from 19.5 to 44.5 puts the dot
// at x 39.5, half over its right edge. The mask keeps the distance to the item's top and right
// edges when it is resized. Items beyond the shorter list get no dot.
void CMCommonTabBarContainer::addRedPoints(const std::vector<std::shared_ptr<CMCommonTabBarItem>>& items) const {
  for (size_t i = 0; i < items.size() && i < cmTabBarFuncIds_.size(); ++i) {
    if (cmTabBarFuncIds_[i] == 0) continue;
    const auto& item = items[i];
    auto dot = UIView_RedPointExt::redNoticePoint(*item);
    const gfx::Rect icon = item->iconView()->frame();
    dot->setFrame({icon.maxX() - 5, icon.minY(), 10, 10});
    dot->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleBottomMargin);
    YRKNoticeManager::sharedInstance().registRedPoint(dot, cmTabBarFuncIds_[i]);
  }
}

void CMCommonTabBarContainer::makeBody(ui::View& view, const gfx::Rect& bounds) {
  bodyView_ = std::make_shared<ui::View>(bounds);
  bodyView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  bodyView_->setBackgroundColor(gfx::Color::clear());
  bodyView_->setClipsToBounds(false);
  view.addSubview(bodyView_);
}

void CMCommonTabBarContainer::hideRedPointOf(int64_t funcId) {
  if (funcId == 0) return;
  auto& notices = YRKNoticeManager::sharedInstance();
  if (auto item = notices.rpItemWithType(funcId); item && item->subRpCount() == 0) notices.hideRedPointWithType(funcId);
}

// Pressing the current index again counts as a repeat only if it has a page. With three pages,
// pressing index 4 stores 4 and stops; pressing 2 next passes a null old page, which the
// subclass's swap must accept.
void CMCommonTabBarContainer::pressTab(uint64_t index) {
  if (index == selectedTabBarIndex_ && currentTabBarViewCtrl()) {
    commonTabBarCtrlDidReSelectedCurrentIndex();
    return;
  }
  // Read before the index changes, since the lookup depends on it.
  auto old = currentTabBarViewCtrl();
  selectedTabBarIndex_ = index;
  auto now = currentTabBarViewCtrl();
  if (!now) return;
  // Comes before the swap, so the page being left is told while it is still in the body.
  commonTabBarCtrlSwitchSelectedAtIndex(old);
  commonTabBarViewCtrl(old, now);
}

}  // namespace yrk
