/*
 * Draws a still wheel of twelve spokes and decides when it is visible. Two flags, running and
 * hides-when-stopped, determine the hidden state, and starting, stopping or changing the hiding
 * rule each bring the view back in line with them. The style fixes both the side length and the
 * default color.
 */
#include "UIKit/ActivityIndicator.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"

namespace ui {

namespace {
gfx::Color defaultColor(ActivityIndicatorStyle s) {
  return s == ActivityIndicatorStyle::Gray ? gfx::Color::gray() : gfx::Color::white();
}
double sideOf(ActivityIndicatorStyle s) { return s == ActivityIndicatorStyle::WhiteLarge ? 37 : 20; }
}  // namespace

ActivityIndicator::ActivityIndicator(ActivityIndicatorStyle style)
    : View(gfx::Rect{0, 0, sideOf(style), sideOf(style)}), style_(style), color_(defaultColor(style)) {
  setUserInteractionEnabled(false);
  // Matches the initial flags: not animating, and hiding when stopped.
  setHidden(true);
}

void ActivityIndicator::setStyle(ActivityIndicatorStyle style) {
  style_ = style;
  // Replaces a color set earlier through setColor, so a custom color has to be set after the
  // style.
  color_ = defaultColor(style);
  gfx::Point c = center();
  setBounds({0, 0, sideOf(style), sideOf(style)});
  setCenter(c);
  setNeedsDisplay();
}

void ActivityIndicator::setHidesWhenStopped(bool on) {
  hidesWhenStopped_ = on;
  // Turning this off while stopped makes the still wheel appear at once.
  setHidden(on && !animating_);
}

void ActivityIndicator::startAnimating() {
  animating_ = true;
  setHidden(false);
}

void ActivityIndicator::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
}

gfx::Size ActivityIndicator::sizeThatFits(gfx::Size) const { return {sideOf(style_), sideOf(style_)}; }

void ActivityIndicator::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect& b = bounds();
  double r = std::min(b.size.width, b.size.height) / 2;
  gfx::Point c{b.midX(), b.midY()};
  ctx.setLineWidth(std::max(1.5, r * 0.2));
  ctx.setLineCap(gfx::LineCap::Round);
  for (int i = 0; i < 12; ++i) {
    // Spoke 0 points straight up and is the faintest (alpha 0.25); dividing by 11 makes the last
    // one fully opaque. With a side of 20, r is 10 and each spoke runs from 5 to 9 points off the
    // center, 2 points wide.
    double a = M_PI * 2 * i / 12 - M_PI / 2;
    ctx.setStrokeColor(color_.withAlpha(0.25 + 0.75 * (i / 11.0)));
    ctx.moveTo(c.x + std::cos(a) * r * 0.5, c.y + std::sin(a) * r * 0.5);
    ctx.lineTo(c.x + std::cos(a) * (r - 1), c.y + std::sin(a) * (r - 1));
    ctx.strokePath();
  }
}

}  // namespace ui
