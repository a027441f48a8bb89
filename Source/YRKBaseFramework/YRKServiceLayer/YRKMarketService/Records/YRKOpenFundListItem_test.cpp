// Fund, option and graded-fund records and the open-fund replies read from hand-made bodies.
#include "GradingFundItem.h"
#include "MRDPackageData2310.h"
#include "OptionListItem.h"
#include "YRKOpenFundListItem.h"
#include "ReplyTestSupport.h"

#include "CommonFormatFunc.h"
#include "DLCommonFunc.h"
#include "Foundation/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace YRKOpenFundListItem_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

void writeInts(Bytes& b, std::initializer_list<int32_t> values) {
  for (int32_t v : values) DLCommonFunc::writeIntNum(b, v);
}

// The same three integers are read as both reply types, which shows that the reply type passed in,
// and nothing in the bytes, decides whether value is present.
TEST(YRKOpenFundTrendItem, MoneyFundPointsCarryNoValue) {
  Bytes body;
  writeInts(body, {20240102, 10234, 10200});
  int32_t pos = 0;
  auto point = yrk::YRKOpenFundTrendItem::readPoint(body, pos, 2311);
  ASSERT_TRUE(point);
  EXPECT_EQ(pos, 12);
  EXPECT_EQ(point->value(), 10234);
  EXPECT_EQ(point->lastValue(), 10200);

  // Rewinding and reading as 2316 takes 8 of the 12 bytes: the second integer, 10234, which was
  // value before, now lands in lastValue, and 10200 is left unread.
  pos = 0;
  point = yrk::YRKOpenFundTrendItem::readPoint(body, pos, 2316);
  ASSERT_TRUE(point);
  EXPECT_EQ(pos, 8);
  EXPECT_EQ(point->date(), 20240102);
  EXPECT_EQ(point->value(), 0);
  EXPECT_EQ(point->lastValue(), 10234);
}

// Builds a two-row page for the money kind and for another kind, 3, and checks that fields of the
// layout not used stay 0. Distinct small values (11 to 14, 21 to 28) make a swapped read visible.
TEST(YRKOpenFundListItem, FundKindChoosesTheRowLayout) {
  fnd::ScopedVirtualClock clock;
  for (int8_t kind : {5, 3}) {
    SCOPED_TRACE(int(kind));
    const bool money = kind == 5;
    Bytes body;
    DLCommonFunc::writeByte(body, kind);
    // The total of 120 differs from the 2 rows sent, so a reader that took the total as the row
    // count would fail here.
    DLCommonFunc::writeShort(body, 120);
    DLCommonFunc::writeShort(body, 2);
    for (int i = 0; i < 2; ++i) {
      DLCommonFunc::writeString(body, "OF00000" + std::to_string(i));
      DLCommonFunc::writeString(body, "基金" + std::to_string(i));
      DLCommonFunc::writeIntNum(body, 20240105);
      if (money) writeInts(body, {11, 12, 20240104, 13, 14});
      else writeInts(body, {21, 22, 20240104, 23, 24, 25, 26, 27, 28});
    }
    int32_t pos = 0;
    auto page = yrk::YRKOpenFundListItem::readPage(body, pos);
    ASSERT_TRUE(page);
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(page->fundKind, kind);
    EXPECT_EQ(page->total, 120);
    ASSERT_EQ(page->rows.size(), 2u);
    // The second row is the one checked because it reads correctly just when the first was
    // consumed to its last byte.
    const auto& row = *page->rows[1];
    EXPECT_EQ(row.code(), "OF000001");
    EXPECT_EQ(row.date(), 20240105);
    EXPECT_EQ(row.prevDate(), 20240104);
    // readPage took its tick earlier, so this holds while the clock gives the same reading now as
    // it did during parsing.
    EXPECT_DOUBLE_EQ(row.updateTick(), yrk::CommonFormatFunc::getCurTick());
    EXPECT_EQ(row.income10000(), money ? 11 : 0);
    EXPECT_EQ(row.incomeIncRate7(), money ? 12 : 0);
    EXPECT_EQ(row.prevIncome10000(), money ? 13 : 0);
    EXPECT_EQ(row.prevIncomeIncRate7(), money ? 14 : 0);
    EXPECT_EQ(row.value(), money ? 0 : 21);
    EXPECT_EQ(row.lastValue(), money ? 0 : 22);
    EXPECT_EQ(row.prevValue(), money ? 0 : 23);
    EXPECT_EQ(row.prevLastValue(), money ? 0 : 24);
    EXPECT_EQ(row.dayIncRate(), money ? 0 : 25);
    EXPECT_EQ(row.yearIncRate(), money ? 0 : 28);
  }
}

