#include "MRDCommonInterface3007Subtype101.h"

#include "DLCommonFunc.h"
#include "JSONFormatFunc.h"

namespace yrk {

uint32_t MRDCommonInterface3007Subtype101::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  status_ = DLCommonFunc::readByte(data, pos);
  result_ = DLCommonFunc::readString(data, pos);
  return 1;
}

uint32_t MRDCommonInterface3007Subtype161::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  status_ = DLCommonFunc::readByte(data, pos);
  const fnd::Value json = JSONFormatFunc::parseToDict(DLCommonFunc::readString(data, pos));
  coinQuantity_ = JSONFormatFunc::strValueForKey("CoinQuantity", JSONFormatFunc::dictionaryValueForKey("BizData", json));
  return 1;
}

}  // namespace yrk
