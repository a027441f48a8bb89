#pragma once
// MRDSimplyResult: a reply that is one result byte, and the data types whose reply is only that.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

// A reply that is one result byte.
class MRDSimplyResult : public YRKMarketResponseDataBase {
  FND_CLASS(MRDSimplyResult)
 public:
  int8_t resultCode() const { return resultCode_; }
  // Reads one byte into resultCode; result 1.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int8_t resultCode_ = 0;
};

// Data types whose reply is one result byte.
class MRDPackageData2903 : public MRDSimplyResult {
  FND_CLASS(MRDPackageData2903)
};
class MRDPackageData2907 : public MRDSimplyResult {
  FND_CLASS(MRDPackageData2907)
};
class MRDPackageData2908 : public MRDSimplyResult {
  FND_CLASS(MRDPackageData2908)
};

}  // namespace yrk
