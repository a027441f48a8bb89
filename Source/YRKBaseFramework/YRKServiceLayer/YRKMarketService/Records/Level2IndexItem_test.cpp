// Level-2 indicator points, big-order lists and the stock-analysis blocks read from hand-made
// reply bodies.
#include "IndexBigOrderDetailItem.h"
#include "Level2CatterItem.h"
#include "Level2IndexItem.h"
#include "StockAnalysisBlocks.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace Level2IndexItem_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

// Appends the low 24 bits of v, lowest byte first, so 0xFFFF85 goes out as 85 FF FF. The top byte
// of v is dropped.
void putInt24(Bytes& b, uint32_t v) {
  for (int i = 0; i < 3; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Each case pairs a hand-made body with the fields it must give. A field the reply does not carry
// is expected to be 0, which also shows that no other field was put there.
TEST(Level2IndexItem, EachReplyReadsItsOwnPointLayout) {
  struct Case {
    int16_t reply;
    Bytes body;
    int32_t date, val1, val2;
  };
  std::vector<Case> cases;
  {
    Case c{2918, {}, 20240105, -123, 0};
    DLCommonFunc::writeIntNum(c.body, 20240105);
    DLCommonFunc::writeShort(c.body, -123);
    cases.push_back(c);
  }
  {
    // DDZ: a 24-bit value with its top bit set is negative.
    Case c{2920, {}, 20240106, -123, -5};
    DLCommonFunc::writeIntNum(c.body, 20240106);
    // Low byte 0x85 is 133 and the upper two bytes are -1, so the reader gets -1 * 256 + 133 =
    // -123.
    putInt24(c.body, 0xFFFF85);
    DLCommonFunc::writeByte(c.body, -5);
    cases.push_back(c);
  }
  {
    Case c{2920, {}, 20240107, 8388607, 7};
    DLCommonFunc::writeIntNum(c.body, 20240107);
    // The largest 24-bit value: 32767 * 256 + 255 = 8388607.
    putInt24(c.body, 0x7FFFFF);
    DLCommonFunc::writeByte(c.body, 7);
    cases.push_back(c);
  }
  {
    Case c{2922, {}, 0, 31000, 0};
    DLCommonFunc::writeShort(c.body, 31000);
    cases.push_back(c);
  }
  {
    Case c{2923, {}, 0, -8388608, 0};
    // The smallest 24-bit value: the upper two bytes are -32768 and the low byte 0, giving -32768
    // * 256 = -8388608.
    putInt24(c.body, 0x800000);
    cases.push_back(c);
  }
  {
    // Both values lie outside the 16-bit range, so a reader that took only two bytes for either
    // would fail here.
    Case c{2924, {}, 0, -70000, 90000};
    DLCommonFunc::writeIntNum(c.body, -70000);
    DLCommonFunc::writeIntNum(c.body, 90000);
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    int32_t pos = 0;
    auto point = yrk::Level2IndexItem::readPoint(c.body, pos, c.reply);
    // ASSERT ends the test on null, before the lines below dereference the point.
    ASSERT_TRUE(point);
    // The cursor must stop exactly at the end of the body, which checks the width of the layout: a
    // 2920 point takes 4 + 3 + 1 = 8 bytes.
    EXPECT_EQ(static_cast<size_t>(pos), c.body.size());
    EXPECT_EQ(point->date(), c.date);
    EXPECT_EQ(point->val1(), c.val1);
    EXPECT_EQ(point->val2(), c.val2);
  }
}

// Covers a whole series, one that ends inside its last point, and a reply number that is not a
// series reply.
TEST(Level2IndexItem, SeriesHasItsCountOfPointsAndRefusesOtherReplies) {
  Bytes body;
  DLCommonFunc::writeShort(body, 2);
  DLCommonFunc::writeShort(body, 11);
  DLCommonFunc::writeShort(body, -12);
  int32_t pos = 0;
  auto series = yrk::Level2IndexItem::readSeries(body, pos, 2922);
  ASSERT_TRUE(series);
  ASSERT_EQ(series->size(), 2u);
  EXPECT_EQ((*series)[1]->val1(), -12);

  // Two points announced, one and a half present.
  Bytes cut(body.begin(), body.end() - 1);
  // pos was moved by the read before, so it goes back to 0 ahead of each new one.
  pos = 0;
  EXPECT_FALSE(yrk::Level2IndexItem::readSeries(cut, pos, 2922));
  pos = 0;
  EXPECT_FALSE(yrk::Level2IndexItem::readSeries(body, pos, 2919));
  // The reply number is checked before anything is read, so the cursor has not moved.
  EXPECT_EQ(pos, 0);
}

TEST(Level2CatterItem, OrderListIsTheReverseOfTheWire) {
  Bytes body;
  DLCommonFunc::writeShort(body, 3);
  // Kind, time and volume differ in each order, so a wrong order or a mixed-up field shows. The
  // times rise, as the newest order comes last on the wire.
  const std::vector<std::tuple<int8_t, int16_t, int32_t>> wire = {{0, 931, 500}, {3, 1002, 7000}, {5, 1455, 123456}};
  for (const auto& [kind, time, volume] : wire) {
    DLCommonFunc::writeByte(body, kind);
    DLCommonFunc::writeShort(body, time);
    DLCommonFunc::writeIntNum(body, volume);
  }
  int32_t pos = 0;
  auto orders = yrk::Level2CatterItem::readOrderList(body, pos);
  ASSERT_TRUE(orders);
  ASSERT_EQ(orders->size(), 3u);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  for (size_t i = 0; i < 3; ++i) {
    // Entry i of the result is wire entry 2 - i: the first one out is the order of 1455.
    const auto& [kind, time, volume] = wire[2 - i];
    EXPECT_EQ((*orders)[i]->tradeType(), kind);
    EXPECT_EQ((*orders)[i]->date(), time);
    EXPECT_EQ((*orders)[i]->volume(), volume);
  }
}

TEST(IndexBigOrderDetailItem, ListKeepsWireOrderAfterFirstId) {
  Bytes body;
  // The identifier 77 differs from the count 2, so reading the two header numbers in the wrong
  // order would show.
  DLCommonFunc::writeShort(body, 77);
  DLCommonFunc::writeShort(body, 2);
  // The fields are derived from i, so the second row has kind 2, time 1001 and volume 90001.
  for (int i = 0; i < 2; ++i) {
    DLCommonFunc::writeString(body, "SH60000" + std::to_string(i));
    DLCommonFunc::writeString(body, i == 0 ? "浦发银行" : "邯郸钢铁");
    DLCommonFunc::writeByte(body, static_cast<int8_t>(i + 1));
    DLCommonFunc::writeShort(body, static_cast<int16_t>(1000 + i));
    DLCommonFunc::writeIntNum(body, 90000 + i);
  }
  int32_t pos = 0;
  int16_t firstId = 0;
  auto rows = yrk::IndexBigOrderDetailItem::readList(body, pos, &firstId);
  ASSERT_TRUE(rows);
  EXPECT_EQ(firstId, 77);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0]->stockCode(), "SH600000");
  EXPECT_EQ((*rows)[1]->stockName(), "邯郸钢铁");
  EXPECT_EQ((*rows)[1]->tradeType(), 2);
  EXPECT_EQ((*rows)[1]->time(), 1001);
  EXPECT_EQ((*rows)[1]->referenceVolume(), 90001);
}

