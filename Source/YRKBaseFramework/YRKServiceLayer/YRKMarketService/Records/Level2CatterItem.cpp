/*
 * Decodes a counted big-order list: readOrderList reads the count, calls readOrder for each order
 * on the same pos, then turns the list round. One order cut short refuses the whole list.
 */
#include "Level2CatterItem.h"

#include <algorithm>

namespace yrk {

std::shared_ptr<Level2CatterItem> Level2CatterItem::readOrder(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<Level2CatterItem>();
  item->tradeType_ = in.byteNum();
  item->date_ = in.shortNum();
  item->volume_ = in.intNum();
  return in.ok() ? item : nullptr;
}

std::optional<Level2CatterItem::List> Level2CatterItem::readOrderList(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  const int count = std::max<int>(0, in.shortNum());  // a count of 0 or below: no rows
  if (!in.ok()) return std::nullopt;
  List orders;
  orders.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto order = readOrder(data, pos);
    if (!order) return std::nullopt;
    orders.push_back(std::move(order));
  }
  // One reversal at the end avoids shifting the list for each insert at the front: times 931,
  // 1002, 1455 come out as 1455, 1002, 931.
  std::reverse(orders.begin(), orders.end());
  return orders;
}

}  // namespace yrk
