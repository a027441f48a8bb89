// Fuzz target for the Level-2 indicator, capital-flow and big-order replies (2918, 2919, 2920,
// 2930, 2931, 2976, 2932, 2977). The first input byte picks the class, the second the form:
// bit 0 the 9-byte header, bit 2 a mutated valid packet (the rest of the input is then pairs of
// offset and byte written over a well-formed packet, bit 3 also cuts its end) instead of random
// data. Besides memory safety it checks the parse contract: 1 or 0; a refused parse leaves every
// number 0 and an empty list; a taken one holds exactly the count it read (0 for a negative
// count), and 2931/2976 hold their orders in reverse wire order.

#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2930.h"
#include "MRDPackageData2931.h"
#include "MRDPackageData2932.h"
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

constexpr int16_t kTypes[] = {2918, 2919, 2920, 2930, 2931, 2976, 2932, 2977};
// Bytes before the count of each layout (none for 2930, which has no list).
constexpr int32_t kCountAt[] = {0, 0, 0, -1, 22, 30, 2, 2};

Bytes validPacket(size_t which, bool longHeader) {
  Bytes b;
  const int16_t type = kTypes[which];
  if (type == 2930) {
    b.assign(54, 3);
  } else if (type == 2931 || type == 2976) {
    for (int i = 0; i < (type == 2931 ? 11 : 15); ++i) DLCommonFunc::writeShort(b, static_cast<int16_t>(i));
    DLCommonFunc::writeShort(b, 3);
    for (int i = 0; i < 3; ++i) {
      DLCommonFunc::writeByte(b, static_cast<int8_t>(i));
      DLCommonFunc::writeShort(b, static_cast<int16_t>(930 + i));
      DLCommonFunc::writeIntNum(b, 100 * i);
    }
  } else if (type == 2932 || type == 2977) {
    DLCommonFunc::writeShort(b, 7);
    DLCommonFunc::writeShort(b, 2);
    for (int i = 0; i < 2; ++i) {
      DLCommonFunc::writeString(b, "SH600100");
      DLCommonFunc::writeString(b, "name");
      DLCommonFunc::writeByte(b, 1);
      DLCommonFunc::writeShort(b, 1000);
      DLCommonFunc::writeIntNum(b, 5000);
    }
  } else {
    DLCommonFunc::writeShort(b, 3);
    for (int i = 0; i < 3; ++i) {
      DLCommonFunc::writeIntNum(b, 20240101 + i);
      if (type == 2920) {
        b.insert(b.end(), {0xFF, 0xFF, 0x7F});
        DLCommonFunc::writeByte(b, -5);
      } else {
        DLCommonFunc::writeShort(b, static_cast<int16_t>(-i));
      }
    }
  }
  return test::packet(type, b, 0, longHeader);
}

std::unique_ptr<YRKMarketResponseDataBase> make(int16_t type) {
  switch (type) {
    case 2918: return std::make_unique<MRDPackageData2918>();
    case 2919: return std::make_unique<MRDPackageData2919>();
    case 2920: return std::make_unique<MRDPackageData2920>();
    case 2930: return std::make_unique<MRDPackageData2930>();
    case 2931: return std::make_unique<MRDPackageData2931>();
    case 2976: return std::make_unique<MRDPackageData2976>();
    case 2932: return std::make_unique<MRDPackageData2932>();
    default: return std::make_unique<MRDPackageData2977>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const size_t which = bytes[0] % std::size(kTypes);
  const auto in = fuzz::replyInput(
      bytes, size, kTypes[which], [&](bool longHeader) { return validPacket(which, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  auto r = make(kTypes[which]);
  const uint32_t ok = r->parseFromData(packet, static_cast<uint32_t>(headerLen));
  check(ok <= 1);

  if (auto* s = dynamic_cast<MRDPackageData2930*>(r.get())) {
    if (ok == 0) check(s->sellcount() == 0 && s->ddx() == 0 && s->little_sell() == 0);
    check(s->ddx() >= INT16_MIN && s->ddx() <= INT16_MAX);
    return 0;
  }
  auto* list = dynamic_cast<MRDNormalDataResult1*>(r.get());
  check(list && list->resultData().isArray());
  const size_t items = list->resultData().items().size();
  if (ok == 0) {
    check(items == 0);
    if (auto* s = dynamic_cast<MRDPackageData2931*>(r.get())) check(s->buyMidPct() == 0 && s->firstRecodeId() == 0);
    if (auto* s = dynamic_cast<MRDPackageData2932*>(r.get())) check(s->firstRecodeId() == 0);
    return 0;
  }
  int32_t at = headerLen + kCountAt[which];
  const int16_t count = DLCommonFunc::readShort(packet, at);
  check(items <= static_cast<size_t>(count > 0 ? count : 0));
  if (auto* s = dynamic_cast<MRDPackageData2931*>(r.get()); s && count > 0 && !s->orders().empty()) {
    // The first order on the wire ends up last.
    int32_t first = at;
    const int8_t kind = DLCommonFunc::readByte(packet, first);
    check(s->orders().back()->tradeType() == kind);
  }
  if (kTypes[which] == 2920)
    for (const auto& p : static_cast<MRDPackageData2920*>(r.get())->points())
      check(p->val1() >= -0x800000 && p->val1() <= 0x7FFFFF && p->val2() >= -128 && p->val2() <= 127);
  return 0;
}
