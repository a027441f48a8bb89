/*
 * Turns typed record vectors into array values by wrapping each record in its own shared holder
 * object. Both public functions use one template and differ only in record and holder type.
 */
#include "MarketValueRecord.h"

namespace yrk {

namespace market_value_record_detail {

template <class Holder, class Record>
fnd::Value listOf(const std::vector<Record>& records) {
  std::vector<fnd::Value> rows;
  rows.reserve(records.size());
  // The holder stores a copy, so later changes to the source vector don't reach the array.
  for (const Record& r : records) rows.emplace_back(std::make_shared<Holder>(r));
  return fnd::Value::array(std::move(rows));
}

}  // namespace market_value_record_detail

fnd::Value YRKKLineItemRecord::listOf(const std::vector<YRKKLineItem>& records) {
  return market_value_record_detail::listOf<YRKKLineItemRecord>(records);
}

fnd::Value YRKStkStrikeDetailRecord::listOf(const std::vector<YRKStkStrikeDetailItem>& records) {
  return market_value_record_detail::listOf<YRKStkStrikeDetailRecord>(records);
}

}  // namespace yrk
