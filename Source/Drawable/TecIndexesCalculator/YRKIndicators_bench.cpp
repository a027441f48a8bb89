// The indicator pass: every indicator of the two panes (MA, VOLMA, BOLL, DMA, MACD, KDJ, RSI,
// BIAS, CCI, W&R) over 100,000 bars in one traveler pass, beside a memcpy of the same bars (their
// price and volume columns) as the floor; and appending one live bar to 1,000 and to 100,000
// held bars (a single step from the held state, so both should cost the same).
//
// Counters: ns_per_bar_per_indicator = time per bar / 10 indicators.
//
// Figures of 2026-12-20 (g++ -O2, one pinned core, run interleaved with these same benchmarks
// built over the earlier pass that read the bars from the item records; this virtual machine's
// speed drifts from day to day and with its neighbours' load, so only ratios taken within a run
// mean much). The pass, medians of 3 repetitions:
//   memcpy of the bars                      0.6 - 0.7 ns a bar
//   10 indicators over 100,000 bars         4.7 - 5.1 ns a bar and indicator: 0.15x the record
//                                           pass (30 - 34 ns)
//   slowest single indicator (BIAS)         5.5 - 6.3 ns a bar: 0.08x the record pass's slowest
//                                           (KDJ, 76 - 82 ns)
// One live bar appended (10 indicators), 8 rounds: in each, the record pass, the plan of steps
// before its settled steps and this one, in turn, each the least of 5 repetitions; the medians
// over the rounds, and the median of the rounds' ratios to the record pass:
//   at 1,000 held                           102 ns: 0.48x the record pass (224 ns), against 0.69x
//                                           before the settled steps (150 ns)
//   at 100,000 held                         129 ns: 0.48x the record pass (262 ns), against 0.54x
//                                           before the settled steps (132 ns)
// The live bar is bound by the instructions of its steps: about 1,295 an appended bar under
// valgrind's count (toggled on YRKDataTravel::append), against 2,310 for the record pass and
// 1,555 before the settled steps; a settled step of a calculator is a few dozen (W&R, the most,
// about 205).
//
// Figures of 2027-01-01 (one pinned core of a loaded machine, medians of 5 repetitions in 5
// rounds): the DMA pass 4.0 - 5.2 ns a bar against 6.6 ns for the plain running-sum DMA
// (BM_DMAPlainRunningSums), below it in every round. One live bar with the rows its steps write
// in the cache: 138 - 140 ns at 1,000 held and 139 ns at 100,000; before that warming, 136 - 151
// against 151 - 155 ns, the difference being the rows the untimed re-run of the larger list had
// pushed out of the cache.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "YRKEXRighsDataStrategy.h"
#include "YRKKLineDataStrategy.h"
#include "YRKKLineTypeStrategy.h"
#include "YRKOscillatorStrategies.h"
#include "YRKWideVectors.h"
#include "testing/YRKIndicatorPanes.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk {
namespace indicators_bench_detail {

constexpr int kIndicators = 10;
using AllIndicators = test::YRKIndicatorPanes;

// The same pass as the K-line view runs it on a stock with a dividend or a split about once a
// year (every 250 bars), forward-adjusted: the ex-rights step comes first.
struct AllIndicatorsAdjusted {
  explicit AllIndicatorsAdjusted(const std::vector<YRKDrawingItemModelPtr>& items) {
    std::vector<std::shared_ptr<YRKEXRightsModel>> events;
    for (size_t i = 125; i < items.size(); i += 250) {
      auto e = std::make_shared<YRKEXRightsModel>();
      e->setDate(items[i]->date() + 1);
      e->setRatio(0.97f);
      e->setConstant(-0.05f);
      events.push_back(std::move(e));
    }
    exRights.setEXRightsData(std::move(events));
    exRights.setType(0);
  }
  YRKEXRighsDataStrategy exRights;
  test::YRKIndicatorPanes panes{{}, &exRights};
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
// 10,000 bars stay in the second-level cache (100,000 in the last-level one): the compute alone.
BENCHMARK(BM_AllIndicatorsOnePass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AllIndicatorsOnePassAdjusted(benchmark::State& state) {
  const auto items = test::makeIndicatorItems(test::makeIndicatorSeries(size_t(state.range(0)), 42));
  AllIndicatorsAdjusted all(items);
  for (auto _ : state) {
    all.panes.travel.travel(items);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.counters["ns_per_bar_per_indicator"] = benchmark::Counter(
      double(state.range(0)) * kIndicators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllIndicatorsOnePassAdjusted)->Arg(100000)->Unit(benchmark::kMillisecond);

// One indicator alone per pass (0 MA .. 9 W&R), to see where the pass spends its time.
void BM_OneIndicatorPass(benchmark::State& state) {
  const auto items = test::makeIndicatorItems(test::makeIndicatorSeries(100000, 42));
  AllIndicators all;
  YRKDataTraveler* const travelers[kIndicators] = {&all.ma, &all.vol, &all.boll, &all.dma, &all.macd,
                                                   &all.kdj, &all.rsi, &all.bias, &all.cci, &all.wr};
  YRKDataTravel::Travelers t;
  t.indicator = travelers[state.range(0)];
  YRKDataTravel travel(t);
  for (auto _ : state) {
    travel.travel(items);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_bar"] =
      benchmark::Counter(100000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OneIndicatorPass)->DenseRange(0, kIndicators - 1)->Unit(benchmark::kMillisecond);

// The yardstick of the DMA pass: the same DMA (10, 50, 10) as a general indicator library
// computes it over an array of closes in double precision: each moving average by its own
// running sum (the value entering added, the one leaving subtracted, the sum divided by the
// period), one pass per average, and the DDD as the difference of the two averages. The DMA
// pass of the chart (BM_OneIndicatorPass/3, which also reads the bars from the items' columns
// and writes both lines back into them) is to take no longer.
void BM_DMAPlainRunningSums(benchmark::State& state) {
  const auto items = test::makeIndicatorItems(test::makeIndicatorSeries(100000, 42));
  std::vector<double> close(items.size()), shortMA(items.size()), longMA(items.size()), ddd(items.size()),
      ama(items.size());
  for (size_t i = 0; i < items.size(); ++i) close[i] = items[i]->close();
  // The average of `period` values of `in` from `from` on, into out[from + period - 1 ...].
  const auto average = [](const std::vector<double>& in, size_t from, size_t period, std::vector<double>& out) {
    double total = 0;
    size_t i = from;
    for (; i < from + period - 1; ++i) total += in[i];
    for (size_t trailing = from; i < in.size(); ++i) {
      total += in[i];
      const double sum = total;
      total -= in[trailing++];
      out[i] = sum / double(period);
    }
  };
  for (auto _ : state) {
    average(close, 0, 10, shortMA);
    average(close, 0, 50, longMA);
    for (size_t i = 49; i < close.size(); ++i) ddd[i] = shortMA[i] - longMA[i];
    average(ddd, 49, 10, ama);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_bar"] =
      benchmark::Counter(100000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DMAPlainRunningSums)->Unit(benchmark::kMillisecond);

void BM_OneIndicatorPassNarrow(benchmark::State& state) {
  const YRKWideVectors::ScopedNarrow narrow;
  BM_OneIndicatorPass(state);
}
BENCHMARK(BM_OneIndicatorPassNarrow)->DenseRange(0, kIndicators - 1)->Unit(benchmark::kMillisecond);

// The floor: copying the same bars once, as the pass reads them: the open, close, high and low
// columns and the volume column (the item records hold no bar; the pass never reads them).
void BM_MemcpyOfTheBars(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  std::vector<unsigned char> from(n * (4 * sizeof(float) + sizeof(int64_t)), 1), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size()));
}
BENCHMARK(BM_MemcpyOfTheBars)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reads every indicator value of a row (the columns allocated so far): brings the row of each
// column into the cache.
void touchIndicatorRow(const YRKIndicatorColumns& c, size_t row) {
  float sum = 0;
  for (size_t f = 0; f < size_t(YRKIndicatorField::Count); ++f) sum += c.value(YRKIndicatorField(f), row);
  for (size_t f = 0; f < size_t(YRKIndicatorIntField::Count); ++f) sum += float(c.intValue(YRKIndicatorIntField(f), row));
  c.forEachMA(row, [&](int, float v) { sum += v; });
  c.forEachVolumeMA(row, [&](int, int64_t v) { sum += float(v); });
  const volatile float keep = sum;
  (void)keep;
}

// Live bars appended to `held` bars: each step runs from the state the previous steps left. A
// live bar has just been written by the feed, so the next batch of bars is brought into the
// cache untimed (otherwise the figure would measure how far the held history pushed
// them out of the cache, not the step), and so are the rows of the indicator columns the
// batch's steps write: the untimed re-run of a held list of 100,000 bars (below) pushes them out
// where one of 1,000 does not, so without this the larger list timed cache misses of this loop
// of its own, not a dearer step. The held list is re-run, untimed, when the prepared bars run
// out. The travel is the one `travelOf` gives over a set of indicators.
template <class TravelOf>
void appendLiveBars(benchmark::State& state, size_t held, TravelOf&& travelOf, int indicators) {
  constexpr size_t kPrepared = 8192;
  // Bars a batch: the timer's pause and resume (system calls of their own) are shared by enough
  // steps to stay out of the figure, and the batch's bars still sit in the first-level cache.
  constexpr size_t kBatch = 256;
  const auto items = test::makeIndicatorItems(test::makeIndicatorSeries(held + kPrepared, 43));
  const std::span<const YRKDrawingItemModelPtr> all(items);
  AllIndicators indicatorSet;
  YRKDataTravel& travel = travelOf(indicatorSet);
  size_t next = held;
  travel.travel(all.first(held));
  for (auto _ : state) {
    state.PauseTiming();
    if (next + kBatch > items.size()) {
      travel.travel(all.first(held));
      next = held;
    }
    for (size_t i = next; i < next + kBatch; ++i) {
      const YRKDrawingItemModel& item = *items[i];
      const volatile float bar = item.open() + item.close() + item.high() + item.low() + float(item.volume());
      (void)bar;
      touchIndicatorRow(*item.columns(), item.row());
    }
    state.ResumeTiming();
    for (size_t i = 0; i < kBatch; ++i, ++next) travel.append(all.first(next + 1), next);
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_bar"] = benchmark::Counter(
      double(kBatch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ns_per_bar_per_indicator"] = benchmark::Counter(
      double(kBatch) * indicators, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AppendOneLiveBar(benchmark::State& state) {
  appendLiveBars(state, size_t(state.range(0)), [](AllIndicators& all) -> YRKDataTravel& { return all.travel; },
                 kIndicators);
}
BENCHMARK(BM_AppendOneLiveBar)->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

// One indicator alone per appended bar (0 MA .. 9 W&R, as the single-indicator pass), with the
// candle and volume kinds.
void BM_AppendOneLiveBarOneIndicator(benchmark::State& state) {
  std::optional<YRKDataTravel> travel;
  appendLiveBars(
      state, 1000,
      [&](AllIndicators& all) -> YRKDataTravel& {
        YRKDataTraveler* const travelers[kIndicators] = {&all.ma, &all.vol, &all.boll, &all.dma, &all.macd,
                                                         &all.kdj, &all.rsi, &all.bias, &all.cci, &all.wr};
        YRKDataTravel::Travelers t;
        t.kLineType = &all.kinds, t.volumeType = &all.volumeKinds, t.indicator = travelers[state.range(0)];
        return travel.emplace(t);
      },
      1);
}
BENCHMARK(BM_AppendOneLiveBarOneIndicator)->DenseRange(0, kIndicators - 1)->Unit(benchmark::kNanosecond);

}  // namespace indicators_bench_detail
}  // namespace yrk
