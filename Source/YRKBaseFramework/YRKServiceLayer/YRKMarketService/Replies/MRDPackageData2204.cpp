/*
 * Reads the previous close and then price levels until the count is reached or a level is not
 * whole.
 */
#include "MRDPackageData2204.h"

namespace yrk {

uint32_t MRDPackageData2204::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t lastclose = in.intNum();
  const int16_t count = in.shortNum();
  YRKBasicDataBuySellList levels;
  for (int16_t i = 0; i < count; ++i) {
    auto level = YRKBasicDataBuySellItem::readLevel(data, pos);
    if (!level) break;
    levels.push_back(std::move(level));
  }
  lastclose_ = lastclose;
  // Replaces the levels of an earlier parse even when this body has none.
  if (levels.empty()) listData_.reset();
  else listData_ = std::move(levels);
  return 1;
}

}  // namespace yrk
