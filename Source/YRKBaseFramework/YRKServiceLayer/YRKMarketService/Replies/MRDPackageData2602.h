#pragma once
// MRDPackageData2602: a list of information texts about a security.
//
// Body: infoCount (16-bit), startId (16-bit), count N (unsigned 16-bit), N texts. infoList is
// empty when N is 0. Head fields missing at the end of the body read as 0; infoList keeps the
// whole texts the body holds.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <string>
#include <vector>

namespace yrk {

class MRDPackageData2602 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2602)

  YRK_RECORD_PROPERTY(int16_t, infoCount, setInfoCount)
  YRK_RECORD_PROPERTY(int16_t, startId, setStartId)
  YRK_RECORD_PROPERTY(std::vector<std::string>, infoList, setInfoList)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
