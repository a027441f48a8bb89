#pragma once
// MRDPackageData2944: a run of K-line bars of one security for one bar period.
//
// The reply may come bit-compressed (header attrs bit 0x02); it is first expanded by
// YRKMarketDataDecompression. Plain body: open-interest flag (8-bit; not 0: every bar carries
// one), count N (16-bit), N bars of time, openprice, highprice, lowprice, closeprice (32-bit
// each), vol (expandable integer), amount (32-bit) and, with the flag, holdVol (32-bit).
// Missing prices are filled (YRKKLineItem::repairEmptyPrices) and the received prices kept
// (backupPrices). Bars stay in the order received, oldest first.
//
// The bars are value records, kept in klines(); resultData lists the same bars, in the same
// order, as YRKKLineItemRecord objects for the readers of the row list. A plain body keeps the
// whole bars it holds, however large N is. A compressed body that does not expand is refused
// (parseFromData answers 0) with no bars.

#include "MRDNormalDataResult1.h"
#include "MarketValueRecord.h"
#include "YRKKLineItem.h"

#include <vector>

namespace yrk {

class MRDPackageData2944 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2944)
 public:
  const std::vector<YRKKLineItem>& klines() const { return klines_; }
  // Sets the bars and resultData with them.
  void setKlines(std::vector<YRKKLineItem> bars);

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::vector<YRKKLineItem> klines_;
};

}  // namespace yrk
