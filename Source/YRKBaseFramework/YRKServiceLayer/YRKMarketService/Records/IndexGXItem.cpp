/*
 * Reads one contribution row in wire order; value_ has 16 bits on the wire and is widened with its
 * sign.
 */
#include "IndexGXItem.h"

namespace yrk {

std::shared_ptr<IndexGXItem> IndexGXItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<IndexGXItem>();
  item->setCode(in.text());
  item->setName(in.text());
  item->bit_ = in.intNum();
  item->value_ = in.shortNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
