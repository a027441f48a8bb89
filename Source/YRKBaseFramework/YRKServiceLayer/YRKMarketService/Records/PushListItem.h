#pragma once
// PushListItem: one row of the class push list (reply 2980): a product row with its position in
// the class list, its own sell and buy levels and a few more figures.

#include "ProductListItem.h"

#include <memory>

namespace yrk {

class PushListItem : public ProductListItem {
  FND_CLASS(PushListItem)

  YRK_RECORD_PROPERTY(YRKBuySellInfoList, sellData, setSellData)
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, buyData, setBuyData)
  YRK_RECORD_PROPERTY(int16_t, index, setIndex)  // position in the class list
  YRK_RECORD_PROPERTY(int32_t, sellVolume, setSellVolume)
  YRK_RECORD_PROPERTY(int32_t, aveprice, setAveprice)  // scaled
  YRK_RECORD_PROPERTY(int32_t, currentVol, setCurrentVol)
  YRK_RECORD_PROPERTY(int32_t, voluemratio, setVoluemratio)
  YRK_RECORD_PROPERTY(int32_t, incposition, setIncposition)  // increase of open interest

 public:
  YRKBuySellInfoList& mutableSellData() { return sellData_; }
  YRKBuySellInfoList& mutableBuyData() { return buyData_; }

  // One row of reply 2980: index (16-bit); new price, open, high, low, volume, amount, sell
  // volume, current volume, average price (32-bit each); volume ratio (16-bit); when the
  // header's mode byte is 1, settlement, position and position increase (32-bit each); then
  // `levelCount` sell levels and `levelCount` buy levels (price, volume). Null when the data
  // ends inside the row.
  static std::shared_ptr<PushListItem> readClassPushRow(const fnd::Bytes& data, int32_t& pos, int32_t mode,
                                                        int32_t levelCount);
};

}  // namespace yrk
