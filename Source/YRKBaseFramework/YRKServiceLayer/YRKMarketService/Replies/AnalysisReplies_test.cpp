// Stock analysis and financial requests and replies (2973, 2974, 2975) against hand-made bytes.
#include "MRDPackageData2973.h"
#include "MRDPackageData2974.h"
#include "YRKAnalysisReplyClasses.h"
#include "YRKMarketDataInterface+Analysis.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"
#include "MarketServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AnalysisReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace A = yrk::YRKMarketDataInterfaceAnalysis;

using yrk::test::W;
using yrk::test::packet;

// The sections of a 2973 body, each with distinct values (signed 16-bit fields negative).
W& basisSection(W& w) { return w.i8(0x05).i32(1010).i32(1120).i32(990).i32(1030).i16(-250); }
// A 16-bit count comes first, then the rows. Their strings have variable length, so the second row
// reads correctly only if the first was consumed to its exact end; its different values expose a
// slip.
W& plateSection(W& w) {
  return w.i16(2)
      .str("BK0001").str("银行").i8(2).i32(101234).i32(-123).i16(-3).i32(-45678)
      .str("BK0007").str("科技").i8(2).i32(99000).i32(77).i16(7).i32(8);
}
// The first two words lie on either side of bit 30, so a parser that expanded packed flows instead
// of storing them would be noticed. The -32768 and the -1 byte check sign extension at both
// widths.
W& fundSection(W& w) { return w.i32(0x40000010).i32(0x3FFFFFFF).i32(12345).i16(-17).i16(-32768).i8(3).i8(-1); }
W& stageSection(W& w) { return w.i32(-512).i32(1300).i32(2450).i32(8800); }

// Writes the mask and then the chosen sections in ascending bit order, with no filler for a clear
// bit: mask 10 gives the mask, the plates and the statistics. Bits above 3 add nothing to the
// body.
Bytes analysisBody(int mask) {
  W w;
  w.i16(mask);
  if (mask & 1) basisSection(w);
  if (mask & 2) plateSection(w);
  if (mask & 4) fundSection(w);
  if (mask & 8) stageSection(w);
  return w.b;
}

// ---- requests ----

TEST(AnalysisRequests, RecordsCarryTypeBodyAndTags) {
  // One row per request builder variant; `what` labels a failure, and `parse` is the flag expected
  // back in NeedParserRspData.
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
  };
  // Numbers are little-endian and strings carry a 16-bit byte length: 15 becomes 0F 00, and
  // "SH600100" is preceded by 08 00. The value -2 shows the field widths, as FE FF in the 16-bit
  // mask but FE FF FF FF in the 32-bit crc. An empty code still writes its zero length.
  const Case cases[] = {
      {"analysis", A::makeRequestStockAnalysisData(15, "SH600100", 7, true), 2973,
       {0x0F, 0x00, 8, 0, 'S', 'H', '6', '0', '0', '1', '0', '0'}, true},
      {"analysis, empty code", A::makeRequestStockAnalysisData(-2, "", 7, false), 2973, {0xFE, 0xFF, 0, 0}, false},
      {"financial", A::makeRequestStockFinancialData("SZ1", 7, true), 2974, {3, 0, 'S', 'Z', '1'}, true},
      {"market financial", A::makeRequestMarketFinancialData(2, -2, 7, false), 2975,
       {0x02, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    EXPECT_FALSE(c.record.hasKey("ReqHeaderAttrs"));
    // Together with the missing ReqHeaderAttrs, the exact key count makes the test fail when a
    // builder starts adding anything to the record.
    EXPECT_EQ(c.record.keys().size(), 4u);
  }
}

// ---- 2973 ----

TEST(MRDPackageData2973, AllFourSectionsInBitOrder) {
  // The body is the same in both rounds; only its start moves. The length given to parseFromData
  // must match the form packet() built, or the mask would be read from the wrong bytes.
  for (bool longHeader : {false, true}) {
    SCOPED_TRACE(longHeader ? "9-byte header" : "7-byte header");
    MRDPackageData2973 r;
    ASSERT_EQ(r.parseFromData(packet(2973, analysisBody(15), 0, longHeader), longHeader ? 9 : 7), 1u);
    EXPECT_EQ(r.fieldVal(), 15);

    ASSERT_TRUE(r.basicInfo());
    EXPECT_EQ(r.basicInfo()->tag(), 5);
    EXPECT_EQ(r.basicInfo()->udd(), 1010);
    EXPECT_EQ(r.basicInfo()->upp(), 1120);
    EXPECT_EQ(r.basicInfo()->ls(), 990);
    EXPECT_EQ(r.basicInfo()->hs(), 1030);
    EXPECT_EQ(r.basicInfo()->d3(), -250);

    // plateArrInfo() exposes the list as a generic value, while plates() gives typed rows; both
    // views are checked because an empty list is told apart from an absent one only in the first.
    ASSERT_TRUE(r.plateArrInfo().isArray());
    const auto plates = r.plates();
    // Asserted, not expected, because the rows are indexed right after.
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0]->code(), "BK0001");
    EXPECT_EQ(plates[0]->name(), "银行");
    EXPECT_EQ(plates[0]->bit(), 2);
    EXPECT_EQ(plates[0]->price(), 101234);
    EXPECT_EQ(plates[0]->zfVal(), -123);
    EXPECT_EQ(plates[0]->plateId(), -3);
    EXPECT_EQ(plates[0]->flowIn(), -45678);
    EXPECT_EQ(plates[1]->code(), "BK0007");
    EXPECT_EQ(plates[1]->plateId(), 7);
    EXPECT_EQ(plates[1]->flowIn(), 8);

    ASSERT_TRUE(r.fundInfo());
    EXPECT_EQ(r.fundInfo()->flowIn1Day(), 0x40000010);  // kept as the wire word
    EXPECT_EQ(r.fundInfo()->flowIn5Days(), 0x3FFFFFFF);
    EXPECT_EQ(r.fundInfo()->flowIn30Days(), 12345);
    EXPECT_EQ(r.fundInfo()->ddx(), -17);
    EXPECT_EQ(r.fundInfo()->ddx60Days(), -32768);
    EXPECT_EQ(r.fundInfo()->lastFlowInDays(), 3);
    EXPECT_EQ(r.fundInfo()->flowInDays(), -1);

    ASSERT_TRUE(r.statisticInfo());
    EXPECT_EQ(r.statisticInfo()->zf7Days(), -512);
    EXPECT_EQ(r.statisticInfo()->hs7Days(), 1300);
    EXPECT_EQ(r.statisticInfo()->zf30Days(), 2450);
    EXPECT_EQ(r.statisticInfo()->hs30Days(), 8800);
  }
}

