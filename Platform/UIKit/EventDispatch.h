#pragma once
// Touch event dispatch from a window, and a small driver that injects touch sequences (tests,
// the interactive host's mouse).
//
// sendTouches(window, changed) delivers one moment of touch input. A touch that begins is hit
// tested in the window; it keeps that view for life and is given to the gesture recognisers of
// the view and of its superviews (up to the window) that are enabled and whose delegate accepts
// it. Recognisers see each phase first; then the view gets touchesBegan/Moved/Ended/Cancelled
// (passed along the responder chain by views that do not handle them), except:
//  - delaysTouchesBegan: while such a recogniser is still possible the view's touchesBegan
//    (and what follows) is held; it is delivered when the recogniser fails, dropped when it wins;
//  - delaysTouchesEnded: while such a recogniser is still possible (a double tap waiting for
//    its second tap) the view's touchesEnded is held;
//  - cancelsTouchesInView: when a recogniser of the touch recognises, the view gets
//    touchesCancelled (if it saw the touch begin) and nothing more of it.
// tapCount counts touches that begin within 0.35 s and 45 points of the previous lift.
// Main thread only.

#include <memory>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Graphics/Geometry.h"
#include "UIKit/Event.h"

namespace ui {

class Window;

// Registers the event classes (Touch, Event, the gesture recognisers, Control) by name.
void registerUIKitEventClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

// Delivers the touches in `changed` (their phase and window location already set; timestamps are
// set here from fnd::Clock). Began touches are hit tested. Touches must belong to `window`.
void sendTouches(Window& window, const TouchSet& changed);
// Touches of `window` still down or waiting for held delivery (tests).
size_t activeTouchCount(const Window& window);
// Forgets every touch in flight (tests; recognisers are not told).
void resetEventDispatch();

namespace events {

// Single moments of input.
TouchPtr touchDown(Window& window, gfx::Point point);
TouchSet touchesDown(Window& window, const std::vector<gfx::Point>& points);
void touchMove(Window& window, const TouchPtr& touch, gfx::Point point);
void touchesMove(Window& window, const TouchSet& touches, const std::vector<gfx::Point>& points);
void touchUp(Window& window, const TouchPtr& touch);
void touchesUp(Window& window, const TouchSet& touches);
void touchesCancel(Window& window, const TouchSet& touches);

// Lets `seconds` pass: on an installed fnd::VirtualClock it advances step by step (timers fire
// at their times); on the real clock it runs the main run loop that long.
void advanceTime(double seconds);

// Sequences. Each finishes by running the main run loop until idle.
// `taps` quick taps (held `holdSeconds`, `gapSeconds` apart).
void tap(Window& window, gfx::Point point, int taps = 1, double holdSeconds = 0.05, double gapSeconds = 0.1);
// One finger held still for `duration` seconds.
void longPress(Window& window, gfx::Point point, double duration);
// Down at the first point, a move to each following point `stepSeconds` apart, up at the last.
void drag(Window& window, const std::vector<gfx::Point>& points, double stepSeconds = 1.0 / 60.0);
// Two fingers on a horizontal line through `center`, from `fromDistance` apart to `toDistance`
// apart in `steps` moves.
void pinch(Window& window, gfx::Point center, double fromDistance, double toDistance, int steps = 10,
           double stepSeconds = 1.0 / 60.0);

}  // namespace events
}  // namespace ui
