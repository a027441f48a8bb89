#pragma once
// Registers the view layer's classes with a class registry, so they are found by name and
// "is kind of" works on their names ("View", "Window", "Layer", "ShapeLayer" ...). Call it once
// at start-up (static registration would be dropped by the linker).

#include "Foundation/ClassRegistry.h"

namespace ui {

void registerUIKitClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace ui
