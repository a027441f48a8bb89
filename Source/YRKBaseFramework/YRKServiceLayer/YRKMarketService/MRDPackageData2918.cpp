/*
 * Reads a signed 16-bit count and that many dated points into resultData_; points() hands them
 * back as typed items.
 */
#include "MRDPackageData2918.h"

namespace yrk {

Level2IndexItem::List MRDPackageData2918::points() const {
  Level2IndexItem::List out;
  if (!resultData().isArray()) return out;
  // An entry that is not a Level2IndexItem is skipped.
  for (const fnd::Value& point : resultData().items())
    if (auto item = point.objectAs<Level2IndexItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2918::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  // Emptied first, so a refused body does not leave the points of an earlier parse.
  resultData_ = fnd::Value::array();
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  if (!in.ok()) return 0;
  fnd::Value points = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto point = Level2IndexItem::readPoint(data, pos, 2918);
    if (!point) return 0;
    points.append(fnd::Value(std::move(point)));
  }
  resultData_ = std::move(points);
  return 1;
}

}  // namespace yrk
