#pragma once
// The sports results pages by class name: the draw results tab makes them so
// (YRKLTFootballTypeViewController, YRKLTSingleFieldOfBJTypeViewController, over their base).

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerSportsResultPages(fnd::ClassRegistry& registry);

}  // namespace yrk
