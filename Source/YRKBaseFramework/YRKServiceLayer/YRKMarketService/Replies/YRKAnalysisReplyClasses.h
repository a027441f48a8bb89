#pragma once
// registerAnalysisReplyClasses: registers the stock analysis and financial summary reply classes
// (MRDPackageData2973, 2974) with their base. 2975 has no reply class on purpose. Safe to call
// more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerAnalysisReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
