#pragma once
// MRDPackageData2971: the order trade detail of one security.
//
// Body: pos (32-bit), count N (16-bit), N records of time, price word (bit 31: deal at the ask;
// bits 0-30: price) and dealVol (32-bit each). No kind byte, no open interest, no
// classification. Head fields missing at the end of the body read as 0; the ticks are the
// whole records the body holds.

#include "MRDPackageData2970.h"

namespace yrk {

class MRDPackageData2971 : public MRDPackageData2970 {
  FND_CLASS(MRDPackageData2971)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
