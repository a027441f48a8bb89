#include "MRDPackageData2915.h"

namespace yrk {

uint32_t MRDPackageData2915::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  weightedAveBuyPrice_ = buyVolume_ = weightedAveSellPrice_ = sellVolume_ = 0;
  buyData_.clear();
  sellData_.clear();

  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t aveBuy = in.intNum();
  const int32_t buyVol = in.intNum();
  const int32_t aveSell = in.intNum();
  const int32_t sellVol = in.intNum();
  const int16_t count = in.shortNum();

  YRKBuySellInfoList sells;
  YRKBuySellInfoList buys;
  sells.reserve(kMaxLevels / 2);
  buys.reserve(kMaxLevels / 2);
  YRKBuySellInfoItem::readBookLevels(in, count, kMaxLevels, sells, buys);

  weightedAveBuyPrice_ = aveBuy;
  buyVolume_ = buyVol;
  weightedAveSellPrice_ = aveSell;
  sellVolume_ = sellVol;
  sellData_ = std::move(sells);
  buyData_ = std::move(buys);
  return 1;
}

}  // namespace yrk
