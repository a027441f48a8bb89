#pragma once
// registerMarketReplyClasses: registers every market reply class ("MRDPackageData<type>" and
// their bases) and the item models they create with a class registry. The market channel's
// constructor calls it; tests call it too. Safe to call more than once and from any thread.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerMarketReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
