// Decompression speed in records per second: a full trading day of minutes (A-share, and a
// futures day with a night session and open interest) and K-line histories of 10,000 bars.
#include "YRKMarketDataDecompression.h"

#include "DLCommonFunc.h"
#include "MarketCompressTestSupport.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace yrk;

namespace {

// The packet is built once, before the timed loop, from a generator with a fixed seed, so the loop
// measures expansion alone and repeated runs decode the same bytes.
void minuteLine(benchmark::State& state, std::vector<std::pair<int16_t, int16_t>> periods, bool hold) {
  std::mt19937 rng(1);
  const size_t minutes = test::dayMinutes(periods).size();
  const fnd::Bytes packet = test::encodeMinLine(test::makeMinuteSeries(rng, periods, minutes, 0, hold));
  for (auto _ : state) {
    std::vector<MarketTimeInfo> times;
    int32_t total = 0;
    auto plain = YRKMarketDataDecompression::expandMinLineData(packet, times, total, 7);
    if (!plain) state.SkipWithError("expansion failed");
    benchmark::DoNotOptimize(plain);
  }
  // Counting one item per minute record turns the reported rate into records per second, which
  // makes days of different length comparable.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * minutes));
  state.counters["bytes_in"] = static_cast<double>(packet.size());
}

void kLine(benchmark::State& state, uint8_t kind, bool hold) {
  std::mt19937 rng(2);
  const size_t bars = static_cast<size_t>(state.range(0));
  const fnd::Bytes packet = test::encodeKLine(test::makeKLineSeries(rng, kind, bars, hold));
  // expandKLineData needs the packet's own header length, which becomes 9 when attrs bit 0x08 is
  // set, so it is read from the packet and not fixed at 7.
  const auto headerLen = static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packet));
  for (auto _ : state) {
    auto plain = YRKMarketDataDecompression::expandKLineData(packet, headerLen);
    if (!plain) state.SkipWithError("expansion failed");
    benchmark::DoNotOptimize(plain);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bars));
  state.counters["bytes_in"] = static_cast<double>(packet.size());
}

}  // namespace

BENCHMARK_CAPTURE(minuteLine, a_share_day, {{930, 1130}, {1300, 1500}}, false);
// The first period crosses midnight: 330 + 75 + 60 + 90 minutes make 555.
BENCHMARK_CAPTURE(minuteLine, futures_day_with_night_session,
                  {{2100, 230}, {900, 1015}, {1030, 1130}, {1330, 1500}}, true);
// Arg is the bar count that kLine reads as range(0).
BENCHMARK_CAPTURE(kLine, daily, 6, false)->Arg(365)->Arg(10000);
BENCHMARK_CAPTURE(kLine, one_minute_with_open_interest, 1, true)->Arg(10000);
