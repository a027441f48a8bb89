// Quote, minute-line and K-line replies parsed from hand-made packets, plain and compressed.
#include "MRDPackageData2204.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2207.h"
#include "MRDPackageData2600.h"
#include "MRDPackageData2602.h"
#include "MRDPackageData2913.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2944.h"
#include "MarketCompressTestSupport.h"
#include "YRKQuoteReplyClasses.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace QuoteReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;

using yrk::test::W;
using yrk::test::packet;

// The header length is read from the packet, because the fixtures here come with short and long
// headers. A wrong return value does not stop the test, and the reply is returned for further
// checks.
template <class T>
std::shared_ptr<T> parse(const Bytes& pkt, uint32_t want = 1) {
  auto reply = std::make_shared<T>();
  EXPECT_EQ(reply->parseFromData(pkt, static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(pkt))), want);
  return reply;
}

// ---- 2939 ----

Bytes staticBody(int type) {
  // The body has the same length for every type; only the meaning of two words depends on it. The
  // first is open interest for 7 and 8 and otherwise a capital word; the second is a settlement
  // for 5, 7, 8 and 17 and otherwise another capital word.
  W w;
  w.str("SH600000").str("银行").i8(type).i8(2).i16(100).i32(1000).i32(1100).i32(900);
  if (type == 7 || type == 8) w.i32(5555);    // previous open interest
  else w.i32(0x40000001);                     // capital: 1 << 4 = 16
  if (type == 5 || type == 7 || type == 8 || type == 17) w.i32(990);  // previous settlement
  else w.i32(0x00000123);                     // capital with scale 0
  w.i8(1).i32(100).i8(3);
  return w.b;
}

TEST(MRDPackageData2939, KindDecidesCapitalOrFuturesFieldsAndReferencePrice) {
  struct Case {
    int type;
    int32_t yposition, ysettlement;
    int64_t circulated, total;
    int32_t reference;
  };
  // Type 5 shows the mixed case: its first word 0x40000001 expands to 1 << 4 = 16 as circulating
  // capital, while its second, 990, is the settlement. The total capital then stays 0 and the
  // reference price becomes 990 instead of the previous close of 1000.
  const Case cases[] = {
      {1, 0, 0, 16, 0x123, 1000},    // both capitals, reference = previous close
      {5, 0, 990, 16, 0, 990},       // circulating capital and a settlement
      {7, 5555, 990, 0, 0, 990},     // futures: open interest and settlement
      {8, 5555, 990, 0, 0, 990},
      {17, 0, 990, 16, 0, 990},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto r = parse<MRDPackageData2939>(packet(2939, staticBody(c.type)));
    EXPECT_EQ(r->code(), "SH600000");
    EXPECT_EQ(r->name(), "银行");
    EXPECT_EQ(r->type(), c.type);
    EXPECT_EQ(r->decimal(), 2);
    EXPECT_EQ(r->sellVolUnit(), 100);
    // The close as received stays 1000 for every type, even where closeprice() answers with the
    // settlement.
    EXPECT_EQ(r->receivedCloseprice(), 1000);
    EXPECT_EQ(r->upStopPrice(), 1100);
    EXPECT_EQ(r->downStopPrice(), 900);
    EXPECT_EQ(r->yposition(), c.yposition);
    EXPECT_EQ(r->ysettlement(), c.ysettlement);
    EXPECT_EQ(r->circulatedCapital(), c.circulated);
    EXPECT_EQ(r->totalCapital(), c.total);
    EXPECT_EQ(r->closeprice(), c.reference);
    EXPECT_EQ(r->securitiesMargin(), 1);
    EXPECT_EQ(r->eachNumber(), 100);
    EXPECT_EQ(r->extendType(), 3);
  }
}

// ---- 2940 ----

// A dynamic quote of `kind` with `levels` records whose prices fall by 1 from 2000.
Bytes dynamicBody(int kind, int count, int records) {
  // count is what the body announces and records what it contains. They are separate so that a
  // negative count can be sent with no records behind it.
  W w;
  w.i8(kind);
  for (int i = 1; i <= 9; ++i) w.i32(i * 10);
  // The last of the three futures words is negative to show that it is read as signed, unlike the
  // volume ratio that follows.
  if (kind == 1) w.i32(101).i32(102).i32(-103);
  w.i16(0xFFFF);  // volume ratio, unsigned
  w.i16(count);
  for (int i = 0; i < records; ++i) w.i32(2000 - i).i32(i + 1);
  return w.b;
}

