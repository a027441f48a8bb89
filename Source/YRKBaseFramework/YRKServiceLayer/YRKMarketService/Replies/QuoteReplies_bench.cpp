// Parsing speed of a 2944 reply of 10,000 daily bars (plain and compressed), in bars per
// second, beside only copying the same bytes.
#include "MRDPackageData2944.h"

#include "DLCommonFunc.h"
#include "MarketCompressTestSupport.h"
#include "YRKMarketDataDecompression.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace yrk;

namespace {

// Used to build the data, to check each parse and to count the items, so the rates stay in bars
// per second if it changes.
constexpr size_t kBars = 10000;

fnd::Bytes compressedPacket() {
  // The fixed seed gives the same bars on every run, which keeps results comparable.
  std::mt19937 rng(2944);
  return test::encodeKLine(test::makeKLineSeries(rng, 7, kBars, false));
}

fnd::Bytes plainPacket() {
  // The plain packet is expanded from the compressed one, so both parsing benchmarks handle the
  // same bars.
  const fnd::Bytes packed = compressedPacket();
  auto plain = YRKMarketDataDecompression::expandKLineData(
      packed, static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packed)));
  return plain ? *plain : fnd::Bytes();
}

void parse(benchmark::State& state, const fnd::Bytes& packet) {
  // Worked out once, outside the timed loop. The reply is built anew in each iteration, so its
  // allocations are part of the measured time.
  const auto headerLen = static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packet));
  for (auto _ : state) {
    MRDPackageData2944 reply;
    if (reply.parseFromData(packet, headerLen) != 1 || reply.klines().size() != kBars)
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(reply.klines().data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBars));
  // Bytes are those of the packet as given. Compare the plain and compressed runs by items, since
  // their packets differ in size for the same bars.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packet.size()));
}

void BM_Parse2944Plain(benchmark::State& state) { parse(state, plainPacket()); }
void BM_Parse2944Compressed(benchmark::State& state) { parse(state, compressedPacket()); }

// The floor: copying the plain reply's bytes once.
void BM_Copy2944PlainBytes(benchmark::State& state) {
  const fnd::Bytes packet = plainPacket();
  for (auto _ : state) {
    fnd::Bytes copy = packet;
    benchmark::DoNotOptimize(copy.data());
    // Makes the compiler treat the copied bytes as observed, so the copy is not optimised away.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBars));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packet.size()));
}

BENCHMARK(BM_Parse2944Plain);
BENCHMARK(BM_Parse2944Compressed);
BENCHMARK(BM_Copy2944PlainBytes);

}  // namespace
