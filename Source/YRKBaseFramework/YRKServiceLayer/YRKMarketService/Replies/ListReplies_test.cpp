// Quote-list replies (2955, 2990) parsed from hand-made packets, and their request bodies.
#include "MRDPackageData2955.h"
#include "MRDPackageData2990.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketDataInterface+List.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ListReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace L = yrk::YRKMarketDataInterfaceList;

using yrk::test::W;
using yrk::test::packet;

// The parsers take the offset where the body starts, so each test gets it from the packet itself
// instead of assuming one header form.
uint32_t headerLen(const Bytes& p) { return static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(p)); }

// One row on the wire. Every number is `base` plus its place in the row (1, 2, 3, ...), so a
// field read from the wrong offset shows a wrong value. `board` adds the board id after the
// fixed part; the mask's groups follow in bit order (bits 16 to 21 only when `plate`).
void writeRow(W& w, const std::string& code, int base, uint32_t mask, bool board, bool plate) {
  // Each numeric write below increments n first, so with base 2000 the six fixed prices and
  // amounts are 2001 to 2006 and the first field after them is 2007. An added or moved write
  // shifts every later expected number in the tests.
  int n = base;
  // The texts, the 2 and the 1 take no number, so changing them leaves the numbering alone.
  w.str(code).str("N" + code).i8(2).i8(1);
  for (int i = 0; i < 6; ++i) w.i32(++n);  // lastclose, open, newprice, high, low, amount
  // The board id uses up one place: with it, group 0 starts at base + 8 instead of base + 7.
  if (board) w.i16(++n);
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  if (has(0)) { w.i16(++n); w.i32(++n); }
  if (has(1)) w.i32(++n);
  if (has(2)) w.i32(++n);
  // Bits 3 to 6 are one 16-bit field each, so a single loop keeps them in bit order.
  for (int bit = 3; bit <= 6; ++bit) if (has(bit)) w.i16(++n);
  // One byte holds just the low 8 bits of the number: 2015 is 0x7DF, so it reads back as 0xDF, or
  // -33. The tests cast such expected values to int8_t for this reason.
  if (has(7)) w.i8(++n);
  if (has(8)) { w.i32(++n); w.i32(++n); }
  if (has(9)) { w.i32(++n); w.i32(++n); }
  if (has(10)) for (int i = 0; i < 4; ++i) w.i32(++n);
  // Seven fields of mixed width, 18 bytes in all. Reading one of them at the wrong width would
  // move all that follow, including the next row.
  if (has(11)) { w.i16(++n); w.i16(++n); w.i32(++n); w.i32(++n); w.i32(++n); w.i8(++n); w.i8(++n); }
  if (has(12)) for (int i = 0; i < 8; ++i) w.i32(++n);
  if (has(13)) for (int i = 0; i < 4; ++i) w.i32(++n);
  if (has(14)) { for (int i = 0; i < 4; ++i) w.i16(++n); w.i32(++n); w.i32(++n); }
  if (has(15)) w.i8(++n);
  if (!plate) return;
  if (has(16)) w.i16(++n);
  if (has(17)) w.i16(++n);
  if (has(18)) for (int i = 0; i < 3; ++i) w.i16(++n);
  if (has(19)) { w.i32(++n); w.i32(++n); }
  // The two texts carry the row's code behind a "U", and the next group's behind a "D", so mixing
  // up the two groups shows in the texts as well as in the numbers.
  if (has(20)) { w.str("U" + code).str("up").i8(++n); w.i32(++n); w.i32(++n); }
  if (has(21)) { w.str("D" + code).str("down").i8(++n); w.i32(++n); w.i32(++n); }
}

// The count on the wire is the number of codes, while `total` is independent of it. Rows get bases
// 1000, 2000 and so on, so a value also tells which row it came from. The board id is written for
// list type 105 alone.
Bytes list2955(int listType, uint16_t mask, const std::vector<std::string>& codes, int total = 50) {
  W w;
  w.i16(listType).i16(static_cast<int16_t>(mask)).i16(total).i16(static_cast<int>(codes.size()));
  int base = 0;
  for (const auto& c : codes) writeRow(w, c, base += 1000, mask, listType == 105, false);
  return packet(2955, w.b);
}

