#pragma once
// CMCommonTabBarContainer: what every container of a CMCommonTabBar keeps and does, whatever page
// family it belongs to: the item properties its bar is built from, the tab pages, the selected
// index and the body the page on show fills, and the selection rules of a press.
//
// A press (pressTab, after the container dealt with the item's red point):
//   - on the tab on show: commonTabBarCtrlDidReSelectedCurrentIndex (the visible page gets
//     refreshData {"key": "commonTabBarCtrlDidReSelectedCurrentIndex:"});
//   - otherwise the index changes; when the new index has a page, the page being left (when it
//     is a navigation controller, its visible page) gets refreshData {"switchIndex":
//     "commonTabBarCtrlSwitchSelectedAtIndex:"}, then commonTabBarViewCtrl swaps the body. An
//     index without a page leaves the body as it was (the index stays changed).
// switchTabBarViewCtrlWithIndex selects through the bar (an index past the items does nothing).
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMCommonTabBar.h"
#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "UIKit/NavigationController.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace yrk {

class CMCommonTabBarContainer {
 public:
  virtual ~CMCommonTabBarContainer() = default;

  // --- The hooks of a press
  // Swaps the body from `oldVC` to `toVC`.
  virtual void commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC, const ui::ViewControllerPtr& toVC) = 0;
  virtual void commonTabBarCtrlSwitchSelectedAtIndex(const ui::ViewControllerPtr& leaving);
  virtual void commonTabBarCtrlDidReSelectedCurrentIndex();

  // --- Reading the tabs
  virtual ui::ViewControllerPtr currentTabBarViewCtrl() const;
  // The tab's navigation controller, or the navigation controller presented over it; none for
  // a tab that is no navigation controller.
  std::shared_ptr<ui::NavigationController> currentNavigationViewControler() const;
  ui::ViewControllerPtr viewControllerWithIndex(int64_t index) const;
  void setTabBarViewHidden(bool hidden);
  virtual void switchTabBarViewCtrlWithIndex(uint64_t index);

  // --- Properties
  const std::shared_ptr<ui::View>& bodyView() const { return bodyView_; }
  uint64_t itemCount() const { return itemCount_; }
  const std::shared_ptr<CMCommonTabBar>& cmTabBar() const { return cmTabBar_; }
  const std::vector<ui::ViewControllerPtr>& cmTabBarVCs() const { return cmTabBarVCs_; }
  void setCmTabBarVCs(std::vector<ui::ViewControllerPtr> pages) { cmTabBarVCs_ = std::move(pages); }
  const std::vector<std::string>& cmTabBarTitles() const { return cmTabBarTitles_; }
  void setCmTabBarTitles(std::vector<std::string> titles) { cmTabBarTitles_ = std::move(titles); }
  const std::vector<gfx::Image>& cmTabBarIcons() const { return cmTabBarIcons_; }
  void setCmTabBarIcons(std::vector<gfx::Image> icons) { cmTabBarIcons_ = std::move(icons); }
  const std::vector<gfx::Image>& cmTabBarSelectedIcons() const { return cmTabBarSelectedIcons_; }
  void setCmTabBarSelectedIcons(std::vector<gfx::Image> icons) { cmTabBarSelectedIcons_ = std::move(icons); }
  const std::vector<int64_t>& cmTabBarFuncIds() const { return cmTabBarFuncIds_; }
  void setCmTabBarFuncIds(std::vector<int64_t> ids) { cmTabBarFuncIds_ = std::move(ids); }
  const gfx::Image& cmTabBarIconBgImage() const { return cmTabBarIconBgImage_; }
  void setCmTabBarIconBgImage(const gfx::Image& image) { cmTabBarIconBgImage_ = image; }
  const gfx::Image& cmTabBarIconBgSelectedImage() const { return cmTabBarIconBgSelectedImage_; }
  void setCmTabBarIconBgSelectedImage(const gfx::Image& image) { cmTabBarIconBgSelectedImage_ = image; }
  std::optional<gfx::Color> cmTabBarItemTitleColor() const { return cmTabBarItemTitleColor_; }
  void setCmTabBarItemTitleColor(std::optional<gfx::Color> c) { cmTabBarItemTitleColor_ = c; }
  std::optional<gfx::Color> cmTabBarItemSelectedTitleColor() const { return cmTabBarItemSelectedTitleColor_; }
  void setCmTabBarItemSelectedTitleColor(std::optional<gfx::Color> c) { cmTabBarItemSelectedTitleColor_ = c; }
  uint64_t selectedTabBarIndex() const { return selectedTabBarIndex_; }

 protected:
  // The bar's items `width` wide in all, `height` high, from the item properties (itemCount is
  // the icon count).
  std::vector<std::shared_ptr<CMCommonTabBarItem>> makeItems(double width, double height);
  // Every item whose function id is not 0 gets its red dot (10 × 10 at the icon's top-right),
  // registered with the red-point manager under that id.
  void addRedPoints(const std::vector<std::shared_ptr<CMCommonTabBarItem>>& items) const;
  // The body over the whole of `bounds`, clear, its pages not clipped; added to `view`.
  void makeBody(ui::View& view, const gfx::Rect& bounds);
  // The red point of a non-zero function id hidden, unless child red points still show under it.
  static void hideRedPointOf(int64_t funcId);
  // A press on item `index` (see above).
  void pressTab(uint64_t index);
  void setSelectedTabBarIndex(uint64_t index) { selectedTabBarIndex_ = index; }

  std::shared_ptr<ui::View> bodyView_;
  uint64_t itemCount_ = 0;
  std::shared_ptr<CMCommonTabBar> cmTabBar_;
  std::vector<ui::ViewControllerPtr> cmTabBarVCs_;
  std::vector<std::string> cmTabBarTitles_;
  std::vector<gfx::Image> cmTabBarIcons_, cmTabBarSelectedIcons_;
  std::vector<int64_t> cmTabBarFuncIds_;
  gfx::Image cmTabBarIconBgImage_, cmTabBarIconBgSelectedImage_;
  std::optional<gfx::Color> cmTabBarItemTitleColor_, cmTabBarItemSelectedTitleColor_;
  uint64_t selectedTabBarIndex_ = 0;
};

}  // namespace yrk
