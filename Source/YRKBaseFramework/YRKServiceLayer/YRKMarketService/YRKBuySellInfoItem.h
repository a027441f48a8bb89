#pragma once
// YRKBuySellInfoItem: one price level of an order book (Level-2 order book 2915, product list
// 2938, dynamic quote 2940 and its push 2979, push lists 2978 and 2980).

#include "YRKStockModel.h"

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
};

using YRKBuySellInfoList = std::vector<std::shared_ptr<YRKBuySellInfoItem>>;

}  // namespace yrk
