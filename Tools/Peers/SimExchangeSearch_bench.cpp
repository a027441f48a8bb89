// The simulated exchange's search over a universe of 10,000 securities, per query (the loopback
// peer's own cost, apart from the program's figures).
#include <benchmark/benchmark.h>

#include "SimExchange.h"
#include "SimExchangeSearch.h"

namespace SimExchangeSearch_bench {

void ExchangeSearchOver10000(benchmark::State& state) {
  const quillon::peers::SimExchange exchange(quillon::peers::SimExchange::kDefaultSeed, 9999);
  const char* texts[] = {"600", "ZG", "000001", "PA", "SH61", "银行"};
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += quillon::peers::SimExchangeSearch::search(exchange, texts[i++ % 6]).size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["securities"] = static_cast<double>(exchange.securities().size());
}
BENCHMARK(ExchangeSearchOver10000)->Unit(benchmark::kMicrosecond);

}  // namespace SimExchangeSearch_bench
