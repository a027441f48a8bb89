#include "MRDPackageData2207.h"

namespace yrk {

std::vector<std::shared_ptr<YRKStockListItem>> MRDPackageData2207::indexes() const {
  std::vector<std::shared_ptr<YRKStockListItem>> out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<YRKStockListItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2207::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  if (count == 0) return 1;
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto row = YRKStockListItem::readIndexListRow(data, pos);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
