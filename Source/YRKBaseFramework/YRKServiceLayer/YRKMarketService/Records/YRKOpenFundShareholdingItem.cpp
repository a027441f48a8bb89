/*
 * Decodes one fund holding: two texts, then four 32-bit numbers, read strictly in wire order. The
 * single check at the end turns a short row into null.
 */
#include "YRKOpenFundShareholdingItem.h"

namespace yrk {

std::shared_ptr<YRKOpenFundShareholdingItem> YRKOpenFundShareholdingItem::readRow(const fnd::Bytes& data,
                                                                                 int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKOpenFundShareholdingItem>();
  item->code_ = in.text();
  item->name_ = in.text();
  item->prevShares_ = in.intNum();
  item->shares_ = in.intNum();
  item->fundper_ = in.intNum();
  item->fundstock_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
