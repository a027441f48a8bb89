#pragma once
// ui::Screen: the phone's screen: its size in points and its scale (pixels per point), read
// from the device profile (fnd::Device), so a test picks a phone with
//   fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine("iPhone6,2"));  // 320x568@2
// or sets the numbers directly with Screen::setMetrics. The usual phones: 320x480, 320x568,
// 375x667 (default), 414x736 @3, 375x812 @3.

#include <cstdint>

#include "Graphics/Geometry.h"

namespace ui {

// The way the device is held (platform numbering).
enum class DeviceOrientation : int64_t {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

inline constexpr char UIDeviceOrientationDidChangeNotification[] = "UIDeviceOrientationDidChangeNotification";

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

  // How the device is held (Portrait at start). A change posts
  // UIDeviceOrientationDidChangeNotification on the default centre (user info "orientation": the
  // number); setting the same orientation again posts nothing.
  DeviceOrientation orientation() const { return orientation_; }
  void setOrientation(DeviceOrientation orientation);

 private:
  DeviceOrientation orientation_ = DeviceOrientation::Portrait;
};

}  // namespace ui
