/*
 * Shows and hides windows and decides which one is key, posting a notification at each change.
 * Windows call into one shared registry, which holds them only weakly: one list of known windows
 * and one history of key windows, whose last live entry is the key window. Showing or making key
 * adds to these lists; hiding or destroying goes through windowHidden, which hands the key role
 * back along the history.
 */
#include "UIKit/Window.h"

#include <algorithm>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Base.h"
#include "UIKit/Screen.h"

namespace ui {
namespace {

void post(const char* name, const std::shared_ptr<Window>& window) {
  fnd::NotificationCenter::defaultCenter().post(name, window);
}

}  // namespace

// ---------------------------------------------------------------- Window

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const gfx::Rect& frame) : View(frame) {
  isWindow_ = true;
  // The base version is called so that starting hidden neither touches the registry nor posts a
  // notification.
  View::setHidden(true);
}

// The weak pointers to this window have already expired here, so windowHidden gets the raw address
// and treats an expired last entry as the key window that went away.
Window::~Window() { WindowRegistry::shared().windowHidden(this); }

std::shared_ptr<Window> Window::selfWindow() const { return std::static_pointer_cast<Window>(self()); }

void Window::makeKeyAndVisible() {
  setHidden(false);
  makeKeyWindow();
}

void Window::makeKeyWindow() {
  UI_ASSERT_MAIN_THREAD();
  auto me = selfWindow();
  if (!me) {
    reportError("windows must live in std::shared_ptr; makeKeyWindow ignored");
    return;
  }
  // A window made key while still hidden must be listed too; add ignores one already there.
  WindowRegistry::shared().add(me);
  WindowRegistry::shared().makeKey(me);
}

bool Window::isKeyWindow() const { return WindowRegistry::shared().keyWindow().get() == this; }

void Window::setHidden(bool hidden) {
  bool was = isHidden();
  View::setHidden(hidden);
  // Setting the same state again posts nothing and leaves the key window alone.
  if (was == hidden) return;
  auto me = selfWindow();
  if (!hidden) {
    if (me) WindowRegistry::shared().add(me);
    post("UIWindowDidBecomeVisibleNotification", me);
  } else {
    WindowRegistry::shared().windowHidden(this);
    post("UIWindowDidBecomeHiddenNotification", me);
  }
}

void Window::subtreeWillLeave(const View* view) {
  // A responder that is not a View gives null here and keeps the focus.
  auto fr = std::dynamic_pointer_cast<View>(firstResponder());
  if (fr && fr->isDescendantOf(view)) {
    fr->resignFirstResponder();
    firstResponder_.reset();
  }
}

// ---------------------------------------------------------------- WindowRegistry

WindowRegistry& WindowRegistry::shared() {
  static WindowRegistry* registry = new WindowRegistry();  // lives for the whole program
  return *registry;
}

void WindowRegistry::prune() const {
  auto dead = [](const std::weak_ptr<Window>& w) { return w.expired(); };
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(), dead), windows_.end());
}

void WindowRegistry::add(const std::shared_ptr<Window>& window) {
  prune();
  for (auto& w : windows_)
    if (w.lock() == window) return;
  windows_.push_back(window);
  // Reached only for a window not yet listed, so showing it again does not repeat this.
  followDeviceOrientation(window);
}

std::vector<std::shared_ptr<Window>> WindowRegistry::windows() const {
  prune();
  std::vector<std::shared_ptr<Window>> out;
  for (auto& w : windows_)
    if (auto p = w.lock()) out.push_back(p);
  // The stable sort keeps insertion order within a level: A (0), B (1000), C (0) come out as A, C,
  // B.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
  return out;
}

std::vector<std::shared_ptr<Window>> WindowRegistry::visibleWindows() const {
  std::vector<std::shared_ptr<Window>> out = windows();
  out.erase(std::remove_if(out.begin(), out.end(), [](const auto& w) { return w->isHidden(); }), out.end());
  return out;
}

std::shared_ptr<Window> WindowRegistry::keyWindow() const {
  for (auto it = keyHistory_.rbegin(); it != keyHistory_.rend(); ++it)
    if (auto w = it->lock()) return w;
  return nullptr;
}

void WindowRegistry::makeKey(const std::shared_ptr<Window>& window) {
  std::shared_ptr<Window> old = keyWindow();
  if (old == window) return;
  // Moves the window to the end without a duplicate: [A, B] with A made key becomes [B, A]. This
  // precedes the callbacks, so the old window already sees isKeyWindow as false in
  // resignKeyWindow.
  keyHistory_.erase(std::remove_if(keyHistory_.begin(), keyHistory_.end(),
                                   [&](const std::weak_ptr<Window>& w) {
                                     auto p = w.lock();
                                     return !p || p == window;
                                   }),
                    keyHistory_.end());
  keyHistory_.push_back(window);
  if (old) {
    old->resignKeyWindow();
    post("UIWindowDidResignKeyNotification", old);
  }
  window->becomeKeyWindow();
  post("UIWindowDidBecomeKeyNotification", window);
}

void WindowRegistry::windowHidden(Window* window) {
  bool wasKey = false;
  if (!keyHistory_.empty()) {
    auto last = keyHistory_.back().lock();
    // Must be worked out before the erase below removes that entry.
    wasKey = !last || last.get() == window;
  }
  std::shared_ptr<Window> leaving;
  keyHistory_.erase(std::remove_if(keyHistory_.begin(), keyHistory_.end(),
                                   [&](const std::weak_ptr<Window>& w) {
                                     auto p = w.lock();
                                     if (p && p.get() == window) leaving = p;
                                     return !p || p.get() == window || p->isHidden();
                                   }),
                    keyHistory_.end());
  // With history [A, B, C], hiding A stops here and C stays key; hiding C goes on and B becomes
  // key.
  if (!wasKey) return;
  // Null for a window being destroyed, which therefore gets no resign call or notification.
  if (leaving) {
    leaving->resignKeyWindow();
    post("UIWindowDidResignKeyNotification", leaving);
  }
  if (auto next = keyWindow()) {
    next->becomeKeyWindow();
    post("UIWindowDidBecomeKeyNotification", next);
  }
}

void WindowRegistry::reset() {
  windows_.clear();
  keyHistory_.clear();
}

}  // namespace ui
