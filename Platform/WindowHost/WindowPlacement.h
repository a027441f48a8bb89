#pragma once
// Where the desktop window opens and at what drawing scale, from the display it opens on.
//
// The pages are laid out in points; the window shows them at a scale (pixels per point). The
// scale is the largest of 2, 1.5 and 1 at which the window, with the frame the desktop draws
// around it (title bar, borders), fits the display's usable area (the display less panels and
// docks); when none fits, 1. A forced scale (--scale) is taken as it is. The window is centred
// in the usable area; when it cannot fit, its top-left corner stays in the area, so the
// navigation bar and the left edge are always on screen.
//
// Pure functions of their arguments; no windowing library involved, so every case is testable.

#include "Graphics/Geometry.h"

namespace ui::host {

// A rectangle of desktop pixels.
struct DesktopRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DesktopRect&) const = default;
};

// What the desktop draws around the window's content, in pixels.
struct WindowFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const WindowFrame&) const = default;
};

struct WindowPlacement {
  double scale = 1;
  // The content area (what the pages draw), in desktop pixels.
  DesktopRect content;
  // The content and its frame lie wholly inside the usable area.
  bool fits = false;
};

// The scales tried, largest first.
inline constexpr double kWindowScales[] = {2, 1.5, 1};

// Pixels that `points` take at `scale`: rounded up, as the renderer sizes its images.
int windowPixelsFor(double points, double scale);

// See the header comment. `forcedScale` > 0 is used as it is; otherwise the scale is chosen.
WindowPlacement placeWindow(const DesktopRect& usable, const WindowFrame& frame, gfx::Size points,
                            double forcedScale = 0);

}  // namespace ui::host
