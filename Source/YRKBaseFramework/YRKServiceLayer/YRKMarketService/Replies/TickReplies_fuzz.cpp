// Fuzz target for the tick and trade-detail replies (2941, 2970, 2971). The first input byte
// picks the class, the second the form: bit 0 the 9-byte header, bit 2 a mutated valid packet
// (the rest of the input is then pairs of offset and byte written over a well-formed packet,
// bit 3 also cuts its end) instead of random data. Besides memory safety it checks the parse
// contract: 1 or 0, a refused parse leaves no ticks, ticks are numbered from pos, only a kind-1
// tick list carries open interest, and a deal nature is one of the known ones.

#include "MRDPackageData2941.h"
#include "MRDPackageData2970.h"
#include "MRDPackageData2971.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"
#include "MarketServer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using fnd::Bytes;
using namespace yrk;

namespace {

using fuzz::check;

constexpr int16_t kTypes[] = {2941, 2970, 2971};

Bytes validPacket(size_t which, bool longHeader) {
  Bytes b;
  if (which != 2) DLCommonFunc::writeByte(b, 1);
  DLCommonFunc::writeIntNum(b, 40);
  DLCommonFunc::writeShort(b, 4);
  for (int i = 0; i < 4; ++i) {
    DLCommonFunc::writeIntNum(b, 93000 + i);
    DLCommonFunc::writeIntNum(b, static_cast<int32_t>((i % 2 ? 0x80000000u : 0u) | 1000u));
    DLCommonFunc::writeIntNum(b, 10);
    if (which != 2) DLCommonFunc::writeIntNum(b, 100 + 4 * i);
  }
  return test::packet(kTypes[which], b, 0, longHeader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const size_t which = bytes[0] % 3;
  const auto in = fuzz::replyInput(
      bytes, size, kTypes[which], [&](bool longHeader) { return validPacket(which, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  std::unique_ptr<MRDPackageData2941> r;
  if (which == 0) r = std::make_unique<MRDPackageData2941>();
  else if (which == 1) r = std::make_unique<MRDPackageData2970>();
  else r = std::make_unique<MRDPackageData2971>();
  const uint32_t ok = r->parseFromData(packet, static_cast<uint32_t>(headerLen));
  check(ok <= 1);
  if (ok == 0) check(r->ticks().empty() && r->pos() == 0);
  const bool withHold = which != 2 && static_cast<size_t>(headerLen) < packet.size() &&
                        packet[static_cast<size_t>(headerLen)] == 1;
  for (size_t i = 0; i < r->ticks().size(); ++i) {
    const YRKStkStrikeDetailItem& t = r->ticks()[i];
    check(t.pos() == static_cast<int32_t>(static_cast<uint32_t>(r->pos()) + static_cast<uint32_t>(i)));
    check(t.dealPrice() >= 0);
    check(t.dealType() >= 0 && t.dealType() <= 8);
    if (!withHold) check(t.holdVol() == 0 && t.incVol() == 0 && t.dealType() == 0);
    if (i == 0) check(t.dealType() == 0);
  }
  return 0;
}
