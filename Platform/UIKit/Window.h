#pragma once
// ui::Window: the root view of a tree shown on the screen, with a level (windows of a higher
// level are in front), and the key window (the one that takes keyboard focus).
//
// A window starts hidden, with the screen's bounds unless a frame is given; makeKeyAndVisible
// shows it and makes it key. Windows are kept by whoever made them (the registry only knows
// them weakly). Becoming and leaving the key window calls becomeKeyWindow / resignKeyWindow
// and posts "UIWindowDidBecomeKeyNotification" / "UIWindowDidResignKeyNotification"; showing and
// hiding post "UIWindowDidBecomeVisibleNotification" / "UIWindowDidBecomeHiddenNotification"
// (object: the window) on the default notification centre. When the key window is hidden or
// destroyed, the window that was key before it (and is still visible) becomes key again.

#include <memory>
#include <vector>

#include "UIKit/View.h"

namespace ui {

struct WindowLevel {
  static constexpr double Normal = 0;
  static constexpr double StatusBar = 1000;
  static constexpr double Alert = 2000;
};

class Window;
// Makes the window turn with the device (see rotateWindow); done when a window is first shown.
void followDeviceOrientation(const std::shared_ptr<Window>& window);

class Window : public View {
  FND_CLASS(Window)

 public:
  // A window over the whole screen.
  Window();
  explicit Window(const gfx::Rect& frame);
  ~Window() override;

  double windowLevel() const { return level_; }
  void setWindowLevel(double level) { level_ = level; }

  void makeKeyAndVisible();
  void makeKeyWindow();
  bool isKeyWindow() const;
  virtual void becomeKeyWindow() {}
  virtual void resignKeyWindow() {}

  void setHidden(bool hidden) override;

  // The view that has keyboard focus in this window (null when none).
  std::shared_ptr<Responder> firstResponder() const { return firstResponder_.lock(); }

 private:
  friend class View;
  friend class WindowRegistry;

  std::shared_ptr<Window> selfWindow() const;
  void setFirstResponder(const std::shared_ptr<Responder>& r) { firstResponder_ = r; }
  // The subtree of `view` leaves this window: it loses the focus if it has it.
  void subtreeWillLeave(const View* view);

  double level_ = WindowLevel::Normal;
  std::weak_ptr<Responder> firstResponder_;
};

// The windows known to the application (those made visible or key at least once), and the key
// window. Main thread only.
class WindowRegistry {
 public:
  static WindowRegistry& shared();

  // Alive windows, back to front: by level, then in the order they were first shown.
  std::vector<std::shared_ptr<Window>> windows() const;
  // The same, without hidden windows.
  std::vector<std::shared_ptr<Window>> visibleWindows() const;
  std::shared_ptr<Window> keyWindow() const;
  // Forgets every window and the key window (tests).
  void reset();

 private:
  friend class Window;

  void add(const std::shared_ptr<Window>& window);
  void makeKey(const std::shared_ptr<Window>& window);
  void windowHidden(Window* window);
  void prune() const;

  mutable std::vector<std::weak_ptr<Window>> windows_;
  mutable std::vector<std::weak_ptr<Window>> keyHistory_;  // last is the key window
};

}  // namespace ui
