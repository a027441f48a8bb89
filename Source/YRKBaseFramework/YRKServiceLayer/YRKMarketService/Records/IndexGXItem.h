#pragma once
// IndexGXItem: one security's contribution to an index (reply 2929). A new record has type 1.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class IndexGXItem : public YRKStockModel {
  FND_CLASS(IndexGXItem)

  YRK_RECORD_PROPERTY(int32_t, bit, setBit)
  YRK_RECORD_PROPERTY(int32_t, value, setValue)

 public:
  IndexGXItem() { setType(1); }

  // One row of reply 2929: code, name, bit (32-bit), value (16-bit). Null when the data ends
  // first.
  static std::shared_ptr<IndexGXItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
