// Fuzz target for the stock analysis and financial summary replies (2973, 2974). The first input
// byte picks the class, the second the form: bit 0 the 9-byte header, bit 2 a mutated valid
// packet (the rest of the input is then pairs of offset and byte written over a well-formed
// packet, bit 3 also cuts its end) instead of random data. Besides memory safety it checks the
// parse contract: 1 or 0; a refused parse leaves no section and no figure; a taken one has
// exactly the sections of bits 0-3 of fieldVal, and a plate list only when it holds plates.

#include "MRDPackageData2973.h"
#include "MRDPackageData2974.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"
#include "MarketServer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using fnd::Bytes;
using namespace yrk;

namespace {

using fuzz::check;

Bytes validPacket(bool analysis, bool longHeader) {
  Bytes b;
  if (!analysis) {
    for (int i = 0; i < 51; ++i) DLCommonFunc::writeIntNum(b, 1000 + i);
    return test::packet(2974, b, 0, longHeader);
  }
  DLCommonFunc::writeShort(b, 15);
  DLCommonFunc::writeByte(b, 3);
  for (int i = 0; i < 4; ++i) DLCommonFunc::writeIntNum(b, 1000 + i);
  DLCommonFunc::writeShort(b, -5);
  DLCommonFunc::writeUnsignedShort(b, 2);
  for (int i = 0; i < 2; ++i) {
    DLCommonFunc::writeString(b, "BK0001");
    DLCommonFunc::writeString(b, "板块");
    DLCommonFunc::writeByte(b, 2);
    DLCommonFunc::writeIntNum(b, 100000);
    DLCommonFunc::writeIntNum(b, -20);
    DLCommonFunc::writeShort(b, 1);
    DLCommonFunc::writeIntNum(b, 300);
  }
  for (int i = 0; i < 3; ++i) DLCommonFunc::writeIntNum(b, 0x40000000 + i);
  DLCommonFunc::writeShort(b, -1);
  DLCommonFunc::writeShort(b, 2);
  DLCommonFunc::writeByte(b, 1);
  DLCommonFunc::writeByte(b, 2);
  for (int i = 0; i < 4; ++i) DLCommonFunc::writeIntNum(b, i - 2);
  return test::packet(2973, b, 0, longHeader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const bool analysis = (bytes[0] & 1) == 0;
  const auto in = fuzz::replyInput(
      bytes, size, analysis ? 2973 : 2974, [&](bool longHeader) { return validPacket(analysis, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  if (analysis) {
    MRDPackageData2973 r;
    const uint32_t ok = r.parseFromData(packet, static_cast<uint32_t>(headerLen));
    check(ok <= 1);
    const auto mask = static_cast<uint16_t>(r.fieldVal());
    if (ok == 0) check(mask == 0);
    // A section is there only when the mask asks for it; one the body cuts short is left out.
    if (r.basicInfo()) check((mask & 1) != 0);
    if (r.fundInfo()) check((mask & 4) != 0);
    if (r.statisticInfo()) check((mask & 8) != 0);
    if ((mask & 2) == 0) check(r.plateArrInfo().isAbsent());
    if (!r.plateArrInfo().isAbsent()) check(!r.plates().empty() && r.plates().size() == r.plateArrInfo().items().size());
  } else {
    MRDPackageData2974 r;
    const uint32_t ok = r.parseFromData(packet, static_cast<uint32_t>(headerLen));
    check(ok <= 1);
    check((ok == 1) == (packet.size() >= static_cast<size_t>(headerLen)));
    if (ok == 0)
      for (int32_t v : r.figures()) check(v == 0);
  }
  return 0;
}
