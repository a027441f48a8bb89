/*
 * Reads a pool's head fields and rows into locals and stores them together; stocks() returns the
 * rows typed. Everything is reset first, so a refused reply reads as empty.
 */
#include "MRDPackageData2950.h"

namespace yrk {

std::vector<std::shared_ptr<SPoolStockListItem>> MRDPackageData2950::stocks() const {
  std::vector<std::shared_ptr<SPoolStockListItem>> out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<SPoolStockListItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2950::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  poolId_ = stockNum_ = num_ = 0;
  date_ = 0;
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t poolId = in.shortNum();
  const int16_t stockNum = in.shortNum();
  const int32_t date = in.intNum();
  const int16_t num = in.shortNum();
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < num; ++i) {
    // Continues at the shared pos, which the head reads above have moved to the first row.
    auto row = SPoolStockListItem::readRow(data, pos);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  poolId_ = poolId;
  stockNum_ = stockNum;
  date_ = date;
  // Keeps the announced count, which can exceed the rows held: a num of 50 with 20 whole rows
  // stays 50.
  num_ = num;
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
