#pragma once
// MRDPackageData2915: the Level-2 order book of one security (weighted averages, totals and up
// to twenty price levels).
//
// Body: weightedAveBuyPrice, buyVolume, weightedAveSellPrice, sellVolume (32-bit each), level
// count N (16-bit), N levels of price and volume (32-bit each). The asks come first: level i
// is an ask when i < N/2 (truncated), else a bid, so an odd N gives the bids the extra level.
// Only the first kMaxLevels levels are read, split by the announced N (N = 30 keeps fifteen
// asks and five bids; YRKBuySellInfoItem::readBookLevels, the rule of every order book). Both
// lists keep the wire order; prices stay unscaled.
//
// Fields missing at the end of the body read as 0; the book keeps the whole levels the body
// holds.

#include "YRKBuySellInfoItem.h"
#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2915 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2915)

  YRK_RECORD_PROPERTY(int32_t, weightedAveBuyPrice, setWeightedAveBuyPrice)
  YRK_RECORD_PROPERTY(int32_t, buyVolume, setBuyVolume)
  YRK_RECORD_PROPERTY(int32_t, weightedAveSellPrice, setWeightedAveSellPrice)
  YRK_RECORD_PROPERTY(int32_t, sellVolume, setSellVolume)
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, buyData, setBuyData)
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, sellData, setSellData)

 public:
  static constexpr int kMaxLevels = 20;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
