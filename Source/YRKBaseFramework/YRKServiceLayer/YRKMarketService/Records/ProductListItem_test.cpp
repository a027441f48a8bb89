// Quote, order-book and product records filled from hand-made reply bodies: the push list 2978
// (field mask and order-book levels), the product list 2938, the class push list 2980, and the
// small records of 2204, 2913, 2929, 2943/2968/2969 and 2964.
#include "IndexGXItem.h"
#include "KeyIndexItem.h"
#include "ProductListItem.h"
#include "PushListItem.h"
#include "RealTimeInfo.h"
#include "YRKBasicDataBuySellItem.h"
#include "YRKBuySellData.h"
#include "YRKStockSearchInfo.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ProductListItem_test {

using fnd::Bytes;
using yrk::DLCommonFunc;
using yrk::ProductListItem;

using Levels = std::vector<std::pair<int32_t, int32_t>>;

Levels levelsOf(const yrk::YRKBuySellInfoList& list) {
  Levels out;
  for (const auto& item : list) out.emplace_back(item->price(), item->volume());
  return out;
}

void writeInts(Bytes& b, std::initializer_list<int32_t> values) {
  for (int32_t v : values) DLCommonFunc::writeIntNum(b, v);
}

TEST(ProductListItemPushRow, OnlyNewPrice) {
  Bytes body;
  DLCommonFunc::writeString(body, "SFIF1509");
  DLCommonFunc::writeIntNum(body, 4321);
  int32_t pos = 0;
  auto item = ProductListItem::readPushRow(body, pos, 1 << 12);
  ASSERT_TRUE(item);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(item->code(), "SFIF1509");
  EXPECT_EQ(item->newprice(), 4321);
  EXPECT_EQ(item->pushProperty(), 1 << 12);
  EXPECT_EQ(item->name(), "");
  EXPECT_EQ(item->lastclose(), 0);
  EXPECT_EQ(item->volume(), 0);
  EXPECT_TRUE(item->buysellitems().empty());
  EXPECT_FALSE(item->isHasNote());
}

TEST(ProductListItemPushRow, EveryFieldInMaskOrder) {
  // Bits 0-19, levels 1 and 2 with volumes (bits 20-23) and level 3 without (bit 24, not 25),
  // lending and a positive note count; bit 26 is clear so level 4 does not follow.
  const uint32_t mask = 0xFFFFFu | 1u << 20 | 1u << 21 | 1u << 22 | 1u << 23 | 1u << 24 | 1u << 30 | 1u << 31;
  Bytes body;
  DLCommonFunc::writeString(body, "SCcu1510");
  DLCommonFunc::writeString(body, "沪铜1510");  // bit 0
  DLCommonFunc::writeByte(body, 10);            // bit 1: market
  DLCommonFunc::writeByte(body, 3);             //        medain
  DLCommonFunc::writeShort(body, 5);            // bit 2: unit
  writeInts(body, {1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013});  // bits 3-11
  writeInts(body, {1014, 1015});                // bits 12, 13
  DLCommonFunc::writeIntNum(body, 0x40000002);  // bit 14: volume, expanded
  writeInts(body, {1017, 1018, 1019, 1020, 1021});  // bits 15-19
  writeInts(body, {501, 499, 10, 20});          // level 1: prices, volumes
  writeInts(body, {502, 498, 30, 40});          // level 2
  writeInts(body, {503, 497});                  // level 3: prices only
  DLCommonFunc::writeByte(body, 1);             // bit 30
  DLCommonFunc::writeIntNum(body, 2);           // bit 31

  int32_t pos = 0;
  auto item = ProductListItem::readPushRow(body, pos, static_cast<int32_t>(mask));
  ASSERT_TRUE(item);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(item->name(), "沪铜1510");
  EXPECT_EQ(item->market(), 10);
  EXPECT_EQ(item->medain(), 3);
  EXPECT_EQ(item->unit(), 5);
  EXPECT_EQ(item->outstandingCapital(), 1003);
  EXPECT_EQ(item->totalEquity(), 1004);
  EXPECT_EQ(item->lastclose(), 1005);
  EXPECT_EQ(item->stopprice(), 1006);
  EXPECT_EQ(item->fallprice(), 1007);
  EXPECT_EQ(item->ysettlement(), 1008);
  EXPECT_EQ(item->yposition(), 1009);
  EXPECT_EQ(item->updatetime(), 1010);
  EXPECT_EQ(item->openprice(), 1011);
  EXPECT_EQ(item->highprice(), 1012);
  EXPECT_EQ(item->lowprice(), 1013);
  EXPECT_EQ(item->newprice(), 1014);
  EXPECT_EQ(item->avgprice(), 1015);
  EXPECT_EQ(item->volume(), 32);  // 2 << 4
  EXPECT_EQ(item->curvol(), 1017);
  EXPECT_EQ(item->amount(), 1018);
  EXPECT_EQ(item->sell(), 1019);
  EXPECT_EQ(item->position(), 1020);
  EXPECT_EQ(item->settlement(), 1021);
  EXPECT_EQ(levelsOf(item->buysellitems()), (Levels{{501, 10}, {499, 20}, {502, 30}, {498, 40}, {503, 0}, {497, 0}}));
  EXPECT_EQ(item->lending(), 1);
  EXPECT_TRUE(item->isHasNote());
}

