/*
 * Parses the decimals and the rank, then leaves the count and the days to readDays, which the
 * subclass 2962 also calls after its own head.
 */
#include "MRDPackageData2960.h"

namespace yrk {

std::vector<std::shared_ptr<YRKStockAttentionItem>> MRDPackageData2960::days() const {
  std::vector<std::shared_ptr<YRKStockAttentionItem>> out;
  if (!resultData().isArray()) return out;
  for (const fnd::Value& day : resultData().items())
    if (auto item = day.objectAs<YRKStockAttentionItem>()) out.push_back(std::move(item));
  return out;
}

void MRDPackageData2960::reset() {
  bit_ = 0;
  sortAttention_ = 0;
  resultData_ = fnd::Value();
}

void MRDPackageData2960::readDays(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  const auto count = static_cast<uint16_t>(in.shortNum());
  // The lambda holds pos by reference, so each call starts where the previous day ended.
  fnd::Value days = detail::readWholeRecords(count, [&] { return YRKStockAttentionItem::readRow(data, pos); });
  if (days.count() > 0) resultData_ = std::move(days);
}

uint32_t MRDPackageData2960::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t bit = in.byteNum();
  const int16_t rank = in.shortNum();
  // With a body of 2 bytes the decimals are kept but the rank is cut, so no count or day is looked
  // for.
  if (in.ok()) readDays(data, pos);
  bit_ = bit;
  sortAttention_ = rank;
  return 1;
}

}  // namespace yrk
