#pragma once
// The live room page by name: "YRKDodEdarViewController" (the viewer's room), on the market
// pages' base page "YRKStockBaseViewController".

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerLiveRoomClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
