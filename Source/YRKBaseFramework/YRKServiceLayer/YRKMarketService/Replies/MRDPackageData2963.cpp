/*
 * Reads the parts of the time through one cursor, so the order of the calls is the packet's layout
 * and must not change. The numbers are stored as sent.
 */
#include "MRDPackageData2963.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2963::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  year_ = DLCommonFunc::readShort(data, pos);
  month_ = DLCommonFunc::readByte(data, pos);
  day_ = DLCommonFunc::readByte(data, pos);
  hour_ = DLCommonFunc::readByte(data, pos);
  minute_ = DLCommonFunc::readByte(data, pos);
  second_ = DLCommonFunc::readByte(data, pos);
  return 1;
}

}  // namespace yrk
