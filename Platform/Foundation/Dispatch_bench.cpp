// Throughput of asynchronous dispatch: blocks per second through a serial queue and through the
// main queue (run by the main run loop), posted from the main thread or from a worker.
#include <benchmark/benchmark.h>

#include <atomic>

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"

namespace {

using fnd::DispatchQueue;
using fnd::RunLoop;

void BM_SerialQueueAsync(benchmark::State& state) {
  auto queue = DispatchQueue::serial("bench.serial");
  const int64_t n = state.range(0);
  int64_t counter = 0;  // touched only by blocks of the queue
  for (auto _ : state) {
    for (int64_t i = 0; i < n; ++i) queue->async([&counter] { ++counter; });
    queue->sync([] {});
  }
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SerialQueueAsync)->Arg(1000)->UseRealTime();

void BM_MainQueueAsyncFromMain(benchmark::State& state) {
  RunLoop& loop = RunLoop::current();  // the benchmark runs on the main thread
  const int64_t n = state.range(0);
  int64_t done = 0;
  for (auto _ : state) {
    done = 0;
    for (int64_t i = 0; i < n; ++i) DispatchQueue::mainQueue().async([&done] { ++done; });
    loop.runUntil([&] { return done == n; }, 30);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MainQueueAsyncFromMain)->Arg(1000)->UseRealTime();

void BM_MainQueueAsyncFromWorker(benchmark::State& state) {
  RunLoop& loop = RunLoop::current();
  const int64_t n = state.range(0);
  int64_t done = 0;
  for (auto _ : state) {
    done = 0;
    DispatchQueue::globalQueue().async([&done, n] {
      for (int64_t i = 0; i < n; ++i) DispatchQueue::mainQueue().async([&done] { ++done; });
    });
    loop.runUntil([&] { return done == n; }, 30);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MainQueueAsyncFromWorker)->Arg(1000)->UseRealTime();

void BM_GlobalQueueGroup(benchmark::State& state) {
  const int64_t n = state.range(0);
  std::atomic<int64_t> counter{0};
  for (auto _ : state) {
    auto group = fnd::DispatchGroup::create();
    for (int64_t i = 0; i < n; ++i) {
      group->async(DispatchQueue::globalQueue(), [&counter] { counter.fetch_add(1, std::memory_order_relaxed); });
    }
    group->wait();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_GlobalQueueGroup)->Arg(1000)->UseRealTime();

}  // namespace
