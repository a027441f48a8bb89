#pragma once
// MRDPackageData2918: the daily DDX series of one security; MRDPackageData2919: the daily DDY
// series, in the same layout.
//
// Body: count N (16-bit, signed), then N points of date (32-bit, a trading day YYYYMMDD) and
// value (16-bit, the indicator in thousandths). Each point becomes a Level2IndexItem with date
// and val1 (val2 stays 0); resultData holds them in wire order, oldest first. A count of 0 or
// less gives an empty resultData.
//
// resultData keeps the whole points the body holds: a body cut inside a point ends the list
// there, and no point is filled with zeros for bytes that never came. Other daily series in this
// layout derive from MRDPackageData2918 and add nothing; the frame is read by
// MRDPackageData2922::readPointSeries, which all point series share.

#include "Level2IndexItem.h"
#include "MRDNormalDataResult1.h"

namespace yrk {

class MRDPackageData2918 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2918)
 public:
  // resultData's points, typed.
  Level2IndexItem::List points() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2919 : public MRDPackageData2918 {
  FND_CLASS(MRDPackageData2919)
};

}  // namespace yrk
