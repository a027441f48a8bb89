/*
 * Builds a row of title buttons inside a scroll view and keeps one of them shown as selected. Both
 * initialisers pack their arguments into a Setup and pass it to setUp, which creates the strip,
 * has buildLayout make the buttons and gaps, and ends in redisplay. A tap runs from the button's
 * handler through setSelectedSegmentIndex, which stores the index, redisplays and then calls the
 * action. Buttons, gaps and the selection image are found again by tag, so the tag ranges are
 * shared state that must not overlap. Code that changes the titles or the width has to remove the
 * old segment views, build again and redisplay, in that order.
 */
#include "CustomSegmentControl.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Font.h"
#include "NSString+Util.h"
#include "UIBadge.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace custom_segment_detail {

const gfx::Color kDefaultSelectedTitle = gfx::Color::fromRGB(192, 116, 2);

// The title's width when wrapped within the box.
double wrappedWidth(const std::string& text, double fontSize, gfx::Size box) {
  // Measured with the same system font as the button titles, so the underline is as wide as the
  // text it marks.
  return NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(text, gfx::Font::systemFont(fontSize), box,
                                                                            gfx::LineBreakMode::WordWrap)
      .width;
}

// UTF-16 length, as titles are counted on the platform.
int64_t titleLength(const std::string& text) {
  // Steps from lead byte to lead byte, so the text must be valid UTF-8. A four-byte character is a
  // surrogate pair in UTF-16 and counts as two: a Latin letter, a Chinese character and an emoji
  // give 1 + 1 + 2 = 4.
  int64_t units = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    units += bytes == 4 ? 2 : 1;
    i += bytes;
  }
  return units;
}

}  // namespace custom_segment_detail

// Lets the two initialisers share one setUp. They fill it by position, so the field order must
// match both brace lists; two neighbouring bools swapped here would still compile. `scrolling`
// tells which initialiser was used and is separate from the caller's isCanScroll, which may be
// false in the scrolling one.
struct CustomSegmentControl::Setup {
  std::vector<std::string> titles;
  std::optional<gfx::Color> backgroundColor;
  std::vector<gfx::Color> itemBGArray;
  std::vector<gfx::Color> fontColors;
  double fontSize = 14;
  gfx::Image selectedImage;
  gfx::Image splitLine;
  std::optional<gfx::Color> bottomLineColor;
  bool needButtonLine = false;
  std::optional<gfx::Color> separatorColor;
  bool scrolling = false;
  bool isShowArrow = false;
  int32_t itemCountOnePage = 0;
  std::vector<gfx::Image> arrowImages;
};

// Makes only the views that need no titles or colours. The strip does not exist until setUp runs,
// and setUp needs shared_from_this, which cannot be used in a constructor; create controls through
// initWithFrame.
CustomSegmentControl::CustomSegmentControl(const gfx::Rect& frame) : ui::View(frame.integral()) {
  bottonLineView_ = std::make_shared<ui::ImageView>();
  bottonLineView_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("f1a500"));
  redPointView_ = std::make_shared<ui::View>(gfx::Rect{0, 6, 6, 6});
  redPointView_->setBackgroundColor(gfx::Color::red());
  // Half of the 6-point side, which turns the square into a circle.
  redPointView_->layer()->setCornerRadius(3);
  redPointView_->setHidden(true);
}

std::shared_ptr<CustomSegmentControl> CustomSegmentControl::initWithFrame(
    const gfx::Rect& frame, const std::vector<std::string>& titleItems, std::optional<gfx::Color> backgroundColor,
    const std::vector<gfx::Color>& itemBGArray, const std::vector<gfx::Color>& fontColors, double fontSize,
    const gfx::Image& selectedImage, const gfx::Image& splitLine, std::optional<gfx::Color> bottomLineColor,
    bool needButtonLine, std::optional<gfx::Color> separatorColor) {
  auto control = std::make_shared<CustomSegmentControl>(frame);
  const Setup s{titleItems, backgroundColor, itemBGArray, fontColors, fontSize, selectedImage, splitLine,
                bottomLineColor, needButtonLine, separatorColor, false, false, 0, {}};
  control->setUp(s);
  return control;
}

