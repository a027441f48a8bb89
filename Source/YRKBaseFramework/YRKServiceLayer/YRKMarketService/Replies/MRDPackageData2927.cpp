#include "MRDPackageData2927.h"

#include "YRKStockModel.h"

namespace yrk {

uint32_t MRDPackageData2927::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  midper_buy_ = bigper_buy_ = bigbigper_buy_ = midper_sell_ = bigper_sell_ = bigbigper_sell_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  int32_t v[6];
  for (int32_t& field : v) field = in.shortNum();
  midper_buy_ = v[0];
  bigper_buy_ = v[1];
  bigbigper_buy_ = v[2];
  midper_sell_ = v[3];
  bigper_sell_ = v[4];
  bigbigper_sell_ = v[5];
  return 1;
}

}  // namespace yrk
