// Fund requests and replies (2310-2316, 2331, 2991-2994) against hand-made bytes.
#include "MRDPackageData2310.h"
#include "MRDPackageData2331.h"
#include "MRDPackageData2991.h"
#include "MRDPackageData2994.h"
#include "YRKFundsReplyClasses.h"
#include "YRKMarketDataInterface+Funds.h"
#include "ReplyTestSupport.h"

#include "CommonFormatFunc.h"
#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace FundsReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace Funds = yrk::YRKMarketDataInterfaceFunds;

using yrk::test::W;
using yrk::test::packet;

// ---- requests ----

TEST(FundsRequests, RecordsCarryTypeBodyAndTags) {
  // A string is its length in two bytes, low byte first, followed by its characters: 8, 0, then
  // eight letters and digits.
  const Bytes code = {8, 0, 'O', 'F', '0', '0', '0', '1', '0', '0'};
  // list argument 0, pos 40, num 20, sort field 2, sort type 1, fund kind 5
  const Bytes list = {0, 0, 40, 0, 20, 0, 2, 1, 5};
  // sort field 4, sort type 0, begin 0x0102, count 30
  const Bytes graded = {4, 0, 0x02, 0x01, 30, 0};
  // Same pattern as the capital-flow request table: a built record with the type, body and parse
  // flag it must carry.
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
  };
  // Eight requests send only the fund code and three send the same sort and range fields, so
  // within each group the type alone tells the server what is wanted. The begin value 0x0102 must
  // go out as 02 01.
  const Case cases[] = {
      {"basic", Funds::makeRequestOpenFundBasicInfo("OF000100", 7, true), 2310, code, true},
      {"trend", Funds::makeRequestOpenFundTrendInfo("OF000100", 7, false), 2311, code, false},
      {"holdings", Funds::makeRequestOpenFundShareholdingList("OF000100", 7, true), 2312, code, true},
      {"shares", Funds::makeRequestOpenFundSharesList("OF000100", 7, true), 2313, code, true},
      {"holders", Funds::makeRequestOpenFundHolderStructureList("OF000100", 7, true), 2314, code, true},
      {"description", Funds::makeRequestOpenFundBasicDescription("OF000100", 7, true), 2315, code, true},
      {"money trend", Funds::makeRequestOpenMoneyFundTrendInfo("OF000100", 7, true), 2316, code, true},
      {"extend", Funds::makeRequestFundExtendData("OF000100", 7, true), 2994, code, true},
      {"open list", Funds::makeRequestOpenFundList(0, 40, 20, 2, 1, 5, 7, true), 2331, list, true},
      {"B list", Funds::makeRequestBFundList(4, 0, 0x0102, 30, 7, true), 2991, graded, true},
      {"A list", Funds::makeRequestAFundList(4, 0, 0x0102, 30, 7, false), 2992, graded, false},
      {"base list", Funds::makeRequestBaseFundList(4, 0, 0x0102, 30, 7, true), 2993, graded, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    // Fund requests carry no header attributes, so the key must be absent rather than present and
    // empty.
    EXPECT_FALSE(c.record.hasKey("ReqHeaderAttrs"));
    EXPECT_EQ(c.record.keys().size(), 4u);
  }
}

// ---- 2331 ----

