#pragma once
// MRDPackageData2933: the daily BS points of one security (the signal pane under the K-line
// chart).
//
// Body: signed 16-bit count N, then N points of tag (8-bit), udd, upp, ls, hs (32-bit each) and
// d3 (16-bit), oldest first. A count of 0 or below gives no points. A body cut short keeps the
// whole points it holds.
//
// The points are value records, so they are kept in points() rather than in resultData, which
// stays an empty array.

#include "BSPointItem.h"
#include "MRDNormalDataResult1.h"

#include <vector>

namespace yrk {

class MRDPackageData2933 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2933)
 public:
  const std::vector<BSPointItem>& points() const { return points_; }
  void setPoints(std::vector<BSPointItem> points) { points_ = std::move(points); }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::vector<BSPointItem> points_;
};

}  // namespace yrk
