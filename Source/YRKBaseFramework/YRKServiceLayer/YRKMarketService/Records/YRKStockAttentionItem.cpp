/*
 * Fills one attention-history row through a MarketRowReader, whose failure flag, checked once at
 * the end, turns a cut row into null.
 */
#include "YRKStockAttentionItem.h"

namespace yrk {

std::shared_ptr<YRKStockAttentionItem> YRKStockAttentionItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKStockAttentionItem>();
  item->date_ = in.intNum();
  item->attention_ = in.intNum();
  item->price_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
