/*
 * Decodes four 32-bit numbers into one record of a fund's share changes, and gives null instead of
 * a partly filled record.
 */
#include "YRKOpenFundSharesItem.h"

namespace yrk {

std::shared_ptr<YRKOpenFundSharesItem> YRKOpenFundSharesItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKOpenFundSharesItem>();
  item->date_ = in.intNum();
  item->sharesNum_ = in.intNum();
  item->purchaseNum_ = in.intNum();
  item->redemptionNum_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
