#pragma once
// registerPoolsReplyClasses: registers the stock-pool reply classes (MRDPackageData2949 to 2953)
// and the account, sign-up and synchronisation reply classes (MRDPackageData1902, 1904, 2903,
// 2904, 2908, 2910, 2911, 2912) with their bases. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerPoolsReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
