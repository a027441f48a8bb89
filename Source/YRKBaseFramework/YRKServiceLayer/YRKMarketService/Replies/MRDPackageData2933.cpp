#include "MRDPackageData2933.h"

#include "YRKStockModel.h"

#include <algorithm>

namespace yrk {

namespace {

constexpr size_t kPointBytes = 1 + 4 * 4 + 2;

}  // namespace

uint32_t MRDPackageData2933::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  points_.clear();
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  std::vector<BSPointItem> points;
  if (count > 0) {
    const size_t left = data.size() > static_cast<size_t>(pos) ? data.size() - static_cast<size_t>(pos) : 0;
    points.reserve(std::min<size_t>(static_cast<size_t>(count), left / kPointBytes));
  }
  for (int16_t i = 0; i < count; ++i) {
    BSPointItem p;
    p.setTag(in.byteNum());
    p.setUdd(in.intNum());
    p.setUpp(in.intNum());
    p.setLs(in.intNum());
    p.setHs(in.intNum());
    p.setD3(in.shortNum());
    if (!in.ok()) break;
    points.push_back(p);
  }
  points_ = std::move(points);
  return 1;
}

}  // namespace yrk
