#pragma once
// MRDPackageData2984: one page of the plate (sector) ranking, each plate with its leading
// member. resultData holds YRKPlateItemInfo rows, or is absent when the page has no row.
//
// Body: total, row count N (16-bit each), then N rows as YRKPlateItemInfo::readRow reads them
// (code, name, decimal, newprice, plantZF, pid, then the leading member's code, name, decimals,
// last price and rise).
//
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the
// body holds (absent when none is whole), and no partly read row is kept.

#include "MRDNormalDataResult1.h"
#include "YRKPlateItemInfo.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2984 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2984)

  YRK_RECORD_PROPERTY(int16_t, total, setTotal)

 public:
  MRDPackageData2984() { resultData_ = fnd::Value(); }

  // resultData's rows, typed (empty when resultData is absent).
  std::vector<std::shared_ptr<YRKPlateItemInfo>> rows() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
