/*
 * Parses the plate page with the 32-bit mask into the fields inherited from 2955 plus
 * extendFieldProperty_, and gives the rows back typed through plates().
 */
#include "MRDPackageData2990.h"

namespace yrk {

std::vector<std::shared_ptr<YRKStockPlateItem>> MRDPackageData2990::plates() const {
  std::vector<std::shared_ptr<YRKStockPlateItem>> out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<YRKStockPlateItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2990::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  // The mask belongs to this class, so it is cleared here beside the inherited reset().
  extendFieldProperty_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t listType = in.shortNum();
  const int32_t mask = in.intNum();
  const int16_t total = in.shortNum();
  const int16_t count = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    // List type and mask decide which fields a row has, so the whole head must be read before the
    // first row.
    auto row = YRKStockPlateItem::readPlateRow(data, pos, listType, mask);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  setListType(listType);
  setTotal(total);
  extendFieldProperty_ = mask;
  if (rows.count() > 0) resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
