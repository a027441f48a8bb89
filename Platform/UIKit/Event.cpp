/*
 * Keeps a touch's position in window coordinates and converts it to a view's on request, and picks
 * an event's touches by view or by recogniser. Touches refer weakly to views, windows and
 * recognisers, so lookups pass over those that are gone.
 */
#include "UIKit/Event.h"

#include "UIKit/GestureRecognizer.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

namespace {
gfx::Point fromWindow(const Touch& t, gfx::Point p, const View* view) {
  if (!view) return p;
  // Without a live window there is nothing to convert from, so the window point is returned as it
  // is.
  std::shared_ptr<Window> w = t.window();
  if (!w) return p;
  return view->convertPointFromView(p, w.get());
}
}  // namespace

gfx::Point Touch::locationInView(const View* view) const { return fromWindow(*this, location_, view); }
gfx::Point Touch::previousLocationInView(const View* view) const { return fromWindow(*this, previous_, view); }

std::vector<std::shared_ptr<GestureRecognizer>> Touch::gestureRecognizers() const {
  std::vector<std::shared_ptr<GestureRecognizer>> out;
  for (auto& w : recognizers_)
    if (auto g = w.lock()) out.push_back(g);
  return out;
}

void Touch::setView(const std::shared_ptr<View>& v) { view_ = v; }
void Touch::setWindow(const std::shared_ptr<Window>& w) { window_ = w; }

void Touch::setWindowLocation(gfx::Point p) {
  // Must run before the new location is stored, or both points would be the same.
  previous_ = location_;
  location_ = p;
}

// A null view matches the touches that hit no view or whose view is gone.
TouchSet Event::touchesForView(const View* view) const {
  TouchSet out;
  for (auto& t : touches_)
    if (t->view().get() == view) out.push_back(t);
  return out;
}

TouchSet Event::touchesForGestureRecognizer(const GestureRecognizer* recognizer) const {
  TouchSet out;
  for (auto& t : touches_)
    for (auto& w : t->gestureRecognizers())
      if (w.get() == recognizer) {
        out.push_back(t);
        break;
      }
  return out;
}

}  // namespace ui
