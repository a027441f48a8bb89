#pragma once
// MRDPackageData1904: the communication password of a broker registration by mobile phone.
//
// Body: result (8-bit; not 0 on success), then a text: the communication password on success,
// the server's message otherwise. The password is a secret: it is kept only in this object and
// never logged. Fields missing at the end of the body read as 0 or the empty text, and the
// reply is still taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <string>

namespace yrk {

class MRDPackageData1904 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData1904)

  YRK_RECORD_PROPERTY(int8_t, result, setResult)
  YRK_RECORD_PROPERTY(std::string, password, setPassword)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