TEST(MRDPackageData2331, RowLayoutFollowsTheReplyTag) {
  // tag 5: five figures after the date; any other tag nine. The same bytes read both ways.
  for (int tag : {5, 1, 0}) {
    SCOPED_TRACE(tag);
    // The expected layout is worked out from the tag alone, as the reply has to do.
    const bool money = tag == 5;
    const int figures = money ? 5 : 9;
    W body;
    // The total is 77 while two rows follow, so a mix-up of total and row count would show.
    body.i8(tag).i16(77).i16(2);
    // run writes consecutive 32-bit numbers, here from 100 up, so each figure's value tells its
    // position in the row.
    body.str("OF000200").str("安盈").i32(20240312).run(figures, 100);
    body.str("OF000300").str("长青").i32(20240313).run(figures, 200);
    // Taken before the parse, this is the lower bound for the rows' update time.
    const double before = CommonFormatFunc::getCurTick();
    MRDPackageData2331 r;
    ASSERT_EQ(r.parseFromData(packet(2331, body.b), 7), 1u);
    EXPECT_EQ(r.tag(), tag);
    EXPECT_EQ(r.isMoneyFundList(), money);
    EXPECT_EQ(r.total(), 77);
    const auto rows = r.rows();
    ASSERT_EQ(rows.size(), 2u);
    // The second row is found only if the first was read at its exact length, five or nine figures
    // after the date.
    EXPECT_EQ(rows[1]->code(), "OF000300");
    EXPECT_EQ(rows[1]->name(), "长青");
    EXPECT_EQ(rows[1]->date(), 20240313);
    const YRKOpenFundListItem& a = *rows[0];
    if (money) {
      EXPECT_EQ(a.income10000(), 100);
      EXPECT_EQ(a.incomeIncRate7(), 101);
      EXPECT_EQ(a.prevDate(), 102);
      EXPECT_EQ(a.prevIncome10000(), 103);
      EXPECT_EQ(a.prevIncomeIncRate7(), 104);
      // Fields of the other layout must stay 0 and not pick up money-fund figures.
      EXPECT_EQ(a.value(), 0);
      EXPECT_EQ(a.yearIncRate(), 0);
    } else {
      EXPECT_EQ(a.value(), 100);
      EXPECT_EQ(a.lastValue(), 101);
      EXPECT_EQ(a.prevDate(), 102);
      EXPECT_EQ(a.prevValue(), 103);
      EXPECT_EQ(a.prevLastValue(), 104);
      EXPECT_EQ(a.dayIncRate(), 105);
      EXPECT_EQ(a.yearIncRate(), 108);
      EXPECT_EQ(a.income10000(), 0);
    }
    // One parse time for every row.
    EXPECT_EQ(rows[0]->updateTick(), rows[1]->updateTick());
    // The bounds include equality, since the clock may not move between two readings.
    EXPECT_GE(rows[0]->updateTick(), before);
    EXPECT_LE(rows[0]->updateTick(), CommonFormatFunc::getCurTick());
  }
}

// ---- 2991-2993 ----

