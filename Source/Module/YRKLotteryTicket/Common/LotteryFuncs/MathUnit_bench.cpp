// Pricing a sports selection: 8 plain matches of 3 options each, under every pass mode of at most
// 8 matches: its bet count and the odds sums of its highest and lowest bonus. The figure to keep
// is the time of one whole pricing (all modes), which the betting page repeats on every tap.

#include <benchmark/benchmark.h>

#include <vector>

#include "MathPassMode.h"
#include "MathUnit.h"

namespace MathUnit_bench {

void BM_MathUnitPricingEightMatches(benchmark::State& state) {
  const std::vector<uint32_t> counts(8, 3);
  const std::vector<double> high = {2.05, 3.1, 1.85, 4.2, 2.6, 1.5, 3.75, 2.2};
  const std::vector<double> low = {1.35, 1.9, 1.2, 2.8, 1.6, 1.1, 2.4, 1.45};
  std::vector<uint64_t> modes;
  for (uint32_t code : yrk::MathPassMode::table())
    if (yrk::MathPassMode::getPassModeNeedMatchCount(code) <= 8) modes.push_back(code);
  for (auto _ : state) {
    uint64_t bets = 0;
    double top = 0, bottom = 0;
    for (uint64_t code : modes) {
      bets += yrk::MathUnit::calcQuantityWithPassModeSelectMatchsOptionLen(code, counts);
      top += yrk::MathUnit::calcBonusWithPassModeMatchOptionSp(code, high);
      bottom += yrk::MathUnit::calcBonusWithPassModeMatchOptionSp(code, low);
    }
    benchmark::DoNotOptimize(bets);
    benchmark::DoNotOptimize(top);
    benchmark::DoNotOptimize(bottom);
  }
  state.counters["modes"] = static_cast<double>(modes.size());
}
BENCHMARK(BM_MathUnitPricingEightMatches)->Unit(benchmark::kMicrosecond);

}  // namespace MathUnit_bench
