// Plate, attention and stock-pool records read from hand-made reply bodies, and the board
// summary's display texts.
#include "SPoolPoolInfoItem.h"
#include "SPoolStockListItem.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockAttentionListItem.h"
#include "YRKStockBoardInf.h"
#include "YRKStockPlateItem.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace YRKStockPlateItem_test {

using fnd::Bytes;
using yrk::DLCommonFunc;
using yrk::YRKStockPlateItem;

void writeInts(Bytes& b, std::initializer_list<int32_t> values) {
  for (int32_t v : values) DLCommonFunc::writeIntNum(b, v);
}

// The always-present quote-list part of a row: code, name, decimal, type, six prices.
void writeQuoteHead(Bytes& b) {
  DLCommonFunc::writeString(b, "BK0475");
  DLCommonFunc::writeString(b, "银行");
  DLCommonFunc::writeByte(b, 2);
  DLCommonFunc::writeByte(b, 20);
  writeInts(b, {1000, 1010, 1020, 1030, 990, 55555});
}

void writeUpMember(Bytes& b) {
  DLCommonFunc::writeString(b, "SH601398");
  DLCommonFunc::writeString(b, "工商银行");
  DLCommonFunc::writeByte(b, 2);
  writeInts(b, {512, 998});
}

TEST(YRKStockPlateItem, BoardIdentifierOnlyForBoardListTypes) {
  for (int16_t listType : {105, 113, 114, 106, 0}) {
    SCOPED_TRACE(listType);
    const bool board = listType != 106 && listType != 0;
    Bytes body;
    writeQuoteHead(body);
    if (board) DLCommonFunc::writeShort(body, 42);
    DLCommonFunc::writeShort(body, 7);  // bit 16: touguFlag
    int32_t pos = 0;
    auto row = YRKStockPlateItem::readPlateRow(body, pos, listType, 1 << 16);
    ASSERT_TRUE(row);
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(row->boardID(), board ? 42 : 0);
    EXPECT_EQ(row->touguFlag(), 7);
    EXPECT_EQ(row->name(), "银行");
    EXPECT_EQ(row->amount(), 55555);
  }
}

TEST(YRKStockPlateItem, PlateBitsFollowTheQuoteBitsInOrder) {
  // Only bit 20 of the plate bits: the leading rising member and nothing else.
  {
    Bytes body;
    writeQuoteHead(body);
    writeUpMember(body);
    int32_t pos = 0;
    auto row = YRKStockPlateItem::readPlateRow(body, pos, 106, 1 << 20);
    ASSERT_TRUE(row);
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(row->upCode(), "SH601398");
    EXPECT_EQ(row->upName(), "工商银行");
    EXPECT_EQ(row->upPoint(), 2);
    EXPECT_EQ(row->upNewPrice(), 512);
    EXPECT_EQ(row->upZF(), 998);
    EXPECT_EQ(row->upJ(), 0);
    EXPECT_EQ(row->pingJ(), 0);
    EXPECT_EQ(row->downCode(), "");
    EXPECT_EQ(row->downZF(), 0);
  }
  // Quote bit 0 and every plate bit.
  Bytes body;
  DLCommonFunc::writeShort(body, 106);
  DLCommonFunc::writeIntNum(body, static_cast<int32_t>(1u | 0x3Fu << 16));
  DLCommonFunc::writeShort(body, 300);
  DLCommonFunc::writeShort(body, 1);
  writeQuoteHead(body);
  DLCommonFunc::writeShort(body, 100);  // bit 0: volume unit
  DLCommonFunc::writeIntNum(body, 777);  //        volume
  DLCommonFunc::writeShort(body, 1);    // 16
  DLCommonFunc::writeShort(body, 2);    // 17
  for (int16_t v : {30, 12, 5}) DLCommonFunc::writeShort(body, v);  // 18
  writeInts(body, {880000, 990000});                               // 19
  writeUpMember(body);                                             // 20
  DLCommonFunc::writeString(body, "SZ000001");                     // 21
  DLCommonFunc::writeString(body, "平安银行");
  DLCommonFunc::writeByte(body, 3);
  writeInts(body, {10500, -730});
  int32_t pos = 0;
  auto page = YRKStockPlateItem::readPage(body, pos);
  ASSERT_TRUE(page);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(page->listType, 106);
  EXPECT_EQ(page->total, 300);
  ASSERT_EQ(page->rows.size(), 1u);
  const YRKStockPlateItem& row = *page->rows[0];
  EXPECT_EQ(row.volumeUnit(), 100);
  EXPECT_EQ(row.volume(), 777);
  EXPECT_EQ(row.zqFlag(), 2);
  EXPECT_EQ(row.upJ(), 30);
  EXPECT_EQ(row.downJ(), 12);
  EXPECT_EQ(row.pingJ(), 5);
  EXPECT_EQ(row.ltsz(), 880000);
  EXPECT_EQ(row.zsz(), 990000);
  EXPECT_EQ(row.upNewPrice(), 512);
  EXPECT_EQ(row.downName(), "平安银行");
  EXPECT_EQ(row.downPoint(), 3);
  EXPECT_EQ(row.downNewPrice(), 10500);
  EXPECT_EQ(row.downZF(), -730);
}

