#pragma once
// MRDPackageData2923: the minute order-difference line of the day.
//
// Body: signed 16-bit count N, then N points of val1 (24-bit signed: three bytes, the top bit of
// the third byte is the sign). Framing, empty counts and cut bodies as MRDPackageData2922.

#include "Level2IndexItem.h"
#include "MRDNormalDataResult1.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2923 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2923)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // The points of resultData, in order.
  std::vector<std::shared_ptr<Level2IndexItem>> points() const;
};

}  // namespace yrk
