#pragma once
// registerSearchReplyClasses: registers the search, ex-rights and attention reply classes
// (MRDPackageData2943, 2968, 2969, 2958, 2966, 2959, 2982, 2960, 2962) with their bases. Safe to
// call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerSearchReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
