#include "YRKMarketTimes.h"

#include "DLCommonFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKMarketTimes_test {

class YRKMarketTimesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fnd::fs::joinPath(fnd::Sandbox::tmp(),
                             std::string("markettimes-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fnd::fs::remove(dir_);
    fnd::fs::createDirectories(dir_);
    path_ = fnd::fs::joinPath(dir_, YRKMarketTimes::kFileName);
  }
  void TearDown() override { fnd::fs::remove(dir_); }

  std::string dir_;
  std::string path_;
};

TEST_F(YRKMarketTimesTest, BuiltInTableGivesMinutePointsPerMarket) {
  YRKMarketTimes times(path_);
  times.start();
  EXPECT_FALSE(fnd::fs::exists(path_)) << "the built-in table is not written until something changes";

  struct Case {
    const char* code;
    int32_t minutes;
  };
  for (const Case& c : {Case{"SH000001", 242}, Case{"SZ399001", 242}, Case{"HK00700", 302}, Case{"SF", 272},
                        Case{"ZC901", 242}, Case{"SGAU", 603}, Case{"FEUSD", 1401}, Case{"IXDJIA", 391},
                        Case{"IXFCHI", 571}, Case{"IXGDAXI", 586}, Case{"IXBVSP", 436}, Case{"IXSENSEX", 351},
                        Case{"IXFTSTI", 392}, Case{"IXAORD", 376}, Case{"XY123", 241}, Case{"IX", 241},
                        Case{"", 241}})
    EXPECT_EQ(times.getMinCount(c.code), c.minutes) << c.code;

  auto sg = times.getItem("SG1234");
  ASSERT_TRUE(sg);
  ASSERT_EQ(sg->times().size(), 3u);
  EXPECT_EQ(sg->times()[0], YRKTradeTimeItem(2100, 230));
  EXPECT_EQ(sg->times()[0].minuteCount(), 331);
  EXPECT_FALSE(YRKMarketTimes(path_).getItem("SH000001")) << "an empty list finds nothing";
}

TEST(YRKMarketTimesFmtCode, KeysByMarket) {
  struct Case {
    const char* code;
    const char* key;
  };
  for (const Case& c : {Case{"SH600000", "SH"}, Case{"IXDJIA", "IXDJIA"}, Case{"CXAB123", "CXAB"},
                        Case{"CXA", ""}, Case{"A", ""}, Case{"", ""}, Case{"HK", "HK"}})
    EXPECT_EQ(YRKMarketTimes::fmtCode(c.code), c.key) << c.code;
}

TEST_F(YRKMarketTimesTest, LearnedSessionsReplaceAndSaveOnlyOnChange) {
  YRKMarketTimes times(path_);
  times.loadTradeTimes();
  const std::vector<YRKTradeTimeItem> hk = {{900, 1200}, {1300, 1600}};

  times.addItemWithCheck("HK00700", hk, 2);
  ASSERT_TRUE(fnd::fs::exists(path_));
  EXPECT_EQ(times.getMinCount("HK00001"), 181 + 181);
  size_t hkItems = 0;
  for (const auto& item : times.list()) hkItems += item->code() == "HK";
  EXPECT_EQ(hkItems, 1u) << "the old sessions of the market are removed";

  // The same sessions again change nothing and write nothing.
  fnd::fs::remove(path_);
  times.addItemWithCheck("HK00005", hk, 2);
  EXPECT_FALSE(fnd::fs::exists(path_));

  // One session fewer is a change.
  times.addItemWithCheck("HK00005", hk, 1);
  EXPECT_TRUE(fnd::fs::exists(path_));
  EXPECT_EQ(times.getMinCount("HK00005"), 181);

  // What was saved is what a fresh instance starts from.
  YRKMarketTimes reread(path_);
  reread.start();
  ASSERT_EQ(reread.list().size(), times.list().size());
  for (size_t i = 0; i < times.list().size(); ++i) {
    EXPECT_EQ(reread.list()[i]->code(), times.list()[i]->code());
    EXPECT_EQ(reread.list()[i]->times(), times.list()[i]->times());
    EXPECT_EQ(reread.list()[i]->minCount(), times.list()[i]->minCount());
  }
}

TEST_F(YRKMarketTimesTest, PackedRecordKeepsAtMostEightSessions) {
  YRKMarketTimes times(path_);
  fnd::Bytes record;
  DLCommonFunc::writeUnsignedShort(record, 0);
  DLCommonFunc::writeUnsignedShort(record, 10);
  for (int i = 0; i < 10; ++i) {
    DLCommonFunc::writeUnsignedShort(record, static_cast<uint16_t>(100 * i));
    DLCommonFunc::writeUnsignedShort(record, static_cast<uint16_t>(100 * i + 10));
  }
  times.addItemCode(record, "SZ000001");
  auto item = times.getItem("SZ");
  ASSERT_TRUE(item);
  ASSERT_EQ(item->times().size(), 8u);
  EXPECT_EQ(item->times()[7], YRKTradeTimeItem(700, 710));
  EXPECT_EQ(item->minCount(), 8 * 11);

  // No record, or a record announcing no sessions, changes nothing.
  fnd::Bytes empty;
  DLCommonFunc::writeUnsignedShort(empty, 0);
  DLCommonFunc::writeUnsignedShort(empty, 0);
  times.addItemCode(empty, "SH");
  times.addItemCode(std::nullopt, "SH");
  EXPECT_FALSE(times.getItem("SH600000"));

  times.delItems("SZ399001");
  EXPECT_TRUE(times.list().empty());
  EXPECT_FALSE(times.saveToFile()) << "an empty list is not saved";
}

TEST_F(YRKMarketTimesTest, UnreadableFileFallsBackToBuiltInTable) {
  // A count of 2 items with only one present: a truncated file.
  fnd::Bytes truncated;
  DLCommonFunc::writeShort(truncated, 2);
  DLCommonFunc::writeString(truncated, "SH");
  DLCommonFunc::writeByte(truncated, 1);
  DLCommonFunc::writeShort(truncated, 930);
  DLCommonFunc::writeShort(truncated, 1500);
  for (const fnd::Bytes& content : {fnd::Bytes{}, truncated}) {
    ASSERT_TRUE(fnd::fs::writeAtomically(path_, content));
    YRKMarketTimes times(path_);
    times.start();
    EXPECT_EQ(times.getMinCount("SH600000"), 242);
    EXPECT_EQ(times.getMinCount("IXDJIA"), 391);
  }

  // A well-formed file with a count of 0 reads as an empty list.
  fnd::Bytes none;
  DLCommonFunc::writeShort(none, 0);
  ASSERT_TRUE(fnd::fs::writeAtomically(path_, none));
  YRKMarketTimes times(path_);
  EXPECT_TRUE(times.readFromFile());
  EXPECT_TRUE(times.list().empty());
}

}  // namespace YRKMarketTimes_test
}  // namespace yrk
