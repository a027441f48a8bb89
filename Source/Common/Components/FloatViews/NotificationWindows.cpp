#include "NotificationWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/ViewController.h"
#include "UIView+Util.h"

namespace yrk {

namespace notification_windows_detail {

struct ScreenSides {
  double shorter, longer;
};

ScreenSides screenSides() {
  const gfx::Size size = ui::Screen::main().bounds().size;
  return {std::trunc(std::min(size.width, size.height)), std::trunc(std::max(size.width, size.height))};
}

double stripThickness() { return 1.5 * FloatNotificationWindow::kStatusBarThickness; }

// The status bar's frame in portrait screen points: along the edge the turned interface puts it.
gfx::Rect statusBarFrame() {
  const auto [shorter, longer] = screenSides();
  const double s = FloatNotificationWindow::kStatusBarThickness;
  switch (FloatNotificationWindow::statusBarOrientation()) {
    case 2: return {0, longer - s, shorter, s};
    case 3: return {shorter - s, 0, s, longer};
    case 4: return {0, 0, s, longer};
    default: return {0, 0, shorter, s};
  }
}

// Every line break becomes one space; a CR LF pair is one break, not two.
std::string oneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += c == '\n' || c == '\r' ? ' ' : c;
  }
  return line;
}

}  // namespace notification_windows_detail

FloatNotificationWindow::FloatNotificationWindow(const gfx::Rect& frame) : ui::Window(frame) {
  setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  setMultipleTouchEnabled(true);
  setBackgroundColor(gfx::Color::black().withAlpha(0.9));
  setOpaque(false);
  UIView_Util::setCornerRadius(*this, 3);
  setAlpha(1);
  setWindowLevel(ui::WindowLevel::StatusBar + 1);
  ui::Window::setHidden(true);
}

int64_t FloatNotificationWindow::statusBarOrientation() {
  // The status bar turns with the key window's interface, not with the device: a page that
  // keeps to portrait keeps the bar on top however the phone is held.
  auto window = ui::WindowRegistry::shared().keyWindow();
  const auto o = window ? int64_t(ui::interfaceOrientation(*window)) : int64_t(1);
  return o >= 1 && o <= 4 ? o : 1;
}

gfx::Rect FloatNotificationWindow::startFrame(int64_t orientation) {
  const auto [s, l] = notification_windows_detail::screenSides();
  const double t = notification_windows_detail::stripThickness();
  switch (orientation) {
    case 2: return {0, l, s, t};
    case 3: return {s, 0, t, l};
    case 4: return {-t, 0, t, l};
    default: return {0, -t, s, t};
  }
}

gfx::Rect FloatNotificationWindow::endFrame(int64_t orientation) {
  const auto [s, l] = notification_windows_detail::screenSides();
  const double t = notification_windows_detail::stripThickness();
  switch (orientation) {
    case 2: return {0, l - t, s, t};
    case 3: return {s - t, 0, t, l};
    case 4: return {0, 0, t, l};
    default: return {0, 0, s, t};
  }
}

gfx::AffineTransform FloatNotificationWindow::transformForOrientation(ui::View& view, int64_t orientation) {
  view.setTransform(gfx::AffineTransform::identity());
  switch (orientation) {
    case 2: return gfx::AffineTransform::rotation(M_PI);
    case 3: return gfx::AffineTransform::rotation(M_PI / 2);
    case 4: return gfx::AffineTransform::rotation(-M_PI / 2);
    default: return gfx::AffineTransform::identity();
  }
}

void FloatNotificationWindow::showFloatAlertView(const std::optional<std::string>& text, bool show) {
  if (!text || !show) return;
  setUserInteractionEnabled(true);
  const int64_t orientation = statusBarOrientation();
  setTransform(transformForOrientation(*this, orientation));
  tipInfo_ = notification_windows_detail::oneLine(*text);
  setNeedsDisplay();
  resetFloatWindowFrame(orientation);
  ui::Window::setHidden(false);
  restartHideTimer();
}

