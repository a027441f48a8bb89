/*
 * Draws the badge's text as one clipped line centred on its height; a 12-point line on a 10-point
 * badge starts at y -1.
 */
#include "StockTitleFlagLabel.h"

#include "Graphics/TextLayout.h"

namespace yrk {

void StockTitleFlagLabel::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (text().empty()) return;
  const gfx::Rect& b = bounds();
  const double lineHeight = gfx::measureText(text(), font(), {}, gfx::LineBreakMode::Clip, 1).height;
  gfx::drawText(ctx, text(), {0, (b.height() - lineHeight) / 2, b.width(), lineHeight}, font(), textColor(),
                textAlignment(), gfx::LineBreakMode::Clip, 1);
}

}  // namespace yrk
