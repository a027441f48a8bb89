#pragma once
// MRDPackageData2913: real-time information lines.
//
// Body: count N (16-bit); N lines of infoType (8-bit) and content (text). infoList keeps the
// whole lines the body holds (none without the count).

#include "RealTimeInfo.h"
#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <memory>
#include <vector>

namespace yrk {

using RealTimeInfoList = std::vector<std::shared_ptr<RealTimeInfo>>;

class MRDPackageData2913 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2913)

  YRK_RECORD_PROPERTY(RealTimeInfoList, infoList, setInfoList)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
