/*
 * Decodes the big-order list of an index: readList takes the first record's identifier and the
 * count, then readRow moves the same pos through one order at a time. An order cut short discards
 * the whole list.
 */
#include "IndexBigOrderDetailItem.h"

#include <algorithm>

namespace yrk {

std::shared_ptr<IndexBigOrderDetailItem> IndexBigOrderDetailItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<IndexBigOrderDetailItem>();
  item->stockCode_ = in.text();
  item->stockName_ = in.text();
  item->tradeType_ = in.byteNum();
  item->time_ = in.shortNum();
  item->referenceVolume_ = in.intNum();
  return in.ok() ? item : nullptr;
}

std::optional<IndexBigOrderDetailItem::List> IndexBigOrderDetailItem::readList(const fnd::Bytes& data, int32_t& pos,
                                                                             int16_t* firstId) {
  detail::MarketRowReader in(data, pos);
  const int16_t first = in.shortNum();
  const int count = std::max<int>(0, in.shortNum());  // a count of 0 or below: no rows
  if (!in.ok()) return std::nullopt;
  // Written as soon as the header is whole, so the caller's variable is changed even when a later
  // row is cut short.
  if (firstId) *firstId = first;
  List rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto row = readRow(data, pos);
    if (!row) return std::nullopt;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace yrk
