/*
 * Decodes replies that report an outcome with an error number and text. 313 reads both
 * unconditionally, while the others read a result byte first and touch the error fields only when
 * it is 1.
 */
#include "MRDCommonInterface3001Subtype313.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {
template <class Reply>
void readInfoResult(Reply& r, const fnd::Bytes& data) {
  // Serves 316 and 318; a result other than 0 or 1 reads nothing more, leaving the info and error
  // fields as they were.
  int32_t pos = r.getHeaderLenth(data);
  r.setResult(DLCommonFunc::readByte(data, pos));
  if (r.result() == 0) {
    r.setInfoNum(DLCommonFunc::readByte(data, pos));
  } else if (r.result() == 1) {
    r.setErrorNum(DLCommonFunc::readInt(data, pos));
    r.setErrorInfo(DLCommonFunc::readString(data, pos));
  }
}
}  // namespace

uint32_t MRDCommonInterface3001Subtype313::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  // The full int32 is read so that the message starts at the right byte; the stored code keeps the
  // low 16 bits, so 65537 becomes 1.
  errorCode_ = static_cast<int16_t>(DLCommonFunc::readInt(data, pos));
  errorMessage_ = DLCommonFunc::readString(data, pos);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype315::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  result_ = DLCommonFunc::readByte(data, pos);
  if (result_ == 1) {
    errorNum_ = DLCommonFunc::readInt(data, pos);
    errorInfo_ = DLCommonFunc::readString(data, pos);
  }
  return 1;
}

uint32_t MRDCommonInterface3001Subtype316::parseFromData(const fnd::Bytes& data, uint32_t) {
  readInfoResult(*this, data);
  return 1;
}

uint32_t MRDCommonInterface3001Subtype318::parseFromData(const fnd::Bytes& data, uint32_t) {
  readInfoResult(*this, data);
  return 1;
}

}  // namespace yrk
