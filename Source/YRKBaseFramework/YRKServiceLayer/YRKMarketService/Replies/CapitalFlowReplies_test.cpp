// Level-2 indicator, capital-flow and big-order requests and replies (2918-2920, 2930-2932, 2976,
// 2977) against hand-made bytes.
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2930.h"
#include "MRDPackageData2931.h"
#include "MRDPackageData2932.h"
#include "YRKCapitalFlowReplyClasses.h"
#include "YRKMarketDataInterface+CapitalFlow.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CapitalFlowReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace C = yrk::YRKMarketDataInterfaceCapitalFlow;

using yrk::test::W;
using yrk::test::packet;

// ---- requests ----

TEST(CapitalFlowRequests, RecordsCarryTypeBodyAndTags) {
  // One row is a built record and what it must hold; parse is the flag the builder was given,
  // expected back unchanged.
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
  };
  // Expected body of the three DD requests: the code, then the date in 32 bits and the count in
  // 16. 20240301 would not fit in 16 bits.
  const Bytes series = W().str("SZ1").i32(20240301).i16(60).b;
  // Tag 7 goes into every builder, and two rows pass false so a parse flag fixed at true would
  // show. The values -2 and 0x1234 pin down the sign and byte order of the 16-bit fields.
  const Case cases[] = {
      {"DDX", C::makeRequestLevel2DDXInfo("SZ1", 20240301, 60, 7, true), 2918, series, true},
      {"DDY", C::makeRequestLevel2DDYInfo("SZ1", 20240301, 60, 7, false), 2919, series, false},
      {"DDZ", C::makeRequestLevel2DDZInfo("SZ1", 20240301, 60, 7, true), 2920, series, true},
      {"capital", C::makeRequestCapitalInfo("SZ1", 7, true), 2930, W().str("SZ1").b, true},
      {"stock big orders", C::makeRequestStockBigOrderDetail("SZ1", 0, C::kStockBigOrderPageSize, 2931, 7, true), 2931,
       W().str("SZ1").i16(0).i16(30).b, true},
      {"big orders", C::makeRequestBigOrderDetail(2976, "SZ1", -2, 0x1234, 7, true), 2976,
       W().str("SZ1").i16(-2).i16(0x1234).b, true},
      // The index form writes its count in 32 bits.
      {"index big orders", C::makeRequestIndexBigOrderDetail("SZ1", 5, 0x01020304, 2977, 7, false), 2977,
       W().str("SZ1").i16(5).i32(0x01020304).b, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    // The whole body is compared, so a field that is missing, extra, misplaced or of the wrong
    // width fails here.
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    // The lookups above would not notice an additional key; the exact count does.
    EXPECT_EQ(c.record.keys().size(), 4u);
  }
}

// ---- layouts ----

TEST(MRDPackageData2918, DailyPointsInWireOrderAndDdySharesTheLayout) {
  // Three date and value pairs behind a count. The values cover a negative number, the largest
  // signed 16-bit number and zero.
  const Bytes body = W().i16(3).i32(20240102).i16(-1500).i32(20240103).i16(32767).i32(20240104).i16(0).b;
  for (bool ddy : {false, true}) {
    SCOPED_TRACE(ddy ? "2919" : "2918");
    // Both classes are held through MRDPackageData2918, so the checks below run the same accessors
    // on either one.
    std::shared_ptr<MRDPackageData2918> r =
        ddy ? std::make_shared<MRDPackageData2919>() : std::make_shared<MRDPackageData2918>();
    // The 7 is the header length: parsing starts at that offset in the packet, where the hand-made
    // body begins.
    ASSERT_EQ(r->parseFromData(packet(ddy ? 2919 : 2918, body), 7), 1u);
    const auto points = r->points();
    // ASSERT stops the test on a wrong size, because the loop below indexes three entries.
    ASSERT_EQ(points.size(), 3u);
    ASSERT_EQ(r->resultData().items().size(), 3u);
    const int32_t dates[] = {20240102, 20240103, 20240104};
    const int32_t values[] = {-1500, 32767, 0};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(points[i]->date(), dates[i]);
      EXPECT_EQ(points[i]->val1(), values[i]);
      // This layout has one value per point, so the second value of the shared point type must
      // stay 0.
      EXPECT_EQ(points[i]->val2(), 0);
    }
  }
}

