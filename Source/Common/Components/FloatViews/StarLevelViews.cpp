/*
 * Draws rows of rating stars in two views and lets a touch set the value of the second. Each view
 * has a static layout function that turns plain numbers into star slots without touching view
 * state, and its drawRect clears the area and paints one image per slot. In the second view a
 * one-finger touch becomes a star count in changeStarVal, which asks for a redraw that lays the
 * row out again.
 */
#include "StarLevelViews.h"

#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/Event.h"

namespace yrk {

namespace star_level_views_detail {

const gfx::Image& imageFor(StarKind kind, const gfx::Image& full, const gfx::Image& half, const gfx::Image& none) {
  return kind == StarKind::Full ? full : kind == StarKind::Half ? half : none;
}

}  // namespace star_level_views_detail

StarLevelView::StarLevelView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
}

// With level 3.5, total 5, padding 2 and height 20.7 the side is 20 and the stars start at 0, 22,
// 44, 66 and 88: three full, one half, one empty.
std::vector<StarSlot> StarLevelView::layoutStars(double level, uint64_t total, double padding, double height) {
  std::vector<StarSlot> slots;
  const double s = std::trunc(height);
  double x = 0;
  auto put = [&](StarKind kind) {
    slots.push_back({kind, {x, 0, s, s}});
    x += s + padding;
  };
  // A negative or NaN level counts as 0, so the row is then all empty stars.
  const double whole = level > 0 ? std::trunc(level) : 0;
  while (double(slots.size()) < whole && slots.size() < total) put(StarKind::Full);
  const double drawn = double(slots.size());
  if (level > drawn && level < drawn + 1 && slots.size() < total) put(StarKind::Half);
  while (slots.size() < total) put(StarKind::None);
  return slots;
}

void StarLevelView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ctx.clearRect(rect);
  for (const StarSlot& slot : layoutStars(levelVal_, totalVal_, padding_, rect.height())) {
    const gfx::Image& image = star_level_views_detail::imageFor(slot.kind, fullStarImg_, halfStarImg_, noneStarImg_);
    if (!image.isNull()) ctx.drawImage(image, slot.rect);
  }
}

StarLevelVirudButton::StarLevelVirudButton(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
  itemWidth_ = std::max(noneStarImg_.isNull() ? 0.0 : noneStarImg_.size().height,
                        fullStarImg_.isNull() ? 0.0 : fullStarImg_.size().height);
}

std::vector<StarSlot> StarLevelVirudButton::layoutStars(uint64_t index, uint64_t total, double itemWidth,
                                                        gfx::Size size) {
  std::vector<StarSlot> slots;
  // Width 200 with five stars of 20 gives a gap of (200 - 100) / 4 = 25. The test for two stars
  // avoids dividing by zero for one star. A row too wide for the view gets a negative gap, so its
  // stars overlap.
  const double gap = total >= 2 ? std::trunc((size.width - itemWidth * double(total)) / double(total - 1)) : 0;
  const double top = std::trunc((size.height - itemWidth) / 2);
  for (uint64_t i = 0; i < total; ++i)
    slots.push_back({i < index ? StarKind::Full : StarKind::None, {double(i) * (itemWidth + gap), top, itemWidth, itemWidth}});
  return slots;
}

void StarLevelVirudButton::changeStarVal(gfx::Point point) {
  const double h = bounds().height();
  if (h <= 0) return;
  auto k = uint64_t(std::max(0.0, std::trunc(point.x / h)));
  // Rounds a partly covered pitch up: with height 30, x = 70 gives k = 2, and 60 < 70 makes it 3,
  // while x = 60 stays at 2.
  if (std::trunc(h) * double(k) < std::trunc(point.x)) ++k;
  indexVal_ = k == 0 ? 1 : k;
  setNeedsDisplay();
}

void StarLevelVirudButton::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ctx.clearRect(rect);
  for (const StarSlot& slot : layoutStars(indexVal_, totalStars_, itemWidth_, rect.size)) {
    const gfx::Image& image = slot.kind == StarKind::Full ? fullStarImg_ : noneStarImg_;
    if (!image.isNull()) ctx.drawImage(image, slot.rect);
  }
}

void StarLevelVirudButton::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  if (touches.size() == 1) changeStarVal(touches.front()->locationInView(this));
  ui::View::touchesBegan(touches, event);
}

void StarLevelVirudButton::touchesMoved(const ui::TouchSet& touches, const ui::Event* event) {
  if (touches.size() == 1) changeStarVal(touches.front()->locationInView(this));
  ui::View::touchesMoved(touches, event);
}

}  // namespace yrk
