#pragma once
// MRDPackageData2968: search hits with their prices: as 2943, every hit carrying code, name,
// type, decimal (8-bit), last price and rise (32-bit each).

#include "MRDPackageData2943.h"

namespace yrk {

class MRDPackageData2968 : public MRDPackageData2943 {
  FND_CLASS(MRDPackageData2968)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override {
    return parseHits(data, headerLen, 2968);
  }
};

}  // namespace yrk
