#pragma once
// registerTickReplyClasses: registers the tick and trade-detail reply classes
// (MRDPackageData2941, 2970, 2971) with their bases. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerTickReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
