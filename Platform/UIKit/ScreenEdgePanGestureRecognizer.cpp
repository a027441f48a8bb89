/*
 * Decides whether a drag may start an edge pan: it must begin within kEdgeWidth of an enabled edge
 * of the window and head inward more than along that edge.
 */
#include "UIKit/ScreenEdgePanGestureRecognizer.h"

#include <cmath>

#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

bool ScreenEdgePanGestureRecognizer::canBeginPan(gfx::Point start, gfx::Point now) const {
  auto v = view();
  auto w = v ? v->window() : nullptr;
  if (!w) return false;
  const gfx::Rect& b = w->bounds();
  const double dx = now.x - start.x, dy = now.y - start.y;
  auto has = [&](RectEdge e) { return (static_cast<uint64_t>(edges_) & static_cast<uint64_t>(e)) != 0; };
  // The comparison is strict: dx 12, dy -8 passes, an exact diagonal of 8 and 8 doesn't.
  if (has(RectEdge::Left) && start.x - b.origin.x <= kEdgeWidth && dx > std::fabs(dy)) return true;
  if (has(RectEdge::Right) && b.origin.x + b.size.width - start.x <= kEdgeWidth && -dx > std::fabs(dy)) return true;
  if (has(RectEdge::Top) && start.y - b.origin.y <= kEdgeWidth && dy > std::fabs(dx)) return true;
  if (has(RectEdge::Bottom) && b.origin.y + b.size.height - start.y <= kEdgeWidth && -dy > std::fabs(dx))
    return true;
  return false;
}

}  // namespace ui
