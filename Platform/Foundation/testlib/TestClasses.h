#pragma once
// Registration of the classes of the fnd_testclasses library: "TestLibraryShape" and its
// subclass "TestLibraryCircle" (property "radius"). The class definitions are private to the
// library; callers find them by name only. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace fnd::testlib {

void registerTestClasses(ClassRegistry& registry = ClassRegistry::shared());

}  // namespace fnd::testlib