TEST(YRKPlateItemInfo, NewRecordAndRowOrder) {
  EXPECT_EQ(yrk::YRKPlateItemInfo().infoType(), -102);
  Bytes body;
  DLCommonFunc::writeString(body, "BK0475");
  DLCommonFunc::writeString(body, "银行");
  DLCommonFunc::writeByte(body, 2);
  writeInts(body, {1234, 256});
  DLCommonFunc::writeShort(body, 475);
  DLCommonFunc::writeString(body, "SH601398");
  DLCommonFunc::writeString(body, "工商银行");
  DLCommonFunc::writeByte(body, 3);
  writeInts(body, {5120, -45});
  int32_t pos = 0;
  auto row = yrk::YRKPlateItemInfo::readRow(body, pos);
  ASSERT_TRUE(row);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(row->decimal(), 2);
  EXPECT_EQ(row->newprice(), 1234);
  EXPECT_EQ(row->plantZF(), 256);
  EXPECT_EQ(row->pid(), 475);
  EXPECT_EQ(row->chengfenCode(), "SH601398");
  EXPECT_EQ(row->chengfenBit(), 3);
  EXPECT_EQ(row->chengfenNewPrice(), 5120);
  EXPECT_EQ(row->chengfenZF(), -45);
  EXPECT_EQ(row->infoType(), -102);
}

TEST(YRKStockBoardInf, FormatValueByKind) {
  yrk::YRKStockBoardInf board;
  board.setRange(1234);
  board.setLastPrice(123456);
  board.setDecimal(2);
  struct Case {
    int32_t kind, decimal;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{1, 2, "12.34%"},
                                         {4, 2, "1234.56"},
                                         {4, 3, "123.456"},
                                         {2, 2, "--"},
                                         {0, 2, "--"},
                                         {1, 12, "--"},
                                         {4, -1, "--"}}) {
    board.setDecimal(c.decimal);
    EXPECT_EQ(board.FormatValue(c.kind), c.text) << c.kind << " " << c.decimal;
  }
}

TEST(YRKStockAttentionListItem, RiseIsOneByteInTheAttentionLists) {
  for (int16_t reply : {2959, 2982}) {
    SCOPED_TRACE(reply);
    Bytes body;
    DLCommonFunc::writeShort(body, 50);
    DLCommonFunc::writeShort(body, 10);
    DLCommonFunc::writeShort(body, 1);
    DLCommonFunc::writeString(body, "SZ300750");
    DLCommonFunc::writeString(body, "宁德时代");
    DLCommonFunc::writeIntNum(body, 98765);
    DLCommonFunc::writeByte(body, -3);
    if (reply == 2982) {
      DLCommonFunc::writeByte(body, 2);
      DLCommonFunc::writeIntNum(body, 18850);
    }
    int32_t pos = 0;
    auto page = yrk::YRKStockAttentionListItem::readPage(body, pos, reply);
    ASSERT_TRUE(page);
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(page->total, 50);
    EXPECT_EQ(page->position, 10);
    ASSERT_EQ(page->rows.size(), 1u);
    EXPECT_EQ(page->rows[0]->attention(), 98765);
    EXPECT_EQ(page->rows[0]->zfVal(), -3);
    EXPECT_EQ(page->rows[0]->price(), reply == 2982 ? 18850 : 0);
  }
  int32_t pos = 0;
  EXPECT_FALSE(yrk::YRKStockAttentionListItem::readRow(Bytes(64, 0), pos, 2973));
}

