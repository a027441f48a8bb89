// One K-line frame painted headless: 750 x 400 points at scale 2, the MA legend, the candles with
// four moving averages, the volume and MACD panes, every axis with its labels; and one time-share
// frame of the same size (the price line with its gradient fill, the average line, both label
// columns) showing the last day of the held minutes. The panes range and lay out the visible
// items only, so a frame costs the same over 1,000 or 100,000 held bars.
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

void BM_TimeShareFrame(benchmark::State& state) {
  const gfx::Size size{750, 400};
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane = test::makeMinutePane(size, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  for (auto _ : state) {
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    pane.root->drawRectWithContext(bounds, ctx);
    ctx.flush();
  }
  state.counters["visible_bars"] = double(pane.context->toIndex() - pane.context->fromIndex() + 1);
}
BENCHMARK(BM_TimeShareFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yrk
