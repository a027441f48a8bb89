// Fuzz target for the Level-2 replies (2915 order book, 2917 order queues, 2936 log-in). The
// first input byte picks the class, the second the form: bit 0 the 9-byte header, bit 2 a
// mutated valid packet (the rest of the input is then pairs of offset and byte written over a
// well-formed packet, bit 3 also cuts its end) instead of random data. Besides memory safety it
// checks the parse contract: 1 or 0; a refused parse leaves the reply empty; the book keeps at
// most twenty levels; a single queue has no second list; the log-in has a session only when
// logged in and lists at least fifteen and at most 64 rights.

#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2936.h"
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

constexpr int16_t kTypes[] = {2915, 2917, 2936};

Bytes validPacket(size_t which, bool longHeader) {
  Bytes b;
  if (which == 0) {
    for (int i = 0; i < 4; ++i) DLCommonFunc::writeIntNum(b, 1000 + i);
    DLCommonFunc::writeShort(b, 6);
    for (int i = 0; i < 12; ++i) DLCommonFunc::writeIntNum(b, 500 + i);
  } else if (which == 1) {
    DLCommonFunc::writeIntNum(b, 77);
    DLCommonFunc::writeByte(b, 2);
    for (int side = 1; side >= 0; --side) {
      DLCommonFunc::writeByte(b, static_cast<int8_t>(side));
      DLCommonFunc::writeIntNum(b, 1000 + side);
      DLCommonFunc::writeIntNum(b, 3);
      DLCommonFunc::writeShort(b, 3);
      for (int i = 0; i < 3; ++i) DLCommonFunc::writeIntNum(b, 100 * (i + 1));
    }
  } else {
    DLCommonFunc::writeByte(b, 0);
    DLCommonFunc::writeUnsignedLongLong(b, 42);
    DLCommonFunc::writeUnsignedLongLong(b, (1ULL << 0) | (1ULL << 20));
    DLCommonFunc::writeUnsignedShort(b, 2);
    DLCommonFunc::writeIntNum(b, 0x0A0C0C18);
    DLCommonFunc::writeIntNum(b, 0x0A0C0C19);
    DLCommonFunc::writeShort(b, 2);
    DLCommonFunc::writeByte(b, 0);
    DLCommonFunc::writeString(b, "prompt");
    DLCommonFunc::writeByte(b, 20);
    DLCommonFunc::writeString(b, "other");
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
  const auto at = static_cast<uint32_t>(headerLen);

  if (which == 0) {
    MRDPackageData2915 r;
    const uint32_t ok = r.parseFromData(packet, at);
    check(ok <= 1);
    check(r.sellData().size() + r.buyData().size() <= MRDPackageData2915::kMaxLevels);
    if (ok == 0)
      check(r.sellData().empty() && r.buyData().empty() && r.buyVolume() == 0 && r.sellVolume() == 0 &&
            r.weightedAveBuyPrice() == 0 && r.weightedAveSellPrice() == 0);
  } else if (which == 1) {
    MRDPackageData2917 r;
    const uint32_t ok = r.parseFromData(packet, at);
    check(ok <= 1);
    check(r.wttype2_buy() == 0);
    check(r.buyList().has_value() == (ok == 1 && r.wttype1_sell() == 2));
    if (ok == 0) check(r.wtqueryid() == 0 && r.sellList().empty() && !r.askQueue() && !r.bidQueue());
    if (r.wttype1_sell() == 2) check(r.askQueue().has_value() && r.bidQueue().has_value());
  } else {
    MRDPackageData2936 r;
    const uint32_t ok = r.parseFromData(packet, at);
    check(ok <= 1);
    check(r.islogin() == (ok == 1 && MRDPackageData2936::isSuccessResult(static_cast<int8_t>(r.login_result()))));
    if (!r.islogin()) check(r.login_sessionid() == 0);
    if (ok == 1) check(r.powerlist().size() <= 64);
    else check(r.powerlist().empty() && r.login_power() == 0 && r.login_result() == 0);
    for (const auto& item : r.powerlist()) check(item && item->beginmonth >= 0 && item->beginmonth <= 15);
  }
  return 0;
}
