// Interface rotation: windows follow the device's orientation when their pages allow it.

#include <functional>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Screen.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"

namespace ui {

namespace {

// Key under which a window carries its current orientation; it stays unset until the first
// successful rotateWindow.
constexpr char kOrientationKey[] = "ui.interfaceOrientation";

// Uses the orientation's number as a bit position, so number 3 gives 1 << 3 = 8, to be tested
// against a page's supported mask.
uint32_t maskBit(InterfaceOrientation o) { return 1u << static_cast<uint32_t>(o); }

bool isLandscape(InterfaceOrientation o) {
  return o == InterfaceOrientation::LandscapeLeft || o == InterfaceOrientation::LandscapeRight;
}

// The page whose answers decide: the top of the presented chain, else the root.
ViewControllerPtr decidingPage(const Window& window) {
  // Follows presentations from the root only; a page presented by a child is not looked at here.
  // Null when the window has no root.
  ViewControllerPtr page = rootViewController(window);
  while (page && page->presentedViewController()) page = page->presentedViewController();
  return page;
}

// Every page of the window: the root, its children (depth first) and the pages they present.
void forEachPage(const ViewControllerPtr& page, const std::function<void(ViewController&)>& fn) {
  // Ends the recursion, and makes a window without a root a no-op.
  if (!page) return;
  fn(*page);
  for (const ViewControllerPtr& child : page->childViewControllers()) forEachPage(child, fn);
  forEachPage(page->presentedViewController(), fn);
}

}  // namespace

// Landscape sides swap: with the device turned left, the interface must turn right to stay
// upright. Face up, face down and unlisted numbers give Unknown, which rotateWindow refuses, so
// laying the phone flat keeps the current orientation.
InterfaceOrientation interfaceOrientationForDevice(int64_t device) {
  switch (static_cast<DeviceOrientation>(device)) {
    case DeviceOrientation::Portrait:
      return InterfaceOrientation::Portrait;
    case DeviceOrientation::PortraitUpsideDown:
      return InterfaceOrientation::PortraitUpsideDown;
    case DeviceOrientation::LandscapeLeft:
      return InterfaceOrientation::LandscapeRight;
    case DeviceOrientation::LandscapeRight:
      return InterfaceOrientation::LandscapeLeft;
    default:
      return InterfaceOrientation::Unknown;
  }
}

InterfaceOrientation interfaceOrientation(const Window& window) {
  const fnd::Value v = window.associatedValue(kOrientationKey);
  return v.isNil() ? InterfaceOrientation::Portrait : static_cast<InterfaceOrientation>(v.intValue());
}

InterfaceOrientation ViewController::interfaceOrientation() const {
  // Checked first so that asking for the orientation neither loads the view nor touches a missing
  // one.
  if (!isViewLoaded()) return InterfaceOrientation::Portrait;
  auto window = view_->window();
  return window ? ui::interfaceOrientation(*window) : InterfaceOrientation::Portrait;
}

// Returns true only if the window turned. All refusals come before the first callback, so a false
// result leaves the window unchanged and its pages untold.
bool rotateWindow(Window& window, InterfaceOrientation to, double duration) {
  if (to == InterfaceOrientation::Unknown) return false;
  const InterfaceOrientation from = interfaceOrientation(window);
  if (to == from) return false;
  ViewControllerPtr decider = decidingPage(window);
  if (!decider || !decider->shouldAutorotate()) return false;
  if (!(static_cast<uint32_t>(decider->supportedInterfaceOrientations()) & maskBit(to))) return false;

  ViewControllerPtr root = rootViewController(window);
  // Only the deciding page is asked, but every page is told. At this point the window still
  // reports the old orientation; it is stored next, so code run by the resize and layout already
  // reads the new one.
  forEachPage(root, [&](ViewController& p) { p.willRotateToInterfaceOrientation(to, duration); });
  window.setAssociatedValue(kOrientationKey, fnd::Value(static_cast<int64_t>(to)));
  // Width and height swap only between portrait and landscape: 320x568 becomes 568x320, while a
  // turn from one landscape side to the other keeps the size. The origin stays put.
  if (isLandscape(from) != isLandscape(to)) {
    gfx::Rect frame = window.frame();
    window.setFrame({frame.origin, {frame.size.height, frame.size.width}});
  }
  // Layout runs before the size is read and the remaining callbacks go out, so pages are told the
  // final bounds.
  window.layoutIfNeeded();
  const gfx::Size size = window.bounds().size;
  forEachPage(root, [&](ViewController& p) { p.willAnimateRotationToInterfaceOrientation(to, duration); });
  forEachPage(root, [&](ViewController& p) { p.viewWillTransitionToSize(size); });
  forEachPage(root, [&](ViewController& p) { p.didRotateFromInterfaceOrientation(from); });
  // One post per turn of the key window; other windows turn without it. The user info carries the
  // orientation left behind, not the new one.
  if (window.isKeyWindow())
    fnd::NotificationCenter::defaultCenter().post(
        fnd::UIApplicationDidChangeStatusBarOrientationNotification, nullptr,
        fnd::Value::dictionary({{fnd::UIApplicationStatusBarOrientationUserInfoKey, static_cast<int64_t>(from)}}));
  return true;
}

void followDeviceOrientation(const std::shared_ptr<Window>& window) {
  // The handler holds the window weakly, so the registration's closure doesn't keep it alive.
  std::weak_ptr<Window> weak = window;
  fnd::NotificationCenter::defaultCenter().addObserver(
      window, UIDeviceOrientationDidChangeNotification, nullptr, [weak](const fnd::Notification& note) {
        auto w = weak.lock();
        if (!w || w->isHidden()) return;
        rotateWindow(*w, interfaceOrientationForDevice(note.userInfo["orientation"].intValue()));
      });
}

}  // namespace ui
