#pragma once
// ui::Slider: a value between minimumValue and maximumValue picked by dragging a thumb along a
// track. A touch on the slider moves the value to the touch; while dragging, a continuous
// slider sends ValueChanged on each change, a non-continuous one once when the touch lifts (if
// the value changed). setValue from code clamps and sends nothing.

#include "UIKit/Control.h"

namespace ui {

class Slider : public Control {
  FND_CLASS(Slider)

 public:
  static constexpr double kThumbSize = 28;

  explicit Slider(const gfx::Rect& frame = {});

  double value() const { return value_; }
  void setValue(double value, bool animated = false);
  double minimumValue() const { return min_; }
  void setMinimumValue(double v);
  double maximumValue() const { return max_; }
  void setMaximumValue(double v);
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool on) { continuous_ = on; }

  gfx::Color minimumTrackTintColor() const { return minTint_; }
  void setMinimumTrackTintColor(gfx::Color c) { minTint_ = c; setNeedsDisplay(); }
  gfx::Color maximumTrackTintColor() const { return maxTint_; }
  void setMaximumTrackTintColor(gfx::Color c) { maxTint_ = c; setNeedsDisplay(); }

  // The thumb's rectangle for the current value, in bounds coordinates.
  gfx::Rect thumbRect() const;
  // The value at a horizontal position in bounds coordinates (clamped).
  double valueAtX(double x) const;

  bool beginTrackingWithTouch(const Touch& touch, const Event* event) override;
  bool continueTrackingWithTouch(const Touch& touch, const Event* event) override;
  void endTrackingWithTouch(const Touch* touch, const Event* event) override;
  gfx::Size sizeThatFits(gfx::Size size) const override { return {bounds().size.width, 31}; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) override;

 private:
  void track(const Touch& touch, const Event* event);

  double value_ = 0, min_ = 0, max_ = 1;
  double valueAtBegin_ = 0;
  bool continuous_ = true;
  gfx::Color minTint_ = gfx::Color::fromRGB(0, 122, 255);
  gfx::Color maxTint_ = gfx::Color::fromWhite(0.72);
};

}  // namespace ui
