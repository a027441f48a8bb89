// Fuzz target for the push packets and the push dispatcher's header handling. The first input
// byte picks the class, the second the form: bit 0 the 9-byte header; the rest of the input is
// the body. Besides memory safety it checks the parse contract: 1 or 0, a refused parse leaves
// no rows, a 2979 keeps at most 20 levels and a 2978 row at most 10 order-book items.

#include "MRDPushPackageData.h"

#include "DLCommonFunc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using fnd::Bytes;
using namespace yrk;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr int16_t kTypes[] = {2978, 2979, 2980, 2988, 2996};

Bytes withHeader(int16_t type, const Bytes& body, bool longHeader) {
  Bytes p{0x01};
  DLCommonFunc::writeShort(p, type);
  DLCommonFunc::writeUnsignedShort(p, static_cast<uint16_t>(0x20 | (longHeader ? 0x08 : 0)));
  if (longHeader) DLCommonFunc::writeIntNum(p, static_cast<int32_t>(body.size()));
  else DLCommonFunc::writeUnsignedShort(p, static_cast<uint16_t>(body.size()));
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const size_t which = bytes[0] % 5;
  const Bytes packet = withHeader(kTypes[which], Bytes(bytes + 2, bytes + size), (bytes[1] & 1) != 0);
  const int32_t headerLen = DLCommonFunc::getPackageHeaderLengthByData(packet);
  if (headerLen <= 0) return 0;
  const auto h = static_cast<uint32_t>(headerLen);
  switch (which) {
    case 0: {
      MRDPackageData2978 r;
      const uint32_t ok = r.parseFromData(packet, h);
      check(ok <= 1);
      if (ok == 0) check(r.resultData().count() == 0);
      for (size_t i = 0; i < r.resultData().count(); ++i)
        check(r.resultData()[i].objectAs<ProductListItem>()->buysellitems().size() <= 10);
      break;
    }
    case 1: {
      MRDPackageData2979 r;
      const uint32_t ok = r.parseFromData(packet, h);
      check(ok <= 1);
      check(r.sellData().size() + r.buyData().size() <= 20);
      if (ok == 0) check(r.sellData().empty() && r.buyData().empty() && r.code().empty());
      break;
    }
    case 2: {
      MRDPackageData2980 r;
      const uint32_t ok = r.parseFromData(packet, h);
      check(ok <= 1);
      if (ok == 0) check(r.resultData().count() == 0);
      break;
    }
    case 3: check(MRDPackageData2988().parseFromData(packet, h) <= 1); break;
    default: check(MRDPackageData2996().parseFromData(packet, h) <= 1); break;
  }
  return 0;
}