// A clear bit means its section is absent from the body: each present section is read from
// where the one before it ended.
TEST(MRDPackageData2973, OnlyTheSectionsOfTheMaskArePresent) {
  // The list covers no section, each one alone, and pairs with gaps, such as 5, where the fund
  // section directly follows the basic one. 0xF0 has only bits without a section, 0x74 mixes those
  // with bit 2, and -1 sets every bit.
  for (int mask : {0, 1, 2, 4, 8, 5, 10, 12, 0xF0, 0x74, -1}) {
    SCOPED_TRACE(mask);
    W w;
    w.i16(mask);
    if (mask & 1) basisSection(w);
    if (mask & 2) plateSection(w);
    if (mask & 4) fundSection(w);
    if (mask & 8) stageSection(w);
    MRDPackageData2973 r;
    ASSERT_EQ(r.parseFromData(packet(2973, w.b), 7), 1u);
    // The mask is kept whole, unknown bits included, and as a signed 16-bit number: -1 comes back
    // as -1, not 65535.
    EXPECT_EQ(r.fieldVal(), static_cast<int16_t>(mask));
    EXPECT_EQ(r.basicInfo() != nullptr, (mask & 1) != 0);
    EXPECT_EQ(r.plates().size(), (mask & 2) ? 2u : 0u);
    EXPECT_EQ(r.fundInfo() != nullptr, (mask & 4) != 0);
    EXPECT_EQ(r.statisticInfo() != nullptr, (mask & 8) != 0);
    // The last fields of the section are checked because they are right only if its start was
    // right: a section read too early or too late would shift them.
    if (mask & 4) {
      EXPECT_EQ(r.fundInfo()->flowIn30Days(), 12345);
      EXPECT_EQ(r.fundInfo()->flowInDays(), -1);
    }
    if (mask & 8) {
      EXPECT_EQ(r.statisticInfo()->hs30Days(), 8800);
    }
  }
}

// Bit 1 is set in both packets, yet neither ends up with plates: the first announces none, the
// second more than its body holds.
TEST(MRDPackageData2973, PlateCountZeroLeavesNoListAndCountIsUnsigned) {
  MRDPackageData2973 r;
  ASSERT_EQ(r.parseFromData(packet(2973, W().i16(2).i16(0).b), 7), 1u);
  EXPECT_EQ(r.fieldVal(), 2);
  EXPECT_TRUE(r.plateArrInfo().isAbsent());
  EXPECT_TRUE(r.plates().empty());

  // 0x8000 plates announced: not a negative count read as none, but rows missing, so none are
  // listed and the reply is taken.
  EXPECT_EQ(r.parseFromData(packet(2973, W().i16(2).i16(-32768).b), 7), 1u);
  EXPECT_TRUE(r.plates().empty());
}

// ---- 2974 ----

