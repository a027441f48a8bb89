#include "MRDPackageData2913.h"

namespace yrk {

uint32_t MRDPackageData2913::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  RealTimeInfoList lines;
  for (int16_t i = 0; i < count; ++i) {
    auto line = RealTimeInfo::readInfo(data, pos);
    if (!line) break;
    lines.push_back(std::move(line));
  }
  infoList_ = std::move(lines);
  return 1;
}

}  // namespace yrk
