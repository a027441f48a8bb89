// Decompression of minute lines, K-lines and the code list: round trips through the test
// encoder over generated series, the protocol's worked examples, and hostile packets.
#include "YRKMarketDataDecompression.h"

#include "DLCommonFunc.h"
#include "MarketCompressTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace YRKMarketDataDecompression_test {

using fnd::Bytes;
using namespace yrk;
using namespace yrk::test;

using Periods = std::vector<std::pair<int16_t, int16_t>>;

const Periods kAShare = {{930, 1130}, {1300, 1500}};
// The first period closes at a smaller HHMM than it opens, which marks a session across midnight.
const Periods kNightFutures = {{2100, 230}, {900, 1015}, {1030, 1130}, {1330, 1500}};
const Periods kHongKong = {{930, 1200}, {1300, 1600}};

// ---- reading the plain results ----

struct PlainMinLine {
  Bytes passthrough;  // body bytes 0-6
  std::vector<Minute> minutes;
};

// Records are read until the packet ends, not by the minute count in the passthrough bytes, so a
// surplus record shows up as a difference in the caller's comparison. The checks are EXPECT
// because a gtest ASSERT cannot be used in a function that returns a value.
PlainMinLine readMinLine(const Bytes& p) {
  PlainMinLine out;
  EXPECT_EQ(DLCommonFunc::getPackageDataType(p), 2942);
  const int32_t header = DLCommonFunc::getPackageHeaderLengthByData(p);
  const uint32_t body = DLCommonFunc::getPackageBodyLengthByData(p);
  EXPECT_EQ(header + body, p.size());
  EXPECT_EQ(p[0], 0);
  out.passthrough.assign(p.begin() + header, p.begin() + header + 7);
  const bool hold = p[header] != 0;
  int32_t pos = header + 7;
  while (static_cast<size_t>(pos) < p.size()) {
    Minute m;
    m.time = DLCommonFunc::readInt(p, pos);
    m.price = DLCommonFunc::readInt(p, pos);
    m.totalVol = DLCommonFunc::readInt(p, pos);
    m.ave = DLCommonFunc::readInt(p, pos);
    if (hold) m.holdVol = DLCommonFunc::readInt(p, pos);
    out.minutes.push_back(m);
  }
  return out;
}

// Reads as many bars as the body announces and then expects to stand exactly at the packet's end,
// so a wrong count or a wrong record size is noticed. `hold` is an output, set from the flag byte.
std::vector<Bar> readKLine(const Bytes& p, bool& hold) {
  EXPECT_EQ(DLCommonFunc::getPackageDataType(p), 2944);
  int32_t pos = DLCommonFunc::getPackageHeaderLengthByData(p);
  EXPECT_EQ(pos + DLCommonFunc::getPackageBodyLengthByData(p), p.size());
  hold = DLCommonFunc::readByte(p, pos) != 0;
  const uint16_t count = DLCommonFunc::readUnsignedShortNumPpos(p, pos);
  std::vector<Bar> bars;
  for (uint16_t i = 0; i < count; ++i) {
    Bar b;
    b.time = DLCommonFunc::readInt(p, pos);
    b.open = DLCommonFunc::readInt(p, pos);
    b.high = DLCommonFunc::readInt(p, pos);
    b.low = DLCommonFunc::readInt(p, pos);
    b.close = DLCommonFunc::readInt(p, pos);
    b.vol = DLCommonFunc::readInt(p, pos);
    b.amount = DLCommonFunc::readInt(p, pos);
    if (hold) b.holdVol = DLCommonFunc::readInt(p, pos);
    bars.push_back(b);
  }
  EXPECT_EQ(static_cast<size_t>(pos), p.size());
  return bars;
}

// Wraps expandMinLineData and checks on each call, whether it succeeds or fails, that the period
// list stays empty. The default header length suits the short packets the helpers here build.
std::optional<Bytes> expandMin(const Bytes& p, int32_t& total, YRKDecompressError* error = nullptr,
                               uint32_t headerLen = 7) {
  std::vector<MarketTimeInfo> times;
  auto out = YRKMarketDataDecompression::expandMinLineData(p, times, total, headerLen, error);
  EXPECT_TRUE(times.empty());
  return out;
}

