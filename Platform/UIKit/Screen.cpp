/*
 * Size and scale are read from the current device profile on every call, so a profile change shows
 * at the next read. Only the orientation is kept here, and changes to it are announced to
 * observers.
 */
#include "UIKit/Screen.h"

#include <cmath>

#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"

namespace ui {

Screen& Screen::main() {
  static Screen screen;
  return screen;
}

gfx::Rect Screen::bounds() const {
  fnd::DeviceProfile p = fnd::Device::current().profile();
  return {0, 0, p.screenWidth, p.screenHeight};
}

double Screen::scale() const {
  double s = fnd::Device::current().profile().screenScale;
  // Zero, negative, infinite or NaN scales fall back to 1, keeping nativeBounds() usable.
  return s > 0 && std::isfinite(s) ? s : 1;
}

gfx::Rect Screen::nativeBounds() const {
  gfx::Rect b = bounds();
  double s = scale();
  return {0, 0, b.width() * s, b.height() * s};
}

void Screen::setMetrics(gfx::Size size, double scale) {
  // Edits a copy of the whole profile, so its other fields survive.
  fnd::DeviceProfile p = fnd::Device::current().profile();
  p.screenWidth = size.width;
  p.screenHeight = size.height;
  p.screenScale = scale;
  fnd::Device::current().setProfile(p);
}

void Screen::setOrientation(DeviceOrientation orientation) {
  if (orientation == orientation_) return;
  // Stored before posting, so observers calling orientation() see the new value.
  orientation_ = orientation;
  fnd::Value info = fnd::Value::dictionary();
  info.set("orientation", fnd::Value(int64_t(orientation)));
  fnd::NotificationCenter::defaultCenter().post(UIDeviceOrientationDidChangeNotification, nullptr, info);
}

}  // namespace ui
