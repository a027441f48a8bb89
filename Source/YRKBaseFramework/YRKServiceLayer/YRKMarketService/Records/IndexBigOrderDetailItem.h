#pragma once
// IndexBigOrderDetailItem: one big order among the constituents of an index (reply 2932).

#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

class IndexBigOrderDetailItem : public fnd::Object {
  FND_CLASS(IndexBigOrderDetailItem)

  YRK_RECORD_PROPERTY(std::string, stockCode, setStockCode)
  YRK_RECORD_PROPERTY(std::string, stockName, setStockName)
  YRK_RECORD_PROPERTY(int8_t, tradeType, setTradeType)  // the big-order kinds of Level2CatterItem
  YRK_RECORD_PROPERTY(int16_t, time, setTime)
  YRK_RECORD_PROPERTY(int32_t, referenceVolume, setReferenceVolume)

 public:
  using List = std::vector<std::shared_ptr<IndexBigOrderDetailItem>>;

  // One order: code, name (texts), kind (8-bit), time (16-bit), volume (32-bit). Null when the
  // data ends inside it.
  static std::shared_ptr<IndexBigOrderDetailItem> readRow(const fnd::Bytes& data, int32_t& pos);
  // The reply body: a 16-bit identifier of the first record (written to `firstId` when given),
  // a 16-bit count (0 or below: none) and the orders in wire order. None when the data ends early.
  static std::optional<List> readList(const fnd::Bytes& data, int32_t& pos, int16_t* firstId = nullptr);
};

}  // namespace yrk