// A compressed minute-line packet around hand-written bits.
Bytes minLinePacket(const BitWriter& bits, uint16_t compressed, const Periods& periods = kAShare, bool hold = false,
                    uint8_t group = 1, uint16_t plain = 0) {
  MinuteSeries s;
  s.hold = hold;
  s.group = group;
  s.periods = periods;
  // Encoding a series without minutes yields a valid header and period block; the counts are then
  // patched in place. Bytes 14-15 hold the compressed count, 16-17 the plain count, 18 the minute
  // group and 19 the period block's length.
  Bytes p = encodeMinLine(s);  // no minutes: header, block
  p[14] = static_cast<uint8_t>(compressed);
  p[15] = static_cast<uint8_t>(compressed >> 8);
  p[16] = static_cast<uint8_t>(plain);
  p[17] = static_cast<uint8_t>(plain >> 8);
  // The period block starts at byte 20. For the two A-share periods it takes 4 + 2 * 4 = 12 bytes,
  // so the bits begin at byte 32.
  const size_t bodyStart = 20 + p[19];
  p.resize(bodyStart);
  p.insert(p.end(), bits.bytes().begin(), bits.bytes().end());
  // The body length has to follow the inserted bits, or the packet would fail the layout check
  // before a bit is read.
  const size_t body = p.size() - 7;
  p[5] = static_cast<uint8_t>(body);
  p[6] = static_cast<uint8_t>(body >> 8);
  return p;
}

// A compressed K-line packet around hand-written bits.
Bytes kLinePacket(const BitWriter& bits, uint16_t count, uint8_t kind, bool hold = false) {
  // Bytes 1-2 are type 2944, low byte first, and attrs 0x02 marks the bit coding. The body is the
  // flag, two bytes left zero, the bar count and the kind, so the bits begin at byte 13.
  Bytes p = {0x01, 0x80, 0x0B, 0x02, 0x00, 0, 0, static_cast<uint8_t>(hold ? 1 : 0), 0, 0,
             static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), kind};
  p.insert(p.end(), bits.bytes().begin(), bits.bytes().end());
  const size_t body = p.size() - 7;
  p[5] = static_cast<uint8_t>(body);
  p[6] = static_cast<uint8_t>(body >> 8);
  return p;
}

// Writes the 2-byte length of the short header and leaves the packet's size alone, so a test can
// make the two agree or disagree on purpose.
void setBodyLength(Bytes& p, size_t body) {
  p[5] = static_cast<uint8_t>(body);
  p[6] = static_cast<uint8_t>(body >> 8);
}

// ---- minute line ----

struct MinCase {
  const char* name;
  Periods periods;
  // Minutes covered by one record.
  uint8_t group;
  bool hold;
  // Number of uncompressed records that follow the bit-coded ones.
  size_t plain;
};

TEST(YRKMarketDataDecompressionMinLine, RoundTripsGeneratedTradingDays) {
  const MinCase cases[] = {
      {"A-share day", kAShare, 1, false, 0},
      {"A-share with plain tail", kAShare, 1, false, 7},
      {"futures night session with open interest", kNightFutures, 1, true, 3},
      {"Hong Kong, five-minute records", kHongKong, 5, false, 2},
      {"one period, open interest", {{900, 1500}}, 1, true, 0},
      {"no periods", {}, 1, false, 4},
  };
  // A fixed seed keeps a failing round reproducible.
  std::mt19937 rng(20240517);
  for (const MinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Exclusive upper limit for the random record count. An A-share day gives 241 / 1 + 1 = 242,
    // so between 0 and 241 records are coded; the five-minute Hong Kong day gives 331 / 5 + 1 =
    // 67.
    const size_t dayRecords = c.periods.empty() ? 30 : dayMinutes(c.periods).size() / c.group + 1;
    for (int round = 0; round < 25; ++round) {
      // The first two rounds pin the edge cases of no compressed record and a single one, which
      // has no predecessor to take a delta from; the later rounds are random.
      const size_t compressed = round == 0 ? 0 : (round == 1 ? 1 : rng() % dayRecords);
      const MinuteSeries s = makeMinuteSeries(rng, c.periods, compressed, c.plain, c.hold, c.group);
      const Bytes packet = encodeMinLine(s);
      int32_t total = -1;
      YRKDecompressError error{};
      const auto plain = expandMin(packet, total, &error);
      ASSERT_TRUE(plain) << "round " << round << ": " << YRKMarketDataDecompression::errorMessage(error);
      EXPECT_EQ(error, YRKDecompressError::None);
      const PlainMinLine got = readMinLine(*plain);
      EXPECT_EQ(got.passthrough, Bytes(packet.begin() + 7, packet.begin() + 14));
      std::vector<Minute> want = s.compressed;
      want.insert(want.end(), s.plain.begin(), s.plain.end());
      // The expansion derives times from the periods and the record's index, counting on from the
      // compressed records into the plain tail. The times of the generated series are therefore
      // replaced before comparing.
      const std::vector<int32_t> times = expectedMinuteTimes(c.periods, want.size(), c.group);
      for (size_t i = 0; i < want.size(); ++i) want[i].time = times[i];
      ASSERT_EQ(got.minutes, want) << "round " << round;
      if (c.group == 1) {
        // Compared for one-minute records only. The bool adds 1 when there are no periods, so such
        // a packet is still expected to report a total one above what dayMinutes lists.
        EXPECT_EQ(total, static_cast<int32_t>(dayMinutes(c.periods).size() + (c.periods.empty())));
      }
    }
  }
}