// Writes the basis block, 19 bytes: a tag byte, four 32-bit prices and a 16-bit level. The last
// price, 1040, is the one the test looks for in hs.
void writeBasis(Bytes& b) {
  DLCommonFunc::writeByte(b, 5);
  for (int32_t v : {1010, 1020, 1030, 1040}) DLCommonFunc::writeIntNum(b, v);
  DLCommonFunc::writeShort(b, -250);
}

// Writes one plate row in wire order: code, name, bit, price, zfVal, plateId and flowIn. Only the
// code and zf vary between calls; the test repeats the fixed numbers, so change both together.
void writePlate(Bytes& b, const std::string& code, int32_t zf) {
  DLCommonFunc::writeString(b, code);
  DLCommonFunc::writeString(b, "板块" + code);
  DLCommonFunc::writeByte(b, 2);
  DLCommonFunc::writeIntNum(b, 1234);
  DLCommonFunc::writeIntNum(b, zf);
  DLCommonFunc::writeShort(b, 88);
  DLCommonFunc::writeIntNum(b, -5000);
}

// Writes the fund-flow block, 18 bytes: three 32-bit flows, two 16-bit DDX figures and two day
// counts of one byte each.
void writeFlow(Bytes& b) {
  for (int32_t v : {100, 500, 3000}) DLCommonFunc::writeIntNum(b, v);
  DLCommonFunc::writeShort(b, -12);
  DLCommonFunc::writeShort(b, 34);
  DLCommonFunc::writeByte(b, 3);
  DLCommonFunc::writeByte(b, 4);
}

// Writes the stage block, four 32-bit numbers; the test checks the first as zf7Days and the last
// as hs30Days.
void writeStage(Bytes& b) {
  for (int32_t v : {701, 702, 3001, 3002}) DLCommonFunc::writeIntNum(b, v);
}

