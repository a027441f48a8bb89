#include "MRDPackageData2929.h"

namespace yrk {

std::vector<std::shared_ptr<IndexGXItem>> MRDPackageData2929::rows() const {
  std::vector<std::shared_ptr<IndexGXItem>> out;
  for (const fnd::Value& row : resultData_.items())
    if (auto item = row.objectAs<IndexGXItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2929::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto row = IndexGXItem::readRow(data, pos);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
