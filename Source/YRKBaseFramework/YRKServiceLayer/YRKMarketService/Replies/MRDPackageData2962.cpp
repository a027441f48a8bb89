/*
 * Swaps the parent's head for code, name and decimals, then uses its readDays for the rest.
 */
#include "MRDPackageData2962.h"

namespace yrk {

void MRDPackageData2962::reset() {
  // Without this call, days of an earlier packet would survive a later cut head.
  MRDPackageData2960::reset();
  code_.clear();
  name_.clear();
}

uint32_t MRDPackageData2962::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  std::string code = in.text();
  std::string name = in.text();
  const int8_t bit = in.byteNum();
  if (in.ok()) readDays(data, pos);
  code_ = std::move(code);
  name_ = std::move(name);
  setBit(bit);
  return 1;
}

}  // namespace yrk
