/*
 * Checks placement as a table of displays, frames and forced scales against exact expected
 * rectangles, then the rounding of points to pixels by itself. For rows that fit, the rectangle is
 * also tested against the usable area, independently of the numbers in the table.
 */
#include "WindowHost/WindowPlacement.h"

#include <gtest/gtest.h>

namespace ui::host {
namespace WindowPlacement_test {

constexpr gfx::Size kPhone{375, 667};

// The usable area, frame and forced scale go in; scale, content and fits are what must come back.
// A forced scale of 0 leaves the choice to the display.
struct Case {
  const char* what;
  DesktopRect usable;
  WindowFrame frame;
  double forced;
  double scale;
  DesktopRect content;
  bool fits;
};

TEST(WindowPlacement, LargestScaleThatFitsTheUsableAreaCentredOrTopLeftWhenNoneFits) {
  const WindowFrame none{};
  // Left, top, right, bottom. The title bar decides the scale on a 1024-pixel-high display: 1001
  // fits bare, but 30 + 1001 + 2 = 1033 does not, so 1.5 gives way to 1.
  const WindowFrame titled{2, 30, 2, 2};
  const Case cases[] = {
      // 1334 pixels tall at 2, 1001 at 1.5, 667 at 1.
      {"1280x1024 bare", {0, 0, 1280, 1024}, none, 0, 1.5, {358, 11, 563, 1001}, true},
      {"1280x1024 with a title bar", {0, 0, 1280, 1024}, titled, 0, 1, {452, 192, 375, 667}, true},
      {"1280x1024 less a 40-pixel top panel", {0, 40, 1280, 984}, none, 0, 1, {452, 198, 375, 667}, true},
      {"1280x800", {0, 0, 1280, 800}, none, 0, 1, {452, 66, 375, 667}, true},
      {"1920x1080 with a title bar", {0, 0, 1920, 1080}, titled, 0, 1.5, {678, 53, 563, 1001}, true},
      {"1920x1200", {0, 0, 1920, 1200}, none, 0, 1.5, {678, 99, 563, 1001}, true},
      {"2560x1440", {0, 0, 2560, 1440}, none, 0, 2, {905, 53, 750, 1334}, true},
      {"exactly 1334 tall", {0, 0, 750, 1334}, none, 0, 2, {0, 0, 750, 1334}, true},
      {"one pixel short of 2", {0, 0, 750, 1333}, none, 0, 1.5, {93, 166, 563, 1001}, true},
      {"second display to the right", {1920, 0, 2560, 1440}, none, 0, 2, {2825, 53, 750, 1334}, true},
      {"display above the primary", {0, -1080, 1920, 1080}, none, 0, 1.5, {678, -1041, 563, 1001}, true},
      // Nothing fits: scale 1, the top-left corner (and so the navigation bar) stays visible.
      {"640x480", {0, 0, 640, 480}, titled, 0, 1, {132, 30, 375, 667}, false},
      {"narrower than the phone", {10, 20, 300, 900}, none, 0, 1, {10, 136, 375, 667}, false},
      // A forced scale is taken even when it does not fit.
      {"forced 2 on 1280x800", {0, 0, 1280, 800}, none, 2, 2, {265, 0, 750, 1334}, false},
      {"forced 1 on 2560x1440", {0, 0, 2560, 1440}, none, 1, 1, {1092, 386, 375, 667}, true},
      {"forced 1.25", {0, 0, 1920, 1200}, none, 1.25, 1.25, {725, 183, 469, 834}, true},
  };
  // The axes are independent, as the 640x480 row shows: across, 379 outer pixels are centred, (640
  // - 379) / 2 + 2 = 132; down, 699 outer pixels overrun 480, so the frame starts at 0 and the
  // content at 30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowPlacement p = placeWindow(c.usable, c.frame, kPhone, c.forced);
    // Exact comparison holds because the scale is copied from the table or the argument, never
    // computed.
    EXPECT_EQ(p.scale, c.scale);
    EXPECT_EQ(p.content, c.content) << p.content.x << "," << p.content.y << " " << p.content.width << "x"
                                    << p.content.height;
    EXPECT_EQ(p.fits, c.fits);
    // A row that does not fit overruns on at least one axis, so these bounds cannot hold for it.
    if (p.fits) {
      // The frame lies in the usable area.
      EXPECT_GE(p.content.x - c.frame.left, c.usable.x);
      EXPECT_GE(p.content.y - c.frame.top, c.usable.y);
      EXPECT_LE(p.content.x + p.content.width + c.frame.right, c.usable.x + c.usable.width);
      EXPECT_LE(p.content.y + p.content.height + c.frame.bottom, c.usable.y + c.usable.height);
    }
  }
}

TEST(WindowPlacement, PixelsAreRoundedUpAsTheRendererSizesItsImages) {
  // 562.5 and, below, 1000.5 both go up to the next whole pixel.
  EXPECT_EQ(windowPixelsFor(375, 1.5), 563);
  EXPECT_EQ(windowPixelsFor(667, 1.5), 1001);
  EXPECT_EQ(windowPixelsFor(667, 2), 1334);
  EXPECT_EQ(windowPixelsFor(0.1 * 3, 10), 3);  // 3.0000000000000004 is 3, not 4
  EXPECT_EQ(windowPixelsFor(0, 2), 0);
}

}  // namespace WindowPlacement_test
}  // namespace ui::host
