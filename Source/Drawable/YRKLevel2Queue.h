#pragma once
// The Level-2 order queues of one security: the volume of every single order waiting at the best
// bid and at the best ask, in the order of arrival, with the level each queue stands at. The
// creation routine makes them from the queue packet; the Level-2 page's grid and the minute
// page's queue strip draw them.

#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Object.h"
#include "YRKDrawableProperty.h"

namespace yrk {

// One price level of a queue.
class YRKLevel2QueueItem : public fnd::Object {
  FND_CLASS(YRKLevel2QueueItem)
  // Currency units (already scaled by the security's decimals).
  YRK_DRAWABLE_PROPERTY(float, price, setPrice)
  // The level's total volume, from the order-book level of the same side.
  YRK_DRAWABLE_PROPERTY(int32_t, volume, setVolume)
  // Orders waiting at the level.
  YRK_DRAWABLE_PROPERTY(int32_t, itemCount, setItemCount)
};

class YRKLevel2Queue : public fnd::Object {
  FND_CLASS(YRKLevel2Queue)
  YRK_DRAWABLE_PROPERTY(int32_t, precision, setPrecision)
  // Shares per trading unit (one 手); order volumes are divided by it for display.
  YRK_DRAWABLE_PROPERTY(int32_t, volumeUint, setVolumeUint)
  YRK_DRAWABLE_PROPERTY(float, lastClose, setLastClose)
  // Order volumes in shares, oldest order first: the queue at the best bid and at the best ask.
  YRK_DRAWABLE_PROPERTY(std::vector<int32_t>, buys, setBuys)
  YRK_DRAWABLE_PROPERTY(std::vector<int32_t>, sells, setSells)
  // The best bid and ask levels; null when the packet carried no queue for that side.
  YRK_DRAWABLE_PROPERTY(std::shared_ptr<YRKLevel2QueueItem>, buyModel, setBuyModel)
  YRK_DRAWABLE_PROPERTY(std::shared_ptr<YRKLevel2QueueItem>, sellModel, setSellModel)
};

}  // namespace yrk