std::shared_ptr<CustomSegmentControl> CustomSegmentControl::initWithFrame(
    const gfx::Rect& frame, const std::vector<std::string>& titleItems, std::optional<gfx::Color> backgroundColor,
    const std::vector<gfx::Color>& itemBGArray, const std::vector<gfx::Color>& fontColors, double fontSize,
    const gfx::Image& selectedImage, const gfx::Image& splitLine, std::optional<gfx::Color> bottomLineColor,
    bool isCanScroll, bool isShowArrow, int32_t itemCountOnePage, const std::vector<gfx::Image>& arrowImages) {
  auto control = std::make_shared<CustomSegmentControl>(frame);
  const Setup s{titleItems, backgroundColor, itemBGArray, fontColors, fontSize, selectedImage, splitLine,
                bottomLineColor, false, std::nullopt, true, isShowArrow, itemCountOnePage, arrowImages};
  // Has to come before setUp: the slot count, the button count and the content size all depend on
  // this flag while the layout is built.
  control->isCanScroll_ = isCanScroll;
  control->setUp(s);
  return control;
}

void CustomSegmentControl::setUp(const Setup& s) {
  isNeedShowButtonLine_ = s.needButtonLine;
  titleArray_ = s.titles;
  fontColors_ = s.fontColors;
  fontSize_ = s.fontSize;
  splitLine_ = s.splitLine;
  itemBGArray_ = s.itemBGArray;
  if (!s.scrolling) separatorColor_ = s.separatorColor;
  setBackgroundColor(s.backgroundColor.value_or(gfx::Color::clear()));

  const double w = bounds().width(), h = bounds().height();
  segmentScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, w, h});
  segmentScrollView_->setBackgroundColor(gfx::Color::clear());
  // Fixed by default; setIsCanScroll(true) below is what lets the strip move.
  segmentScrollView_->setScrollEnabled(false);
  segmentScrollView_->setBounces(false);
  segmentScrollView_->setShowsHorizontalScrollIndicator(false);
  addSubview(segmentScrollView_);
  if (s.scrolling) {
    segmentScrollView_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
    // Must be stored before setItemsCount, which divides the width by it to get the content size.
    itemCountOnePage_ = s.itemCountOnePage;
    isShowArrow_ = s.isShowArrow;
    setIsCanScroll(isCanScroll_);
  }
  setItemsCount(int64_t(titleArray_.size()));
  selectedSegmentIndex_ = 0;
  willSelectedSegmentIndex_ = -1;

  buildLayout();
  // The arrow views are made in buildLayout, so their pictures can only be set after it.
  if (s.scrolling && isShowArrow_) {
    if (s.arrowImages.size() > 0 && !s.arrowImages[0].isNull()) leftArrow_->setImage(s.arrowImages[0]);
    if (s.arrowImages.size() > 1 && !s.arrowImages[1].isNull()) rightArrow_->setImage(s.arrowImages[1]);
  }

  if (!s.selectedImage.isNull() && itemsCount_ > 0) {
    auto selection = std::make_shared<ui::ImageView>(s.selectedImage);
    selection->setTag(kSelectionImageTag);
    gfx::Size size = s.selectedImage.size();
    gfx::Rect frame;
    if (s.scrolling) {
      const double slot = segmentScrollView_->contentSize().width / double(itemsCount_);
      frame = {(slot - size.width) / 2, h - size.height + 1.4, size.width, size.height};
    } else {
      // Sized in points of the screen, whatever scale the picture was made at.
      const double scale = ui::Screen::main().scale();
      size = {s.selectedImage.pixelWidth() / scale, s.selectedImage.pixelHeight() / scale};
      frame = {(w / double(itemsCount_) - size.width) / 2, h - size.height, size.width, size.height};
    }
    // The height and size set here last, but x is provisional: redisplay works it out again from
    // the slot width each time it places the image.
    selection->setFrame(frame);
    segmentScrollView_->addSubview(selection);
  }
  // The red point gets no tag from this class, so removeSegmentViews leaves it in the strip when
  // the buttons are rebuilt.
  segmentScrollView_->addSubview(redPointView_);
  if (s.bottomLineColor) {
    // refreshFrame moves the bottom line only when this flag is set; a line made by the scrolling
    // initialiser stays where it is put here.
    if (!s.scrolling) bottomLineFlag_ = true;
    auto line = std::make_shared<ui::View>(gfx::Rect{0, h, w, 1});
    line->setBackgroundColor(*s.bottomLineColor);
    line->setTag(kBottomLineTag);
    segmentScrollView_->addSubview(line);
  }
  redisplay();
}

