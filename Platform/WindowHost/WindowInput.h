#pragma once
// Turns desktop input into the phone's input for one window: the left mouse button is a finger,
// the wheel scrolls the scroll view under the pointer, typed text and the editing keys go to the
// keyboard's focused input. Coordinates are window points (the host divides pixels by the scale).
// Main thread only. Independent of any windowing library, so the mapping is testable headless.

#include <memory>
#include <string_view>

#include "Graphics/Geometry.h"
#include "UIKit/Event.h"

namespace ui {
class Window;
}

namespace ui::host {

class WindowInput {
 public:
  explicit WindowInput(std::shared_ptr<Window> window);

  const std::shared_ptr<Window>& window() const { return window_; }

  // The finger: down, moves while down, up. A move without a press is ignored; a press while a
  // finger is already down ends the old touch first (a lost button-up).
  void pointerDown(gfx::Point point);
  void pointerMove(gfx::Point point);
  void pointerUp(gfx::Point point);
  bool isPointerDown() const { return touch_ != nullptr; }

  // Scrolls the innermost scroll view under `point` by `delta` points (x, y) (positive y shows content
  // further down), kept inside the scrollable range. False when no scroll view is there.
  bool wheel(gfx::Point point, gfx::Point delta);

  // Typed text and editing keys for the focused input; false when nothing has focus or the input
  // refused.
  bool text(std::string_view utf8);
  bool backspace();
  bool enter();

 private:
  std::shared_ptr<Window> window_;
  TouchPtr touch_;
};

}  // namespace ui::host
