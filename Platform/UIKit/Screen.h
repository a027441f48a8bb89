#pragma once
// ui::Screen: the phone's screen: its size in points and its scale (pixels per point), read
// from the device profile (fnd::Device), so a test picks a phone with
//   fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine("iPhone6,2"));  // 320x568@2
// or sets the numbers directly with Screen::setMetrics. The usual phones: 320x480, 320x568,
// 375x667 (default), 414x736 @3, 375x812 @3.

#include "Graphics/Geometry.h"

namespace ui {

class Screen {
 public:
  static Screen& main();

  // (0, 0, width, height) in points, portrait.
  gfx::Rect bounds() const;
  double scale() const;
  // The bounds in pixels.
  gfx::Rect nativeBounds() const;
  // Changes the screen of the current device profile.
  static void setMetrics(gfx::Size size, double scale);
};

}  // namespace ui
