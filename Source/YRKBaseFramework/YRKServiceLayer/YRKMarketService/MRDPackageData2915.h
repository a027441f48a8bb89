#pragma once
// MRDPackageData2915: the Level-2 order book of one security (weighted averages, totals and up
// to twenty price levels).
//
// Body: weightedAveBuyPrice, buyVolume, weightedAveSellPrice, sellVolume (32-bit each), level
// count N (16-bit), N levels of price and volume (32-bit each). The asks come first: level i
// is an ask when i < N/2 (truncated), else a bid, so an odd N gives the bids the extra level.
// Only the first kMaxLevels levels are kept, split by the announced N (N = 30 keeps fifteen
// asks and five bids). Both lists keep the wire order; prices stay unscaled.
//
// A body that ends inside a field or before the last of its N announced levels is refused
// (parseFromData answers 0) and the reply is left empty: no figures, no levels.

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
