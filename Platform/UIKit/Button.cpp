/*
 * Shows a title, an image and a background chosen by control state. The per-state setters store a
 * value under the state's bits and call refresh(), which resolves the current values through
 * lookup(), hands them to the label and the image view, and asks for layout and drawing. A state
 * change reaches the same refresh() through stateDidChange(). Layout and the rectangle getters
 * share placeParts(), so they agree on the geometry, while drawRect() paints the background.
 */
#include "UIKit/Button.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/PageControl.h"
#include "UIKit/ProgressView.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/Slider.h"
#include "UIKit/Switch.h"
#include "UIKit/TextField.h"
#include "UIKit/TextView.h"

namespace ui {

// The image view is added first, so the title lies above it where insets make the two overlap.
Button::Button(const gfx::Rect& frame) : Control(frame) {
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setFont(gfx::Font::systemFont(15));
  titleLabel_->setTextAlignment(gfx::TextAlignment::Center);
  imageView_ = std::make_shared<ImageView>();
  imageView_->setContentMode(ContentMode::Center);
  addSubview(imageView_);
  addSubview(titleLabel_);
  refresh();
}

std::shared_ptr<Button> Button::buttonWithType(ButtonType type) {
  auto b = std::make_shared<Button>();
  b->type_ = type;
  // The constructor refreshed with the Custom type; the default title colour depends on type_, so
  // it has to be resolved again.
  b->refresh();
  return b;
}

// Tries the exact state, then Normal. A combination does not try its parts: Highlighted with
// Selected ignores a value set for Selected alone.
template <class T>
std::optional<T> Button::lookup(const std::map<uint64_t, T>& map, ControlState state) {
  if (auto it = map.find(uint64_t(state)); it != map.end()) return it->second;
  if (auto it = map.find(uint64_t(ControlState::Normal)); it != map.end()) return it->second;
  return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
  // No value removes the entry, so the state falls back to Normal again. An empty string is a
  // value and hides the title in that state.
  if (title) titles_[uint64_t(state)] = std::move(*title);
  else titles_.erase(uint64_t(state));
  refresh();
}

void Button::setTitleColor(std::optional<gfx::Color> color, ControlState state) {
  if (color) titleColors_[uint64_t(state)] = *color;
  else titleColors_.erase(uint64_t(state));
  refresh();
}

void Button::setImage(const gfx::Image& image, ControlState state) {
  if (image) images_[uint64_t(state)] = image;
  else images_.erase(uint64_t(state));
  refresh();
}

void Button::setBackgroundImage(const gfx::Image& image, ControlState state) {
  if (image) backgrounds_[uint64_t(state)] = image;
  else backgrounds_.erase(uint64_t(state));
  refresh();
}

std::optional<std::string> Button::titleForState(ControlState s) const {
  auto it = titles_.find(uint64_t(s));
  return it == titles_.end() ? std::nullopt : std::optional<std::string>(it->second);
}
std::optional<gfx::Color> Button::titleColorForState(ControlState s) const {
  auto it = titleColors_.find(uint64_t(s));
  return it == titleColors_.end() ? std::nullopt : std::optional<gfx::Color>(it->second);
}
gfx::Image Button::imageForState(ControlState s) const {
  auto it = images_.find(uint64_t(s));
  return it == images_.end() ? gfx::Image() : it->second;
}
gfx::Image Button::backgroundImageForState(ControlState s) const {
  auto it = backgrounds_.find(uint64_t(s));
  return it == backgrounds_.end() ? gfx::Image() : it->second;
}

std::string Button::currentTitle() const { return lookup(titles_, state()).value_or(""); }

gfx::Color Button::currentTitleColor() const {
  gfx::Color fallback = type_ == ButtonType::System ? gfx::Color::fromRGB(0, 122, 255) : gfx::Color::white();
  // A disabled System button turns grey even when Normal has a colour; only a colour stored for
  // exactly the current state prevents it.
  if (type_ == ButtonType::System && hasFlag(state(), ControlState::Disabled) &&
      !titleColors_.count(uint64_t(state())))
    return gfx::Color::fromWhite(0.56);
  return lookup(titleColors_, state()).value_or(fallback);
}

gfx::Image Button::currentImage() const { return lookup(images_, state()).value_or(gfx::Image()); }
gfx::Image Button::currentBackgroundImage() const { return lookup(backgrounds_, state()).value_or(gfx::Image()); }

void Button::refresh() {
  titleLabel_->setText(currentTitle());
  titleLabel_->setTextColor(currentTitleColor());
  imageView_->setImage(currentImage());
  // The new text or image may have another size, so the parts are placed again; the redraw is for
  // the background, which no subview holds.
  setNeedsLayout();
  setNeedsDisplay();
}

void Button::stateDidChange() {
  Control::stateDidChange();
  refresh();
}

gfx::Size Button::titleSize() const {
  if (titleLabel_->text().empty()) return {0, 0};
  return titleLabel_->sizeThatFits({0, 0});
}

// With bounds 200 wide, an image of 20 and a title of 30, the total is 50, so x is 75: the image
// spans 75 to 95 and the title 95 to 125.
void Button::placeParts(gfx::Rect& image, gfx::Rect& title) const {
  gfx::Rect content = contentInsets_.insetRect(bounds());
  gfx::Size is = imageView_->image().size();
  gfx::Size ts = titleSize();
  // The title gets the width the image leaves.
  ts.width = std::min(ts.width, std::max(0.0, content.size.width - is.width));
  double total = is.width + ts.width;
  double x = content.midX() - total / 2;
  image = {x, content.midY() - is.height / 2, is.width, is.height};
  title = {x + is.width, content.midY() - ts.height / 2, ts.width, ts.height};
  // The part keeps its size and only its centre moves, by half the difference of opposite insets:
  // left -10 and right 10 move it 10 to the left.
  auto shift = [](gfx::Rect r, const gfx::EdgeInsets& in) {
    gfx::Rect box = in.insetRect(r);
    return gfx::Rect{box.midX() - r.size.width / 2, box.midY() - r.size.height / 2, r.size.width, r.size.height};
  };
  image = shift(image, imageInsets_);
  title = shift(title, titleInsets_);
}

gfx::Rect Button::titleRect() const {
  gfx::Rect i, t;
  placeParts(i, t);
  return t;
}

gfx::Rect Button::imageRect() const {
  gfx::Rect i, t;
  placeParts(i, t);
  return i;
}

// Ignores the proposed size. Content insets count, but image and title insets do not, since they
// only shift the parts; the background image sets a minimum.
gfx::Size Button::sizeThatFits(gfx::Size) const {
  gfx::Size is = imageView_->image().size(), ts = titleSize();
  gfx::Size bg = currentBackgroundImage().size();
  double w = is.width + ts.width + contentInsets_.left + contentInsets_.right;
  double h = std::max(is.height, ts.height) + contentInsets_.top + contentInsets_.bottom;
  return {std::max(w, bg.width), std::max(h, bg.height)};
}

void Button::layoutSubviews() {
  gfx::Rect i, t;
  placeParts(i, t);
  imageView_->setFrame(i);
  titleLabel_->setFrame(t);
}

void Button::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  gfx::Image bg = currentBackgroundImage();
  if (!bg.isNull()) ctx.drawImage(bg, bounds());
}

void Button::layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {
  Control::layerBoundsDidChange(layer, oldBounds);
  // The background fills the bounds, so a new size needs a redraw; a moved origin alone does not.
  if (oldBounds.size != bounds().size) setNeedsDisplay();
}

std::string Button::description() const {
  return Control::description() + " title=\"" + currentTitle() + "\"";
}

void registerUIKitControlClasses(fnd::ClassRegistry& r) {
  r.add<Label, View>();
  r.add<ImageView, View>();
  r.add<Button, Control>();
  r.add<Switch, Control>();
  r.add<SegmentedControl, Control>();
  r.add<TextField, Control>();
  r.add<TextView, View>();
  r.add<Slider, Control>();
  r.add<ProgressView, View>();
  r.add<PageControl, Control>();
  r.add<ActivityIndicator, View>();
}

}  // namespace ui
