// Throughput of the raw-socket manager's stream cutter beside a plain memcpy of the same bytes.
// A receive of 512,000 bytes (the socket's receive size) full of market packets is handed to the
// manager as the socket thread would hand it; the framing delegate reads headers in place as the
// market channel does and treats every packet as a push, so each figure counts cutting, the header read, the
// packet copy and the push hand-over, in bytes of wire data per second.

#include <benchmark/benchmark.h>

#include <cstring>

#include "DLCommonFunc.h"
#include "NLRawNetWorkManagement.h"

using fnd::Bytes;
using fnd::Value;
using yrk::NLRawNetWorkManagement;

namespace {

constexpr size_t kChunk = 512000;

class PushFraming : public yrk::NLRawNetWorkManagementDelegate {
 public:
  bool respondsToOperation(Operation) const override { return false; }
  Value rawNetHeaderPackageInfo(NLRawNetWorkManagement&, const Bytes& data) override {
    return yrk::DLCommonFunc::getPackageHeaderInfo(data);
  }
  // The market channel's plain header read, which the cutter calls per packet.
  bool rawNetHeaderLengths(NLRawNetWorkManagement&, const uint8_t* bytes, size_t size, uint64_t& headerLength,
                           uint64_t& dataLength) override {
    uint32_t header = 0;
    uint32_t body = 0;
    if (!yrk::DLCommonFunc::readPackageHeaderLengths(bytes, size, header, body)) return false;
    headerLength = header;
    dataLength = body;
    return true;
  }
  bool rawNetMakeRequsetData(NLRawNetWorkManagement&, const Value&) override { return false; }
  bool rawNetIsValidPackage(NLRawNetWorkManagement&, const Value&) override { return false; }
  bool rawNetResponseValidPackage(NLRawNetWorkManagement&, const Bytes&, const Value&) override { return true; }
  bool rawNetIsPushData(NLRawNetWorkManagement&, const Bytes& p) override {
    packets += 1;
    return true;
  }
  int32_t packageTag(NLRawNetWorkManagement&, const Bytes&) override { return -1; }
  size_t packets = 0;
};

// Whole packets of `packetSize` bytes (7-byte header) filling one receive.
Bytes streamOf(size_t packetSize) {
  Bytes stream;
  const size_t body = packetSize - 7;
  while (stream.size() + packetSize <= kChunk) {
    const uint8_t header[7] = {1, 0x5B, 0x0B, 0x20, 0, uint8_t(body), uint8_t(body >> 8)};
    stream.insert(stream.end(), header, header + 7);
    stream.resize(stream.size() + body, 0x5A);
  }
  return stream;
}

void BM_Memcpy(benchmark::State& state) {
  const Bytes src = streamOf(1024);
  Bytes dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size()));
}
BENCHMARK(BM_Memcpy);

// One receive holding many whole packets.
void BM_CutWholeReceive(benchmark::State& state) {
  auto mgr = NLRawNetWorkManagement::create();
  auto framing = std::make_shared<PushFraming>();
  mgr->setDelegate(framing);
  const Bytes stream = streamOf(size_t(state.range(0)));
  for (auto _ : state) mgr->rawNetworkInThreadDidRecvData(*mgr->rawNetwork(), stream);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
  state.counters["packets/s"] = benchmark::Counter(double(framing->packets), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CutWholeReceive)->Arg(64)->Arg(1024)->Arg(16384)->Arg(65542);

// The same stream arriving in receives of one TCP segment (1448 bytes), so packets straddle
// receives and the buffer keeps a tail between them.
void BM_CutSegmentedReceives(benchmark::State& state) {
  auto mgr = NLRawNetWorkManagement::create();
  auto framing = std::make_shared<PushFraming>();
  mgr->setDelegate(framing);
  const Bytes stream = streamOf(size_t(state.range(0)));
  std::vector<Bytes> segments;
  for (size_t off = 0; off < stream.size(); off += 1448) {
    segments.emplace_back(stream.begin() + ptrdiff_t(off),
                          stream.begin() + ptrdiff_t(std::min(stream.size(), off + 1448)));
  }
  for (auto _ : state) {
    for (const Bytes& s : segments) mgr->rawNetworkInThreadDidRecvData(*mgr->rawNetwork(), s);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}
BENCHMARK(BM_CutSegmentedReceives)->Arg(64)->Arg(1024)->Arg(16384);

}  // namespace
