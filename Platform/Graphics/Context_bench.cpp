// Drawing cost of a typical chart pane: a 2,000-point price line with a gradient fill under it
// on a full phone screen at 2x.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Graphics/Context.h"

namespace {

std::vector<gfx::Point> pricePoints(int n, double width, double height) {
  std::vector<gfx::Point> pts(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double t = double(i) / (n - 1);
    double y = 0.5 + 0.3 * std::sin(t * 17) * std::cos(t * 5) + 0.05 * std::sin(t * 301);
    pts[size_t(i)] = {t * width, (1 - y) * height};
  }
  return pts;
}

void PolylineWithGradientFill(benchmark::State& state) {
  const gfx::Size screen{375, 667};
  const gfx::Rect pane{0, 100, 375, 300};
  gfx::Context ctx(screen, 2);
  std::vector<gfx::Point> pts = pricePoints(2000, pane.width(), pane.height());
  for (auto& p : pts) p.y += pane.y();
  const gfx::Gradient shade = gfx::Gradient::evenlySpaced(
      {gfx::Color::fromRGBHex(0x3A7BD5, 0.6), gfx::Color::fromRGBHex(0x3A7BD5, 0.05)});
  for (auto _ : state) {
    ctx.clearRect({{0, 0}, screen});
    // The area under the line, clipped and shaded from the pane's top to its bottom.
    ctx.save();
    ctx.addLines(pts);
    ctx.lineTo({pts.back().x, pane.maxY()});
    ctx.lineTo({pts.front().x, pane.maxY()});
    ctx.closePath();
    ctx.clip();
    ctx.drawLinearGradient(shade, {pane.x(), pane.y()}, {pane.x(), pane.maxY()}, gfx::GradientExtend::both());
    ctx.restore();
    // The line itself.
    ctx.setStrokeColor(gfx::Color::fromRGBHex(0x3A7BD5));
    ctx.setLineWidth(1);
    ctx.addLines(pts);
    ctx.strokePath();
    ctx.flush();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PolylineWithGradientFill)->Unit(benchmark::kMillisecond);

}  // namespace
