// Fuzz target for the product class tree (2981), product list (2938), plate ranking (2984) and
// option list (2987) replies. The first input byte picks the class (bits 0-1) and, for 2938,
// whether the request asked for order-book levels (bit 4); the second the form
// (fuzz::replyInput). Besides memory safety it checks the parse
// contract: 1 or 0, a refused parse keeps nothing, an accepted list never holds more rows than
// its count says.

#include "MRDPackageData2938.h"
#include "MRDPackageData2981.h"
#include "MRDPackageData2984.h"
#include "MRDPackageData2987.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using fnd::Bytes;
using namespace yrk;

namespace {

using F = DLCommonFunc;

using fuzz::check;

Bytes validBody(int kind, bool levels) {
  Bytes b;
  switch (kind) {
    case 0:  // 2981: three nodes
      F::writeShort(b, 3);
      for (int i = 0; i < 3; ++i) {
        F::writeString(b, "class" + std::to_string(i));
        b.insert(b.end(), 4, static_cast<uint8_t>(i));
        F::writeShort(b, static_cast<int16_t>(100 + i));
      }
      break;
    case 1:  // 2938: two rows
      F::writeShort(b, 2);
      F::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        F::writeString(b, "SFIF250" + std::to_string(i));
        F::writeString(b, "name");
        b.insert(b.end(), 1 + 2 + 44, static_cast<uint8_t>(i + 1));
        if (levels) {
          F::writeShort(b, 2);
          b.insert(b.end(), 16, 5);
        }
      }
      break;
    case 2:  // 2984: two plates
      F::writeShort(b, 2);
      F::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        F::writeString(b, "BK000" + std::to_string(i));
        F::writeString(b, "plate");
        b.insert(b.end(), 1 + 8 + 2, 3);
        F::writeString(b, "SH600000");
        F::writeString(b, "lead");
        b.insert(b.end(), 9, 4);
      }
      break;
    default:  // 2987: two rows with every group (162 bytes of fields each)
      F::writeIntNum(b, -1);
      F::writeShort(b, 2);
      F::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        F::writeString(b, "SH1000010" + std::to_string(i));
        F::writeString(b, "option");
        b.insert(b.end(), 162, static_cast<uint8_t>(i + 6));
      }
      break;
  }
  return b;
}

// The row count a list head states (0 when the head is cut).
int64_t statedRows(const Bytes& p, int32_t headerLen, int32_t countAt, bool unsignedCount) {
  int32_t pos = headerLen + countAt;
  if (static_cast<size_t>(pos) + 2 > p.size()) return 0;
  const int16_t n = F::readShort(p, pos);
  return unsignedCount ? static_cast<uint16_t>(n) : std::max<int16_t>(n, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const int kind = bytes[0] & 3;
  const bool levels = (bytes[0] & 0x10) != 0;
  static const int16_t types[] = {2981, 2938, 2984, 2987};
  const auto in = fuzz::replyInput(bytes, size, types[kind], [&](bool longHeader) {
    return test::packet(types[kind], validBody(kind, levels), 0, longHeader);
  });
  if (!in) return 0;
  const Bytes& p = in->packet;
  const auto h = static_cast<int32_t>(in->headerLen);
  const uint32_t headerLen = in->headerLen;

  switch (kind) {
    case 0: {
      MRDPackageData2981 reply;
      const uint32_t ok = reply.parseFromData(p, headerLen);
      check(ok <= 1);
      if (ok == 0) check(reply.productMarketDic().isNil() && reply.nodeNum() == 0);
      // Every node takes 8 bytes at least.
      else check(reply.nodes().size() * 8 <= p.size() - headerLen);
      break;
    }
    case 1: {
      MRDPackageData2938 reply;
      if (levels) reply.setRequestParams(fnd::Value::dictionary({{"isBoHai", 1}}));
      const uint32_t ok = reply.parseFromData(p, headerLen);
      check(ok <= 1);
      if (ok == 0) check(reply.resultData().count() == 0 && reply.total() == 0);
      else check(static_cast<int64_t>(reply.resultData().count()) <= statedRows(p, h, 2, true));
      break;
    }
    case 2: {
      MRDPackageData2984 reply;
      const uint32_t ok = reply.parseFromData(p, headerLen);
      check(ok <= 1);
      if (ok == 0) check(reply.resultData().isNil() && reply.total() == 0);
      else check(static_cast<int64_t>(reply.resultData().count()) <= statedRows(p, h, 2, false));
      break;
    }
    default: {
      MRDPackageData2987 reply;
      const uint32_t ok = reply.parseFromData(p, headerLen);
      check(ok <= 1);
      if (ok == 0) check(reply.resultData().isNil() && reply.fieldType() == 0 && reply.totalCount() == 0);
      else check(static_cast<int64_t>(reply.resultData().count()) <= statedRows(p, h, 6, true));
      break;
    }
  }
  return 0;
}
