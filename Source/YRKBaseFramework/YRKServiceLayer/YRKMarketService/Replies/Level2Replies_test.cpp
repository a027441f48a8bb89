// Level-2 requests and replies (2915 order book, 2917 order queues, 2936 log-in) against
// hand-made bytes.
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2936.h"
#include "YRKLevel2ReplyClasses.h"
#include "YRKMarketDataInterface+Level2.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Level2Replies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace L = yrk::YRKMarketDataInterfaceLevel2;

using yrk::test::W;
using yrk::test::packet;

// packed validity date of begin y/m/d and end y/m/d
int32_t packed(int by, int bm, int bd, int ey, int em, int ed) {
  // Each date takes sixteen bits: years since 2000 in the low seven, the month in the next four,
  // the day in the top five. The begin date is the low half, the end date the high half. For
  // 2024-3-13 to 2025-3-13 the halves are 24 + 384 + 26624 = 0x6998 and 0x6999, so the value is
  // 0x69996998. The end day is shifted as unsigned because a day of 16 or more reaches bit 31.
  return static_cast<int32_t>(static_cast<uint32_t>(by - 2000) | bm << 7 | bd << 11 | (ey - 2000) << 16 |
                              em << 23 | static_cast<uint32_t>(ed) << 27);
}

// ---- requests ----

TEST(Level2Requests, RecordsCarryTypeBodyAndKeys) {
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
    bool withTag;
  };
  // In the queue body the string is a little-endian sixteen-bit length and its characters, so
  // "SZ1" starts with 3, 0, and 0x01020304 follows low byte first. Spelling this case out byte by
  // byte checks the order without relying on the W helper.
  const Case cases[] = {
      {"book", L::makeRequestLevel2BuySellInfo("SH600000", 7, true), 2915, W().str("SH600000").b, true, true},
      {"queue", L::makeRequestDelegateQueue("SZ1", 0x01020304, 7, false), 2917,
       Bytes{3, 0, 'S', 'Z', '1', 0x04, 0x03, 0x02, 0x01}, false, true},
      // The user name is replaced by "echo"; the password goes as given.
      {"login", L::makeRequestUserL2Login(-2, "13800000000", "someone", "p@ss", true), 2936,
       W().i32(-2).str("13800000000").str("echo").str("p@ss").b, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    EXPECT_FALSE(c.record.hasKey("ReqHeaderAttrs"));
    EXPECT_EQ(c.record.hasKey("ReqTag"), c.withTag);
    if (c.withTag) {
      EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    }
    // The key count catches an unexpected entry: type, body and parse flag make three, the tag
    // makes four. The log-in record has no tag and stays at three.
    EXPECT_EQ(c.record.keys().size(), c.withTag ? 4u : 3u);
  }
}

// ---- 2915 ----

