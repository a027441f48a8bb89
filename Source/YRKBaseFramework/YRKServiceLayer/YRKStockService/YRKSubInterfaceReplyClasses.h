#pragma once
// registerSubInterfaceReplyClasses: registers the sub-interface classes with a class registry:
// the reply base MRDCommonSubInterfaceData, the header readers "MRDCommonInterface<N>Data"
// (2972, 3000, 3001, 3003, 3004, 3007, 3008, 3009), the dispatch class
// YRKMarketSubInterfaceDataParser and the subtype reply classes of the account (2972), payment
// (3008) and vendor log-in (3009) interfaces. Other interfaces' subtype classes are registered
// by their own functions. Safe to call more than once and from any thread.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerSubInterfaceReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
