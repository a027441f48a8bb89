/*
 * Reads search hits through parseHits, which takes the layout number so that other reply types can
 * share the loop. hits() gives the typed view of the same list.
 */
#include "MRDPackageData2943.h"

namespace yrk {

std::vector<std::shared_ptr<YRKStockSearchInfo>> MRDPackageData2943::hits() const {
  std::vector<std::shared_ptr<YRKStockSearchInfo>> out;
  // resultData may hold something other than a list; that gives no hits. Elements of another type
  // are skipped.
  if (!resultData().isArray()) return out;
  for (const fnd::Value& hit : resultData().items())
    if (auto item = hit.objectAs<YRKStockSearchInfo>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2943::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parseHits(data, headerLen, 2943);
}

uint32_t MRDPackageData2943::parseHits(const fnd::Bytes& data, uint32_t headerLen, int32_t dataType) {
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  fnd::Value hits = fnd::Value::array();
  for (int16_t i = 0; i < count; ++i) {
    // The reader and readHit share pos: reading the count moved it to the first hit, and each hit
    // moves it to the next.
    auto hit = YRKStockSearchInfo::readHit(data, pos, dataType);
    if (!hit) break;
    hits.append(fnd::Value(std::move(hit)));
  }
  resultData_ = std::move(hits);
  return 1;
}

}  // namespace yrk
