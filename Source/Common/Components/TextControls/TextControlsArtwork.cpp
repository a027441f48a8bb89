/*
 * Draws pictures in code: drawnImage opens a bitmap at scale 2, hands it to the caller's painter
 * and returns the result, while strokeCross is a ready step for such a painter.
 */
#include "TextControlsArtwork.h"

#include "Graphics/Context.h"

namespace yrk::text_controls {

gfx::Image drawnImage(gfx::Size size, const std::function<void(gfx::Context&)>& paint) {
  gfx::Context ctx(size, 2);
  paint(ctx);
  return ctx.makeImage();
}

void strokeCross(gfx::Context& ctx, const gfx::Rect& box, gfx::Color color) {
  ctx.setStrokeColor(color);
  ctx.setLineWidth(1.6);
  ctx.setLineCap(gfx::LineCap::Round);
  // Both diagonals share one path and one stroke. The round caps reach 0.8 points, half the line
  // width, past the box's corners.
  ctx.beginPath();
  ctx.moveTo(box.minX(), box.minY());
  ctx.lineTo(box.maxX(), box.maxY());
  ctx.moveTo(box.maxX(), box.minY());
  ctx.lineTo(box.minX(), box.maxY());
  ctx.strokePath();
}

}  // namespace yrk::text_controls