// The room between two buttons. A split picture takes precedence over a separator colour and is
// measured in screen points: 3 x 60 pixels at scale 3 gives 1 x 20. With neither, the size is zero
// and the buttons touch.
gfx::Size CustomSegmentControl::splitSize() const {
  if (!splitLine_.isNull()) {
    const double scale = ui::Screen::main().scale();
    return {splitLine_.pixelWidth() / scale, splitLine_.pixelHeight() / scale};
  }
  if (separatorColor_) return {1, bounds().height()};
  return {0, 0};
}

gfx::Font CustomSegmentControl::titleFont() const { return gfx::Font::systemFont(fontSize_); }

gfx::Color CustomSegmentControl::titleColor(bool selected) const {
  if (fontColors_.size() == 2) return fontColors_[selected ? 1 : 0];
  return selected ? custom_segment_detail::kDefaultSelectedTitle : gfx::Color::white();
}

// Creates the buttons and gaps for the current bounds; views of an earlier layout must be removed
// first, or tags would occur twice. The width left after the gaps and the extra button is shared
// equally: 320 points, four titles and 1-point separators give D = (320 - 3) / 4 = 79.25, with
// buttons at 0, 80.25, 160.5 and 240.75. When scrolling, n is the number per page and further
// buttons continue past the right edge.
void CustomSegmentControl::buildLayout() {
  const int64_t n = slotCount();
  // Also keeps the division by n below from dividing by zero.
  if (n <= 0) return;
  const double W = bounds().width(), H = bounds().height();
  const double E = extendView_ ? extendView_->bounds().width() : 0;
  const gfx::Size split = splitSize();
  const double v = split.width, D = (W - double(n - 1) * v - E) / double(n);
  // The control owns the strip, which holds the buttons and their handlers; a strong pointer in a
  // handler would close that circle and keep the control alive for good.
  std::weak_ptr<CustomSegmentControl> weak = std::static_pointer_cast<CustomSegmentControl>(shared_from_this());
  for (int64_t i = 0, count = buttonCount(); i < count; ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({double(i) * (v + D), 0, D, H});
    button->setBackgroundColor(gfx::Color::clear());
    // A page can have more slots than there are titles; the spare buttons get an empty title and
    // are therefore disabled.
    const std::string title = size_t(i) < titleArray_.size() ? titleArray_[size_t(i)] : "";
    button->setTitle(title);
    button->titleLabel()->setFont(titleFont());
    button->setEnabled(!title.empty());
    if (itemBGArray_.size() == 2) button->setBackgroundColor(itemBGArray_[0]);
    button->setTag(kButtonTag + i);
    button->addTarget(
        [weak, i](ui::Control&, const ui::Event*) {
          if (auto c = weak.lock()) c->buttonTouchUp(i);
        },
        ui::ControlEvents::TouchUpInside);
    button->addTarget(
        [weak, i](ui::Control&, const ui::Event*) {
          if (auto c = weak.lock()) c->buttonTouchDown(i);
        },
        ui::ControlEvents::TouchDown);
    segmentScrollView_->addSubview(button);
    if (i + 1 < count) {
      // The right edge of button i, rounded to a whole point. With D = 79.25 and v = 1 the gaps
      // fall at 79, 160 and 240.
      const double x = std::round(v * double(i) + D * double(i + 1));
      if (!splitLine_.isNull()) {
        auto image = std::make_shared<ui::ImageView>(
            gfx::Rect{x, std::round((H - split.height) / 2), v, split.height}.integral());
        image->setImage(splitLine_);
        image->setContentMode(ui::ContentMode::ScaleAspectFit);
        image->setTag(kSplitTag + i);
        segmentScrollView_->addSubview(image);
      }
      // A separator colour marks the gap as well, in the split size, so a later recolouring
      // reaches every gap.
      if (separatorColor_) {
        auto separator = std::make_shared<ui::View>(gfx::Rect{x, 0, v, split.height}.integral());
        separator->setBackgroundColor(*separatorColor_);
        separator->setTag(kSeparatorTag + i);
        segmentScrollView_->addSubview(separator);
      }
    }
  }
  const std::string first = titleArray_.empty() ? "" : titleArray_[0];
  const double l = custom_segment_detail::wrappedWidth(first, fontSize_, {D, H});
  // Starts under the first title. redisplay later changes only x and width, so the height above
  // the bottom edge is decided here.
  bottonLineView_->setFrame({(D - l) / 2, H - 3, l, 1});
  bottonLineView_->setHidden(!isNeedShowButtonLine_);
  segmentScrollView_->addSubview(bottonLineView_);
  if (extendView_) {
    gfx::Rect f = extendView_->frame();
    // Placed straight after the last slot: 320 points, four slots, no split and a 40-point button
    // give D = 70 and x = 280. It is added to the control rather than the strip, so it does not
    // scroll and the tag sweep does not reach it.
    f.origin = {double(n) * (v + D), 0};
    extendView_->setFrame(f);
    addSubview(extendView_);
  }
  if (isShowArrow_) {
    const gfx::Rect strip = segmentScrollView_->frame();
    // Arrows are kept across rebuilds, so their pictures survive. They lie on the control and stay
    // in place while the strip moves beneath them; at the start only the right one shows.
    if (!leftArrow_) leftArrow_ = std::make_shared<ui::ImageView>();
    if (!rightArrow_) rightArrow_ = std::make_shared<ui::ImageView>();
    leftArrow_->setFrame({strip.origin.x + 2, strip.origin.y + 10, 10, strip.height() - 20});
    rightArrow_->setFrame({strip.width() - 12, strip.origin.y + 10, 10, strip.height() - 20});
    leftArrow_->setHidden(true);
    rightArrow_->setHidden(false);
    addSubview(leftArrow_);
    addSubview(rightArrow_);
  }
}