TEST(MRDPackageData2974, FiftyOneFiguresInBodyOrder) {
  using Get = int32_t (MRDPackageData2974::*)() const;
  // Each getter is paired with its 1-based position in the body, so two swapped getters or a
  // skipped field fail on the rows concerned.
  const std::pair<Get, int> rows[] = {
      {&MRDPackageData2974::publishDate, 1},
      {&MRDPackageData2974::financeDate, 2},
      {&MRDPackageData2974::listingDate, 3},
      {&MRDPackageData2974::EPS, 4},
      {&MRDPackageData2974::BVPS, 5},
      {&MRDPackageData2974::ROE, 6},
      {&MRDPackageData2974::cashPerShare, 7},
      {&MRDPackageData2974::shareFund, 8},
      {&MRDPackageData2974::profitPerShare, 9},
      {&MRDPackageData2974::equityRatio, 10},
      {&MRDPackageData2974::netProfit, 11},
      {&MRDPackageData2974::mainBusinessRevenue, 12},
      {&MRDPackageData2974::salesMargin, 13},
      {&MRDPackageData2974::adjustedBVPS, 14},
      {&MRDPackageData2974::totalAssets, 15},
      {&MRDPackageData2974::circulatingAssets, 16},
      {&MRDPackageData2974::fixedAssets, 17},
      {&MRDPackageData2974::intangibleAssets, 18},
      {&MRDPackageData2974::currentLiability, 19},
      {&MRDPackageData2974::longTermLiability, 20},
      {&MRDPackageData2974::grossLiabilities, 21},
      {&MRDPackageData2974::shareholderEquity, 22},
      {&MRDPackageData2974::capitalFund, 23},
      {&MRDPackageData2974::operatingCashFlow, 24},
      {&MRDPackageData2974::CFROI, 25},
      {&MRDPackageData2974::financingCashFlow, 26},
      {&MRDPackageData2974::increaseAmountCcash, 27},
      {&MRDPackageData2974::mainBusinessIncome, 28},
      {&MRDPackageData2974::mainProfit, 29},
      {&MRDPackageData2974::operatingProfit, 30},
      {&MRDPackageData2974::equityEarnings, 31},
      {&MRDPackageData2974::operatingIncome, 32},
      {&MRDPackageData2974::totalProfit, 33},
      {&MRDPackageData2974::netIncome, 34},
      {&MRDPackageData2974::undistributedProfit, 35},
      {&MRDPackageData2974::generalCapital, 36},
      {&MRDPackageData2974::unlimitedSale, 37},
      {&MRDPackageData2974::AShares, 38},
      {&MRDPackageData2974::BShares, 39},
      {&MRDPackageData2974::foreignShares, 40},
      {&MRDPackageData2974::otherCirculationShares, 41},
      {&MRDPackageData2974::limitShares, 42},
      {&MRDPackageData2974::stateOwnership, 43},
      {&MRDPackageData2974::stateOwnedLegalPersonShares, 44},
      {&MRDPackageData2974::domesticLegalPersonShares, 45},
      {&MRDPackageData2974::domesticNaturePerson, 46},
      {&MRDPackageData2974::otherPromotersShares, 47},
      {&MRDPackageData2974::raiseCorporateShares, 48},
      {&MRDPackageData2974::foreignLegalPersonShares, 49},
      {&MRDPackageData2974::foreignNaturalPersionShares, 50},
      {&MRDPackageData2974::preferredStock, 51},
  };
  W w;
  // Each row gets its own value with alternating sign: row 1 is 1001, row 2 is -1002. A wrong
  // position or a lost sign therefore cannot pass by chance.
  for (int row = 1; row <= 51; ++row) w.i32(row % 2 ? 1000 + row : -(1000 + row));
  w.i32(999999);  // one more value: ignored
  MRDPackageData2974 r;
  ASSERT_EQ(r.parseFromData(packet(2974, w.b), 7), 1u);
  for (const auto& [get, row] : rows) EXPECT_EQ((r.*get)(), row % 2 ? 1000 + row : -(1000 + row)) << "row " << row;
  // The last figure is row 51, 1000 + 51, which shows that the extra 999999 was not appended.
  EXPECT_EQ(r.figures().back(), 1051);
}

// ---- refused packets ----

TEST(AnalysisReplies, RegisteredByTypeNameAnd2975HasNoClass) {
  // A local registry keeps the result independent of classes that other tests put into the shared
  // one.
  fnd::ClassRegistry registry;
  registerAnalysisReplyClasses(registry);
  registerAnalysisReplyClasses(registry);  // twice is harmless
  for (int type : {2973, 2974}) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    // The class is looked up by "MRDPackageData" plus the type number. The cast yields null both
    // for an unregistered name and for a class outside the reply hierarchy, so one assertion
    // covers both.
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), "YRKMarketResponseDataBase"));
  }
  // With no class under this name there is nothing to parse a 2975 reply into; such packets are
  // usable only raw.
  EXPECT_FALSE(registry.create("MRDPackageData2975"));
}

}  // namespace AnalysisReplies_test
