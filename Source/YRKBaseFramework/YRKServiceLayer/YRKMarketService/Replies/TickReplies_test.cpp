// Tick and trade-detail requests and replies (2941, 2970, 2971) against hand-made bytes.
#include "MRDPackageData2941.h"
#include "MarketValueRecord.h"
#include "MRDPackageData2970.h"
#include "MRDPackageData2971.h"
#include "YRKMarketDataInterface+Ticks.h"
#include "YRKTickReplyClasses.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace TickReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace T = yrk::YRKMarketDataInterfaceTicks;

using yrk::test::W;
using yrk::test::packet;

// Bit 31 of a tick's price word marks an outer deal and the low 31 bits hold the price, so kOuter
// | 1234 reads back as price 1234 with isOuterPan() true. The constant is 64 bits wide because the
// value does not fit int32_t.
constexpr int64_t kOuter = 0x80000000LL;

// ---- requests ----

TEST(TickRequests, RecordsCarryTypeBodyAndTags) {
  // "SH1", beginPos -1, reqNum -21: the "latest ticks" form the pages send.
  const Bytes latest = {3, 0, 'S', 'H', '1', 0xFF, 0xFF, 0xFF, 0xFF, 0xEB, 0xFF};
  // Two bytes of text length, the text, four bytes of begin position and two of count, low byte
  // first: 0x01020304 goes out as 04 03 02 01 and 20 as 14 00. In the body above, EB FF is 0xFFEB,
  // which is -21 as a signed 16-bit number.
  const Bytes from = {3, 0, 'S', 'H', '1', 0x04, 0x03, 0x02, 0x01, 0x14, 0x00};
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
  };
  const Case cases[] = {
      {"ticks", T::makeRequestMinuteTradeData("SH1", -1, -21, 2941, 9, true), 2941, latest, true},
      {"minute detail", T::makeRequestMinuteTradeData("SH1", 0x01020304, 20, 2970, 9, false), 2970, from, false},
      {"order detail", T::makeRequestOrderTradeData("SH1", -1, -21, 9, true), 2971, latest, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["ReqTag"].intValue(), 9);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    EXPECT_FALSE(c.record.hasKey("ReqHeaderAttrs"));
    // The four keys read above are the whole record, so an extra key under some other name fails
    // here.
    EXPECT_EQ(c.record.keys().size(), 4u);
  }
}

// ---- classification ----

