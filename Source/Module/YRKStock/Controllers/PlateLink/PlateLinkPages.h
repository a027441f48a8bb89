#pragma once
// registerPlateLinkPages: makes the plate link page (YRKPlateLinkViewController) known by its
// class name, so that the page jumps (the in-app browser's plate link function, which hands it
// {"code", "codeName"}) and the stock page's menus open the real page instead of a stand-in.
// The application calls it once at start, before the page jumps register their stand-ins
// (those keep a name that is already taken). Main thread.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerPlateLinkPages(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
