// One K-line frame painted headless: 750 x 400 points at scale 2, the MA legend, the candles with
// four moving averages, the volume and MACD panes, every axis with its labels. The panes range
// and lay out the visible items only, so a frame costs the same over 1,000 or 100,000 held bars.
#include <benchmark/benchmark.h>

#include "Graphics/Context.h"
#include "testing/CMChartFixtures.h"

namespace yrk {
namespace {

void BM_KLineFrame(benchmark::State& state) {
  using test::CMIndicatorPane;
  const gfx::Size size{750, 400};
  auto set = test::makeKLinePaneSet(size, size_t(state.range(0)), 2024, {CMIndicatorPane::VOL, CMIndicatorPane::MACD},
                                    80);
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  for (auto _ : state) {
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    set.root->drawRectWithContext(bounds, ctx);
    ctx.flush();
  }
  state.counters["visible_bars"] = double(set.context->toIndex() - set.context->fromIndex() + 1);
}
BENCHMARK(BM_KLineFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yrk
