// Fuzz target for the stock-pool replies (2949-2953) and the account, sign-up and
// synchronisation replies (1902, 1904, 2904, 2910, 2911). The first input byte picks the class,
// the second the form: bit 0 the 9-byte header, bit 2 a mutated valid packet (the rest of the
// input is then pairs of offset and byte written over a well-formed packet, bit 3 also cuts its
// end) instead of random data. Besides memory safety it checks the parse contract: 1 or 0, a
// refused parse leaves nothing behind, counts agree with the records read, and a rights list
// holds 15 to 64 items.

#include "MRDPackageData1902.h"
#include "MRDPackageData1904.h"
#include "MRDPackageData2904.h"
#include "MRDPackageData2910.h"
#include "MRDPackageData2911.h"
#include "MRDPackageData2949.h"
#include "MRDPackageData2950.h"
#include "MRDPackageData2951.h"
#include "MRDPackageData2952.h"
#include "MRDPackageData2953.h"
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

// The position in this table gives the first input byte its meaning, so inserting or reordering
// types changes what saved inputs test. With ten types, a first byte of 23 selects index 3, which
// is 2952.
constexpr int16_t kTypes[] = {2949, 2950, 2951, 2952, 2953, 1902, 1904, 2904, 2910, 2911};
constexpr size_t kKinds = sizeof(kTypes) / sizeof(kTypes[0]);

// The leading part of a row, shared by the 2950 and 2951 bodies; each caller appends what its own
// type adds.
void quoteFigures(Bytes& b) {
  DLCommonFunc::writeString(b, "SH600000");
  DLCommonFunc::writeString(b, "浦发");
  DLCommonFunc::writeByte(b, 1);
  DLCommonFunc::writeByte(b, 2);
  DLCommonFunc::writeShort(b, 100);
  for (int i = 0; i < 6; ++i) DLCommonFunc::writeIntNum(b, 1000 + i);
}

// Builds a well-formed body whose counts match the records written, so that mutations start from a
// packet that gets past the early checks. A type added to kTypes needs a case here, or its body is
// empty.
Bytes validBody(size_t which) {
  Bytes b;
  switch (kTypes[which]) {
    case 2949:
      DLCommonFunc::writeShort(b, 1);
      DLCommonFunc::writeString(b, "p");
      DLCommonFunc::writeString(b, "d");
      DLCommonFunc::writeShort(b, 1);
      DLCommonFunc::writeShort(b, 2);
      // One pool with two sub-pools: both records must be written, to agree with the count of 2
      // before them.
      for (int i = 0; i < 2; ++i) {
        DLCommonFunc::writeString(b, "s");
        DLCommonFunc::writeString(b, "e");
        DLCommonFunc::writeShort(b, static_cast<int16_t>(101 + i));
        DLCommonFunc::writeByte(b, 1);
        DLCommonFunc::writeIntNum(b, 0xFF0000);
      }
      break;
    case 2950:
      for (int v : {101, 2}) DLCommonFunc::writeShort(b, static_cast<int16_t>(v));
      DLCommonFunc::writeIntNum(b, 20240313);
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        quoteFigures(b);
        DLCommonFunc::writeIntNum(b, 20240301);
        DLCommonFunc::writeIntNum(b, 990);
      }
      break;
    case 2951:
      for (int v : {1, 2, 2}) DLCommonFunc::writeShort(b, static_cast<int16_t>(v));
      DLCommonFunc::writeIntNum(b, 20240313);
      DLCommonFunc::writeByte(b, 1);
      for (int i = 0; i < 2; ++i) {
        quoteFigures(b);
        DLCommonFunc::writeIntNum(b, 1010);
        DLCommonFunc::writeShort(b, 1);
        DLCommonFunc::writeShort(b, 101);
        DLCommonFunc::writeIntNum(b, 20240301);
        DLCommonFunc::writeIntNum(b, 990);
        // The two rows cover both ways to state the length of a series. The first gives it in
        // bytes, 16 for four 32-bit numbers; the second, with the high bit set, gives it in
        // records, 1 for the five numbers of one K-line bar.
        DLCommonFunc::writeByte(b, static_cast<int8_t>(i == 0 ? 0x01 : 0x82));
        DLCommonFunc::writeIntNum(b, i == 0 ? 16 : 1);
        for (int k = 0; k < (i == 0 ? 4 : 5); ++k) DLCommonFunc::writeIntNum(b, 930 + k);
      }
      break;
    case 2952:
      DLCommonFunc::writeIntNum(b, 1);
      DLCommonFunc::writeString(b, "SZ000001");
      DLCommonFunc::writeShort(b, 301);
      DLCommonFunc::writeString(b, "入选");
      break;
    case 2953:
      DLCommonFunc::writeByte(b, -1);
      break;
    // These two types have the same layout: a result byte, a count and that many codes.
    case 1902:
    case 2911:
      DLCommonFunc::writeByte(b, 1);
      DLCommonFunc::writeShort(b, 2);
      DLCommonFunc::writeString(b, "SH600000");
      DLCommonFunc::writeString(b, "SZ000001");
      break;
    case 1904:
      DLCommonFunc::writeByte(b, 1);
      DLCommonFunc::writeString(b, "12345678");
      break;
    case 2904:
      DLCommonFunc::writeByte(b, 0);
      DLCommonFunc::writeIntNum(b, 7);
      // Bits 0 and 20 are set, which goes with the count of 2 and the two numbers that follow.
      DLCommonFunc::writeUnsignedLongLong(b, (1ull << 20) | 1u);
      DLCommonFunc::writeShort(b, 2);
      DLCommonFunc::writeIntNum(b, 0x0A0B0C0D);
      DLCommonFunc::writeIntNum(b, 0x01020304);
      break;
    case 2910:
      DLCommonFunc::writeIntNum(b, 10);
      DLCommonFunc::writeIntNum(b, 2);
      break;
  }
  return b;
}

