#pragma once
// ui::Switch: an on/off control, always 51 x 31 points. A tap (touch up inside) flips it and
// sends ValueChanged; setOn from code sends nothing, as on the platform. `animated` moves the
// thumb through a view animation (on the run loop's clock); without it the change is at once.

#include "UIKit/Control.h"

namespace ui {

class Switch : public Control {
  FND_CLASS(Switch)

 public:
  static constexpr double kWidth = 51;
  static constexpr double kHeight = 31;

  explicit Switch(const gfx::Rect& frame = {});

  bool isOn() const { return on_; }
  void setOn(bool on, bool animated = false);

  gfx::Color onTintColor() const { return onTint_; }
  void setOnTintColor(gfx::Color c) { onTint_ = c; refresh(); }
  gfx::Color thumbTintColor() const { return thumbTint_; }
  void setThumbTintColor(gfx::Color c);

  // The thumb (a subview); its frame shows the state.
  const ViewPtr& thumbView() const { return thumb_; }

  void setFrame(const gfx::Rect& frame) override;
  gfx::Size sizeThatFits(gfx::Size size) const override { return {kWidth, kHeight}; }
  void endTrackingWithTouch(const Touch* touch, const Event* event) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void stateDidChange() override;

 private:
  gfx::Rect thumbFrame(bool on) const;
  void refresh();

  bool on_ = false;
  gfx::Color onTint_ = gfx::Color::fromRGB(76, 217, 100);
  gfx::Color thumbTint_ = gfx::Color::white();
  ViewPtr thumb_;
};

}  // namespace ui
