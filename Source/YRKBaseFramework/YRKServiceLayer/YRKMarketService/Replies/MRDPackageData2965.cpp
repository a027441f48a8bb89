/*
 * Fills resultData with as many bytes as both the count and the body allow: a count of 240 with
 * 100 bytes left gives 100 numbers.
 */
#include "MRDPackageData2965.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2965::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  resultData_ = fnd::Value::array();
  const uint16_t n = DLCommonFunc::readUnsignedShortNumPpos(data, pos);
  // Only the minutes the body holds.
  for (uint16_t i = 0; i < n && static_cast<size_t>(pos) < data.size(); ++i)
    resultData_.append(static_cast<int>(DLCommonFunc::readByte(data, pos)));
  return 1;
}

}  // namespace yrk
