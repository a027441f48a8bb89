#pragma once
// MRDPackageData2932: a page of the big orders among the constituents of an index;
// MRDPackageData2977: the same list, in the same layout.
//
// Body: firstRecodeId (16-bit, the running number of the first order sent), count N (16-bit,
// signed), N orders of stock code and stock name (texts), kind (8-bit), time (16-bit) and
// reference volume (32-bit). Each order becomes an IndexBigOrderDetailItem; resultData holds
// them in wire order. A count of 0 or less gives an empty resultData.
//
// Fields missing at the end of the body read as 0; resultData keeps the whole orders the body
// holds.

#include "IndexBigOrderDetailItem.h"
#include "MRDNormalDataResult1.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2932 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2932)

  YRK_RECORD_PROPERTY(int16_t, firstRecodeId, setFirstRecodeId)

 public:
  // resultData's orders, typed.
  IndexBigOrderDetailItem::List orders() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2977 : public MRDPackageData2932 {
  FND_CLASS(MRDPackageData2977)
};

}  // namespace yrk
