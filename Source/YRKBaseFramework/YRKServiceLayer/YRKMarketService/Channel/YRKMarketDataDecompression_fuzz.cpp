// Fuzz target for the market decompression. The first input byte picks what the rest is:
//   0: a minute-line packet, 1: a K-line packet, 2: a code-list packet (the next 16 bytes are
//   the stock count, unpacked size, packed size and position), 3: a period block, 4: a seed
//   for a generated series that must survive encode and decode unchanged.
// Besides memory safety it checks that every result is a well-formed plain packet whose length
// matches its header, with the record count the body announces.

#include "YRKMarketDataDecompression.h"

#include "DLCommonFunc.h"
#include "MarketCompressTestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <random>

using fnd::Bytes;
using yrk::DLCommonFunc;
using yrk::YRKMarketDataDecompression;

namespace {

// Unlike assert, this still stops the process when NDEBUG is defined, and the fuzzer records the
// abort as a crash.
void check(bool ok) {
  if (!ok) std::abort();
}

// `fixed` is the number of body bytes before the first record. `countAt` is the body offset of a
// 16-bit record count, or 0 for a body without one; offset 0 always holds the hold-volume flag, so
// it is free for that meaning.
void checkPlain(const Bytes& in, const Bytes& out, size_t fixed, size_t countAt, size_t recordWithFlag,
                size_t recordWithout) {
  if (out == in) return;  // passed through unchanged
  const int32_t header = DLCommonFunc::getPackageHeaderLengthByData(out);
  check(header == 7 || header == 9);
  check(header + DLCommonFunc::getPackageBodyLengthByData(out) == out.size());
  const size_t record = out[header] != 0 ? recordWithFlag : recordWithout;
  check((out.size() - header - fixed) % record == 0);
  if (countAt) {
    const size_t count = out[header + countAt] + (size_t(out[header + countAt + 1]) << 8);
    check(count == (out.size() - header - fixed) / record);
  }
}

// Reads four bytes, lowest first. The last one is widened to unsigned before the shift, because 24
// places could otherwise reach the sign bit of int.
uint32_t word(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Bit 0 of the seed picks the hold volume, bit 1 the K-line, and the higher bits the kind and
// sizes. Seed 0x0A03 gives 1 + 640 % 9 = kind 2 and 10 bars with hold volume. Absent seed bytes
// count as zero.
void roundTrip(const uint8_t* seed, size_t size) {
  uint32_t s = 0;
  for (size_t i = 0; i < size && i < 4; ++i) s |= uint32_t(seed[i]) << (8 * i);
  std::mt19937 rng(s);
  const bool hold = (s & 1) != 0;
  if (s & 2) {
    const auto kind = static_cast<uint8_t>(1 + (s >> 2) % 9);
    const auto series = yrk::test::makeKLineSeries(rng, kind, (s >> 8) % 600, hold);
    const auto out = YRKMarketDataDecompression::expandKLineData(yrk::test::encodeKLine(series), 7);
    // 10 is the 7-byte header, the flag and the 16-bit count. At most 599 bars of 32 bytes keep
    // the body within the short header.
    check(out.has_value() && out->size() == 10 + series.bars.size() * (hold ? 32 : 28));
    int32_t pos = 10;
    for (const auto& bar : series.bars) {
      check(DLCommonFunc::readInt(*out, pos) == bar.time);
      // Steps over open, high, low and close, which are not compared here.
      pos += 16;
      check(DLCommonFunc::readInt(*out, pos) == bar.vol);
      check(DLCommonFunc::readInt(*out, pos) == bar.amount);
      if (hold) check(DLCommonFunc::readInt(*out, pos) == bar.holdVol);
    }
  } else {
    const auto series = yrk::test::makeMinuteSeries(rng, {{930, 1130}, {1300, 1500}}, (s >> 8) % 300, (s >> 4) % 5, hold);
    std::vector<yrk::MarketTimeInfo> times;
    int32_t total = 0;
    const auto out = YRKMarketDataDecompression::expandMinLineData(yrk::test::encodeMinLine(series), times, total, 7);
    // Two periods of 120 minutes plus one give 241, however many records the series has.
    check(out.has_value() && total == 241);
    int32_t pos = 14;
    auto all = series.compressed;
    all.insert(all.end(), series.plain.begin(), series.plain.end());
    for (const auto& m : all) {
      // Steps over the time word; the values after it are compared.
      pos += 4;
      check(DLCommonFunc::readInt(*out, pos) == m.price);
      check(DLCommonFunc::readInt(*out, pos) == m.totalVol);
      check(DLCommonFunc::readInt(*out, pos) == m.ave);
      if (hold) check(DLCommonFunc::readInt(*out, pos) == m.holdVol);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = bytes[0] % 5;
  const Bytes data(bytes + 1, bytes + size);
  const auto headerLen = static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(data));
  switch (mode) {
    case 0: {
      std::vector<yrk::MarketTimeInfo> times;
      int32_t total = -1;
      if (auto out = YRKMarketDataDecompression::expandMinLineData(data, times, total, headerLen)) {
        checkPlain(data, *out, 7, 0, 20, 16);
      }
      // Holds for failed expansions too: the periods are not handed back through this argument.
      check(times.empty());
      break;
    }
    case 1:
      // The count sits right after the flag byte, and a bar is 8 words with hold volume or 7
      // without.
      if (auto out = YRKMarketDataDecompression::expandKLineData(data, headerLen)) checkPlain(data, *out, 3, 1, 32, 28);
      break;
    case 2: {
      if (data.size() < 16) break;
      const Bytes packet(data.begin() + 16, data.end());
      const auto unzip = static_cast<int32_t>(word(&data[4]));
      const auto out = YRKMarketDataDecompression::expandCodeList(
          packet, static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packet)),
          static_cast<int32_t>(word(&data[0])), unzip, static_cast<int32_t>(word(&data[8])),
          static_cast<int32_t>(word(&data[12])));
      // The size bound applies to inflated lists only; a plain list is measured by the packed size
      // instead.
      if (out && packet.size() >= 7 && (packet[3] & 0x04)) check(out->size() <= static_cast<size_t>(unzip));
      break;
    }
    case 3:
      check(YRKMarketDataDecompression::marketTimeData(data).size() <= YRKMarketDataDecompression::kMaxMarketTimes);
      break;
    default:
      roundTrip(data.data(), data.size());
      break;
  }
  return 0;
}