TEST(MRDPackageData2941, DealNatureFromOpenInterestChange) {
  // The notes in the table follow one sum: M is vol plus the change in open interest, O is half of
  // M, and C is vol minus O. For 100->104 with vol 10, M = 14, O = 7 and C = 3: opening outweighs
  // closing, so an outer deal is a long open and an inner one a short open. For 104->100 closing
  // outweighs and the sides swap: outer is a short close. Equal halves give an exchange, and M = 1
  // still counts as a double close.
  struct Case {
    int32_t prevHold, hold, vol;
    bool outer;
    int32_t incVol;
    int8_t type;
  };
  const Case cases[] = {
      {100, 110, 10, true, 10, kDealTypeDoubleOpen},      // M 20, O 10, C 0
      {110, 100, 10, false, -10, kDealTypeDoubleClose},   // M 0, O 0, C 10
      {110, 101, 10, true, -9, kDealTypeDoubleClose},     // M 1
      {100, 104, 10, true, 4, kDealTypeLongOpen},         // M 14, O 7, C 3
      {100, 104, 10, false, 4, kDealTypeShortOpen},
      {104, 100, 10, true, -4, kDealTypeShortClose},      // M 6, O 3, C 7
      {104, 100, 10, false, -4, kDealTypeLongClose},
      {100, 100, 10, true, 0, kDealTypeLongExchange},     // M 10, O 5, C 5
      {100, 100, 10, false, 0, kDealTypeShortExchange},
      {100, 105, 3, true, 5, kDealTypeNone},              // volume below the change
      {0, 105, 3, true, 0, kDealTypeNone},                // no previous open interest
      {-5, 105, 30, true, 0, kDealTypeNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.prevHold << "->" << c.hold << " vol " << c.vol << " outer " << c.outer);
    // Two ticks: the first only sets the previous open interest.
    Bytes body = W().i8(1).i32(50).i16(2)
                     .i32(93000).i32(1000).i32(1).i32(c.prevHold)
                     .i32(93001).i32((c.outer ? kOuter : 0) | 1001).i32(c.vol).i32(c.hold).b;
    MRDPackageData2941 r;
    ASSERT_EQ(r.parseFromData(packet(2941, body), 7), 1u);
    ASSERT_EQ(r.ticks().size(), 2u);
    // The first tick has no earlier one to compare with, so it gets neither a change nor a nature.
    EXPECT_EQ(r.ticks()[0].dealType(), 0);
    EXPECT_EQ(r.ticks()[0].incVol(), 0);
    // The change is kept even when no nature fits: 100->105 with vol 3 gives incVol 5 and
    // kDealTypeNone. A previous open interest of 0 or -5 counts as unknown and leaves incVol at 0.
    EXPECT_EQ(r.ticks()[1].incVol(), c.incVol);
    EXPECT_EQ(r.ticks()[1].dealType(), c.type);
    EXPECT_EQ(r.ticks()[1].holdVol(), c.hold);
  }
  EXPECT_STREQ(MRDPackageData2941::dealTypeLabel(kDealTypeDoubleOpen), "双开仓");
  EXPECT_STREQ(MRDPackageData2941::dealTypeLabel(kDealTypeShortExchange), "空换手");
  // A code outside the known ones must give an empty string, not a null pointer, which
  // EXPECT_STREQ would tell apart.
  EXPECT_STREQ(MRDPackageData2941::dealTypeLabel(9), "");
}

// INT32_MIN - INT32_MAX is -4294967295, which needs 64-bit arithmetic. Wrapped to 32 bits it would
// be 1, and the volume would wrongly seem large enough to give the deal a nature.
TEST(MRDPackageData2941, ExtremeOpenInterestDoesNotOverflow) {
  YRKStkStrikeDetailItem tick;
  tick.setDealVol(INT32_MAX);
  tick.setHoldVol(INT32_MIN);
  MRDPackageData2941::classifyDeal(tick, INT32_MAX);  // change below -2^32: volume is below it
  EXPECT_EQ(tick.dealType(), kDealTypeNone);
}

// ---- layouts ----

TEST(MRDPackageData2941, TicksNumberedFromPosWithPriceWordSplit) {
  // 2970 is parsed through a 2941 pointer and must read the same layout: with kind 0 a tick is
  // three words, without open interest. The third price, 0x7FFFFFFF, fills all 31 price bits with
  // the outer bit clear, so too narrow a price mask would show.
  for (bool minuteDetail : {false, true}) {
    SCOPED_TRACE(minuteDetail ? "2970" : "2941");
    Bytes body = W().i8(0).i32(1200).i16(3)
                     .i32(93001).i32(kOuter | 1234).i32(5)
                     .i32(93002).i32(1233).i32(7)
                     .i32(93003).i32(0x7FFFFFFF).i32(9).b;
    std::shared_ptr<MRDPackageData2941> r =
        minuteDetail ? std::make_shared<MRDPackageData2970>() : std::make_shared<MRDPackageData2941>();
    ASSERT_EQ(r->parseFromData(packet(minuteDetail ? 2970 : 2941, body), 7), 1u);
    EXPECT_EQ(r->pos(), 1200);
    ASSERT_EQ(r->ticks().size(), 3u);
    const int32_t times[] = {93001, 93002, 93003};
    const int32_t prices[] = {1234, 1233, 0x7FFFFFFF};
    const bool outer[] = {true, false, false};
    for (size_t i = 0; i < 3; ++i) {
      const YRKStkStrikeDetailItem& t = r->ticks()[i];
      EXPECT_EQ(t.pos(), 1200 + static_cast<int32_t>(i));
      EXPECT_EQ(t.time(), times[i]);
      EXPECT_EQ(t.dealPrice(), prices[i]);
      EXPECT_EQ(t.isOuterPan(), outer[i]);
      EXPECT_EQ(t.dealVol(), static_cast<int32_t>(5 + 2 * i));
      // A reply without open interest leaves the futures fields empty.
      EXPECT_EQ(t.holdVol(), 0);
      EXPECT_EQ(t.incVol(), 0);
      EXPECT_EQ(t.dealType(), 0);
    }
    // resultData lists the same ticks as records.
    ASSERT_EQ(r->resultData().items().size(), r->ticks().size());
    EXPECT_EQ(r->resultData().items()[2].objectAs<YRKStkStrikeDetailRecord>()->record().time(), r->ticks()[2].time());
  }
}