TEST(YRKMarketDataDecompressionMinLine, TradingPeriodsGiveTimesAndDayTotal) {
  int32_t total = 0;
  // 241 minutes of an A-share day, all coded as "price unchanged".
  BitWriter w;
  // Each minute takes 1 + 2 + 4 + 1 = 8 bits: price unchanged, volume plus 0, average unchanged.
  // The 241 minutes thus fill 241 bytes exactly.
  for (int i = 0; i < 241; ++i) w.putCode("0"), w.putCode("10"), w.put(0, 4), w.putCode("0");
  const auto plain = expandMin(minLinePacket(w, 241), total);
  ASSERT_TRUE(plain);
  const auto minutes = readMinLine(*plain).minutes;
  EXPECT_EQ(total, 241);
  ASSERT_EQ(minutes.size(), 241u);
  EXPECT_EQ(minutes[0].time, 930);
  EXPECT_EQ(minutes[120].time, 1130);
  // The open of a later period gets no record of its own: index 120 is 11:30 and index 121 is
  // already 13:01. That is why two periods of 120 minutes give 241 records and not 242.
  EXPECT_EQ(minutes[121].time, 1301);
  EXPECT_EQ(minutes[240].time, 1500);

  // A night period 21:00-02:30 lasts 330 minutes across midnight.
  const auto night = expandMin(minLinePacket(w, 241, {{2100, 230}}), total);
  ASSERT_TRUE(night);
  EXPECT_EQ(total, 331);
  EXPECT_EQ(readMinLine(*night).minutes[180].time, 0);
  EXPECT_EQ(readMinLine(*night).minutes[200].time, 20);

  // Five-minute records: each period's minutes divided by the group, plus one.
  expandMin(minLinePacket(w, 10, kAShare, false, 5), total);
  EXPECT_EQ(total, 120 / 5 + 120 / 5 + 1);
}

// Each field follows its own rule: an absolute code replaces the running value, the other codes
// add to it. The volume accumulates 16, 32 and then 32 + 15 = 47, and the average stays at 777
// once set. The price goes from 1000 to 1000 - 8 = 992 and on to 992 + 3 = 995.
TEST(YRKMarketDataDecompressionMinLine, PriceAndVolumeCodes) {
  BitWriter w;
  // Minute 0: price code 0 (the first price is 0), volume code 0 + 0 (16), average absolute 777.
  w.putCode("0"), w.putCode("0"), w.put(0, 8), w.putCode("11111"), w.put(777, 32);
  // Minute 1: absolute price 1000; volume code 0 + 0 again (16 more).
  w.putCode("11111"), w.put(1000, 32), w.putCode("0"), w.put(0, 8), w.putCode("0");
  // Minute 2: code 110, payload 1,0,0,1 (value 9 = -7 as 4-bit signed): -7 - 1 = -8.
  w.putCode("110"), w.putCode("1001"), w.putCode("10"), w.put(15, 4), w.putCode("0");
  // Minute 3: code 110, payload 0,1,0,0 (value 2): 2 + 1 = 3.
  w.putCode("110"), w.putCode("0100"), w.putCode("10"), w.put(0, 4), w.putCode("0");
  int32_t total = 0;
  const auto plain = expandMin(minLinePacket(w, 4), total);
  ASSERT_TRUE(plain);
  const auto m = readMinLine(*plain).minutes;
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].price, 0);
  EXPECT_EQ(m[0].totalVol, 16);
  EXPECT_EQ(m[0].ave, 777);
  EXPECT_EQ(m[1].price, 1000);
  EXPECT_EQ(m[1].totalVol, 32);
  EXPECT_EQ(m[1].ave, 777);
  EXPECT_EQ(m[2].price, 992);
  EXPECT_EQ(m[2].totalVol, 47);
  EXPECT_EQ(m[3].price, 995);
  EXPECT_EQ(m[3].time, 933);
}

