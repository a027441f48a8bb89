#include "Foundation/Value.h"

#include <gtest/gtest.h>

using fnd::Value;

TEST(Value, SharedDictionarySeesWritesOfOtherHolders) {
  Value a = Value::dictionary();
  Value b = a;
  b.set("k", 1);
  EXPECT_EQ(a["k"].intValue(), 1);
}
