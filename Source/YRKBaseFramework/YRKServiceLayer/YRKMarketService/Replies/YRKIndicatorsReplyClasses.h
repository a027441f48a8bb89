#pragma once
// registerIndicatorsReplyClasses: registers the chart indicator and market summary reply classes
// (MRDPackageData2922, 2923, 2924, 2927, 2928, 2929, 2933, 2964, 2989) with their bases. Safe to
// call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerIndicatorsReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
