#pragma once
// YRKSegmentControl: the drawn segment bar with which market, news, trade, search and live pages
// switch between their sections.
//
// What it shows: one item view (YRKSegmentView) per segment inside its own horizontal strip
// (a scroll view filling the bar), optional split lines between the items and one selection
// indicator - a bar under the selected title (indicatorThickness > 0) or a box behind it - that
// moves to the selected item. Style 0 gives every segment an equal share of the bar; style 1
// fits each segment to its title, shares the free width of the first maxVisibleCount segments
// out among them (plus expandPad) and lets the strip scroll to reach the rest.
//
// Rebuilds: the bar builds all its subviews again in its layout pass after a change of frame,
// bounds, superview, segments or of any layout setting (the setters below say which). Only the
// colour and font setters and the indicator look setters change the existing subviews in place.
// A rebuild ends by selecting (without animation, with notification) the current index, else the
// index requested before there were items, else 0. So the first rebuild sends value-changed for
// the initial segment.
//
// Events it sends (ui::Control events): ValueChanged when a selection with notify changes the
// index (the requested index is compared with the previous one); TouchUpInside after every tap on
// an item, also on the selected one. A tap also hides the item's red point and tells the
// red-point store that the segment's menu was seen.
//
// Paging: a page whose content scrolls horizontally, one page per segment, calls
// setIndicatorOffsetWithOffset from its did-scroll callback; the indicator follows the finger and
// the item under it shows selected, while the selected index and events are left to the page
// (it selects when scrolling stops). The previous offset that gives the paging direction is one
// value shared by all bars.
//
// Presets: the six class factories below set style, fonts, indicator and colours; those that
// take theme colours bind them as one theme group, applied again after every theme change.
//
// For tests: segmentViews(), segmentFrames(), indicatorView(), contentScrollView().
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/ScrollView.h"

namespace yrk {

// One segment: its titles, its pictures (carried, not drawn by the bar) and its red point.
class YRKSegmentConfig : public fnd::Object {
  FND_CLASS(YRKSegmentConfig)

 public:
  YRKSegmentConfig() = default;
  explicit YRKSegmentConfig(std::string text, int64_t countID = 0) : text_(std::move(text)), countID_(countID) {}

  const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text) { text_ = std::move(text); }
  const std::optional<std::string>& selectedText() const { return selectedText_; }
  void setSelectedText(std::optional<std::string> text) { selectedText_ = std::move(text); }
  const gfx::Image& image() const { return image_; }
  void setImage(const gfx::Image& image) { image_ = image; }
  const gfx::Image& selectedImage() const { return selectedImage_; }
  void setSelectedImage(const gfx::Image& image) { selectedImage_ = image; }
  const gfx::Image& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(const gfx::Image& image) { backgroundImage_ = image; }
  const gfx::Image& selectedBackgroundImage() const { return selectedBackgroundImage_; }
  void setSelectedBackgroundImage(const gfx::Image& image) { selectedBackgroundImage_ = image; }
  bool hasRedpoint() const { return hasRedpoint_; }
  void setHasRedpoint(bool on) { hasRedpoint_ = on; }
  // The menu id under which the red-point store knows this segment.
  int64_t countID() const { return countID_; }
  void setCountID(int64_t id) { countID_ = id; }

  // A config with a text or an image.
  static bool isValidSegment(const YRKSegmentConfig* config);
  // Sets the flag; hiding a shown point first tells the store that menu countID was touched.
  void showRedpoint(bool show);

 private:
  std::optional<std::string> text_;
  std::optional<std::string> selectedText_;
  gfx::Image image_, selectedImage_, backgroundImage_, selectedBackgroundImage_;
  bool hasRedpoint_ = false;
  int64_t countID_ = 0;
};
using YRKSegmentConfigPtr = std::shared_ptr<YRKSegmentConfig>;

// One item of the bar (made only by the bar). It draws its background, its title centred and,
// when the config has one, a red dot 3 points after the title. The control's selected flag
// chooses the normal or selected font, colour, fill and title.
class YRKSegmentView : public ui::Control {
  FND_CLASS(YRKSegmentView)

