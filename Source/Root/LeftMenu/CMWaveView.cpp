/*
 * Fills the area above a sine edge; the two offsets are only stored by their setters, so a move
 * shows at the redraw that animateWave requests.
 */
#include "CMWaveView.h"

#include <cmath>
#include <numbers>

#include "Graphics/Context.h"
#include "UIKit/Screen.h"

namespace yrk {

CMWaveView::CMWaveView(const gfx::Rect& frame) : ui::View(frame) {
  amplitude_ = ui::Screen::main().bounds().width() * 13 / 375;
  setBackgroundColor(gfx::Color::clear());
}

void CMWaveView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  const float width = static_cast<float>(ui::Screen::main().bounds().width());
  const float period = width * 180.0f / 375.0f;
  const float a = static_cast<float>(amplitude_);
  ctx.setFillColor(gfx::Color::white().withAlpha(0.1));
  ctx.beginPath();
  ctx.moveTo(0, 0);
  // From the top-left corner the outline goes down to ofsY_, along the sine one point at a time,
  // then back up to the top edge.
  ctx.lineTo(0, ofsY_);
  for (float x = 0; x <= static_cast<float>(rect.width()); x += 1) {
    const float y = a * std::sin(x * std::numbers::pi_v<float> / period + static_cast<float>(ofsX_)) +
                    static_cast<float>(ofsY_);
    ctx.lineTo(x, y);
  }
  ctx.lineTo(rect.width(), 0);
  ctx.closePath();
  ctx.fillPath();
}

}  // namespace yrk
