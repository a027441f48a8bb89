/*
 * Exercises the class registry: creation by name, ancestry queries, aliases, property tables,
 * filling objects from dictionaries, and lookups running beside registration. A small family of
 * Reg classes is registered by one helper, and the fixture runs that helper on its own registry
 * before each of its tests. The thread test builds a local registry instead, while the library
 * test works on the process-wide shared one. Several expectations depend on the exact classes,
 * property order and property count that the helper registers, so a change there has to be carried
 * through the tests.
 */
#include "Foundation/ClassRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Foundation/testlib/TestClasses.h"

namespace fnd {
namespace ClassRegistry_test {

class RegBase : public Object {
  FND_CLASS(RegBase)
 public:
  std::string baseName_;
};
class RegEntity : public RegBase {
  FND_CLASS(RegEntity)
 public:
  std::string gameId_;
  // The -1 defaults here and in rate_ differ from what a fill writes for a missing key (0), so a
  // property that the fill skipped would show up in the tests.
  int64_t winedCount_ = -1;
  // Narrower than the integers a Value carries, so that both the setter and the fill have to cut:
  // 65536 + 204 ends up as 204.
  uint16_t service_ = 0;
  double rate_ = -1;
  bool open_ = false;
  std::string xName_;
  Value list_;
  Value extra_;
};
class RegLeaf : public RegEntity {
  FND_CLASS(RegLeaf)
};
// The pure virtual run() makes add<T>() leave the factory empty, which gives the tests a class
// that is known by name but cannot be created.
class RegAbstract : public Object {
  FND_CLASS(RegAbstract)
 public:
  virtual void run() = 0;
};
class RegOther : public Object {
  FND_CLASS(RegOther)
};

// May be run again on the same registry: entries are keyed by name, so a second run replaces the
// five classes instead of adding to them. The thread test relies on this.
void registerAll(ClassRegistry& r) {
  r.add<RegBase>({property("baseName", PropertyKind::String, &RegBase::baseName_)});
  r.add<RegEntity, RegBase>({
      property("gameId", PropertyKind::String, &RegEntity::gameId_),
      property("winedCount", PropertyKind::Int, &RegEntity::winedCount_),
      property("service", PropertyKind::Int, &RegEntity::service_),
      property("rate", PropertyKind::Double, &RegEntity::rate_),
      property("open", PropertyKind::Bool, &RegEntity::open_),
      property("xName", PropertyKind::String, &RegEntity::xName_),
      property("list", PropertyKind::Array, &RegEntity::list_),
      property("extra", PropertyKind::Any, &RegEntity::extra_),
  });
  r.add<RegLeaf, RegEntity>();
  r.add<RegAbstract>();
  r.add<RegOther>();
}

class ClassRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { registerAll(registry); }
  // googletest builds a new fixture for each test, so the aliases and the cycle that some tests
  // add don't reach the others.
  ClassRegistry registry;
};

TEST_F(ClassRegistryTest, CreatesByNameAndAnswersNullOtherwise) {
  auto e = registry.create("RegEntity");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->className(), "RegEntity");
  // createAs casts the created object dynamically: a RegLeaf is also a RegEntity and passes, while
  // a plain RegEntity is no RegLeaf and comes back null.
  EXPECT_NE(registry.createAs<RegEntity>("RegLeaf"), nullptr);
  EXPECT_EQ(registry.createAs<RegLeaf>("RegEntity"), nullptr);

  EXPECT_EQ(registry.create("RegMissing"), nullptr);
  EXPECT_EQ(registry.create(""), nullptr);
  EXPECT_FALSE(registry.contains("RegMissing"));
  EXPECT_TRUE(registry.contains("RegAbstract"));   // known, but cannot be made
  EXPECT_EQ(registry.create("RegAbstract"), nullptr);
  EXPECT_EQ(registry.superclassOf("RegLeaf"), "RegEntity");
  EXPECT_EQ(registry.superclassOf("RegMissing"), "");
}

TEST_F(ClassRegistryTest, SubclassChains) {
  EXPECT_TRUE(registry.isSubclassOf("RegLeaf", "RegBase"));
  EXPECT_TRUE(registry.isSubclassOf("RegLeaf", "RegLeaf"));
  EXPECT_TRUE(registry.isSubclassOf("RegLeaf", "NSObject"));
  EXPECT_FALSE(registry.isSubclassOf("RegBase", "RegLeaf"));
  EXPECT_FALSE(registry.isSubclassOf("RegOther", "RegBase"));
  EXPECT_FALSE(registry.isSubclassOf("RegMissing", "RegBase"));

  // All descendants, sorted, never the class itself.
  EXPECT_EQ(registry.subclassesOf("RegBase"), (std::vector<std::string>{"RegEntity", "RegLeaf"}));
  EXPECT_EQ(registry.subclassesOf("RegLeaf"), std::vector<std::string>{});
  // The five classes from registerAll; the root name itself is not counted. The cyclic entries
  // below are added only after this check.
  EXPECT_EQ(registry.subclassesOf("NSObject").size(), 5u);

  // A cycle in the table (a bad registration) ends the walk instead of hanging.
  registry.add(ClassInfo{"RegCycleA", "RegCycleB", nullptr, {}});
  registry.add(ClassInfo{"RegCycleB", "RegCycleA", nullptr, {}});
  EXPECT_FALSE(registry.isSubclassOf("RegCycleA", "RegBase"));
  // Following superclasses from RegCycleA leads back to RegCycleA, yet a class must still not be
  // listed as its own descendant.
  EXPECT_EQ(registry.subclassesOf("RegCycleA"), std::vector<std::string>{"RegCycleB"});
}