// The body starts at pos, with no kind byte before it; a parser that expected one would read every
// later field one byte off. Numbering is plain addition from pos, so -1 gives ticks -1 and 0.
TEST(MRDPackageData2971, ShortLayoutWithoutKindOrOpenInterest) {
  Bytes body = W().i32(-1).i16(2).i32(100000).i32(kOuter | 500).i32(3).i32(100001).i32(499).i32(4).b;
  MRDPackageData2971 r;
  ASSERT_EQ(r.parseFromData(packet(2971, body), 7), 1u);
  EXPECT_EQ(r.pos(), -1);
  ASSERT_EQ(r.ticks().size(), 2u);
  EXPECT_EQ(r.ticks()[0].pos(), -1);
  EXPECT_EQ(r.ticks()[1].pos(), 0);
  EXPECT_TRUE(r.ticks()[0].isOuterPan());
  EXPECT_EQ(r.ticks()[0].dealPrice(), 500);
  EXPECT_EQ(r.ticks()[1].time(), 100001);
  EXPECT_EQ(r.ticks()[1].dealVol(), 4);
  EXPECT_EQ(r.ticks()[1].holdVol(), 0);
}

// The count is a signed 16-bit field and -32768 is its lowest value. A count of 0 or less is an
// empty reply, not a refused one: the result is 1 and pos is still set.
TEST(MRDPackageData2941, EmptyAndNegativeCountsGiveNoTicks) {
  for (int count : {0, -1, -32768}) {
    SCOPED_TRACE(count);
    MRDPackageData2941 r;
    EXPECT_EQ(r.parseFromData(packet(2941, W().i8(1).i32(7).i16(count).b), 7), 1u);
    EXPECT_TRUE(r.ticks().empty());
    EXPECT_EQ(r.pos(), 7);
  }
}

// A reply object reused for a second packet shows only the second one.
TEST(MRDPackageData2941, ReparseReplacesTicks) {
  MRDPackageData2941 r;
  ASSERT_EQ(r.parseFromData(packet(2941, W().i8(0).i32(1).i16(1).i32(1).i32(2).i32(3).b), 7), 1u);
  // The count of 0 makes this strict: a parser that appended without clearing would still hold the
  // first packet's tick.
  ASSERT_EQ(r.parseFromData(packet(2941, W().i8(0).i32(5).i16(0).b), 7), 1u);
  EXPECT_TRUE(r.ticks().empty());
  EXPECT_EQ(r.pos(), 5);
}

// ---- refused packets ----

TEST(TickReplies, RegisteredByTypeNameWithTheirBases) {
  // The registry is local, so a class registered elsewhere in the shared one cannot hide a missing
  // registration.
  fnd::ClassRegistry registry;
  registerTickReplyClasses(registry);
  const std::pair<int, const char*> classes[] = {
      {2941, "MRDNormalDataResult1"}, {2970, "MRDPackageData2941"}, {2971, "MRDPackageData2970"}};
  for (const auto& [type, base] : classes) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), base));
  }
}

}  // namespace TickReplies_test
