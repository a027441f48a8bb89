// The time-share, tick, K-line and BS-point records: price repair and backup of received bars,
// bar lookup by time, the tick price word, minute equality and the BS-point description.
#include "YRKKLineItem.h"
#include "YRKLevel2BSItem.h"
#include "YRKStkMinLineItem.h"
#include "YRKStkStrikeDetailItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace YRKKLineItem_test {

using namespace yrk;

YRKKLineItem bar(int32_t time, int32_t open, int32_t high, int32_t low, int32_t close, int64_t vol = 0) {
  YRKKLineItem b;
  b.setTime(time);
  b.setOpenprice(open);
  b.setHighprice(high);
  b.setLowprice(low);
  b.setCloseprice(close);
  b.setVol(vol);
  return b;
}

TEST(YRKKLineItem, RepairFillsEmptyPricesAndBackupKeepsThem) {
  struct Case {
    int32_t open, high, low, close;
    int32_t wantOpen, wantHigh, wantLow;
  };
  const Case cases[] = {
      {0, 0, 0, 1000, 1000, 1000, 1000},
      {900, 0, 0, 1000, 900, 1000, 900},
      {1100, -1, -5, 1000, 1100, 1100, 1000},
      {900, 1200, 800, 1000, 900, 1200, 800},  // a complete bar stays as it is
  };
  for (const Case& c : cases) {
    YRKKLineItem b = bar(20240102, c.open, c.high, c.low, c.close);
    b.repairEmptyPrices();
    b.backupPrices();
    EXPECT_EQ(b.openprice(), c.wantOpen);
    EXPECT_EQ(b.highprice(), c.wantHigh);
    EXPECT_EQ(b.lowprice(), c.wantLow);
    EXPECT_EQ(b.closeprice(), c.close);
    EXPECT_EQ(b.oopenprice(), c.wantOpen);
    EXPECT_EQ(b.ohighprice(), c.wantHigh);
    EXPECT_EQ(b.olowprice(), c.wantLow);
    EXPECT_EQ(b.ocloseprice(), c.close);
  }
}

TEST(YRKKLineItem, BackupKeepsTheLowThirtyTwoBitsOfTheVolume) {
  YRKKLineItem b = bar(1, 1, 1, 1, 1, 0x123456789LL);
  b.backupPrices();
  EXPECT_EQ(b.ovol(), 0x23456789);
  EXPECT_EQ(b.vol(), 0x123456789LL);
  b.setVol(0x80000001LL);
  b.backupPrices();
  EXPECT_EQ(b.ovol(), static_cast<int32_t>(0x80000001u));
}

TEST(YRKKLineItem, GetIndexFindsTheFirstBarOfATime) {
  int64_t index = 42;
  EXPECT_FALSE(YRKKLineItem::getIndex({}, 20240102, index));
  EXPECT_EQ(index, 42);
  const std::vector<YRKKLineItem> bars = {bar(20240102, 1, 1, 1, 1), bar(20240103, 1, 1, 1, 1),
                                          bar(20240103, 2, 2, 2, 2)};
  EXPECT_FALSE(YRKKLineItem::getIndex(bars, 20240104, index));
  EXPECT_EQ(index, 42);
  EXPECT_TRUE(YRKKLineItem::getIndex(bars, 20240103, index));
  EXPECT_EQ(index, 1);
}

TEST(YRKStkStrikeDetailItem, PriceWordCarriesTheOuterDiskFlag) {
  YRKStkStrikeDetailItem tick;
  tick.setPriceWord(0x80000000u | 1000u);
  EXPECT_TRUE(tick.isOuterPan());
  EXPECT_EQ(tick.dealPrice(), 1000);
  tick.setPriceWord(0x7FFFFFFFu);
  EXPECT_FALSE(tick.isOuterPan());
  EXPECT_EQ(tick.dealPrice(), 0x7FFFFFFF);
}

TEST(YRKStkMinLineItem, EqualOnlyWhenEveryFieldIs) {
  YRKStkMinLineItem a;
  a.setTime(930);
  a.setPrice(1000);
  a.setTotalVol(5);
  a.setAve(999);
  YRKStkMinLineItem b = a;
  EXPECT_TRUE(a.isEqual(b));
  b.setHoldVol(1);
  EXPECT_FALSE(a.isEqual(b));
}

TEST(YRKLevel2BSItem, TagBitsAndDescription) {
  YRKLevel2BSItem item;
  item.setUdd(1234);
  item.setUpp(1300);
  item.setLs(1200);
  item.setHs(1250);
  item.setD3(150);
  struct Case {
    int8_t tag;
    const char* want;
  };
  const Case cases[] = {
      {0b101, "日 期: 2024-01-02 \nBS点: B点, 明收 < 12.34 , 出现S点 \n短 线: 向下, 明收 > 12.50, 买入机会 \n能量级别: 1.50 级"},
      {0b100, "日 期: 2024-01-02 \nBS点: S点, 明收 > 13.00, 出现B点 \n短 线: 向下, 明收 > 12.50, 买入机会 \n能量级别: 1.50 级"},
      {0b011, "日 期: 2024-01-02 \nBS点: 持股, 明收 < 12.34 , 出现S点 \n短 线: 向上, 明收 < 12.00, 卖出机会 \n能量级别: 1.50 级"},
      {0b000, "日 期: 2024-01-02 \nBS点: 持币, 明收 > 13.00, 出现B点 \n短 线: 向下, 明收 > 12.50, 买入机会 \n能量级别: 1.50 级"},
  };
  for (const Case& c : cases) {
    item.setTag(c.tag);
    item.parseTag();
    EXPECT_EQ(item.p1(), (c.tag & 1) != 0);
    EXPECT_EQ(item.s1(), (c.tag & 2) != 0);
    EXPECT_EQ(item.bs(), (c.tag & 4) != 0);
    EXPECT_EQ(item.getBSString(2, "2024-01-02"), c.want);
  }
  // A missing price shows as "--"; the energy level is cut to five characters.
  item.setTag(1);
  item.parseTag();
  item.setUdd(0);
  item.setD3(12345);
  EXPECT_EQ(item.getBSString(2, "d"),
            "日 期: d \nBS点: 持股, 明收 < -- , 出现S点 \n短 线: 向下, 明收 > 12.50, 买入机会 \n能量级别: 123.4 级");
}

// The thresholds follow the market price formatting exactly, also where a single-precision
// quotient would lose the last decimal of a large scaled price.
TEST(YRKLevel2BSItem, DescriptionPricesKeepEveryDecimal) {
  YRKLevel2BSItem item;
  item.setTag(0b011);
  item.parseTag();
  item.setUdd(12345678);
  item.setLs(12345679);
  EXPECT_EQ(item.getBSString(4, "d"),
            "日 期: d \nBS点: 持股, 明收 < 1234.5678 , 出现S点 \n短 线: 向上, 明收 < 1234.5679, 卖出机会 \n能量级别: 0.00 级");
}

}  // namespace YRKKLineItem_test
