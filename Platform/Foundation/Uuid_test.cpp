/*
 * Draws 2000 UUIDs and checks the shape of each and that none repeats.
 */
#include "Foundation/Uuid.h"

#include <gtest/gtest.h>

#include <set>

#include "Foundation/Regex.h"

namespace Uuid_test {

TEST(Uuid, UpperCaseVersion4TextsThatDoNotRepeat) {
  // The third group starts with the version, 4, and the fourth with a variant digit.
  auto shape = fnd::Regex::compile("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
  ASSERT_TRUE(shape);
  std::set<std::string> seen;
  for (int i = 0; i < 2000; ++i) {
    std::string id = fnd::uuidString();
    ASSERT_EQ(id.size(), 36u);
    ASSERT_TRUE(shape->fullMatch(id)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 2000u);
}

}  // namespace Uuid_test