TEST(YRKMarketDataDecompressionMinLine, PacketsWithoutTheCompressionBitPassUnchanged) {
  std::mt19937 rng(1);
  Bytes p = encodeMinLine(makeMinuteSeries(rng, kAShare, 10, 0, false));
  p[3] = 0;  // attrs
  int32_t total = 99;
  const auto out = expandMin(p, total);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, p);
  // The total is written only when something is expanded, so a packet that passes through leaves
  // the caller's value although a result is returned.
  EXPECT_EQ(total, 99);
}

TEST(YRKMarketDataDecompressionMinLine, NineByteHeaderIsReadAndKept) {
  std::mt19937 rng(7);
  const MinuteSeries s = makeMinuteSeries(rng, kAShare, 50, 2, true);
  const Bytes shortForm = encodeMinLine(s);
  // Rebuilds the packet with the long header: tag, type and attrs are kept, bit 0x08 is set, and
  // the length follows as four bytes, lowest first. A body of 300 bytes would be written as 2C 01
  // 00 00.
  Bytes longForm(shortForm.begin(), shortForm.begin() + 5);
  longForm[3] |= 0x08;
  const uint32_t body = static_cast<uint32_t>(shortForm.size() - 7);
  for (int i = 0; i < 4; ++i) longForm.push_back(static_cast<uint8_t>(body >> (8 * i)));
  longForm.insert(longForm.end(), shortForm.begin() + 7, shortForm.end());
  int32_t total = 0;
  const auto a = expandMin(shortForm, total);
  const auto b = expandMin(longForm, total, nullptr, 9);
  ASSERT_TRUE(a && b);
  // The long form is kept even though this small body would fit the short header, so a reader can
  // go on using the length it had for the compressed packet.
  EXPECT_EQ(DLCommonFunc::getPackageHeaderLengthByData(*b), 9);
  EXPECT_EQ(readMinLine(*a).minutes, readMinLine(*b).minutes);
  // The caller's header length must be the packet's own.
  YRKDecompressError error{};
  // With 7 the fields would be read two bytes too early, so the mismatch is refused and not
  // decoded.
  EXPECT_FALSE(expandMin(longForm, total, &error, 7));
  EXPECT_EQ(error, YRKDecompressError::BadPacket);
}

TEST(YRKMarketDataDecompressionMinLine, HostilePacketsAreRefused) {
  std::mt19937 rng(99);
  const MinuteSeries s = makeMinuteSeries(rng, kAShare, 40, 3, false);
  const Bytes good = encodeMinLine(s);
  const size_t bitStart = 20 + good[19];
  struct Case {
    const char* name;
    std::function<void(Bytes&)> spoil;
    // None stands for any error here, for cases where the damaged bits decide which check trips
    // first.
    YRKDecompressError error;
  };
  // Each case damages one property of a good packet. A body length of size - 6 is one more than
  // the 7-byte header leaves, the 28-byte packet is consistent but holds a body of only 21, and
  // byte 22 is the low byte of the period count, raised to 3 in a block that holds two.
  const Case cases[] = {
      {"another type", [](Bytes& p) { p[1] = 0x80; }, YRKDecompressError::BadPacket},
      {"body length beyond the packet", [](Bytes& p) { setBodyLength(p, p.size() - 6); }, YRKDecompressError::BadPacket},
      {"body below 22 bytes", [](Bytes& p) { setBodyLength(p, 21), p.resize(28); }, YRKDecompressError::BadPacket},
      {"minute group 0", [](Bytes& p) { p[18] = 0; }, YRKDecompressError::BadPacket},
      {"period block longer than the body", [](Bytes& p) { p[19] = 255; }, YRKDecompressError::BadPacket},
      {"period count beyond the block", [](Bytes& p) { p[22] = 3; }, YRKDecompressError::BadPacket},
      {"plain minutes beyond the area", [](Bytes& p) { p[16] = 0xFF, p[17] = 0x0F; }, YRKDecompressError::BadPacket},
      {"more minutes than the bits can hold", [](Bytes& p) { p[14] = 0xFF, p[15] = 0xFF; },
       YRKDecompressError::BadPacket},
      {"last compressed byte lost",
       [&](Bytes& p) {
         // The plain records after the bits keep their announced count and size, so the missing
         // byte is taken from the bit area. The body length is corrected next, which keeps the
         // packet's outer length consistent and leaves the loss to be found further in.
         p.erase(p.begin() + static_cast<std::ptrdiff_t>(bitStart + encodeMinuteBits(s).bytes().size() - 1));
         setBodyLength(p, p.size() - 7);
       },
       YRKDecompressError::None /* any decoding error */},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes p = good;
    c.spoil(p);
    int32_t total = -5;
    YRKDecompressError error{};
    // Decoding errors print to standard error, and capturing keeps them out of the test output.
    // gtest allows one capture at a time, so each one must be ended before the next iteration
    // starts another.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(expandMin(p, total, &error));
    testing::internal::GetCapturedStderr();
    if (c.error != YRKDecompressError::None) {
      EXPECT_EQ(error, c.error);
    } else {
      EXPECT_NE(error, YRKDecompressError::None);
    }
    // A failed expansion must leave the caller's total as it was.
    EXPECT_EQ(total, -5);
  }
  int32_t total = 0;
  // Shorter than any header, and without an error pointer: the failure has to be reported by the
  // empty result alone.
  EXPECT_FALSE(expandMin(Bytes{0x01, 0x02}, total));
}

