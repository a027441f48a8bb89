/*
 * Turns one page of a quote list into stock items. The rows are gathered in a local array that
 * replaces resultData only if it holds something, and rows() hands them back typed.
 */
#include "MRDPackageData2955.h"

namespace yrk {

std::vector<std::shared_ptr<YRKStockListItem>> MRDPackageData2955::rows() const {
  std::vector<std::shared_ptr<YRKStockListItem>> out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<YRKStockListItem>()) out.push_back(std::move(item));
  return out;
}

void MRDPackageData2955::reset() {
  listType_ = 0;
  fieldProperty_ = 0;
  total_ = 0;
  resultData_ = fnd::Value();
}

uint32_t MRDPackageData2955::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t listType = in.shortNum();
  const int16_t mask = in.shortNum();
  const int16_t total = in.shortNum();
  // Signed, so a count word of 0xFFFF reads as -1 and the loop does not run.
  const int16_t count = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    auto row = YRKStockListItem::readQuoteListRow(data, pos, listType, mask);
    // The next row starts where this one ends, so reading stops at the first broken row: 5
    // announced and 3 whole gives 3.
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  listType_ = listType;
  fieldProperty_ = mask;
  total_ = total;
  // No whole row is no row at all, however many were announced.
  if (rows.count() > 0) resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