TEST_F(ClassRegistryTest, AliasesAreEmptySubclassesThatCreateAsTheirTarget) {
  registry.addAlias("RegEntityAlias", "RegEntity");
  registry.addAlias("RegEntityAlias2", "RegEntityAlias");  // an alias of an alias
  registry.addAlias("RegNowhere", "RegMissing");           // unknown target: nothing

  EXPECT_FALSE(registry.contains("RegNowhere"));
  EXPECT_EQ(registry.superclassOf("RegEntityAlias2"), "RegEntityAlias");
  EXPECT_TRUE(registry.propertiesOf("RegEntityAlias").empty());
  EXPECT_EQ(registry.subclassesOf("RegEntity"),
            (std::vector<std::string>{"RegEntityAlias", "RegEntityAlias2", "RegLeaf"}));

  for (const char* name : {"RegEntityAlias", "RegEntityAlias2"}) {
    // RegEntityAlias2 reaches the RegEntity factory through another alias, and the object must
    // report the outermost name, the one asked for.
    auto o = registry.createAs<RegEntity>(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->className(), name);
  }
  // Plain creation of the target keeps the target's name.
  EXPECT_EQ(registry.create("RegEntity")->className(), "RegEntity");
}

TEST_F(ClassRegistryTest, PropertyTablesListOwnPropertiesInOrder) {
  EXPECT_EQ(registry.propertyNamesOf("RegEntity"),
            (std::vector<std::string>{"gameId", "winedCount", "service", "rate", "open", "xName",
                                      "list", "extra"}));
  EXPECT_EQ(registry.propertyNamesOf("RegBase"), std::vector<std::string>{"baseName"});
  EXPECT_TRUE(registry.propertyNamesOf("RegLeaf").empty());
  EXPECT_TRUE(registry.propertyNamesOf("RegMissing").empty());

  RegEntity e;
  e.service_ = 300;
  auto props = registry.propertiesOf("RegEntity");
  // Index 2 is service, by the order in registerAll. The getter widens the 16-bit member to
  // unsigned long long, and the result must still equal a Value made from an int.
  EXPECT_EQ(props[2].getter(e), Value(300));
  // 65537 is 65536 + 1, so the low 16 bits leave 1.
  props[2].setter(e, Value(65537));  // cut to the member's 16 bits
  EXPECT_EQ(e.service_, 1);
}

TEST_F(ClassRegistryTest, FillFromDictionaryReadsUpperCasedKeysAsText) {
  auto inner = Value::dictionary({{"a", 1}});
  // One dictionary and the members expected after the fill. Keys the dictionary lacks are expected
  // as empty text, 0 or false, not as the member's default.
  struct Case {
    const char* what;
    Value dict;
    std::string gameId;
    int64_t winedCount;
    uint16_t service;
    double rate;
    bool open;
  };
  // Scalars go through text first: " 42abc" gives 42, as the leading space is skipped and parsing
  // stops at the letters, and 9.75 gives 9, the fraction being dropped.
  const Case cases[] = {
      {"numbers become text", Value::dictionary({{"GameId", 7}, {"WinedCount", 12}}), "7", 12, 0, 0, false},
      {"keys match exactly", Value::dictionary({{"gameId", "7"}, {"GAMEID", "7"}}), "", 0, 0, 0, false},
      {"lists join with commas", Value::dictionary({{"GameId", Value::array({1, 2, "x"})}}), "1,2,x", 0, 0, 0, false},
      {"null and objects read empty", Value::dictionary({{"GameId", inner}, {"WinedCount", Value::null()}}), "", 0, 0, 0, false},
      {"scalars parse text", Value::dictionary({{"WinedCount", " 42abc"}, {"Rate", "3.5"}, {"Open", "true"}}), "", 42, 0, 3.5, true},
      {"flags from numbers", Value::dictionary({{"Open", 1}, {"Rate", 2}}), "", 0, 0, 2, true},
      {"width of the member", Value::dictionary({{"Service", 65536 + 204}}), "", 0, 204, 0, false},
      {"reals to integers", Value::dictionary({{"WinedCount", 9.75}}), "", 9, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RegEntity e;
    // No case has a "BaseName" key, but a fill that reached the base's properties would write
    // empty text for the missing key and so wipe this marker.
    e.baseName_ = "untouched";
    ASSERT_TRUE(fillFromDictionary(e, c.dict, registry));
    EXPECT_EQ(e.gameId_, c.gameId);
    EXPECT_EQ(e.winedCount_, c.winedCount);
    EXPECT_EQ(e.service_, c.service);
    EXPECT_DOUBLE_EQ(e.rate_, c.rate);
    EXPECT_EQ(e.open_, c.open);
    EXPECT_EQ(e.baseName_, "untouched");  // the base's properties are not filled
  }
}

TEST_F(ClassRegistryTest, FillFromDictionaryKindsAndRefusals) {
  RegEntity e;
  auto list = Value::array({1});
  ASSERT_TRUE(fillFromDictionary(e, Value::dictionary({{"XName", "x"}, {"List", list}, {"Extra", 5}}), registry));
  EXPECT_EQ(e.xName_, "x");
  EXPECT_TRUE(e.list_.sameAs(list));
  EXPECT_EQ(e.extra_, Value(5));
  // A value of the wrong kind doesn't leave the earlier list in place: the setter still runs, with
  // an absent value, and overwrites it.
  fillFromDictionary(e, Value::dictionary({{"List", "not a list"}}), registry);
  EXPECT_TRUE(e.list_.isAbsent());

  // No dictionary: nothing happens.
  e.gameId_ = "kept";
  // gameId_ shows that nothing was written, since even a fill from an empty dictionary would have
  // replaced "kept" with empty text.
  for (const Value& notDict : {Value(), Value::null(), Value::array({1}), Value("GameId")}) {
    EXPECT_FALSE(fillFromDictionary(e, notDict, registry));
    EXPECT_EQ(createFromDictionary("RegEntity", notDict, registry), nullptr);
  }
  EXPECT_EQ(e.gameId_, "kept");

  // An empty dictionary gives an instance whose texts are empty; unknown classes give null.
  auto made = std::dynamic_pointer_cast<RegEntity>(
      createFromDictionary("RegEntity", Value::dictionary(), registry));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameId_, "");
  // 0 rather than the constructor's -1: the missing key was filled as empty text, which parses to
  // 0.
  EXPECT_EQ(made->winedCount_, 0);
  EXPECT_EQ(createFromDictionary("RegMissing", Value::dictionary(), registry), nullptr);
}

