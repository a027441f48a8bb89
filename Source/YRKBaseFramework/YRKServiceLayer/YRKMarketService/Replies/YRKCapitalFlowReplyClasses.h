#pragma once
// registerCapitalFlowReplyClasses: registers the Level-2 indicator, capital-flow and big-order
// reply classes (MRDPackageData2918, 2919, 2920, 2930, 2931, 2976, 2932, 2977) with their bases.
// Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerCapitalFlowReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