TEST(YRKMarketDataDecompressionMinLine, EveryTruncationOfTheBitsFails) {
  std::mt19937 rng(3);
  const MinuteSeries s = makeMinuteSeries(rng, kNightFutures, 60, 0, true);
  const Bytes good = encodeMinLine(s);
  const size_t bitStart = 20 + good[19];
  ASSERT_GT(good.size(), bitStart + 22);  // the body minimum is no concern for these cuts
  // Four periods make a block of 20 bytes, so the bits begin at byte 40. Even with the whole bit
  // area cut off the body keeps 33 bytes, above the minimum of 22, so the failures come from the
  // missing bits.
  for (size_t cut = 1; cut <= good.size() - bitStart; ++cut) {
    Bytes p(good.begin(), good.end() - cut);
    if (p.size() - 7 < 22) break;
    setBodyLength(p, p.size() - 7);
    int32_t total = 0;
    YRKDecompressError error{};
    testing::internal::CaptureStderr();
    // The result is stored first because ASSERT leaves the test on failure, which must not happen
    // while the capture is still open.
    const bool expanded = expandMin(p, total, &error).has_value();
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(expanded) << "cut " << cut;
    EXPECT_NE(error, YRKDecompressError::None);
  }
}

// ---- K-line ----

TEST(YRKMarketDataDecompressionKLine, RoundTripsEveryKindWithAndWithoutOpenInterest) {
  std::mt19937 rng(424242);
  for (uint8_t kind = 1; kind <= 9; ++kind) {
    for (bool hold : {false, true}) {
      // 0 covers a body without bars and 1 a bar without a predecessor; the larger counts exercise
      // the deltas. Even 800 bars of 32 bytes stay within a 16-bit body length.
      for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(37), size_t(366), size_t(800)}) {
        const KLineSeries s = makeKLineSeries(rng, kind, n, hold);
        YRKDecompressError error{};
        const auto plain = YRKMarketDataDecompression::expandKLineData(encodeKLine(s), 7, &error);
        ASSERT_TRUE(plain) << int(kind) << " " << hold << " " << n << ": "
                           << YRKMarketDataDecompression::errorMessage(error);
        // Starts as the opposite of the expected flag, so the comparison passes only if the
        // packet's own flag was read.
        bool gotHold = !hold;
        ASSERT_EQ(readKLine(*plain, gotHold), s.bars) << "kind " << int(kind) << " hold " << hold << " n " << n;
        EXPECT_EQ(gotHold, hold);
      }
    }
  }
}

TEST(YRKMarketDataDecompressionKLine, LongHistoriesAreNeverCut) {
  std::mt19937 rng(10000);
  for (bool hold : {false, true}) {
    // The plain body is 3 + 10000 * 28 = 280003 bytes, or 320003 with hold volume, against the
    // 65535 a short header can state.
    const KLineSeries s = makeKLineSeries(rng, 6, 10000, hold);
    const Bytes packet = encodeKLine(s);
    const uint32_t headerLen = static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(packet));
    const auto plain = YRKMarketDataDecompression::expandKLineData(packet, headerLen);
    ASSERT_TRUE(plain);
    // 10,000 bars do not fit a 16-bit body length: the result carries the 9-byte header.
    EXPECT_EQ(DLCommonFunc::getPackageHeaderLengthByData(*plain), 9);
    bool gotHold = false;
    EXPECT_EQ(readKLine(*plain, gotHold), s.bars);
  }
}

