#pragma once
// SPoolPoolKlineInfo: one point of a pool row's small chart: a minute point (date, price) or a
// K-line point (date, price, high, low, close).

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class SPoolPoolKlineInfo : public fnd::Object {
  FND_CLASS(SPoolPoolKlineInfo)

  YRK_RECORD_PROPERTY(int32_t, date, setDate)
  YRK_RECORD_PROPERTY(int32_t, price, setPrice)
  YRK_RECORD_PROPERTY(int32_t, highprice, setHighprice)
  YRK_RECORD_PROPERTY(int32_t, lowprice, setLowprice)
  YRK_RECORD_PROPERTY(int32_t, closeprice, setCloseprice)

 public:
  // date, price (32-bit), and with `kline` also highprice, lowprice, closeprice. Null when the
  // data ends inside the point.
  static std::shared_ptr<SPoolPoolKlineInfo> readPoint(const fnd::Bytes& data, int32_t& pos, bool kline);
};

}  // namespace yrk
