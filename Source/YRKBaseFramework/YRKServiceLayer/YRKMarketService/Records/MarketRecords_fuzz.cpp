// Fuzz target for the row readers of the Level-2, plate, attention, pool, fund and option
// records and the open-fund replies. The first input byte picks the reader, the next seven its
// list type, mask and flag where it takes them; the rest is the data. Besides memory safety it
// checks that a reader never moves past the end of the data and that a record read from the data
// comes back, ending at the same place, from exactly the bytes it consumed (nothing beyond them
// influenced it).

#include "GradingFundItem.h"
#include "IndexBigOrderDetailItem.h"
#include "Level2CatterItem.h"
#include "Level2IndexItem.h"
#include "MRDPackageData2310.h"
#include "OptionListItem.h"
#include "SPoolPoolInfoItem.h"
#include "SPoolStockListItem.h"
#include "StockAnalysisBlocks.h"
#include "YRKOpenFundHolderStructureItem.h"
#include "YRKOpenFundListItem.h"
#include "YRKOpenFundShareholdingItem.h"
#include "YRKOpenFundSharesItem.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockAttentionItem.h"
#include "YRKStockAttentionListItem.h"
#include "YRKStockPlateItem.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

using fnd::Bytes;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

using Read = std::function<bool(const Bytes&, int32_t&)>;

template <class F>
Read row(F f) {
  return [f](const Bytes& d, int32_t& p) { return f(d, p) != nullptr; };
}

template <class F>
Read list(F f) {
  return [f](const Bytes& d, int32_t& p) { return f(d, p).has_value(); };
}

std::vector<Read> readers(int16_t pick16, int32_t pick32, bool flag) {
  using namespace yrk;
  static const int16_t level2[] = {2918, 2920, 2922, 2923, 2924};
  static const int16_t attention[] = {2959, 2982};
  const int16_t l2 = level2[static_cast<uint16_t>(pick16) % 5];
  const int16_t att = attention[pick16 & 1];
  const int16_t graded = static_cast<int16_t>(2991 + static_cast<uint16_t>(pick16) % 3);
  const int16_t trend = (pick16 & 1) ? 2311 : 2316;
  return {
      row([l2](auto& d, auto& p) { return Level2IndexItem::readPoint(d, p, l2); }),
      list([l2](auto& d, auto& p) { return Level2IndexItem::readSeries(d, p, l2); }),
      list([](auto& d, auto& p) { return Level2CatterItem::readOrderList(d, p); }),
      list([](auto& d, auto& p) { return IndexBigOrderDetailItem::readList(d, p); }),
      list([](auto& d, auto& p) { return StockAnalysisBlocks::read(d, p); }),
      row([pick16, pick32](auto& d, auto& p) { return YRKStockPlateItem::readPlateRow(d, p, pick16, pick32); }),
      list([](auto& d, auto& p) { return YRKStockPlateItem::readPage(d, p); }),
      row([](auto& d, auto& p) { return YRKPlateItemInfo::readRow(d, p); }),
      list([att](auto& d, auto& p) { return YRKStockAttentionListItem::readPage(d, p, att); }),
      row([](auto& d, auto& p) { return YRKStockAttentionItem::readRow(d, p); }),
      row([](auto& d, auto& p) { return SPoolStockListItem::readRow(d, p); }),
      row([flag](auto& d, auto& p) { return SPoolPoolInfoItem::readRow(d, p, flag); }),
      row([trend](auto& d, auto& p) { return YRKOpenFundTrendItem::readPoint(d, p, trend); }),
      row([](auto& d, auto& p) { return YRKOpenFundShareholdingItem::readRow(d, p); }),
      row([](auto& d, auto& p) { return YRKOpenFundSharesItem::readRow(d, p); }),
      row([](auto& d, auto& p) { return YRKOpenFundHolderStructureItem::readRow(d, p); }),
      list([](auto& d, auto& p) { return YRKOpenFundListItem::readPage(d, p); }),
      row([pick32](auto& d, auto& p) { return OptionListItem::readRow(d, p, pick32); }),
      list([](auto& d, auto& p) { return OptionListItem::readPage(d, p); }),
      list([graded](auto& d, auto& p) { return GradingFundItem::readPage(d, p, graded); }),
  };
}

// The open-fund replies parse the whole packet from header length 7.
uint32_t parseReply(uint8_t which, const Bytes& packet) {
  using namespace yrk;
  switch (which % 7) {
    case 0: return MRDPackageData2310().parseFromData(packet, 7);
    case 1: return MRDPackageData2311().parseFromData(packet, 7);
    case 2: return MRDPackageData2312().parseFromData(packet, 7);
    case 3: return MRDPackageData2313().parseFromData(packet, 7);
    case 4: return MRDPackageData2314().parseFromData(packet, 7);
    case 5: return MRDPackageData2315().parseFromData(packet, 7);
    default: return MRDPackageData2316().parseFromData(packet, 7);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 8) return 0;
  const uint8_t which = bytes[0];
  const auto pick16 = static_cast<int16_t>(bytes[1] | (bytes[2] << 8));
  const auto pick32 = static_cast<int32_t>(bytes[3] | (bytes[4] << 8) | (bytes[5] << 16) | (uint32_t(bytes[6]) << 24));
  const bool flag = (bytes[7] & 1) != 0;
  const Bytes data(bytes + 8, bytes + size);

  const auto all = readers(pick16, pick32, flag);
  if (which >= all.size()) {
    // A reply packet: a 7-byte header in front of the data.
    Bytes packet(7, 0);
    packet.insert(packet.end(), data.begin(), data.end());
    check(parseReply(which, packet) <= 1);
    return 0;
  }
  const Read& read = all[which];
  int32_t pos = 0;
  const bool got = read(data, pos);
  check(pos >= 0 && static_cast<size_t>(pos) <= data.size());
  if (got) {
    // What was read depends on the consumed bytes only.
    const Bytes consumed(data.begin(), data.begin() + pos);
    int32_t again = 0;
    check(read(consumed, again));
    check(again == pos);
  }
  return 0;
}
