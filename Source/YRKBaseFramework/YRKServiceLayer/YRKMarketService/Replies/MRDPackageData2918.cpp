#include "MRDPackageData2918.h"

#include "MRDPackageData2922.h"

namespace yrk {

Level2IndexItem::List MRDPackageData2918::points() const { return MRDPackageData2922::pointsOf(resultData_); }

uint32_t MRDPackageData2918::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return MRDPackageData2922::readPointSeries(data, headerLen, 2918, resultData_) ? 1 : 0;
}

}  // namespace yrk
