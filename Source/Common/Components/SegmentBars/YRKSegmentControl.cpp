/*
 * Shows a row of segments in a scroll view with an indicator that follows the selection. Layout
 * settings only mark the bar; the next layout pass then rebuilds rectangles, items, split lines
 * and indicator together and applies the selection again. Look settings are stored and go straight
 * to the live items. Taps arrive through itemTapped and change the selection, while a pager calls
 * setIndicatorOffsetWithOffset, which moves the indicator and the highlight but not the selected
 * index. Without a superview nothing is built, and a selection asked for by then is remembered for
 * the first rebuild.
 */
#include "YRKSegmentControl.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "ThemeAddition.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YrkCommonRedPointManage+Menu.h"

namespace yrk {

namespace segment_control_detail {

// The previous paging offset seen by any bar (single precision, as pages have always shared it).
float previousPagingOffset = 0;

// Clear when there is no current theme or the theme lacks the colour, so callers need no check.
gfx::Color themeColor(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

gfx::Size measure(const std::optional<std::string>& text, const gfx::Font& font) {
  // A segment with only a picture has no title and measures 0 by 0.
  if (!text) return {0, 0};
  return NSString_getTextSize::getTextSize(fnd::Value(*text), font);
}

gfx::Font defaultItemFont() { return gfx::Font::systemFont(14); }

// What every preset sets: layout style, visible count, one font for both states and a smooth
// indicator move of `duration`.
std::shared_ptr<YRKSegmentControl> preset(const gfx::Rect& frame, uint64_t style, int64_t maxVisible,
                                          const gfx::Font& font, double duration) {
  // The new bar has no superview, so these setters only store their values. The presets and their
  // callers can go on changing them in any order without causing a rebuild.
  auto bar = std::make_shared<YRKSegmentControl>(frame);
  bar->setStyle(style);
  bar->setMaxVisibleCount(maxVisible);
  bar->setTextFont(font);
  bar->setSelectedTextFont(font);
  bar->setAnimationDuration(duration);
  bar->setAnimationType(0);
  return bar;
}

}  // namespace segment_control_detail

// ---------------------------------------------------------------------------------------------
// YRKSegmentConfig

bool YRKSegmentConfig::isValidSegment(const YRKSegmentConfig* config) {
  // An empty string counts as text; a segment is refused only when the text is absent and there is
  // no picture either.
  return config && (config->text_.has_value() || !config->image_.isNull());
}

void YRKSegmentConfig::showRedpoint(bool show) {
  // Only the step from lit to unlit reports the touch for countID_, so hiding a point twice
  // reports it once.
  if (!show && hasRedpoint_) YrkCommonRedPointManage_Menu::touchOnMenu(countID_);
  hasRedpoint_ = show;
}

// ---------------------------------------------------------------------------------------------
// YRKSegmentView

YRKSegmentView::YRKSegmentView(const gfx::Rect& frame, YRKSegmentConfigPtr config, uint64_t contentStyle)
    : ui::Control(frame),
      font_(segment_control_detail::defaultItemFont()),
      selectedFont_(segment_control_detail::defaultItemFont()),
      textColor_(gfx::Color::darkGray()),
      selectedTextColor_(gfx::Color::darkGray()),
      config_(std::move(config)),
      contentStyle_(contentStyle) {
  setBackgroundColor(gfx::Color::clear());
  // Written into the config itself, which the bar's segment list shares, so drawRect can read the
  // selected title without a fallback. The config must not be null.
  if (!config_->selectedText()) config_->setSelectedText(config_->text());
  if (config_->selectedImage().isNull()) config_->setSelectedImage(config_->image());
}

// The look setters only store and ask for a redraw; drawRect picks the normal or the selected set
// when it paints.
void YRKSegmentView::setFont(const gfx::Font& font) {
  font_ = font;
  setNeedsDisplay();
}
void YRKSegmentView::setSelectedFont(const gfx::Font& font) {
  selectedFont_ = font;
  setNeedsDisplay();
}
void YRKSegmentView::setTextColor(gfx::Color color) {
  textColor_ = color;
  setNeedsDisplay();
}
void YRKSegmentView::setSelectedTextColor(gfx::Color color) {
  selectedTextColor_ = color;
  setNeedsDisplay();
}
void YRKSegmentView::setNormalBackgroundColor(gfx::Color color) {
  normalBackgroundColor_ = color;
  setNeedsDisplay();
}
void YRKSegmentView::setSelectedbackgroundColor(gfx::Color color) {
  selectedbackgroundColor_ = color;
  setNeedsDisplay();
}

void YRKSegmentView::onSelected() {
  setSelected(true);
  setNeedsDisplay();
}

void YRKSegmentView::onDisSelected() {
  setSelected(false);
  setNeedsDisplay();
}

void YRKSegmentView::onFingerTouch() {
  if (config_->hasRedpoint()) config_->showRedpoint(false);
}

void YRKSegmentView::setFrame(const gfx::Rect& frame) {
  ui::Control::setFrame(frame);
  // Without a superview no redraw is asked for; didMoveToSuperview makes up for it when the item
  // is added.
  if (superview()) setNeedsDisplay();
}

void YRKSegmentView::setBounds(const gfx::Rect& bounds) {
  ui::Control::setBounds(bounds);
  if (superview()) setNeedsDisplay();
}

void YRKSegmentView::didMoveToSuperview() {
  if (superview()) setNeedsDisplay();
}

void YRKSegmentView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const bool selected = isSelected();
  const gfx::Rect box = bounds();
  ctx.setFillColor(selected ? selectedbackgroundColor_ : normalBackgroundColor_);
  ctx.fillRect(box);
  const auto& title = selected ? config_->selectedText() : config_->text();
  const gfx::Size drawn = NSString_Adaptor::adaptorDrawCenterInRect(
      ctx, title.value_or(""), box, selected ? selectedFont_ : font_, selected ? selectedTextColor_ : textColor_,
      gfx::LineBreakMode::Clip, gfx::TextAlignment::Center);
  // Cleared on each drawing, so the rectangle is empty whenever no point is shown.
  redPointRect_ = {};
  if (!config_->hasRedpoint()) return;
  const double w = box.width();
  // The point starts 3 to the right of the centred title, but no further than 11 from the item's
  // right edge. In an item 100 wide, a title of 40 ends at 70 and the point starts at 73; a title
  // of 96 would end at 98, so the limit 86 applies and the point takes 89 to 97.
  redPointRect_ = {std::min(w - 14, (drawn.width + w) / 2) + 3, 4, 8, 8};
  ctx.setFillColor(gfx::Color::red());
  ctx.fillEllipseInRect(redPointRect_);
}

// ---------------------------------------------------------------------------------------------
// YRKSegmentAnimation

void YRKSegmentAnimation::smoothMoveIndicator(const std::shared_ptr<ui::View>& view, const gfx::Rect& frame,
                                              double duration) {
  if (!view) return;
  ui::View::animate(duration, [&] { view->setFrame(frame); });
}

std::vector<double> YRKSegmentAnimation::bounceWidths(double width, double duration) {
  std::vector<double> widths;
  // One swing for each begun 0.15 s, each three quarters of the last and to the other side, then
  // the exact width. A width of 100 over 0.2 s gives two swings: 50, 137.5, 100. With no duration
  // only the final width remains.
  const int count = duration > 0 ? int(std::ceil(duration / 0.15)) : 0;
  double deviation = -0.5;
  for (int i = 0; i < count; ++i) {
    widths.push_back(width + deviation * width);
    deviation *= -0.75;
  }
  widths.push_back(width);
  return widths;
}

void YRKSegmentAnimation::bounceMoveIndicator(const std::shared_ptr<ui::View>& view, const gfx::Rect& frame,
                                              double duration) {
  if (!view) return;
  // The indicator is centred there already, so only its size can change and no wobble is added. An
  // earlier wobble has to go first: it is not removed on completion and would go on overriding the
  // bounds.
  if (view->center().x == frame.midX()) {
    view->layer()->removeAllAnimations();
    smoothMoveIndicator(view, frame, duration);
    return;
  }
  smoothMoveIndicator(view, frame, duration);
  std::vector<ui::LayerValue> values;
  for (double w : bounceWidths(frame.width(), duration)) values.emplace_back(gfx::Rect{0, 0, w, frame.height()});
  auto wobble = std::make_shared<ui::KeyframeAnimation>("bounds");
  wobble->setValues(std::move(values));
  wobble->setDuration(duration);
  // Begin times are read on the layer's own timeline, which need not be the process clock.
  wobble->setBeginTime(view->layer()->currentLocalTime() + duration / 4);
  wobble->setTimingFunction(ui::TimingFunction::named(ui::TimingFunction::Name::Linear));
  // Holds the last value once the wobble ends. That value is the target width, so the held picture
  // agrees with the real frame.
  wobble->setFillMode(ui::FillMode::Forwards);
  wobble->setRemovedOnCompletion(false);
  view->layer()->addAnimation(wobble, "bounce");
}

// ---------------------------------------------------------------------------------------------
// YRKSegmentControl

YRKSegmentControl::YRKSegmentControl(const gfx::Rect& frame) : ui::Control(frame) {
  setBackgroundColor(gfx::Color::clear());
  contentScrollView_ = std::make_shared<ui::ScrollView>(bounds());
  contentScrollView_->setBackgroundColor(gfx::Color::clear());
  contentScrollView_->setShowsHorizontalScrollIndicator(false);
  contentScrollView_->setShowsVerticalScrollIndicator(false);
  contentScrollView_->setBounces(scrollBounce_);
  addSubview(contentScrollView_);
  // A first, empty indicator, so that the setters and the paging find a view before the first
  // rebuild, which replaces it.
  indicatorView_ = std::make_shared<ui::View>();
  contentScrollView_->addSubview(indicatorView_);
}

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::initWithSegments(const std::vector<YRKSegmentConfigPtr>& segments) {
  // Starts with an empty frame. The segments are kept, and the layout follows once the bar has a
  // superview and a frame.
  auto bar = std::make_shared<YRKSegmentControl>(gfx::Rect{});
  bar->setSegments(segments);
  return bar;
}

// --- Presets

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::commonSegmentWithFrame(const gfx::Rect& frame) {
  auto bar = segment_control_detail::preset(frame, 1, 5, gfx::Font::font("Helvetica-Bold", 15), 0.2);
  bar->setIndicatorCornerRadius(10);
  // Hierarchy 0 puts the indicator behind the items, so it shows only where they are painted
  // clear. The unselected items take the bar's own background, hence the clear colour on the next
  // line.
  bar->setHierarchy(0);
  bar->setBackgroundColor(gfx::Color::clear());
  // The callback gets the bar as an argument instead of capturing it, so the callback itself adds
  // no reference that would keep the bar alive.
  ThemeAddition::themeColorVirud<YRKSegmentControl>(bar, [](const std::shared_ptr<YRKSegmentControl>& b) {
    b->setTextColor(gfx::Color::white());
    b->setSelectedTextColor(segment_control_detail::themeColor(512));
    b->setIndicatorBackColor(segment_control_detail::themeColor(513));
  });
  return bar;
}

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::commonSegmentEXWithFrame(const gfx::Rect& frame) {
  auto bar = segment_control_detail::preset(frame, 0, 6, gfx::Font::systemFont(15), 0.2);
  // With a thickness the indicator becomes a line along the bottom edge. It lies in front
  // (hierarchy 1), because the items paint the bar's background over anything behind them.
  bar->setIndicatorThickness(2);
  bar->setHierarchy(1);
  ThemeAddition::themeColorVirud<YRKSegmentControl>(bar, [](const std::shared_ptr<YRKSegmentControl>& b) {
    b->setIndicatorBackColor(segment_control_detail::themeColor(506));
    b->setTextColor(segment_control_detail::themeColor(12));
    b->setSelectedTextColor(segment_control_detail::themeColor(506));
    b->setBackgroundColor(segment_control_detail::themeColor(505));
  });
  return bar;
}

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::commonSegmentNewsWithFrame(const gfx::Rect& frame) {
  // The tiny duration makes the move look immediate. A plain 0 would not do, since
  // animationDuration() turns 0 into 0.5 s.
  auto bar = segment_control_detail::preset(frame, 0, 6, gfx::Font::systemFont(15), 0.0001);
  bar->setIndicatorCornerRadius(10);
  bar->setHierarchy(0);
  bar->setBackgroundColor(gfx::Color::clear());
  bar->setIndicatorBackColor(gfx::Color::fromRGB(62, 106, 197));
  bar->setTextColor(gfx::Color::black());
  bar->setSelectedTextColor(gfx::Color::white());
  return bar;
}

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::commonSegmentSubTitlesWithFrame(const gfx::Rect& frame) {
  auto bar = segment_control_detail::preset(frame, 1, 5, gfx::Font::systemFont(16), 0.2);
  bar->setIndicatorThickness(2);
  bar->setHierarchy(1);
  // Widens the first five segments by 20 in all beyond the bar's width, so the fifth is cut at the
  // edge when the bar is not scrolled.
  bar->setExpandPad(20);
  bar->setIndicatorBackColor(gfx::Color::fromRGB(62, 106, 197));
  bar->setSelectedTextColor(gfx::Color::fromRGB(62, 106, 197));
  bar->setTextColor(gfx::Color::black());
  bar->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  return bar;
}

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::commonSegmentNavigationWithFrame(const gfx::Rect& frame) {
  auto bar = segment_control_detail::preset(frame, 0, 3, gfx::Font::font("Helvetica-Bold", 15), 0.2);
  // The indicator is made invisible here; the selection shows through the selected item's
  // background, set in the theme callback.
  bar->setIndicatorBackColor(gfx::Color::clear());
  bar->layer()->setBorderWidth(1);
  bar->layer()->setCornerRadius(5);
  // Clips the square item backgrounds to the rounded border.
  bar->layer()->setMasksToBounds(true);
  bar->setSplitWidth(1);
  bar->setBackgroundColor(gfx::Color::clear());
  ThemeAddition::themeColorVirud<YRKSegmentControl>(bar, [](const std::shared_ptr<YRKSegmentControl>& b) {
    const gfx::Color accent = segment_control_detail::themeColor(504);
    b->setTextColor(gfx::Color::white());
    b->setSelectedTextColor(gfx::Color::white());
    b->layer()->setBorderColor(accent);
    b->setSelectedBackgroundColor(accent);
    b->setSplitColor(accent);
  });
  return bar;
}

std::shared_ptr<YRKSegmentControl> YRKSegmentControl::commonSegmentMarqueeWithFrame(const gfx::Rect& frame) {
  auto bar = segment_control_detail::preset(frame, 0, 3, gfx::Font::font("Helvetica-Bold", 15), 0.2);
  bar->setIndicatorBackColor(gfx::Color::clear());
  bar->setSplitWidth(1);
  ThemeAddition::themeColorVirud<YRKSegmentControl>(bar, [](const std::shared_ptr<YRKSegmentControl>& b) {
    b->setTextColor(segment_control_detail::themeColor(40305));
    // Both states share one text colour, so the background alone tells which segment is selected.
    b->setSelectedTextColor(segment_control_detail::themeColor(40305));
    b->setSelectedBackgroundColor(segment_control_detail::themeColor(40312));
    b->setBackgroundColor(segment_control_detail::themeColor(425));
  });
  return bar;
}

// --- Segments

void YRKSegmentControl::setSegments(const std::vector<YRKSegmentConfigPtr>& segments) {
  // Refused segments leave no gap: of {a, null, b} only a and b are kept, and b has index 1. All
  // indexes of the bar count kept segments.
  segmentArray_.clear();
  for (const auto& config : segments)
    if (YRKSegmentConfig::isValidSegment(config.get())) segmentArray_.push_back(config);
  requestRebuild();
}

// --- Layout settings

#define YRK_SEGMENT_LAYOUT_SETTER(Name, field, Type)       \
  void YRKSegmentControl::Name(Type value) {               \
    if (field == value) return;                            \
    field = value;                                         \
    requestRebuild();                                      \
  }
// Each generated setter ignores an unchanged value, so a theme callback that repeats one costs no
// rebuild. Several changes in a row lead to a single rebuild at the next layout pass.
YRK_SEGMENT_LAYOUT_SETTER(setStyle, style_, uint64_t)
YRK_SEGMENT_LAYOUT_SETTER(setContentStyle, contentStyle_, uint64_t)
YRK_SEGMENT_LAYOUT_SETTER(setHierarchy, hierarchy_, uint64_t)
YRK_SEGMENT_LAYOUT_SETTER(setMaxVisibleCount, maxVisibleCount_, int64_t)
YRK_SEGMENT_LAYOUT_SETTER(setScrollBounce, scrollBounce_, bool)
YRK_SEGMENT_LAYOUT_SETTER(setSplitColor, splitColor_, std::optional<gfx::Color>)
YRK_SEGMENT_LAYOUT_SETTER(setSplitVerPadding, splitVerPadding_, double)
YRK_SEGMENT_LAYOUT_SETTER(setSplitWidth, splitWidth_, double)
YRK_SEGMENT_LAYOUT_SETTER(setIndicatorThickness, indicatorThickness_, double)
YRK_SEGMENT_LAYOUT_SETTER(setIndicatorWidth, indicatorWidth_, double)
YRK_SEGMENT_LAYOUT_SETTER(setExpandPad, expandPad_, double)
#undef YRK_SEGMENT_LAYOUT_SETTER

// Pictures compare by identity: the same bitmap set again changes nothing.
void YRKSegmentControl::setSplitImage(const gfx::Image& image) {
  if (image.isNull() && splitImage_.isNull()) return;
  splitImage_ = image;
  requestRebuild();
}

void YRKSegmentControl::setIndicatorImage(const gfx::Image& image) {
  if (image.isNull() && indicatorImage_.isNull()) return;
  indicatorImage_ = image;
  requestRebuild();
}

// --- Look settings

void YRKSegmentControl::setTextColor(gfx::Color color) {
  // Stored for the items of later rebuilds and passed on to those that exist now; the other look
  // setters work the same way.
  textColor_ = color;
  for (const auto& item : segmentViewArray_) item->setTextColor(color);
}

void YRKSegmentControl::setSelectedTextColor(gfx::Color color) {
  selectedTextColor_ = color;
  for (const auto& item : segmentViewArray_) item->setSelectedTextColor(color);
}

void YRKSegmentControl::setSelectedBackgroundColor(gfx::Color color) {
  selectedBackgroundColor_ = color;
  for (const auto& item : segmentViewArray_) item->setSelectedbackgroundColor(color);
}

void YRKSegmentControl::setTextFont(const gfx::Font& font) {
  // The items redraw with the new font, but the fitted widths of style 1 keep the old measure
  // until the next rebuild.
  textFont_ = font;
  for (const auto& item : segmentViewArray_) item->setFont(font);
}

void YRKSegmentControl::setBackgroundColor(gfx::Color color) {
  ui::Control::setBackgroundColor(color);
  // The items paint the bar's colour as their own normal background; the presets recolour the
  // bar on a theme change, which would otherwise leave the items in the old theme until the
  // next rebuild.
  for (const auto& item : segmentViewArray_) item->setNormalBackgroundColor(color);
}

void YRKSegmentControl::setSelectedTextFont(const gfx::Font& font) {
  selectedTextFont_ = font;
  for (const auto& item : segmentViewArray_) item->setSelectedFont(font);
}

void YRKSegmentControl::setIndicatorCornerRadius(double radius) {
  indicatorCornerRadius_ = radius;
  // Before the bar has a superview the value is only kept; the rebuild puts it on the new
  // indicator through applyIndicatorLook. The other indicator look setters follow the same rule.
  if (!superview()) return;
  indicatorView_->layer()->setCornerRadius(radius);
  indicatorView_->setClipsToBounds(true);
}

void YRKSegmentControl::setIndicatorBackColor(gfx::Color color) {
  indicatorBackColor_ = color;
  if (superview()) indicatorView_->setBackgroundColor(color);
}

void YRKSegmentControl::setIndicatorBorderColor(std::optional<gfx::Color> color) {
  indicatorBorderColor_ = color;
  // Setting no colour leaves the live border as it is; the indicator of the next rebuild then gets
  // none.
  if (superview() && color) indicatorView_->layer()->setBorderColor(*color);
}

void YRKSegmentControl::setIndicatorBorderWidth(double width) {
  indicatorBorderWidth_ = width;
  if (superview()) indicatorView_->layer()->setBorderWidth(width);
}

double YRKSegmentControl::animationDuration() {
  // 0 stands for "not set" and is replaced for good by 0.5 s at the first use.
  if (animationDuration_ == 0) animationDuration_ = 0.5;
  return animationDuration_;
}

// --- Rebuild

void YRKSegmentControl::requestRebuild() {
  // Nothing is lost by returning here: didMoveToSuperview asks again once the bar is added. When
  // the bar is removed, the same call ends here.
  if (!superview()) return;
  needsRebuild_ = true;
  setNeedsLayout();
}

void YRKSegmentControl::setFrame(const gfx::Rect& frame) {
  ui::Control::setFrame(frame);
  requestRebuild();
}

void YRKSegmentControl::setBounds(const gfx::Rect& bounds) {
  ui::Control::setBounds(bounds);
  requestRebuild();
}

void YRKSegmentControl::didMoveToSuperview() { requestRebuild(); }

void YRKSegmentControl::layoutSubviews() {
  // Layout passes can come for other reasons as well; only a requested rebuild may throw the items
  // away.
  if (!needsRebuild_) return;
  // Cleared before the work, so a request made during the rebuild, for example by a ValueChanged
  // handler, is kept for the next pass.
  needsRebuild_ = false;
  rebuild();
}

gfx::Font YRKSegmentControl::measuringFont(bool selected) const {
  // The fallback is the same font an item starts with, so measuring and drawing agree when no font
  // was set.
  const auto& font = selected ? selectedTextFont_ : textFont_;
  return font ? *font : segment_control_detail::defaultItemFont();
}

double YRKSegmentControl::titleWidth(const YRKSegmentConfig& config) const {
  const double normal = segment_control_detail::measure(config.text(), measuringFont(false)).width;
  // The fallback is needed because the widths are taken before the items exist, and it is the
  // items that fill in a missing selected title.
  const auto& selectedTitle = config.selectedText() ? config.selectedText() : config.text();
  const double selected = segment_control_detail::measure(selectedTitle, measuringFont(true)).width;
  // The wider of the two states counts, so selecting a segment never needs more room: 30 normal
  // and 34 selected gives 34.
  return std::max(normal, selected);
}

void YRKSegmentControl::layoutEqual() {
  // The caller has ruled out an empty list, so n is at least 1. All segments share the visible
  // width and there is nothing to scroll: four in a bar 320 wide get 80 each. maxVisibleCount_
  // plays no part here.
  const double n = double(segmentArray_.size());
  const double w = bounds().width() / n, h = bounds().height();
  for (size_t i = 0; i < segmentArray_.size(); ++i) addSegmentFrame({w * double(i), 0, w, h});
  contentScrollView_->setContentSize({w * n, h});
}

void YRKSegmentControl::layoutFitted() {
  const int64_t n = int64_t(segmentArray_.size());
  // Capped at the number of segments, so the sum below cannot read past the list.
  if (maxVisibleCount_ > n) maxVisibleCount_ = n;
  if (maxVisibleCount_ >= 1) {
    double sum = 0;
    for (int64_t i = 0; i < maxVisibleCount_; ++i) sum += titleWidth(*segmentArray_[size_t(i)]);
    // The room left by the first titles is shared out equally. With a bar of 320, no extra, four
    // visible and titles of 200 in all, each gets 30. Later segments use the same padding and run
    // on to the right, where scrolling reaches them.
    textPadding_ = (bounds().width() + expandPad_ - sum) / double(maxVisibleCount_);
  }
  double x = 0;
  const double h = bounds().height();
  for (const auto& config : segmentArray_) {
    const double w = titleWidth(*config) + textPadding_;
    addSegmentFrame({x, 0, w, h});
    x += w;
  }
  contentScrollView_->setContentSize({x, h});
}

void YRKSegmentControl::rebuild() {
  if (segmentArray_.empty()) return;
  contentScrollView_->setFrame(bounds());
  contentScrollView_->setBounces(scrollBounce_);
  // Clears out everything at once: items, split lines and the old indicator, which buildIndicator
  // replaces.
  for (const auto& sub : contentScrollView_->subviews()) sub->removeFromSuperview();
  segmentFrames_.clear();
  splitViews_.clear();
  if (style_ == 0)
    layoutEqual();
  else if (style_ == 1)
    layoutFitted();

  segmentViewArray_.clear();
  // Bounded by the rectangles too: a style other than 0 or 1 makes none, and so no items.
  for (size_t i = 0; i < segmentArray_.size() && i < segmentFrames_.size(); ++i) {
    auto item = std::make_shared<YRKSegmentView>(segmentFrames_[i], segmentArray_[i], contentStyle_);
    item->setTextColor(textColor_);
    item->setSelectedTextColor(selectedTextColor_);
    item->setNormalBackgroundColor(backgroundColor());
    item->setSelectedbackgroundColor(selectedBackgroundColor_);
    if (textFont_) item->setFont(*textFont_);
    if (selectedTextFont_) item->setSelectedFont(*selectedTextFont_);
    item->setSelectedInex(i);
    // The bar owns its items and the items own this callback; a strong reference here would close
    // a ring and keep the bar alive for ever.
    std::weak_ptr<YRKSegmentControl> weak = std::static_pointer_cast<YRKSegmentControl>(shared_from_this());
    // The item reports the end of every touch on it, also a cancelled one.
    item->addTarget(
        [weak, i](ui::Control&, const ui::Event*) {
          if (auto bar = weak.lock()) bar->itemTapped(int64_t(i));
        },
        ui::ControlEvents::TouchUpInside | ui::ControlEvents::TouchUpOutside | ui::ControlEvents::TouchCancel);
    segmentViewArray_.push_back(item);
    contentScrollView_->addSubview(item);
  }

  if (segmentFrames_.size() >= 2 && splitWidth_ > 0) {
    const double h = bounds().height() - 2 * splitVerPadding_;
    for (size_t i = 0; i + 1 < segmentFrames_.size(); ++i) {
      // Centred on the boundary: with segments of 80 and a width of 1 the first line covers 79.5
      // to 80.5. Lines are added after the items and so lie over them.
      auto split = std::make_shared<ui::ImageView>(
          gfx::Rect{segmentFrames_[i].maxX() - splitWidth_ / 2, splitVerPadding_, splitWidth_, h});
      if (!splitImage_.isNull()) split->setImage(splitImage_);
      if (splitColor_) split->setBackgroundColor(*splitColor_);
      splitViews_.push_back(split);
      contentScrollView_->addSubview(split);
    }
  }

  // Has to come before the selection below, which moves the indicator and shows it.
  buildIndicator();

  if (selectedSegmentIndex_ > 0) {
    // Puts the same index on the new items. It is unchanged, so no ValueChanged goes out although
    // notify is true; only a first selection, coming from -1, sends one.
    setSelectedSegmentIndex(selectedSegmentIndex_, false, true);
  } else if (selectedSegmentBeforeIndex_ >= 1) {
    const int64_t pending = selectedSegmentBeforeIndex_;
    selectedSegmentBeforeIndex_ = 0;
    setSelectedSegmentIndex(pending, false, true);
    // The remembered request has been served; keeping it would take a later choice of segment 0
    // back to it at the next rebuild (a rotation, a new frame).
    if (selectedSegmentIndex_ >= 0) selectedSegmentBeforeIndex_ = 0;
  } else {
    setSelectedSegmentIndex(0, false, true);
  }
}

void YRKSegmentControl::buildIndicator() {
  if (indicatorView_) indicatorView_->removeFromSuperview();
  // A new view on each rebuild, so no picture, border or running animation of the old one remains.
  indicatorView_ = std::make_shared<ui::View>();
  contentScrollView_->addSubview(indicatorView_);
  if (hierarchy_ == 0)
    contentScrollView_->sendSubviewToBack(indicatorView_.get());
  else if (hierarchy_ == 1)
    contentScrollView_->bringSubviewToFront(indicatorView_.get());
  // A rebuild may run inside someone's animation block, and the new indicator would then grow from
  // an empty frame. The frame is set before the picture is made, because the picture takes the
  // indicator's bounds.
  ui::View::performWithoutAnimation([&] {
    if (auto frame = indicatorFrame()) indicatorView_->setFrame(*frame);
  });
  applyIndicatorLook();
  if (!indicatorImage_.isNull()) {
    auto image = std::make_shared<ui::ImageView>(indicatorView_->bounds());
    image->setImage(indicatorImage_);
    image->setContentMode(ui::ContentMode::ScaleAspectFit);
    // Lets the picture follow when the indicator takes the width of another title.
    image->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    indicatorView_->addSubview(image);
  }
}

void YRKSegmentControl::applyIndicatorLook() {
  indicatorView_->setBackgroundColor(indicatorBackColor_);
  if (indicatorBorderColor_) indicatorView_->layer()->setBorderColor(*indicatorBorderColor_);
  // The indicator is new, so a value of 0 needs no resetting.
  if (indicatorCornerRadius_ > 0) {
    indicatorView_->layer()->setCornerRadius(indicatorCornerRadius_);
    indicatorView_->setClipsToBounds(true);
  }
  if (indicatorBorderWidth_ > 0) indicatorView_->layer()->setBorderWidth(indicatorBorderWidth_);
}

std::optional<gfx::Rect> YRKSegmentControl::indicatorFrame() const {
  if (selectedSegmentIndex_ >= int64_t(segmentArray_.size()) || segmentFrames_.empty()) return std::nullopt;
  // With no selection yet (-1) the indicator takes its place at the first segment.
  const size_t index = selectedSegmentIndex_ < 0 ? 0 : size_t(selectedSegmentIndex_);
  if (index >= segmentFrames_.size()) return std::nullopt;
  const gfx::Rect r = segmentFrames_[index];
  const YRKSegmentConfig& config = *segmentArray_[index];
  const auto& title = config.selectedText() ? config.selectedText() : config.text();
  const gfx::Size t = segment_control_detail::measure(title, measuringFont(true));
  // Without a thickness the indicator surrounds the title: for one of 40 by 20 in a segment 44
  // high it is 24 high from y 10, 2 above and 2 below the text, and 50 wide. With a thickness of 2
  // it is a line from y 42 to 44.
  const double height = indicatorThickness_ > 0 ? indicatorThickness_ : 1.2 * t.height;
  const double y = indicatorThickness_ > 0 ? r.height() - indicatorThickness_ : (r.height() - t.height) / 2 - t.height / 10;
  const double width = indicatorWidth_ > 0 ? indicatorWidth_ : t.width + 10;
  return gfx::Rect{r.midX() - width / 2, y, width, height};
}

void YRKSegmentControl::moveIndicator(bool animated) {
  auto frame = indicatorFrame();
  if (!frame) return;
  if (!animated) {
    ui::View::performWithoutAnimation([&] { indicatorView_->setFrame(*frame); });
    return;
  }
  // 0 glides and 1 bounces; any other type leaves the indicator where it is on an animated move.
  if (animationType_ == 0)
    YRKSegmentAnimation::smoothMoveIndicator(indicatorView_, *frame, animationDuration());
  else if (animationType_ == 1)
    YRKSegmentAnimation::bounceMoveIndicator(indicatorView_, *frame, animationDuration());
}

void YRKSegmentControl::showItemSelected(int64_t index) {
  // Goes through all items, so at most one is highlighted, and an index outside the list clears
  // them all.
  for (size_t i = 0; i < segmentViewArray_.size(); ++i) {
    if (int64_t(i) == index)
      segmentViewArray_[i]->onSelected();
    else
      segmentViewArray_[i]->onDisSelected();
  }
}

// --- Selection

void YRKSegmentControl::setSelectedSegmentIndex(int64_t k, bool animated, bool notify) {
  // -1 means no selection has been shown yet, so the wish is remembered. Asking for 2 before the
  // first rebuild finds no items and falls back to -1 below; the rebuild then selects 2 from this
  // field.
  if (selectedSegmentIndex_ == -1) selectedSegmentBeforeIndex_ = k < 0 ? 0 : k;
  const int64_t n = int64_t(segmentArray_.size());
  const int64_t index = (k < 0 || k > n) ? 0 : k;
  const bool changed = k != selectedSegmentIndex_;
  selectedSegmentIndex_ = index;
  if (index >= int64_t(segmentViewArray_.size())) {
    selectedSegmentIndex_ = -1;
    return;
  }
  // Brings the indicator back after selectNoneSegment.
  indicatorView_->setHidden(false);
  moveIndicator(animated);
  if (style_ == 1) {
    const double x = contentScrollView_->contentOffset().x;
    const double visible = contentScrollView_->bounds().width();
    // Both read selectedSegmentIndex_, which therefore has to be set already. Scrolling for the
    // neighbours rather than the segment itself keeps the next one to tap in view.
    const gfx::Rect next = nextSegmentFrame(), previous = lastSegmentFrame();
    double target = x;
    // Scrolls no further than needed. In a strip 320 wide at offset 0, a next segment ending at
    // 380 gives 60; at offset 100, a previous one starting at 80 gives 80.
    if (next.maxX() - x > visible)
      target = next.maxX() - visible;
    else if (previous.minX() < x)
      target = previous.minX();
    std::weak_ptr<YRKSegmentControl> weak = std::static_pointer_cast<YRKSegmentControl>(shared_from_this());
    auto strip = contentScrollView_;
    ui::View::animate(
        animationDuration(), [&] { strip->setContentOffset({target, strip->contentOffset().y}); },
        [weak, index](bool) {
          auto bar = weak.lock();
          // The highlight changes after the scroll, and only if the segment is still the selected
          // one: a second tap during the scroll must not be undone by the first one's completion.
          if (bar && bar->selectedSegmentIndex_ == index) bar->showItemSelected(index);
        });
  } else {
    showItemSelected(index);
  }
  // Sent after the index is set, so a handler reads the new one. In style 1 the highlight may
  // still be on its way.
  if (notify && changed) sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
}

void YRKSegmentControl::selectNoneSegment() {
  // The selected index stays. A tap on that same segment shows it again but sends no ValueChanged;
  // the TouchUpInside of itemTapped still goes out.
  for (const auto& item : segmentViewArray_) item->onDisSelected();
  indicatorView_->setHidden(true);
}

void YRKSegmentControl::itemTapped(int64_t index) {
  // A handler called below may drop the last reference to the bar; this one keeps it alive to the
  // end.
  auto keep = shared_from_this();
  setSelectedSegmentIndex(index, true, true);
  // Sent on every tap, also on the segment already selected, which is how a listener learns of a
  // repeated tap.
  sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  hideRedpoint(index);
}

// --- Red points

void YRKSegmentControl::refreshRedPoints() {
  bool any = false;
  for (const auto& config : segmentArray_) {
    if (YrkCommonRedPointManage_Menu::menuHasRedpoint(config->countID())) {
      // Only lights points and never puts one out; that happens through a touch. Setting the flag
      // directly also avoids the report showRedpoint makes.
      config->setHasRedpoint(true);
      any = true;
    }
  }
  if (any) requestRebuild();
}

void YRKSegmentControl::hideRedpoint(int64_t index) {
  // The handlers of itemTapped run before this and may have changed the bar, so the index is
  // checked again.
  if (index < 0 || index >= int64_t(segmentViewArray_.size())) return;
  segmentViewArray_[size_t(index)]->onFingerTouch();
}

// --- Paging

void YRKSegmentControl::setIndicatorOffsetWithOffset(double o, double contentWidth) {
  const float offset = float(o);
  float& previous = segment_control_detail::previousPagingOffset;
  // The direction is noted before any early return, so the next call compares with the latest
  // offset. An unchanged offset keeps the old direction. 2 stands for a growing offset, 1 for a
  // falling one.
  if (offset != previous) {
    diretion_ = offset > previous ? 2 : 1;
    previous = offset;
  }
  const int64_t n = int64_t(segmentArray_.size());
  if (n == 0) return;
  const double p = contentWidth / double(n);
  // Leaves out the overscroll at both ends. Four pages in a content of 1280 are 320 each, and
  // offsets from 0 to 960 are followed.
  if (o < 0 || o > contentWidth - p || p <= 0) return;
  // The paging reads one item per segment; a bar not yet drawn with these segments has none.
  const int64_t items = int64_t(segmentViewArray_.size());
  if (items != n) return;
  const int64_t s = selectedSegmentIndex_ < 0 ? 0 : selectedSegmentIndex_;
  const int64_t f = int64_t(std::floor(o / p));
  // The limits matter for a single segment, where the neighbours asked for below do not exist;
  // both then give the same centre and the distance is 0.
  auto c = [&](int64_t i) { return segmentViewArray_[size_t(std::clamp<int64_t>(i, 0, items - 1))]->center().x; };
  // At either end b moves one inward, so that with three or more segments b - 1 and b + 1 both
  // exist.
  int64_t b = s;
  if (s == items - 1)
    b = s - 1;
  else if (s < 1)
    b = s + 1;
  double distance = 0;
  if (diretion_ == 1) {
    // With two segments b has only one neighbour and the limits would make the distance 0, so the
    // one gap there is, c(1) - c(0), is used in both directions.
    const int64_t k = n == 2 ? 1 : b;
    distance = c(k) - c(k - 1);
    // The highlight changes at half a page. With pages of 320, going back through 470 lights item
    // 1, since 470 is below 480; going forward through 490 lights item 2. The selected index is
    // not touched.
    if (p * double(f) + p / 2 > o) showItemSelected(f);
  } else if (diretion_ == 2) {
    const int64_t k = n == 2 ? 0 : b;
    distance = c(k + 1) - c(k);
    if (p * double(f) + p / 2 < o) showItemSelected(f + 1);
  }
  gfx::Point centre = indicatorView_->center();
  // Moves by the share of a page between the offset and the selected page. With segment 1
  // selected, pages of 320 and segments of 80, an offset of 480 is half a page on, so the centre
  // goes from 120 to 160. Height and size stay as they are.
  centre.x = c(s) + ((o - p * double(s)) / p) * distance;
  indicatorView_->setCenter(centre);
}

// --- Segment rectangles

void YRKSegmentControl::insertSegmentFrame(const gfx::Rect& frame, size_t index) {
  // An index past the end appends.
  segmentFrames_.insert(segmentFrames_.begin() + std::min(index, segmentFrames_.size()), frame);
}

gfx::Rect YRKSegmentControl::getSegmentFrameAtIndex(int64_t index) const {
  // An empty rectangle stands for "no such segment", so callers need no check of their own.
  if (index < 0 || index >= int64_t(segmentFrames_.size())) return {};
  return segmentFrames_[size_t(index)];
}

gfx::Rect YRKSegmentControl::currentSegmentFrame() const {
  // Without a valid selection the first segment stands in.
  if (selectedSegmentIndex_ < 0 || selectedSegmentIndex_ >= int64_t(segmentFrames_.size()))
    return getSegmentFrameAtIndex(0);
  return getSegmentFrameAtIndex(selectedSegmentIndex_);
}

gfx::Rect YRKSegmentControl::lastSegmentFrame() const {
  // The first segment has none before it and gives its own rectangle, so selecting it scrolls the
  // strip back to the start.
  if (selectedSegmentIndex_ < 1 || selectedSegmentIndex_ > int64_t(segmentFrames_.size()))
    return getSegmentFrameAtIndex(0);
  return getSegmentFrameAtIndex(selectedSegmentIndex_ - 1);
}

gfx::Rect YRKSegmentControl::nextSegmentFrame() const {
  const int64_t count = int64_t(segmentFrames_.size());
  // The last segment gives its own rectangle, so selecting it scrolls to the end of the strip and
  // no further.
  if (selectedSegmentIndex_ + 1 >= count) return currentSegmentFrame();
  return getSegmentFrameAtIndex(selectedSegmentIndex_ + 1);
}

}  // namespace yrk
