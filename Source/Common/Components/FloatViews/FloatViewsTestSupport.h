#pragma once
// Test fixture of the floating views: a shown window on a virtual clock (the loading tests'
// fixture) on a screen of the given size, put back as it was afterwards, since the floating
// views place themselves by the screen.

#include "LoadingTestSupport.h"
#include "UIKit/Screen.h"

namespace yrk::test {

class ScreenWindowTest : public LoadingWindowTest {
 protected:
  explicit ScreenWindowTest(gfx::Size size = {375, 667}) : LoadingWindowTest(size), size_(size) {}
  void SetUp() override {
    ui::Screen::setMetrics(size_, 2);
    LoadingWindowTest::SetUp();
  }
  void TearDown() override {
    LoadingWindowTest::TearDown();
    ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
    ui::Screen::setMetrics(saved_.size, savedScale_);
  }

 private:
  gfx::Size size_;
  gfx::Rect saved_ = ui::Screen::main().bounds();
  double savedScale_ = ui::Screen::main().scale();
};

}  // namespace yrk::test
