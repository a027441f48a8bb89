/*
 * Maps a value in a range to a thumb position and back. Touches run through track, which converts
 * the position with valueAtX and stores it with setValue; ValueChanged is sent only from this
 * touch path. The limit setters keep the minimum at or below the maximum, which std::clamp
 * requires, and pull the value inside without an event.
 */
#include "UIKit/Slider.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/Event.h"

namespace ui {

Slider::Slider(const gfx::Rect& frame) : Control(frame) {}

void Slider::setValue(double v, bool) {
  // NaN would pass through the clamp and spoil the thumb position.
  if (!std::isfinite(v)) return;
  double clamped = std::clamp(v, min_, max_);
  if (clamped == value_) return;
  value_ = clamped;
  setNeedsDisplay();
}

void Slider::setMinimumValue(double v) {
  if (!std::isfinite(v)) return;
  min_ = v;
  // The limit set last wins and drags the other along: a minimum of 5 over a maximum of 1 makes
  // both 5.
  if (max_ < min_) max_ = min_;
  value_ = std::clamp(value_, min_, max_);
  setNeedsDisplay();
}

void Slider::setMaximumValue(double v) {
  if (!std::isfinite(v)) return;
  max_ = v;
  if (min_ > max_) min_ = max_;
  value_ = std::clamp(value_, min_, max_);
  setNeedsDisplay();
}

gfx::Rect Slider::thumbRect() const {
  const gfx::Rect& b = bounds();
  double span = std::max(0.0, b.size.width - kThumbSize);
  double t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  return {b.origin.x + span * t, b.midY() - kThumbSize / 2, kThumbSize, kThumbSize};
}

double Slider::valueAtX(double x) const {
  const gfx::Rect& b = bounds();
  double span = b.size.width - kThumbSize;
  // No room to travel, and the division below needs a positive span.
  if (span <= 0) return min_;
  double t = std::clamp((x - b.origin.x - kThumbSize / 2) / span, 0.0, 1.0);
  return min_ + t * (max_ - min_);
}

void Slider::track(const Touch& touch, const Event* event) {
  double before = value_;
  setValue(valueAtX(touch.locationInView(this).x));
  if (continuous_ && value_ != before) sendActionsForControlEvents(ControlEvents::ValueChanged, event);
}

bool Slider::beginTrackingWithTouch(const Touch& touch, const Event* event) {
  Control::beginTrackingWithTouch(touch, event);
  // Saved before track moves the value; otherwise a plain tap on a non-continuous slider would
  // look like no change on release.
  valueAtBegin_ = value_;
  track(touch, event);
  return true;
}

bool Slider::continueTrackingWithTouch(const Touch& touch, const Event* event) {
  Control::continueTrackingWithTouch(touch, event);
  track(touch, event);
  return true;
}

void Slider::endTrackingWithTouch(const Touch* touch, const Event* event) {
  Control::endTrackingWithTouch(touch, event);
  if (!continuous_ && value_ != valueAtBegin_) sendActionsForControlEvents(ControlEvents::ValueChanged, event);
}

void Slider::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  gfx::Rect thumb = thumbRect();
  const gfx::Rect& b = bounds();
  double y = b.midY() - 1;
  ctx.setFillColor(maxTint_);
  ctx.fillRect({b.origin.x + 2, y, b.size.width - 4, 2});
  ctx.setFillColor(minTint_);
  // Painted over the full track up to the thumb's centre; the thumb then hides the seam.
  ctx.fillRect({b.origin.x + 2, y, std::max(0.0, thumb.midX() - b.origin.x - 2), 2});
  ctx.setFillColor(gfx::Color::fromWhite(0, 0.15));
  ctx.fillEllipseInRect(thumb.insetBy(0.5, 0.5).offsetBy(0, 1));
  ctx.setFillColor(gfx::Color::white());
  ctx.fillEllipseInRect(thumb.insetBy(1, 1));
}

void Slider::layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {
  Control::layerBoundsDidChange(layer, oldBounds);
  if (oldBounds.size != bounds().size) setNeedsDisplay();
}

}  // namespace ui