// Removes buttons, splits and separators but keeps the selection image, bottom line, underline and
// red point. Each range holds 100 tags because the next kind starts there: button 100 would carry
// the tag of split 0, so indexes must stay below 100.
void CustomSegmentControl::removeSegmentViews() {
  for (const auto& sub : segmentScrollView_->subviews()) {
    const int64_t tag = sub->tag();
    if ((tag >= kButtonTag && tag < kButtonTag + 100) || (tag >= kSplitTag && tag < kSplitTag + 100) ||
        (tag >= kSeparatorTag && tag < kSeparatorTag + 100))
      sub->removeFromSuperview();
  }
}

// Returns null for -1, the index selectNone leaves behind, and for any index without a button, so
// callers check the result.
std::shared_ptr<ui::Button> CustomSegmentControl::buttonAtIndex(int64_t index) const {
  if (index < 0) return nullptr;
  for (const auto& sub : segmentScrollView_->subviews())
    if (sub->tag() == kButtonTag + index) return std::dynamic_pointer_cast<ui::Button>(sub);
  return nullptr;
}

std::shared_ptr<ui::View> CustomSegmentControl::selectionImageView() const {
  for (const auto& sub : segmentScrollView_->subviews())
    if (sub->tag() == kSelectionImageTag) return sub;
  return nullptr;
}