TEST(ProductListItemPushRow, LevelChains) {
  struct Case {
    const char* what;
    uint32_t levelBits;  // bits 20-30
    int levels;
    bool volumes;
  };
  for (const Case& c : std::vector<Case>{
           {"bits 20 and 21, 22 clear: one level with volumes", 1u << 20 | 1u << 21, 1, true},
           {"bit 20 alone: one level of prices", 1u << 20, 1, false},
           {"all of 20-29: five levels with volumes", 0x3FFu << 20, 5, true},
           {"continuation bits without bit 20: nothing", 0x3FEu << 20, 0, true},
           {"bit 30 (lending) does not continue after level five", 0x7FFu << 20, 5, true},
       }) {
    Bytes body;
    DLCommonFunc::writeString(body, "SG001");
    Levels expected;
    for (int n = 1; n <= c.levels; ++n) {
      writeInts(body, {100 + n, 200 + n});
      if (c.volumes) writeInts(body, {10 * n, 20 * n});
      expected.push_back({100 + n, c.volumes ? 10 * n : 0});
      expected.push_back({200 + n, c.volumes ? 20 * n : 0});
    }
    const bool lending = (c.levelBits >> 30) & 1u;
    if (lending) DLCommonFunc::writeByte(body, 1);
    DLCommonFunc::writeIntNum(body, -7);  // bit 31: a count that is not positive
    int32_t pos = 0;
    auto item = ProductListItem::readPushRow(body, pos, static_cast<int32_t>(c.levelBits | 1u << 31));
    ASSERT_TRUE(item) << c.what;
    EXPECT_EQ(levelsOf(item->buysellitems()), expected) << c.what;
    EXPECT_EQ(static_cast<size_t>(pos), body.size()) << c.what;
    EXPECT_FALSE(item->isHasNote()) << c.what;
    EXPECT_EQ(item->lending(), lending ? 1 : 0) << c.what;
  }
}

TEST(ProductListItemPushRow, TruncatedRowGivesNoRecord) {
  Bytes body;
  DLCommonFunc::writeString(body, "SG001");
  writeInts(body, {101, 201, 10});  // the second volume is missing
  int32_t pos = 0;
  EXPECT_EQ(ProductListItem::readPushRow(body, pos, static_cast<int32_t>(1u << 20 | 1u << 21)), nullptr);
}

