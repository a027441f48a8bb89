/*
 * Loads the key index rows into resultData, which is reset to an empty array before the header
 * check, so rows() needs no test for an absent value after a parse.
 */
#include "MRDPackageData2964.h"

namespace yrk {

std::vector<std::shared_ptr<KeyIndexItem>> MRDPackageData2964::rows() const {
  std::vector<std::shared_ptr<KeyIndexItem>> out;
  for (const fnd::Value& row : resultData_.items())
    if (auto item = row.objectAs<KeyIndexItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2964::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  totalAmount_ = 0;
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  // The cast makes a word of 0xFFFF count as 65535 rather than -1.
  const auto total = static_cast<uint16_t>(in.shortNum());
  const auto count = static_cast<uint16_t>(in.shortNum());
  fnd::Value rows = fnd::Value::array();
  for (uint16_t i = 0; i < count; ++i) {
    auto row = KeyIndexItem::readRow(data, pos);
    // A broken row ends the list; the rows before it stay.
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  totalAmount_ = total;
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
