#pragma once
// Level2CatterItem: one big order of a security (replies 2931 and 2976): its kind (0 to 5, named
// by YRKMarketCommonUtil::getDDType), its time and its volume.

#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace yrk {

class Level2CatterItem : public fnd::Object {
  FND_CLASS(Level2CatterItem)

  YRK_RECORD_PROPERTY(int32_t, tradeType, setTradeType)  // 8-bit on the wire
  YRK_RECORD_PROPERTY(int32_t, date, setDate)            // a 16-bit time on the wire
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)

 public:
  using List = std::vector<std::shared_ptr<Level2CatterItem>>;

  // One order: kind (8-bit), time (16-bit), volume (32-bit). Null when the data ends inside it.
  static std::shared_ptr<Level2CatterItem> readOrder(const fnd::Bytes& data, int32_t& pos);
  // The order list that follows the replies' summary header: a 16-bit count (0 or below: none), then the
  // orders. Each order is put in front of those before it, so the list is the reverse of the
  // wire order (newest first). None when the data ends early.
  static std::optional<List> readOrderList(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
