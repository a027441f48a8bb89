#pragma once
// CMCommonTabBarViewController: the common tab-bar container. It holds a fixed list of tab
// pages (`cmTabBarVCs`), shows exactly one of them in its body, and drives a 49-point
// CMCommonTabBar. The bar is not a subview of the container: the page on show places it at its
// own foot (the stock base page does so for pages whose showTabBar is set, asking the project
// context for the bar), and updateLayout brings it to the front of the visible page's view.
//
// Building (loadUIData): one item per icon (`itemCount` = icon count), width view width /
// itemCount, 49 high, with its title, icons, title colours and backgrounds; an item whose
// function id is not 0 gets its red dot (10 × 10 at the icon's top-right) registered with the
// red-point manager under that id. Then the bar at the foot of the view and the body over the
// whole view. Subclasses set the item properties before (initExtendedData) and the tab pages
// after the base loadUIData.
//
// Selecting a tab (commonTabBar, the bar's delegate operation, on every press):
//   1. a non-zero function id is recorded as a user operation, and its red point is hidden
//      unless child red points still show under it;
//   2. a press on the tab on show runs commonTabBarCtrlDidReSelectedCurrentIndex: the visible
//      page gets refreshData {"key": "commonTabBarCtrlDidReSelectedCurrentIndex:"};
//   3. otherwise the index changes; when the new index has a page, the page being left (when it
//      is a navigation controller, its visible page) gets refreshData {"switchIndex":
//      "commonTabBarCtrlSwitchSelectedAtIndex:"}, then the body swaps: the old page leaves as
//      a child page, the new one fills the body. An index without a page leaves the body as it
//      was (the index stays changed).
// switchTabBarViewCtrlWithIndex selects through the bar (an index past the items does nothing).
//
// Advertisement badge (only where showsTabAdvertisement answers true, i.e. the root): the last
// item carries a holder at the icon's top-right with the text advertisement of slot 135 (white
// text, 9 points on the machines "iPhone7,2" and "iPhone7,1", 7 on others). When the
// advertisement shows, the holder turns into a red pill around the first item's text (text
// width + 6 by text height + 2, corner radius half its height); when it hides, so does the
// holder. A press on tab 4 while the advertisement shows clicks it.
//
// Theme: applyTabBarTheme rebuilds the bar background (a 1 × 1 image of the theme's tab-bar
// colour) and its 0.5-point top separator in theme colour 16; reloadItemIcons puts the icons of
// the new theme into the items with title colours 201 / 202.
//
// For tests and the ui::test driver: cmTabBar (tap its items' handleBtn), selectedTabBarIndex,
// cmTabBarVCs, currentTabBarViewCtrl, currentVisibleViewControler.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdvertisementView.h"
#include "CMCommonTabBar.h"
#include "CMCommonTabBarContainer.h"
#include "CMViewController.h"
#include "Graphics/Image.h"
#include "UIKit/Layer.h"

namespace yrk {

class CMCommonTabBarViewController : public CMViewController,
                                     public CMCommonTabBarContainer,
                                     public CMCommonTabBarDelegate,
                                     public AdvertisementViewDelegate {
  FND_CLASS(CMCommonTabBarViewController)

 public:
  static constexpr double kTabBarHeight = 49;

  CMCommonTabBarViewController();

  void loadUIData() override;
  void updateLayout() override;
  void viewWillAppear(bool animated) override;
  void didReceiveMemoryWarning() override {}
  std::vector<ui::ViewControllerPtr> appearanceChildren() const override;

  // --- The bar's delegate operation and the hooks
  void commonTabBar(CMCommonTabBar& bar, uint64_t tabItemDidSelectedWithIndex) override;
  void commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC, const ui::ViewControllerPtr& toVC) override;

  // --- The advertisement badge
  void AdvertisementViewWillShow(yrk::AdvertisementView& view) override;
  void AdvertisementViewWillHide(yrk::AdvertisementView& view) override;
  std::shared_ptr<yrk::AdvertisementView> adView() const { return adView_.lock(); }
  // The badge's holder on the last item; null where there is no badge.
  const std::shared_ptr<ui::View>& adHolder() const { return adHolder_; }

  // --- Reading the tabs (the rest: CMCommonTabBarContainer)
  // The tab page, or its navigation controller's visible page. A tab that is itself a
  // container (the live section) answers itself: the project context asks that container by
  // its module type.
  ui::ViewControllerPtr currentVisibleViewControler() const;

  // Rotation questions go to the visible page (no page: no rotation); portrait only while an
  // alert is the visible page.
  bool shouldAutorotate() const override;
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;
  void willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;


 protected:
  // Icons "<theme prefix>_<stem><i>" and "..._sel" for i in [0, count), drawn by ShellArtwork,
  // and title colours 201 / 202 of the current theme.
  void loadThemeIcons(const std::string& stem, size_t count);
  // The bar background and its top separator in the current theme (also on every switch,
  // through the theme callback "tabbar sp").
  void attachTabBarTheme();
  // After loadThemeIcons on a theme change: every item takes its new icons and colours.
  void reloadItemIcons();
  // Whether the last item carries the advertisement badge.
  virtual bool showsTabAdvertisement() const { return false; }

 private:
  std::weak_ptr<yrk::AdvertisementView> adView_;
  std::shared_ptr<ui::View> adHolder_;
  std::vector<ui::LayerPtr> separatorLayers_;

  void addAdvertisementBadge(CMCommonTabBarItem& item);
};

}  // namespace yrk
