#include "MRDPackageData2910.h"

namespace yrk {

uint32_t MRDPackageData2910::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  point_ = grade_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t point = in.intNum();
  const int32_t grade = in.intNum();
  point_ = point;
  grade_ = grade;
  return 1;
}

}  // namespace yrk
