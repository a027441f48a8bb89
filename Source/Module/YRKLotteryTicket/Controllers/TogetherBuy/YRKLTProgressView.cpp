/*
 * Splits a full turn between two percentages and what they leave, then paints each share as a band
 * of a ring. The static arcs does the angle arithmetic; drawRect calls it afresh from the stored
 * rates on each draw, so setBuyRate only has to store new rates and ask for a redraw.
 */
#include "YRKLTProgressView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"

namespace yrk {

YRKLTProgressView::Arcs YRKLTProgressView::arcs(double b, double g) {
  Arcs out;
  // With b = 80 and g = 40 the share is 0.2: the guarantee starts at 270 - 72 = 198, just where
  // the bought arc ends (288 - 90). restShare is then -0.2, so no rest is drawn.
  const double guaranteeShare = b + g > 100 ? (100 - b) / 100 : g / 100;
  const double restShare = (100 - b - g) / 100;
  // Both values mean the top, one full turn apart. If neither share is drawn, the rest runs from
  // -90 to 270, the whole ring.
  double end = -90, start = 270;
  if (b / 100 * 360 > 0) {
    end = b / 100 * 360 - 90;
    out.bought = Arc{-90, end};
  }
  if (guaranteeShare * 360 > 0) {
    start = 270 - guaranteeShare * 360;
    out.guarantee = Arc{start, 270};
  }
  if (restShare > 0) out.rest = Arc{end, start};
  return out;
}

YRKLTProgressView::YRKLTProgressView(const gfx::Rect& frame, double buyRate, double guaranteeRate)
    : ui::View(frame), buyRate_(buyRate), guaranteeRate_(guaranteeRate) {
  setBackgroundColor(gfx::Color::clear());
}

void YRKLTProgressView::setBuyRate(double buyRate, double guaranteeRate) {
  if (buyRate == buyRate_ && guaranteeRate == guaranteeRate_) return;
  buyRate_ = buyRate;
  guaranteeRate_ = guaranteeRate;
  // Counts accepted rate changes, not runs of drawRect.
  ++redraws_;
  setNeedsDisplay();
}

void YRKLTProgressView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  const double r = std::min(b.width(), b.height()) / 2;
  const gfx::Point c{b.width() / 2, b.height() / 2};
  const auto rad = [](double degrees) { return degrees * std::numbers::pi / 180; };
  auto segment = [&](const Arc& a, gfx::Color color) {
    ctx.setFillColor(color);
    ctx.beginPath();
    ctx.addArc(c, r, rad(a.start), rad(a.end), false);
    // The inner arc runs back from end to start, so that the closed path outlines a band and not a
    // filled slice.
    ctx.addArc(c, r - 3, rad(a.end), rad(a.start), true);
    ctx.closePath();
    ctx.fillPath();
  };
  const Arcs all = arcs(buyRate_, guaranteeRate_);
  if (all.bought) segment(*all.bought, gfx::Color::fromRGB(233, 89, 89));
  if (all.guarantee) segment(*all.guarantee, gfx::Color::fromRGB(255, 212, 9));
  if (all.rest) segment(*all.rest, gfx::Color::fromRGB(231, 231, 231));
  // The cast cuts decimals off: 33.9 shows as 33%.
  gfx::drawText(ctx, std::to_string(static_cast<int>(buyRate_)) + "%", {0.4 * r, 0.4 * r, 1.4 * r, 0.5 * r},
                gfx::Font::systemFont(16), gfx::Color::fromRGB(77, 77, 77), gfx::TextAlignment::Center);
  ctx.setFillColor(gfx::Color::fromRGB(255, 212, 9));
  ctx.fillRect({0.4 * r, 1.2 * r, 10, 10});
  gfx::drawText(ctx, "保", {0.4 * r, 1.2 * r - 1, 10, 10}, gfx::Font::systemFont(7), gfx::Color::white(),
                gfx::TextAlignment::Center);
  // Shows the stored guarantee and not the capped arc: 80 and 40 print 40% beside an arc of 20%.
  gfx::drawText(ctx, std::to_string(static_cast<int>(guaranteeRate_)) + "%", {0.6 * r + 2, 1.2 * r - 1, r, 0.25 * r},
                gfx::Font::systemFont(8), gfx::Color::fromRGB(123, 86, 5), gfx::TextAlignment::Center);
}

}  // namespace yrk
