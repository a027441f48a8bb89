#pragma once
// SPoolStockListItem: one security of a stock pool (pool-list reply 2950), with its quote
// figures and the date and price at which it entered the pool.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class SPoolStockListItem : public YRKStockModel {
  FND_CLASS(SPoolStockListItem)

  YRK_RECORD_PROPERTY(int32_t, decimal, setDecimal)  // 8-bit on the wire
  YRK_RECORD_PROPERTY(int16_t, unit, setUnit)
  YRK_RECORD_PROPERTY(int32_t, stopprice, setStopprice)  // limit up
  YRK_RECORD_PROPERTY(int32_t, stopfall, setStopfall)    // limit down
  YRK_RECORD_PROPERTY(int32_t, yposition, setYposition)
  YRK_RECORD_PROPERTY(int32_t, totalequity, setTotalequity)
  YRK_RECORD_PROPERTY(int32_t, in_time, setIn_time)    // date of entry into the pool
  YRK_RECORD_PROPERTY(int32_t, in_price, setIn_price)  // price at entry

 public:
  // code, name (texts), type, decimal (8-bit), unit (16-bit), lastclose, stopprice, stopfall,
  // yposition, totalequity, newprice, in_time, in_price (32-bit). Null when the data ends inside
  // the row.
  static std::shared_ptr<SPoolStockListItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
