/*
 * Settles the scale first, derives the content's pixel size from it, then places each axis by
 * itself with the same span rule. Sizes are compared with the desktop's frame added, while the
 * resulting rectangle covers the content alone.
 */
#include "WindowHost/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ui::host {

namespace window_placement_detail {

// Where a span of `length` pixels (its frame `before` and `after` included) starts inside the
// usable span: centred when it fits, otherwise at the start so that its beginning shows.
int placeSpan(int usableStart, int usableLength, int before, int length, int after) {
  const int outer = before + length + after;
  // With 1080 usable, 30 before, 1001 long and 2 after, the outer span is 1033, the frame starts
  // at 23 and the content at 53.
  const int frameStart = outer <= usableLength ? usableStart + (usableLength - outer) / 2 : usableStart;
  return frameStart + before;
}

bool fitsIn(const DesktopRect& usable, const WindowFrame& frame, int width, int height) {
  return frame.left + width + frame.right <= usable.width && frame.top + height + frame.bottom <= usable.height;
}

}  // namespace window_placement_detail

int windowPixelsFor(double points, double scale) {
  const double v = points * scale;
  // Written as a negated test so that NaN also ends here, along with zero and negative sizes.
  if (!(v > 0) || !std::isfinite(v)) return 0;
  const double r = std::round(v);
  // Floating-point noise around a whole number must not cost a pixel; the 1e9 cap keeps the cast
  // inside int.
  if (std::abs(v - r) < 1e-6) return static_cast<int>(std::min(r, 1e9));
  return static_cast<int>(std::min(std::ceil(v), 1e9));
}

WindowPlacement placeWindow(const DesktopRect& usable, const WindowFrame& frame, gfx::Size points,
                            double forcedScale) {
  namespace d = window_placement_detail;
  WindowPlacement out;
  if (forcedScale > 0 && std::isfinite(forcedScale)) {
    out.scale = forcedScale;
  } else {
    out.scale = kWindowScales[std::size(kWindowScales) - 1];
    // Relies on the table running from largest to smallest: the first hit wins.
    for (double scale : kWindowScales) {
      if (d::fitsIn(usable, frame, windowPixelsFor(points.width, scale), windowPixelsFor(points.height, scale))) {
        out.scale = scale;
        break;
      }
    }
  }
  out.content.width = windowPixelsFor(points.width, out.scale);
  out.content.height = windowPixelsFor(points.height, out.scale);
  out.content.x = d::placeSpan(usable.x, usable.width, frame.left, out.content.width, frame.right);
  out.content.y = d::placeSpan(usable.y, usable.height, frame.top, out.content.height, frame.bottom);
  out.fits = d::fitsIn(usable, frame, out.content.width, out.content.height);
  return out;
}

}  // namespace ui::host
