// Fuzz target for the quote, minute-line and K-line replies. The first input byte picks the
// reply class, the second the form: bit 0 the 9-byte header, bit 1 the compressed attribute,
// bit 2 a mutated valid packet (the rest of the input is then pairs of offset and byte written
// over a well-formed packet of the class, compressed ones included) instead of random data.
// Besides memory safety it checks the parse contract: 1 or 0, a refused parse leaves no rows,
// and an order book never holds more than twenty levels in all.

#include "MRDPackageData2204.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2207.h"
#include "MRDPackageData2600.h"
#include "MRDPackageData2602.h"
#include "MRDPackageData2913.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2944.h"
#include "MarketCompressTestSupport.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>

using fnd::Bytes;
using namespace yrk;

namespace {

using fuzz::check;

constexpr int16_t kTypes[] = {2939, 2940, 2204, 2206, 2207, 2600, 2602, 2913, 2942, 2944};

// A well-formed packet of each class.
Bytes validPacket(size_t which, bool longHeader) {
  Bytes b;
  auto i8 = [&](int v) { DLCommonFunc::writeByte(b, static_cast<int8_t>(v)); };
  auto i16 = [&](int v) { DLCommonFunc::writeShort(b, static_cast<int16_t>(v)); };
  auto i32 = [&](int64_t v) { DLCommonFunc::writeIntNum(b, static_cast<int32_t>(v)); };
  auto str = [&](const char* s) { DLCommonFunc::writeString(b, s); };
  switch (which) {
    case 0: str("SH600000"), str("n"), i8(7), i8(2), i16(100), i32(1), i32(2), i32(3), i32(4), i32(5), i8(0), i32(100), i8(0); break;
    case 1:
      i8(1);
      for (int i = 0; i < 12; ++i) i32(i);
      i16(1), i16(24);
      for (int i = 0; i < 24; ++i) i32(100 - i), i32(i);
      break;
    case 2: i32(1), i16(2), i32(2), i32(3), i32(4), i32(5); break;
    case 3: i16(1), i16(2), i16(3), i32(4), i32(5), i32(6), i32(7); break;
    case 4: i16(2), str("a"), i8(2), i32(3), i32(4), i32(5), str("b"), i8(1), i32(6), i32(7), i32(8); break;
    case 5: i32(1), str("c"), str("u"); break;
    case 6: i16(1), i16(2), i16(2), str("abc"), str("d"); break;
    case 7: i16(2), i8(1), str("t"), i8(2), str("u"); break;
    case 8: {
      std::mt19937 rng(8);
      return test::encodeMinLine(test::makeMinuteSeries(rng, {{930, 1130}, {1300, 1500}}, 30, 2, true));
    }
    default: {
      std::mt19937 rng(9);
      const test::KLineSeries s = test::makeKLineSeries(rng, 7, 20, true);
      return test::encodeKLine(s);
    }
  }
  return test::packet(kTypes[which], b, 0, longHeader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const size_t which = bytes[0] % 10;
  const auto in = fuzz::replyInput(
      bytes, size, kTypes[which], [&](bool longHeader) { return validPacket(which, longHeader); }, 0x02);
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);
  const auto h = static_cast<uint32_t>(headerLen);

  switch (which) {
    case 0: check(MRDPackageData2939().parseFromData(packet, h) <= 1); break;
    case 1: {
      MRDPackageData2940 r;
      const uint32_t ok = r.parseFromData(packet, h);
      check(ok <= 1);
      check(r.sellData().size() + r.buyData().size() <= 20);
      if (ok == 0) check(r.sellData().empty() && r.buyData().empty());
      break;
    }
    case 2: {
      MRDPackageData2204 r;
      if (r.parseFromData(packet, h) == 0) check(!r.listData());
      break;
    }
    case 3: check(MRDPackageData2206().parseFromData(packet, h) <= 1); break;
    case 4: {
      MRDPackageData2207 r;
      if (r.parseFromData(packet, h) == 0) check(r.resultData().items().empty());
      break;
    }
    case 5: check(MRDPackageData2600().parseFromData(packet, h) <= 1); break;
    case 6: {
      MRDPackageData2602 r;
      if (r.parseFromData(packet, h) == 0) check(r.infoList().empty());
      break;
    }
    case 7: {
      MRDPackageData2913 r;
      if (r.parseFromData(packet, h) == 0) check(r.infoList().empty());
      break;
    }
    case 8: {
      MRDPackageData2942 r;
      if (r.parseFromData(packet, h) == 0) check(r.minuteLineInfo().empty());
      break;
    }
    default: {
      MRDPackageData2944 r;
      if (r.parseFromData(packet, h) == 0) check(r.klines().empty());
      for (const YRKKLineItem& bar : r.klines()) check(bar.openprice() >= 1 || bar.closeprice() < 1);
      break;
    }
  }
  return 0;
}
