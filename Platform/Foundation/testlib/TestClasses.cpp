/*
 * Registers a small two-class hierarchy, in which only the subclass carries a property, with
 * whichever registry the caller passes, adding the base before the subclass that names it.
 */
#include "Foundation/testlib/TestClasses.h"

namespace fnd::testlib {

namespace {

class TestLibraryShape : public Object {
  FND_CLASS(TestLibraryShape)
};

class TestLibraryCircle : public TestLibraryShape {
  FND_CLASS(TestLibraryCircle)
 public:
  double radius_ = 0;
};

}  // namespace

void registerTestClasses(ClassRegistry& registry) {
  registry.add<TestLibraryShape>();
  registry.add<TestLibraryCircle, TestLibraryShape>(
      {property("radius", PropertyKind::Double, &TestLibraryCircle::radius_)});
}

}  // namespace fnd::testlib
