#pragma once
// MRDPackageData2953: the pool message note: one signed result byte, kept as a 32-bit result
// (0xFF reads -1). A reply without the byte is taken with result 0.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2953 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2953)

  YRK_RECORD_PROPERTY(int32_t, result, setResult)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