// Brings every button in line with selectedSegmentIndex_ and slides the markers to the selected
// one. The markers are centred in equal shares of the width, without counting the gaps: 320
// points, four slots, index 2 and a 20-point image give x = 160 + (80 - 20) / 2 = 190.
void CustomSegmentControl::redisplay() {
  const int64_t a = slotCount();
  if (a <= 0) return;
  const double W = bounds().width(), H = bounds().height();
  const double E = extendView_ ? extendView_->bounds().width() : 0;
  const double f = (W - E) / double(a);
  auto selection = selectionImageView();
  for (int64_t i = 0; i < itemsCount_; ++i) {
    auto button = buttonAtIndex(i);
    if (!button) continue;
    if (i == selectedSegmentIndex_) {
      button->setTitleColor(titleColor(true));
      const std::string title = size_t(i) < titleArray_.size() ? titleArray_[size_t(i)] : "";
      const double l = custom_segment_detail::wrappedWidth(title, fontSize_, {f, H});
      // Captures locals by reference, so the block has to run before animate returns, as UIKit
      // does with animation blocks; it must not be put off until later.
      ui::View::animate(0.2, 0, ui::ViewAnimationOptions::CurveEaseInOut, [&] {
        if (selection) {
          selection->setHidden(false);
          gfx::Rect r = selection->frame();
          r.origin.x = double(i) * f + (f - r.width()) / 2;
          selection->setFrame(r);
        }
        gfx::Rect line = bottonLineView_->frame();
        line.origin.x = double(i) * f + (f - l) / 2;
        line.size.width = l;
        bottonLineView_->setFrame(line);
      });
      // Brings a segment that lies partly or wholly off the page into view once it is selected.
      if (isCanScroll_) segmentScrollView_->scrollRectToVisible(button->frame(), true);
      // Only a button that already carries a normal picture from setImage takes the selected one.
      // The earlier copy is removed first, so repeated redisplays do not stack pictures, and the
      // sliding image is hidden because the picture marks the selection itself.
      if (selectedImg_ && button->viewWithTag(kNormalImageTag + i)) {
        if (auto old = button->viewWithTag(kSelectedImageTag + i)) old->removeFromSuperview();
        button->addSubview(selectedImg_);
        if (selection) selection->setHidden(true);
      }
      if (itemBGArray_.size() == 2) button->setBackgroundColor(itemBGArray_[1]);
    } else {
      // The selected picture was laid over the normal one; on losing the selection it is taken off
      // and the normal one is added again.
      if (nomarlImg_ && button->viewWithTag(kSelectedImageTag + i)) {
        if (auto old = button->viewWithTag(kSelectedImageTag + i)) old->removeFromSuperview();
        button->addSubview(nomarlImg_);
      }
      if (itemBGArray_.size() == 2) button->setBackgroundColor(itemBGArray_[0]);
      button->setTitleColor(titleColor(false));
    }
  }
}

void CustomSegmentControl::sendAction() {
  if (action_) action_(*this);
}

void CustomSegmentControl::setSelectedSegmentIndex(int64_t index, bool withoutCallEvent) {
  if (index < 0 || index >= itemsCount_) index = 0;
  // Compared after the range correction, so an index of 9 in a four-segment control counts as a
  // repeat when segment 0 is selected.
  if (index == selectedSegmentIndex_) {
    if (withoutCallEvent || !isNeedEventWhenTouchSame_) return;
    sendAction();
    return;
  }
  // Stored and drawn before the action runs, so a callback that reads the control sees the new
  // selection.
  selectedSegmentIndex_ = index;
  redisplay();
  if (!withoutCallEvent) sendAction();
}

// No button has index -1, so redisplay draws all of them unselected and never reaches the code
// that places the selection image; that is why it is hidden separately. Any later tap then counts
// as a change.
void CustomSegmentControl::selectNone() {
  selectedSegmentIndex_ = -1;
  redisplay();
  if (auto selection = selectionImageView()) selection->setHidden(true);
}

