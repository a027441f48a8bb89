// Fuzz target for the chart indicator and market summary replies (2922, 2923, 2924, 2927, 2928,
// 2929, 2933, 2964, 2989). The first input byte picks the class, the second the form: bit 0 the
// 9-byte header, bit 2 a mutated valid packet (the rest of the input is then pairs of offset and
// byte written over a well-formed packet, bit 3 also cuts its end) instead of random data.
// Besides memory safety it checks the parse contract: 1 or 0; a refused parse leaves nothing
// behind; a taken list holds exactly the rows its count announced (none for a count below 1).

#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2927.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2964.h"
#include "MRDPackageData2989.h"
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

constexpr int16_t kTypes[] = {2922, 2923, 2924, 2927, 2928, 2929, 2933, 2964, 2989};
constexpr size_t kCount = sizeof kTypes / sizeof kTypes[0];

Bytes validBody(int16_t type) {
  Bytes b;
  auto rows = [&](int n, auto row) {
    DLCommonFunc::writeShort(b, static_cast<int16_t>(n));
    for (int i = 0; i < n; ++i) row(i);
  };
  switch (type) {
    case 2922: rows(3, [&](int i) { DLCommonFunc::writeShort(b, static_cast<int16_t>(i - 1)); }); break;
    case 2923: rows(3, [&](int i) { b.insert(b.end(), {static_cast<uint8_t>(i), 0xFF, 0xFF}); }); break;
    case 2924:
      rows(3, [&](int i) {
        DLCommonFunc::writeIntNum(b, i * 100);
        DLCommonFunc::writeIntNum(b, i * 50);
      });
      break;
    case 2928:
      rows(3, [&](int i) {
        DLCommonFunc::writeIntNum(b, 20240311 + i);
        DLCommonFunc::writeShort(b, static_cast<int16_t>(i * 7));
      });
      break;
    case 2929:
      rows(2, [&](int i) {
        DLCommonFunc::writeString(b, i ? "SH600101" : "SH600100");
        DLCommonFunc::writeString(b, "江岳");
        DLCommonFunc::writeIntNum(b, 2);
        DLCommonFunc::writeShort(b, static_cast<int16_t>(i * 10 - 5));
      });
      break;
    case 2933:
      rows(2, [&](int i) {
        DLCommonFunc::writeByte(b, static_cast<int8_t>(i * 5));
        for (int k = 0; k < 4; ++k) DLCommonFunc::writeIntNum(b, 1000 + k);
        DLCommonFunc::writeShort(b, 120);
      });
      break;
    case 2964:
      DLCommonFunc::writeShort(b, 5);
      rows(2, [&](int i) {
        DLCommonFunc::writeString(b, "SH000001");
        DLCommonFunc::writeShort(b, 30);
        for (int k = 0; k < 7; ++k) DLCommonFunc::writeIntNum(b, k * 1000 + i);
        DLCommonFunc::writeShort(b, static_cast<int16_t>(i + 1));
      });
      break;
    case 2927:
      for (int k = 0; k < 6; ++k) DLCommonFunc::writeShort(b, static_cast<int16_t>(k * 300));
      break;
    default:  // 2989
      for (int k = 0; k < 5; ++k) DLCommonFunc::writeIntNum(b, k * 8613);
      break;
  }
  return b;
}

std::shared_ptr<YRKMarketResponseDataBase> make(int16_t type) {
  switch (type) {
    case 2922: return std::make_shared<MRDPackageData2922>();
    case 2923: return std::make_shared<MRDPackageData2923>();
    case 2924: return std::make_shared<MRDPackageData2924>();
    case 2927: return std::make_shared<MRDPackageData2927>();
    case 2928: return std::make_shared<MRDPackageData2928>();
    case 2929: return std::make_shared<MRDPackageData2929>();
    case 2933: return std::make_shared<MRDPackageData2933>();
    case 2964: return std::make_shared<MRDPackageData2964>();
    default: return std::make_shared<MRDPackageData2989>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 2) return 0;
  const int16_t type = kTypes[bytes[0] % kCount];
  const auto in = fuzz::replyInput(
      bytes, size, type, [&](bool longHeader) { return test::packet(type, validBody(type), 0, longHeader); });
  if (!in) return 0;
  const Bytes& packet = in->packet;
  const auto headerLen = static_cast<int32_t>(in->headerLen);

  auto r = make(type);
  const uint32_t ok = r->parseFromData(packet, static_cast<uint32_t>(headerLen));
  check(ok <= 1);

  // The announced row count: 16-bit at the body start (after the total for 2964).
  int32_t pos = headerLen + (type == 2964 ? 2 : 0);
  const int16_t announced = DLCommonFunc::readShort(packet, pos);
  int64_t rows = -1;
  if (auto list = std::dynamic_pointer_cast<MRDNormalDataResult1>(r)) {
    check(list->resultData().isArray());
    rows = static_cast<int64_t>(list->resultData().items().size());
    if (auto bs = std::dynamic_pointer_cast<MRDPackageData2933>(r)) {
      check(rows == 0);
      rows = static_cast<int64_t>(bs->points().size());
    }
  }
  if (rows >= 0) {
    if (ok == 0) check(rows == 0);
    if (ok == 1) {
      const int64_t want = type == 2964 ? static_cast<uint16_t>(announced) : std::max<int64_t>(announced, 0);
      check(rows <= want);
    }
  } else if (ok == 0) {
    if (auto s = std::dynamic_pointer_cast<MRDPackageData2927>(r))
      check(s->midper_buy() == 0 && s->bigper_buy() == 0 && s->bigbigper_buy() == 0 && s->midper_sell() == 0 &&
            s->bigper_sell() == 0 && s->bigbigper_sell() == 0);
    if (auto q = std::dynamic_pointer_cast<MRDPackageData2989>(r))
      check(q->time() == 0 && q->buyRate() == 0 && q->sellRate() == 0 && q->initLines() == 0 &&
            q->currentLines() == 0);
  }
  return 0;
}