TEST(OptionListItem, MaskZeroHasOnlyCodeAndName) {
  Bytes body;
  DLCommonFunc::writeString(body, "SO10000001");
  DLCommonFunc::writeString(body, "50ETF购3月2500");
  int32_t pos = 0;
  auto row = yrk::OptionListItem::readRow(body, pos, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(row->name(), "50ETF购3月2500");
  EXPECT_EQ(row->bit(), 0);
  EXPECT_EQ(row->lastclose(), 0);
  EXPECT_EQ(row->lastSettlement(), 0);
}

// Sets all 32 mask bits and fills the body from two counters, so each expected value tells its
// place on the wire. A field read at a wrong width or out of order shifts the values after it.
TEST(OptionListItem, EveryMaskedFieldInWireOrder) {
  // Values: 32-bit fields count up from 1001, 8-bit fields from 1 (the one of bit 16 is 0xC8,
  // -56 as a signed byte, kept in the 32-bit internalValueBit).
  Bytes body;
  DLCommonFunc::writeIntNum(body, -1);  // mask: every bit
  // 40000 is above 32767, so the total has to be read as unsigned; as a signed 16-bit number it
  // would be -25536.
  DLCommonFunc::writeUnsignedShort(body, 40000);
  DLCommonFunc::writeShort(body, 1);
  DLCommonFunc::writeString(body, "SO10000002");
  DLCommonFunc::writeString(body, "50ETF沽");
  int32_t next = 1001;
  const auto i32 = [&] { DLCommonFunc::writeIntNum(body, next++); };
  int8_t small = 1;
  const auto i8 = [&] { DLCommonFunc::writeByte(body, small++); };
  i8();                                 // bit
  i8();                                 // type
  DLCommonFunc::writeShort(body, 500);  // unit
  i32();                                // lastclose
  i32();                                // 1 newprice
  i32(), i32(), i32();                  // 2
  i32();                                // 3
  i32();                                // 4
  // Eleven pairs of a 32-bit value and an 8-bit one: bit 5 writes 1008 and 3, bit 15 writes 1018
  // and 13.
  for (int bit = 5; bit <= 15; ++bit) i32(), i8();
  // The 8-bit value is written directly and leaves the counter small untouched, so the pair of bit
  // 17 is 1020 and 14.
  i32(), DLCommonFunc::writeByte(body, static_cast<int8_t>(0xC8));  // 16
  i32(), i8();                                                        // 17
  // Here an 8-bit value comes before the pair: valueType 15, then optionValue 1021 with
  // optionValueBit 16.
  i8(), i32(), i8();                                                  // 18
  for (int bit = 19; bit <= 23; ++bit) i32(), i8();
  i8(), i8();                        // 24, 25
  i32();                             // 26
  i32(), i32(), i32(), i32();        // 27, 28
  i32(), i32(), i32();               // 29-31

  int32_t pos = 0;
  auto page = yrk::OptionListItem::readPage(body, pos);
  ASSERT_TRUE(page);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(page->total, 40000);
  ASSERT_EQ(page->rows.size(), 1u);
  const auto& o = *page->rows[0];
  EXPECT_EQ(o.bit(), 1);
  EXPECT_EQ(o.type(), 2);
  EXPECT_EQ(o.unit(), 500);
  EXPECT_EQ(o.lastclose(), 1001);
  EXPECT_EQ(o.newprice(), 1002);
  EXPECT_EQ(o.openPrice(), 1003);
  EXPECT_EQ(o.lowPrice(), 1005);
  EXPECT_EQ(o.amount(), 1006);
  EXPECT_EQ(o.volume(), 1007);
  EXPECT_EQ(o.americaPrice(), 1008);
  EXPECT_EQ(o.americaBit(), 3);
  EXPECT_EQ(o.timeValue(), 1018);
  EXPECT_EQ(o.timeValueBit(), 13);
  EXPECT_EQ(o.internalValue(), 1019);
  EXPECT_EQ(o.internalValueBit(), -56);
  EXPECT_EQ(o.timeValueCost(), 1020);
  EXPECT_EQ(o.timeValueCostBit(), 14);
  EXPECT_EQ(o.valueType(), 15);
  EXPECT_EQ(o.optionValue(), 1021);
  EXPECT_EQ(o.optionValueBit(), 16);
  EXPECT_EQ(o.riskInterest(), 1026);
  EXPECT_EQ(o.riskInterestBit(), 21);
  EXPECT_EQ(o.optionStep(), 22);
  EXPECT_EQ(o.optionType(), 23);
  EXPECT_EQ(o.executeDay(), 1027);
  EXPECT_EQ(o.buyone(), 1028);
  EXPECT_EQ(o.sellone(), 1029);
  EXPECT_EQ(o.buyvol(), 1030);
  EXPECT_EQ(o.sellvol(), 1031);
  EXPECT_EQ(o.position(), 1032);
  EXPECT_EQ(o.settlement(), 1033);
  EXPECT_EQ(o.lastSettlement(), 1034);
}

// One body is built per reply type from the same template; the table switches the two extra texts
// on or off and sets the number and place of the numeric fields.
TEST(GradingFundItem, EachListHasItsLayout) {
  // The rows built below carry no type, so 11 has to come from construction and is expected again
  // after parsing.
  EXPECT_EQ(yrk::GradingFundItem().type(), 11);
  struct Case {
    int16_t reply;
    bool tracking, base;
    int ints;           // 32-bit values after decimal, indexChange aside
    int indexChangeAt;  // index among those after which indexChange comes; -1: none
  };
  for (const Case& c : std::vector<Case>{{2991, true, true, 17, 10}, {2992, false, true, 13, -1},
                                         {2993, true, false, 13, 8}}) {
    SCOPED_TRACE(c.reply);
    Bytes body;
    DLCommonFunc::writeShort(body, 9);
    DLCommonFunc::writeShort(body, 1);
    DLCommonFunc::writeString(body, "SZ150001");
    DLCommonFunc::writeString(body, "分级B");
    if (c.tracking) DLCommonFunc::writeString(body, "SZ399001");
    if (c.base) DLCommonFunc::writeString(body, "SZ161812");
    DLCommonFunc::writeByte(body, 3);
    // The value at index i is 100 + i, so an expected number gives its place: volume 106 is the
    // seventh 32-bit value in each layout.
    for (int i = 0; i < c.ints; ++i) {
      DLCommonFunc::writeIntNum(body, 100 + i);
      // This 16-bit value sits between 32-bit ones; skipping it or reading it as 32 bits would
      // misalign the values after it. The negative number also checks that the sign is kept.
      if (i == c.indexChangeAt) DLCommonFunc::writeShort(body, -321);
    }
    int32_t pos = 0;
    auto page = yrk::GradingFundItem::readPage(body, pos, c.reply);
    ASSERT_TRUE(page);
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    ASSERT_EQ(page->rows.size(), 1u);
    const auto& g = *page->rows[0];
    EXPECT_EQ(g.type(), 11);
    EXPECT_EQ(g.trackingIndex(), c.tracking ? "SZ399001" : "");
    EXPECT_EQ(g.baseCode(), c.base ? "SZ161812" : "");
    EXPECT_EQ(g.decimal(), 3);
    EXPECT_EQ(g.lastclose(), 100);
    EXPECT_EQ(g.newprice(), 102);
    EXPECT_EQ(g.volume(), 106);
    EXPECT_EQ(g.indexChange(), c.indexChangeAt < 0 ? 0 : -321);
    // The last two 32-bit fields of every layout.
    switch (c.reply) {
      case 2991:
        // 110 and 111 are the values just before and just after indexChange, and 116 is the last
        // one sent (index 16 of 17).
        EXPECT_EQ(g.beginLever(), 110);
        EXPECT_EQ(g.baseNet(), 111);
        EXPECT_EQ(g.volumeRatio(), 116);
        break;
      case 2992:
        EXPECT_EQ(g.premium(), 107);
        EXPECT_EQ(g.impliedIncome(), 111);
        EXPECT_EQ(g.agreedIncome(), 112);
        break;
      default:
        // Here indexChange follows index 8, so premium 108 and turnover 109 lie on either side of
        // it; 112 is the last of 13 values.
        EXPECT_EQ(g.premium(), 108);
        EXPECT_EQ(g.turnover(), 109);
        EXPECT_EQ(g.redemptionIncome(), 112);
        break;
    }
  }
}

// ---- the open-fund replies ----

Bytes packet(const Bytes& body) { return yrk::test::packet(2310, body); }

// packet passes the same 2310 for each body, so the class created in each block, not that number,
// selects how the body is read. Each block has its own body and reply, so nothing carries over.
TEST(MRDPackageData2310, OpenFundRepliesParseTheirBodies) {
  {
    Bytes body;
    DLCommonFunc::writeString(body, "OF110022");
    DLCommonFunc::writeString(body, "易方达消费");
    DLCommonFunc::writeByte(body, 7);
    DLCommonFunc::writeByte(body, 4);
    yrk::MRDPackageData2310 reply;
    EXPECT_EQ(reply.parseFromData(packet(body), 7), 1u);
    EXPECT_EQ(reply.code(), "OF110022");
    EXPECT_EQ(reply.name(), "易方达消费");
    EXPECT_EQ(reply.type(), 7);
    EXPECT_EQ(reply.decimal(), 4);
  }
  {
    Bytes body;
    DLCommonFunc::writeShort(body, 0);
    yrk::MRDPackageData2315 reply;
    EXPECT_EQ(reply.parseFromData(packet(body), 7), 1u);
    EXPECT_EQ(reply.basicInfo(), "");
  }
  {
    Bytes body;
    DLCommonFunc::writeShort(body, 2);
    // Two points of 8 bytes, date and lastValue each; in the 12-byte layout of 2311 these 16 bytes
    // would hold one point and part of a second.
    writeInts(body, {20240102, 10100, 20240103, 10200});
    yrk::MRDPackageData2316 reply;
    EXPECT_EQ(reply.parseFromData(packet(body), 7), 1u);
    ASSERT_EQ(reply.rows().size(), 2u);
    EXPECT_EQ(reply.rows()[1]->date(), 20240103);
    EXPECT_EQ(reply.rows()[1]->lastValue(), 10200);
  }
  {
    Bytes body;
    DLCommonFunc::writeShort(body, 1);
    DLCommonFunc::writeString(body, "SH600519");
    DLCommonFunc::writeString(body, "贵州茅台");
    writeInts(body, {100, 120, 850, 3});
    yrk::MRDPackageData2312 reply;
    EXPECT_EQ(reply.parseFromData(packet(body), 7), 1u);
    ASSERT_EQ(reply.rows().size(), 1u);
    EXPECT_EQ(reply.rows()[0]->shares(), 120);
    EXPECT_EQ(reply.rows()[0]->fundstock(), 3);
  }
  {
    // A negative count is an empty list.
    Bytes body;
    DLCommonFunc::writeShort(body, -1);
    yrk::MRDPackageData2314 reply;
    EXPECT_EQ(reply.parseFromData(packet(body), 7), 1u);
    EXPECT_TRUE(reply.rows().empty());
  }
}

// Short bodies are taken: missing fields read as 0 and a list keeps its whole rows only.
TEST(MRDPackageData2310, BodyCutShortIsTakenWithWholeRowsOnly) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<yrk::YRKMarketResponseDataBase>()> make;
    Bytes body;
    size_t rows;
  };
  Bytes trend;
  DLCommonFunc::writeShort(trend, 2);
  writeInts(trend, {20240102, 1, 2, 20240103, 3});  // the second point lacks lastValue
  Bytes shares;
  DLCommonFunc::writeShort(shares, 1);
  // Three of the four numbers of a row: redemptionNum is missing, so the one announced row is
  // dropped and 0 remain.
  writeInts(shares, {20240102, 1, 2});
  Bytes basic;
  DLCommonFunc::writeString(basic, "OF110022");
  Bytes text;
  DLCommonFunc::writeShort(text, 10);
  text.push_back('a');
  // These replies keep the rows read before the cut, whereas YRKOpenFundListItem::readPage gives
  // up the whole page when one row is short.
  for (const Case& c : std::vector<Case>{
           {"2311 second point short", [] { return std::make_shared<yrk::MRDPackageData2311>(); }, trend, 1},
           {"2313 row short", [] { return std::make_shared<yrk::MRDPackageData2313>(); }, shares, 0},
           {"2310 without type and decimal", [] { return std::make_shared<yrk::MRDPackageData2310>(); }, basic, 0},
           {"2315 text short", [] { return std::make_shared<yrk::MRDPackageData2315>(); }, text, 0},
           {"2311 no count", [] { return std::make_shared<yrk::MRDPackageData2311>(); }, Bytes{}, 0}}) {
    auto reply = c.make();
    // A short body still returns 1, the same result as the complete bodies above.
    EXPECT_EQ(reply->parseFromData(packet(c.body), 7), 1u) << c.what;
    // A reply that is not an MRDNormalDataResult1 gives null here, and the rows value of its case
    // is then not compared.
    if (auto list = std::dynamic_pointer_cast<yrk::MRDNormalDataResult1>(reply)) {
      EXPECT_EQ(list->resultData().count(), c.rows) << c.what;
    }
  }
}

}  // namespace YRKOpenFundListItem_test
