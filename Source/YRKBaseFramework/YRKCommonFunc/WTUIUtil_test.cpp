// The trade pages' number check for typed prices and the device identifier the trade requests
// carry.
#include "WTUIUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Foundation/UserDefaults.h"

namespace yrk::wt_ui_util_test {

TEST(WTUIUtil, APriceIsDigitsWithAtMostOnePointAnywhere) {
  struct Case {
    std::optional<std::string> text;
    bool pure;
  };
  const Case cases[] = {{"12", true},     {"12.5", true},  {".5", true},    {"12.", true},  {".", true},
                        {"", true},       {std::nullopt, true}, {"1.2.3", false}, {"1..2", false}, {"-1", false},
                        {"1 2", false},   {"12a", false},  {"a12", false},  {" 12", false}, {"1,2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("(null)"));
    EXPECT_EQ(WTUIUtil::isPureNumandCharacters(c.text), c.pure);
  }
}

// Made once and kept in the user defaults, so a later launch sends the same one.
TEST(WTUIUtil, TheDeviceIdentifierIsMadeOnceAndKept) {
  auto& defaults = fnd::UserDefaults::standard();
  const auto before = defaults.stringForKey("QSUUID");
  defaults.removeObjectForKey("QSUUID");
  const std::string made = WTUIUtil::getUUID();
  EXPECT_EQ(made.size(), 36u);
  EXPECT_EQ(defaults.stringForKey("QSUUID").value_or(""), made);
  EXPECT_EQ(WTUIUtil::getUUID(), made);
  defaults.setString("5D0A3E5C-0000-4000-8000-000000000001", "QSUUID");
  EXPECT_EQ(WTUIUtil::getUUID(), "5D0A3E5C-0000-4000-8000-000000000001");
  if (before)
    defaults.setString(*before, "QSUUID");
  else
    defaults.removeObjectForKey("QSUUID");
}

}  // namespace yrk::wt_ui_util_test
