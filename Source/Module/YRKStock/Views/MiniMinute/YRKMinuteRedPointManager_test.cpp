// The red-point list on the virtual clock: kept for the day it was made (UTC+8), dropped on the
// next day, one entry per code, and damaged files read as an empty list without harm.
#include "YRKMinuteRedPointManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Value.h"

namespace yrk {
namespace YRKMinuteRedPointManager_test {

// 2024-03-05 in Beijing from 00:00 to 23:59 is 2024-03-04 16:00 to 2024-03-05 15:59 UTC.
constexpr double kMarch5Morning = 1709604000;  // 2024-03-05 10:00 UTC+8
// One minute before midnight in UTC+8 and kMarch6FirstMinute one minute after it. In UTC both fall
// on 5 March (15:59 and 16:01), so a day computed in UTC would not change between them and the
// new-day test would fail.
constexpr double kMarch5LastMinute = 1709654340;  // 2024-03-05 23:59 UTC+8
constexpr double kMarch6FirstMinute = 1709654460;  // 2024-03-06 00:01 UTC+8

class RedPointsTest : public ::testing::Test {
 protected:
  // The two paths are the same for every manager, so a list left by one test would be loaded by
  // the next. Removing both files before as well as after also covers a run that stopped halfway.
  void SetUp() override {
    CommonFileFunc::removeFilePath(YRKMinuteRedPointManager::dayFilePath());
    CommonFileFunc::removeFilePath(YRKMinuteRedPointManager::listFilePath());
  }
  void TearDown() override { SetUp(); }

  static std::string dayFile() { return fnd::fs::readText(YRKMinuteRedPointManager::dayFilePath()).value_or("<none>"); }
  static fnd::Value listFile() { return fnd::plist::readFile(YRKMinuteRedPointManager::listFilePath()); }

  // As a fixture member the clock is in place before the test body runs, so a manager made there
  // already sees 5 March, 10:00 in UTC+8, as the current time.
  fnd::ScopedVirtualClock clock{1000.0, kMarch5Morning};
};

TEST_F(RedPointsTest, TheFirstLoadStartsTodaysListAndCodesAreKeptOnce) {
  YRKMinuteRedPointManager manager;
  manager.loadData();
  EXPECT_EQ(manager.dateString(), "2024-03-05");
  EXPECT_TRUE(manager.listArray().empty());
  EXPECT_EQ(dayFile(), "2024-03-05");
  EXPECT_TRUE(fnd::fs::exists(YRKMinuteRedPointManager::listFilePath())) << "created empty";

  manager.addRedPointCode("SH600000");
  manager.addRedPointCode("SZ000001");
  // The repeated code must neither appear twice nor move: the list keeps the order of first
  // adding.
  manager.addRedPointCode("SH600000");
  EXPECT_EQ(manager.listArray(), (std::vector<std::string>{"SH600000", "SZ000001"}));
  EXPECT_TRUE(manager.assertRedPointCode("SZ000001"));
  EXPECT_FALSE(manager.assertRedPointCode("SH601318"));
  EXPECT_EQ(listFile(), fnd::Value::array({"SH600000", "SZ000001"}));

  // Later the same day (the last minute of it in UTC+8) another run finds the list again.
  clock->setWallTime(kMarch5LastMinute);
  // A second instance starts with nothing in memory, so whatever it lists was read from the files.
  YRKMinuteRedPointManager again;
  again.loadData();
  EXPECT_EQ(again.listArray(), manager.listArray());
  EXPECT_TRUE(again.assertRedPointCode("SH600000"));
}

TEST_F(RedPointsTest, ANewDayShowsYesterdaysRedPointsAgain) {
  {
    YRKMinuteRedPointManager yesterday;
    yesterday.loadData();
    yesterday.addRedPointCode("SH600000");
  }
  clock->setWallTime(kMarch6FirstMinute);
  YRKMinuteRedPointManager manager;
  manager.loadData();
  EXPECT_EQ(manager.dateString(), "2024-03-06");
  EXPECT_TRUE(manager.listArray().empty());
  EXPECT_FALSE(manager.assertRedPointCode("SH600000"));
  EXPECT_FALSE(fnd::fs::exists(YRKMinuteRedPointManager::listFilePath())) << "yesterday's list is deleted";
  EXPECT_EQ(dayFile(), "2024-03-05") << "the day file keeps yesterday until a code is added";

  // The first add of the new day writes both files, which is when the day file catches up. Until
  // then a further load on 6 March would still find another day stored and start empty again.
  manager.addRedPointCode("SZ000001");
  EXPECT_EQ(dayFile(), "2024-03-06");
  EXPECT_EQ(listFile(), fnd::Value::array({"SZ000001"}));
}

TEST_F(RedPointsTest, DamagedFilesGiveAnEmptyListForToday) {
  struct Case {
    const char* name;
    std::string day;
    std::string list;
    std::vector<std::string> expected;
  };
  const std::string xmlArray = [] {
    // A number and a nested array stand between two strings. Loading must drop just those two and
    // keep the order of the rest, giving SH600000, SZ000001.
    const fnd::Bytes bytes = fnd::plist::write(fnd::Value::array({"SH600000", 7, fnd::Value::array({"x"}), "SZ000001"}),
                                               fnd::plist::Format::Xml);
    return std::string(bytes.begin(), bytes.end());
  }();
  // A well-formed property list whose top level is not an array, so the reading succeeds and only
  // the type check can reject it.
  const std::string xmlDictionary = [] {
    const fnd::Bytes bytes = fnd::plist::write(fnd::Value::dictionary({{"SH600000", 1}}), fnd::plist::Format::Xml);
    return std::string(bytes.begin(), bytes.end());
  }();
  const Case cases[] = {
      {"list not a property list", "2024-03-05", "\x01\x02 garbage <plist", {}},
      {"list cut short", "2024-03-05", xmlArray.substr(0, xmlArray.size() / 2), {}},
      {"list a dictionary", "2024-03-05", xmlDictionary, {}},
      {"entries that are not codes dropped", "2024-03-05", xmlArray, {"SH600000", "SZ000001"}},
      {"empty day file", "", xmlArray, {}},
      {"day file of bytes", std::string("\xff\xfe\x00\x01", 4), xmlArray, {}},
      {"day file with a line break", "2024-03-05\n", xmlArray, {}},
  };
  // SetUp does not run between the cases, so each one overwrites both files before it loads. The
  // last three cases use the good list, so their empty result comes from the day file alone; the
  // line break shows that the day must match exactly.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(fnd::fs::writeAtomically(YRKMinuteRedPointManager::dayFilePath(), std::string_view(c.day)));
    ASSERT_TRUE(fnd::fs::writeAtomically(YRKMinuteRedPointManager::listFilePath(), std::string_view(c.list)));
    YRKMinuteRedPointManager manager;
    manager.loadData();
    EXPECT_EQ(manager.dateString(), "2024-03-05");
    EXPECT_EQ(manager.listArray(), c.expected);
    manager.addRedPointCode("SH601318");
    EXPECT_EQ(dayFile(), "2024-03-05") << "the files are whole again after the next code";
    // Only the type is compared because the contents differ by case: three codes where the stored
    // entries survived, one where the list started empty.
    EXPECT_TRUE(listFile().isArray());
  }
}

}  // namespace YRKMinuteRedPointManager_test
}  // namespace yrk