// Differs from the 2955 body in three ways: the mask is 32 bits wide, list types 113 and 114 have
// a board id as well as 105, and the groups of bits 16 to 21 can follow.
Bytes list2990(int listType, uint32_t mask, const std::vector<std::string>& codes, int total = 50) {
  W w;
  w.i16(listType).i32(static_cast<int32_t>(mask)).i16(total).i16(static_cast<int>(codes.size()));
  const bool board = listType == 105 || listType == 113 || listType == 114;
  int base = 0;
  for (const auto& c : codes) writeRow(w, c, base += 1000, mask, board, true);
  return packet(2990, w.b);
}

TEST(ListReply2955, FixedPartAndHeadWithEmptyMask) {
  // The total of 1234 is far from the two rows sent, so taking one for the other would show.
  const Bytes p = list2955(1, 0, {"SH600000", "SZ000001"}, 1234);
  // Head of 8 bytes; each row: two strings (8 and 9 bytes), two bytes and six 32-bit values.
  EXPECT_EQ(p.size() - headerLen(p), 8u + 2 * (2 + 8 + 2 + 9 + 2 + 24));
  MRDPackageData2955 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  EXPECT_EQ(reply.listType(), 1);
  EXPECT_EQ(reply.fieldProperty(), 0);
  EXPECT_EQ(reply.total(), 1234);
  const auto rows = reply.rows();
  ASSERT_EQ(rows.size(), 2u);
  // The second row is the one checked because its start depends on the first row having been read
  // to its exact length.
  const auto& r = *rows[1];
  EXPECT_EQ(r.code(), "SZ000001");
  EXPECT_EQ(r.name(), "NSZ000001");
  EXPECT_EQ(r.decimal(), 2);
  EXPECT_EQ(r.type(), 1);
  EXPECT_EQ(r.lastclose(), 2001);
  EXPECT_EQ(r.open(), 2002);
  EXPECT_EQ(r.newprice(), 2003);
  EXPECT_EQ(r.high(), 2004);
  EXPECT_EQ(r.low(), 2005);
  EXPECT_EQ(r.amount(), 2006);
  // With an empty mask no group is read, and with list type 1 no board id, so both fields keep
  // their 0.
  EXPECT_EQ(r.volume(), 0);
  EXPECT_EQ(r.boardID(), 0);
}

