// Fuzz target for the quote-list replies 2955 and 2990. The first input byte picks the class
// (bit 0), the second the form (fuzz::replyInput; the valid packet is a page of two rows with
// every group). Besides memory safety it checks the parse contract: 1 or 0, a refused parse
// keeps no row, an accepted one never more rows than its count says.

#include "MRDPackageData2955.h"
#include "MRDPackageData2990.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

using fnd::Bytes;
using namespace yrk;

namespace {

using fuzz::check;

// Two rows of list type 105 with every group of the class.
Bytes validBody(bool plate) {
  using F = DLCommonFunc;
  Bytes b;
  F::writeShort(b, 105);
  if (plate) F::writeIntNum(b, 0x3FFFFF);
  else F::writeUnsignedShort(b, 0xFFFF);
  F::writeShort(b, 2);
  F::writeShort(b, 2);
  for (int i = 0; i < 2; ++i) {
    F::writeString(b, "SH60000" + std::to_string(i));
    F::writeString(b, "name");
    b.insert(b.end(), 2 + 24 + 2 + 107, static_cast<uint8_t>(i + 1));
    if (plate) {
      b.insert(b.end(), 2 + 2 + 6 + 8, 3);
      for (int k = 0; k < 2; ++k) {
        F::writeString(b, "SZ000001");
        F::writeString(b, "lead");
        b.insert(b.end(), 9, 4);
      }
    }
  }
  return b;
}

template <class T>
void run(const Bytes& p, int32_t headerLen) {
  T reply;
  const uint32_t ok = reply.parseFromData(p, static_cast<uint32_t>(headerLen));
  check(ok <= 1);
  if (ok == 0) {
    check(reply.resultData().isNil());
    return;
  }
  int32_t pos = headerLen + 2 + (std::is_same_v<T, MRDPackageData2990> ? 4 : 2) + 2;
  const int16_t count = DLCommonFunc::readShort(p, pos);
  check(reply.resultData().count() <= (count > 0 ? static_cast<size_t>(count) : 0u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const bool plate = (bytes[0] & 1) != 0;
  const int16_t type = plate ? 2990 : 2955;
  const auto in = fuzz::replyInput(
      bytes, size, type, [&](bool longHeader) { return test::packet(type, validBody(plate), 0, longHeader); });
  if (!in) return 0;
  const auto headerLen = static_cast<int32_t>(in->headerLen);
  if (plate) run<MRDPackageData2990>(in->packet, headerLen);
  else run<MRDPackageData2955>(in->packet, headerLen);
  return 0;
}
