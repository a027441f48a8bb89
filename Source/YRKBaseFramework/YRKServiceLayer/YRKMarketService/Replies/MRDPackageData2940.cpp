/*
 * Decodes one quote reply by reading the body into locals and storing the fields only at the end.
 * When hasHeader refuses the data, parsing answers 0 first and the object keeps its former values.
 */
#include "MRDPackageData2940.h"

namespace yrk {

uint32_t MRDPackageData2940::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t kind = in.byteNum();
  int32_t quote[9];
  for (int32_t& v : quote) v = in.intNum();
  // Zeroed so that a kind other than 1 resets the three futures fields instead of leaving those of
  // an earlier reply.
  int32_t futures[3] = {0, 0, 0};
  if (kind == 1)
    for (int32_t& v : futures) v = in.intNum();
  // The unsigned cast keeps large ratios positive: wire 0xFFFF becomes 65535, not -1.
  const int32_t ratio = static_cast<uint16_t>(in.shortNum());
  const int16_t count = in.shortNum();

  YRKBuySellInfoList sells;
  YRKBuySellInfoList buys;
  YRKBuySellInfoItem::readBookLevels(in, count, kMaxLevels, sells, buys);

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
