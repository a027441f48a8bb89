#pragma once
// CMCommonTabBar: the strip of tabs at the foot of the root screens (market root, live-video
// root, lottery root, account analysis) and the three-index switch of the home marquee.
//
// Each tab is a CMCommonTabBarItem the owner builds: it sets the item's properties, calls
// setupView, and hands the built items to the bar. The item stacks (bottom to top) a background
// image view, its title label, its icon view and an invisible button that takes every touch on
// it. The bar places the items side by side (each at the sum of the widths before it; it never
// resizes them), keeps exactly the item at selectedItemIndex selected (none when that index is
// past the end) and reports every press - a touch-down, so a tab switches before the finger
// lifts - to its delegate, also a press on the tab already selected (owners refresh the page).
//
// Red points: setNoticeTipHidden shows or hides an item's red notice point (tag 2199); an index
// that names no item is ignored.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CMCommonTabBarItem : public ui::View {
  FND_CLASS(CMCommonTabBarItem)

 public:
  explicit CMCommonTabBarItem(const gfx::Rect& frame = {});

  // --- Properties: the setters only store; setupView, updateIcon or reload shows them.
  std::optional<gfx::Size> iconSize() const { return iconSize_; }
  void setIconSize(std::optional<gfx::Size> size) { iconSize_ = size; }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const gfx::Image& icon() const { return icon_; }
  void setIcon(const gfx::Image& image) { icon_ = image; }
  const gfx::Image& selectedIcon() const { return selectedIcon_; }
  void setSelectedIcon(const gfx::Image& image) { selectedIcon_ = image; }
  const gfx::Image& bgImage() const { return bgImage_; }
  void setBgImage(const gfx::Image& image) { bgImage_ = image; }
  const gfx::Image& selectedBgImage() const { return selectedBgImage_; }
  void setSelectedBgImage(const gfx::Image& image) { selectedBgImage_ = image; }
  std::optional<gfx::Color> labelTitleColor() const { return labelTitleColor_; }
  void setLabelTitleColor(std::optional<gfx::Color> color) { labelTitleColor_ = color; }
  std::optional<gfx::Color> labelTitleSelectedColor() const { return labelTitleSelectedColor_; }
  void setLabelTitleSelectedColor(std::optional<gfx::Color> color) { labelTitleSelectedColor_ = color; }
  bool notice() const { return notice_; }
  void setNotice(bool on) { notice_ = on; }
  // Title size in points; 0 reads as 11.
  double fontSize() const { return fontSize_ == 0 ? 11 : fontSize_; }
  void setFontSize(double size) { fontSize_ = size; }

  bool selected() const { return selected_; }
  // Switches the background and icon to their selected pictures and the title to its selected
  // colour (and back).
  void setSelected(bool selected);

  const std::shared_ptr<ui::Button>& handleBtn() const { return handleBtn_; }
  const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }
  const std::shared_ptr<ui::Label>& itemLabel() const { return itemLabel_; }
  const std::shared_ptr<ui::ImageView>& bgImageView() const { return bgImageView_; }

  // Builds the item from its properties: title centred (4 points above the bottom under an
  // icon, else vertically centred), icon 5 points from the top (25 x 25 unless iconSize is set).
  void setupView();
  // Puts the icons in again and re-applies the selection (after a theme change).
  void updateIcon();
  // Puts the background pictures in again and re-applies the selection.
  void reload();
  // The horizontal arrangement (icon left of the title); kept for owners that lay tabs in a row.
  void setBackView();
  void layoutSubviews() override;

 private:
  void reapplySelection();

  std::optional<gfx::Size> iconSize_;
  std::string title_;
  gfx::Image icon_, selectedIcon_, bgImage_, selectedBgImage_;
  std::optional<gfx::Color> labelTitleColor_, labelTitleSelectedColor_;
  bool selected_ = false;
  bool notice_ = false;
  double fontSize_ = 0;
  std::shared_ptr<ui::Button> handleBtn_;
  std::shared_ptr<ui::ImageView> iconView_;
  std::shared_ptr<ui::Label> itemLabel_;
  std::shared_ptr<ui::ImageView> bgImageView_;
};

class CMCommonTabBar;

class CMCommonTabBarDelegate {
 public:
  virtual ~CMCommonTabBarDelegate() = default;
  virtual void commonTabBar(CMCommonTabBar& bar, uint64_t tabItemDidSelectedWithIndex) = 0;
};

class CMCommonTabBar : public ui::View {
  FND_CLASS(CMCommonTabBar)

 public:
  static std::shared_ptr<CMCommonTabBar> initWithFrame(const gfx::Rect& frame,
                                                       const std::vector<std::shared_ptr<CMCommonTabBarItem>>& items);
  explicit CMCommonTabBar(const gfx::Rect& frame);

  // A press: selects the tab and tells the delegate.
  void handleTabbarItemPressedWithIndex(uint64_t index);
  // A press by the program; ignored unless the index names an item.
  void selectTabBarIndex(uint64_t index);
  // Selects without telling the delegate; an index past the end leaves no item selected.
  void selectTabBarIndexWithoutEvents(uint64_t index);

  uint64_t selectedItemIndex() const { return selectedItemIndex_; }
  const std::vector<std::shared_ptr<CMCommonTabBarItem>>& tabItems() const { return tabItems_; }
  const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return backgroundImageView_; }
  int64_t itemCount() const { return itemCount_; }
  void setBackgroundImage(const gfx::Image& image);
  const gfx::Image& backgroundImage() const { return backgroundImage_; }
  std::shared_ptr<CMCommonTabBarDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMCommonTabBarDelegate>& delegate) { delegate_ = delegate; }
  // Stored and returned only.
  const fnd::Value& items() const { return items_; }
  void setItems(const fnd::Value& items) { items_ = items; }
  const fnd::Value& titles() const { return titles_; }
  void setTitles(const fnd::Value& titles) { titles_ = titles; }

  void setNoticeTipHidden(bool hidden, uint64_t forTabBarItemIndex);

 private:
  void applySelection(uint64_t index);

  int64_t itemCount_ = 0;
  uint64_t selectedItemIndex_ = 0;
  std::shared_ptr<ui::ImageView> backgroundImageView_;
  gfx::Image backgroundImage_;
  std::weak_ptr<CMCommonTabBarDelegate> delegate_;
  fnd::Value items_, titles_;
  std::vector<std::shared_ptr<CMCommonTabBarItem>> tabItems_;
};

// The items of a tab bar `width` wide and `height` high, one for each icon, with their titles,
// selected icons, backgrounds and title colours, set up (a title or selected icon past the end of
// its list is left out).
std::vector<std::shared_ptr<CMCommonTabBarItem>> makeCommonTabBarItems(
    double width, double height, const std::vector<std::string>& titles, const std::vector<gfx::Image>& icons,
    const std::vector<gfx::Image>& selectedIcons, const gfx::Image& bgImage, const gfx::Image& selectedBgImage,
    std::optional<gfx::Color> titleColor, std::optional<gfx::Color> selectedTitleColor);

}  // namespace yrk