// The low is coded as a distance below the open, except when the open is 0, where the value is
// taken directly. The close then builds on that low: 20 + 10 = 30.
TEST(YRKMarketDataDecompressionKLine, ZeroOpenTakesTheLowAsItStands) {
  BitWriter w;
  w.putCode("11"), w.put(20240102, 32);     // absolute date
  w.putCode("10"), w.put(0, 8);             // open 0
  w.putCode("10"), w.put(50, 8);            // high 0 + 50
  w.putCode("10"), w.put(20, 8);            // low: 20, not -20
  w.putCode("10"), w.put(10, 8);            // close: low + 10
  w.putCode("10"), w.put(5, 12);            // vol 5
  // The 12-bit amount is signed: 0xFFF is 4095 - 4096 = -1.
  w.putCode("110"), w.put(0xFFF, 12);       // amount -1
  bool hold = false;
  const auto plain = YRKMarketDataDecompression::expandKLineData(kLinePacket(w, 1, 6), 7);
  ASSERT_TRUE(plain);
  const auto bars = readKLine(*plain, hold);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0], (Bar{20240102, 0, 50, 20, 30, 5, -1, 0}));
}

// Time codes of consecutive bars: the previous time, the kind, the code bits -> the next time.
TEST(YRKMarketDataDecompressionKLine, TimeCodes) {
  // Minute-kind times keep the minute in bits 0-5, the hour in bits 6-10 and the day above. Day 3,
  // 9:30 is 3 * 2048 + 9 * 64 + 30 = 6750.
  auto packed = [](uint32_t day, uint32_t hour, uint32_t minute) {
    return static_cast<int32_t>(day << 11 | hour << 6 | minute);
  };
  struct Case {
    const char* name;
    uint8_t kind;
    int32_t first;
    std::function<void(BitWriter&)> code;
    int32_t second;
  };
  // Arithmetic on times is partly plain digit or field work. A month step on 20231215 gives month
  // 13 without moving the year, and an hour added to hour 31 overflows the 5-bit field to 0 while
  // the day stays. Kind 3 does carry minutes: 10:55 plus 15 is 11:10.
  const Case cases[] = {
      {"kind 7 code 0 adds a day", 7, 20240105, [](BitWriter& w) { w.putCode("0"); }, 20240106},
      {"kind 8 code 0 adds seven", 8, 20240105, [](BitWriter& w) { w.putCode("0"); }, 20240112},
      {"kind 9 code 10 with 5: next month's 5th", 9, 20231031, [](BitWriter& w) { w.putCode("10"), w.put(5, 5); },
       20231105},
      {"December plus a month gives month 13", 9, 20231215, [](BitWriter& w) { w.putCode("10"), w.put(1, 5); },
       20231301},
      {"kind 1 code 0 adds a minute", 1, packed(3, 9, 30), [](BitWriter& w) { w.putCode("0"); }, packed(3, 9, 31)},
      {"kind 3 carries into the hour", 3, packed(3, 10, 55), [](BitWriter& w) { w.putCode("0"); }, packed(3, 11, 10)},
      {"kind 5 from hour 31 drops the carry, keeps the date", 5, packed(3, 31, 0), [](BitWriter& w) { w.putCode("0"); },
       packed(3, 0, 0)},
      {"absolute time", 2, packed(3, 9, 30), [](BitWriter& w) { w.putCode("11"), w.put(0x12345678, 32); }, 0x12345678},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BitWriter w;
    // The first bar sets a known time with the absolute code, so the second bar's code has a
    // previous time to work from. The remaining fields are only there to make the bars complete.
    for (int bar = 0; bar < 2; ++bar) {
      if (bar == 0) w.putCode("11"), w.put(static_cast<uint32_t>(c.first), 32);
      else c.code(w);
      w.putCode("10"), w.put(100, 8);        // open
      w.putCode("10"), w.put(0, 8);          // high
      w.putCode("10"), w.put(0, 8);          // low
      w.putCode("10"), w.put(0, 8);          // close
      w.putCode("10"), w.put(0, 12);         // vol
      w.putCode("110"), w.put(0, 12);        // amount
    }
    bool hold = false;
    const auto plain = YRKMarketDataDecompression::expandKLineData(kLinePacket(w, 2, c.kind), 7);
    ASSERT_TRUE(plain);
    const auto bars = readKLine(*plain, hold);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].time, c.first);
    EXPECT_EQ(bars[1].time, c.second);
  }
}

