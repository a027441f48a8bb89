#pragma once
// registerProductsReplyClasses: registers the product, plate and option list reply classes
// (MRDPackageData2938, 2981, 2984, 2987) with their bases. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerProductsReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
