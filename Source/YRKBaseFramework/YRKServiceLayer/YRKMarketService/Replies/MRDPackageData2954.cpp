/*
 * Reads the version, then the text through one shared cursor; a refused packet leaves both fields
 * as they were.
 */
#include "MRDPackageData2954.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2954::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  nCrcText_ = DLCommonFunc::readShort(data, pos);
  uiTextString_ = DLCommonFunc::readString(data, pos);
  return 1;
}

}  // namespace yrk
