// The confirmation page's figures of the largest mixed ticket it optimises: 8 matches, each with
// every option of win/draw/loss (128) and of the handicapped result (121), under every pass mode
// the two plays offer 8 matches (39): the bet count, the merge analysis of each match and the
// bonus range, as one update works them out off the main thread. Goal: 20 ms on one core.

#include <benchmark/benchmark.h>

#include "YRKLTSportsTicket.h"

namespace YRKLTSportsTicket_bench {

using namespace yrk;

YRKLTCathecticItemPtr option(float odds, int32_t play, int64_t tag) {
  auto i = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(odds, play);
  i->tag = tag;
  return i;
}

void BM_MixedTicketOfEightUnderAllModes(benchmark::State& state) {
  std::vector<YRKLTSportsEntityPtr> games;
  for (int k = 0; k < 8; ++k) {
    auto m = std::make_shared<YRKLTSportsLotteryEntity>();
    m->gameMatchId = "2026123" + std::to_string(k + 1);
    m->concedePoints = k % 2 ? 1 : -1;
    const float f = 0.1f * static_cast<float>(k);
    for (int i = 0; i < 3; ++i) {
      m->cathectic->addCathecticItem(option(1.4f + f + static_cast<float>(i), 128, 100 + i));
      m->cathectic->addCathecticItem(option(1.9f + f + 0.8f * static_cast<float>(i), 121, 110 + i));
    }
    games.push_back(m);
  }
  const auto offered = LotteryPassMode::passModesMergeWithCount(8, 0, {128, 121});
  std::vector<LotteryPassModePtr> modes = offered.freedom;
  modes.insert(modes.end(), offered.combine.begin(), offered.combine.end());
  const auto snapshot = YRKLTSportsTicket::Snapshot::of(127, 200, games, modes);
  uint64_t notes = 0;
  for (auto _ : state) {
    const auto figures = YRKLTSportsTicket::compute(snapshot);
    notes = figures.notes;
    benchmark::DoNotOptimize(figures.maxBonus);
  }
  state.counters["modes"] = static_cast<double>(modes.size());
  state.counters["bets"] = static_cast<double>(notes);
}
BENCHMARK(BM_MixedTicketOfEightUnderAllModes)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTSportsTicket_bench