TEST(YRKMarketDataDecompressionKLine, MinuteTimeCode10FailsAndPrintsItsMessage) {
  BitWriter w;
  // Code 10 has no meaning for minute times. The 96 zero bits make the area large enough for the
  // announced bar, so the failure comes from the decoder and not from the count check.
  w.putCode("10"), w.put(0, 32), w.put(0, 64);  // enough bits for one bar
  testing::internal::CaptureStderr();
  YRKDecompressError error{};
  EXPECT_FALSE(YRKMarketDataDecompression::expandKLineData(kLinePacket(w, 1, 2), 7, &error));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("expand min date error"), std::string::npos);
  EXPECT_EQ(error, YRKDecompressError::MinDate);

  // A single 1 bit left for the second bar's time reads as code 10 as well (its missing second
  // bit counts as 0), not as a move beyond the end.
  BitWriter last;
  // The fields add up to 34 + 35 + 105 + 14 + 35 = 223 bits, and the single 1 makes 224, exactly
  // 28 bytes. Without that exact fit the padding zeros of the last byte would supply a real second
  // bit.
  last.putCode("11"), last.put(0x1234, 32);                        // time
  last.putCode("111"), last.put(500, 32);                          // open
  for (int i = 0; i < 3; ++i) last.putCode("111"), last.put(500, 32);  // high, low, close
  last.putCode("10"), last.put(1, 12);                             // vol
  last.putCode("111"), last.put(9, 32);                            // amount
  last.putCode("1");                                               // 224 bits: the area's last bit
  ASSERT_EQ(last.bytes().size(), 28u);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(YRKMarketDataDecompression::expandKLineData(kLinePacket(last, 2, 1), 7, &error));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("expand min date error"), std::string::npos);
  EXPECT_EQ(error, YRKDecompressError::MinDate);
}

TEST(YRKMarketDataDecompressionKLine, HostilePacketsAreRefused) {
  std::mt19937 rng(5);
  const Bytes good = encodeKLine(makeKLineSeries(rng, 6, 30, true));
  const Bytes minuteKind = encodeKLine(makeKLineSeries(rng, 2, 30, false));
  // As in the minute-line cases, None asks for any error and not for success.
  auto refused = [](const Bytes& p, YRKDecompressError want) {
    YRKDecompressError error{};
    EXPECT_FALSE(YRKMarketDataDecompression::expandKLineData(p, 7, &error));
    if (want != YRKDecompressError::None) {
      EXPECT_EQ(error, want);
    } else {
      EXPECT_NE(error, YRKDecompressError::None);
    }
  };
  Bytes p = good;
  // Only the low type byte changes: 0x0B7E is 2942, a type this class does expand, but not through
  // this operation.
  p[1] = 0x7E;  // type 2942
  refused(p, YRKDecompressError::BadPacket);
  p = good;
  setBodyLength(p, p.size());  // longer than what arrived
  refused(p, YRKDecompressError::BadPacket);
  p = good;
  p[10] = 0xFF, p[11] = 0xFF;  // 65535 bars in a few hundred bytes
  refused(p, YRKDecompressError::BadPacket);
  // 13 bytes are the header, flag, two unused bytes, count and kind, with no bit area left. The
  // length agrees with the packet, so the minimum body size is what refuses it.
  p = Bytes(good.begin(), good.begin() + 13);
  setBodyLength(p, 6);  // body below 7 bytes
  refused(p, YRKDecompressError::BadPacket);
  // Every cut of the bit area answers a decoding error, for dates and for minute times.
  for (const Bytes* full : {&good, &minuteKind}) {
    // Stops while at least two bytes of bits remain after byte 13, which keeps the body above its
    // minimum. The length is rewritten for each cut so that the loss shows up in the bits.
    for (size_t cut = 1; full->size() - cut > 14; ++cut) {
      Bytes t(full->begin(), full->end() - cut);
      setBodyLength(t, t.size() - 7);
      SCOPED_TRACE(cut);
      testing::internal::CaptureStderr();
      refused(t, YRKDecompressError::None);
      testing::internal::GetCapturedStderr();
    }
  }
  // Without the compression bit the packet is the plain K-line already.
  p = good;
  // The attribute alone decides: the body still holds coded bits, yet the packet comes back as it
  // is.
  p[3] = 0;
  EXPECT_EQ(YRKMarketDataDecompression::expandKLineData(p, 7), p);
}

// ---- code list and periods ----

