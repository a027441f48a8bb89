/*
 * Reads the info code, then the session id, from the first byte after the header, in that fixed
 * order.
 */
#include "MRDPackageData2986.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2986::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  infoCode_ = DLCommonFunc::readInt(data, pos);
  sessionId_ = DLCommonFunc::readUInt64NumPpos(data, pos);
  return 1;
}

}  // namespace yrk
