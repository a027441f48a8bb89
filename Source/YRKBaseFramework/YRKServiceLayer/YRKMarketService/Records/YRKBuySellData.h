#pragma once
// YRKBuySellData: one order book: the previous close and its levels. No reply of the market
// channel creates it yet; it is the holder pages use to pass a book around.

#include "YRKBuySellInfoItem.h"

namespace yrk {

class YRKBuySellData : public fnd::Object {
  FND_CLASS(YRKBuySellData)

  YRK_RECORD_PROPERTY(int32_t, lastclose, setLastclose)  // scaled
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, buySellData, setBuySellData)

 public:
  YRKBuySellInfoList& mutableBuySellData() { return buySellData_; }
};

}  // namespace yrk