Bytes poolRowHead(uint16_t members) {
  Bytes b;
  DLCommonFunc::writeString(b, "SH600519");
  DLCommonFunc::writeString(b, "贵州茅台");
  DLCommonFunc::writeByte(b, 1);
  DLCommonFunc::writeByte(b, 2);
  DLCommonFunc::writeShort(b, 100);
  writeInts(b, {170000, 187000, 153000, 0, 125600, 171000, 172500});
  DLCommonFunc::writeUnsignedShort(b, members);
  for (uint16_t i = 0; members <= 8 && i < members; ++i) {
    DLCommonFunc::writeShort(b, static_cast<int16_t>(i + 1));
    writeInts(b, {20240101 + i, 160000 + i});
  }
  return b;
}

TEST(SPoolPoolInfoItem, MembershipsAndChart) {
  EXPECT_TRUE(yrk::SPoolPoolInfoItem().subItems().empty());
  struct Case {
    uint8_t attach;
    int32_t announced;
    int16_t points;
    bool kline;
  };
  for (const Case& c : std::vector<Case>{{0x01, 80, 10, false},
                                         {0x02, 100, 5, true},
                                         {0x82, 5, 5, true},
                                         {0x01, 85, 10, false},
                                         {0x03, 40, 2, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.attach) << " " << c.announced);
    Bytes body = poolRowHead(2);
    DLCommonFunc::writeByte(body, static_cast<int8_t>(c.attach));
    DLCommonFunc::writeIntNum(body, c.announced);
    for (int16_t i = 0; i < c.points; ++i) {
      writeInts(body, {20240201 + i, 1000 + i});
      if (c.kline) writeInts(body, {2000 + i, 500 + i, 1500 + i});
    }
    int32_t pos = 0;
    auto row = yrk::SPoolPoolInfoItem::readRow(body, pos, true);
    ASSERT_TRUE(row);
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(row->highprice(), 172500);
    EXPECT_EQ(row->poolnum(), 2);
    ASSERT_EQ(row->subItems().size(), 2u);
    EXPECT_EQ(row->subItems()[1]->poolId(), 2);
    EXPECT_EQ(row->subItems()[1]->in_price(), 160001);
    EXPECT_EQ(row->attachType(), c.attach & 0x7F);
    EXPECT_EQ(row->length(), c.points);
    ASSERT_EQ(row->klineOrmin().size(), static_cast<size_t>(c.points));
    const auto& last = *row->klineOrmin().back();
    EXPECT_EQ(last.price(), 1000 + c.points - 1);
    EXPECT_EQ(last.closeprice(), c.kline ? 1500 + c.points - 1 : 0);
  }
  // Without the chart flag nothing follows the memberships; a count of 0x8000 reads negative
  // and announces none.
  Bytes body = poolRowHead(0x8000);
  int32_t pos = 0;
  auto row = yrk::SPoolPoolInfoItem::readRow(body, pos, false);
  ASSERT_TRUE(row);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(row->poolnum(), -32768);
  EXPECT_TRUE(row->subItems().empty());
  EXPECT_TRUE(row->klineOrmin().empty());
}

TEST(SPoolStockListItem, RowOrder) {
  Bytes body;
  DLCommonFunc::writeString(body, "SZ000858");
  DLCommonFunc::writeString(body, "五粮液");
  DLCommonFunc::writeByte(body, 1);
  DLCommonFunc::writeByte(body, 2);
  DLCommonFunc::writeShort(body, 100);
  writeInts(body, {15000, 16500, 13500, 7, 388000, 15200, 20240301, 14000});
  int32_t pos = 0;
  auto row = yrk::SPoolStockListItem::readRow(body, pos);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->code(), "SZ000858");
  EXPECT_EQ(row->marketType(), 2);
  EXPECT_EQ(row->decimal(), 2);
  EXPECT_EQ(row->unit(), 100);
  EXPECT_EQ(row->lastclose(), 15000);
  EXPECT_EQ(row->stopprice(), 16500);
  EXPECT_EQ(row->stopfall(), 13500);
  EXPECT_EQ(row->yposition(), 7);
  EXPECT_EQ(row->totalequity(), 388000);
  EXPECT_EQ(row->newprice(), 15200);
  EXPECT_EQ(row->in_time(), 20240301);
  EXPECT_EQ(row->in_price(), 14000);
}

}  // namespace YRKStockPlateItem_test
