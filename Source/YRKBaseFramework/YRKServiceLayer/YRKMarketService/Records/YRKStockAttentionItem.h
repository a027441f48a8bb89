#pragma once
// YRKStockAttentionItem: one day of a security's attention history (replies 2960 and 2962).

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class YRKStockAttentionItem : public fnd::Object {
  FND_CLASS(YRKStockAttentionItem)

  YRK_RECORD_PROPERTY(int32_t, date, setDate)  // yyyymmdd
  YRK_RECORD_PROPERTY(int32_t, attention, setAttention)
  YRK_RECORD_PROPERTY(int32_t, price, setPrice)

 public:
  // date, attention, price (32-bit each). Null when the data ends inside the row.
  static std::shared_ptr<YRKStockAttentionItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
