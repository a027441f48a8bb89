#pragma once
// For tests that touch or animate views: a key window on a virtual clock, with the test driver,
// torn down with its pending work and event state. Header only, for test programs.

#include <memory>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::test {

struct KeyWindowScreen {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  KeyWindowScreen() {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  ~KeyWindowScreen() {
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  KeyWindowScreen(const KeyWindowScreen&) = delete;
  KeyWindowScreen& operator=(const KeyWindowScreen&) = delete;
};

}  // namespace yrk::test
