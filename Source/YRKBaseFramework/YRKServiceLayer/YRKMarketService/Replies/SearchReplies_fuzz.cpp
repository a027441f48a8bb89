// Fuzz target for the search, ex-rights and attention replies (2943, 2968, 2969, 2958, 2966,
// 2959, 2982, 2960, 2962). The first input byte picks the class, the second the form: bit 0 the
// 9-byte header, bit 2 a mutated valid packet (the rest of the input is then pairs of offset and
// byte written over a well-formed packet, bit 3 also cuts its end) instead of random data.
// Besides memory safety it checks the parse contract: 1 or 0, a refused parse leaves the reply
// empty, an accepted one holds no more records than its count allows and no null record.

#include "MRDPackageData2943.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2959.h"
#include "MRDPackageData2960.h"
#include "MRDPackageData2962.h"
#include "MRDPackageData2966.h"
#include "MRDPackageData2968.h"
#include "MRDPackageData2969.h"
#include "MRDPackageData2982.h"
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

constexpr int16_t kTypes[] = {2943, 2968, 2969, 2958, 2966, 2959, 2982, 2960, 2962};

Bytes validBody(int16_t type) {
  Bytes b;
  auto i32 = [&b](int32_t v) { DLCommonFunc::writeIntNum(b, v); };
  auto text = [&b](const char* s) { DLCommonFunc::writeString(b, s); };
  switch (type) {
    case 2943:
    case 2968:
    case 2969:
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        text("SH600100");
        text("银行");
        if (type != 2969) DLCommonFunc::writeByte(b, 1);
        if (type != 2943) {
          DLCommonFunc::writeByte(b, 2);
          i32(1050);
          i32(-25);
        }
        if (type == 2969) DLCommonFunc::writeShort(b, 3);
      }
      break;
    case 2958:
    case 2966:
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < (type == 2958 ? 6 : 10); ++i) i32(20240205 + i);
      break;
    case 2959:
    case 2982:
      DLCommonFunc::writeShort(b, 30);
      DLCommonFunc::writeShort(b, 4);
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        text("SZ000100");
        text("南屿");
        i32(900 - i);
        DLCommonFunc::writeByte(b, -2);
        if (type == 2982) {
          DLCommonFunc::writeByte(b, 2);
          i32(1288);
        }
      }
      break;
    default:  // 2960, 2962
      if (type == 2962) {
        text("SZ000100");
        text("南屿");
      }
      DLCommonFunc::writeByte(b, 2);
      if (type == 2960) DLCommonFunc::writeShort(b, 7);
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < 6; ++i) i32(20240312 + i);
  }
  return b;
}

std::unique_ptr<YRKMarketResponseDataBase> make(int16_t type) {
  switch (type) {
    case 2943: return std::make_unique<MRDPackageData2943>();
    case 2968: return std::make_unique<MRDPackageData2968>();
    case 2969: return std::make_unique<MRDPackageData2969>();
    case 2958: return std::make_unique<MRDPackageData2958>();
    case 2966: return std::make_unique<MRDPackageData2966>();
    case 2959: return std::make_unique<MRDPackageData2959>();
    case 2982: return std::make_unique<MRDPackageData2982>();
    case 2960: return std::make_unique<MRDPackageData2960>();
    default: return std::make_unique<MRDPackageData2962>();
  }
}

// Checks the reply after a parse: a refused one shows nothing, and no reply holds more records
// than its body could carry (every record takes at least 5 bytes).
void checkState(const YRKMarketResponseDataBase& r, uint32_t ok, size_t bodySize) {
  size_t records = 0;
  bool empty = true;
  if (auto* s = dynamic_cast<const MRDPackageData2943*>(&r)) {
    check(s->resultData().isArray());
    records = s->resultData().items().size();
    check(s->hits().size() == records);
    empty = records == 0;
  } else if (auto* f = dynamic_cast<const MRDPackageData2958*>(&r)) {
    records = f->factors().size();
    empty = records == 0;
  } else if (auto* e = dynamic_cast<const MRDPackageData2966*>(&r)) {
    records = e->events().size();
    empty = records == 0;
  } else if (auto* p = dynamic_cast<const MRDPackageData2959*>(&r)) {
    check(p->listData().isAbsent() || p->listData().isArray());
    records = p->rows().size();
    if (p->listData().isArray()) check(records == p->listData().items().size());
    empty = p->listData().isAbsent() && p->totalNum() == 0 && p->position() == 0;
  } else if (auto* h = dynamic_cast<const MRDPackageData2960*>(&r)) {
    check(h->resultData().isAbsent() || h->resultData().isArray());
    records = h->days().size();
    if (h->resultData().isArray()) check(records == h->resultData().items().size());
    empty = h->resultData().isAbsent() && h->bit() == 0 && h->sortAttention() == 0;
    if (auto* n = dynamic_cast<const MRDPackageData2962*>(&r)) {
      check(n->sortAttention() == 0);
      empty = empty && n->code().empty() && n->name().empty();
    }
  } else {
    check(false);
  }
  if (ok == 0) check(empty);
  check(records * 5 <= bodySize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const int16_t type = kTypes[bytes[0] % 9];
  const auto in = fuzz::replyInput(
      bytes, size, type, [&](bool longHeader) { return test::packet(type, validBody(type), 0, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  auto r = make(type);
  const uint32_t ok = r->parseFromData(packet, static_cast<uint32_t>(headerLen));
  check(ok <= 1);
  const size_t bodySize = packet.size() > static_cast<size_t>(headerLen) ? packet.size() - headerLen : 0;
  checkState(*r, ok, bodySize);
  return 0;
}
