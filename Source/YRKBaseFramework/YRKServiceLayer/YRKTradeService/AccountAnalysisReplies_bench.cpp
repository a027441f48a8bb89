// The station's stock profit-and-loss answer (18810) of 1,000 records in GB18030, parsed by the
// list reply class as the account-analysis connection reads it, beside a plain copy of its bytes.

#include <benchmark/benchmark.h>

#include <cstring>

#include "Foundation/Text.h"
#include "TradeWire.h"
#include "YRKTradeResponseDataBase.h"

namespace account_analysis_replies_bench {

namespace wire = quillon::tradegateway;

// Builds the reply body, varying the values by index: record 0 carries "-3000.25" in field 3104
// and "1" in 9030, record 999 carries "3993.25" and "10".
fnd::Bytes answerOf1000Records() {
  std::vector<wire::Fields> rows;
  for (int i = 0; i < 1000; ++i)
    rows.push_back({{"1036", std::to_string(600000 + i)},
                    {"1037", "江岳银行" + std::to_string(i)},
                    {"3104", std::to_string(i * 7 - 3000) + ".25"},
                    {"1894", "5.00"},
                    {"9030", std::to_string(i % 90 + 1)}});
  const std::string text = wire::joinFields(wire::pageAnswer(18810, rows, 0, 0));
  auto encoded = fnd::text::utf8ToGb18030(text);
  // A failed conversion gives an empty body, which the record count check in the parse benchmark
  // then reports.
  return encoded ? fnd::Bytes(encoded->begin(), encoded->end()) : fnd::Bytes();
}

void BM_AccountAnalysisList1000Gb18030Parse(benchmark::State& state) {
  const fnd::Bytes body = answerOf1000Records();
  for (auto _ : state) {
    // A fresh reply for each pass keeps records from piling up; its construction is part of the
    // measured time.
    yrk::TRDPackageListData reply;
    reply.setIsNewMasterStationTag(true);
    reply.parseFromData(body, 0);
    if (reply.listData().count() != 1000) state.SkipWithError("records lost");
    benchmark::DoNotOptimize(reply.listData());
  }
  // Both benchmarks count the encoded body size, so their byte rates compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_AccountAnalysisList1000Gb18030Parse)->Unit(benchmark::kMicrosecond);

void BM_AccountAnalysisList1000ByteCopy(benchmark::State& state) {
  const fnd::Bytes body = answerOf1000Records();
  // Allocated outside the loop, so only the copy is timed.
  fnd::Bytes copy(body.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), body.data(), body.size());
    benchmark::DoNotOptimize(copy.data());
    // Makes the compiler treat the written bytes as observed, so it cannot drop the memcpy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_AccountAnalysisList1000ByteCopy)->Unit(benchmark::kMicrosecond);

}  // namespace account_analysis_replies_bench
