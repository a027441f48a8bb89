#include "MRDPackageData2938.h"

namespace yrk {

std::vector<std::shared_ptr<ProductListItem>> MRDPackageData2938::rows() const {
  std::vector<std::shared_ptr<ProductListItem>> out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<ProductListItem>()) out.push_back(std::move(item));
  return out;
}

bool MRDPackageData2938::wantsLevels() const {
  return requestParams().isDictionary() && requestParams()["isBoHai"].boolValue();
}

uint32_t MRDPackageData2938::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  setTotal(0);
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const auto total = static_cast<uint16_t>(in.shortNum());
  const auto count = static_cast<uint16_t>(in.shortNum());
  const bool levels = wantsLevels();
  fnd::Value rows = fnd::Value::array();
  for (uint32_t i = 0; i < count; ++i) {
    auto row = ProductListItem::readProductRow(data, pos, levels);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  setTotal(static_cast<int16_t>(total));
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
