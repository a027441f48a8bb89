// A 367-day range with its two series laid out and drawn into one 375 x 667 frame at scale 2,
// on the calling core (goal: under 8 ms a frame).

#include <benchmark/benchmark.h>

#include <cmath>

#include "Foundation/Value.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "WTAccountAnalysisModel.h"
#include "WTAccountAnalysisPages.h"

namespace wt_yield_line_chart_bench {

void BM_YieldChart367DaysTwoSeriesFrame(benchmark::State& state) {
  ui::Screen::setMetrics({375, 667}, 2);
  const auto axis = yrk::WTAccountAnalysisModel::dayAxis("2027-07-01", "2028-06-25");
  std::vector<std::string> dates;
  std::vector<std::vector<std::string>> series = {{"0"}, {"0"}};
  dates.push_back(axis.front());
  for (size_t d = 1; d < axis.size(); ++d) {
    dates.push_back(axis[d]);
    series[0].push_back(std::to_string(0.03 * std::sin(static_cast<double>(d) / 20)));
    series[1].push_back(std::to_string(0.05 * std::sin(static_cast<double>(d) / 13) + 0.0002 * static_cast<double>(d)));
  }
  auto frame = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
  frame->setBackgroundColor(gfx::Color::white());
  for (auto _ : state) {
    auto chart = std::make_shared<yrk::WTYieldLineChart>(gfx::Rect{10, 50, 345, 300});
    chart->fillData(90, {yrk::WTAccountAnalysisModel::kLossBlue, yrk::WTAccountAnalysisModel::kProfitRed}, axis, dates,
                    series);
    chart->showInView(*frame);
    // The frame with the lines whole, not at the start of their stroke.
    for (const auto& line : chart->lineLayers()) line->removeAnimation(yrk::WTYieldLineChart::kStrokeAnimationKey);
    gfx::Image image = ui::renderToImage(*frame, 2);
    benchmark::DoNotOptimize(image);
    chart->removeFromSuperview();
  }
}
BENCHMARK(BM_YieldChart367DaysTwoSeriesFrame)->Unit(benchmark::kMillisecond);

}  // namespace wt_yield_line_chart_bench
