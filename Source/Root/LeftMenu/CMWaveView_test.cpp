// One wave of the left menu's background: the band above y = A · sin(x · π / P + ofsX) + ofsY
// is tinted white at alpha 0.1, the rest stays clear (A = 13, P = 180 on a 375-point screen).
#include "CMWaveView.h"

#include <gtest/gtest.h>

#include "UIKit/Render.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace CMWaveView_test {

TEST(CMWaveView, TintsTheBandAboveTheSineLine) {
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  ui::Screen::setMetrics({375, 667}, 1);
  CMWaveView wave({0, 0, 375, 200});
  EXPECT_DOUBLE_EQ(wave.amplitude(), 13);
  wave.setOfsY(100);
  wave.setOfsX(0);
  const gfx::Image image = ui::renderToImage(wave, 1);
  auto tinted = [&](int x, int y) { return image.colorAt(x, y).a > 0.05; };
  struct Case {
    int x;
    int lineY;  // where the line runs at x
  };
  // x = 0: the base line; x = P / 2 = 90: the crest, 13 below it; x = 3P / 2 = 270: 13 above it.
  for (const Case c : {Case{1, 100}, Case{90, 113}, Case{270, 87}}) {
    EXPECT_TRUE(tinted(c.x, c.lineY - 4)) << "above the line at x " << c.x;
    EXPECT_FALSE(tinted(c.x, c.lineY + 4)) << "below the line at x " << c.x;
  }
  EXPECT_NEAR(image.colorAt(40, 10).a, 0.1, 0.02);
  ui::Screen::setMetrics(savedSize, savedScale);
}

}  // namespace CMWaveView_test
}  // namespace yrk
