// The indicator pass: every indicator of the two panes (MA, VOLMA, BOLL, DMA, MACD, KDJ, RSI,
// BIAS, CCI, W&R) over 100,000 bars in one traveler pass, beside a memcpy of the same bars as
// the floor; and appending one live bar to 1,000 and to 100,000 held bars (a single step from
// the held state, so both should cost the same).
//
// Counters: ns_per_bar_per_indicator = time per bar / 10 indicators.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "YRKKLineDataStrategy.h"
#include "YRKKLineTypeStrategy.h"
#include "YRKOscillatorStrategies.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk {
namespace indicators_bench_detail {

constexpr int kIndicators = 10;
using Cycles = std::vector<std::string>;

struct AllIndicators {
  YRKKLineTypeStrategy kinds;
  YRKVolumeTypeStrategy volumeKinds;
  YRKKLineDataStrategy ma{Cycles{"5", "10", "20", "30"}};
  // The bands without MA lines of their own: the MA strategy already runs those.
  YRKBOLLDataStrategy boll{Cycles{}, Cycles{"26", "2"}};
  YRKVolumeDataStrategy vol{Cycles{"5", "10", "20", "30"}};
  YRKDMADataStrategy dma{Cycles{"10", "50", "10"}};
  YRKMACDDataStrategy macd{Cycles{"12", "26", "9"}};
  YRKKDJDataStrategy kdj{Cycles{"9", "3", "3"}};
  YRKRSIDataStrategy rsi{Cycles{"6", "12", "24"}};
  YRKBIASDataStrategy bias{Cycles{"6", "12", "24"}};
  YRKCCIDataStrategy cci{Cycles{"14"}};
  YRKWRDataStrategy wr{Cycles{"14", "28"}};
  YRKDataTravelerGroup group{{&boll, &vol, &dma, &macd, &kdj, &rsi, &bias, &cci, &wr}};
  YRKDataTravel travel{[this] {
    YRKDataTravel::Travelers t;
    t.kLineType = &kinds, t.volumeType = &volumeKinds, t.main = &ma, t.indicator = &group;
    return t;
  }()};
};

void BM_AllIndicatorsOnePass(benchmark::State& state) {
  const auto items = test::makeIndicatorItems(test::makeIndicatorSeries(size_t(state.range(0)), 42));
  AllIndicators all;
  for (auto _ : state) {
    all.travel.travel(items);
    benchmark::ClobberMemory();
  }
  const double bars = double(state.range(0));
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.counters["ns_per_bar_per_indicator"] =
      benchmark::Counter(bars * kIndicators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllIndicatorsOnePass)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: copying the same bars (every item record) once.
void BM_MemcpyOfTheBars(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  std::vector<unsigned char> from(n * sizeof(YRKDrawingItemModel), 1), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size()));
}
BENCHMARK(BM_MemcpyOfTheBars)->Arg(100000)->Unit(benchmark::kMillisecond);

// One live bar appended to `held` bars: each iteration steps the next prepared bar from the
// state the previous steps left; the held list is re-run (untimed) when the prepared bars run out.
void BM_AppendOneLiveBar(benchmark::State& state) {
  const size_t held = size_t(state.range(0));
  constexpr size_t kPrepared = 4096;
  const auto items = test::makeIndicatorItems(test::makeIndicatorSeries(held + kPrepared, 43));
  const std::span<const YRKDrawingItemModelPtr> all(items);
  AllIndicators indicators;
  size_t next = held;
  indicators.travel.travel(all.first(held));
  for (auto _ : state) {
    if (next == items.size()) {
      state.PauseTiming();
      indicators.travel.travel(all.first(held));
      next = held;
      state.ResumeTiming();
    }
    indicators.travel.append(all.first(next + 1), next);
    ++next;
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_indicator"] =
      benchmark::Counter(kIndicators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AppendOneLiveBar)->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace indicators_bench_detail
}  // namespace yrk