TEST(ProductListItemProductRow, FieldsLevelsAndMarket) {
  Bytes body;
  DLCommonFunc::writeString(body, "DCm1601");
  DLCommonFunc::writeString(body, "豆粕1601");
  DLCommonFunc::writeByte(body, 4);
  DLCommonFunc::writeShort(body, 10);
  writeInts(body, {2450, 2440, 90000, 2460, 2430, 2435, 0x40000003, 2448, 2441, 5000, 4900});
  DLCommonFunc::writeShort(body, 2);
  writeInts(body, {2451, 7, 2449, 8});
  const size_t withoutLevels = body.size() - 2 - 16;

  int32_t pos = 0;
  auto item = ProductListItem::readProductRow(body, pos, true);
  ASSERT_TRUE(item);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(item->type(), 17);
  EXPECT_EQ(item->market(), 12);
  EXPECT_EQ(item->marketType(), 12);
  EXPECT_EQ(item->name(), "豆粕1601");
  EXPECT_EQ(item->medain(), 4);
  EXPECT_EQ(item->unit(), 10);
  EXPECT_EQ(item->newprice(), 2450);
  EXPECT_EQ(item->lastclose(), 2440);
  EXPECT_EQ(item->volume(), 90000);
  EXPECT_EQ(item->highprice(), 2460);
  EXPECT_EQ(item->lowprice(), 2430);
  EXPECT_EQ(item->openprice(), 2435);
  EXPECT_EQ(item->amount(), 0x40000003);
  EXPECT_EQ(item->settlement(), 2448);
  EXPECT_EQ(item->ysettlement(), 2441);
  EXPECT_EQ(item->position(), 5000);
  EXPECT_EQ(item->yposition(), 4900);
  EXPECT_EQ(levelsOf(item->buysellitems()), (Levels{{2451, 7}, {2449, 8}}));

  pos = 0;
  item = ProductListItem::readProductRow(body, pos, false);
  ASSERT_TRUE(item);
  EXPECT_EQ(static_cast<size_t>(pos), withoutLevels);
  EXPECT_TRUE(item->buysellitems().empty());

  // A code too short for a prefix has market 0; a level count beyond the data gives no record.
  Bytes shortCode;
  DLCommonFunc::writeString(shortCode, "DC");
  DLCommonFunc::writeString(shortCode, "x");
  DLCommonFunc::writeByte(shortCode, 0);
  DLCommonFunc::writeShort(shortCode, 0);
  for (int i = 0; i < 11; ++i) DLCommonFunc::writeIntNum(shortCode, 0);
  pos = 0;
  item = ProductListItem::readProductRow(shortCode, pos, false);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->market(), 0);
  DLCommonFunc::writeShort(shortCode, 30000);
  pos = 0;
  EXPECT_EQ(ProductListItem::readProductRow(shortCode, pos, true), nullptr);
}

TEST(PushListItemRead, ClassPushRowWithAndWithoutModeFields) {
  for (int32_t mode : {0, 1}) {
    Bytes body;
    DLCommonFunc::writeShort(body, 3);
    writeInts(body, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009});
    DLCommonFunc::writeShort(body, 120);
    if (mode == 1) writeInts(body, {2001, 2002, -5});
    writeInts(body, {1011, 1, 1012, 2});  // sell levels
    writeInts(body, {1010, 3, 1009, 4});  // buy levels
    int32_t pos = 0;
    auto item = yrk::PushListItem::readClassPushRow(body, pos, mode, 2);
    ASSERT_TRUE(item) << mode;
    EXPECT_EQ(static_cast<size_t>(pos), body.size());
    EXPECT_EQ(item->index(), 3);
    EXPECT_EQ(item->newprice(), 1001);
    EXPECT_EQ(item->openprice(), 1002);
    EXPECT_EQ(item->highprice(), 1003);
    EXPECT_EQ(item->lowprice(), 1004);
    EXPECT_EQ(item->volume(), 1005);
    EXPECT_EQ(item->amount(), 1006);
    EXPECT_EQ(item->sellVolume(), 1007);
    EXPECT_EQ(item->currentVol(), 1008);
    EXPECT_EQ(item->aveprice(), 1009);
    EXPECT_EQ(item->voluemratio(), 120);
    EXPECT_EQ(item->settlement(), mode == 1 ? 2001 : 0);
    EXPECT_EQ(item->position(), mode == 1 ? 2002 : 0);
    EXPECT_EQ(item->incposition(), mode == 1 ? -5 : 0);
    EXPECT_EQ(levelsOf(item->sellData()), (Levels{{1011, 1}, {1012, 2}}));
    EXPECT_EQ(levelsOf(item->buyData()), (Levels{{1010, 3}, {1009, 4}}));
  }
}

