/*
 * Clears the figures first, so a refused packet leaves only zeros, then fills them in body order
 * from the header's end.
 */
#include "MRDPackageData2974.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2974::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  figures_.fill(0);
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  for (int32_t& figure : figures_) figure = DLCommonFunc::readInt(data, pos);
  return 1;
}

}  // namespace yrk
