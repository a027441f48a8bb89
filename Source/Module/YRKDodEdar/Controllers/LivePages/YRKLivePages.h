#pragma once
// The live tab's pages by name: "YRKLiveHomeViewController" (the live home) and
// "YRKLiveListViewController" (a room list; the live tab's "关注"), both on the live base page
// "YRKTovRaBaseViewController", and the room page "YRKDodEdarViewController". The composition
// root registers them once, at start, which also starts the live configuration source.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerLivePageClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
