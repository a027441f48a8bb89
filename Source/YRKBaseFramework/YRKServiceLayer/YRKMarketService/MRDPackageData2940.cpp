#include "MRDPackageData2940.h"

#include <algorithm>

namespace yrk {

uint32_t MRDPackageData2940::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t kind = in.byteNum();
  int32_t quote[9];
  for (int32_t& v : quote) v = in.intNum();
  int32_t futures[3] = {0, 0, 0};
  if (kind == 1)
    for (int32_t& v : futures) v = in.intNum();
  const int32_t ratio = static_cast<uint16_t>(in.shortNum());
  const int16_t count = in.shortNum();

  // The split follows the announced count; the depth kept per side is bounded, so read every
  // announced level (the body bounds the work) and keep the ones nearest the best price.
  YRKBuySellInfoList sells;
  YRKBuySellInfoList buys;
  const int32_t sellCount = count > 0 ? count / 2 : 0;
  for (int32_t i = 0; in.ok() && i < count; ++i) {
    const int32_t price = in.intNum();
    const int32_t volume = in.intNum();
    if (!in.ok()) break;
    if (i < sellCount) {
      if (i >= sellCount - kMaxLevelsPerSide) sells.push_back(YRKBuySellInfoItem::itemWith(price, volume));
    } else if (static_cast<int32_t>(buys.size()) < kMaxLevelsPerSide) {
      buys.push_back(YRKBuySellInfoItem::itemWith(price, volume));
    }
  }
  if (!in.ok()) return 0;

  newprice_ = quote[0];
  openprice_ = quote[1];
  highprice_ = quote[2];
  lowprice_ = quote[3];
  volume_ = quote[4];
  amount_ = quote[5];
  sellVolume_ = quote[6];
  currentVol_ = quote[7];
  aveprice_ = quote[8];
  settlement_ = futures[0];
  position_ = futures[1];
  incposition_ = futures[2];
  voluemratio_ = ratio;
  sellData_ = std::move(sells);
  buyData_ = std::move(buys);
  return 1;
}

}  // namespace yrk