TEST(MRDPackageData2920, SignedTwentyFourBitValueAndSignedWidth) {
  // wire and width are the raw bits as sent; value and widthValue are the same bits read as signed
  // numbers.
  struct Case {
    int wire, width;
    int32_t value, widthValue;
  };
  // 24-bit values with the top bit set lose 0x1000000: 0xFFFFFF becomes -1 and 0x800000 becomes
  // -8388608, while 0x7FFFFF stays 8388607. The single byte follows the same pattern, so 0x80 is
  // 128 - 256 = -128.
  const Case cases[] = {
      {0xFFFFFF, 0x80, -1, -128}, {0x7FFFFF, 0x7F, 8388607, 127}, {0x800000, 0xFF, -8388608, -1},
      {0x0001F4, 12, 500, 12},    {0, 0, 0, 0},
  };
  W w;
  w.i16(static_cast<int>(std::size(cases)));
  // Each point takes 4 + 3 + 1 = 8 bytes. A reader that took the value as 32 bits would lose its
  // place from the second point on, and the rising dates would reveal it.
  for (size_t i = 0; i < std::size(cases); ++i) w.i32(20240301 + static_cast<int>(i)).i24(cases[i].wire).i8(cases[i].width);
  MRDPackageData2920 r;
  ASSERT_EQ(r.parseFromData(packet(2920, w.b), 7), 1u);
  const auto points = r.points();
  ASSERT_EQ(points.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(points[i]->date(), 20240301 + static_cast<int>(i));
    EXPECT_EQ(points[i]->val1(), cases[i].value);
    EXPECT_EQ(points[i]->val2(), cases[i].widthValue);
  }
}

