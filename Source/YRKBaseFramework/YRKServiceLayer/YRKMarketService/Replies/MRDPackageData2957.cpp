/*
 * Takes one 32-bit number from the body; a refused packet leaves the earlier time in place.
 */
#include "MRDPackageData2957.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2957::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  infoMineTime_ = DLCommonFunc::readInt(data, pos);
  return 1;
}

}  // namespace yrk