std::vector<int32_t> pricesOf(const YRKBuySellInfoList& side) {
  std::vector<int32_t> out;
  for (const auto& level : side) out.push_back(level->price());
  return out;
}

// Prices falling by 1 with both ends included: run(2000, 1996) gives 2000, 1999, 1998, 1997, 1996.
// It matches the way dynamicBody numbers its levels.
std::vector<int32_t> run(int32_t first, int32_t last) {
  std::vector<int32_t> out;
  for (int32_t p = first; p >= last; --p) out.push_back(p);
  return out;
}

TEST(MRDPackageData2940, QuoteFieldsWithAndWithoutFuturesBlock) {
  auto plain = parse<MRDPackageData2940>(packet(2940, dynamicBody(0, 0, 0)));
  EXPECT_EQ(plain->newprice(), 10);
  EXPECT_EQ(plain->lowprice(), 40);
  EXPECT_EQ(plain->aveprice(), 90);
  EXPECT_EQ(plain->voluemratio(), 65535);  // follows the average price directly
  EXPECT_EQ(plain->settlement(), 0);
  EXPECT_EQ(plain->position(), 0);
  EXPECT_EQ(plain->incposition(), 0);

  auto futures = parse<MRDPackageData2940>(packet(2940, dynamicBody(1, 0, 0)));
  EXPECT_EQ(futures->settlement(), 101);
  EXPECT_EQ(futures->position(), 102);
  EXPECT_EQ(futures->incposition(), -103);
  // The ratio comes after the futures block, so it is right only if exactly three words were
  // consumed before it.
  EXPECT_EQ(futures->voluemratio(), 65535);
}

TEST(MRDPackageData2940, LevelsSplitIntoAsksThenBids) {
  struct Case {
    const char* what;
    int count;
    std::vector<int32_t> sells, buys;
  };
  // The ask count is the announced count halved and rounded down, so 3 gives one ask and two bids.
  // With 30 announced, 15 asks take prices 2000 to 1986, and the 5 records left of the twenty read
  // are the bids 1985 to 1981.
  const Case cases[] = {
      {"empty book", 0, {}, {}},
      {"negative count", -4, {}, {}},
      {"odd count: one ask, two bids", 3, {2000}, {1999, 1998}},
      {"five levels a side", 10, run(2000, 1996), run(1995, 1991)},
      {"ten levels a side", 20, run(2000, 1991), run(1990, 1981)},
      // A deeper book reads its first twenty records and still splits at half its count, like
      // every order book.
      {"fifteen levels a side", 30, run(2000, 1986), run(1985, 1981)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A negative count is announced as it is, but writes no records.
    auto r = parse<MRDPackageData2940>(packet(2940, dynamicBody(0, c.count, std::max(c.count, 0))));
    EXPECT_EQ(pricesOf(r->sellData()), c.sells);
    EXPECT_EQ(pricesOf(r->buyData()), c.buys);
  }
}

// ---- 2204, 2206, 2207, 2600, 2602, 2913 ----

TEST(MRDPackageData2204, LevelsInOrderAndNoneWhenEmpty) {
  auto r = parse<MRDPackageData2204>(packet(2204, W().i32(1234).i16(2).i32(1240).i32(5).i32(1230).i32(7).b));
  EXPECT_EQ(r->lastclose(), 1234);
  ASSERT_TRUE(r->listData());
  ASSERT_EQ(r->listData()->size(), 2u);
  EXPECT_EQ((*r->listData())[1]->price(), 1230);
  EXPECT_EQ((*r->listData())[1]->volume(), 7);

  // Without levels the parse still succeeds and keeps the last close, but listData() is null
  // rather than an empty list, so callers must test it before use.
  for (int count : {0, -1}) {
    auto empty = parse<MRDPackageData2204>(packet(2204, W().i32(9).i16(count).b));
    EXPECT_EQ(empty->lastclose(), 9);
    EXPECT_FALSE(empty->listData());
  }
}

TEST(MRDPackageData2206, CountsWidenedSigned) {
  // The three counts are 16-bit on the wire. The middle one, -2, must stay -2 when widened and not
  // turn into 65534.
  auto r = parse<MRDPackageData2206>(packet(2206, W().i16(700).i16(-2).i16(300).i32(11).i32(12).i32(13).i32(14).b));
  EXPECT_EQ(r->riseCount(), 700);
  EXPECT_EQ(r->unChangeCount(), -2);
  EXPECT_EQ(r->fallCount(), 300);
  EXPECT_EQ(r->avePrice(), 11);
  EXPECT_EQ(r->weightedAvePrice(), 12);
  EXPECT_EQ(r->circulation(), 13);
  EXPECT_EQ(r->totalCirculation(), 14);
}

TEST(MRDPackageData2207, RowsAndCountRules) {
  // Each row is a name, a byte of decimals and three 32-bit words. Names of several bytes per
  // character check that the next row is found by encoded length.
  auto r = parse<MRDPackageData2207>(
      packet(2207, W().i16(2).str("上证").i8(2).i32(3000).i32(2990).i32(77).str("深证").i8(3).i32(1).i32(2).i32(3).b));
  const auto rows = r->indexes();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->name(), "上证");
  EXPECT_EQ(rows[0]->decimal(), 2);
  EXPECT_EQ(rows[0]->newprice(), 3000);
  EXPECT_EQ(rows[0]->lastclose(), 2990);
  EXPECT_EQ(rows[1]->name(), "深证");
  // The rows carry no code, so this field stays empty.
  EXPECT_TRUE(rows[1]->code().empty());

  // Count 0 leaves what was there; a negative count empties the list.
  EXPECT_EQ(r->parseFromData(packet(2207, W().i16(0).b), 7), 1u);
  EXPECT_EQ(r->indexes().size(), 2u);
  // The same reply object is parsed again on purpose. The count of 0 has to be tried first, while
  // there are still two rows to keep, because this call empties the list.
  EXPECT_EQ(r->parseFromData(packet(2207, W().i16(-1).b), 7), 1u);
  EXPECT_TRUE(r->resultData().items().empty());
}

