#include "MRDCommonSubInterfaceData.h"

#include "DLCommonFunc.h"
#include "YRKAppContext.h"

namespace yrk {

int32_t MRDCommonSubInterfaceData::getHeaderLenth(const fnd::Bytes&) { return 2; }

void MRDCommonSubInterfaceData::copyHeaderFrom(const MRDCommonSubInterfaceData& other) {
  subType_ = other.subType_;
  subAttrs_ = other.subAttrs_;
  subDataLen_ = other.subDataLen_;
  subExtend_ = other.subExtend_;
}

int32_t MRDCommonInterface2972Data::getHeaderLenth(const fnd::Bytes& data) {
  int32_t pos = 0;
  setSubType(DLCommonFunc::readShort(data, pos));
  setSubAttrs(DLCommonFunc::readShort(data, pos));
  setSubDataLen(DLCommonFunc::readShort(data, pos));
  return 6;
}

int32_t MRDCommonInterface3001Data::getHeaderLenth(const fnd::Bytes& data) {
  int32_t pos = 0;
  setSubType(DLCommonFunc::readShort(data, pos));
  setSubAttrs(DLCommonFunc::readShort(data, pos));
  setSubDataLen(DLCommonFunc::readShort(data, pos));
  // The extend word sits at offset 6 whatever the reads before it found.
  pos = 6;
  setSubExtend(DLCommonFunc::readInt(data, pos));
  YRKAppContext::sharedInstance().setSubExtend(subExtend());
  return 10;
}

}  // namespace yrk
