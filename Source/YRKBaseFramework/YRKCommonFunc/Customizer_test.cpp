/*
 * Checks the Customizer helpers and, at the end, CLClassList's search for subclasses. Ownership of
 * tags is observed through a weak pointer, and the class search runs on a local registry, so its
 * results don't depend on classes registered elsewhere in the program.
 */
#include "Customizer.h"

#include <gtest/gtest.h>

#include <set>

#include "CLClassList.h"
#include "Foundation/ClassRegistry.h"

namespace yrk {
namespace Customizer_test {

TEST(Customizer, TheObjectTagIsKeptUnderItsKeyAndReplacedTagsAreReleased) {
  fnd::Object object;
  EXPECT_TRUE(Customizer::objectTag(object).isAbsent());

  auto first = std::make_shared<fnd::Object>();
  std::weak_ptr<fnd::Object> weakFirst = first;
  Customizer::setObjectTag(object, fnd::Value(first));
  // From here the tag on the object is the sole owner, so the weak pointer tells whether the
  // object keeps or drops it.
  first.reset();
  EXPECT_FALSE(weakFirst.expired()) << "the object keeps its tag alive";
  EXPECT_EQ(object.associatedValue("ObjectTag").object(), weakFirst.lock());

  Customizer::setObjectTag(object, "B5D1E0C2-0000-4000-8000-000000000001");
  EXPECT_TRUE(weakFirst.expired()) << "the old tag is released";
  EXPECT_EQ(Customizer::objectTag(object).str(), "B5D1E0C2-0000-4000-8000-000000000001");
  EXPECT_EQ(object.objectTag(), "B5D1E0C2-0000-4000-8000-000000000001") << "the same tag the object reports";

  // An absent value clears the tag instead of being stored as one.
  Customizer::setObjectTag(object, fnd::Value());
  EXPECT_TRUE(Customizer::objectTag(object).isAbsent());
}

TEST(Customizer, UuidStringsAreFreshUpperCaseAndHyphenated) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string u = Customizer::uuidString();
    ASSERT_EQ(u.size(), 36u);
    for (size_t k = 0; k < u.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        EXPECT_EQ(u[k], '-') << u;
      } else {
        EXPECT_TRUE((u[k] >= '0' && u[k] <= '9') || (u[k] >= 'A' && u[k] <= 'F')) << u;
      }
    }
    seen.insert(u);
  }
  // A set drops duplicates, so 100 entries mean that no draw repeated.
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Customizer, RefreshDataReachesOnlyRefreshableObjects) {
  // Object and Refreshable are unrelated bases here, so the helper must cross from one to the
  // other by dynamic_cast.
  struct Page : fnd::Object, Refreshable {
    fnd::Value got;
    void refreshData(const fnd::Value& data) override { got = data; }
  };
  Page page;
  Customizer::refreshData(page, "reload");
  EXPECT_EQ(page.got.str(), "reload");
  fnd::Object plain;
  Customizer::refreshData(plain, "reload");  // nothing happens
}

TEST(CLClassList, ListsChildrenAndGrandchildrenButNotTheClassItself) {
  fnd::ClassRegistry registry;
  auto add = [&](const char* name, const char* super) {
    fnd::ClassInfo info;
    info.name = name;
    info.superclass = super;
    registry.add(info);
  };
  add("YRKMarketResponseDataBase", "NSObject");
  add("MRDPackageData2939", "YRKMarketResponseDataBase");
  add("MRDPackageData2955", "YRKMarketResponseDataBase");
  // The grandchild names a listed child as its superclass, so a search of direct children alone
  // would miss it.
  add("MRDPackageData2955Ext", "MRDPackageData2955");
  add("Unrelated", "NSObject");
  EXPECT_EQ(CLClassList::subclassesOfClass("YRKMarketResponseDataBase", registry),
            (std::vector<std::string>{"MRDPackageData2939", "MRDPackageData2955", "MRDPackageData2955Ext"}));
  // A class without subclasses and an unknown name both answer an empty list.
  EXPECT_TRUE(CLClassList::subclassesOfClass("MRDPackageData2939", registry).empty());
  EXPECT_TRUE(CLClassList::subclassesOfClass("Missing", registry).empty());
}

}  // namespace Customizer_test
}  // namespace yrk
