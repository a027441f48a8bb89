#pragma once
// registerAlertSubInterfaceClasses: registers the reply classes of the sub-interfaces 3000
// (device reports), 3001 (price alerts and messages), 3003 (self-stock cloud) and 3007 (coins)
// under their names "MRDCommonInterface<N>Subtype<S>", and the list records they create, with a
// class registry. It first registers the sub-interface framework's classes
// (registerSubInterfaceReplyClasses), so the dispatch finds the header readers too. Safe to call
// more than once and from any thread.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerAlertSubInterfaceClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
