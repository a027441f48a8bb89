#pragma once
// YRKBuySellInfoItem: one price level of an order book (Level-2 order book 2915, product list
// 2938, dynamic quote 2940 and its push 2979, push lists 2978 and 2980).

#include "YRKStockModel.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace yrk {

class YRKBuySellInfoItem : public fnd::Object {
  FND_CLASS(YRKBuySellInfoItem)

  YRK_RECORD_PROPERTY(int32_t, price, setPrice)  // scaled
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)

 public:
  static std::shared_ptr<YRKBuySellInfoItem> itemWith(int32_t price, int32_t volume) {
    auto item = std::make_shared<YRKBuySellInfoItem>();
    item->price_ = price;
    item->volume_ = volume;
    return item;
  }

  // The order-book levels of the dynamic quote (2940), its push (2979), the Level-2 book (2915)
  // and a pushed list row (2980), one rule for all: of the `count` levels announced, the first
  // min(count, maxRecords) records of price and volume (32-bit each) are read while the body
  // holds them whole. Record i is an ask when i < count / 2 (the count as announced, truncated),
  // else a bid: the asks come first on the wire, from the farthest to the best, then the bids
  // from the best to the farthest. Answers whether every record meant to be read was there.
  static bool readBookLevels(detail::MarketRowReader& in, int32_t count, int32_t maxRecords,
                             std::vector<std::shared_ptr<YRKBuySellInfoItem>>& sells,
                             std::vector<std::shared_ptr<YRKBuySellInfoItem>>& buys) {
    const int32_t records = count > 0 ? std::min(count, maxRecords) : 0;
    const int32_t asks = count > 0 ? count / 2 : 0;
    for (int32_t i = 0; i < records; ++i) {
      const int32_t price = in.intNum();
      const int32_t volume = in.intNum();
      if (!in.ok()) return false;
      (i < asks ? sells : buys).push_back(itemWith(price, volume));
    }
    return true;
  }
};

using YRKBuySellInfoList = std::vector<std::shared_ptr<YRKBuySellInfoItem>>;

}  // namespace yrk
