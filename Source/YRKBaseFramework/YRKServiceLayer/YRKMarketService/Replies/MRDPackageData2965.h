#pragma once
// MRDPackageData2965: the per-minute rise and fall counts of an index. resultData holds one
// signed 8-bit number per minute.

#include "MRDNormalDataResult1.h"

namespace yrk {

class MRDPackageData2965 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2965)
 public:
  // Unsigned 16-bit count, then one byte per value.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
