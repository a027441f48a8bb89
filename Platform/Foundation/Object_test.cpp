#include "Foundation/Object.h"

#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"

namespace fnd {
namespace Object_test {

class ObjTestAnimal : public Object {
  FND_CLASS(ObjTestAnimal)
};
class ObjTestDog : public ObjTestAnimal {
  FND_CLASS(ObjTestDog)
};
class ObjTestPuppy : public ObjTestDog {
  FND_CLASS(ObjTestPuppy)
};
// Not registered: knows only itself and the root.
class ObjTestLoner : public Object {
  FND_CLASS(ObjTestLoner)
};

void registerAnimals() {
  auto& r = ClassRegistry::shared();
  r.add<ObjTestAnimal>();
  r.add<ObjTestDog, ObjTestAnimal>();
  r.add<ObjTestPuppy, ObjTestDog>();
}

TEST(Object, ClassNameAndKindFollowTheRegistryChain) {
  registerAnimals();
  auto puppy = std::make_shared<ObjTestPuppy>();
  std::shared_ptr<Object> asObject = puppy;
  EXPECT_EQ(asObject->className(), "ObjTestPuppy");
  EXPECT_EQ(Object().className(), "NSObject");
  EXPECT_TRUE(asObject->isKindOf("ObjTestPuppy"));
  EXPECT_TRUE(asObject->isKindOf("ObjTestDog"));
  EXPECT_TRUE(asObject->isKindOf("ObjTestAnimal"));
  EXPECT_TRUE(asObject->isKindOf("NSObject"));
  EXPECT_FALSE(std::make_shared<ObjTestDog>()->isKindOf("ObjTestPuppy"));
  EXPECT_FALSE(asObject->isKindOf("ObjTestLoner"));

  ObjTestLoner loner;
  EXPECT_TRUE(loner.isKindOf("ObjTestLoner"));
  EXPECT_TRUE(loner.isKindOf("NSObject"));
  EXPECT_FALSE(loner.isKindOf("ObjTestAnimal"));

  EXPECT_EQ(puppy->sharedAs<ObjTestDog>(), puppy);
  EXPECT_EQ(puppy->sharedAs<ObjTestLoner>(), nullptr);
  EXPECT_EQ(puppy->description().rfind("<ObjTestPuppy: 0x", 0), 0u) << puppy->description();
}

TEST(Object, AttachedValuesAndTag) {
  auto o = std::make_shared<Object>();
  EXPECT_TRUE(o->associatedValue("k").isAbsent());
  o->setAssociatedValue("k", 5);
  o->setAssociatedValue("list", Value::array({1, 2}));
  EXPECT_EQ(o->associatedValue("k"), Value(5));
  o->associatedValue("list").append(3);  // containers are shared, as attached
  EXPECT_EQ(o->associatedValue("list").count(), 3u);
  o->setAssociatedValue("k", Value());
  EXPECT_TRUE(o->associatedValue("k").isAbsent());

  // A strong attachment keeps its object alive; a weak one does not.
  std::weak_ptr<Object> strongWatch, weakWatch;
  {
    auto held = std::make_shared<Object>();
    auto notHeld = std::make_shared<Object>();
    strongWatch = held;
    weakWatch = notHeld;
    o->setAssociatedValue("held", held);
    o->setAssociatedWeak("notHeld", notHeld);
    EXPECT_EQ(o->associatedWeak("notHeld"), notHeld);
  }
  EXPECT_FALSE(strongWatch.expired());
  EXPECT_TRUE(weakWatch.expired());
  EXPECT_EQ(o->associatedWeak("notHeld"), nullptr);
  EXPECT_EQ(o->associatedWeak("never"), nullptr);
  o.reset();
  EXPECT_TRUE(strongWatch.expired());  // released with its owner

  Object tagged;
  EXPECT_EQ(tagged.objectTag(), "");
  tagged.setObjectTag("A1B2");
  EXPECT_EQ(tagged.objectTag(), "A1B2");
  EXPECT_EQ(tagged.associatedValue("ObjectTag"), Value("A1B2"));
  tagged.setObjectTag("");
  EXPECT_TRUE(tagged.associatedValue("ObjectTag").isAbsent());
}

// Records when it is destroyed, and can be told what to do then.
class ObjTestProbe : public Object {
  FND_CLASS(ObjTestProbe)
 public:
  ~ObjTestProbe() override { log->push_back("subclass destructor"); }
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST(Object, DestroyCallbacksRunOnceAfterTheSubclassDestructor) {
  auto probe = std::make_shared<ObjTestProbe>();
  auto log = probe->log;
  auto* raw = probe.get();
  probe->addDestroyCallback([log] { log->push_back("first"); });
  // A callback that adds another: that one runs too, once.
  probe->addDestroyCallback([log, raw] {
    log->push_back("second");
    raw->addDestroyCallback([log] { log->push_back("added while destroying"); });
  });
  EXPECT_TRUE(log->empty());
  probe.reset();
  EXPECT_EQ(*log, (std::vector<std::string>{"subclass destructor", "first", "second",
                                            "added while destroying"}));
}

TEST(Object, ReleasingAnAttachedValueMayTouchTheOwnerAgain) {
  // The attached object's destroy callback writes to its owner while the owner replaces it:
  // the old value must be released outside the owner's lock (this deadlocked before).
  auto owner = std::make_shared<Object>();
  Object* rawOwner = owner.get();
  {
    auto child = std::make_shared<Object>();
    child->addDestroyCallback([rawOwner] { rawOwner->setAssociatedValue("childGone", true); });
    owner->setAssociatedValue("child", child);
  }
  owner->setAssociatedValue("child", Value());
  EXPECT_TRUE(owner->associatedValue("childGone").boolValue());
}

}  // namespace Object_test
}  // namespace fnd
