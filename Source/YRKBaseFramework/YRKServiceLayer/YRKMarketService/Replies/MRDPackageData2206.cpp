/*
 * Reads three 16-bit counts and four 32-bit values in wire order and then stores them together.
 * The counts are signed on the wire and widened to 32 bits; a packet without its header changes no
 * field.
 */
#include "MRDPackageData2206.h"

namespace yrk {

uint32_t MRDPackageData2206::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t rise = in.shortNum();
  const int32_t unchanged = in.shortNum();
  const int32_t fall = in.shortNum();
  const int32_t ave = in.intNum();
  const int32_t weighted = in.intNum();
  const int32_t circulation = in.intNum();
  const int32_t total = in.intNum();
  riseCount_ = rise;
  unChangeCount_ = unchanged;
  fallCount_ = fall;
  avePrice_ = ave;
  weightedAvePrice_ = weighted;
  circulation_ = circulation;
  totalCirculation_ = total;
  return 1;
}

}  // namespace yrk
