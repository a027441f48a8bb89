#pragma once
// MRDPackageData2957: the information-mine time of a security.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

class MRDPackageData2957 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2957)
 public:
  int32_t infoMineTime() const { return infoMineTime_; }
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t infoMineTime_ = 0;
};

}  // namespace yrk