void CustomSegmentControl::buttonTouchDown(int64_t index) {
  // Set before the callback so that it can read the target. It is not cleared on release: it stays
  // until the next touch-down or until resetFrame puts it back to -1.
  willSelectedSegmentIndex_ = index;
  if (willTapAction_) willTapAction_(*this);
}

void CustomSegmentControl::buttonTouchUp(int64_t index) {
  // The action may drop the owner's last pointer to this control; this one keeps it alive until
  // the method returns.
  auto keep = shared_from_this();
  auto button = buttonAtIndex(index);
  // This class does not set a button's selected flag. A caller can set it through buttonAtIndex,
  // and that button then ignores taps.
  if (button && button->isSelected()) return;
  if (index != selectedSegmentIndex_ || isNeedEventWhenTouchSame_) setSelectedSegmentIndex(index);
}

// --- Appearance after creation

std::shared_ptr<ui::ImageView> CustomSegmentControl::makeSegmentImage(const gfx::Image& image, int64_t index, int64_t tag) {
  // The picture replaces the title, and the button is enabled because one made with an empty title
  // is disabled. The picture is a square of half the button's height, 5 points left of centre: an
  // 80 x 44 button gives a side of 22 at x = 29 - 5 = 24, y = 11.
  auto button = buttonAtIndex(index);
  if (!button) return nullptr;
  button->setTitle(std::string());
  button->setEnabled(true);
  const gfx::Rect b = button->bounds();
  const double side = b.height() / 2;
  auto view = std::make_shared<ui::ImageView>(gfx::Rect{(b.width() - side) / 2 - 5, b.height() / 4, side, side});
  view->setImage(image);
  view->setTag(tag + index);
  return view;
}

void CustomSegmentControl::setImage(const gfx::Image& image, int64_t index) {
  if (auto view = makeSegmentImage(image, index, kNormalImageTag)) {
    buttonAtIndex(index)->addSubview(view);
    nomarlImg_ = view;
  }
}

void CustomSegmentControl::setSelectedImage(const gfx::Image& image, int64_t index) {
  // Only held here; it appears at the next redisplay in which a selected button carries a normal
  // picture, so setImage is needed as well.
  if (auto view = makeSegmentImage(image, index, kSelectedImageTag)) selectedImg_ = view;
}

std::shared_ptr<ui::Button> CustomSegmentControl::badgeBgViewAtIndex(int64_t index) const {
  if (index < 0 || index >= buttonCount()) return nullptr;
  return buttonAtIndex(index);
}

void CustomSegmentControl::addBadgeAtIndex(int64_t index, int64_t badgeType) {
  auto button = badgeBgViewAtIndex(index);
  if (!button) return;
  if (auto existing = std::dynamic_pointer_cast<UIBadge>(button->viewWithTag(UIBadge::kTag))) {
    if (existing->type() == badgeType) {
      existing->setHidden(false);
      return;
    }
    existing->removeFromSuperview();
  }
  // Has to follow the removal above: removeBadgeAtIndex passes type 1, which no badge made here
  // has, so the old badge is taken off and the method ends.
  if (badgeType < 2) return;
  const gfx::Rect frame = badgeType == 4 ? gfx::Rect{50, 4, 8, 8} : gfx::Rect{40, 0, 25, 11};
  if (auto badge = UIBadge::creatBadgeWithFrame(frame, badgeType)) button->addSubview(badge);
}

void CustomSegmentControl::addExtendViewUsingBlock(std::function<void(ui::Button&)> block, const gfx::Image& image,
                                                   double width) {
  extendView_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  extendView_->setFrame({0, 0, width, bounds().height() - 2});
  extendView_->setImage(image);
  UIControl_TargetAction::addActionBlock(
      *extendView_,
      [block](ui::Control& sender) {
        if (auto* button = dynamic_cast<ui::Button*>(&sender); button && block) block(*button);
      },
      ui::ControlEvents::TouchUpInside);
  // The extra button must already be in place, since buildLayout takes its width from the room for
  // the segments. Pictures and badges sit on the old buttons and go with them, so they have to be
  // set again after a rebuild.
  removeSegmentViews();
  buildLayout();
  redisplay();
}

