#pragma once
// MRDPackageData2924: the minute buy and sell volume line of the day.
//
// Body: signed 16-bit count N, then N points of val1 (buy volume) and val2 (sell volume), 32-bit
// each. Framing, empty counts and cut bodies as MRDPackageData2922.

#include "Level2IndexItem.h"
#include "MRDNormalDataResult1.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2924 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2924)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // The points of resultData, in order.
  std::vector<std::shared_ptr<Level2IndexItem>> points() const;
};

}  // namespace yrk
