// The local market caches: file names that stay below data/, the K-line file merge and window
// reads, the day files, damaged files and atomic writes, and the clean-up of old day files.
#include "YRKMarketCommonLocalFileFunc.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <optional>
#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "CommonFormatFunc.h"
#include "DLCommonFunc.h"
#include "Foundation/FileSystem.h"

namespace yrk {
namespace YRKMarketCommonLocalFileFunc_test {

using Cache = YRKMarketCommonLocalFileFunc;

// The values follow from time and price, so two calls with the same arguments give equal bars.
// bar(108, 1004) has high 1009, low 999, close 1005, volume 208, amount 115 and open interest 8.
// The backup comes last because it has to see the finished working values.
YRKKLineItem bar(int32_t time, int32_t price) {
  YRKKLineItem b;
  b.setTime(time);
  b.setOpenprice(price);
  b.setHighprice(price + 5);
  b.setLowprice(price - 5);
  b.setCloseprice(price + 1);
  b.setVol(time % 1000 + 100);
  b.setAmount(time % 1000 + 7);
  b.setHoldVol(time % 100);
  b.backupPrices();
  return b;
}

// Bars at 100, 102, 104, ... (gaps let a window start between two stored times).
std::vector<YRKKLineItem> bars(int first, int count) {
  // Time and price both depend on first + i, so a slice equals the same positions of a longer
  // list: bars(3, 4) runs from 106 to 112 and matches entries 3 to 6 of bars(0, 7). The
  // comparisons of merged and windowed lists rest on this.
  std::vector<YRKKLineItem> list;
  for (int i = 0; i < count; ++i) list.push_back(bar(100 + 2 * (first + i), 1000 + first + i));
  return list;
}

std::vector<int32_t> timesOf(const std::vector<YRKKLineItem>& list) {
  std::vector<int32_t> times;
  for (const YRKKLineItem& b : list) times.push_back(b.time());
  return times;
}

std::vector<int32_t> storedTimes(int first, int count) { return timesOf(bars(first, count)); }

std::string doc(const std::string& relative) { return CommonFileFunc::getDocumentFilePath(relative); }

// The result of the read is dropped, so a refused or failed read shows up here as an empty list.
// Tests that must tell the two apart call the cache directly. Without a flag from the caller a
// local one is passed.
std::vector<YRKKLineItem> readAll(const std::string& code, int32_t ktype = 5, bool* flag = nullptr) {
  std::vector<YRKKLineItem> list;
  bool ignored = false;
  Cache::readKLineKtypeResultKListPisGetFirstKLine(code, ktype, list, flag ? flag : &ignored);
  return list;
}

// The tests work on real files in the document folder, so what one leaves behind would change the
// next. The data folder is removed before a test, in case an earlier run was cut short, and again
// after it.
class YRKMarketCommonLocalFileFuncTest : public ::testing::Test {
 protected:
  void SetUp() override { fnd::fs::remove(doc("data")); }
  void TearDown() override {
    // An armed fault that a test did not use up must not carry over into the next test.
    fnd::fs::testing::clearFaults();
    fnd::fs::remove(doc("data"));
  }
};

TEST_F(YRKMarketCommonLocalFileFuncTest, CodesThatCouldLeaveTheCacheFolderAreRefused) {
  // Two letters plus kMaxCodeLength - 1 digits make a code one character over the limit; substr(1)
  // further down cuts it to exactly the limit.
  const std::string longCode = "SH" + std::string(Cache::kMaxCodeLength - 1, '6');
  // The code with a zero byte is given with its length of 7, since a plain literal would end at
  // the zero. Its literal is split so that the digits after the zero are not read as part of the
  // octal escape.
  const std::optional<std::string> codes[] = {
      std::nullopt, "", "SH", "../etc", "SH/../../x", "SH..", "SH.", "SH../x", "S/600000", "..600000",
      "SH600000/../../x", "SH60\\0000", "SH600 000", std::string("SH60\0" "00", 7), "SH证券", longCode,
  };
  // These lists are not empty, so a save that fails below fails because of the code and not for
  // want of data.
  const std::vector<YRKKLineItem> list = bars(0, 2);
  const std::vector<YRKNewExrightItem> events(1);
  const std::vector<YRKStkMinLineItem> minutes(1);
  const std::vector<YRKStkStrikeDetailItem> ticks(1);
  for (const std::optional<std::string>& code : codes) {
    SCOPED_TRACE(code ? "code '" + *code + "'" : std::string("no code"));
    // The view points into the codes array, which outlives the loop. No code at all stays nullopt,
    // a different input from the empty string.
    std::optional<std::string_view> view;
    if (code) view = *code;
    EXPECT_EQ(Cache::getCodePath(view), "");
    EXPECT_FALSE(Cache::saveKLine(view, 5, list, true));
    EXPECT_FALSE(Cache::saveExright(view, events, 20160601));
    EXPECT_FALSE(Cache::saveMinLine(view, minutes, 20160601));
    EXPECT_FALSE(Cache::saveStrikeDetail(view, ticks, 20160601));
    // Starts with one bar so that the empty check proves the reader cleared it.
    std::vector<YRKKLineItem> out = bars(0, 1);
    EXPECT_FALSE(Cache::readKLineKtypeResultKListPisGetFirstKLine(view, 5, out, nullptr));
    EXPECT_TRUE(out.empty());
  }
  EXPECT_FALSE(fnd::fs::exists(doc("data"))) << "nothing was written anywhere";
  EXPECT_FALSE(fnd::fs::exists(doc("etc")));

  EXPECT_TRUE(Cache::saveKLine(longCode.substr(1), 5, list, true)) << "the longest code allowed";
  // The first two characters name the market folder and the rest the folder below it. Dots,
  // underscores and hyphens between other characters of the rest are allowed, as in BRK.A.
  const std::pair<std::string, std::string> usable[] = {
      {"SH600000", "data/SH/600000/"}, {"HK00700", "data/HK/00700/"}, {"NQBRK.A", "data/NQ/BRK.A/"},
      {"SQrb_2105-C", "data/SQ/rb_2105-C/"}};
  for (const auto& [code, path] : usable) EXPECT_EQ(Cache::getCodePath(code), path);
}

TEST_F(YRKMarketCommonLocalFileFuncTest, KLineFileLayoutAndRoundTrip) {
  const std::vector<YRKKLineItem> list = bars(0, 3);
  ASSERT_TRUE(Cache::saveKLine("SH600000", 5, list, true));

  const std::optional<fnd::Bytes> data = fnd::fs::readFile(doc("data/SH/600000/k5.dat"));
  ASSERT_TRUE(data);
  // The header takes 17 bytes: version (4), the flag passed to the save (1), first time (4), last
  // time (4) and record count (4). Three records of 32 bytes follow, 113 bytes in all.
  ASSERT_EQ(data->size(), 17u + 3 * 32u);
  // A read moves pos on by the size of what it read, so these calls must stay in file order.
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readInt(*data, pos), 1002);
  EXPECT_EQ(DLCommonFunc::readByte(*data, pos), 1);
  EXPECT_EQ(DLCommonFunc::readInt(*data, pos), 100);
  EXPECT_EQ(DLCommonFunc::readInt(*data, pos), 104);
  EXPECT_EQ(DLCommonFunc::readInt(*data, pos), 3);
  // Skips the header and two whole records, then 28 bytes of the third: offset 109, the last four
  // bytes of the file. The expected value is 104 % 100 = 4.
  pos = 17 + 32 * 2 + 28;
  EXPECT_EQ(DLCommonFunc::readInt(*data, pos), list[2].holdVol()) << "open interest ends record 2";

