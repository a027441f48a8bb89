#pragma once
// The live scores' pages: registration of the hall, the match live page and the odds history
// by class name (the redirect handler and the betting pages make the match live page by name).

#include "Foundation/ClassRegistry.h"

namespace yrk::YRKLTGameLivePages {
void registerPageClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
}  // namespace yrk::YRKLTGameLivePages
