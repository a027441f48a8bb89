/*
 * Keeps at most one touch alive for the window and passes its moves and release to the event
 * dispatcher. A wheel step makes no touch but sets a scroll view's offset directly, and the text
 * calls go straight to the shared keyboard.
 */
#include "WindowHost/WindowInput.h"

#include <algorithm>

#include "UIKit/EventDispatch.h"
#include "UIKit/Keyboard.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Window.h"

namespace ui::host {

WindowInput::WindowInput(std::shared_ptr<Window> window) : window_(std::move(window)) {}

void WindowInput::pointerDown(gfx::Point point) {
  if (touch_) pointerUp(point);
  touch_ = events::touchDown(*window_, point);
}

void WindowInput::pointerMove(gfx::Point point) {
  if (touch_) events::touchMove(*window_, touch_, point);
}

void WindowInput::pointerUp(gfx::Point point) {
  if (!touch_) return;
  TouchPtr touch = std::move(touch_);
  // Cleared before the events go out, so code they run already finds isPointerDown() false.
  touch_ = nullptr;
  // touchUp takes no position, so a last move carries the touch to the release point.
  events::touchMove(*window_, touch, point);
  events::touchUp(*window_, touch);
}

bool WindowInput::wheel(gfx::Point point, gfx::Point delta) {
  ViewPtr hit = window_->hitTest(point);
  for (ViewPtr view = hit; view; view = view->superview()) {
    auto* scroll = dynamic_cast<ScrollView*>(view.get());
    if (!scroll || !scroll->isScrollEnabled()) continue;
    const gfx::EdgeInsets inset = scroll->contentInset();
    const gfx::Size content = scroll->contentSize();
    const gfx::Size visible = scroll->bounds().size;
    const double minX = -inset.left, minY = -inset.top;
    // The lower bound wins when the content is smaller than the view, since std::clamp needs an
    // ordered range: 100 points of content in a 400-point view without insets give 0, not -300.
    const double maxX = std::max(minX, content.width + inset.right - visible.width);
    const double maxY = std::max(minY, content.height + inset.bottom - visible.height);
    gfx::Point offset = scroll->contentOffset();
    gfx::Point target{std::clamp(offset.x + delta.x, minX, maxX), std::clamp(offset.y + delta.y, minY, maxY)};
    if (target.x == offset.x && target.y == offset.y) continue;  // at its end: let an outer one scroll
    scroll->setContentOffset(target);
    return true;
  }
  return false;
}

bool WindowInput::text(std::string_view utf8) { return Keyboard::shared().type(utf8); }
bool WindowInput::backspace() { return Keyboard::shared().deleteBackward(); }
bool WindowInput::enter() { return Keyboard::shared().tapReturn(); }

}  // namespace ui::host
