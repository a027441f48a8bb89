/*
 * Takes over a page decoded by OptionListItem::readPage and boxes its rows into resultData_, which
 * rows() unpacks again as typed items.
 */
#include "MRDPackageData2987.h"

namespace yrk {

std::vector<std::shared_ptr<OptionListItem>> MRDPackageData2987::rows() const {
  std::vector<std::shared_ptr<OptionListItem>> out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<OptionListItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2987::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  setFieldType(0);
  setTotalCount(0);
  resultData_ = fnd::Value();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  auto page = OptionListItem::readPage(data, pos);
  // The fields are already cleared here, so a page that cannot be read leaves an empty reply.
  if (!page) return 0;
  setFieldType(page->fieldMask);
  setTotalCount(page->total);
  if (!page->rows.empty()) {
    fnd::Value rows = fnd::Value::array();
    // The page is local, so its rows are moved out instead of shared.
    for (auto& row : page->rows) rows.append(fnd::Value(std::move(row)));
    resultData_ = std::move(rows);
  }
  return 1;
}

}  // namespace yrk
