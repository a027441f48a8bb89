#pragma once
// Two small windows on the status bar, above the application's window.
//
// FloatNotificationWindow: a dark translucent strip (black at 90 %, radius 3), 1.5 status bars
// thick, that slides in over 0.6 s along the edge where the status bar is and shows one line of
// white text (line breaks become spaces) in the system font of `fontsize`. It hides itself 5 s
// after the last text was shown (a one-shot timer on the main run loop; a timer that is no
// longer the remembered one does nothing), animated back out of the screen. A touch ending on
// the strip hides it at once and tells the delegate floatNotificationWindowClick with the
// `userInfo` the owner attached.
//
// Geometry: S and L are the screen's shorter and longer side (whole points), s the status bar's
// thickness (20), T = 1.5 s. Orientations count as the status bar's, which turns with the key
// window's interface (not with the device): 1 portrait (strip along the top), 2 upside down
// (bottom), 3 bar along the right edge, 4 along the left edge; see startFrame / endFrame.
//
// StatusBarWindow: a clear window over the status bar (along whichever edge the interface puts
// it), one level above it, that tells its delegate statusBarWindowClick when a tap is recognised
// on it.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/Window.h"

namespace yrk {

class FloatNotificationWindow;
class StatusBarWindow;

class FloatNotificationWindowOperation {
 public:
  virtual ~FloatNotificationWindowOperation() = default;
  virtual void floatNotificationWindowClick(FloatNotificationWindow& window, const fnd::Value& userInfo) {}
};

class FloatNotificationWindow : public ui::Window {
  FND_CLASS(FloatNotificationWindow)

 public:
  static constexpr double kStatusBarThickness = 20;
  static constexpr double kHideDelay = 5;
  static constexpr double kSlideDuration = 0.6;

  explicit FloatNotificationWindow(const gfx::Rect& frame = {});

  // Does nothing without a text or with `show` false.
  void showFloatAlertView(const std::optional<std::string>& text, bool show);
  void hiddenFloatAlertView(bool animated);
  void resetFloatWindowFrame(int64_t orientation);
  void showFloatView(const gfx::Rect& frame, bool animated);
  static gfx::AffineTransform transformForOrientation(ui::View& view, int64_t orientation);

  // The strip's place outside the screen, and on it, for a status bar orientation.
  static gfx::Rect startFrame(int64_t orientation);
  static gfx::Rect endFrame(int64_t orientation);
  // The current status bar orientation (1 to 4).
  static int64_t statusBarOrientation();

  const std::optional<std::string>& tipInfo() const { return tipInfo_; }
  int64_t fontsize() const { return fontsize_; }
  void setFontsize(int64_t size) { fontsize_ = size; setNeedsDisplay(); }
  std::shared_ptr<fnd::Timer> timer() const { return timer_.lock(); }
  bool isShow() const { return isShow_; }
  const fnd::Value& userInfo() const { return userInfo_; }
  void setUserInfo(fnd::Value info) { userInfo_ = std::move(info); }
  std::shared_ptr<FloatNotificationWindowOperation> notifDelegate() const { return notifDelegate_.lock(); }
  void setNotifDelegate(std::weak_ptr<FloatNotificationWindowOperation> d) { notifDelegate_ = std::move(d); }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  void restartHideTimer();
  // Sets the strip's frame as seen on the screen, whatever its turn.
  void place(const gfx::Rect& frame);

  std::optional<std::string> tipInfo_;
  int64_t fontsize_ = 12;
  std::weak_ptr<fnd::Timer> timer_;
  bool isShow_ = false;
  fnd::Value userInfo_;
  std::weak_ptr<FloatNotificationWindowOperation> notifDelegate_;
};

class StatusBarWindowDelegate {
 public:
  virtual ~StatusBarWindowDelegate() = default;
  virtual void statusBarWindowClick(StatusBarWindow& window) {}
};

class StatusBarWindow : public ui::Window {
  FND_CLASS(StatusBarWindow)

 public:
  // Shown at once over the status bar.
  static std::shared_ptr<StatusBarWindow> statusBarWindow();
  explicit StatusBarWindow(const gfx::Rect& frame);

  std::shared_ptr<StatusBarWindowDelegate> statusBarDelegate() const { return statusBarDelegate_.lock(); }
  void setStatusBarDelegate(std::weak_ptr<StatusBarWindowDelegate> d) { statusBarDelegate_ = std::move(d); }
  const ui::ViewPtr& iconImage() const { return iconImage_; }
  void setIconImage(ui::ViewPtr v) { iconImage_ = std::move(v); }
  const ui::ViewPtr& textLabel() const { return textLabel_; }
  void setTextLabel(ui::ViewPtr v) { textLabel_ = std::move(v); }
  uint64_t clickCount() const { return clickCount_; }
  void setClickCount(uint64_t n) { clickCount_ = n; }

 private:
  std::weak_ptr<StatusBarWindowDelegate> statusBarDelegate_;
  ui::ViewPtr iconImage_;
  ui::ViewPtr textLabel_;
  uint64_t clickCount_ = 0;
};

}  // namespace yrk
