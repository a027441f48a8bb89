/*
 * Draws an on/off control as a painted track with the thumb as a separate subview above it. on_
 * holds the state: drawRect takes the track's look from it and thumbFrame the thumb's place, so a
 * change must both repaint and move the thumb, which setOn does. A tap comes in through
 * endTrackingWithTouch and takes the same path.
 */
#include "UIKit/Switch.h"

#include "Graphics/Context.h"
#include "Graphics/Path.h"

namespace ui {

Switch::Switch(const gfx::Rect& frame) : Control({frame.origin, {kWidth, kHeight}}) {
  thumb_ = std::make_shared<View>(thumbFrame(false));
  thumb_->setBackgroundColor(thumbTint_);
  thumb_->layer()->setCornerRadius((kHeight - 4) / 2);
  thumb_->layer()->setBorderWidth(0.5);
  thumb_->layer()->setBorderColor(gfx::Color::fromWhite(0, 0.15));
  // Keeps the thumb from taking touches, so a tap on it reaches the switch itself.
  thumb_->setUserInteractionEnabled(false);
  addSubview(thumb_);
}

void Switch::setFrame(const gfx::Rect& frame) { Control::setFrame({frame.origin, {kWidth, kHeight}}); }

gfx::Rect Switch::thumbFrame(bool on) const {
  // A margin of 2 leaves a thumb 27 wide: x is 2 when off and 51 - 2 - 27 = 22 when on.
  double d = kHeight - 4;
  return {on ? kWidth - 2 - d : 2, 2, d, d};
}

void Switch::setThumbTintColor(gfx::Color c) {
  thumbTint_ = c;
  thumb_->setBackgroundColor(c);
}

void Switch::refresh() { setNeedsDisplay(); }

void Switch::setOn(bool on, bool animated) {
  if (on_ == on) return;
  on_ = on;
  refresh();
  if (animated) {
    View::animate(0.25, [this] { thumb_->setFrame(thumbFrame(on_)); });
  } else {
    View::performWithoutAnimation([this] { thumb_->setFrame(thumbFrame(on_)); });
  }
}

void Switch::endTrackingWithTouch(const Touch* touch, const Event* event) {
  Control::endTrackingWithTouch(touch, event);
  if (!isTouchInside()) return;
  // The state flips before the action goes out, so handlers read the new value from isOn.
  setOn(!on_, true);
  sendActionsForControlEvents(ControlEvents::ValueChanged, event);
}

void Switch::stateDidChange() {
  Control::stateDidChange();
  setAlpha(isEnabled() ? 1 : 0.5);
}

void Switch::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  gfx::Path track = gfx::Path::roundedRect(gfx::Rect{0, 0, kWidth, kHeight}.insetBy(0.5, 0.5), (kHeight - 1) / 2);
  if (on_) {
    ctx.setFillColor(onTint_);
    ctx.fillPath(track);
  } else {
    ctx.setFillColor(gfx::Color::white());
    ctx.fillPath(track);
    ctx.setStrokeColor(gfx::Color::fromWhite(0.9));
    ctx.setLineWidth(1.5);
    ctx.strokePath(track);
  }
}

}  // namespace ui