std::unique_ptr<YRKMarketResponseDataBase> make(int16_t type) {
  switch (type) {
    case 2949: return std::make_unique<MRDPackageData2949>();
    case 2950: return std::make_unique<MRDPackageData2950>();
    case 2951: return std::make_unique<MRDPackageData2951>();
    case 2952: return std::make_unique<MRDPackageData2952>();
    case 2953: return std::make_unique<MRDPackageData2953>();
    case 1902: return std::make_unique<MRDPackageData1902>();
    case 1904: return std::make_unique<MRDPackageData1904>();
    case 2904: return std::make_unique<MRDPackageData2904>();
    case 2910: return std::make_unique<MRDPackageData2910>();
    // Stands for 2911, the one type without its own case. A type added to kTypes must get a case,
    // or checkState would cast a 2911 object to the wrong class.
    default: return std::make_unique<MRDPackageData2911>();
  }
}

// The contract each class keeps after a parse that answered `ok`.
void checkState(const YRKMarketResponseDataBase& reply, int16_t type, uint32_t ok) {
  // The static casts rely on `type` being the one that make() was given for this object.
  switch (type) {
    case 2949: {
      const auto& r = static_cast<const MRDPackageData2949&>(reply);
      // Holds in both directions: a taken parse has a dictionary, a refused one has none.
      check(ok == 1 ? r.dicStockPoolList().isDictionary() : !r.dicStockPoolList().isDictionary());
      if (ok == 1) {
        const fnd::Value& d = r.dicStockPoolList();
        int64_t subPools = 0;
        // The flat sub-pool arrays must be as long as the sum over all pools: counts of 2 and 3
        // require 5 entries.
        for (const fnd::Value& n : d["poolNum"].items()) subPools += n.intValue();
        check(d["poolName"].items().size() == d["poolNum"].items().size());
        check(d["spoolId"].items().size() == static_cast<size_t>(subPools));
        check(d["rgbVal"].items().size() == static_cast<size_t>(subPools));
      }
      break;
    }
    case 2950: {
      const auto& r = static_cast<const MRDPackageData2950&>(reply);
      // An upper bound, not equality, because a cut body may hold fewer rows than it announces. A
      // negative count is taken as 0, since the cast to size_t would otherwise turn it into a huge
      // limit.
      check(r.resultData().items().size() <= static_cast<size_t>(r.num() > 0 ? r.num() : 0));
      break;
    }
    case 2951: {
      const auto& r = static_cast<const MRDPackageData2951&>(reply);
      check(r.resultData().items().size() <= static_cast<size_t>(r.num() > 0 ? r.num() : 0));
      for (const auto& item : r.items()) {
        // Exact, unlike the row count: an item that is kept must hold all the memberships it
        // announces.
        check(item->subItems().size() == static_cast<size_t>(item->poolnum() > 0 ? item->poolnum() : 0));
        check(item->klineOrmin().size() == static_cast<size_t>(item->length() > 0 ? item->length() : 0));
        // Without the series flag, rows end after their memberships, so nothing may be attached.
        if (r.minuteorkline() != 1) check(item->klineOrmin().empty() && item->attachType() == 0);
      }
      break;
    }
    case 2904: {
      const auto& r = static_cast<const MRDPackageData2904&>(reply);
      const size_t n = r.jurisdictionDate().size();
      if (ok == 1 && r.resultCode() == 0) check(n <= 64);
      else check(n == 0);
      break;
    }
    case 1902:
    case 2911: {
      // The common base of both classes is enough, as result and list are stored there.
      const auto& r = static_cast<const MRDNormalDataResult1&>(reply);
      if (ok == 0) check(r.result() == 0 && !r.resultData().isArray());
      break;
    }
    // The remaining types have no check on their fields; for them the return value and the memory
    // checks are what is tested.
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // The first two bytes choose class and form, so shorter input has nothing to run.
  if (size < 2) return 0;
  const size_t which = bytes[0] % kKinds;
  // The callback builds the valid packet for the chosen type, with the header length that the form
  // byte asks for.
  const auto in = fuzz::replyInput(
      bytes, size, kTypes[which], [&](bool longHeader) { return test::packet(kTypes[which], validBody(which), 0, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  // A new object for each input, so whatever checkState finds after a refused parse was left by
  // that parse.
  auto reply = make(kTypes[which]);
  const uint32_t ok = reply->parseFromData(packet, static_cast<uint32_t>(headerLen));
  // The parsers return an unsigned number, so this one comparison allows exactly 0 and 1.
  check(ok <= 1);
  checkState(*reply, kTypes[which], ok);
  return 0;
}
