/*
 * Reads a signed 16-bit count and that many RealTimeInfo records, replacing infoList_ only when
 * every record was read.
 */
#include "MRDPackageData2913.h"

namespace yrk {

uint32_t MRDPackageData2913::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  if (!in.ok()) return 0;
  RealTimeInfoList lines;
  // A count of 0 or below gives an empty list and success.
  for (int16_t i = 0; i < count; ++i) {
    auto line = RealTimeInfo::readInfo(data, pos);
    if (!line) return 0;
    lines.push_back(std::move(line));
  }
  infoList_ = std::move(lines);
  return 1;
}

}  // namespace yrk
