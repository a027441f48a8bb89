#pragma once
// CMViewController(NavigationBar): segmented navigation-bar items and the More pop menu for the
// pages that put them on their bars (lottery, trade and offline-position pages). A page adopts
// it beside its base controller:
//
//   class LotteryPage : public CMViewController, public CMViewController_NavigationBar { ... };
//
// The item builders answer null for a missing or empty tag list (the tag list is only that
// guard: segments are tagged 0, 1, ... by position). The More item (getNavRightMenuImageBtn) is a
// 46 x 30 one-segment item of "moreMenu.png" on "titleMenubg.png" from the lottery resource
// bundle's "NavigationBarImag" folder (drawn here when the files are missing) that calls
// moreFuctionClick. showMoreMenuWithFrame opens the More pop menu in a full-screen touch view
// (tag 9199) with a dimming layer under the bar, on the application window; the page closes it
// itself when told of a touch (viewTouchesBegan; dismissMoreMenu removes the touch view), and a
// chosen item removes it through the pop menu. Item choices reach menuItemClick.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CMTouchCatchView.h"
#include "Graphics/Image.h"
#include "SegmentButton.h"
#include "UIKit/BarButtonItem.h"
#include "YrkPopMenuView.h"

namespace yrk {

class CMViewController_NavigationBar : public YrkPopMenuDelegate, public CMTouchCatchViewDelegate {
 public:
  static constexpr int64_t kTouchViewTag = 9199;
  using Action = SegmentButton::Action;

  // A page that goes while its More menu is open takes the menu with it, so that no later touch
  // reaches the page that is gone.
  virtual ~CMViewController_NavigationBar();

  ui::BarButtonItemPtr loadNavBarItemWithBackImgs(const std::vector<gfx::Image>& backImgs,
                                                  const std::vector<gfx::Image>& itemNameArray,
                                                  const std::vector<int64_t>& itemTagArray, gfx::Size rtItemSize,
                                                  Action action);
  ui::BarButtonItemPtr loadNavBarItemWithBackImgs(const std::vector<gfx::Image>& backImgs,
                                                  const std::vector<gfx::Image>& itemNameArray,
                                                  const std::vector<int64_t>& itemTagArray, gfx::Size rtItemSize,
                                                  Action action,
                                                  const std::vector<gfx::Image>& itemNameHightlightArray);
  ui::BarButtonItemPtr loadNavBarItemWithBackImgs(const std::vector<gfx::Image>& backImgs,
                                                  const std::vector<gfx::Image>& itemNameArray, gfx::Size spaceSize,
                                                  const std::vector<int64_t>& itemTagArray, gfx::Size rtItemSize,
                                                  Action action,
                                                  const std::vector<gfx::Image>& itemNameHightlightArray);
  ui::BarButtonItemPtr loadNavBarItem(const std::vector<std::string>& titles, const std::vector<int64_t>& itemTagArray,
                                      gfx::Size rtItemSize, Action action);

  virtual ui::BarButtonItemPtr getNavRightMenuImageBtn();
  virtual ui::BarButtonItemPtr getNavBarRightMenuImageBtn(const gfx::Image& image, const gfx::Image& backImage);
  // `titles` are the item titles (the first argument carries them despite its name).
  std::shared_ptr<YrkPopMenuView> showMoreMenuWithFrame(const std::vector<std::string>& titles,
                                                        const std::vector<gfx::Image>& imageArray);
  void addPopMenuToTouchView(const std::shared_ptr<ui::View>& menu);
  // Removes the touch view holding the menu from the application window.
  static void dismissMoreMenu();

  // Hooks for pages; they do nothing here.
  virtual void showNavRightMenuTitleBtn() {}
  virtual void moreFuctionClick() {}
  virtual void moreClick(ui::Button& sender) {}

  // The More item's pictures (loaded from the bundle, or drawn).
  static gfx::Image moreMenuImage();
  static gfx::Image titleMenuBackground();
};

}  // namespace yrk
