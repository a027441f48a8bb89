#pragma once
// Registration of the web JSON classes found by name: the parser base and the envelope, the
// lottery fallback items (YRKLTSubInterfaceBase, YRKLTInterface300SubType110), the push token's
// web registration answer (YRKLTInterface207SubType110) and the JSON sub-interface parsers
// "YRKMarketSubInter3004Parser" / "YRKMarketSubInter3005Parser" with the news and community
// reply classes (YRKMarketSubInter3005Model). Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerWebMarketJsonClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