 public:
  YRKSegmentView(const gfx::Rect& frame, YRKSegmentConfigPtr config, uint64_t contentStyle);

  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font);
  const gfx::Font& selectedFont() const { return selectedFont_; }
  void setSelectedFont(const gfx::Font& font);
  gfx::Color textColor() const { return textColor_; }
  void setTextColor(gfx::Color color);
  gfx::Color selectedTextColor() const { return selectedTextColor_; }
  void setSelectedTextColor(gfx::Color color);
  gfx::Color normalBackgroundColor() const { return normalBackgroundColor_; }
  void setNormalBackgroundColor(gfx::Color color);
  gfx::Color selectedbackgroundColor() const { return selectedbackgroundColor_; }
  void setSelectedbackgroundColor(gfx::Color color);
  const YRKSegmentConfigPtr& config() const { return config_; }
  uint64_t selectedInex() const { return selectedInex_; }
  void setSelectedInex(uint64_t index) { selectedInex_ = index; }
  uint64_t contentStyle() const { return contentStyle_; }

  void onSelected();
  void onDisSelected();
  bool hasRedPoint() const { return config_->hasRedpoint(); }
  void showRedpoint(bool show) { config_->showRedpoint(show); }
  // A finger touched the item: a shown red point goes (seen).
  void onFingerTouch();

  // The rectangle of the red dot as last drawn; empty when none was drawn.
  const gfx::Rect& redPointRect() const { return redPointRect_; }

  void setFrame(const gfx::Rect& frame) override;
  void setBounds(const gfx::Rect& bounds) override;
  void didMoveToSuperview() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Font font_, selectedFont_;
  gfx::Color textColor_, selectedTextColor_;
  gfx::Color normalBackgroundColor_ = gfx::Color::clear();
  gfx::Color selectedbackgroundColor_ = gfx::Color::clear();
  YRKSegmentConfigPtr config_;
  uint64_t selectedInex_ = 0;
  uint64_t contentStyle_ = 0;
  gfx::Rect redPointRect_;
};

// Moves of the indicator.
class YRKSegmentAnimation {
 public:
  // One view animation of `duration` to the frame.
  static void smoothMoveIndicator(const std::shared_ptr<ui::View>& view, const gfx::Rect& frame, double duration);
  // The smooth move plus a key-frame wobble of the layer's width (0.5 w, 1.375 w, ... then w),
  // one value per 0.15 s of the duration, starting a quarter of the duration later. When the
  // view is already centred on the target it only moves smoothly.
  static void bounceMoveIndicator(const std::shared_ptr<ui::View>& view, const gfx::Rect& frame, double duration);
  // The widths of the wobble for a target width and duration (the last one is `width`).
  static std::vector<double> bounceWidths(double width, double duration);
};

class YRKSegmentControl : public ui::Control {
  FND_CLASS(YRKSegmentControl)

 public:
  explicit YRKSegmentControl(const gfx::Rect& frame = {});
  static std::shared_ptr<YRKSegmentControl> initWithSegments(const std::vector<YRKSegmentConfigPtr>& segments);

  // --- Presets
  static std::shared_ptr<YRKSegmentControl> commonSegmentWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<YRKSegmentControl> commonSegmentEXWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<YRKSegmentControl> commonSegmentNewsWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<YRKSegmentControl> commonSegmentSubTitlesWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<YRKSegmentControl> commonSegmentNavigationWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<YRKSegmentControl> commonSegmentMarqueeWithFrame(const gfx::Rect& frame);

  // --- Segments: null and invalid configs are dropped; the selected index is kept.
  void setSegments(const std::vector<YRKSegmentConfigPtr>& segments);
  const std::vector<YRKSegmentConfigPtr>& segments() const { return segmentArray_; }

  // --- Layout settings (equal values are ignored; a change asks for a rebuild when on a superview)
  uint64_t style() const { return style_; }
  void setStyle(uint64_t style);
  uint64_t contentStyle() const { return contentStyle_; }
  void setContentStyle(uint64_t style);
  uint64_t hierarchy() const { return hierarchy_; }
  void setHierarchy(uint64_t hierarchy);
  int64_t maxVisibleCount() const { return maxVisibleCount_; }
  void setMaxVisibleCount(int64_t count);
  bool scrollBounce() const { return scrollBounce_; }
  void setScrollBounce(bool on);
  const gfx::Image& splitImage() const { return splitImage_; }
  void setSplitImage(const gfx::Image& image);
  std::optional<gfx::Color> splitColor() const { return splitColor_; }
  void setSplitColor(std::optional<gfx::Color> color);
  double splitVerPadding() const { return splitVerPadding_; }
  void setSplitVerPadding(double padding);
  double splitWidth() const { return splitWidth_; }
  void setSplitWidth(double width);
  const gfx::Image& indicatorImage() const { return indicatorImage_; }
  void setIndicatorImage(const gfx::Image& image);
  double indicatorThickness() const { return indicatorThickness_; }
  void setIndicatorThickness(double thickness);
  double indicatorWidth() const { return indicatorWidth_; }
  void setIndicatorWidth(double width);
  double expandPad() const { return expandPad_; }
  void setExpandPad(double pad);

  // --- Look settings applied to the existing items / indicator in place
  gfx::Color textColor() const { return textColor_; }
  void setTextColor(gfx::Color color);
  gfx::Color selectedTextColor() const { return selectedTextColor_; }
  void setSelectedTextColor(gfx::Color color);
  gfx::Color selectedBackgroundColor() const { return selectedBackgroundColor_; }
  void setSelectedBackgroundColor(gfx::Color color);
  std::optional<gfx::Font> textFont() const { return textFont_; }
  void setTextFont(const gfx::Font& font);
  std::optional<gfx::Font> selectedTextFont() const { return selectedTextFont_; }
  void setSelectedTextFont(const gfx::Font& font);
  double indicatorCornerRadius() const { return indicatorCornerRadius_; }
  void setIndicatorCornerRadius(double radius);
  gfx::Color indicatorBackColor() const { return indicatorBackColor_; }
  void setIndicatorBackColor(gfx::Color color);
  std::optional<gfx::Color> indicatorBorderColor() const { return indicatorBorderColor_; }
  void setIndicatorBorderColor(std::optional<gfx::Color> color);
  double indicatorBorderWidth() const { return indicatorBorderWidth_; }
  void setIndicatorBorderWidth(double width);

