/*
 * Paints a full-width track and lays over it a tinted bar whose width is the stored fraction of
 * the view's width.
 */
#include "UIKit/ProgressView.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"

namespace ui {

ProgressView::ProgressView(const gfx::Rect& frame) : View(frame.size.height > 0 ? frame : gfx::Rect{frame.origin, {frame.size.width, 2}}) {
  setContentMode(ContentMode::Redraw);
}

void ProgressView::setProgress(double progress, bool) {
  // Comparisons with NaN are false, so std::clamp would pass it on into the drawn width.
  if (std::isnan(progress)) return;
  progress_ = std::clamp(progress, 0.0, 1.0);
  setNeedsDisplay();
}

void ProgressView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect& b = bounds();
  ctx.setFillColor(track_);
  ctx.fillRect(b);
  ctx.setFillColor(tint_);
  ctx.fillRect({b.origin.x, b.origin.y, b.size.width * progress_, b.size.height});
}

}  // namespace ui