TEST(ClassRegistryThreads, ConcurrentLookupsWhileClassesAreAdded) {
  ClassRegistry registry;
  registerAll(registry);
  // Counted by all the reader threads and read only after the joins.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        // RegDynAlias0 appears only once the writer has added it, so null is a valid answer for
        // even i; an object that does come back must already carry the right name.
        auto o = registry.create(i % 2 ? "RegLeaf" : "RegDynAlias0");
        if (o && o->className() != (i % 2 ? "RegLeaf" : "RegDynAlias0")) ++wrong;
        if (!registry.isSubclassOf("RegLeaf", "RegBase")) ++wrong;
        // The writer keeps replacing RegEntity, so a reader may get the old or the new entry, but
        // either one has to be complete with its 8 properties.
        if (registry.propertiesOf("RegEntity").size() != 8) ++wrong;
        // Only a lower bound can hold here: RegEntity and RegLeaf are there from the start, and
        // the writer keeps adding descendants. It is asked on every 100th pass, 20 times per
        // thread.
        if (i % 100 == 0 && registry.subclassesOf("RegBase").size() < 2) ++wrong;
      }
    });
  }
  threads.emplace_back([&] {
    for (int i = 0; i < 300; ++i) {
      registry.add(ClassInfo{"RegDyn" + std::to_string(i), "RegLeaf", nullptr, {}});
      registry.addAlias("RegDynAlias" + std::to_string(i), "RegEntity");
      registerAll(registry);  // replacing entries while they are read
    }
  });
  // The threads use registry and wrong by reference, so all must end before the results are read
  // and these locals go out of scope.
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  // RegDyn0 to RegDyn299. The aliases don't count, as they hang under RegEntity, beside RegLeaf.
  EXPECT_EQ(registry.subclassesOf("RegLeaf").size(), 300u);
}

// The classes of a separate static library are found by name in this executable once the
// library's registration function ran (a static initialiser there would have been dropped).
TEST(ClassRegistryLibraries, RegistrationFunctionOfAStaticLibrary) {
  testlib::registerTestClasses();
  testlib::registerTestClasses();  // twice is harmless
  auto& shared = ClassRegistry::shared();
  auto circle = shared.create("TestLibraryCircle");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->className(), "TestLibraryCircle");
  EXPECT_TRUE(circle->isKindOf("TestLibraryShape"));
  // An exact match, so the second registration must not have listed the circle twice.
  EXPECT_EQ(shared.subclassesOf("TestLibraryShape"), std::vector<std::string>{"TestLibraryCircle"});
  // With no registry argument the fill looks the class up in the shared one, where the library
  // registered it. The text "2.5" is parsed into the number that the getter returns below.
  ASSERT_TRUE(fillFromDictionary(*circle, Value::dictionary({{"Radius", "2.5"}})));
  EXPECT_EQ(shared.propertiesOf("TestLibraryCircle")[0].getter(*circle), Value(2.5));
}

}  // namespace ClassRegistry_test
}  // namespace fnd
