#pragma once
// MRDPackageData2922: the minute DDX line of the day (the Level-2 pane under the time-share chart).
//
// Body: signed 16-bit count N, then N points of val1 (16-bit). Each point becomes a
// Level2IndexItem appended to resultData in wire order; a count of 0 or below gives an empty
// list. resultData keeps the whole points the body holds: a body cut inside a point ends the
// list there, however large N is.
//
// The minute order-difference line (2923), the minute buy/sell volume line (2924) and the daily
// DDX, DDY and DDZ series (2918, 2919, 2920) have the same frame with other points; they all
// parse through readPointSeries.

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

  // Reads a point series of `replyType` (2918, 2920, 2922, 2923 or 2924) from the body at
  // headerLen into `rows` (a new array of its whole points). False, with `rows` empty, only
  // when the packet does not hold its header.
  static bool readPointSeries(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType, fnd::Value& rows);
  // The Level2IndexItem points of a resultData array.
  static std::vector<std::shared_ptr<Level2IndexItem>> pointsOf(const fnd::Value& rows);
};

}  // namespace yrk
