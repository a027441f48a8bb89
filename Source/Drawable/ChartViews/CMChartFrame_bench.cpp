// One chart frame painted headless on one core, as a phone screen shows it: 375 x 667 points at
// scale 2. The K-line frame: the MA legend, the candles with four moving averages, the volume and
// MACD panes, every axis with its labels. The time-share frame: the price line with its gradient
// fill, the average line, both label columns, showing the last day of the held minutes. The panes
// range and lay out the visible items only, so a frame costs the same over 1,000 or 100,000 held
// bars. An iteration is the frame alone: the background filled, the panes drawn, the surface
// flushed; the panes, their items and the pass over them are made once, before. Every frame
// after the first repaints the same chart (as a moving cursor or a display request does), so its
// curves and areas are painted from the coverage the thin-line rasteriser kept for them
// (Graphics/ThinRaster.h); the scroll frames below move the chart by one item a frame, so that
// every stroke is worked out, as in the first frame after new data.
//
// The same frames in landscape (750 x 400 points at scale 2) follow, for comparison.
//
// Figures of 2026-12-20, plain build (g++, RelWithDebInfo), pinned to one core (taskset -c 9),
// medians of 5 repetitions, two rounds run interleaved with the frame benchmark of commit
// fb68ef0 (before the thin-line rasteriser) built the same way: baseline, current, baseline,
// current. That benchmark painted 750 x 400 points at scale 2 (126 bars shown), as the landscape
// frames here do; the machine's speed drifts, so only ratios within a round count.
//
//                              round 1                     round 2
//                              baseline  current  ratio    baseline  current  ratio
//   K-line, 1,000 bars          11.8     2.37     0.20      11.7     2.37     0.20
//   K-line, 100,000 bars        11.6     2.50     0.22      11.1     2.16     0.19
//   K-line landscape, 1,000     11.8     2.93     0.25      11.7     4.11     0.35
//   K-line landscape, 100,000   11.6     3.14     0.27      11.1     4.15     0.37
//   K-line scroll, 1,000        11.8     4.35     0.37      11.7     3.57     0.31
//   time-share, 1,000            8.21    1.74     0.21       8.62    1.85     0.21
//   time-share, 100,000          8.33    1.70     0.20       6.46    1.73     0.27
//   time-share landscape, 1,000  8.21    1.48     0.18       8.62    1.38     0.16
//   time-share scroll, 1,000     8.21    5.07     0.62       8.62    3.92     0.45
//   empty frame                  0.316   0.293              0.331    0.250
// (ms a frame.) Against this build's empty frame of the same round: the K-line frame 8.1 and 9.5
// times it, the time-share frame 5.9 and 7.4 times; the scroll frames 14.8 and 14.3 (K-line) and
// 17.3 and 15.7 (time-share) times.
//
// The page frames go the way a page's chart view is shown: the view is marked for display, its
// layer draws the panes into its backing store and the layer is rendered over the background.
// Argument 0 keeps the drawing as a recording replayed by the render, argument 1 as a bitmap the
// panes paint straight into (the chart views' backing store). Goal: a page frame at most 1.5 times
// the chart alone (BM_KLineFrame/1000, BM_TimeShareFrame/1000) in the same run. Figures of
// 2027-01-01 (pinned, medians of 5, one run of the build before the bitmap's drawing went
// straight into the render, then this build; ms a frame):
//                              before   after   chart alone (before / after)
//   K-line page, bitmap          1.34    0.623   0.579 / 0.590
//   K-line page, recording       3.96    3.86
//   time-share page, bitmap      0.892   0.451   0.470 / 0.444
//   time-share page, recording   3.54    3.22
// The recording still replays its curves through the general stroker (about 6.5 times the chart).
// Where a recording page frame goes (K-line, 1,000 bars, sampled on one core, 2027-01-01): 68%
// painting the recording into the picture (Cairo replays it into a cleared full-size image,
// stroking every curve again, then blends that image: the clear is 11%, the blend 20%), 18%
// making the recording (half of it the chart's own drawing, half working out its ink extents).
// BM_KLinePageFrameUnchanged renders the same display again: the recording still costs 2.34 ms
// a frame (each render strokes it anew), the kept bitmap 0.52 ms, against 0.63 ms for the chart
// alone and 3.17 ms for the recording page frame (medians of 5, same run).
//
// A recording now keeps the pixels its replay made while the layer is shown the same way, and a
// display that draws what the last one drew keeps its recording (UIKit/BackingStore.h). Figures
// of 2027-01-01 (pinned, 5 repetitions, median [least], ms a frame), two rounds run interleaved
// with this build less that change, built the same way (before, after, before, after):
//                                   round 1                        round 2
//                                   before         after           before         after
//   K-line page, recording          2.82 [2.67]    0.647 [0.633]   2.70 [2.68]    0.639 [0.615]
//   K-line page, bitmap             0.583 [0.570]  0.560 [0.555]   0.564 [0.558]  0.563 [0.559]
//   K-line chart alone              0.572 [0.568]  0.564 [0.560]   0.563 [0.560]  0.552 [0.551]
//   K-line page unchanged, rec.     2.18 [2.13]    0.305 [0.302]   2.06 [2.03]    0.308 [0.305]
//   time-share page, recording      2.85 [2.77]    0.361 [0.359]   2.59 [2.57]    0.353 [0.350]
//   time-share page, bitmap         0.430 [0.425]  0.422 [0.421]   0.420 [0.417]  0.422 [0.421]
//   time-share chart alone          0.421 [0.419]  0.415 [0.414]   0.417 [0.415]  0.419 [0.417]
// So both page frames are within 1.15 times the chart alone on both paths. The page scroll frames
// (BM_KLinePageScrollFrame, BM_TimeSharePageScrollFrame) draw a chart the last display did not,
// so a recording is replayed anew through Cairo's general stroker at every frame (same rounds,
// after; round 1, round 2):
//   K-line scroll: recording 3.23 [3.07], 2.80 [2.64]; bitmap 1.11 [1.07], 1.03 [1.01];
//                  the scroll frame alone 1.07 [1.04], 1.03 [1.01]
//   time-share scroll: recording 3.83 [3.75], 3.55 [3.49]; bitmap 1.26 [1.25], 1.26 [1.24];
//                      alone 1.27 [1.26], 1.24 [1.23]
// (the bitmap is the chart views' backing store). A recording's gradient area is filled through a
// clip (a few entries to record, so that a display drawing the same is cheap), which replays
// slower than a mask made at recording time: over five interleaved runs the time-share recording
// scroll frame had medians of 2.7-3.7 ms before the change and 3.6-3.9 after, while a mask would
// put the time-share recording page frame back at 0.81-0.83 ms (about 2 times the chart alone).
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
// The positions the scroll frames move the chart through (see BM_KLineScrollFrame).
constexpr int kScrollPositions = 64;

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

