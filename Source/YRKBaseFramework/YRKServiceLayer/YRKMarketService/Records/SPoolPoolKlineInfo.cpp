#include "SPoolPoolKlineInfo.h"

namespace yrk {

std::shared_ptr<SPoolPoolKlineInfo> SPoolPoolKlineInfo::readPoint(const fnd::Bytes& data, int32_t& pos, bool kline) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<SPoolPoolKlineInfo>();
  item->date_ = in.intNum();
  item->price_ = in.intNum();
  if (kline) {
    item->highprice_ = in.intNum();
    item->lowprice_ = in.intNum();
    item->closeprice_ = in.intNum();
  }
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
