#pragma once
// Reply classes of the 3001 operations that answer a result and an error (data after the
// 10-byte header):
// - 313: int32 error code (kept in 16 bits), string errorMessage;
// - 315: int8 result; 1: int32 errorNum, string errorInfo;
// - 316, 318: int8 result; 0: one int8 into infoNum; 1: int32 errorNum, string errorInfo.

#include "MRDCommonSubInterfaceData.h"

namespace yrk {

class MRDCommonInterface3001Subtype313 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype313)
  YRK_SUBINTER_PROPERTY(int16_t, errorCode, setErrorCode)
  YRK_SUBINTER_PROPERTY(std::string, errorMessage, setErrorMessage)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype315 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype315)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int32_t, errorNum, setErrorNum)
  YRK_SUBINTER_PROPERTY(std::string, errorInfo, setErrorInfo)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype316 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype316)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int32_t, infoNum, setInfoNum)
  YRK_SUBINTER_PROPERTY(int32_t, errorNum, setErrorNum)
  YRK_SUBINTER_PROPERTY(std::string, errorInfo, setErrorInfo)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3001Subtype318 : public MRDCommonInterface3001Data {
  FND_CLASS(MRDCommonInterface3001Subtype318)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int32_t, infoNum, setInfoNum)
  YRK_SUBINTER_PROPERTY(int32_t, errorNum, setErrorNum)
  YRK_SUBINTER_PROPERTY(std::string, errorInfo, setErrorInfo)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
