#pragma once
// Test fixture of the pop-up tests: a shown 320 x 480 key window (also the screen) on a virtual
// clock, with the ui::test driver, and helpers to find a window's direct subview by tag.

#include <gtest/gtest.h>

#include <memory>

#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::test {

class PopUpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSize_ = ui::Screen::main().bounds().size;
    savedScale_ = ui::Screen::main().scale();
    ui::Screen::setMetrics({320, 480}, 1);
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 480});
    window->makeKeyAndVisible();
    page = std::make_shared<ui::View>(window->bounds());
    window->addSubview(page);
  }
  void TearDown() override {
    page.reset();
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize_, savedScale_);
  }

  // The window's first direct subview with `tag`, or null.
  ui::ViewPtr windowSubview(int64_t tag) const {
    for (const auto& v : window->subviews())
      if (v->tag() == tag) return v;
    return nullptr;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::View> page;

 private:
  gfx::Size savedSize_;
  double savedScale_ = 1;
};

// A small picture for icons: a filled square of `color`.
inline gfx::Image squareIcon(gfx::Color color, double side = 20) {
  gfx::Context ctx({side, side}, 2);
  ctx.setFillColor(color);
  ctx.fillRect({2, 2, side - 4, side - 4});
  return ctx.makeImage();
}

}  // namespace yrk::test
