#pragma once
// CustomSegmentControl: the button-based segment control of pages with two to five fixed
// sections (message centre, stock editor, trade asset pages, lottery pages...).
//
// What it shows: one custom button per title in its own strip (a scroll view filling the
// control), tagged 3000 + i; the selected segment's title in the selected colour; optionally the
// item backgrounds, a selection image (tag 3200) that slides under the selected title, a one-point
// underline under it, split images (3100 + i) or separator views (3400 + i) between the buttons,
// a coloured bottom line (3300), an extra button at the right end, badges (111000, on a button),
// per-segment images (1111 + i normal, 2222 + i selected, on a button) and one red point. An
// empty title gives a disabled button that never selects.
//
// Colours: fontColors with exactly two colours is [normal, selected] title colour, otherwise
// white and RGB 192,116,2; itemBGArray with exactly two colours is [normal, selected] button
// background, otherwise the buttons stay clear.
//
// Events: the action (set with addTargetAction) runs with the control after a selection changes
// - after the redisplay - and, with isNeedEventWhenTouchSame, also when the selected segment is
// tapped or selected again. The will-tap action runs at every touch-down with
// willSelectedSegmentIndex set. Out-of-range indexes select segment 0. The control is a plain
// view, not a ui::Control: it sends no control events of its own.
//
// Scrolling mode (the scrolling initialiser): itemCountOnePage segments fill the width, the strip
// scrolls, and arrow images show which way there is more.
//
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace yrk {

class CustomSegmentControl : public ui::View, public ui::ScrollViewDelegate {
  FND_CLASS(CustomSegmentControl)

 public:
  using Action = std::function<void(CustomSegmentControl& sender)>;

  static constexpr int64_t kButtonTag = 3000;
  static constexpr int64_t kSplitTag = 3100;
  static constexpr int64_t kSelectionImageTag = 3200;
  static constexpr int64_t kBottomLineTag = 3300;
  static constexpr int64_t kSeparatorTag = 3400;
  static constexpr int64_t kNormalImageTag = 1111;
  static constexpr int64_t kSelectedImageTag = 2222;

  // The main initialiser. The frame is widened to whole points.
  static std::shared_ptr<CustomSegmentControl> initWithFrame(
      const gfx::Rect& frame, const std::vector<std::string>& titleItems, std::optional<gfx::Color> backgroundColor,
      const std::vector<gfx::Color>& itemBGArray, const std::vector<gfx::Color>& fontColors, double fontSize,
      const gfx::Image& selectedImage, const gfx::Image& splitLine, std::optional<gfx::Color> bottomLineColor,
      bool needButtonLine = false, std::optional<gfx::Color> separatorColor = std::nullopt);
  // The scrolling initialiser: `arrowImages` are [left, right].
  static std::shared_ptr<CustomSegmentControl> initWithFrame(
      const gfx::Rect& frame, const std::vector<std::string>& titleItems, std::optional<gfx::Color> backgroundColor,
      const std::vector<gfx::Color>& itemBGArray, const std::vector<gfx::Color>& fontColors, double fontSize,
      const gfx::Image& selectedImage, const gfx::Image& splitLine, std::optional<gfx::Color> bottomLineColor,
      bool isCanScroll, bool isShowArrow, int32_t itemCountOnePage, const std::vector<gfx::Image>& arrowImages);

  explicit CustomSegmentControl(const gfx::Rect& frame);

  // --- Selection
  int64_t selectedSegmentIndex() const { return selectedSegmentIndex_; }
  int64_t willSelectedSegmentIndex() const { return willSelectedSegmentIndex_; }
  void setSelectedSegmentIndex(int64_t index, bool withoutCallEvent = false);
  // Stores the index only: no redisplay, no action.
  void setSelectedSegmentWithOutActionAndUIAtIndex(int64_t index) { selectedSegmentIndex_ = index; }
  // Index -1, every segment shown unselected, the selection image hidden.
  void selectNone();
  void addTargetAction(Action action) { action_ = std::move(action); }
  void addTargetWillTappedAction(Action action) { willTapAction_ = std::move(action); }

  // --- Appearance after creation
  void setImage(const gfx::Image& image, int64_t index);
  void setSelectedImage(const gfx::Image& image, int64_t index);
  // Types below 2 add nothing (after removing another type); 4 is the red dot at (50, 4) 8 x 8,
  // the others sit at (40, 0) 25 x 11.
  void addBadgeAtIndex(int64_t index, int64_t badgeType);
  void removeBadgeAtIndex(int64_t index) { addBadgeAtIndex(index, 1); }
  // The button of that index; null when the index is not below the number of buttons.
  std::shared_ptr<ui::Button> badgeBgViewAtIndex(int64_t index) const;
  void addExtendViewUsingBlock(std::function<void(ui::Button&)> block, const gfx::Image& image, double width);
  // x -1 keeps the point's place.
  void showRedPointWithOriginX(float x, bool show);
  void changeSeparatorColor(gfx::Color color);
  void setHaveBorderStyle(std::optional<gfx::Color> color, double width);
  void setAllHaveBorderStyle(std::optional<gfx::Color> color, double width);
  void resetItemsName(const std::vector<std::string>& titles);
  void resetTitlesFont(int64_t n, int64_t maxChars);
  CustomSegmentControl& resetFrame(const gfx::Rect& frame, const std::vector<std::string>& titleItems);
  void refreshFrame(const gfx::Rect& rect);
  void setItemsCount(int64_t count);
  void setIsCanScroll(bool on);
  void endTrackAllTouchEvents() {}

  // --- Read access
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  int64_t itemsCount() const { return itemsCount_; }
  const std::vector<gfx::Color>& fontColors() const { return fontColors_; }
  const std::vector<gfx::Color>& itemBGArray() const { return itemBGArray_; }
  double fontSize() const { return fontSize_; }
  bool isCanScroll() const { return isCanScroll_; }
  bool isShowArrow() const { return isShowArrow_; }
  bool isNeedEventWhenTouchSame() const { return isNeedEventWhenTouchSame_; }
  void setIsNeedEventWhenTouchSame(bool on) { isNeedEventWhenTouchSame_ = on; }
  bool isNeedShowButtonLine() const { return isNeedShowButtonLine_; }
  int32_t itemCountOnePage() const { return itemCountOnePage_; }
  const std::shared_ptr<ui::ScrollView>& segmentScrollView() const { return segmentScrollView_; }
  const std::shared_ptr<ui::Button>& extendView() const { return extendView_; }
  const std::shared_ptr<ui::ImageView>& leftArrow() const { return leftArrow_; }
  const std::shared_ptr<ui::ImageView>& rightArrow() const { return rightArrow_; }
  const std::shared_ptr<ui::ImageView>& bottonLineView() const { return bottonLineView_; }
  const std::shared_ptr<ui::View>& redPointView() const { return redPointView_; }
  std::shared_ptr<ui::Button> buttonAtIndex(int64_t index) const;
  std::shared_ptr<ui::View> selectionImageView() const;

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

 private:
  struct Setup;
  void setUp(const Setup& setup);
  void buildLayout();
  void removeSegmentViews();
  void redisplay();
  // The image view of a segment picture over button `index` (titled "" and enabled), tagged
  // tag + index; null when there is no such button.
  std::shared_ptr<ui::ImageView> makeSegmentImage(const gfx::Image& image, int64_t index, int64_t tag);
  void sendAction();
  void buttonTouchDown(int64_t index);
  void buttonTouchUp(int64_t index);
  int64_t slotCount() const { return isCanScroll_ ? itemCountOnePage_ : itemsCount_; }
  // The scrolling mode makes a button for every segment (each one slot wide), so segments past
  // the first page can be scrolled to and tapped.
  int64_t buttonCount() const { return isCanScroll_ ? std::max<int64_t>(itemsCount_, itemCountOnePage_) : itemsCount_; }
  gfx::Size splitSize() const;
  gfx::Font titleFont() const;
  gfx::Color titleColor(bool selected) const;

  std::vector<std::string> titleArray_;
  int64_t itemsCount_ = 0;
  int64_t selectedSegmentIndex_ = 0;
  int64_t willSelectedSegmentIndex_ = -1;
  std::vector<gfx::Color> fontColors_;
  std::vector<gfx::Color> itemBGArray_;
  double fontSize_ = 14;
  gfx::Image splitLine_;
  std::optional<gfx::Color> separatorColor_;
  bool isCanScroll_ = false;
  bool isShowArrow_ = false;
  bool isNeedEventWhenTouchSame_ = false;
  bool isNeedShowButtonLine_ = false;
  bool bottomLineFlag_ = false;
  int32_t itemCountOnePage_ = 0;
  std::shared_ptr<ui::ScrollView> segmentScrollView_;
  std::shared_ptr<ui::Button> extendView_;
  std::shared_ptr<ui::ImageView> leftArrow_, rightArrow_;
  std::shared_ptr<ui::ImageView> nomarlImg_, selectedImg_;
  std::shared_ptr<ui::ImageView> bottonLineView_;
  std::shared_ptr<ui::View> redPointView_;
  Action action_, willTapAction_;
};

}  // namespace yrk
