#include "MRDPackageData2922.h"

namespace yrk {

bool MRDPackageData2922::readPointSeries(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType,
                                         fnd::Value& rows) {
  rows = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return false;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  rows = detail::readWholeRecords(count, [&] { return Level2IndexItem::readPoint(data, pos, replyType); });
  return true;
}

std::vector<std::shared_ptr<Level2IndexItem>> MRDPackageData2922::pointsOf(const fnd::Value& rows) {
  std::vector<std::shared_ptr<Level2IndexItem>> out;
  if (!rows.isArray()) return out;
  for (const fnd::Value& row : rows.items())
    if (auto item = row.objectAs<Level2IndexItem>()) out.push_back(std::move(item));
  return out;
}

std::vector<std::shared_ptr<Level2IndexItem>> MRDPackageData2922::points() const { return pointsOf(resultData_); }

uint32_t MRDPackageData2922::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return readPointSeries(data, headerLen, 2922, resultData_) ? 1 : 0;
}

}  // namespace yrk