// Each mask reads exactly its groups: the fields land at the places the writer numbered, the
// clear groups stay 0 and the second row starts where the first ended.
TEST(ListReply2955, MaskSelectsGroupsInBitOrder) {
  // The checks are lambdas without captures, which is what lets them be stored as plain function
  // pointers.
  struct Case {
    uint16_t mask;
    int listType;
    void (*check)(const YRKStockListItem&);  // on the second row (numbers from 2001)
  };
  const Case cases[] = {
      {0x1000, 1, [](const YRKStockListItem& r) {
         // Bit 12 alone puts its eight 32-bit values right after the fixed part, at 2007 to 2014.
         EXPECT_EQ(r.fundIn(), 2007);
         EXPECT_EQ(r.fundAmount30(), 2014);
         EXPECT_EQ(r.weibi(), 0);
         EXPECT_EQ(r.syRatio(), 0);
       }},
      {4416, 60102, [](const YRKStockListItem& r) {  // bits 6, 8, 12
         // 4416 is 64 + 256 + 4096. Bit 6 takes 2007, bit 8 takes 2008 and 2009, and bit 12 takes
         // 2010 to 2017. The list type 60102 exceeds a signed 16-bit number and travels as -5434.
         EXPECT_EQ(r.weibi(), 2007);
         EXPECT_EQ(r.syRatio(), 2008);
         EXPECT_EQ(r.sjRatio(), 2009);
         EXPECT_EQ(r.fundIn(), 2010);
         EXPECT_EQ(r.fundAmount30(), 2017);
       }},
      {0x0001, 105, [](const YRKStockListItem& r) {  // the board id precedes the groups
         // The board id takes 2007, which moves the two fields of bit 0 to 2008 and 2009; in the
         // full-mask case below, without a board id, they are 2007 and 2008.
         EXPECT_EQ(r.boardID(), 2007);
         EXPECT_EQ(r.volumeUnit(), 2008);
         EXPECT_EQ(r.volume(), 2009);
       }},
      {0xFFFF, 1, [](const YRKStockListItem& r) {
         // With all 16 groups present the numbers run without a gap from 2007 to 2049, so each
         // expected value is the field's place in the whole row.
         EXPECT_EQ(r.volumeUnit(), 2007);
         EXPECT_EQ(r.volume(), 2008);
         EXPECT_EQ(r.sellVolume(), 2009);
         EXPECT_EQ(r.curVolume(), 2010);
         EXPECT_EQ(r.volumeRatio(), 2011);
         EXPECT_EQ(r.weibi(), 2014);
         EXPECT_EQ(r.noteCount(), static_cast<int8_t>(2015));
         EXPECT_EQ(r.sjRatio(), 2017);
         EXPECT_EQ(r.buyOne(), 2019);
         EXPECT_EQ(r.turnoverRate30(), 2023);
         EXPECT_EQ(r.ddx(), 2024);
         EXPECT_EQ(r.ddx10DaysConitunedNum(), static_cast<int8_t>(2030));
         EXPECT_EQ(r.fundIn(), 2031);
         EXPECT_EQ(r.fundAmount30(), 2038);
         EXPECT_EQ(r.yposition(), 2039);
         EXPECT_EQ(r.settlement(), 2042);
         EXPECT_EQ(r.mainBuyOrder(), 2043);
         EXPECT_EQ(r.mainSellDeal(), 2046);
         EXPECT_EQ(r.mainSellAmount(), 2048);
         EXPECT_EQ(r.lending(), static_cast<int8_t>(2049));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const Bytes p = list2955(c.listType, c.mask, {"SH600000", "SZ000002"});
    MRDPackageData2955 reply;
    ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
    // The mask is kept as a signed 16-bit number, so 0xFFFF comes back as -1.
    EXPECT_EQ(reply.fieldProperty(), static_cast<int16_t>(c.mask));
    const auto rows = reply.rows();
    ASSERT_EQ(rows.size(), 2u);
    // The code is checked before the numbers: one byte too many or too few read in the first row
    // would already garble it.
    EXPECT_EQ(rows[1]->code(), "SZ000002");
    c.check(*rows[1]);
  }
}

TEST(ListReply2955, BoardIdOnlyForListType105) {
  // List type 113 carries a board id in 2990 only: a 2955 row of type 113 has none.
  const Bytes p = list2955(113, 0x0008, {"SH600000", "SZ000002"});
  MRDPackageData2955 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  const auto rows = reply.rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->boardID(), 0);
  // Bit 3 is the first thing after the fixed part, hence 2007. Had a board id been read here, it
  // would have taken that value.
  EXPECT_EQ(rows[1]->volumeRatio(), 2007);
}

TEST(ListReply2955, NoRowsLeavesResultAbsent) {
  // A count of 0 and a negative count must behave alike: the reply is accepted, and the total read
  // before the count is kept.
  for (int count : {0, -3}) {
    W w;
    w.i16(1).i16(0).i16(77).i16(count);
    MRDPackageData2955 reply;
    const Bytes p = packet(2955, w.b);
    ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
    // A new reply starts with an empty array here, so a nil value proves that the parse replaced
    // it; rows() must cope with that and give an empty list.
    EXPECT_TRUE(reply.resultData().isNil());
    EXPECT_TRUE(reply.rows().empty());
    EXPECT_EQ(reply.total(), 77);
  }
}

TEST(ListReplies, RowsCutBeforeTheFirstIsWholeLeaveResultAbsent) {
  // Rows are announced but the body ends inside the first one: no row came, as with a count of 0.
  W head2955;
  // Two rows are announced, but the data stops after the first row's decimal byte, before its type
  // and prices.
  head2955.i16(1).i16(0).i16(77).i16(2).str("SH600000").str("NSH600000").i8(2);
  const Bytes cut2955 = packet(2955, head2955.b);
  MRDPackageData2955 list;
  ASSERT_EQ(list.parseFromData(cut2955, headerLen(cut2955)), 1u);
  EXPECT_TRUE(list.resultData().isNil());
  EXPECT_EQ(list.total(), 77);

  W head2990;
  // This body stops even earlier, right after the first code.
  head2990.i16(1).i32(0).i16(77).i16(2).str("BK0001");
  const Bytes cut2990 = packet(2990, head2990.b);
  MRDPackageData2990 plates;
  ASSERT_EQ(plates.parseFromData(cut2990, headerLen(cut2990)), 1u);
  EXPECT_TRUE(plates.resultData().isNil());
  EXPECT_TRUE(plates.plates().empty());
}

TEST(ListReply2990, PlateGroupsAndBoardTypes) {
  // Bit 20 without 21 (and a bit above 21 that reads nothing), list type 113 with its board id.
  const uint32_t mask = (1u << 20) | (1u << 18) | (1u << 16) | (1u << 25);
  // Both codes have the same length, and the total is left at its default of 50.
  const Bytes p = list2990(113, mask, {"BK0001", "BK0002"});
  MRDPackageData2990 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  EXPECT_EQ(reply.listType(), 113);
  // In 2990 the 32-bit mask is kept in extendFieldProperty, and the 16-bit fieldProperty stays 0.
  EXPECT_EQ(reply.extendFieldProperty(), static_cast<int32_t>(mask));
  EXPECT_EQ(reply.fieldProperty(), 0);
  const auto rows = reply.plates();
  ASSERT_EQ(rows.size(), 2u);
  const auto& r = *rows[1];
  EXPECT_EQ(r.code(), "BK0002");
  // Board id 2007, bit 16 gives 2008, bit 18 gives 2009 to 2011, and bit 20 gives 2012 to 2014
  // after its two texts. The groups of bits 17, 19 and 21 are clear and must stay 0 or empty.
  EXPECT_EQ(r.boardID(), 2007);
  EXPECT_EQ(r.touguFlag(), 2008);
  EXPECT_EQ(r.zqFlag(), 0);
  EXPECT_EQ(r.upJ(), 2009);
  EXPECT_EQ(r.pingJ(), 2011);
  EXPECT_EQ(r.ltsz(), 0);
  EXPECT_EQ(r.upCode(), "UBK0002");
  EXPECT_EQ(r.upName(), "up");
  EXPECT_EQ(r.upPoint(), static_cast<int8_t>(2012));
  EXPECT_EQ(r.upNewPrice(), 2013);
  EXPECT_EQ(r.upZF(), 2014);
  EXPECT_EQ(r.downCode(), "");
  EXPECT_EQ(r.downZF(), 0);
}

TEST(ListReply2990, AllGroups) {
  // 0x3FFFFF sets bits 0 to 21. The 16 shared groups end at 2049 as in 2955, and the plate groups
  // go on from 2050 to 2062.
  const Bytes p = list2990(1, 0x3FFFFF, {"BK0001", "BK0002"});
  MRDPackageData2990 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  const auto rows = reply.plates();
  ASSERT_EQ(rows.size(), 2u);
  const auto& r = *rows[1];
  EXPECT_EQ(r.lending(), static_cast<int8_t>(2049));
  EXPECT_EQ(r.touguFlag(), 2050);
  EXPECT_EQ(r.zsz(), 2056);
  EXPECT_EQ(r.upZF(), 2059);
  EXPECT_EQ(r.downCode(), "DBK0002");
  EXPECT_EQ(r.downNewPrice(), 2061);
  EXPECT_EQ(r.downZF(), 2062);
}

TEST(ListRequests, BodiesByListId) {
  const std::vector<std::string> codes{"SH600000", "SZ000001"};
  // Takes the writer by value, so a case can pass a temporary that already holds the list type and
  // mask; the count and the codes are appended to that copy.
  auto codeList = [](W w, const std::vector<std::string>& cs) {
    w.i16(static_cast<int>(cs.size()));
    for (const auto& c : cs) w.str(c);
    return w.b;
  };
  // `type` is the expected reply type and `body` the exact bytes expected after the header.
  struct Case {
    const char* what;
    Value record;
    int type;
    Bytes body;
  };
  // The paging arguments are passed in every stock-list case, yet code-list bodies must leave them
  // out. 60001 is sent as 60001 - 65536 = -5535. List 4095 sends the paging fields and just the
  // first code, or no text at all without codes. List 105 drops the codes here, while the plate
  // request with the same 105 sends them as a counted list.
  const Case cases[] = {
      {"code list 60001", L::makeRequestStockListInfo(60001, 17, 3, 1, 20, 30, codes, 1, 5, true), 2955,
       codeList(W().i16(-5535).i16(17), codes)},
      {"code list 106", L::makeRequestStockListInfo(106, 17, 3, 1, 20, 30, codes, 1, 5, true), 2955,
       codeList(W().i16(106).i16(17), codes)},
      {"code list 107", L::makeRequestStockListInfo(107, 0xFFFF, 3, 1, 20, 30, codes, 1, 5, true), 2955,
       codeList(W().i16(107).i16(-1), codes)},
      {"plate members 4095", L::makeRequestStockListInfo(4095, 17, 3, 1, 20, 30, codes, 1, 5, true), 2955,
       W().i16(4095).i16(17).i8(3).i8(1).i16(20).i16(30).str("SH600000").b},
      {"plate members 4095 without code", L::makeRequestStockListInfo(4095, 17, 3, 1, 20, 30, {}, 1, 5, true),
       2955, W().i16(4095).i16(17).i8(3).i8(1).i16(20).i16(30).b},
      {"board 105 ignores codes", L::makeRequestStockListInfo(105, 17, -1, 0, 0, 20, codes, 1, 5, true), 2955,
       W().i16(105).i16(17).i8(-1).i8(0).i16(0).i16(20).b},
      {"plate stock info", L::makeRequestPlateStockInfo(105, 17, codes, 1, 5, true), 2955,
       codeList(W().i16(105).i16(17), codes)},
      {"extended paged", L::makeRequestExtendStockListInfo(4095, 0x300001, 2, 0, 40, 20, codes, 1, 5, true), 2990,
       W().i16(4095).i32(0x300001).i8(2).i8(0).i16(40).i16(20).str("SH600000").b},
      {"extended code list", L::makeRequestExtendStockListInfo(107, -1, 2, 0, 40, 20, codes, 1, 5, true), 2990,
       codeList(W().i16(107).i32(-1), codes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These keys are how the record is handed on, so their spelling is part of what is tested.
    EXPECT_EQ(c.record.get("reqType").intValue(), c.type);
    EXPECT_EQ(c.record.get("ReqNSData").bytes(), c.body);
    EXPECT_EQ(c.record.get("ReqTag").intValue(), 5);
    EXPECT_TRUE(c.record.get("NeedParserRspData").boolValue());
    EXPECT_EQ(c.record.get("kFillType").intValue(), 1);
    // No header attributes are set by any of these requests, so the key must read as absent.
    EXPECT_FALSE(c.record.get("ReqHeaderAttrs"));
  }
  // The fill type is kept as a 16-bit number.
  EXPECT_EQ(L::makeRequestStockListInfo(1, 0, 0, 0, 0, 1, {}, 0x18000, 0, false).get("kFillType").intValue(),
            static_cast<int16_t>(0x8000));
}

TEST(ListReplies, RegisteredByName) {
  fnd::ClassRegistry registry;
  registerListReplyClasses(registry);
  // The registry hands back a base pointer, so the cast proves that the name maps to this very
  // class and not just to some reply.
  EXPECT_TRUE(std::dynamic_pointer_cast<MRDPackageData2955>(registry.create("MRDPackageData2955")));
  EXPECT_TRUE(std::dynamic_pointer_cast<MRDPackageData2990>(registry.create("MRDPackageData2990")));
  // The registry must know the base class by name too, or this lookup could not succeed.
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData2990", "MRDNormalDataResult1"));
}

}  // namespace ListReplies_test
