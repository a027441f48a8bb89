#pragma once
// ui::ActivityIndicator: the spinning wheel shown while something loads. It is hidden while
// stopped when hidesWhenStopped (the default). The wheel is drawn still; isAnimating tells
// whether it is running.

#include "UIKit/View.h"

namespace ui {

// Platform numbering: WhiteLarge is 37 points, the others 20.
enum class ActivityIndicatorStyle : int64_t { WhiteLarge = 0, White = 1, Gray = 2 };

class ActivityIndicator : public View {
  FND_CLASS(ActivityIndicator)

 public:
  explicit ActivityIndicator(ActivityIndicatorStyle style = ActivityIndicatorStyle::White);

  ActivityIndicatorStyle style() const { return style_; }
  void setStyle(ActivityIndicatorStyle style);
  gfx::Color color() const { return color_; }
  void setColor(gfx::Color c) { color_ = c; setNeedsDisplay(); }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool on);

  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  ActivityIndicatorStyle style_;
  gfx::Color color_;
  bool hidesWhenStopped_ = true;
  bool animating_ = false;
};

}  // namespace ui
