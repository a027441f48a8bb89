/*
 * Implements several touch controls that differ in where their look comes from. CMButton keeps an
 * image, title and colour per control state and copies them into its subviews as tracking begins
 * and ends. ToggleButton flips its selection on a tap, subject to its delegate, and applies the
 * look during layout. The other two extend the platform button: one places image and title side by
 * side over an optional filled and stroked path, the other strokes a themed border.
 */
#include "CMButton.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "TextControlsTheme.h"

namespace yrk {

// --- CMButton

CMButton::CMButton(const gfx::Rect& frame)
    : Control(frame), titleLabel_(std::make_shared<ui::Label>()), imageView_(std::make_shared<ui::ImageView>()) {
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  // The image goes in first so that the title lies above it.
  addSubview(imageView_);
  addSubview(titleLabel_);
}

void CMButton::setImage(const gfx::Image& image, ui::ControlState state) {
  imageStateDic_[uint64_t(state)] = image;
  showContentForState(state);
}

void CMButton::setTitle(const std::string& title, ui::ControlState state) {
  // An empty title is ignored, so the title stored earlier stays.
  if (title.empty()) return;
  titleStateDic_[uint64_t(state)] = title;
  showContentForState(state);
}

void CMButton::setTitleColor(gfx::Color color, ui::ControlState state) {
  titleColorStateDic_[uint64_t(state)] = color;
  showContentForState(state);
}

// A state without an entry leaves that part as it is. With a title only for Normal, a press may
// change the image or colour while the title stays.
void CMButton::showContentForState(ui::ControlState state) {
  const uint64_t key = uint64_t(state);
  if (auto it = imageStateDic_.find(key); it != imageStateDic_.end()) imageView_->setImage(it->second);
  if (auto it = titleStateDic_.find(key); it != titleStateDic_.end()) titleLabel_->setText(it->second);
  if (auto it = titleColorStateDic_.find(key); it != titleColorStateDic_.end()) titleLabel_->setTextColor(it->second);
}

bool CMButton::beginTrackingWithTouch(const ui::Touch& touch, const ui::Event* event) {
  Control::beginTrackingWithTouch(touch, event);
  showContentForState(ui::ControlState::Highlighted);
  // Tracking goes on whatever the base class answered, so the pressed look lasts until the end or
  // cancel call.
  return true;
}

void CMButton::endTrackingWithTouch(const ui::Touch* touch, const ui::Event* event) {
  Control::endTrackingWithTouch(touch, event);
  showContentForState(ui::ControlState::Normal);
}

void CMButton::cancelTrackingWithEvent(const ui::Event* event) {
  Control::cancelTrackingWithEvent(event);
  // A cancelled touch leaves the button as a finished one does, not stuck in the pressed look.
  showContentForState(ui::ControlState::Normal);
}

// The setters show their content at once, so a button whose Highlighted title was set last would
// look pressed. Joining a superview brings Normal back.
void CMButton::didMoveToSuperview() { showContentForState(ui::ControlState::Normal); }

// --- ToggleButton

ToggleButton::ToggleButton(const gfx::Rect& frame) : Control(frame) {
  // The button is reached through `sender`, so the handler captures nothing and creates no
  // ownership cycle.
  addTarget([](ui::Control& sender, const ui::Event*) { static_cast<ToggleButton&>(sender).toggle(); },
            ui::ControlEvents::TouchUpInside);
}

void ToggleButton::toggle() {
  // Locked once, so the delegate stays alive across both calls. The first gets the proposed state
  // and may refuse, leaving the selection unchanged; the second comes after the change.
  auto delegate = delegate_.lock();
  const bool next = !isSelected();
  if (delegate && delegate->answersWillSelect() && !delegate->toggleButtonWillSelect(*this, next, userInfo_)) return;
  setSelected(next);
  if (delegate && delegate->answersDidSelect()) delegate->toggleButtonDidSelect(*this, isSelected(), userInfo_);
}

void ToggleButton::setSelected(bool on) {
  if (on == isSelected()) return;
  Control::setSelected(on);
  setNeedsLayout();
}

void ToggleButton::layoutSubviews() {
  // Runs on every layout pass, not just after a change, so onSelect and onDeSelect must bear being
  // repeated.
  if (isSelected()) {
    onSelect();
  } else {
    onDeSelect();
  }
}

// --- YRKComplexButton

YRKComplexButton::YRKComplexButton(const gfx::Rect& frame) : Button(frame) {}

void YRKComplexButton::setImgLimitSize(gfx::Size size) {
  imgLimitSize_ = size;
  setNeedsLayout();
}

void YRKComplexButton::setBorderPath(std::optional<gfx::Path> path) {
  borderPath_ = std::move(path);
  setNeedsDisplay();
}

void YRKComplexButton::setBorderColor(std::optional<gfx::Color> color) {
  borderColor_ = color;
  setNeedsDisplay();
}

void YRKComplexButton::setFillColor(std::optional<gfx::Color> color) {
  fillColor_ = color;
  setNeedsDisplay();
}

gfx::Size YRKComplexButton::imageSize() const {
  gfx::Size size = currentImage().isNull() ? gfx::Size{0, 0} : currentImage().size();
  // A limit of {0, 0} means none. Otherwise each side is cut separately, without keeping
  // proportions: 40 x 20 under {20, 20} becomes 20 x 20.
  if (imgLimitSize_.width != 0 || imgLimitSize_.height != 0) {
    size.width = std::min(size.width, imgLimitSize_.width);
    size.height = std::min(size.height, imgLimitSize_.height);
  }
  return size;
}

gfx::Rect YRKComplexButton::imageRectForContentRect(const gfx::Rect& content) const {
  const gfx::Size size = imageSize();
  return {content.origin.x + 5, content.origin.y + (content.size.height - size.height) / 2, size.width, size.height};
}

gfx::Rect YRKComplexButton::titleRectForContentRect(const gfx::Rect& content) const {
  if (currentImage().isNull()) return content;
  const double imageWidth = imageSize().width;
  // The 10 is 5 points before the image and 5 after it. A 16-point image in content 100 wide
  // covers 5..21, and the title starts at 26 with width 74.
  return {content.origin.x + imageWidth + 10, content.origin.y, content.size.width - (imageWidth + 10),
          content.size.height};
}

void YRKComplexButton::layoutSubviews() {
  // The base layout runs first because the frames set below must replace the ones it gives.
  Button::layoutSubviews();
  const gfx::Rect content = contentEdgeInsets().insetRect(bounds());
  imageView()->setFrame(imageRectForContentRect(content));
  titleLabel()->setFrame(titleRectForContentRect(content));
}

void YRKComplexButton::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (borderPath_) {
    ctx.save();
    ctx.addPath(*borderPath_);
    // Clipping to the path hides the outer half of the 1-point stroke, so the border shows half a
    // point wide inside the shape. The fill comes first so that it does not cover the stroke.
    ctx.clip();
    if (fillColor_) {
      ctx.setFillColor(*fillColor_);
      ctx.fillPath(*borderPath_);
    }
    if (borderColor_) {
      ctx.setStrokeColor(*borderColor_);
      ctx.setLineWidth(1);
      ctx.strokePath(*borderPath_);
    }
    // Lifts the clip again before the base class draws.
    ctx.restore();
  }
  Button::drawRect(ctx, rect);
}

// --- CMBorderButton

void CMBorderButton::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // The base class draws first so that the border ends up on top. The colour is looked up at each
  // drawing.
  Button::drawRect(ctx, rect);
  ctx.setStrokeColor(text_controls::themeColor(kBorderColorID, gfx::Color::lightGray()));
  ctx.strokeRect(rect, 1);
}

}  // namespace yrk
