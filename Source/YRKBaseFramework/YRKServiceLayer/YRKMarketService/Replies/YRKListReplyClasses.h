#pragma once
// registerListReplyClasses: registers the quote-list reply classes (MRDPackageData2955 and
// MRDPackageData2990) with their bases. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerListReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
