#include "MRDPackageData2904.h"

#include "DLCommonFunc.h"

namespace yrk {

uint32_t MRDPackageData2904::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  resultCode_ = 0;
  userId_ = 0;
  jurisdictionBitCode_ = 0;
  jurisdictionDate_.clear();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t resultCode = in.byteNum();
  if (resultCode != 0) {
    resultCode_ = resultCode;
    return 1;
  }
  const int32_t userId = in.intNum();
  // Two 32-bit halves, low first: the 64-bit mask is little-endian like every field.
  const auto low = static_cast<uint32_t>(in.intNum());
  const auto high = static_cast<uint32_t>(in.intNum());
  const uint64_t mask = (static_cast<uint64_t>(high) << 32) | low;
  const auto count = static_cast<uint16_t>(in.shortNum());

  std::vector<std::shared_ptr<UserPowerItem>> items;
  uint32_t read = 0;
  for (int right = 0; right < 64; ++right) {
    int32_t packed = 0;
    if (((mask >> right) & 1u) != 0 && read < count) {
      packed = in.intNum();
      if (!in.ok()) break;
      ++read;
    }
    auto item = std::make_shared<UserPowerItem>();
    item->setPowerDate(packed);
    items.push_back(std::move(item));
    if (right >= 14 && read == count) break;
  }
  userId_ = userId;
  jurisdictionBitCode_ = mask;
  jurisdictionDate_ = std::move(items);
  return 1;
}

}  // namespace yrk
