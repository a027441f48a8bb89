#pragma once
// ui::ProgressView: a thin bar (2 points high by default) filled to `progress` (0..1, clamped;
// a value that is not a number is ignored).

#include "UIKit/View.h"

namespace ui {

class ProgressView : public View {
  FND_CLASS(ProgressView)

 public:
  explicit ProgressView(const gfx::Rect& frame = {});

  double progress() const { return progress_; }
  void setProgress(double progress, bool animated = false);
  gfx::Color progressTintColor() const { return tint_; }
  void setProgressTintColor(gfx::Color c) { tint_ = c; setNeedsDisplay(); }
  gfx::Color trackTintColor() const { return track_; }
  void setTrackTintColor(gfx::Color c) { track_ = c; setNeedsDisplay(); }

  gfx::Size sizeThatFits(gfx::Size size) const override { return {bounds().size.width, 2}; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  double progress_ = 0;
  gfx::Color tint_ = gfx::Color::fromRGB(0, 122, 255);
  gfx::Color track_ = gfx::Color::fromWhite(0.72);
};

}  // namespace ui