  // --- Stored only
  uint64_t animationType() const { return animationType_; }
  void setAnimationType(uint64_t type) { animationType_ = type; }
  // 0 reads (and is stored) as 0.5 seconds.
  double animationDuration();
  void setAnimationDuration(double seconds) { animationDuration_ = seconds; }

  // --- Selection
  int64_t selectedSegmentIndex() const { return selectedSegmentIndex_; }
  void setSelectedSegmentIndex(int64_t index, bool animated = true, bool notify = true);
  // Every item unselected and the indicator hidden; the index keeps its value.
  void selectNoneSegment();

  // --- Red points
  // Sets the flag of every config whose menu has an unseen point in the store (never clears
  // one) and rebuilds when it set any.
  void refreshRedPoints();
  // Hides the point of that item as a tap does; indexes outside the items are ignored.
  void hideRedpoint(int64_t index);

  // --- Paging
  void setIndicatorOffsetWithOffset(double offset, double contentWidth);
  // Last paging direction: 0 none, 1 offset decreasing, 2 increasing.
  uint64_t diretion() const { return diretion_; }

  // --- Segment rectangles (strip coordinates)
  void addSegmentFrame(const gfx::Rect& frame) { segmentFrames_.push_back(frame); }
  void insertSegmentFrame(const gfx::Rect& frame, size_t index);
  gfx::Rect getSegmentFrameAtIndex(int64_t index) const;
  gfx::Rect currentSegmentFrame() const;
  gfx::Rect lastSegmentFrame() const;
  gfx::Rect nextSegmentFrame() const;

  // --- For tests
  const std::vector<std::shared_ptr<YRKSegmentView>>& segmentViews() const { return segmentViewArray_; }
  const std::vector<gfx::Rect>& segmentFrames() const { return segmentFrames_; }
  const std::shared_ptr<ui::View>& indicatorView() const { return indicatorView_; }
  const std::shared_ptr<ui::ScrollView>& contentScrollView() const { return contentScrollView_; }
  // The split line views of the last rebuild.
  const std::vector<std::shared_ptr<ui::ImageView>>& splitViews() const { return splitViews_; }

  // --- ui::View
  // Also the items' normal background, at once.
  void setBackgroundColor(gfx::Color color) override;
  void setFrame(const gfx::Rect& frame) override;
  void setBounds(const gfx::Rect& bounds) override;
  void didMoveToSuperview() override;
  void layoutSubviews() override;

 private:
  void requestRebuild();
  void rebuild();
  void layoutEqual();
  void layoutFitted();
  double titleWidth(const YRKSegmentConfig& config) const;
  std::optional<gfx::Rect> indicatorFrame() const;
  void moveIndicator(bool animated);
  void buildIndicator();
  void applyIndicatorLook();
  void showItemSelected(int64_t index);
  void itemTapped(int64_t index);
  gfx::Font measuringFont(bool selected) const;

  uint64_t style_ = 0;
  uint64_t contentStyle_ = 0;
  int64_t maxVisibleCount_ = 0;
  double expandPad_ = 0;
  bool scrollBounce_ = false;
  gfx::Color textColor_ = gfx::Color::black();
  gfx::Color selectedTextColor_ = gfx::Color::black();
  gfx::Color selectedBackgroundColor_ = gfx::Color::clear();
  std::optional<gfx::Font> textFont_, selectedTextFont_;
  gfx::Image splitImage_;
  std::optional<gfx::Color> splitColor_;
  double splitWidth_ = 0;
  double splitVerPadding_ = 0;
  double indicatorThickness_ = 0;
  double indicatorWidth_ = 0;
  gfx::Color indicatorBackColor_ = gfx::Color::clear();
  double indicatorCornerRadius_ = 0;
  std::optional<gfx::Color> indicatorBorderColor_;
  double indicatorBorderWidth_ = 0;
  gfx::Image indicatorImage_;
  uint64_t hierarchy_ = 0;
  uint64_t animationType_ = 0;
  double animationDuration_ = 0;
  int64_t selectedSegmentIndex_ = -1;
  uint64_t diretion_ = 0;

  std::vector<YRKSegmentConfigPtr> segmentArray_;
  std::vector<std::shared_ptr<YRKSegmentView>> segmentViewArray_;
  std::vector<gfx::Rect> segmentFrames_;
  std::vector<std::shared_ptr<ui::ImageView>> splitViews_;
  std::shared_ptr<ui::ScrollView> contentScrollView_;
  std::shared_ptr<ui::View> indicatorView_;
  int64_t selectedSegmentBeforeIndex_ = 0;
  double textPadding_ = 0;
  bool needsRebuild_ = false;
};

}  // namespace yrk
