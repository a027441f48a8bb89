#pragma once
// YRKBasicDataBuySellItem: one price level of the basic buy/sell panel (reply 2204).

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class YRKBasicDataBuySellItem : public fnd::Object {
  FND_CLASS(YRKBasicDataBuySellItem)

  YRK_RECORD_PROPERTY(int32_t, price, setPrice)  // scaled
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)

 public:
  // One level of reply 2204: price, then volume (32-bit each). Null when the data ends first.
  static std::shared_ptr<YRKBasicDataBuySellItem> readLevel(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
