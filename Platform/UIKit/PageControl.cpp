/*
 * Keeps a page count and a current page and shows them as a centred row of dots. Both setters
 * clamp the current page to the existing pages, or to 0 when there are none. A finished touch is
 * what sends an event; the setters just ask for a redraw.
 */
#include "UIKit/PageControl.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "UIKit/Event.h"

namespace ui {

PageControl::PageControl(const gfx::Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int64_t pages) {
  pages_ = std::max<int64_t>(0, pages);
  // Going from 5 pages to 3 while on page 4 leaves page 2 current.
  current_ = std::clamp<int64_t>(current_, 0, std::max<int64_t>(0, pages_ - 1));
  updateHidden();
  setNeedsDisplay();
}

void PageControl::setCurrentPage(int64_t page) {
  current_ = std::clamp<int64_t>(page, 0, std::max<int64_t>(0, pages_ - 1));
  setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool on) {
  hidesForSinglePage_ = on;
  updateHidden();
}

void PageControl::updateHidden() {
  if (hidesForSinglePage_) setHidden(pages_ <= 1);
}

gfx::Size PageControl::sizeForNumberOfPages(int64_t pages) {
  if (pages <= 0) return {0, 37};
  return {double(pages) * kDotSize + double(pages - 1) * kDotSpacing, 37};
}

gfx::Rect PageControl::dotRect(int64_t page) const {
  const gfx::Rect& b = bounds();
  double width = sizeForNumberOfPages(pages_).width;
  // Three dots are 3*7 + 2*9 = 39 wide, so around a midX of 100 they start at 80.5, 96.5 and
  // 112.5.
  double x = b.midX() - width / 2 + double(page) * (kDotSize + kDotSpacing);
  return {x, b.midY() - kDotSize / 2, kDotSize, kDotSize};
}

void PageControl::endTrackingWithTouch(const Touch* touch, const Event* event) {
  Control::endTrackingWithTouch(touch, event);
  if (!touch || !isTouchInside() || pages_ == 0) return;
  double x = touch->locationInView(this).x;
  // At either end the clamp gives the same page back, and no event goes out.
  int64_t page = std::clamp<int64_t>(current_ + (x >= bounds().midX() ? 1 : -1), 0, pages_ - 1);
  if (page == current_) return;
  current_ = page;
  setNeedsDisplay();
  sendActionsForControlEvents(ControlEvents::ValueChanged, event);
}

void PageControl::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  for (int64_t i = 0; i < pages_; ++i) {
    ctx.setFillColor(i == current_ ? currentTint_ : tint_);
    ctx.fillEllipseInRect(dotRect(i));
  }
}

void PageControl::layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {
  Control::layerBoundsDidChange(layer, oldBounds);
  if (oldBounds.size != bounds().size) setNeedsDisplay();
}

}  // namespace ui