// Moves the point only sideways. Its x is in the strip's coordinates, so it scrolls along with the
// segments.
void CustomSegmentControl::showRedPointWithOriginX(float x, bool show) {
  if (x != -1) {
    gfx::Rect f = redPointView_->frame();
    f.origin.x = x;
    redPointView_->setFrame(f);
  }
  redPointView_->setHidden(!show);
}

// The colour is kept as well, so a later rebuild uses it; a control made without separators gets
// them only then. There is one separator fewer than titles, and the last lookup simply finds
// nothing.
void CustomSegmentControl::changeSeparatorColor(gfx::Color color) {
  separatorColor_ = color;
  for (size_t i = 0; i < titleArray_.size(); ++i)
    if (auto separator = segmentScrollView_->viewWithTag(kSeparatorTag + int64_t(i))) separator->setBackgroundColor(color);
}

void CustomSegmentControl::setHaveBorderStyle(std::optional<gfx::Color> color, double width) {
  layer()->setBorderWidth(color ? width : 0);
  layer()->setBorderColor(color.value_or(gfx::Color::clear()));
}

void CustomSegmentControl::setAllHaveBorderStyle(std::optional<gfx::Color> color, double width) {
  setHaveBorderStyle(color, width);
  if (!color) return;
  // Borders go to every direct subview of the strip, the underline and selection image included,
  // not just to the buttons. Buttons built later do not get one.
  for (const auto& sub : segmentScrollView_->subviews()) {
    if (sub == redPointView_) continue;
    sub->layer()->setBorderWidth(width);
    sub->layer()->setBorderColor(*color);
  }
}

void CustomSegmentControl::resetItemsName(const std::vector<std::string>& titles) {
  // Names are replaced one for one; an empty list or a different count changes nothing. resetFrame
  // is the method that changes the number of segments.
  if (titles.empty() || int64_t(titles.size()) != itemsCount_) return;
  for (int64_t i = 0; i < itemsCount_; ++i)
    if (auto button = buttonAtIndex(i)) button->setTitle(titles[size_t(i)]);
}

// Shrinks titles longer than n so they fit on one line, taking a character to be about as wide as
// the font size. With an 84-point button, n = 4 and maxChars = 8 the room is 80: four characters
// keep their font, five get 80 / 5 = 16, and ten also get 80 / (4 + 1) = 16 but are cut with an
// ellipsis.
void CustomSegmentControl::resetTitlesFont(int64_t n, int64_t maxChars) {
  for (int64_t i = 0; i < itemsCount_; ++i) {
    auto button = buttonAtIndex(i);
    if (!button) continue;
    const std::string title = button->titleForState(ui::ControlState::Normal).value_or("");
    const int64_t length = custom_segment_detail::titleLength(title);
    if (length <= n) continue;
    const double room = button->bounds().width() - 4;
    if (length <= maxChars) {
      button->titleLabel()->setFont(gfx::Font::systemFont(room / double(length)));
    } else {
      button->titleLabel()->setFont(gfx::Font::systemFont(room / double(n + 1)));
      button->titleLabel()->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
    }
  }
}

// Starts over with new titles and segment 0 selected, without calling the action. The frame is set
// first because the content size and the layout are both worked out from the bounds.
CustomSegmentControl& CustomSegmentControl::resetFrame(const gfx::Rect& frame, const std::vector<std::string>& titleItems) {
  setFrame(frame.integral());
  titleArray_ = titleItems;
  removeSegmentViews();
  setItemsCount(int64_t(titleItems.size()));
  selectedSegmentIndex_ = 0;
  willSelectedSegmentIndex_ = -1;
  buildLayout();
  redisplay();
  return *this;
}