TEST(MRDPackageData2930, FourteenFieldsWithSixteenBitSignedDdx) {
  // 0xFC18 is 64536, which as a signed 16-bit number is 64536 - 65536 = -1000. It is the only
  // 16-bit field among 32-bit ones, so reading it too wide shifts every field behind it.
  const Bytes body = W().i32(101).i32(102).i32(103).i32(104).i16(0xFC18).i32(-106).i32(107).i32(108).i32(109)
                         .i32(110).i32(111).i32(112).i32(113).i32(114).b;
  // Thirteen 32-bit fields and one 16-bit field make 54 bytes; this ties the hand-made body to the
  // length the class declares.
  ASSERT_EQ(body.size(), static_cast<size_t>(MRDPackageData2930::kBodyLength));
  MRDPackageData2930 r;
  ASSERT_EQ(r.parseFromData(packet(2930, body), 7), 1u);
  // The getters are listed in wire order. All expected values differ, so two swapped fields fail
  // at their own index.
  const int32_t got[] = {r.sellcount(), r.sellave(),   r.buycount(),    r.buyave(),   r.ddx(),
                         r.dc(),        r.bigbig_buy(), r.bigbig_sell(), r.big_buy(),  r.big_sell(),
                         r.mid_buy(),   r.mid_sell(),  r.little_buy(),  r.little_sell()};
  const int32_t want[] = {101, 102, 103, 104, -1000, -106, 107, 108, 109, 110, 111, 112, 113, 114};
  for (size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(got[i], want[i]) << "field " << i;
}

// The six shares, then ten bytes of counts that the two layouts read in different orders.
Bytes orderStatBody(bool extended, const std::vector<std::array<int, 3>>& orders) {
  W w;
  // Six 16-bit shares fill offsets 0 to 11, so the counts start at offset 12 in both layouts.
  for (int pct : {1100, 1200, 1300, 2100, 2200, 2300}) w.i16(pct);
  // The extended form has eight counts instead of four, which moves firstRecodeId and the orders
  // back by 8 bytes.
  if (extended)
    for (int n : {31, 32, 33, 34, 35, 36, 37, 38}) w.i16(n);
  else
    for (int n : {31, 32, 33, 34}) w.i16(n);
  // The id is negative to show that it is read as signed. The order count comes from the list, so
  // it agrees with the rows that follow.
  w.i16(-9).i16(static_cast<int>(orders.size()));
  // An order is 7 bytes: trade type in 8 bits, date in 16, volume in 32.
  for (const auto& o : orders) w.i8(o[0]).i16(o[1]).i32(o[2]);
  return w.b;
}

TEST(MRDPackageData2931, FieldsAndBigOrdersNewestFirst) {
  // The rows are sent oldest first, and the last volume is negative to check its sign.
  const std::vector<std::array<int, 3>> wire = {{0, 930, 1000}, {3, 1015, 2000}, {5, 1459, -1}};
  MRDPackageData2931 r;
  ASSERT_EQ(r.parseFromData(packet(2931, orderStatBody(false, wire)), 7), 1u);
  EXPECT_EQ(r.buyMidPct(), 1100);
  EXPECT_EQ(r.buyBigPct(), 1200);
  EXPECT_EQ(r.buySuperBigPct(), 1300);
  EXPECT_EQ(r.sellMidPct(), 2100);
  EXPECT_EQ(r.sellBigPct(), 2200);
  EXPECT_EQ(r.sellSuperBigPct(), 2300);
  // Large counts first in this layout.
  EXPECT_EQ(r.buyBigAmount(), 31);
  EXPECT_EQ(r.sellBigAmount(), 32);
  EXPECT_EQ(r.agencyBuyAmount(), 33);
  EXPECT_EQ(r.agencySellAmount(), 34);
  EXPECT_EQ(r.firstRecodeId(), -9);
  const auto orders = r.orders();
  ASSERT_EQ(orders.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // With three orders, result 0 is compared with wire[2] and result 2 with wire[0].
    const auto& w = wire[2 - i];  // the last one sent comes first
    EXPECT_EQ(orders[i]->tradeType(), w[0]) << i;
    EXPECT_EQ(orders[i]->date(), w[1]) << i;
    EXPECT_EQ(orders[i]->volume(), w[2]) << i;
  }
}

TEST(MRDPackageData2976, InstitutionalCountsComeBeforeLargeOnes) {
  MRDPackageData2976 r;
  ASSERT_EQ(r.parseFromData(packet(2976, orderStatBody(true, {{1, 1300, 7}, {2, 1301, 8}})), 7), 1u);
  EXPECT_EQ(r.sellSuperBigPct(), 2300);
  // The bytes at offset 12 are agencyBuyAmount here, but buyBigAmount in the 2931 layout.
  EXPECT_EQ(r.agencyBuyAmount(), 31);
  EXPECT_EQ(r.agencySellAmount(), 32);
  EXPECT_EQ(r.buyBigAmount(), 33);
  EXPECT_EQ(r.sellBigAmount(), 34);
  EXPECT_EQ(r.buyMidAmount(), 35);
  EXPECT_EQ(r.sellMidAmount(), 36);
  EXPECT_EQ(r.buySmallAmount(), 37);
  EXPECT_EQ(r.sellSmallAmount(), 38);
  EXPECT_EQ(r.firstRecodeId(), -9);
  ASSERT_EQ(r.orders().size(), 2u);
  // Volume 8 was sent second and comes first, so this layout reverses its orders as well.
  EXPECT_EQ(r.orders()[0]->volume(), 8);
  EXPECT_EQ(r.orders()[1]->volume(), 7);

  // A 2931 body read by the 2976 layout: the count at offset 12 lands in agencyBuyAmount.
  MRDPackageData2976 mixed;
  W w;
  for (int n : {1, 2, 3, 4, 5, 6, 31, 32, 33, 34, 40}) w.i16(n);  // 40: the 2931 firstRecodeId
  w.i16(0);  // the 2931 order count; 2976 reads on to its own end
  // The 2976 layout needs 16 words: six shares, eight counts, an id and an order count. The first
  // two zeros here complete the counts, the next two are the id and an order count of 0, and the
  // last two are left over without the packet being refused.
  w.i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);
  ASSERT_EQ(mixed.parseFromData(packet(2976, w.b), 7), 1u);
  EXPECT_EQ(mixed.agencyBuyAmount(), 31);
  EXPECT_EQ(mixed.buyBigAmount(), 33);
  // The fifth count of this layout sits where 2931 keeps its id, hence 40.
  EXPECT_EQ(mixed.buyMidAmount(), 40);
}

