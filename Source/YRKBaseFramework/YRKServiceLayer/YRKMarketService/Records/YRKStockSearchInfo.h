#pragma once
// YRKStockSearchInfo: one hit of the code-search replies 2943, 2968 and 2969.

#include "YRKStockListItem.h"

#include <memory>

namespace yrk {

class YRKStockSearchInfo : public YRKStockListItem {
  FND_CLASS(YRKStockSearchInfo)

  YRK_RECORD_PROPERTY(int32_t, price, setPrice)  // scaled
  YRK_RECORD_PROPERTY(int32_t, range, setRange)  // change rate

 public:
  // One hit as the reply of `dataType` carries it:
  //   2943: code, name, type (8-bit);
  //   2968: code, name, type (8-bit), decimal (8-bit), price, range;
  //   2969: code, name, decimal (8-bit), price, range, board id (16-bit).
  // Null for another data type or when the data ends inside the hit.
  static std::shared_ptr<YRKStockSearchInfo> readHit(const fnd::Bytes& data, int32_t& pos, int32_t dataType);
};

}  // namespace yrk
