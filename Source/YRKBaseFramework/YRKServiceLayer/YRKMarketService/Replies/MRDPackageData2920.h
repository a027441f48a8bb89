#pragma once
// MRDPackageData2920: the daily DDZ series of one security.
//
// Body: count N (16-bit, signed), then N points of 8 bytes: date (32-bit, a trading day
// YYYYMMDD), value (24-bit signed: bit 23 extends into the upper byte) and width (8-bit
// signed). Each point becomes a Level2IndexItem with date, val1 = value and val2 = width;
// resultData holds them in wire order. A count of 0 or less gives an empty resultData.
//
// resultData keeps the whole points the body holds (MRDPackageData2922::readPointSeries, the
// frame all point series share).

#include "Level2IndexItem.h"
#include "MRDNormalDataResult1.h"

namespace yrk {

class MRDPackageData2920 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2920)
 public:
  // resultData's points, typed.
  Level2IndexItem::List points() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
