#pragma once
// registerLevel2ReplyClasses: registers the Level-2 reply classes (MRDPackageData2915 order
// book, 2917 order queues, 2936 log-in) with their base. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerLevel2ReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