Bytes codeListPacket(const Bytes& list, uint16_t attrs, Bytes& stored) {
  // `stored` hands the caller the list bytes as they lie in the packet, so their size can be
  // passed on as the packed size.
  stored = list;
  if (attrs & 0x04) {
    // compressBound gives the worst-case size for the buffer; compress then replaces `size` with
    // the length it really wrote, and the second resize drops the rest.
    uLongf size = compressBound(list.size());
    stored.resize(size);
    compress(stored.data(), &size, list.data(), list.size());
    stored.resize(size);
  }
  // Type 2956, low byte first. The 7-byte header and the 12 bytes that follow put the list at byte
  // 19, the position the tests pass.
  Bytes p = {0x05, 0x8C, 0x0B, static_cast<uint8_t>(attrs), 0, 0, 0};
  // body: 2 more bytes of packed size, unpacked size, crc, count, then the list
  for (int i = 0; i < 12; ++i) p.push_back(static_cast<uint8_t>(i));
  p.insert(p.end(), stored.begin(), stored.end());
  setBodyLength(p, p.size() - 7);
  return p;
}

TEST(YRKMarketDataDecompressionCodeList, InflatesAndPassesPlainLists) {
  Bytes list;
  for (int i = 0; i < 3000; ++i) DLCommonFunc::writeString(list, "SH60" + std::to_string(1000 + i));
  Bytes stored;
  const Bytes zipped = codeListPacket(list, 0x04, stored);
  const auto zs = static_cast<int32_t>(stored.size());
  const auto us = static_cast<int32_t>(list.size());
  EXPECT_EQ(YRKMarketDataDecompression::expandCodeList(zipped, 7, 3000, us, zs, 19), list);
  // The announced size is an upper bound, not an allocation.
  EXPECT_EQ(YRKMarketDataDecompression::expandCodeList(zipped, 7, 3000, std::numeric_limits<int32_t>::max(), zs, 19),
            list);
  YRKDecompressError error{};
  // One byte below the real size is refused and not answered with a shortened list.
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(zipped, 7, 3000, us - 1, zs, 19, &error));
  EXPECT_EQ(error, YRKDecompressError::InflateFailed);
  // A zlib stream ends with a 4-byte checksum, so dropping 5 bytes removes it together with the
  // last byte of data. An incomplete stream gives no partial list.
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(zipped, 7, 3000, us, zs - 5, 19, &error));
  EXPECT_EQ(error, YRKDecompressError::InflateFailed);
  // One byte more than the packet holds.
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(zipped, 7, 3000, us, zs + 1, 19));
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(zipped, 7, 0, us, zs, 19));
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(zipped, 7, 3000, 0, zs, 19));
  Bytes garbage = zipped;
  // The damage starts at the stream's first byte and repeats every seventh, so header and data are
  // both hit.
  for (size_t i = 19; i < garbage.size(); i += 7) garbage[i] ^= 0x5A;
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(garbage, 7, 3000, us, zs, 19));

  const Bytes plain = codeListPacket(list, 0, stored);
  // For a plain list the stock count and unpacked size of 0 do not matter; the packed size is the
  // list's length and is checked against the packet's end, as is the position.
  EXPECT_EQ(YRKMarketDataDecompression::expandCodeList(plain, 7, 0, 0, us, 19), list);
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(plain, 7, 0, 0, us + 1, 19));
  EXPECT_FALSE(YRKMarketDataDecompression::expandCodeList(plain, 7, 0, 0, us, -1));
}

TEST(YRKMarketDataDecompressionPeriods, ReadsAtMostEightAnnouncedPeriods) {
  Periods ten;
  for (int16_t i = 0; i < 10; ++i) ten.emplace_back(static_cast<int16_t>(100 * i), static_cast<int16_t>(100 * i + 30));
  const auto eight = YRKMarketDataDecompression::marketTimeData(periodBlock(ten));
  ASSERT_EQ(eight.size(), 8u);
  // The eighth of ten periods is 100 * 7 to 100 * 7 + 30; the last two are dropped without an
  // error.
  EXPECT_EQ(eight[7], MarketTimeInfo(700, 730));
  EXPECT_EQ(YRKMarketDataDecompression::marketTimeData(periodBlock(kAShare)),
            (std::vector<MarketTimeInfo>{{930, 1130}, {1300, 1500}}));
  EXPECT_TRUE(YRKMarketDataDecompression::marketTimeData({}).empty());
  EXPECT_TRUE(YRKMarketDataDecompression::marketTimeData(periodBlock({})).empty());
  Bytes shortBlock = periodBlock(kAShare);
  // The block needs 12 bytes for its two periods and now has 11. The result is empty, not the one
  // period that is still complete.
  shortBlock.pop_back();
  EXPECT_TRUE(YRKMarketDataDecompression::marketTimeData(shortBlock).empty());
}

}  // namespace YRKMarketDataDecompression_test