// The mask's bits 0 to 3 stand for basis, plates, fund flow and stage, and the blocks present
// follow in that order with no gap for an absent one.
TEST(StockAnalysisBlocks, MaskDecidesWhichBlocksFollow) {
  struct Case {
    uint16_t mask;
    bool basis, plates, flow, stage;
  };
  // 0x8A sets bits 1, 3 and 7: plates and stage follow, and bit 7 adds no block.
  for (const Case& c : std::vector<Case>{{0, false, false, false, false},
                                         {4, false, false, true, false},
                                         {0x0F, true, true, true, true},
                                         {0x8A, false, true, false, true}}) {
    SCOPED_TRACE(c.mask);
    Bytes body;
    DLCommonFunc::writeShort(body, static_cast<int16_t>(c.mask));
    if (c.basis) writeBasis(body);
    if (c.plates) {
      // The plates are the one block with a count of its own, 16 bits ahead of the rows.
      DLCommonFunc::writeShort(body, 2);
      writePlate(body, "BK0001", 100000);  // needs all four bytes
      writePlate(body, "BK0002", -3);
    }
    if (c.flow) writeFlow(body);
    if (c.stage) writeStage(body);
    int32_t pos = 0;
    auto blocks = yrk::StockAnalysisBlocks::read(body, pos);
    ASSERT_TRUE(blocks);
    // Reaching the end exactly shows that no block was skipped and none was read without its bit.
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(blocks->basis != nullptr, c.basis);
    EXPECT_EQ(blocks->plates.size(), c.plates ? 2u : 0u);
    EXPECT_EQ(blocks->fundFlow != nullptr, c.flow);
    EXPECT_EQ(blocks->stage != nullptr, c.stage);
    if (c.basis) {
      EXPECT_EQ(blocks->basis->tag(), 5);
      EXPECT_EQ(blocks->basis->hs(), 1040);
      EXPECT_EQ(blocks->basis->d3(), -250);
    }
    if (c.plates) {
      const auto& p = *blocks->plates[0];
      EXPECT_EQ(p.code(), "BK0001");
      EXPECT_EQ(p.bit(), 2);
      EXPECT_EQ(p.price(), 1234);
      // Cut to 16 signed bits, 100000 would come back as -31072.
      EXPECT_EQ(p.zfVal(), 100000);
      EXPECT_EQ(p.plateId(), 88);
      EXPECT_EQ(p.flowIn(), -5000);
      EXPECT_EQ(blocks->plates[1]->zfVal(), -3);
    }
    if (c.flow) {
      EXPECT_EQ(blocks->fundFlow->flowIn30Days(), 3000);
      EXPECT_EQ(blocks->fundFlow->ddx(), -12);
      EXPECT_EQ(blocks->fundFlow->ddx60Days(), 34);
      EXPECT_EQ(blocks->fundFlow->lastFlowInDays(), 3);
      EXPECT_EQ(blocks->fundFlow->flowInDays(), 4);
    }
    if (c.stage) {
      EXPECT_EQ(blocks->stage->zf7Days(), 701);
      EXPECT_EQ(blocks->stage->hs30Days(), 3002);
    }
  }
}

// Unlike the list readers, which refuse the whole list, this read keeps the blocks before the cut
// and leaves the broken one null.
TEST(StockAnalysisBlocks, BlockCutShortIsLeftOutAndTheWholeOnesKept) {
  Bytes body;
  // Bits 1 and 2: plates, then fund flow.
  DLCommonFunc::writeShort(body, 0x06);
  DLCommonFunc::writeShort(body, 1);
  writePlate(body, "BK0001", 1);
  writeFlow(body);
  // Takes the last byte of the fund-flow block, leaving 17 of its 18 bytes.
  body.pop_back();
  int32_t pos = 0;
  auto blocks = yrk::StockAnalysisBlocks::read(body, pos);
  ASSERT_TRUE(blocks);
  EXPECT_EQ(blocks->plates.size(), 1u);
  EXPECT_FALSE(blocks->fundFlow);
  pos = 0;
  // One byte cannot hold the 16-bit mask, so here there is no result at all.
  EXPECT_FALSE(yrk::StockAnalysisBlocks::read(Bytes{0x06}, pos));
}

// A list announced with a count of 0 or below is empty, not 65,535 rows nobody sent.
TEST(MarketRecordLists, CountOfZeroOrBelowIsAnEmptyList) {
  // Zero, the negative nearest to it and the lowest 16-bit value.
  for (int16_t count : {int16_t{0}, int16_t{-1}, int16_t{-32768}}) {
    SCOPED_TRACE(count);
    Bytes series;
    DLCommonFunc::writeShort(series, count);
    int32_t pos = 0;
    auto points = yrk::Level2IndexItem::readSeries(series, pos, 2918);
    // An empty list is still a result: the optional holds a value, unlike after a body cut short.
    ASSERT_TRUE(points);
    EXPECT_TRUE(points->empty());

    pos = 0;
    // The same two bytes serve here, as this list also begins with its count.
    auto orders = yrk::Level2CatterItem::readOrderList(series, pos);
    ASSERT_TRUE(orders);
    EXPECT_TRUE(orders->empty());

    Bytes bigOrders;
    DLCommonFunc::writeShort(bigOrders, 7);  // first id
    DLCommonFunc::writeShort(bigOrders, count);
    pos = 0;
    // Called without firstId, so this also runs the path where the identifier is read but not
    // handed out.
    auto rows = yrk::IndexBigOrderDetailItem::readList(bigOrders, pos);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
  }
}

}  // namespace Level2IndexItem_test
