#pragma once
// WidgetHost: what the system's widget view does for the widget, on this platform. It gives the
// widget's page a window as wide as the screen (375 points) and as high as the page's preferred
// height, with the dark backdrop the system draws behind widgets, and asks the page for an
// update every `updateInterval` seconds (on the main run loop's clock). After each update it
// fits the window to the page's preferred height and tells `updated` what the page answered.
//
// Main thread only.

#include <functional>
#include <memory>

#include "Foundation/Timer.h"
#include "TodayViewController.h"
#include "UIKit/Window.h"

namespace yrk {

class WidgetHost {
 public:
  // The backdrop behind the widget.
  static constexpr gfx::Color kBackdrop = gfx::Color::fromRGB(28, 28, 30);

  struct Options {
    double updateInterval = 5;
    std::function<void(WidgetUpdateResult)> updated;
  };

  WidgetHost(std::shared_ptr<TodayViewController> page, Options options);
  ~WidgetHost();
  WidgetHost(const WidgetHost&) = delete;
  WidgetHost& operator=(const WidgetHost&) = delete;

  // Shows the page (its first load starts its request) and starts the updates.
  void start();
  void stop();
  // Asks for one update now.
  void update();

  const std::shared_ptr<ui::Window>& window() const { return window_; }
  const std::shared_ptr<TodayViewController>& page() const { return page_; }
  // Fits the window and the page to the page's preferred size.
  void fit();

 private:
  std::shared_ptr<TodayViewController> page_;
  Options options_;
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace yrk
