#pragma once
// For the tests of the price views and detail cards: a key window on a virtual clock, for the
// tests that touch or animate. Header only, for test programs.

#include <memory>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::PriceInfoTestSupport {

struct Screen {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  Screen() {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  ~Screen() {
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
};

}  // namespace yrk::PriceInfoTestSupport
