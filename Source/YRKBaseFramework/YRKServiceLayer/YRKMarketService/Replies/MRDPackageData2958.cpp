/*
 * Gathers the factors in a local vector and moves it into factors_ at the end. Old factors are
 * cleared before the header check, so a refused packet shows none.
 */
#include "MRDPackageData2958.h"

#include "YRKStockModel.h"

#include <algorithm>

namespace yrk {

uint32_t MRDPackageData2958::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  factors_.clear();
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  std::vector<StockERListItem> factors;
  if (count > 0) {
    const size_t available = data.size() > static_cast<size_t>(pos) ? data.size() - static_cast<size_t>(pos) : 0;
    // A factor takes 12 bytes, so a count of 30000 with 120 bytes left reserves 10.
    factors.reserve(std::min<size_t>(static_cast<size_t>(count), available / 12));
  }
  for (int16_t i = 0; i < count; ++i) {
    StockERListItem f;
    f.setDate(in.intNum());
    f.setMutiplier(in.intNum());
    f.setAddnumber(in.intNum());
    if (!in.ok()) break;
    factors.push_back(f);
  }
  factors_ = std::move(factors);
  return 1;
}

}  // namespace yrk