TEST(MRDPackageData2991, EachListReadsItsLayoutWithTotal) {
  // 32-bit fields after decimal numbered from 100; indexChange is -321 where the layout has one.
  struct Case {
    // tracking and base say which optional strings the row has, and ints is the number of 32-bit
    // fields. indexChangeAfter is the field index the 16-bit change follows, or -1 for a layout
    // without it.
    int16_t type;
    std::function<std::shared_ptr<MRDGradingFundListReply>()> make;
    bool tracking, base;
    int ints, indexChangeAfter;
  };
  const Case cases[] = {
      {2991, [] { return std::make_shared<MRDPackageData2991>(); }, true, true, 17, 10},
      {2992, [] { return std::make_shared<MRDPackageData2992>(); }, false, true, 13, -1},
      {2993, [] { return std::make_shared<MRDPackageData2993>(); }, true, false, 13, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    W body;
    body.i16(41).i16(2);
    for (int row = 0; row < 2; ++row) {
      body.str(row ? "SZ150101" : "SZ150100").str("分级");
      if (c.tracking) body.str("SZ399001");
      if (c.base) body.str("SZ161100");
      body.i8(3);
      for (int i = 0; i < c.ints; ++i) {
        // A value is 100 + field index + 1000 for the second row, so field 7 of row 1 is 1107.
        body.i32(100 + i + 1000 * row);
        // With -1 this never matches, so the 2992 row gets no 16-bit field.
        if (i == c.indexChangeAfter) body.i16(-321);
      }
    }
    auto r = c.make();
    ASSERT_EQ(r->parseFromData(packet(c.type, body.b), 7), 1u);
    EXPECT_EQ(r->total(), 41);
    const auto rows = r->rows();
    ASSERT_EQ(rows.size(), 2u);
    // Checking the second row also proves that the first was consumed to its exact length.
    const GradingFundItem& g = *rows[1];
    EXPECT_EQ(g.code(), "SZ150101");
    // A string the layout lacks must stay empty instead of taking the neighbouring code.
    EXPECT_EQ(g.trackingIndex(), c.tracking ? "SZ399001" : "");
    EXPECT_EQ(g.baseCode(), c.base ? "SZ161100" : "");
    EXPECT_EQ(g.lastclose(), 1100);
    EXPECT_EQ(g.newprice(), 1102);
    EXPECT_EQ(g.indexChange(), c.indexChangeAfter < 0 ? 0 : -321);
    switch (c.type) {
      case 2991:
        // Field 7 is the leverage in this layout. beginLever is field 10 and baseNet field 11,
        // with the 16-bit change between them, so 1111 is right only if exactly two bytes were
        // read there.
        EXPECT_EQ(g.priceLever(), 1107);
        EXPECT_EQ(g.beginLever(), 1110);
        EXPECT_EQ(g.baseNet(), 1111);
        EXPECT_EQ(g.foldDown(), 1114);
        EXPECT_EQ(g.volumeRatio(), 1116);
        break;
      case 2992:
        // The same field 7 is the premium here, and baseNet has no place in the row, so it stays
        // 0.
        EXPECT_EQ(g.premium(), 1107);
        EXPECT_EQ(g.impliedIncome(), 1111);
        EXPECT_EQ(g.agreedIncome(), 1112);
        EXPECT_EQ(g.baseNet(), 0);
        break;
      default:
        // Field 7 is now baseNet. The change follows field 8, so turnover at 1109 depends on its
        // width being right.
        EXPECT_EQ(g.baseNet(), 1107);
        EXPECT_EQ(g.premium(), 1108);
        EXPECT_EQ(g.turnover(), 1109);
        EXPECT_EQ(g.purchaseFee(), 1111);
        EXPECT_EQ(g.redemptionIncome(), 1112);
        break;
    }
  }
}

TEST(FundsReplies, CountOfZeroOrBelowIsAnEmptyList) {
  // A negative count has to be treated like 0, not turned into a huge unsigned number of rows.
  for (int count : {0, -1, -32768}) {
    SCOPED_TRACE(count);
    MRDPackageData2331 list;
    // The packet is accepted, and the tag and total in front of the count are kept although there
    // are no rows.
    EXPECT_EQ(list.parseFromData(packet(2331, W().i8(5).i16(12).i16(count).b), 7), 1u);
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(list.total(), 12);
    EXPECT_EQ(list.tag(), 5);
    MRDPackageData2993 graded;
    EXPECT_EQ(graded.parseFromData(packet(2993, W().i16(3).i16(count).b), 7), 1u);
    EXPECT_TRUE(graded.rows().empty());
    EXPECT_EQ(graded.total(), 3);
  }
}

// ---- 2994 ----

TEST(MRDPackageData2994, LastFigureFollowsFundType) {
  // lever and implied say which getter, if either, should return the last figure.
  struct Case {
    int type;
    bool lever, implied;
  };
  // Type 2 and the unknown type -1 both ignore the last figure; -1 also shows that the type byte
  // is signed.
  for (const Case& c : {Case{1, true, false}, Case{0, false, true}, Case{2, false, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.type);
    // A sixth figure is present on the wire every time; only types 0 and 1 read it.
    MRDPackageData2994 r;
    // run(4, 11) writes 11 to 14 for the four common figures, and 99 follows as the one whose
    // meaning depends on the type.
    ASSERT_EQ(r.parseFromData(packet(2994, W().i8(c.type).run(4, 11).i32(99).b), 7), 1u);
    EXPECT_EQ(r.fundType(), c.type);
    EXPECT_EQ(r.premium(), 11);
    EXPECT_EQ(r.baseNet(), 12);
    EXPECT_EQ(r.discount(), 13);
    EXPECT_EQ(r.foldDown(), 14);
    EXPECT_EQ(r.priceLever(), c.lever ? 99 : 0);
    EXPECT_EQ(r.impliedIncome(), c.implied ? 99 : 0);
  }
  // A base fund's reply ends after foldDown and is taken.
  MRDPackageData2994 base;
  // Only four figures follow the type, 1 to 4. A reader that asked for another one regardless of
  // type would refuse this packet.
  EXPECT_EQ(base.parseFromData(packet(2994, W().i8(2).run(4, 1).b), 7), 1u);
  EXPECT_EQ(base.foldDown(), 4);
}

// ---- refused packets ----

TEST(FundsReplies, RegisteredByTypeNameWithTheirBases) {
  fnd::ClassRegistry registry;
  registerFundsReplyClasses(registry);
  // The single-record replies 2310, 2315 and 2994 are checked against the general reply base, the
  // rest against the list base. 2991 to 2993 also share MRDGradingFundListReply, but are checked
  // here against the list base above it.
  const std::pair<int, const char*> classes[] = {
      {2310, "YRKMarketResponseDataBase"}, {2311, "MRDNormalDataResult1"}, {2312, "MRDNormalDataResult1"},
      {2313, "MRDNormalDataResult1"},      {2314, "MRDNormalDataResult1"}, {2315, "YRKMarketResponseDataBase"},
      {2316, "MRDNormalDataResult1"},      {2331, "MRDNormalDataResult1"}, {2991, "MRDNormalDataResult1"},
      {2992, "MRDNormalDataResult1"},      {2993, "MRDNormalDataResult1"}, {2994, "YRKMarketResponseDataBase"}};
  for (const auto& [type, base] : classes) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    // The class is looked up by a name built from the type number, so a registered name that
    // departs from this pattern would not be found.
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), base));
  }
}

}  // namespace FundsReplies_test
