/*
 * Keeps the section rectangles and fills them in one theme colour when drawn. Showing and moving
 * only rewrite the frame's origin, so the sections, given in the view's own coordinates, need no
 * update while the cursor moves.
 */
#include "CMCursorView.h"

#include "Graphics/Context.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

CMCursorView::CMCursorView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setContentMode(ui::ContentMode::Redraw);
}

void CMCursorView::setSections(std::vector<std::shared_ptr<CMCursorSection>> sections) {
  sections_ = std::move(sections);
  setNeedsDisplay();
}

void CMCursorView::showAtPoint(gfx::Point point) {
  setFrame(gfx::Rect{point.x, point.y, frame().width(), frame().height()});
  setHidden(false);
}

void CMCursorView::moveToPoint(gfx::Point point, bool animated) {
  setHidden(false);
  auto move = [this, point] { setFrame(gfx::Rect{point.x, point.y, frame().width(), frame().height()}); };
  if (animated) ui::View::animate(0.01, 0, ui::ViewAnimationOptions::CurveLinear, move);
  else move();
}

void CMCursorView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // Looked up at every draw, so a changed theme shows at the next redraw; without a theme or this
  // colour nothing is filled.
  const auto color = theme ? theme->colorWithID(kLineColorID) : std::nullopt;
  if (!color) return;
  ctx.setFillColor(*color);
  for (const auto& section : sections_)
    if (section) ctx.fillRect(section->rect());
}

}  // namespace yrk
