#include "MRDPackageData2920.h"

#include "MRDPackageData2922.h"

namespace yrk {

Level2IndexItem::List MRDPackageData2920::points() const { return MRDPackageData2922::pointsOf(resultData_); }

uint32_t MRDPackageData2920::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return MRDPackageData2922::readPointSeries(data, headerLen, 2920, resultData_) ? 1 : 0;
}

}  // namespace yrk
