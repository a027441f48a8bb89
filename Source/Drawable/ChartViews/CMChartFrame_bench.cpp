// One K-line frame painted headless: 750 x 400 points at scale 2 (and a phone screen, 375 x 667), the MA legend, the candles with
// four moving averages, the volume and MACD panes, every axis with its labels; and one time-share
// frame of the same size (the price line with its gradient fill, the average line, both label
// columns) showing the last day of the held minutes. The panes range and lay out the visible
// items only, so a frame costs the same over 1,000 or 100,000 held bars.
#include <benchmark/benchmark.h>

#include "Graphics/Context.h"
#include "testing/CMChartFixtures.h"

namespace yrk {
namespace {

constexpr gfx::Size kFrameSize{750, 400};
constexpr gfx::Size kPhoneSize{375, 667};

// Paints `root` over the dark background once per iteration, at scale 2.
void paintFrames(benchmark::State& state, YRKViewRootContainer& root, const YRKDataProviderContext& context,
                 gfx::Size size = kFrameSize) {
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  for (auto _ : state) {
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    root.drawRectWithContext(bounds, ctx);
    ctx.flush();
  }
  state.counters["visible_bars"] = double(context.toIndex() - context.fromIndex() + 1);
}

// The floor: the same surface filled and flushed with nothing drawn on it.
void BM_EmptyFrame(benchmark::State& state) {
  YRKViewRootContainer root(gfx::Rect{{0, 0}, kFrameSize});
  YRKDataProviderContext context;
  paintFrames(state, root, context);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_KLineFrame(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kFrameSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  paintFrames(state, *set.root, *set.context);
}
BENCHMARK(BM_KLineFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TimeShareFrame(benchmark::State& state) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane =
      test::makeMinutePane(kFrameSize, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  paintFrames(state, *pane.root, *pane.context);
}
BENCHMARK(BM_TimeShareFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same two frames filling a phone screen.
void BM_KLineFramePhone(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kPhoneSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  paintFrames(state, *set.root, *set.context, kPhoneSize);
}
BENCHMARK(BM_KLineFramePhone)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TimeShareFramePhone(benchmark::State& state) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane =
      test::makeMinutePane(kPhoneSize, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  paintFrames(state, *pane.root, *pane.context, kPhoneSize);
}
BENCHMARK(BM_TimeShareFramePhone)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yrk
