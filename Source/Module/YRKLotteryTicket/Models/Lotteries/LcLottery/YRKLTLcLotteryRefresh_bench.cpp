// A refreshed basketball list reaching the bet page: 300 matches over three days made into a
// game model with the mixed play's options, the 50 choices of the old model carried over (paired
// by day and order number) and the old competition filter applied again. The figure to keep: one
// whole round on one core, against the 5 ms a refresh may take.

#include <benchmark/benchmark.h>

#include "YRKLTLcLotteryModels.h"
#include "YRKLTLcLotteryTestSupport.h"

namespace YRKLTLcLotteryRefresh_bench {

std::vector<yrk::test::LcDay> days() {
  std::vector<yrk::test::LcDay> out;
  for (int d = 0; d < 3; ++d) {
    yrk::test::LcDay day{static_cast<uint64_t>(20261230 + d), "2026-12-3" + std::to_string(d), {}};
    for (int k = 0; k < 100; ++k)
      day.items.push_back(yrk::test::lcItem(static_cast<uint64_t>(d * 1000 + k + 1), k + 1, k % 3 ? "NBA" : "CBA"));
    out.push_back(std::move(day));
  }
  return out;
}

void BM_BasketballRefresh300With50Choices(benchmark::State& state) {
  const auto items = days();
  auto old = yrk::test::lcGameModel(items, 135);
  for (int i = 0; i < 50; ++i)
    old->matchModelAtOrigIndexPath({i % 3, i * 2})->resetCathectic({static_cast<uint64_t>(i % 18), 4});
  old->setFilterSet({"NBA"});
  size_t carried = 0;
  for (auto _ : state) {
    auto model = yrk::test::lcGameModel(items, 135);
    model->copyCathecticOptions(*old);
    model->setFilterSet(old->filterSet());
    carried = model->selectedMatchCount();
    benchmark::DoNotOptimize(model);
  }
  state.counters["carried"] = static_cast<double>(carried);
}
BENCHMARK(BM_BasketballRefresh300With50Choices)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTLcLotteryRefresh_bench
