// A ball tap on a double colour ball compound of 20 reds and 2 blues: the row's selection stored,
// the notes recounted (C(20, 6) x 2 = 77,520), the bet bar's texts set and the red row redrawn.
// The figure to keep is one whole tap, which must fit in one 8 ms frame.

#include <benchmark/benchmark.h>

#include "Foundation/Clock.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Window.h"
#include "YRKLTDigitalPages.h"

namespace YRKLTDigitalPages_bench {

void BM_DoubleColorBallTapOnTwentyRedCompound(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = yrk::CMViewController::create<yrk::YRKLTDoubleColorBallViewConTroller>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  auto reds = page->ballCell(0);
  reds->setFrame({0, 0, 375, yrk::YRKLTDigitalBallCell::heightFor(page->ballInfoArray()[0], true)});
  for (int i = 0; i < 20; ++i) reds->toggle(i);
  page->ballCell(1)->toggle(0);
  page->ballCell(1)->toggle(1);
  for (auto _ : state) {
    reds->toggle(20);  // the 21st red on, then off again on the next pass
    benchmark::DoNotOptimize(page->lotteryTotal());
    gfx::Image frame = ui::renderToImage(*reds, 2);
    benchmark::DoNotOptimize(frame);
  }
  ui::setRootViewController(*window, nullptr);
}
BENCHMARK(BM_DoubleColorBallTapOnTwentyRedCompound)->Unit(benchmark::kMicrosecond);

}  // namespace YRKLTDigitalPages_bench
