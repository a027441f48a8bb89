// Throughput of the binary field codec beside a plain memcpy of the same bytes. Every figure is
// given in bytes per second of wire data, so the codec's cost per field shows directly against
// the cost of merely moving the bytes.

#include "DLCommonFunc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

using fnd::Bytes;
using yrk::DLCommonFunc;

namespace {

constexpr size_t kBytes = 64 * 1024;

Bytes randomBytes(size_t n) {
  std::mt19937 gen(42);
  Bytes b(n);
  for (auto& x : b) x = static_cast<uint8_t>(gen());
  return b;
}

void BM_Memcpy(benchmark::State& state) {
  const Bytes src = randomBytes(kBytes);
  Bytes dst(kBytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), kBytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_Memcpy);

template <class T, T (*Read)(const Bytes&, int32_t&)>
void BM_Read(benchmark::State& state) {
  const Bytes src = randomBytes(kBytes);
  for (auto _ : state) {
    int32_t pos = 0;
    T acc{};
    while (static_cast<size_t>(pos) + sizeof(T) <= kBytes) acc += Read(src, pos);
    benchmark::DoNotOptimize(acc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK_TEMPLATE(BM_Read, int16_t, DLCommonFunc::readShort);
BENCHMARK_TEMPLATE(BM_Read, int32_t, DLCommonFunc::readInt);
BENCHMARK_TEMPLATE(BM_Read, int64_t, DLCommonFunc::readInt64NumPpos);
BENCHMARK_TEMPLATE(BM_Read, float, DLCommonFunc::readFloat);

void BM_ReadInt24(benchmark::State& state) {
  const Bytes src = randomBytes(kBytes);
  for (auto _ : state) {
    int32_t pos = 0;
    int64_t acc = 0;
    while (static_cast<size_t>(pos) + 3 <= kBytes) acc += DLCommonFunc::readInt24(src, pos);
    benchmark::DoNotOptimize(acc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_ReadInt24);

void BM_ReadExpandInt(benchmark::State& state) {
  const Bytes src = randomBytes(kBytes);
  for (auto _ : state) {
    int32_t pos = 0;
    int64_t acc = 0;
    while (static_cast<size_t>(pos) + 4 <= kBytes) acc += DLCommonFunc::readExpandInt(src, pos);
    benchmark::DoNotOptimize(acc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_ReadExpandInt);

// A quote record of mixed fields behind a field mask, as the list replies carry them.
void BM_ReadFieldMaskRecord(benchmark::State& state) {
  const int32_t mask = 0x5F;
  Bytes src;
  while (src.size() + 32 <= kBytes) {
    DLCommonFunc::writeIntNum(src, 1234);
    DLCommonFunc::writeIntNum(src, 5678);
    DLCommonFunc::writeShort(src, 12);
    src.insert(src.end(), {1, 2, 3});
    DLCommonFunc::writeInt64Num(src, 99999999);
    DLCommonFunc::writeIntNum(src, int32_t(0x80001000));
  }
  for (auto _ : state) {
    int32_t pos = 0;
    int64_t acc = 0;
    while (static_cast<size_t>(pos) < src.size()) {
      acc += DLCommonFunc::readIntByFieldType(src, pos, mask, 0);
      acc += DLCommonFunc::readIntByFieldType(src, pos, mask, 1);
      acc += DLCommonFunc::readShortByFieldType(src, pos, mask, 2);
      acc += DLCommonFunc::readInt24ByFieldType(src, pos, mask, 3);
      acc += DLCommonFunc::readInt64NumPposFieldTypeBitNum(src, pos, mask, 4);
      acc += DLCommonFunc::readIntByFieldType(src, pos, mask, 5);  // absent
      acc += DLCommonFunc::readExpandInt(src, pos);
    }
    benchmark::DoNotOptimize(acc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()));
}
BENCHMARK(BM_ReadFieldMaskRecord);

void BM_ReadString(benchmark::State& state) {
  Bytes src;
  while (src.size() + 40 <= kBytes) DLCommonFunc::writeString(src, "浦发银行SH600000");
  for (auto _ : state) {
    int32_t pos = 0;
    size_t acc = 0;
    while (static_cast<size_t>(pos) < src.size()) acc += DLCommonFunc::readString(src, pos).size();
    benchmark::DoNotOptimize(acc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()));
}
BENCHMARK(BM_ReadString);

void BM_WriteInt(benchmark::State& state) {
  Bytes dst;
  dst.reserve(kBytes);
  for (auto _ : state) {
    dst.clear();
    for (int32_t i = 0; dst.size() < kBytes; ++i) DLCommonFunc::writeIntNum(dst, i);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_WriteInt);

void BM_WriteInt64(benchmark::State& state) {
  Bytes dst;
  dst.reserve(kBytes);
  for (auto _ : state) {
    dst.clear();
    for (int64_t i = 0; dst.size() < kBytes; ++i) DLCommonFunc::writeInt64Num(dst, i);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_WriteInt64);

// Cutting a stream of packets by their headers, as the socket thread does.
void BM_PacketHeaders(benchmark::State& state) {
  Bytes stream;
  uint8_t tag = 1;
  while (stream.size() + 80 <= kBytes) {
    const bool longHeader = (tag & 3) == 0;
    stream.push_back(tag++);
    DLCommonFunc::writeShort(stream, 2939);
    DLCommonFunc::writeShort(stream, longHeader ? 0x08 : 0);
    if (longHeader) DLCommonFunc::writeIntNum(stream, 64);
    else DLCommonFunc::writeShort(stream, 64);
    stream.insert(stream.end(), 64, 0x55);
  }
  for (auto _ : state) {
    size_t at = 0, packets = 0;
    Bytes packet;
    while (at < stream.size()) {
      packet.assign(stream.begin() + at, stream.begin() + std::min(stream.size(), at + 9));
      const auto head = DLCommonFunc::getNormalHeadPtr(packet);
      const size_t total = size_t(DLCommonFunc::getHeaderPackageLength(head)) +
                           DLCommonFunc::getHeaderPackageBodyLengthByData(head, packet);
      at += total;
      ++packets;
    }
    benchmark::DoNotOptimize(packets);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}
BENCHMARK(BM_PacketHeaders);

void BM_Crc32(benchmark::State& state) {
  const Bytes src = randomBytes(kBytes);
  for (auto _ : state) benchmark::DoNotOptimize(DLCommonFunc::getCrcValue(src.data(), src.size()));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_Crc32);

}  // namespace