// Moves the existing views to suit the given size without creating any or changing the control's
// own frame. The selection image keeps to the selected slot: 320 points and four segments put slot
// 2 at 160. With no segments it does nothing.
void CustomSegmentControl::refreshFrame(const gfx::Rect& rect) {
  const double W = rect.width(), H = rect.height();
  const int64_t n = itemsCount_;
  if (n <= 0) return;
  const double l = splitLine_.isNull() ? 0 : splitLine_.size().width / splitLine_.scale();
  const double o = (W - l * double(n - 1)) / double(n);
  if (auto selection = selectionImageView()) {
    gfx::Rect r = selection->frame();
    r.origin = {(W / double(n) - r.width()) / 2 + W / double(n) * double(selectedSegmentIndex_), H - 2 - r.height()};
    selection->setFrame(r);
  }
  if (bottomLineFlag_)
    if (auto line = segmentScrollView_->viewWithTag(kBottomLineTag)) line->setFrame({0, H - 2, W, 1});
  for (int64_t i = 0; i < n; ++i) {
    if (auto split = segmentScrollView_->viewWithTag(kSplitTag + i)) {
      gfx::Rect r = split->frame();
      r.origin.x = o + (l + o) * double(i);
      split->setFrame(r);
    }
    if (auto button = buttonAtIndex(i)) button->setFrame({(l + o) * double(i), 0, o, bounds().height() - 1});
  }
}

// Stores the count and sizes the scrollable area; it neither adds nor removes buttons. Five or
// more segments in scrolling mode widen the content: 320 points, four per page and eight segments
// give 80 * 8 = 640. The page count is checked to avoid dividing by zero.
void CustomSegmentControl::setItemsCount(int64_t count) {
  itemsCount_ = count;
  if (isCanScroll_ && count >= 5 && itemCountOnePage_ > 0)
    segmentScrollView_->setContentSize({bounds().width() / double(itemCountOnePage_) * double(count), bounds().height()});
}

void CustomSegmentControl::setIsCanScroll(bool on) {
  // The flag also switches slotCount from all segments to those of one page, which changes slot
  // widths at the next layout.
  isCanScroll_ = on;
  if (on && segmentScrollView_) segmentScrollView_->setScrollEnabled(true);
}

// Hands back the proposed size unchanged; what matters is the side effect. It places the first
// slotCount() buttons and the selection image again from the current bounds, not from `size`,
// which a const method can do because the views are reached through pointers.
gfx::Size CustomSegmentControl::sizeThatFits(gfx::Size size) const {
  const int64_t c = slotCount();
  if (c <= 0) return size;
  const double d = splitLine_.isNull() ? 0 : splitLine_.size().width / ui::Screen::main().scale();
  const double E = extendView_ ? extendView_->bounds().width() : 0;
  const double W = bounds().width(), H = bounds().height();
  const double e = (W - double(c) * d - E) / double(c);
  for (int64_t i = 0; i < c; ++i)
    if (auto button = buttonAtIndex(i)) button->setFrame({double(i) * (d + e), 0, e, H - 2});
  if (auto selection = selectionImageView()) {
    const double s = (W - E) / double(c);
    selection->setHidden(false);
    gfx::Rect r = selection->frame();
    r.origin.x = double(selectedSegmentIndex_) * s + (s - r.width()) / 2;
    selection->setFrame(r);
  }
  return size;
}

void CustomSegmentControl::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // The strip reports its scrolling here even when the control was made without arrows.
  if (!leftArrow_ || !rightArrow_) return;
  const double o = scrollView.contentOffset().x;
  const double V = scrollView.bounds().width();
  const double C = scrollView.contentSize().width;
  // An arrow shows while at least 40 points remain on its side. With 640 points of content in a
  // 320-point strip, offset 0 shows only the right arrow, offset 40 shows both, and offset 281
  // leaves 39 points, so only the left one shows.
  if (C - (o + V) < 40) {
    leftArrow_->setHidden(false);
    rightArrow_->setHidden(true);
  } else {
    rightArrow_->setHidden(false);
    leftArrow_->setHidden(o < 40);
  }
}

}  // namespace yrk
