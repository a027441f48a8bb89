/*
 * Reads a ranking page through readPage and publishes its rows as one array. The layout number is
 * a parameter of parsePage, so a subclass can share everything but that number.
 */
#include "MRDPackageData2959.h"

namespace yrk {

std::vector<std::shared_ptr<YRKStockAttentionListItem>> MRDPackageData2959::rows() const {
  std::vector<std::shared_ptr<YRKStockAttentionListItem>> out;
  if (!listData_.isArray()) return out;
  for (const fnd::Value& row : listData_.items())
    if (auto item = row.objectAs<YRKStockAttentionListItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2959::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parsePage(data, headerLen, 2959);
}

uint32_t MRDPackageData2959::parsePage(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType) {
  totalNum_ = 0;
  position_ = 0;
  listData_ = fnd::Value();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  auto page = YRKStockAttentionListItem::readPage(data, pos, replyType);
  // The fields were cleared above, so an unreadable page leaves an empty reply, not the previous
  // page.
  if (!page) return 0;
  totalNum_ = static_cast<uint16_t>(page->total);
  position_ = page->position;
  // An empty page must leave listData absent rather than an empty array.
  if (!page->rows.empty()) {
    fnd::Value rows = fnd::Value::array();
    for (auto& row : page->rows) rows.append(fnd::Value(std::move(row)));
    listData_ = std::move(rows);
  }
  return 1;
}

}  // namespace yrk
