/*
 * Reads the single byte after the header into resultCode_, which stays unchanged when hasHeader
 * refuses.
 */
#include "MRDSimplyResult.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDSimplyResult::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  resultCode_ = DLCommonFunc::readByte(data, pos);
  return 1;
}

}  // namespace yrk
