#pragma once
// registerFundsReplyClasses: registers the fund reply classes (MRDPackageData2310 to 2316,
// 2331, 2991 to 2994) with their bases. The records they fill are registered with the other
// records (registerMarketRecordClasses). Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerFundsReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
