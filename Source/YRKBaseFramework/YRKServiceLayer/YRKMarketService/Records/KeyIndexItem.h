#pragma once
// KeyIndexItem: one key-index row (reply 2964): the index code, its sample count and figures.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class KeyIndexItem : public fnd::Object {
  FND_CLASS(KeyIndexItem)

  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(int16_t, nSampleStkNum, setNSampleStkNum)
  YRK_RECORD_PROPERTY(int32_t, closePrice, setClosePrice)
  YRK_RECORD_PROPERTY(int32_t, samplePrice, setSamplePrice)
  YRK_RECORD_PROPERTY(int32_t, amount, setAmount)
  YRK_RECORD_PROPERTY(int32_t, average, setAverage)
  YRK_RECORD_PROPERTY(int32_t, totalAmount, setTotalAmount)
  YRK_RECORD_PROPERTY(int32_t, percent, setPercent)
  YRK_RECORD_PROPERTY(int32_t, PERadio, setPERadio)
  YRK_RECORD_PROPERTY(int16_t, sort, setSort)

 public:
  // One row of reply 2964, the fields in declaration order. Null when the data ends first.
  static std::shared_ptr<KeyIndexItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
