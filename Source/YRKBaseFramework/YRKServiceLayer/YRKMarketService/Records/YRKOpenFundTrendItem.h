#pragma once
// YRKOpenFundTrendItem: one point of an open fund's net-value trend (reply 2311: date, value,
// lastValue) or of a money fund's income trend (reply 2316: date and lastValue only; value stays
// 0). Net values are held in ten-thousandths.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class YRKOpenFundTrendItem : public fnd::Object {
  FND_CLASS(YRKOpenFundTrendItem)

  YRK_RECORD_PROPERTY(int32_t, date, setDate)  // yyyymmdd
  YRK_RECORD_PROPERTY(int32_t, value, setValue)
  YRK_RECORD_PROPERTY(int32_t, lastValue, setLastValue)

 public:
  // One point of reply 2311 (12 bytes) or 2316 (8 bytes). Null for another reply or when the
  // data ends inside the point.
  static std::shared_ptr<YRKOpenFundTrendItem> readPoint(const fnd::Bytes& data, int32_t& pos, int16_t replyType);
};

}  // namespace yrk