TEST(MarketSmallRecords, LevelsInfoSearchKeyIndexAndContribution) {
  Bytes levels;
  writeInts(levels, {1234, 500, 1233});
  int32_t pos = 0;
  auto level = yrk::YRKBasicDataBuySellItem::readLevel(levels, pos);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->price(), 1234);
  EXPECT_EQ(level->volume(), 500);
  EXPECT_EQ(yrk::YRKBasicDataBuySellItem::readLevel(levels, pos), nullptr);  // half a level left

  Bytes info;
  DLCommonFunc::writeByte(info, 5);
  DLCommonFunc::writeString(info, "停牌");
  pos = 0;
  auto line = yrk::RealTimeInfo::readInfo(info, pos);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->infoType(), 5);
  EXPECT_EQ(line->content(), "停牌");

  Bytes key;
  DLCommonFunc::writeString(key, "SH000016");
  DLCommonFunc::writeShort(key, 50);
  writeInts(key, {1, 2, 3, 4, 5, 6, 7});
  DLCommonFunc::writeShort(key, -1);
  pos = 0;
  auto keyIndex = yrk::KeyIndexItem::readRow(key, pos);
  ASSERT_TRUE(keyIndex);
  EXPECT_EQ(static_cast<size_t>(pos), key.size());
  EXPECT_EQ(keyIndex->code(), "SH000016");
  EXPECT_EQ(keyIndex->nSampleStkNum(), 50);
  EXPECT_EQ(keyIndex->closePrice(), 1);
  EXPECT_EQ(keyIndex->PERadio(), 7);
  EXPECT_EQ(keyIndex->sort(), -1);

  Bytes gx;
  DLCommonFunc::writeString(gx, "SH601398");
  DLCommonFunc::writeString(gx, "工商银行");
  DLCommonFunc::writeIntNum(gx, 9);
  DLCommonFunc::writeShort(gx, -300);
  pos = 0;
  auto contribution = yrk::IndexGXItem::readRow(gx, pos);
  ASSERT_TRUE(contribution);
  EXPECT_EQ(static_cast<size_t>(pos), gx.size());
  EXPECT_EQ(contribution->type(), 1);
  EXPECT_EQ(contribution->marketType(), 1);
  EXPECT_EQ(contribution->bit(), 9);
  EXPECT_EQ(contribution->value(), -300);
  EXPECT_EQ(yrk::IndexGXItem().type(), 1);

  yrk::YRKBuySellData book;
  book.mutableBuySellData().push_back(yrk::YRKBuySellInfoItem::itemWith(1, 2));
  EXPECT_EQ(levelsOf(book.buySellData()), (Levels{{1, 2}}));
}

TEST(MarketSmallRecords, SearchHitLayouts) {
  const auto head = [](Bytes& b) {
    DLCommonFunc::writeString(b, "SZ000002");
    DLCommonFunc::writeString(b, "万科A");
  };
  Bytes b2943, b2968, b2969;
  head(b2943);
  DLCommonFunc::writeByte(b2943, 1);
  head(b2968);
  DLCommonFunc::writeByte(b2968, 1);
  DLCommonFunc::writeByte(b2968, 2);
  writeInts(b2968, {1450, -120});
  head(b2969);
  DLCommonFunc::writeByte(b2969, 2);
  writeInts(b2969, {1450, -120});
  DLCommonFunc::writeShort(b2969, 105);

  struct Case {
    int32_t type;
    const Bytes& body;
    int8_t stockType, decimal;
    int32_t price, range;
    int16_t board;
  };
  for (const Case& c : std::vector<Case>{{2943, b2943, 1, 0, 0, 0, 0},
                                         {2968, b2968, 1, 2, 1450, -120, 0},
                                         {2969, b2969, 0, 2, 1450, -120, 105}}) {
    int32_t pos = 0;
    auto hit = yrk::YRKStockSearchInfo::readHit(c.body, pos, c.type);
    ASSERT_TRUE(hit) << c.type;
    EXPECT_EQ(static_cast<size_t>(pos), c.body.size()) << c.type;
    EXPECT_EQ(hit->code(), "SZ000002");
    EXPECT_EQ(hit->name(), "万科A");
    EXPECT_EQ(hit->type(), c.stockType) << c.type;
    EXPECT_EQ(hit->decimal(), c.decimal) << c.type;
    EXPECT_EQ(hit->price(), c.price) << c.type;
    EXPECT_EQ(hit->range(), c.range) << c.type;
    EXPECT_EQ(hit->boardID(), c.board) << c.type;
  }
  int32_t pos = 0;
  EXPECT_EQ(yrk::YRKStockSearchInfo::readHit(b2943, pos, 2944), nullptr);
  EXPECT_EQ(pos, 0);
}

}  // namespace ProductListItem_test
