#pragma once
// SPoolPoolInfoSubItem: one pool membership of a security: the pool and the date and price at
// which the security entered it.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class SPoolPoolInfoSubItem : public fnd::Object {
  FND_CLASS(SPoolPoolInfoSubItem)

  YRK_RECORD_PROPERTY(int16_t, poolId, setPoolId)
  YRK_RECORD_PROPERTY(int32_t, in_time, setIn_time)
  YRK_RECORD_PROPERTY(int32_t, in_price, setIn_price)

 public:
  // poolId (16-bit), in_time, in_price (32-bit). Null when the data ends inside it.
  static std::shared_ptr<SPoolPoolInfoSubItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