TEST(MRDPackageData2932, IndexBigOrdersInWireOrderForBothTypes) {
  // The id 412 and the count 3 come first. Each row then has two strings, an 8-bit type, a 16-bit
  // time and a 32-bit volume, so row lengths vary and a row can only be found by reading the one
  // before it.
  const Bytes body = W().i16(412).i16(3)
                         .str("SH600100").str("江岳银行").i8(2).i16(1030).i32(150000)
                         .str("SZ300500").str("锂源科技").i8(1).i16(1029).i32(-5)
                         .str("").str("").i8(-1).i16(-1).i32(0).b;
  for (bool other : {false, true}) {
    SCOPED_TRACE(other ? "2977" : "2932");
    std::shared_ptr<MRDPackageData2932> r =
        other ? std::make_shared<MRDPackageData2977>() : std::make_shared<MRDPackageData2932>();
    ASSERT_EQ(r->parseFromData(packet(other ? 2977 : 2932, body), 7), 1u);
    EXPECT_EQ(r->firstRecodeId(), 412);
    const auto orders = r->orders();
    ASSERT_EQ(orders.size(), 3u);
    // Unlike the 2931 orders, these are not reversed: the first row sent is the first in the list.
    EXPECT_EQ(orders[0]->stockCode(), "SH600100");
    EXPECT_EQ(orders[0]->stockName(), "江岳银行");
    EXPECT_EQ(orders[0]->tradeType(), 2);
    EXPECT_EQ(orders[0]->time(), 1030);
    EXPECT_EQ(orders[0]->referenceVolume(), 150000);
    EXPECT_EQ(orders[1]->stockCode(), "SZ300500");
    EXPECT_EQ(orders[1]->referenceVolume(), -5);
    EXPECT_EQ(orders[2]->stockName(), "");
    // Type and time are signed too, so all-ones bits come back as -1 rather than 255 or 65535.
    EXPECT_EQ(orders[2]->tradeType(), -1);
    EXPECT_EQ(orders[2]->time(), -1);
  }
}

// ---- counts, refused packets, registration ----

TEST(CapitalFlowReplies, ZeroOrNegativeCountGivesAnEmptyList) {
  // -32768 is the lowest 16-bit count; taken as unsigned it would announce 32768 rows.
  for (int count : {0, -1, -32768}) {
    SCOPED_TRACE(count);
    // Each body ends right after its count. For 2931 that is word 12, behind six shares, four
    // counts and the id; for 2932 it is word 2, behind the id.
    const std::pair<std::shared_ptr<MRDNormalDataResult1>, Bytes> cases[] = {
        {std::make_shared<MRDPackageData2918>(), packet(2918, W().i16(count).b)},
        {std::make_shared<MRDPackageData2920>(), packet(2920, W().i16(count).b)},
        {std::make_shared<MRDPackageData2931>(), packet(2931, W().i16(1).i16(2).i16(3).i16(4).i16(5).i16(6).i16(7)
                                                                .i16(8).i16(9).i16(10).i16(11).i16(count).b)},
        {std::make_shared<MRDPackageData2932>(), packet(2932, W().i16(11).i16(count).b)},
    };
    for (const auto& [r, p] : cases) {
      SCOPED_TRACE(r->className());
      EXPECT_EQ(r->parseFromData(p, 7), 1u);
      // A reply without rows must still hold an array, not a null value.
      EXPECT_TRUE(r->resultData().isArray());
      EXPECT_TRUE(r->resultData().items().empty());
    }
    // Entry 2 is the 2931 reply. Its id, the word 11 just before the count, is kept although no
    // orders follow.
    EXPECT_EQ(std::static_pointer_cast<MRDPackageData2931>(cases[2].first)->firstRecodeId(), 11);
  }
}

TEST(CapitalFlowReplies, RegisteredByTypeNameWithTheirBases) {
  // A registry of its own keeps the result independent of what other tests put into the shared
  // one.
  fnd::ClassRegistry registry;
  registerCapitalFlowReplyClasses(registry);
  // 2919, 2976 and 2977 must report the class whose layout they build on. 2930 is a single record
  // without a list, so it is checked against the general reply base.
  const std::pair<int, const char*> classes[] = {
      {2918, "MRDNormalDataResult1"}, {2919, "MRDPackageData2918"},        {2920, "MRDNormalDataResult1"},
      {2930, "YRKMarketResponseDataBase"}, {2931, "MRDNormalDataResult1"}, {2976, "MRDPackageData2931"},
      {2932, "MRDNormalDataResult1"}, {2977, "MRDPackageData2932"}};
  for (const auto& [type, base] : classes) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    // A class that inherited its parent's name, such as 2919 answering as 2918, would fail here.
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), base));
  }
}

}  // namespace CapitalFlowReplies_test