TEST(MRDPackageData2600, TextAndLink) {
  auto r = parse<MRDPackageData2600>(packet(2600, W().i32(42).str("公告").str("http://127.0.0.1/x").b));
  EXPECT_EQ(r->nextId(), 42);
  EXPECT_EQ(r->content(), "公告");
  EXPECT_EQ(r->infoUrl(), "http://127.0.0.1/x");
}

TEST(MRDPackageData2602, TextsWithUnsignedCount) {
  // The three 16-bit words are the info count, the start id and the number of texts that follow.
  // The info count of 9 is independent of the 2 texts sent, and an empty text still counts as an
  // entry.
  auto r = parse<MRDPackageData2602>(packet(2602, W().i16(9).i16(3).i16(2).str("a").str("").b));
  EXPECT_EQ(r->infoCount(), 9);
  EXPECT_EQ(r->startId(), 3);
  EXPECT_EQ(r->infoList(), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(parse<MRDPackageData2602>(packet(2602, W().i16(0).i16(0).i16(0).b))->infoList().empty());
}

TEST(MRDPackageData2913, InfoLines) {
  // The type byte is signed, so 0xFF on the wire reads as -1.
  auto r = parse<MRDPackageData2913>(packet(2913, W().i16(2).i8(-1).str("x").i8(4).str("y").b));
  ASSERT_EQ(r->infoList().size(), 2u);
  EXPECT_EQ(r->infoList()[0]->infoType(), -1);
  EXPECT_EQ(r->infoList()[1]->content(), "y");
}

// ---- 2942 ----

TEST(MRDPackageData2942, PlainRecordsFollowTheKind) {
  // Ten words in all, 40 bytes: two records of five words for kind 1, or two of four words with
  // two words left over for kind 0.
  W records;
  records.i32(930).i32(1000).i32(50).i32(999).i32(7);
  records.i32(931).i32(1001).i32(60).i32(1000).i32(8);
  struct Case {
    int kind;
    int count;
    std::vector<YRKStkMinLineItem> want;
  };
  auto minute = [](int32_t t, int32_t p, int32_t v, int32_t a, int32_t h) {
    YRKStkMinLineItem m;
    m.setTime(t), m.setPrice(p), m.setTotalVol(v), m.setAve(a), m.setHoldVol(h);
    return m;
  };
  // In the second case the record after the first four words starts at the 7, so it reads time 7,
  // price 931, volume 1001 and average 60. The remaining 1000 and 8 are ignored.
  const Case cases[] = {
      // 20-byte records with the open interest.
      {1, 2, {minute(930, 1000, 50, 999, 7), minute(931, 1001, 60, 1000, 8)}},
      // The same bytes as 16-byte records: the open interest is read as the next time.
      {0, 2, {minute(930, 1000, 50, 999, 0), minute(7, 931, 1001, 60, 0)}},
      {0, 0, {}},
      {1, -3, {}},
  };
  for (const Case& c : cases) {
    // Gives each case its own number: 102, 2, 0 and 97.
    SCOPED_TRACE(c.kind * 100 + c.count);
    W body;
    body.i8(c.kind).i8(4).i8(5).i16(12).i16(c.count);
    // All 40 bytes are appended in every case, so a count of 0 or -3 must yield no rows even
    // though record data follows.
    body.b.insert(body.b.end(), records.b.begin(), records.b.end());
    auto r = parse<MRDPackageData2942>(packet(2942, body.b));
    EXPECT_EQ(r->totalNum(), 0);  // only a compressed reply gives the day's length
    EXPECT_EQ(r->infoBombCount(), 4);
    EXPECT_EQ(r->starVal(), 5);
    EXPECT_EQ(r->pos(), 12);
    EXPECT_EQ(r->minuteLineInfo(), c.want);
  }
}

TEST(MRDPackageData2942, CompressedDayExpandsWithTimesAndDayLength) {
  const std::vector<std::pair<int16_t, int16_t>> aShare = {{930, 1130}, {1300, 1500}};
  std::mt19937 rng(7);
  for (bool hold : {false, true}) {
    SCOPED_TRACE(hold);
    // The series has two parts, and the reply must list the compressed minutes first and the plain
    // ones after them, as one continuous run.
    const test::MinuteSeries s = test::makeMinuteSeries(rng, aShare, 40, 3, hold);
    auto r = parse<MRDPackageData2942>(test::encodeMinLine(s));
    // Both sessions last 120 minutes, and the opening point adds one: 120 + 120 + 1 = 241. The
    // number describes the full day and not the records sent.
    EXPECT_EQ(r->totalNum(), 241);
    EXPECT_EQ(r->infoBombCount(), static_cast<int8_t>(s.infoBomb));
    EXPECT_EQ(r->starVal(), static_cast<int8_t>(s.star));
    EXPECT_EQ(r->pos(), static_cast<int16_t>(s.pos));
    std::vector<test::Minute> want = s.compressed;
    want.insert(want.end(), s.plain.begin(), s.plain.end());
    // Times are computed from the sessions over the joined list, so the plain minutes must carry
    // on where the compressed ones stop.
    const std::vector<int32_t> times = test::expectedMinuteTimes(aShare, want.size(), 1);
    // Sizes are asserted because the loop indexes the reply, the expected minutes and the times
    // together.
    ASSERT_EQ(r->minuteLineInfo().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      const YRKStkMinLineItem& got = r->minuteLineInfo()[i];
      EXPECT_EQ(got.time(), times[i]);
      EXPECT_EQ(got.price(), want[i].price);
      EXPECT_EQ(got.totalVol(), want[i].totalVol);
      EXPECT_EQ(got.ave(), want[i].ave);
      EXPECT_EQ(got.holdVol(), hold ? want[i].holdVol : 0);
    }
  }
}

TEST(MRDPackageData2942, UnexpandableBodyIsRefused) {
  const std::vector<std::pair<int16_t, int16_t>> aShare = {{930, 1130}, {1300, 1500}};
  std::mt19937 rng(8);
  Bytes p = test::encodeMinLine(test::makeMinuteSeries(rng, aShare, 30, 0, false));
  p.resize(p.size() - 4);  // bits cut short
  // Bytes 5 and 6 hold the body length, low byte first. They are rewritten to fit the shortened
  // packet, so that the refusal comes from the missing bits and not from a length that disagrees.
  // With 300 bytes left the body is 293, 0x0125, stored as 0x25 and 0x01. This relies on the
  // 7-byte header.
  p[5] = static_cast<uint8_t>((p.size() - 7) & 0xFF);
  p[6] = static_cast<uint8_t>((p.size() - 7) >> 8);
  // The expected return is 0, and a refused parse must leave no minutes behind, not even those
  // before the cut.
  auto r = parse<MRDPackageData2942>(p, 0);
  EXPECT_TRUE(r->minuteLineInfo().empty());
}

// ---- 2944 ----

// The value of an expandable integer word: the low 30 bits shifted by 4 x the top two bits.
int64_t expandWord(int32_t word) {
  // Converted to unsigned first, so that the top two bits shift down as 0 to 3 without sign
  // extension. For 0x80000005 they are 2, giving 5 << 8 = 1280. The result is 64-bit because 30
  // bits shifted by up to 12 need 42.
  const uint32_t u = static_cast<uint32_t>(word);
  return static_cast<int64_t>(u & 0x3FFFFFFFu) << (4 * (u >> 30));
}

TEST(MRDPackageData2944, PlainBarsRepairMissingPricesAndKeepReceivedOnes) {
  struct Case {
    const char* what;
    int32_t open, high, low, close;
    int32_t wantOpen, wantHigh, wantLow;
  };
  // A price below 1 counts as missing. The open is repaired first, from the close; a missing high
  // then becomes the larger of open and close, and a missing low the smaller. With open 1100 and
  // close 1000 that gives 1100 and 1000. With open and high missing and close 1000, the open
  // becomes 1000 and then the high does too.
  const Case cases[] = {
      {"all missing", 0, 0, 0, 1234, 1234, 1234, 1234},
      {"open and high missing", 0, 0, 900, 1000, 1000, 1000, 900},
      {"high and low from open and close", 1100, 0, 0, 1000, 1100, 1100, 1000},
      {"negative counts as missing", -5, 1200, 800, 1000, 1000, 1200, 800},
      {"complete bar untouched", 1000, 1200, 800, 1100, 1000, 1200, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Flag 1 adds a ninth word, the open interest, to each bar. Both record lengths run through
    // the same price repairs.
    for (int flag : {0, 1}) {
      W body;
      body.i8(flag).i16(1).i32(20240105).i32(c.open).i32(c.high).i32(c.low).i32(c.close);
      body.i32(static_cast<int32_t>(0x80000005u)).i32(66);
      if (flag) body.i32(4321);
      auto r = parse<MRDPackageData2944>(packet(2944, body.b));
      ASSERT_EQ(r->klines().size(), 1u);
      const YRKKLineItem& bar = r->klines()[0];
      EXPECT_EQ(bar.time(), 20240105);
      EXPECT_EQ(bar.openprice(), c.wantOpen);
      EXPECT_EQ(bar.highprice(), c.wantHigh);
      EXPECT_EQ(bar.lowprice(), c.wantLow);
      EXPECT_EQ(bar.closeprice(), c.close);
      EXPECT_EQ(bar.vol(), 1280);  // 5 << 8
      EXPECT_EQ(bar.amount(), 66);
      EXPECT_EQ(bar.holdVol(), flag ? 4321 : 0);
      // The kept originals are the repaired prices as the reply hands them on.
      EXPECT_EQ(bar.oopenprice(), c.wantOpen);
      EXPECT_EQ(bar.ohighprice(), c.wantHigh);
      EXPECT_EQ(bar.olowprice(), c.wantLow);
      EXPECT_EQ(bar.ocloseprice(), c.close);
      EXPECT_EQ(bar.ovol(), 1280);
    }
  }
  // No bars at all is a valid reply: the parse returns 1 with an empty list.
  auto none = parse<MRDPackageData2944>(packet(2944, W().i8(0).i16(0).b));
  EXPECT_TRUE(none->klines().empty());
}

TEST(MRDPackageData2944, CompressedBarsOfEveryPeriodMatchTheSeries) {
  std::mt19937 rng(2944);
  // Minute periods carry packed times, day and longer periods dates.
  for (uint8_t kind : {1, 2, 3, 4, 5, 7, 8, 9}) {
    for (bool hold : {false, true}) {
      SCOPED_TRACE(std::to_string(kind) + (hold ? " with open interest" : ""));
      // The generator is shared by all rounds, so each period and each open-interest setting gets
      // different bars, yet a run can be repeated from the seed.
      const test::KLineSeries s = test::makeKLineSeries(rng, kind, 120, hold);
      auto r = parse<MRDPackageData2944>(test::encodeKLine(s));
      ASSERT_EQ(r->klines().size(), s.bars.size());
      for (size_t i = 0; i < s.bars.size(); ++i) {
        const test::Bar& b = s.bars[i];
        const YRKKLineItem& got = r->klines()[i];
        // The expected open is repaired before the high and low, because their replacements are
        // built from the repaired value and not from the one in the series.
        const int32_t open = b.open < 1 ? b.close : b.open;
        EXPECT_EQ(got.time(), b.time);
        EXPECT_EQ(got.openprice(), open);
        EXPECT_EQ(got.highprice(), b.high < 1 ? std::max(open, b.close) : b.high);
        EXPECT_EQ(got.lowprice(), b.low < 1 ? std::min(open, b.close) : b.low);
        EXPECT_EQ(got.closeprice(), b.close);
        // The series holds the volume as the packed word, while the reply gives the expanded
        // number, so the word is expanded before comparing.
        EXPECT_EQ(got.vol(), expandWord(b.vol));
        EXPECT_EQ(got.amount(), b.amount);
        EXPECT_EQ(got.holdVol(), hold ? b.holdVol : 0);
      }
    }
  }
}

TEST(MRDPackageData2944, LongHistoryWithTheLongHeader) {
  std::mt19937 rng(9);
  // The other 2944 fixtures are small; this one is large enough to run past what a short packet
  // can carry, so the header length has to come from the packet itself.
  const test::KLineSeries s = test::makeKLineSeries(rng, 7, 12000, true);
  const Bytes p = test::encodeKLine(s);
  auto r = parse<MRDPackageData2944>(p);
  ASSERT_EQ(r->klines().size(), 12000u);
  // The last bar is compared because a slip in position or count anywhere before it would show up
  // there.
  EXPECT_EQ(r->klines().back().time(), s.bars.back().time);
  EXPECT_EQ(r->klines().back().amount(), s.bars.back().amount);
}

// ---- every class: bodies cut short ----

// A cut book keeps its head and the whole levels before the cut, split by the announced count;
// a bar cut inside is not listed.
TEST(QuoteReplies, CutShortRepliesKeepWholeRecordsOnly) {
  // Six levels of 8 bytes each; cutting 3 bytes damages the last one and leaves five whole.
  Bytes p = packet(2940, dynamicBody(0, 6, 6));
  p.resize(p.size() - 3);
  auto quote = parse<MRDPackageData2940>(p, 1);
  EXPECT_NE(quote->newprice(), 0);
  // The split still follows the announced 6, so the first 3 levels are asks and the 2 others left
  // are bids. The parse returns 1, so a short book is not reported as a failure.
  EXPECT_EQ(quote->sellData().size(), 3u);
  EXPECT_EQ(quote->buyData().size(), 2u);

  // The first bar is whole (28 bytes), the second is not.
  Bytes k = packet(2944, W().i8(0).i16(2).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).b);
  // Two bars are announced but eight words sent: seven make up the first bar, and the single word
  // left over must not become a second.
  auto bars = parse<MRDPackageData2944>(k, 1);
  ASSERT_EQ(bars->klines().size(), 1u);
  // The bars are also offered as record objects through resultData(), and both views must drop the
  // cut bar. The close is the fifth word of the bar, hence 5.
  ASSERT_EQ(bars->resultData().items().size(), 1u);
  EXPECT_EQ(bars->resultData().items()[0].objectAs<YRKKLineItemRecord>()->record().closeprice(), 5);
}

TEST(QuoteReplies, RegisteredByTypeName) {
  fnd::ClassRegistry registry;
  registerQuoteReplyClasses(registry);
  // The type numbers must match the registered names exactly, since a reply class is looked up by
  // the text "MRDPackageData" plus its number.
  for (int type : {2939, 2940, 2204, 2206, 2207, 2600, 2602, 2913, 2942, 2944}) {
    SCOPED_TRACE(type);
    auto object = registry.create("MRDPackageData" + std::to_string(type));
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(object);
    ASSERT_TRUE(reply);
    // The object's own className() has to agree with the name it was created under.
    EXPECT_EQ(std::string(reply->className()), "MRDPackageData" + std::to_string(type));
    // The registry must know the base class too, not just the C++ inheritance that the cast above
    // has checked.
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), "YRKMarketResponseDataBase"));
  }
}

}  // namespace QuoteReplies_test
