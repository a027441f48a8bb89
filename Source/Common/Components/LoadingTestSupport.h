#pragma once
// Test fixture shared by the label, status-view and loading-strip tests: a shown window on a
// virtual clock, with the ui::test driver.

#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::test {

class LoadingWindowTest : public ::testing::Test {
 protected:
  explicit LoadingWindowTest(gfx::Size size = {320, 480}) : size_(size) {}
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{{0, 0}, size_});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;

 private:
  gfx::Size size_;
};

}  // namespace yrk::test