  int32_t version = 0, first = 0, last = 0;
  ASSERT_TRUE(Cache::readKLineStatus(doc("data/SH/600000/k5.dat"), &version, &first, &last));
  EXPECT_EQ(version, 1002);
  EXPECT_EQ(first, 100);
  EXPECT_EQ(last, 104);
  EXPECT_FALSE(Cache::readKLineStatus(doc("data/SH/600000/k6.dat"), &version, &first, &last));

  bool flag = false;
  EXPECT_EQ(readAll("SH600000", 5, &flag), list) << "working values and received copies come back";
  EXPECT_TRUE(flag);
  EXPECT_TRUE(readAll("SH600000", 6).empty()) << "kinds have files of their own";
  std::vector<YRKKLineItem> out;
  // A negative kind is refused for reading and saving alike. An empty list is refused for K-lines,
  // while the day files accept one.
  EXPECT_FALSE(Cache::readKLineKtypeResultKListPisGetFirstKLine("SH600000", -1, out, &flag));
  EXPECT_FALSE(Cache::saveKLine("SH600000", -1, list, true));
  EXPECT_FALSE(Cache::saveKLine("SH600000", 5, {}, true));
}

TEST_F(YRKMarketCommonLocalFileFuncTest, SavingMergesOnTheLastStoredBar) {
  ASSERT_TRUE(Cache::saveKLine("SH600000", 9, bars(0, 5), true));  // 100 ... 108

  // The update starts with the stored last bar (changed) and brings two newer ones.
  std::vector<YRKKLineItem> update = bars(3, 4);  // 106 ... 112
  // Price 4242 instead of 1004 at time 108 makes it visible which of the two bars survives the
  // merge.
  update[1] = bar(108, 4242);
  // This save passes false while the file holds true. A merge keeps the flag and first time of the
  // file and moves the last time on from 108 to 112.
  ASSERT_TRUE(Cache::saveKLine("SH600000", 9, update, false));
  bool flag = false;
  std::vector<YRKKLineItem> stored = readAll("SH600000", 9, &flag);
  // Five stored and four sent bars share the times 106 and 108, which leaves seven distinct times,
  // 100 to 112.
  EXPECT_EQ(timesOf(stored), storedTimes(0, 7));
  EXPECT_EQ(stored[4], bar(108, 4242)) << "the last stored bar is replaced";
  EXPECT_TRUE(flag) << "flag and first time are kept";
  int32_t version = 0, first = 0, last = 0;
  ASSERT_TRUE(Cache::readKLineStatus(doc("data/SH/600000/k9.dat"), &version, &first, &last));
  EXPECT_EQ(first, 100);
  EXPECT_EQ(last, 112);

  // No common bar: the file stays and the save still succeeds.
  const std::optional<fnd::Bytes> before = fnd::fs::readFile(doc("data/SH/600000/k9.dat"));
  // The new bars start at 140 while the file ends at 112; appending them would leave a hole in the
  // history. A result of true therefore does not mean that the bars were stored.
  EXPECT_TRUE(Cache::saveKLine("SH600000", 9, bars(20, 2), true));
  EXPECT_EQ(fnd::fs::readFile(doc("data/SH/600000/k9.dat")), before);

  // A list that starts no later than the stored first bar replaces the file, flag included.
  ASSERT_TRUE(Cache::saveKLine("SH600000", 9, bars(0, 2), false));
  // The bars from 104 to 112 are gone, so a list that reaches back to the stored first bar wins
  // even when it is shorter.
  EXPECT_EQ(readAll("SH600000", 9, &flag), bars(0, 2));
  EXPECT_FALSE(flag);
}

TEST_F(YRKMarketCommonLocalFileFuncTest, WindowReads) {
  ASSERT_TRUE(Cache::saveKLine("SZ000001", 5, bars(0, 30), true));  // 100, 102, ... 158
  // need asks for that many bars before the held ones, from for the bars since a time; a row sets
  // one of them, and the row with neither is refused. takenFirst and takenCount are positions in
  // the 30 stored bars: time 151 lies between 150 and 152, so reading starts at position 26 and
  // takes 30 - 26 = 4.
  struct Case {
    const char* name;
    int32_t need, from;
    int heldFirst;  // index of the first held bar (-1: none held; 99: a time not stored)
    bool ok;
    int takenFirst, takenCount;
    bool firstFlag;
  } cases[] = {
      {"more than stored, empty list", 100, 0, -1, true, 0, 30, true},
      {"the last five", 5, 0, -1, true, 25, 5, false},
      {"five before the held bars", 5, 0, 9, true, 4, 5, false},
      {"up to the first stored bar", 20, 0, 9, true, 0, 9, true},
      {"held bar not stored", 5, 0, 99, true, 0, 0, false},
      {"held bar is the first stored", 5, 0, 0, true, 0, 0, false},
      {"from a stored time", 0, 150, -1, true, 25, 5, false},
      {"from between two stored times", 0, 151, -1, true, 26, 4, false},
      {"from before the first", 0, 1, -1, true, 0, 30, true},
      {"from after the last", 0, 500, -1, true, 0, 0, false},
      {"from a time up to the held bars", 0, 106, 9, true, 3, 6, false},
      {"from a time not before the held bars", 0, 118, 9, true, 0, 0, false},
      {"neither count nor time", 0, 0, -1, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<YRKKLineItem> held;
    if (c.heldFirst == 99) {
      // Time 103 falls between the stored 102 and 104, so the held list has no bar at which it
      // could be joined to the file.
      held = {bar(103, 1)};
    } else if (c.heldFirst >= 0) {
      // Held bars run to the end of the store: from position 9 they are the 21 bars from 118 to
      // 158.
      held = bars(c.heldFirst, 30 - c.heldFirst);
    }
    std::vector<YRKKLineItem> list = held;
    // Preset to the opposite of the expected value, so a reader that does not write the flag fails
    // the check.
    bool flag = !c.firstFlag;
    int32_t count = -1, first = 0, last = 0;
    EXPECT_EQ(Cache::readKLineKtypeNeedCountFromTimeResultKListPisGetFirstKLinePreadCountPfirstTimePlastTime(
                  "SZ000001", 5, c.need, c.from, list, &flag, &count, &first, &last),
              c.ok);
    if (!c.ok) {
      EXPECT_EQ(list, held) << "a failed read leaves the list alone";
      continue;
    }
    // Bars from the file go in front of the held ones, and count covers just the added part.
    std::vector<YRKKLineItem> want = bars(c.takenFirst, c.takenCount);
    want.insert(want.end(), held.begin(), held.end());
    EXPECT_EQ(list, want);
    EXPECT_EQ(count, c.takenCount);
    // The flag saved as true comes back as true only when the window took the first stored bar; a
    // read that takes nothing gives false.
    EXPECT_EQ(flag, c.firstFlag);
    // First and last are the times of the whole file, whatever the window took.
    EXPECT_EQ(first, 100);
    EXPECT_EQ(last, 158);
  }
}

TEST_F(YRKMarketCommonLocalFileFuncTest, JumpSearchFindsEveryRecordWhateverTheHint) {
  ASSERT_TRUE(Cache::saveKLine("SZ000002", 5, bars(0, 30), false));
  const fnd::Bytes data = *fnd::fs::readFile(doc("data/SZ/000002/k5.dat"));
  // A hint that is negative, zero or larger than the 30 records must not change the answer or keep
  // the search from ending.
  for (int32_t hint : {-3, 0, 1, 4, 30, 1000}) {
    for (int32_t start : {0, 7, 29, 40}) {
      SCOPED_TRACE("hint " + std::to_string(hint) + " start " + std::to_string(start));
      for (int32_t time = 98; time <= 160; ++time) {
        // index and pos are input and output at once and must describe the same record: 17 header
        // bytes plus 32 per record. Start 40 lies beyond the 30 records, and times stored before a
        // start must still be found.
        int32_t index = start;
        int32_t pos = 17 + 32 * start;
        const bool stored = time >= 100 && time <= 158 && time % 2 == 0;
        const bool exact = Cache::findKLinePos(data, time, 30, hint, index, pos, 17, true);
        EXPECT_EQ(exact, stored) << time;
        if (stored) {
          EXPECT_EQ(index, (time - 100) / 2);
          EXPECT_EQ(pos, 17 + 32 * index);
        }
        if (start != 0) continue;
        index = 0;
        pos = 17;
        const bool atOrAfter = Cache::findKLinePos(data, time, 30, hint, index, pos, 17, false);
        EXPECT_EQ(atOrAfter, time <= 158) << time;
        if (atOrAfter) {
          // Expected is the first record that is not earlier than time. For 103, (103 - 99) / 2 =
          // 2 is the bar at 104; for the stored 102 the integer division gives 1, its own bar.
          EXPECT_EQ(index, time <= 100 ? 0 : (time - 99) / 2) << time;
        }
      }
    }
  }
  int32_t index = 0, pos = 17;
  EXPECT_FALSE(Cache::findKLinePos(data, 100, 0, 1, index, pos, 17, true)) << "no records";
}

TEST_F(YRKMarketCommonLocalFileFuncTest, DamagedKLineFilesReadAsEmptyAndAreRewritten) {
  ASSERT_TRUE(Cache::saveKLine("SH600000", 5, bars(0, 3), true));
  const fnd::Bytes good = *fnd::fs::readFile(doc("data/SH/600000/k5.dat"));
  // The count field starts at byte 13, after version, flag and the two times. A copy is changed,
  // so good stays intact for the other cases.
  auto withCount = [&](int32_t count) {
    fnd::Bytes b = good;
    int32_t pos = 13;
    DLCommonFunc::writeIntNumPpos(b, count, pos);
    return b;
  };
  struct Case {
    const char* name;
    fnd::Bytes bytes;
  } cases[] = {
      {"cut inside a record", fnd::Bytes(good.begin(), good.end() - 5)},
      {"header only, cut", fnd::Bytes(good.begin(), good.begin() + 10)},
      {"empty", {}},
      {"count larger than the records", withCount(4)},
      {"count negative", withCount(-1)},
      {"count huge", withCount(0x7FFFFFFF)},
      {"trailing bytes", [&] { fnd::Bytes b = good; b.push_back(1); return b; }()},
      {"another version", [&] { fnd::Bytes b = good; b[0] = 0x01; return b; }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the fresh file that the previous case left behind, so the cases do not depend on
    // their order.
    ASSERT_TRUE(fnd::fs::writeAtomically(doc("data/SH/600000/k5.dat"), c.bytes));
    std::vector<YRKKLineItem> all = bars(0, 1);
    // The two readers differ on failure: the full read empties its list, the window read leaves
    // the caller's bars in place.
    EXPECT_FALSE(Cache::readKLineKtypeResultKListPisGetFirstKLine("SH600000", 5, all, nullptr));
    EXPECT_TRUE(all.empty());
    std::vector<YRKKLineItem> window = bars(2, 1);
    EXPECT_FALSE(Cache::readKLineKtypeNeedCountFromTimeResultKListPisGetFirstKLinePreadCountPfirstTimePlastTime(
        "SH600000", 5, 10, 0, window, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(window, bars(2, 1));
    // A later save does not merge into the damaged file: it writes a fresh one.
    ASSERT_TRUE(Cache::saveKLine("SH600000", 5, bars(2, 2), false));
    // With an intact file, 104 would be the common bar and 100 and 102 would stay in front.
    // Getting 104 and 106 alone shows that nothing was merged.
    EXPECT_EQ(readAll("SH600000"), bars(2, 2));
  }
}

TEST_F(YRKMarketCommonLocalFileFuncTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(Cache::saveKLine("SH600000", 5, bars(0, 3), true));
  ASSERT_TRUE(Cache::saveMinLine("SH600000", std::vector<YRKStkMinLineItem>(2), 20160601));
  // The fault hits the next write, so it is armed after the setup saves and anew for the second
  // save that has to fail.
  fnd::fs::testing::failNextWriteAfter(20);
  EXPECT_FALSE(Cache::saveKLine("SH600000", 5, bars(2, 5), false));
  // A successful save would have extended the file to 112; the three old bars show that the stored
  // file was left alone.
  EXPECT_EQ(readAll("SH600000"), bars(0, 3));
  fnd::fs::testing::failNextWriteAfter(5);
  EXPECT_FALSE(Cache::saveMinLine("SH600000", std::vector<YRKStkMinLineItem>(7), 20160602));
  std::vector<YRKStkMinLineItem> minutes;
  // The failed save carried the date 20160602, so a read under 20160601 also proves that the old
  // date is still in the file.
  EXPECT_TRUE(Cache::readMinLine("SH600000", minutes, 20160601));
  EXPECT_EQ(minutes.size(), 2u);
  EXPECT_EQ(fnd::fs::list(doc("data/SH/600000")), std::vector<std::string>{"k5.dat"}) << "no temporary file left";
  EXPECT_EQ(fnd::fs::list(doc("data/minline")), std::vector<std::string>{"SH600000.dat"});

  // A file where the folder should be: the save fails cleanly.
  ASSERT_TRUE(fnd::fs::writeAtomically(doc("data/SZ"), std::string("x")));
  EXPECT_FALSE(Cache::saveKLine("SZ000001", 5, bars(0, 1), true));
}

TEST_F(YRKMarketCommonLocalFileFuncTest, DayFilesRoundTripForTheirDateOnly) {
  // Negative values go through the round trip too, and fields left alone must come back with their
  // defaults.
  std::vector<YRKNewExrightItem> events(2);
  events[0].setDate(20160601);
  events[0].setGive(1000);
  events[1].setDate(20170601);
  events[1].setProfit(-7);
  events[1].setPeiPrice(50000);
  events[1].setPei(3000);
  std::vector<YRKStkMinLineItem> minutes(2);
  minutes[0].setTime(930);
  minutes[0].setPrice(1234);
  minutes[1].setTime(931);
  minutes[1].setTotalVol(99);
  minutes[1].setAve(1230);
  minutes[1].setHoldVol(5);
  std::vector<YRKStkStrikeDetailItem> ticks(2);
  ticks[0].setPos(1);
  ticks[0].setTime(93000);
  ticks[0].setDealPrice(1234);
  ticks[0].setDealVol(300);
  ticks[0].setIsOuterPan(true);
  ticks[0].setDealType(-2);
  ticks[1].setHoldVol(8);
  ticks[1].setIncVol(-3);

  // The date is a stamp for the whole file and has no tie to the dates inside: the second event
  // lies in 2017.
  ASSERT_TRUE(Cache::saveExright("SH600000", events, 20160610));
  ASSERT_TRUE(Cache::saveMinLine("SH600000", minutes, 20160610));
  ASSERT_TRUE(Cache::saveStrikeDetail("SH600000", ticks, 20160610));
  // All three day files have a 12-byte header. A record takes 20 bytes for events and minutes and
  // 26 for ticks, so two records make 52, 52 and 64 bytes.
  EXPECT_EQ(fnd::fs::fileSize(doc("data/SH/600000/exright.dat")), 12u + 2 * 20u);
  EXPECT_EQ(fnd::fs::fileSize(doc("data/minline/SH600000.dat")), 12u + 2 * 20u);
  EXPECT_EQ(fnd::fs::fileSize(doc("data/SH/600000/strike.dat")), 12u + 2 * 26u);

  std::vector<YRKNewExrightItem> readEvents;
  std::vector<YRKStkMinLineItem> readMinutes;
  std::vector<YRKStkStrikeDetailItem> readTicks;
  EXPECT_TRUE(Cache::readExright("SH600000", readEvents, 20160610));
  EXPECT_EQ(readEvents, events);
  EXPECT_TRUE(Cache::readMinLine("SH600000", readMinutes, 20160610));
  EXPECT_EQ(readMinutes, minutes);
  EXPECT_TRUE(Cache::readStrikeDetail("SH600000", readTicks, 20160610));
  EXPECT_EQ(readTicks, ticks);

  // Another date, a missing file, a damaged file: false and an empty list.
  EXPECT_FALSE(Cache::readMinLine("SH600000", readMinutes, 20160611));
  // The list held two entries from the read above, so this shows that a refused read clears it.
  EXPECT_TRUE(readMinutes.empty());
  EXPECT_FALSE(Cache::readExright("SZ000001", readEvents, 20160610));
  EXPECT_TRUE(readEvents.empty());
  const fnd::Bytes strike = *fnd::fs::readFile(doc("data/SH/600000/strike.dat"));
  // With 63 bytes left, the size no longer fits a header plus whole 26-byte records.
  ASSERT_TRUE(fnd::fs::writeAtomically(doc("data/SH/600000/strike.dat"), fnd::Bytes(strike.begin(), strike.end() - 1)));
  EXPECT_FALSE(Cache::readStrikeDetail("SH600000", readTicks, 20160610));
  EXPECT_TRUE(readTicks.empty());

  // An empty list is a valid day file.
  ASSERT_TRUE(Cache::saveMinLine("SH600000", {}, 20160612));
  // Filled beforehand, so that an empty list after the read cannot be one the reader never
  // touched.
  readMinutes = minutes;
  EXPECT_TRUE(Cache::readMinLine("SH600000", readMinutes, 20160612));
  EXPECT_TRUE(readMinutes.empty());
}

TEST_F(YRKMarketCommonLocalFileFuncTest, TradeAddressesAreKeptAsGiven) {
  EXPECT_FALSE(Cache::readTradeAddressInfo());
  // The length is given because the second byte is zero. The literal is split since the first
  // letters of addr would otherwise be read as more hex digits of the escape.
  const std::string bytes("\x01\x00\xFF" "addr", 7);
  ASSERT_TRUE(Cache::saveTradeAddressInfo(bytes.data(), static_cast<int64_t>(bytes.size())));
  EXPECT_EQ(Cache::readTradeAddressInfo(), fnd::Bytes(bytes.begin(), bytes.end()));
  // Refused input must leave the stored bytes as they are, which the last read confirms.
  EXPECT_FALSE(Cache::saveTradeAddressInfo(nullptr, 4));
  EXPECT_FALSE(Cache::saveTradeAddressInfo(bytes.data(), -1));
  EXPECT_EQ(Cache::readTradeAddressInfo(), fnd::Bytes(bytes.begin(), bytes.end()));
}

// The function is void because ASSERT_EQ returns without a value; a failure ends this helper, not
// the test that called it. utimes takes the access time first and the modification time second,
// and both get whole seconds.
void setModified(const std::string& path, double seconds) {
  timeval times[2];
  times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
  times[0].tv_usec = times[1].tv_usec = 0;
  ASSERT_EQ(utimes(path.c_str(), times), 0) << path;
}

TEST_F(YRKMarketCommonLocalFileFuncTest, ClearTempFilesRemovesOldDayFilesOnly) {
  // The ages below count back from this moment; the limit for removal lies exactly 86400 seconds
  // before it.
  const double dayStart = CommonFormatFunc::getDateFromNumDate(20160610)->timeIntervalSince1970();
  ASSERT_TRUE(Cache::saveMinLine("SH600000", {}, 20160609));
  ASSERT_TRUE(Cache::saveMinLine("SZ000001", {}, 20160608));
  ASSERT_TRUE(Cache::saveStrikeDetail("SH600000", {}, 20160608));
  ASSERT_TRUE(Cache::saveKLine("SH600000", 5, bars(0, 1), true));
  ASSERT_TRUE(Cache::saveExright("SH600000", {}, 20160101));
  // The times are set after the saves, which would otherwise leave the files looking new. This
  // file is 400 seconds inside the day before; the next one sits exactly on the limit and has to
  // go.
  setModified(doc("data/minline/SH600000.dat"), dayStart - 86000);  // during the day before: kept
  setModified(doc("data/minline/SZ000001.dat"), dayStart - 86400);
  setModified(doc("data/SH/600000/strike.dat"), dayStart - 200000);
  // Nine million seconds are about 104 days, so these two files are spared for their kind and not
  // for their age.
  setModified(doc("data/SH/600000/k5.dat"), dayStart - 9e6);
  setModified(doc("data/SH/600000/exright.dat"), dayStart - 9e6);

  // Zero, a negative number and a day that does not exist must remove nothing. The file checked
  // afterwards is one that a real date does remove.
  for (int32_t noDate : {0, -1, 20160231}) Cache::clearTempFiles(noDate);
  EXPECT_TRUE(fnd::fs::exists(doc("data/minline/SZ000001.dat")));

  Cache::clearTempFiles(20160610);
  EXPECT_TRUE(fnd::fs::exists(doc("data/minline/SH600000.dat")));
  EXPECT_FALSE(fnd::fs::exists(doc("data/minline/SZ000001.dat")));
  EXPECT_FALSE(fnd::fs::exists(doc("data/SH/600000/strike.dat")));
  EXPECT_TRUE(fnd::fs::exists(doc("data/SH/600000/k5.dat"))) << "K-line files stay";
  EXPECT_TRUE(fnd::fs::exists(doc("data/SH/600000/exright.dat")));
}

}  // namespace YRKMarketCommonLocalFileFunc_test
}  // namespace yrk
