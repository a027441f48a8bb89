#include "MRDPackageData2924.h"

#include "MRDPackageData2922.h"

namespace yrk {

std::vector<std::shared_ptr<Level2IndexItem>> MRDPackageData2924::points() const {
  return MRDPackageData2922::pointsOf(resultData_);
}

uint32_t MRDPackageData2924::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return MRDPackageData2922::readPointSeries(data, headerLen, 2924, resultData_) ? 1 : 0;
}

}  // namespace yrk
