/*
 * Reads a single field for each of two replies, from the position getHeaderLenth returns; the
 * header length passed in is not used.
 */
#include "MRDCommonInterface3000Subtype104.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDCommonInterface3000Subtype104::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  type_ = DLCommonFunc::readByte(data, pos);
  return 1;
}

uint32_t MRDCommonInterface3000Subtype106::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  timestamp_ = DLCommonFunc::readString(data, pos);
  return 1;
}

}  // namespace yrk
