// Parsing speed of a 2955 quote-list reply of 1,000 rows with every field group, in rows per
// second, beside only copying the same bytes.
#include "MRDPackageData2955.h"

#include "DLCommonFunc.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace yrk;

namespace {

constexpr int kRows = 1000;

// Body: list type, mask 0xFFFF, total, count, then rows of the fixed part and all 16 groups.
fnd::Bytes listPacket() {
  using F = DLCommonFunc;
  fnd::Bytes body;
  F::writeShort(body, 1);
  F::writeUnsignedShort(body, 0xFFFF);
  F::writeShort(body, kRows);
  F::writeShort(body, kRows);
  for (int i = 0; i < kRows; ++i) {
    const std::string code = "SH" + std::to_string(600000 + i);
    F::writeString(body, code);
    F::writeString(body, "股票" + std::to_string(i));
    F::writeByte(body, 2);
    F::writeByte(body, 1);
    for (int k = 0; k < 6; ++k) F::writeIntNum(body, 1000 + i + k);
    // Groups of bits 0 to 15: 107 bytes.
    const int widths[] = {6, 4, 4, 2, 2, 2, 2, 1, 8, 8, 16, 18, 32, 16, 16, 1};
    for (int w : widths) body.insert(body.end(), static_cast<size_t>(w), static_cast<uint8_t>(i));
  }
  // The 9-byte header: the body is beyond a 16-bit length.
  fnd::Bytes p{0x33};
  F::writeShort(p, 2955);
  F::writeUnsignedShort(p, 0x08);
  F::writeIntNum(p, static_cast<int32_t>(body.size()));
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

void BM_Parse2955Rows(benchmark::State& state) {
  const fnd::Bytes packet = listPacket();
  const auto headerLen = static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packet));
  for (auto _ : state) {
    MRDPackageData2955 reply;
    if (reply.parseFromData(packet, headerLen) != 1 || reply.resultData().count() != kRows)
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(reply.resultData().items().data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRows));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packet.size()));
}

// The floor: copying the reply's bytes once.
void BM_Copy2955Bytes(benchmark::State& state) {
  const fnd::Bytes packet = listPacket();
  for (auto _ : state) {
    fnd::Bytes copy = packet;
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRows));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * packet.size()));
}

BENCHMARK(BM_Parse2955Rows);
BENCHMARK(BM_Copy2955Bytes);

}  // namespace
