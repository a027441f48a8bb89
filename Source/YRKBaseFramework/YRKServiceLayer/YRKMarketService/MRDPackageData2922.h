#pragma once
// MRDPackageData2922: the minute DDX line of the day (the Level-2 pane under the time-share chart).
//
// Body: signed 16-bit count N, then N points of val1 (16-bit). Each point becomes a
// Level2IndexItem appended to resultData in wire order; a count of 0 or below gives an empty
// list. A body that ends inside the count or a point is refused (parseFromData answers 0) with an
// empty resultData.
//
// The minute order-difference line (2923) and the minute buy/sell volume line (2924) have the
// same frame with other points; they parse through readMinuteSeries.

#include "Level2IndexItem.h"
#include "MRDNormalDataResult1.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2922 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2922)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // The points of resultData, in order.
  std::vector<std::shared_ptr<Level2IndexItem>> points() const;

  // Reads a minute series of `replyType` (2922, 2923 or 2924) from the body at headerLen into
  // `rows` (a new array). False, with `rows` an empty array, when the body is cut short.
  static bool readMinuteSeries(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType, fnd::Value& rows);
  // The Level2IndexItem points of a resultData array.
  static std::vector<std::shared_ptr<Level2IndexItem>> pointsOf(const fnd::Value& rows);
};

}  // namespace yrk
