#pragma once
// The live room pages by name: "YRKDodEdarViewController" (the viewer's room) and
// "YRKAnchorViewController" (the anchor's own broadcast, on the viewer's room), on the market
// pages' base page "YRKStockBaseViewController".

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerLiveRoomClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