// The chart view's frame through its layer, as the page shows it (see the top of this file);
// `moveTo`, when given, moves the chart to a frame's position before its display (the page
// scroll frames below).
void paintPageFrames(benchmark::State& state, YRKViewRootContainer& root, gfx::Size size,
                     const std::function<void(int)>& moveTo = {}) {
  root.layer()->setContentsScale(2);
  ui::setBackingStoreKind(*root.layer(), state.range(1) ? ui::BackingStoreKind::Bitmap : ui::BackingStoreKind::Recording);
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  int frame = 0;
  for (auto _ : state) {
    if (moveTo) moveTo(frame++ % kScrollPositions);
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    root.setNeedsDisplay();
    ui::renderView(root, ctx);
    ctx.flush();
  }
}

// The same page frames rendered again with no display in between: what a frame costs when the
// drawing of the last display is kept and only its picture is put on the screen again.
void paintPageFramesUnchanged(benchmark::State& state, YRKViewRootContainer& root, gfx::Size size) {
  root.layer()->setContentsScale(2);
  ui::setBackingStoreKind(*root.layer(), state.range(1) ? ui::BackingStoreKind::Bitmap : ui::BackingStoreKind::Recording);
  gfx::Context ctx(size, 2);
  const gfx::Rect bounds{{0, 0}, size};
  root.setNeedsDisplay();
  for (auto _ : state) {
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(bounds);
    ui::renderView(root, ctx);
    ctx.flush();
  }
}

void BM_KLinePageFrameUnchanged(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kPhoneSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  paintPageFramesUnchanged(state, *set.root, kPhoneSize);
}
BENCHMARK(BM_KLinePageFrameUnchanged)->ArgsProduct({{1000}, {0, 1}})->Unit(benchmark::kMillisecond);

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

// Frames that move by one item each, over kScrollPositions positions (a scroll, or a day that
// goes on): no curve comes again while the strokes kept for repaints would still hold it, so every
// stroke is worked out, as in the first frame after new data.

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

// Moves the K-line set by `k` items from its end (the fixture's plotting rectangle, its right end
// on the newest bar at position 0).
std::function<void(int)> kLineScroll(test::CMKLinePaneSet& set) {
  const gfx::Rect plot{50, 0, kPhoneSize.width - 54, kPhoneSize.height};
  YRKDataProviderContext& context = *set.context;
  const double start = context.startLocation(), pitch = context.itemWidth() + context.itemPadding();
  const auto count = int64_t(set.items.size());
  return [&context, plot, start, pitch, count](int k) {
    context.setStartLocation(start + pitch * k);
    context.calculateFromAndToIndexWithRect(plot, count);
  };
}

// Moves the time-share pane's shown day back by `k` minutes.
std::function<void(int)> timeShareScroll(test::CMMinutePane& pane) {
  YRKDataProviderContext& context = *pane.context;
  const int64_t from = context.fromIndex(), to = context.toIndex();
  const double width = context.itemWidth();
  return [&context, from, to, width](int k) {
    context.setStartLocation(-double(from - k) * width);
    context.setFromIndex(from - k);
    context.setToIndex(to - k);
  };
}

void BM_KLineScrollFrame(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kPhoneSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  paintScrollingFrames(state, *set.root, kPhoneSize, kLineScroll(set));
}
BENCHMARK(BM_KLineScrollFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TimeShareScrollFrame(benchmark::State& state) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane = test::makeMinutePane(kPhoneSize, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  paintScrollingFrames(state, *pane.root, kPhoneSize, timeShareScroll(pane));
}
BENCHMARK(BM_TimeShareScrollFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The scroll frames through the chart view's layer (arguments as for BM_KLinePageFrame): each
// display draws a chart the last one did not, so a recording is replayed anew at every frame.
void BM_KLinePageScrollFrame(benchmark::State& state) {
  using test::CMIndicatorPane;
  auto set = test::makeKLinePaneSet(kPhoneSize, size_t(state.range(0)), 2024,
                                    {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
  paintPageFrames(state, *set.root, kPhoneSize, kLineScroll(set));
}
BENCHMARK(BM_KLinePageScrollFrame)->ArgsProduct({{1000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_TimeSharePageScrollFrame(benchmark::State& state) {
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  auto pane = test::makeMinutePane(kPhoneSize, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)}, size_t(state.range(0)));
  paintPageFrames(state, *pane.root, kPhoneSize, timeShareScroll(pane));
}
BENCHMARK(BM_TimeSharePageScrollFrame)->ArgsProduct({{1000}, {0, 1}})->Unit(benchmark::kMillisecond);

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
