#include "MRDPackageData2930.h"

namespace yrk {

uint32_t MRDPackageData2930::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t* const fields[] = {&sellcount_, &sellave_, &buycount_, &buyave_, &ddx_, &dc_, &bigbig_buy_,
                             &bigbig_sell_, &big_buy_, &big_sell_, &mid_buy_, &mid_sell_, &little_buy_,
                             &little_sell_};
  if (!hasHeader(data, headerLen)) {
    for (int32_t* field : fields) *field = 0;
    return 0;
  }
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  for (int32_t* field : fields) *field = field == &ddx_ ? in.shortNum() : in.intNum();  // ddx: 16-bit
  return 1;
}

}  // namespace yrk
