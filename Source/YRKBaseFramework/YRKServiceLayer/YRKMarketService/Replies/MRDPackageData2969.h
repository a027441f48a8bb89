#pragma once
// MRDPackageData2969: the boards (plates) that match a search text: as 2943, every hit carrying
// code, name, decimal (8-bit), price and rise (32-bit each) and the board id (16-bit); no kind.

#include "MRDPackageData2943.h"

namespace yrk {

class MRDPackageData2969 : public MRDPackageData2943 {
  FND_CLASS(MRDPackageData2969)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override {
    return parseHits(data, headerLen, 2969);
  }
};

}  // namespace yrk
