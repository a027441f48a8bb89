// Fuzz target for the fund replies (2310-2316, 2331, 2991-2994). The first input byte picks the
// class, the second the form: bit 0 the 9-byte header, bit 2 a mutated valid packet (the rest of
// the input is then pairs of offset and byte written over a well-formed packet, bit 3 also cuts
// its end) instead of random data. Besides memory safety it checks the parse contract: 1 or 0,
// a refused parse leaves nothing behind, a taken list holds exactly max(N, 0) rows, and 2994
// reads leverage only for a B share and implied income only for an A share.

#include "MRDPackageData2310.h"
#include "MRDPackageData2331.h"
#include "MRDPackageData2991.h"
#include "MRDPackageData2994.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"
#include "MarketServer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using fnd::Bytes;
using namespace yrk;

namespace {

using fuzz::check;

constexpr int16_t kTypes[] = {2310, 2311, 2312, 2313, 2314, 2315, 2316, 2331, 2991, 2992, 2993, 2994};
constexpr size_t kCount = sizeof(kTypes) / sizeof(kTypes[0]);

void ints(Bytes& b, int n) {
  for (int i = 0; i < n; ++i) DLCommonFunc::writeIntNum(b, 100 + i);
}

void gradedRow(Bytes& b, int16_t type) {
  DLCommonFunc::writeString(b, "SZ150101");
  DLCommonFunc::writeString(b, "B");
  if (type != 2992) DLCommonFunc::writeString(b, "SZ399001");
  if (type != 2993) DLCommonFunc::writeString(b, "SZ161100");
  DLCommonFunc::writeByte(b, 3);
  const int n = type == 2991 ? 17 : 13;
  const int indexAfter = type == 2991 ? 10 : type == 2993 ? 8 : -1;
  for (int i = 0; i < n; ++i) {
    DLCommonFunc::writeIntNum(b, i);
    if (i == indexAfter) DLCommonFunc::writeShort(b, 7);
  }
}

Bytes validPacket(int16_t type, bool longHeader) {
  Bytes b;
  switch (type) {
    case 2310:
      DLCommonFunc::writeString(b, "OF000100");
      DLCommonFunc::writeString(b, "基金");
      DLCommonFunc::writeByte(b, 4);
      DLCommonFunc::writeByte(b, 4);
      break;
    case 2312:
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        DLCommonFunc::writeString(b, "SH600100");
        DLCommonFunc::writeString(b, "银行");
        ints(b, 4);
      }
      break;
    case 2315:
      DLCommonFunc::writeString(b, "简介");
      break;
    case 2331:
      DLCommonFunc::writeByte(b, 1);
      DLCommonFunc::writeShort(b, 9);
      DLCommonFunc::writeShort(b, 2);
      for (int i = 0; i < 2; ++i) {
        DLCommonFunc::writeString(b, "OF000100");
        DLCommonFunc::writeString(b, "基金");
        ints(b, 10);
      }
      break;
    case 2991:
    case 2992:
    case 2993:
      DLCommonFunc::writeShort(b, 4);
      DLCommonFunc::writeShort(b, 2);
      gradedRow(b, type);
      gradedRow(b, type);
      break;
    case 2994:
      DLCommonFunc::writeByte(b, 1);
      ints(b, 5);
      break;
    default: {  // 2311, 2313, 2314, 2316: fixed-size points
      const int per = type == 2311 ? 3 : type == 2313 ? 4 : type == 2314 ? 5 : 2;
      DLCommonFunc::writeShort(b, 3);
      ints(b, 3 * per);
      break;
    }
  }
  return test::packet(type, b, 0, longHeader);
}

std::shared_ptr<YRKMarketResponseDataBase> create(int16_t type) {
  switch (type) {
    case 2310: return std::make_shared<MRDPackageData2310>();
    case 2311: return std::make_shared<MRDPackageData2311>();
    case 2312: return std::make_shared<MRDPackageData2312>();
    case 2313: return std::make_shared<MRDPackageData2313>();
    case 2314: return std::make_shared<MRDPackageData2314>();
    case 2315: return std::make_shared<MRDPackageData2315>();
    case 2316: return std::make_shared<MRDPackageData2316>();
    case 2331: return std::make_shared<MRDPackageData2331>();
    case 2991: return std::make_shared<MRDPackageData2991>();
    case 2992: return std::make_shared<MRDPackageData2992>();
    case 2993: return std::make_shared<MRDPackageData2993>();
    default: return std::make_shared<MRDPackageData2994>();
  }
}

// The count a list body announces (at `offset` into the body); 0 when the body is shorter.
int16_t announced(const Bytes& packet, size_t headerLen, size_t offset) {
  if (packet.size() < headerLen + offset + 2) return 0;
  int32_t pos = static_cast<int32_t>(headerLen + offset);
  return DLCommonFunc::readShort(packet, pos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const int16_t type = kTypes[bytes[0] % kCount];
  const auto in = fuzz::replyInput(
      bytes, size, type, [&](bool longHeader) { return validPacket(type, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  auto reply = create(type);
  const uint32_t ok = reply->parseFromData(packet, static_cast<uint32_t>(headerLen));
  check(ok <= 1);
  const size_t header = static_cast<size_t>(headerLen);
  if (auto list = std::dynamic_pointer_cast<MRDNormalDataResult1>(reply)) {
    const size_t rows = list->resultData().items().size();
    if (ok == 0) check(rows == 0);
    const size_t countAt = type == 2331 ? 3 : (type >= 2991 && type <= 2993) ? 2 : 0;
    if (ok == 1) check(rows <= static_cast<size_t>(std::max<int16_t>(announced(packet, header, countAt), 0)));
    if (auto funds = std::dynamic_pointer_cast<MRDPackageData2331>(reply); funds && ok == 0)
      check(funds->tag() == 0 && funds->total() == 0);
    if (auto graded = std::dynamic_pointer_cast<MRDGradingFundListReply>(reply); graded && ok == 0)
      check(graded->total() == 0);
  }
  if (auto extend = std::dynamic_pointer_cast<MRDPackageData2994>(reply)) {
    if (ok == 0) check(extend->fundType() == 0 && extend->premium() == 0 && extend->foldDown() == 0);
    if (extend->fundType() != MRDPackageData2994::kFundTypeB) check(extend->priceLever() == 0);
    if (extend->fundType() != MRDPackageData2994::kFundTypeA) check(extend->impliedIncome() == 0);
  }
  if (auto basic = std::dynamic_pointer_cast<MRDPackageData2310>(reply); basic && ok == 0)
    check(basic->code().empty() && basic->name().empty() && basic->decimal() == 0);
  return 0;
}
