// One frame of the index marquee on one core: the title bar's step to its next index (display
// step, then the strip drawn into a 2x picture of 255 x 33 points), and a frame of the sliding
// text entry of the single-line strip (the clock moves 1/60 s, the strip is drawn).
#include <benchmark/benchmark.h>

#include "CMMarqueeView.h"
#include "Foundation/Clock.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"

#include "testing/MarqueeQuoteItems.h"

namespace yrk {
namespace CMMarqueeView_bench {

using test::marqueeQuote;

void TitleBarStepFrame(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  auto view = std::make_shared<CMMarqueeView>(gfx::Rect{0, 0, 255, 33});
  view->setViewType(2);
  view->setInterval(5);
  view->setMarqueeDatas({fnd::Value(marqueeQuote("SH000001", "上证指数", 320050, 318000)),
                         fnd::Value(marqueeQuote("SZ399001", "深证成指", 1003210, 1012000)),
                         fnd::Value(marqueeQuote("SZ399006", "创业板指", 198000, 198000))});
  for (auto _ : state) {
    view->marqueeActionTimer();
    benchmark::DoNotOptimize(ui::renderToImage(*view, 2));
  }
}
BENCHMARK(TitleBarStepFrame)->Unit(benchmark::kMicrosecond);

void SlidingTextFrame(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto view = std::make_shared<CMMarqueeView>(gfx::Rect{0, 0, 355, 30});
  view->setViewType(0);
  view->setInterval(5);
  view->setMarqueeDatas({fnd::Value::dictionary(
      {{CMMarqueeView::kTitleKey, "港股通额度今日余额充足，南北向资金持续净流入，点击查看详情与历史走势"}})});
  view->marqueeAction();
  for (auto _ : state) {
    clock.clock().advance(1.0 / 60);
    benchmark::DoNotOptimize(ui::renderToImage(*view, 2));
  }
}
BENCHMARK(SlidingTextFrame)->Unit(benchmark::kMicrosecond);

}  // namespace CMMarqueeView_bench
}  // namespace yrk
