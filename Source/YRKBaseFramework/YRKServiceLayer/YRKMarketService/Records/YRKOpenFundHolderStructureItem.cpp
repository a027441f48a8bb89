/*
 * Decodes five consecutive 32-bit numbers into a new record. The reads must stay in wire order,
 * and success is checked once at the end, so a short row gives null.
 */
#include "YRKOpenFundHolderStructureItem.h"

namespace yrk {

std::shared_ptr<YRKOpenFundHolderStructureItem> YRKOpenFundHolderStructureItem::readRow(const fnd::Bytes& data,
                                                                                       int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKOpenFundHolderStructureItem>();
  item->date_ = in.intNum();
  item->holderNum_ = in.intNum();
  item->userAveShares_ = in.intNum();
  item->organShares_ = in.intNum();
  item->userShares_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
