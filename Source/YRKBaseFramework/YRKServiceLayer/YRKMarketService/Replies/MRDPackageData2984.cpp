/*
 * Parses a page of plate rows into resultData_ and hands them out typed through rows(). The two
 * head fields go through the reader, the rows through readRow, and both advance the same pos.
 */
#include "MRDPackageData2984.h"

namespace yrk {

std::vector<std::shared_ptr<YRKPlateItemInfo>> MRDPackageData2984::rows() const {
  std::vector<std::shared_ptr<YRKPlateItemInfo>> out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<YRKPlateItemInfo>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2984::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  setTotal(0);
  resultData_ = fnd::Value();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t total = in.shortNum();
  const int16_t count = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  // A count of 0 or below runs no pass; the total is still kept and resultData_ stays absent.
  for (int16_t i = 0; i < count; ++i) {
    auto row = YRKPlateItemInfo::readRow(data, pos);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  setTotal(total);
  if (rows.count() > 0) resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
