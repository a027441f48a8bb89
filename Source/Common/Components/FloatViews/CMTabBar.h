#pragma once
// CMTabBar: a self-contained tab bar that asks its delegate before a tab becomes current. A
// themed view base (CMView): make it with CMView::create<CMTabBar>(frame).
//
//  - The owner hands the items over (setTabBarItems); at each layout pass they are spread evenly
//    over the bar (item i at x = i x width / n, full height), get tag i, the bar's coat image
//    with isCoated set, and the selected look when i is currentHighlightedIndex.
//  - A touch-down on an item asks tabBarShouldSelectedItem(bar, tag); on yes the old current item
//    shows the normal look and the pressed one the selected look, and the delegate hears
//    tabBarSelectedItemChanged(bar, current, old) (a press on the current tab reports equal
//    indices). A "no", or no delegate, changes and reports nothing.
//  - highlightMenuItemAtIndex makes a tab current on the next turn of the main run loop without
//    asking or telling the delegate; -1 (or an index past the end) clears the current tab.
//
// TabBarItem: a tab with an optional icon over its title, normal and selected backgrounds
// (tiled), title colours, a coat image shown behind the content while selected, and a badge
// (red pill with a white frame) above its right half (alignType 2), centre (1) or left (0).
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMView.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

// The badge an item shows: its text in white on a red pill with a white frame and a shine; it
// widens with its text and keeps its centre.
class TabBarBadgeView : public ui::View {
  FND_CLASS(TabBarBadgeView)

 public:
  // Odd: an item puts the badge's centre t / 2 + 9.5 below its top, cut to whole points, so with
  // the default offset of 5 the centre stays on 12 and the top edge sits 2.5 below the item's.
  static constexpr double kHeight = 19;

  TabBarBadgeView();
  const std::string& badgeText() const { return text_; }
  // Sets the text and resizes around the centre.
  void autoBadgeSizeWithString(const std::string& text);

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::string text_;
};

class TabBarItem : public ui::Control {
  FND_CLASS(TabBarItem)

 public:
  explicit TabBarItem(const gfx::Rect& frame = {});

  // Shows the selected or the normal look; the item keeps no selection state of its own.
  void setSelected(bool selected) override;
  void setIsCoated(bool coated);
  bool isCoated() const { return isCoated_; }
  void setTitle(const std::string& title);
  const std::string& title() const { return title_; }
  void setTitleFont(const gfx::Font& font);
  const gfx::Font& titleFont() const { return titleFont_; }
  void setBadgeValue(const std::string& value);
  const std::string& badgeValue() const { return badgeValue_; }
  void setTitleShadowColor(gfx::Color color);
  void setTitleShadowOffset(gfx::Size offset);
  static gfx::Rect rectForEdge(const gfx::Rect& rect, gfx::EdgeInsets insets);

  void setCoatBgImage(gfx::Image i) { coatBgImage_ = std::move(i); }
  const gfx::Image& coatBgImage() const { return coatBgImage_; }
  void setNormalBgImage(gfx::Image i) { normalBgImage_ = std::move(i); }
  void setSelectedBgImage(gfx::Image i) { selectedBgImage_ = std::move(i); }
  void setNormalIconImage(gfx::Image i) { normalIconImage_ = std::move(i); }
  void setSelectedIconImage(gfx::Image i) { selectedIconImage_ = std::move(i); }
  void setNormalTitleColor(gfx::Color c) { normalTitleColor_ = c; }
  gfx::Color normalTitleColor() const { return normalTitleColor_; }
  void setSelectedTitleColor(gfx::Color c) { selectedTitleColor_ = c; }
  gfx::Color selectedTitleColor() const { return selectedTitleColor_; }
  double topOffset() const { return topOffset_; }
  void setTopOffset(double t) { topOffset_ = t; }
  int32_t alignType() const { return alignType_; }
  void setAlignType(int32_t a) { alignType_ = a; }

  const std::shared_ptr<TabBarBadgeView>& badgeView() const { return badgeView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::ImageView>& iconView() const { return iconView_; }
  const std::shared_ptr<ui::ImageView>& coatView() const { return coatView_; }

  void layoutSubviews() override;
  void resizeSubViews();
  // The background tiled with the current background image.
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const gfx::Image& currentBackgroundImage() const { return currentBgImage_; }

 private:
  void applyBackground(const gfx::Image& image);

  gfx::Image currentBgImage_;
  std::string badgeValue_;
  gfx::Font titleFont_ = gfx::Font::systemFont(10);
  std::string title_;
  gfx::Image coatBgImage_, normalBgImage_, selectedBgImage_, normalIconImage_, selectedIconImage_;
  gfx::Color normalTitleColor_ = gfx::Color::gray();
  gfx::Color selectedTitleColor_ = gfx::Color::white();
  bool isCoated_ = false;
  double topOffset_ = 5;
  int32_t alignType_ = 2;
  std::shared_ptr<TabBarBadgeView> badgeView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> iconView_;
  std::shared_ptr<ui::ImageView> coatView_;
};

class CMTabBar;

class CMTabBarDelegate {
 public:
  virtual ~CMTabBarDelegate() = default;
  virtual bool tabBarShouldSelectedItem(CMTabBar& bar, int64_t curItemTag) = 0;
  virtual void tabBarSelectedItemChanged(CMTabBar& bar, int32_t curItemTag, int32_t oldItemTag) {}
};

class CMTabBar : public CMView {
  FND_CLASS(CMTabBar)

 public:
  explicit CMTabBar(const gfx::Rect& frame = {});
  ~CMTabBar() override;

  void setTabBarItems(std::vector<std::shared_ptr<TabBarItem>> items);
  const std::vector<std::shared_ptr<TabBarItem>>& tabBarItems() const { return tabBarItems_; }
  void reloadTabBarItems();
  void onSelected(TabBarItem& item);
  void selectedAtIndex(uint64_t index);
  void highlightMenuItemAtIndex(int32_t index);
  void doHighlightMenuItemAtIndex(int32_t index);
  void removeHighlightMenuItem();
  void addHighlightMenuItemAtIndex();
  void removeHighlightMenuItemAtIndex();

  int32_t currentHighlightedIndex() const { return currentHighlightedIndex_; }
  void setCurrentHighlightedIndex(int32_t i) { currentHighlightedIndex_ = i; }
  std::shared_ptr<CMTabBarDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CMTabBarDelegate> d) { delegate_ = std::move(d); }
  const gfx::Image& bgImage() const { return bgImage_; }
  void setBgImage(gfx::Image i) { bgImage_ = std::move(i); }
  const gfx::Image& coatBgImage() const { return coatBgImage_; }
  void setCoatBgImage(gfx::Image i) { coatBgImage_ = std::move(i); }

  void layoutSubviews() override;

 private:
  bool validIndex(int64_t i) const { return i >= 0 && i < int64_t(tabBarItems_.size()); }

  std::shared_ptr<ui::ImageView> backgroundView_;
  int32_t currentHighlightedIndex_ = -1;
  std::weak_ptr<CMTabBarDelegate> delegate_;
  gfx::Image bgImage_;
  gfx::Image coatBgImage_;
  std::vector<std::shared_ptr<TabBarItem>> tabBarItems_;
  // Items whose touch-down already reaches this bar.
  std::vector<std::weak_ptr<TabBarItem>> wired_;
};

}  // namespace yrk
