// The pick-9 confirmation's figures of the largest ticket: all 14 matches with their three
// options, 0 to 8 of them bankers: the notes and the most first prizes, as a banker tap works
// them out. Goal: 1 ms each on one core.

#include <benchmark/benchmark.h>

#include "YRKLTZcLotteryTicket.h"

namespace YRKLTZcLotteryTicket_bench {

using namespace yrk;

void BM_Pick9AllTripledWithBankers(benchmark::State& state) {
  YRKLTFootballGameItem g;
  g.gameId = "2026364";
  g.gameName = "2026364";
  g.gameStatusId = 3;
  YRKLTZcLotteryGameEntity game(g);
  std::vector<std::shared_ptr<YRKLTFootballMatchItem>> items;
  for (int i = 1; i <= 14; ++i) {
    auto m = std::make_shared<YRKLTFootballMatchItem>();
    m->orderNumber = std::to_string(i);
    m->odds = {"1.5", "3.2", "4.1"};
    items.push_back(m);
  }
  game.setMatchItems(&items, 102);
  const auto bankers = static_cast<size_t>(state.range(0));
  for (size_t i = 0; i < 14; ++i) {
    const auto& m = game.matchModelAtIndex(i);
    for (uint32_t t = 0; t < 3; ++t) m->addTag(t);
    m->setMark(i < bankers);
  }
  YRKLTZcLotteryCounts counts;
  for (auto _ : state) {
    counts = YRKLTZcLotteryTicket::countsOf(game, 102);
    benchmark::DoNotOptimize(counts);
  }
  state.counters["notes"] = static_cast<double>(counts.notes);
  state.counters["maxHits"] = static_cast<double>(counts.maxHitCount);
}
BENCHMARK(BM_Pick9AllTripledWithBankers)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace YRKLTZcLotteryTicket_bench
