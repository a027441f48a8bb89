// The thin-mark rasteriser alone, on a phone screen's bitmap at 2x (750 x 1334 pixels): a day's
// price line of 241 minutes (a steep walk, round joins), a smooth curve of short flattened pieces,
// and the wicks and outlines of 58 hollow candles on whole pixels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Graphics/ThinRaster.h"

namespace gfx {
namespace thin_raster_bench_detail {

constexpr int kWidth = 750, kHeight = 1334;

struct Target {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kWidth) * kHeight, 0xFF1B1D24u);
  RasterTarget target() { return {pixels.data(), kWidth, kWidth, kHeight, true}; }
};

// A walk of `n` points across the width, each step up to `rise` pixels up or down.
std::vector<Point> walk(int n, double rise) {
  std::vector<Point> p;
  uint64_t s = 0x9E3779B97F4A7C15u;
  double y = kHeight / 2.0;
  for (int i = 0; i < n; ++i) {
    s = s * 6364136223846793005u + 1442695040888963407u;
    y += (double(s >> 40) / double(1u << 24) - 0.5) * 2 * rise;
    p.push_back({i * (kWidth - 1.0) / (n - 1), y});
  }
  return p;
}

void BM_PriceLine(benchmark::State& state) {
  Target t;
  const std::vector<Point> line = walk(241, 20);
  for (auto _ : state) {
    ThinRaster raster(t.target(), {0, 0, kWidth, kHeight});
    raster.addPolyline(line, false, 2, StrokeEnd::Butt, StrokeEnd::Round);
    raster.paint(0xFF1F8CEBu);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PriceLine)->Unit(benchmark::kMicrosecond);

void BM_SmoothCurve(benchmark::State& state) {
  Target t;
  std::vector<Point> curve;
  for (int i = 0; i < 600; ++i) curve.push_back({i * 1.2, 600 + 150 * std::sin(i * 0.03) + 20 * std::sin(i * 0.21)});
  for (auto _ : state) {
    ThinRaster raster(t.target(), {0, 0, kWidth, kHeight});
    raster.addPolyline(curve, false, 2, StrokeEnd::Butt, StrokeEnd::Round);
    raster.paint(0xFFE8B33Au);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SmoothCurve)->Unit(benchmark::kMicrosecond);

void BM_HollowCandles(benchmark::State& state) {
  Target t;
  std::vector<std::vector<Point>> marks;
  for (int i = 0; i < 58; ++i) {
    const double x = 103 + 11 * i, top = 300 + (i * 37) % 400, bottom = top + 20 + (i * 53) % 200;
    marks.push_back({{x, top}, {x + 8, top}, {x + 8, bottom}, {x, bottom}, {x, top}});
    marks.push_back({{x + 4, top - 40}, {x + 4, top}});
    marks.push_back({{x + 4, bottom}, {x + 4, bottom + 30}});
  }
  for (auto _ : state) {
    ThinRaster raster(t.target(), {0, 0, kWidth, kHeight});
    for (const auto& m : marks) raster.addPolyline(m, false, 2, StrokeEnd::Butt, StrokeEnd::Square);
    raster.paint(0xFFE04B4Bu);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HollowCandles)->Unit(benchmark::kMicrosecond);

}  // namespace thin_raster_bench_detail
}  // namespace gfx
