// One chart frame painted headless on one core, as a phone screen shows it: 375 x 667 points at
// scale 2. The K-line frame: the MA legend, the candles with four moving averages, the volume and
// MACD panes, every axis with its labels. The time-share frame: the price line with its gradient
// fill, the average line, both label columns, showing the last day of the held minutes. The panes
// range and lay out the visible items only, so a frame costs the same over 1,000 or 100,000 held
// bars. An iteration is the frame alone: the background filled, the panes drawn, the surface
// flushed; the panes, their items and the pass over them are made once, before.
//
// The same frames in landscape (750 x 400 points at scale 2) follow, for comparison.
//
// The page frames go the way a page's chart view is shown: the view is marked for display, its
// layer draws the panes into its backing store and the layer is rendered over the background.
// Argument 0 keeps the drawing as a recording replayed by the render, argument 1 as a bitmap the
// panes paint straight into (the chart views' backing store).
#include <benchmark/benchmark.h>

#include <functional>

#include "Graphics/Context.h"
#include "UIKit/BackingStore.h"
#include "UIKit/Layer.h"
#include "UIKit/Render.h"
#include "testing/CMChartFixtures.h"

namespace yrk {
namespace chart_frame_bench_detail {

constexpr gfx::Size kPhoneSize{375, 667};
constexpr gfx::Size kLandscapeSize{750, 400};

// Paints `root` over the dark background once per iteration, at scale 2.
void paintFrames(benchmark::State& state, YRKViewRootContainer& root, const YRKDataProviderContext& context,
                 gfx::Size size) {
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

void kLineFrames(benchmark::State& state, gfx::Size size) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(size, size_t(state.range(0)), 2024, {CMIndicatorPane::VOL, CMIndicatorPane::MACD},
                                    80);
  paintFrames(state, *set.root, *set.context, size);
}

void timeShareFrames(benchmark::State& state, gfx::Size size) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane = test::makeMinutePane(size, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  paintFrames(state, *pane.root, *pane.context, size);
}

// The chart view's frame through its layer, as the page shows it (see the top of this file).
void paintPageFrames(benchmark::State& state, YRKViewRootContainer& root, gfx::Size size) {
  root.layer()->setContentsScale(2);
  ui::setBackingStoreKind(*root.layer(), state.range(1) ? ui::BackingStoreKind::Bitmap : ui::BackingStoreKind::Recording);
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  for (auto _ : state) {
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    root.setNeedsDisplay();
    ui::renderView(root, ctx);
    ctx.flush();
  }
}

void BM_KLinePageFrame(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kPhoneSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  paintPageFrames(state, *set.root, kPhoneSize);
}
BENCHMARK(BM_KLinePageFrame)->ArgsProduct({{1000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_TimeSharePageFrame(benchmark::State& state) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane = test::makeMinutePane(kPhoneSize, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  paintPageFrames(state, *pane.root, kPhoneSize);
}
BENCHMARK(BM_TimeSharePageFrame)->ArgsProduct({{1000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The floor: the same surface filled and flushed with nothing drawn on it.
void BM_EmptyFrame(benchmark::State& state) {
  YRKViewRootContainer root(gfx::Rect{{0, 0}, kPhoneSize});
  YRKDataProviderContext context;
  paintFrames(state, root, context, kPhoneSize);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// Frames that move by one item each, over 64 positions (a scroll, or a day that goes on):
// no curve comes again while the strokes kept for repaints would still hold it, so every stroke
// is worked out, as in the first frame after new data.
constexpr int kScrollPositions = 64;

void paintScrollingFrames(benchmark::State& state, YRKViewRootContainer& root, gfx::Size size,
                          const std::function<void(int)>& moveTo) {
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  int frame = 0;
  for (auto _ : state) {
    moveTo(frame++ % kScrollPositions);
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    root.drawRectWithContext(bounds, ctx);
    ctx.flush();
  }
}

void BM_KLineScrollFrame(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kPhoneSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  // The fixture's plotting rectangle, its right end on the newest bar.
  const gfx::Rect plot{50, 0, kPhoneSize.width - 54, kPhoneSize.height};
  YRKDataProviderContext& context = *set.context;
  const double start = context.startLocation(), pitch = context.itemWidth() + context.itemPadding();
  const auto count = int64_t(set.items.size());
  paintScrollingFrames(state, *set.root, kPhoneSize, [&](int k) {
    context.setStartLocation(start + pitch * k);
    context.calculateFromAndToIndexWithRect(plot, count);
  });
}
BENCHMARK(BM_KLineScrollFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TimeShareScrollFrame(benchmark::State& state) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane = test::makeMinutePane(kPhoneSize, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  YRKDataProviderContext& context = *pane.context;
  const int64_t from = context.fromIndex(), to = context.toIndex();
  const double width = context.itemWidth();
  paintScrollingFrames(state, *pane.root, kPhoneSize, [&](int k) {
    context.setStartLocation(-double(from - k) * width);
    context.setFromIndex(from - k);
    context.setToIndex(to - k);
  });
}
BENCHMARK(BM_TimeShareScrollFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_KLineFrame(benchmark::State& state) { kLineFrames(state, kPhoneSize); }
BENCHMARK(BM_KLineFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TimeShareFrame(benchmark::State& state) { timeShareFrames(state, kPhoneSize); }
BENCHMARK(BM_TimeShareFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_KLineFrameLandscape(benchmark::State& state) { kLineFrames(state, kLandscapeSize); }
BENCHMARK(BM_KLineFrameLandscape)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TimeShareFrameLandscape(benchmark::State& state) { timeShareFrames(state, kLandscapeSize); }
BENCHMARK(BM_TimeShareFrameLandscape)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace chart_frame_bench_detail
}  // namespace yrk
