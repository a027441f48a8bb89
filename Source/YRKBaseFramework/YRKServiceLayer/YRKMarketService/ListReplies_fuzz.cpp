// Fuzz target for the quote-list replies 2955 and 2990. The first input byte picks the class
// (bit 0) and the form (bit 1: a well-formed page of two rows with every group, mutated by the
// rest of the input as pairs of offset and byte, and cut short when bit 2 is set; otherwise the
// rest of the input is the body). Besides memory safety it checks the parse contract: 1 or 0,
// a refused parse keeps no row, an accepted one never more rows than its count says.

#include "MRDPackageData2955.h"
#include "MRDPackageData2990.h"

#include "DLCommonFunc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

using fnd::Bytes;
using namespace yrk;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

Bytes packet(int16_t type, const Bytes& body) {
  Bytes p{0x33};
  DLCommonFunc::writeShort(p, type);
  DLCommonFunc::writeUnsignedShort(p, 0x08);
  DLCommonFunc::writeIntNum(p, static_cast<int32_t>(body.size()));
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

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
void run(const Bytes& p) {
  const int32_t headerLen = DLCommonFunc::getPackageHeaderLengthByData(p);
  if (headerLen <= 0) return;
  T reply;
  const uint32_t ok = reply.parseFromData(p, static_cast<uint32_t>(headerLen));
  check(ok <= 1);
  if (ok == 0) {
    check(reply.resultData().isNil());
    return;
  }
  int32_t pos = headerLen + 2 + (std::is_same_v<T, MRDPackageData2990> ? 4 : 2) + 2;
  const int16_t count = DLCommonFunc::readShort(p, pos);
  check(reply.resultData().count() == (count > 0 ? static_cast<size_t>(count) : 0u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const bool plate = (bytes[0] & 1) != 0;
  const int16_t type = plate ? 2990 : 2955;
  Bytes body;
  if ((bytes[0] & 2) != 0) {
    body = validBody(plate);
    for (size_t i = 1; i + 1 < size; i += 2) body[bytes[i] * 7u % body.size()] = bytes[i + 1];
    if ((bytes[0] & 4) != 0 && size > 1) body.resize(body.size() - bytes[1] % body.size());
  } else {
    body.assign(bytes + 1, bytes + size);
  }
  const Bytes p = packet(type, body);
  if (plate) run<MRDPackageData2990>(p);
  else run<MRDPackageData2955>(p);
  return 0;
}
