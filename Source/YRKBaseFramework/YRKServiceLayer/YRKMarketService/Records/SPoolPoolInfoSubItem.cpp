#include "SPoolPoolInfoSubItem.h"

namespace yrk {

std::shared_ptr<SPoolPoolInfoSubItem> SPoolPoolInfoSubItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<SPoolPoolInfoSubItem>();
  item->poolId_ = in.shortNum();
  item->in_time_ = in.intNum();
  item->in_price_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
