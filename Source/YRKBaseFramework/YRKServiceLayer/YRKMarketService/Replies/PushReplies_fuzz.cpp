// Fuzz target for the push packets and the push dispatcher's header handling. The first input
// byte picks the class, the second the form (fuzz::replyInput, random data only: bit 1 sets the
// push attribute 0x20); the rest of the input is the body. Besides memory safety it checks the
// parse contract: 1 or 0, a refused parse leaves no rows, a 2979 keeps at most 20 levels and a
// 2978 row at most 10 order-book items.

#include "MRDPushPackageData.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using fnd::Bytes;
using namespace yrk;

namespace {

using fuzz::check;

constexpr int16_t kTypes[] = {2978, 2979, 2980, 2988, 2996};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const size_t which = bytes[0] % 5;
  const auto in = fuzz::replyInput(bytes, size, kTypes[which], nullptr, 0x20);
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const uint32_t h = in->headerLen;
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
