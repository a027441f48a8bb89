#include "YRKBasicDataBuySellItem.h"

namespace yrk {

std::shared_ptr<YRKBasicDataBuySellItem> YRKBasicDataBuySellItem::readLevel(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKBasicDataBuySellItem>();
  item->price_ = in.intNum();
  item->volume_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