// The 5 seconds start again with each text shown rather than with each drawing pass, so that a
// redraw for any other reason (a new font size, a theme change) does not keep the strip up.
void FloatNotificationWindow::restartHideTimer() {
  std::weak_ptr<FloatNotificationWindow> weak = std::static_pointer_cast<FloatNotificationWindow>(shared_from_this());
  auto timer = fnd::Timer::scheduledTimer(kHideDelay, false, [weak](fnd::Timer& fired) {
    auto self = weak.lock();
    if (!self || self->timer_.lock().get() != &fired) return;
    self->hiddenFloatAlertView(true);
  });
  if (auto previous = timer_.lock()) previous->invalidate();
  timer_ = timer;
}

void FloatNotificationWindow::resetFloatWindowFrame(int64_t orientation) {
  const bool wasShown = isShow_;
  if (!wasShown) ui::View::performWithoutAnimation([&] { place(startFrame(orientation)); });
  isShow_ = true;
  showFloatView(endFrame(orientation), !wasShown);
}

void FloatNotificationWindow::showFloatView(const gfx::Rect& frame, bool animated) {
  if (!animated) {
    place(frame);
    return;
  }
  std::weak_ptr<FloatNotificationWindow> weak = std::static_pointer_cast<FloatNotificationWindow>(shared_from_this());
  ui::View::animate(kSlideDuration, [weak, frame] {
    if (auto v = weak.lock()) v->place(frame);
  });
}

void FloatNotificationWindow::hiddenFloatAlertView(bool animated) {
  setUserInteractionEnabled(false);
  if (auto t = timer_.lock()) t->invalidate();
  timer_.reset();
  if (!isShow_) {
    ui::Window::setHidden(true);
    return;
  }
  isShow_ = false;
  const gfx::Rect out = startFrame(statusBarOrientation());
  if (!animated) {
    place(out);
    ui::Window::setHidden(true);
    return;
  }
  // The slide-out is shown; the window hides when it is over, unless it was shown again.
  std::weak_ptr<FloatNotificationWindow> weak = std::static_pointer_cast<FloatNotificationWindow>(shared_from_this());
  ui::View::animate(kSlideDuration, [weak, out] {
    if (auto v = weak.lock()) v->place(out);
  }, [weak](bool) {
    if (auto v = weak.lock(); v && !v->isShow_) v->ui::Window::setHidden(true);
  });
}

void FloatNotificationWindow::place(const gfx::Rect& frame) {
  // The strip is turned with the status bar, so the frame along a side edge is its turned
  // bounds: a quarter turn swaps the bounds' sides; the centre places it.
  const gfx::AffineTransform& t = transform();
  const bool quarterTurn = std::abs(t.b) > 0.5;
  setBounds({0, 0, quarterTurn ? frame.height() : frame.width(), quarterTurn ? frame.width() : frame.height()});
  setCenter({frame.x() + frame.width() / 2, frame.y() + frame.height() / 2});
}

void FloatNotificationWindow::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (!tipInfo_) return;
  const gfx::Font font = gfx::Font::systemFont(double(fontsize_));
  const gfx::Size size = gfx::measureText(*tipInfo_, font, bounds().size);
  gfx::drawText(ctx, *tipInfo_, {0, 0, size.width, size.height}, font, gfx::Color::white());
}

void FloatNotificationWindow::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::Window::touchesEnded(touches, event);
  auto keep = shared_from_this();
  hiddenFloatAlertView(false);
  if (auto d = notifDelegate()) d->floatNotificationWindowClick(*this, userInfo_);
}

// --- StatusBarWindow

StatusBarWindow::StatusBarWindow(const gfx::Rect& frame) : ui::Window(frame) {
  setWindowLevel(ui::WindowLevel::StatusBar + 1);
  setBackgroundColor(gfx::Color::clear());
  setUserInteractionEnabled(true);
}

std::shared_ptr<StatusBarWindow> StatusBarWindow::statusBarWindow() {
  auto window = std::make_shared<StatusBarWindow>(notification_windows_detail::statusBarFrame());
  std::weak_ptr<StatusBarWindow> weak = window;
  auto tap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
      [weak](ui::GestureRecognizer& r) {
        auto self = weak.lock();
        if (!self || r.state() != ui::GestureRecognizerState::Recognized) return;
        if (auto d = self->statusBarDelegate()) d->statusBarWindowClick(*self);
      });
  ui::addGestureRecognizer(*window, tap);
  window->setHidden(false);
  return window;
}

}  // namespace yrk
