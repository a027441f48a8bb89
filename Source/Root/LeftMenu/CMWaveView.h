#pragma once
// CMWaveView: one translucent sine wave of the left menu's background. It fills, in white at
// alpha 0.1, the band between the top edge and the line y = A · sin(x · π / P + ofsX) + ofsY,
// for x = 0, 1, 2, ... up to the view's width; A = screen width × 13 / 375 and
// P = screen width × 180 / 375, so one full wave is 0.96 of the screen width.
// The background is transparent. Main thread.

#include "UIKit/View.h"

namespace yrk {

class CMWaveView : public ui::View {
  FND_CLASS(CMWaveView)

 public:
  explicit CMWaveView(const gfx::Rect& frame = {});

  double amplitude() const { return amplitude_; }
  double ofsY() const { return ofsY_; }
  void setOfsY(double y) { ofsY_ = y; }
  double ofsX() const { return ofsX_; }
  void setOfsX(double x) { ofsX_ = x; }
  // Only asks for a redraw.
  void animateWave() { setNeedsDisplay(); }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  double amplitude_ = 0;
  double ofsY_ = 0;
  double ofsX_ = 0;
};

}  // namespace yrk