TEST(MRDPackageData2915, LevelsSplitByHalfTheAnnouncedCount) {
  struct Case {
    int count;     // announced N
    int records;   // records on the wire
    size_t asks, bids;
  };
  // The number of asks is the announced count halved and rounded down, so 1 gives no ask and one
  // bid. Counts of 0 and -3 mean an empty book rather than a refused packet: the parse must still
  // return 1 and keep the four head figures.
  const Case cases[] = {
      {20, 20, 10, 10},
      {5, 5, 2, 3},     // the bids get the odd level
      {30, 30, 15, 5},  // twenty kept, split by 30 / 2
      {1, 1, 0, 1},
      {0, 0, 0, 0},
      {-3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    W w;
    // The four head figures come first, the buy pair before the sell pair, then a sixteen-bit
    // count. The -7 shows that a volume keeps its sign.
    w.i32(1050).i32(-7).i32(1062).i32(900000).i16(c.count);
    for (int i = 0; i < c.records; ++i) w.i32(1000 + i).i32(100 * (i + 1));
    MRDPackageData2915 r;
    ASSERT_EQ(r.parseFromData(packet(2915, w.b), 7), 1u);
    EXPECT_EQ(r.weightedAveBuyPrice(), 1050);
    EXPECT_EQ(r.buyVolume(), -7);
    EXPECT_EQ(r.weightedAveSellPrice(), 1062);
    EXPECT_EQ(r.sellVolume(), 900000);
    ASSERT_EQ(r.sellData().size(), c.asks);
    ASSERT_EQ(r.buyData().size(), c.bids);
    // Wire order on both sides: the asks are records 0.., the bids follow them.
    for (size_t i = 0; i < c.asks; ++i) {
      EXPECT_EQ(r.sellData()[i]->price(), 1000 + static_cast<int>(i));
      EXPECT_EQ(r.sellData()[i]->volume(), 100 * static_cast<int>(i + 1));
    }
    for (size_t i = 0; i < c.bids; ++i) EXPECT_EQ(r.buyData()[i]->price(), 1000 + static_cast<int>(c.asks + i));
  }
}

// ---- 2917 ----

TEST(MRDPackageData2917, OneQueueReadsOnlyTheFirstBlock) {
  struct Case {
    int queues, side;
    std::vector<int32_t> volumes;
    bool ask, bid;
  };
  const Case cases[] = {
      {1, 1, {300, 500}, true, false},
      {1, 0, {200}, false, true},
      {1, 1, {}, true, false},
      {0, 0, {}, false, false},
      {3, 1, {100}, false, false},  // not 2: the body ends after the first block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.queues << " side " << c.side);
    W w;
    // After the query id and the queue count, a block is side, price, order total, a sixteen-bit
    // volume count and the volumes. It lands in the _sell fields even when side 0 makes it the bid
    // queue.
    w.i32(4711).i8(c.queues).i8(c.side).i32(1234).i32(17).i16(static_cast<int>(c.volumes.size()));
    for (int32_t v : c.volumes) w.i32(v);
    MRDPackageData2917 r;
    ASSERT_EQ(r.parseFromData(packet(2917, w.b), 7), 1u);
    EXPECT_EQ(r.wtqueryid(), 4711);
    EXPECT_EQ(r.wttype1_sell(), c.queues);
    EXPECT_EQ(r.wttype2_sell(), c.side);
    EXPECT_EQ(r.wtprice_sell(), 1234);
    EXPECT_EQ(r.wtbuysells_sell(), 17);
    EXPECT_EQ(r.sellList(), c.volumes);
    EXPECT_FALSE(r.buyList().has_value());
    EXPECT_EQ(r.wttype1_buy(), 0);
    EXPECT_EQ(r.wtprice_buy(), 0);
    EXPECT_EQ(r.wtbuysells_buy(), 0);
    EXPECT_EQ(r.askQueue().has_value(), c.ask);
    EXPECT_EQ(r.bidQueue().has_value(), c.bid);
    if (auto q = c.ask ? r.askQueue() : r.bidQueue()) {
      EXPECT_EQ(q->price, 1234);
      EXPECT_EQ(q->orderTotal, 17);
      EXPECT_EQ(*q->orders, c.volumes);
    }
  }
}

TEST(MRDPackageData2917, TwoQueuesMapBySecondSide) {
  // The sides swap places between the two runs, while the first block keeps price 1001 with two
  // orders and the second price 1000 with one, so the expectations can tell which block became the
  // ask.
  for (int secondSide : {0, 1}) {
    SCOPED_TRACE(secondSide);
    // Second block: side byte only, no count byte.
    Bytes body = W().i32(9).i8(2).i8(1 - secondSide).i32(1001).i32(40).i16(2).i32(100).i32(200)
                     .i8(secondSide).i32(1000).i32(3).i16(1).i32(700).b;
    MRDPackageData2917 r;
    ASSERT_EQ(r.parseFromData(packet(2917, body), 7), 1u);
    EXPECT_EQ(r.wttype1_buy(), secondSide);
    EXPECT_EQ(r.wttype2_buy(), 0);
    EXPECT_EQ(r.wtprice_buy(), 1000);
    EXPECT_EQ(r.wtbuysells_buy(), 3);
    ASSERT_TRUE(r.buyList().has_value());
    EXPECT_EQ(*r.buyList(), std::vector<int32_t>{700});
    EXPECT_EQ(r.sellList(), (std::vector<int32_t>{100, 200}));
    auto ask = r.askQueue();
    auto bid = r.bidQueue();
    ASSERT_TRUE(ask && bid);
    // Side 1 is the ask. With secondSide 1 the ask therefore comes from the second block at 1000;
    // with 0 it comes from the first at 1001, and the bid takes the other block.
    EXPECT_EQ(ask->price, secondSide ? 1000 : 1001);
    EXPECT_EQ(bid->price, secondSide ? 1001 : 1000);
    EXPECT_EQ(ask->orders->size(), secondSide ? 1u : 2u);
  }
}

// ---- 2936 ----

TEST(MRDPackageData2936, SuccessCodesCarryASessionId) {
  // The counter is an int so that it can reach 128 and end the loop; an int8_t could not hold that
  // value.
  for (int code = -128; code < 128; ++code) {
    const bool success = code == 0 || code == 6 || code == 7 || code == 9 || code == 10;
    EXPECT_EQ(MRDPackageData2936::isSuccessResult(static_cast<int8_t>(code)), success) << code;
  }
  // Result 1: no session id, the next eight bytes are the rights mask.
  MRDPackageData2936 failed;
  // If these eight bytes were taken for a session id, the mask would have to come from the two
  // zero counts behind them, and 5 would not come out.
  ASSERT_EQ(failed.parseFromData(packet(2936, W().i8(1).u64(0x5).i16(0).i16(0).b), 7), 1u);
  EXPECT_EQ(failed.login_result(), 1);
  EXPECT_FALSE(failed.islogin());
  EXPECT_EQ(failed.login_sessionid(), 0u);
  EXPECT_EQ(failed.login_power(), 5);

  MRDPackageData2936 ok;
  ASSERT_EQ(ok.parseFromData(packet(2936, W().i8(9).u64(0xF00DFACE12345678ULL).u64(0).i16(0).i16(0).b), 7), 1u);
  EXPECT_EQ(ok.login_result(), 9);
  EXPECT_TRUE(ok.islogin());
  EXPECT_EQ(ok.login_sessionid(), 0xF00DFACE12345678ULL);

  MRDPackageData2936 negative;
  // The result byte is signed: 0xFE on the wire has to come back as -2, not 254.
  ASSERT_EQ(negative.parseFromData(packet(2936, W().i8(-2).u64(0).i16(0).i16(0).b), 7), 1u);
  EXPECT_EQ(negative.login_result(), -2);
  EXPECT_FALSE(negative.islogin());
}

TEST(MRDPackageData2936, PowerListOneEntryPerRight) {
  const int32_t d1 = packed(2024, 3, 13, 2025, 3, 13);
  const int32_t d2 = packed(2023, 12, 31, 2026, 1, 2);
  struct Case {
    const char* what;
    uint64_t mask;
    std::vector<int32_t> dates;
    size_t entries;
    std::vector<std::pair<int, int32_t>> dated;  // right and its date
  };
  // The list normally has one entry per right number up to the highest set bit, but at least
  // fifteen: bit 20 gives 21 entries, bits 1 and 3 give 15. Dates go to the set bits from the
  // lowest up.
  const Case cases[] = {
      {"no rights", 0, {}, 15, {}},
      {"bits 0 and 20", (1ULL << 0) | (1ULL << 20), {d1, d2}, 21, {{0, d1}, {20, d2}}},
      {"low bits only", 0b1010, {d1, d2}, 15, {{1, d1}, {3, d2}}},
      // More set bits than dates: the later rights get the zero date.
      {"dates run out", 0b111, {d2}, 15, {{0, d2}}},
      {"bit 63", 1ULL << 63, {d1}, 64, {{63, d1}}},
      // Fewer set bits than dates: 64 entries, the surplus date skipped.
      {"surplus date", 1ULL << 2, {d1, d2}, 64, {{2, d1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W w;
    w.i8(0).u64(77).u64(c.mask).i16(static_cast<int>(c.dates.size()));
    for (int32_t d : c.dates) w.i32(d);
    w.i16(1).i8(2).str("第三项");  // the prompt must be found after any skipped date
    MRDPackageData2936 r;
    ASSERT_EQ(r.parseFromData(packet(2936, w.b), 7), 1u);
    EXPECT_EQ(static_cast<uint64_t>(r.login_power()), c.mask);
    ASSERT_EQ(r.powerlist().size(), c.entries);
    for (size_t j = 0; j < c.entries; ++j) {
      int32_t want = 0;
      for (const auto& [right, date] : c.dated)
        if (static_cast<size_t>(right) == j) want = date;
      // The expected fields are decoded by setPowerDate itself, so what this loop checks is which
      // date reached which right.
      UserPowerItem expect;
      expect.setPowerDate(want);
      const UserPowerItem& got = *r.powerlist()[j];
      EXPECT_EQ(got.beginyear, expect.beginyear) << j;
      EXPECT_EQ(got.beginmonth, expect.beginmonth) << j;
      EXPECT_EQ(got.beginday, expect.beginday) << j;
      EXPECT_EQ(got.endyaer, expect.endyaer) << j;
      EXPECT_EQ(got.endmonth, expect.endmonth) << j;
      EXPECT_EQ(got.endday, expect.endday) << j;
    }
    // Right 2 gets its prompt even where its mask bit is clear, as in the case without rights,
    // because the fifteen-entry minimum already covers it.
    EXPECT_EQ(r.powerlist()[2]->strprompt(), "第三项");
  }
  // The zero date: year 2000, no month or day.
  MRDPackageData2936 r;
  ASSERT_EQ(r.parseFromData(packet(2936, W().i8(0).u64(1).u64(0).i16(0).i16(0).b), 7), 1u);
  EXPECT_EQ(r.powerlist()[14]->beginyear, 2000);
  EXPECT_EQ(r.powerlist()[14]->endmonth, 0);
  EXPECT_EQ(r.powerlist()[14]->getBegindateString(), "--");
}

TEST(MRDPackageData2936, PromptsOutsideTheListAreDropped) {
  // Indexes 70 and -1 lie outside the fifteen entries. Their text still has to be read past, or
  // the prompt for 14 behind them would be lost.
  Bytes body = W().i8(0).u64(1).u64(0).i16(0).i16(4)
                   .i8(3).str("四")
                   .i8(70).str("越界")
                   .i8(-1).str("负数")
                   .i8(14).str("末项").b;
  MRDPackageData2936 r;
  ASSERT_EQ(r.parseFromData(packet(2936, body), 7), 1u);
  ASSERT_EQ(r.powerlist().size(), 15u);
  for (size_t j = 0; j < 15; ++j) {
    const std::string want = j == 3 ? "四" : j == 14 ? "末项" : "";
    EXPECT_EQ(r.powerlist()[j]->strprompt(), want) << j;
  }
}

// ---- refused packets ----

TEST(Level2Replies, RegisteredByTypeName) {
  // A registry of its own keeps the test from passing on classes that other tests put in the
  // shared one.
  fnd::ClassRegistry registry;
  registerLevel2ReplyClasses(registry);
  for (int type : {2915, 2917, 2936}) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), "YRKMarketResponseDataBase"));
  }
}

}  // namespace Level2Replies_test
