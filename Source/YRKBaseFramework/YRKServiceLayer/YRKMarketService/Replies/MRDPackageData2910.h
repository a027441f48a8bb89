#pragma once
// MRDPackageData2910: the user's points and grade, as the server sends them (no request of its
// own). Body: point, grade (32-bit). Fields missing at the end of the body read as 0, and the
// reply is still taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2910 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2910)

  YRK_RECORD_PROPERTY(int32_t, point, setPoint)
  YRK_RECORD_PROPERTY(int32_t, grade, setGrade)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
