// Stock-pool (2949-2953) and account, sign-up and synchronisation (1902, 1904, 2903, 2904, 2908,
// 2910-2912) requests and replies against hand-made bytes.
#include "MRDPackageData1902.h"
#include "MRDPackageData1904.h"
#include "MRDPackageData2904.h"
#include "MRDPackageData2910.h"
#include "MRDPackageData2911.h"
#include "MRDPackageData2949.h"
#include "MRDPackageData2950.h"
#include "MRDPackageData2951.h"
#include "MRDPackageData2952.h"
#include "MRDPackageData2953.h"
#include "MRDSimplyResult.h"
#include "YRKMarketDataInterface+Pools.h"
#include "YRKPoolsReplyClasses.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace PoolsReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace P = yrk::YRKMarketDataInterfacePools;

using yrk::test::W;
using yrk::test::packet;

std::vector<int64_t> ints(const Value& list) {
  std::vector<int64_t> out;
  for (const Value& v : list.items()) out.push_back(v.intValue());
  return out;
}
std::vector<std::string> texts(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list.items()) out.push_back(v.str());
  return out;
}

// ---- requests ----

TEST(PoolsRequests, RecordsCarryTypeBodyAndKeys) {
  const std::vector<std::string> codes = {"SH600000", "SZ000001"};
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool tagged;  // carries "ReqTag" 7
    bool parse;
  };
  const Case cases[] = {
      {"2950 stock list", P::makeSPoolStockList(101, 0, 20, 7, true), 2950, W().i16(101).i16(0).i16(20).b, true, true},
      {"2951 pool list", P::makeSPoolList(3, 5, 10, 2, 7, 7, false), 2951,
       W().i16(3).i16(5).i16(10).i8(2).i8(7).b, true, false},
      {"2952 newest", P::makeSPoolNewer(0x01020304, 7, true), 2952, {4, 3, 2, 1}, true, true},
      {"2953 note", P::makeSPoolMessageNote(-1, 7, true), 2953, {0xFF, 0xFF, 0xFF, 0xFF}, true, true},
      {"1902 by account", P::makeRequestSecuritySynchronizationStock("A1", "pw", 1, codes, true), 1902,
       W().str("A1").str("pw").i8(1).i16(2).str("SH600000").str("SZ000001").b, false, true},
      // The count is written for every operation of 1902.
      {"1902 read", P::makeRequestSecuritySynchronizationStock("A1", "pw", 2, {}, false), 1902,
       W().str("A1").str("pw").i8(2).i16(0).b, false, false},
      {"1904 password", P::makeRequestCommunicationPwd("13800000000", true), 1904, W().str("13800000000").b, false,
       true},
      {"2903 sign-up", P::makeRequestSignUp("13800000000", true), 2903, W().str("13800000000").b, false, true},
      {"2904 validate", P::makeRequestValidateSignUp(123456, "138", true), 2904, W().i32(123456).str("138").b, false,
       true},
      // Own number, then the friends' numbers with no count.
      {"2908 recommend", P::makeRequestRecommendFriend("1", {"2", "3"}, true), 2908, W().str("1").str("2").str("3").b,
       false, true},
      // Operation 2 ends after the phone number, whatever list is given.
      {"2911 read", P::makeRequestSynchronizationStockByPhoneNo(2, 77, "138", codes, true), 2911,
       W().i8(2).i32(77).str("138").b, false, true},
      {"2911 upload", P::makeRequestSynchronizationStockByPhoneNo(1, 77, "138", codes, true), 2911,
       W().i8(1).i32(77).str("138").i16(2).str("SH600000").str("SZ000001").b, false, true},
      {"2912 upload", P::makeRequestSynchronizationStockByUserName(1, "pw", "li", {"SH600000"}, true), 2912,
       W().i8(1).str("pw").str("li").i16(1).str("SH600000").b, false, true},
      {"2912 read", P::makeRequestSynchronizationStockByUserName(3, "pw", "li", codes, false), 2912,
       W().i8(3).str("pw").str("li").b, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    EXPECT_EQ(c.record.hasKey("ReqTag"), c.tagged);
    if (c.tagged) {
      EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    }
    EXPECT_FALSE(c.record.hasKey("ReqHeaderAttrs"));
    EXPECT_EQ(c.record.keys().size(), c.tagged ? 4u : 3u);
  }
  // The configuration has no body at all.
  const Value config = P::makeRequestSPoolConfig(true);
  EXPECT_EQ(config["reqType"].intValue(), 2949);
  EXPECT_FALSE(config.hasKey("ReqNSData"));
  EXPECT_TRUE(config["NeedParserRspData"].boolValue());
}

TEST(PoolsRequests, OverlongListKeepsCountAndCodesInStep) {
  const std::vector<std::string> many(32768 + 5, "X");
  const Bytes body = P::makeRequestSecuritySynchronizationStock("", "", 1, many, true)["ReqNSData"].bytes();
  int32_t pos = 5;  // two empty strings and the operation
  EXPECT_EQ(DLCommonFunc::readShort(body, pos), 32767);
  EXPECT_EQ(body.size(), 7u + 32767u * 3u);
}

// ---- pool replies ----

TEST(MRDPackageData2949, PoolsWithTheirSubPoolsAsParallelLists) {
  const Bytes body = W().i16(2)
                         .str("趋势").str("d1").i16(1).i16(1)
                         .str("新高").str("s1").i16(101).i8(1).i32(0xE64340)
                         .str("价值").str("d2").i16(2).i16(2)
                         .str("蓝筹").str("s2").i16(201).i8(2).i32(0x2C7BE5)
                         .str("成长").str("s3").i16(202).i8(-1).i32(-1).b;
  MRDPackageData2949 r;
  ASSERT_EQ(r.parseFromData(packet(2949, body), 7), 1u);
  const Value& d = r.dicStockPoolList();
  EXPECT_EQ(texts(d["poolName"]), (std::vector<std::string>{"趋势", "价值"}));
  EXPECT_EQ(texts(d["poolDesc"]), (std::vector<std::string>{"d1", "d2"}));
  EXPECT_EQ(ints(d["poolId"]), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(ints(d["poolNum"]), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(texts(d["spoolName"]), (std::vector<std::string>{"新高", "蓝筹", "成长"}));
  EXPECT_EQ(texts(d["spoolDesc"]), (std::vector<std::string>{"s1", "s2", "s3"}));
  EXPECT_EQ(ints(d["spoolId"]), (std::vector<int64_t>{101, 201, 202}));
  EXPECT_EQ(ints(d["dspType"]), (std::vector<int64_t>{1, 2, -1}));
  EXPECT_EQ(ints(d["rgbVal"]), (std::vector<int64_t>{0xE64340, 0x2C7BE5, -1}));

  // No pools: still the nine keys, every list empty.
  ASSERT_EQ(r.parseFromData(packet(2949, W().i16(0).b), 7), 1u);
  const char* keys[] = {"poolName", "poolDesc", "poolId", "poolNum", "spoolName",
                        "spoolDesc", "spoolId", "dspType", "rgbVal"};
  EXPECT_EQ(r.dicStockPoolList().keys().size(), 9u);
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(r.dicStockPoolList()[key].isArray());
    EXPECT_TRUE(r.dicStockPoolList()[key].items().empty());
  }
}

Bytes stockRowBytes(const std::string& code, int inTime, int inPrice) {
  return W().str(code).str("浦发银行").i8(1).i8(2).i16(100)
      .i32(1000).i32(1100).i32(900).i32(0).i32(2935200).i32(1012).i32(inTime).i32(inPrice).b;
}

TEST(MRDPackageData2950, HeaderAndRowsInWireOrder) {
  W w;
  w.i16(101).i16(12).i32(20240313).i16(2);
  for (const Bytes& row : {stockRowBytes("SH600000", 20240301, 980), stockRowBytes("SZ000001", 20240305, 1001)})
    w.b.insert(w.b.end(), row.begin(), row.end());
  MRDPackageData2950 r;
  ASSERT_EQ(r.parseFromData(packet(2950, w.b), 7), 1u);
  EXPECT_EQ(r.poolId(), 101);
  EXPECT_EQ(r.stockNum(), 12);
  EXPECT_EQ(r.date(), 20240313);
  EXPECT_EQ(r.num(), 2);
  const auto rows = r.stocks();
  ASSERT_EQ(rows.size(), 2u);
  const SPoolStockListItem& a = *rows[0];
  EXPECT_EQ(a.code(), "SH600000");
  EXPECT_EQ(a.briefCode(), "600000");
  EXPECT_EQ(a.name(), "浦发银行");
  EXPECT_EQ(a.type(), 1);
  EXPECT_EQ(a.decimal(), 2);
  EXPECT_EQ(a.unit(), 100);
  EXPECT_EQ(a.lastclose(), 1000);
  EXPECT_EQ(a.stopprice(), 1100);
  EXPECT_EQ(a.stopfall(), 900);
  EXPECT_EQ(a.yposition(), 0);
  EXPECT_EQ(a.totalequity(), 2935200);
  EXPECT_EQ(a.newprice(), 1012);
  EXPECT_EQ(a.in_time(), 20240301);
  EXPECT_EQ(a.in_price(), 980);
  EXPECT_EQ(rows[1]->code(), "SZ000001");
  EXPECT_EQ(rows[1]->in_price(), 1001);

  for (int num : {0, -3}) {
    ASSERT_EQ(r.parseFromData(packet(2950, W().i16(1).i16(5).i32(1).i16(num).b), 7), 1u);
    EXPECT_TRUE(r.resultData().items().empty());
    EXPECT_EQ(r.num(), num);
  }
}

// One 2951 row of SH600000 with two memberships, then `tail` (a series or nothing).
Bytes poolRowBytes(const Bytes& tail) {
  W w;
  w.str("SH600000").str("浦发").i8(1).i8(2).i16(100)
      .i32(1000).i32(1100).i32(900).i32(0).i32(5).i32(1012).i32(1020)
      .i16(2).i16(101).i32(20240301).i32(980).i16(302).i32(20240311).i32(1005);
  w.b.insert(w.b.end(), tail.begin(), tail.end());
  return w.b;
}

TEST(MRDPackageData2951, RowsWithMembershipsAndTheirSeries) {
  struct Case {
    const char* what;
    int seriesByte;
    Bytes series;  // attachment byte, length word and points
    int attachType, length;
    bool kline;
  };
  auto points = [](int n, bool kline) {
    W w;
    for (int i = 0; i < n; ++i) {
      w.i32(930 + i).i32(1000 + i);
      if (kline) w.i32(1100 + i).i32(900 + i).i32(1050 + i);
    }
    return w.b;
  };
  auto series = [&](int attach, int32_t length, int n, bool kline) {
    Bytes b = W().i8(attach).i32(length).b;
    Bytes p = points(n, kline);
    b.insert(b.end(), p.begin(), p.end());
    return b;
  };
  const Case cases[] = {
      {"minute points by byte length", 1, series(0x01, 80, 10, false), 1, 10, false},
      {"K-line points by byte length", 1, series(0x02, 100, 5, true), 2, 5, true},
      {"K-line points by count", 1, series(0x82, 5, 5, true), 2, 5, true},
      {"uneven byte length truncates", 1, series(0x01, 20, 2, false), 1, 2, false},
      // Only the low 16 bits count: 0x10002 points is 2.
      {"count cut to 16 bits", 1, series(0x81, 0x10002, 2, false), 1, 2, false},
      {"negative count", 1, series(0x81, -4, 0, false), 1, -4, false},
      // Any flag byte but 1 means no series, so the row ends after its memberships.
      {"flag 2 carries none", 2, {}, 0, 0, false},
      {"flag 0 carries none", 0, {}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W w;
    w.i16(3).i16(40000).i16(1).i32(20240313).i8(c.seriesByte);
    const Bytes row = poolRowBytes(c.series);
    w.b.insert(w.b.end(), row.begin(), row.end());
    MRDPackageData2951 r;
    ASSERT_EQ(r.parseFromData(packet(2951, w.b), 7), 1u);
    EXPECT_EQ(r.poolId(), 3);
    EXPECT_EQ(r.totalNum(), static_cast<int16_t>(40000));  // above 32767: negative
    EXPECT_LT(r.totalNum(), 0);
    EXPECT_EQ(r.num(), 1);
    EXPECT_EQ(r.date(), 20240313);
    EXPECT_EQ(r.minuteorkline(), c.seriesByte == 1 ? 1 : 0);
    const auto items = r.items();
    ASSERT_EQ(items.size(), 1u);
    const SPoolPoolInfoItem& item = *items[0];
    EXPECT_EQ(item.code(), "SH600000");
    EXPECT_EQ(item.newprice(), 1012);
    EXPECT_EQ(item.highprice(), 1020);
    EXPECT_EQ(item.totalequity(), 5);
    ASSERT_EQ(item.poolnum(), 2);
    ASSERT_EQ(item.subItems().size(), 2u);
    EXPECT_EQ(item.subItems()[1]->poolId(), 302);
    EXPECT_EQ(item.subItems()[1]->in_time(), 20240311);
    EXPECT_EQ(item.subItems()[1]->in_price(), 1005);
    EXPECT_EQ(item.attachType(), c.attachType);
    EXPECT_EQ(item.length(), c.length);
    const size_t n = c.length > 0 ? static_cast<size_t>(c.length) : 0;
    ASSERT_EQ(item.klineOrmin().size(), n);
    if (n > 0) {
      const SPoolPoolKlineInfo& last = *item.klineOrmin()[n - 1];
      EXPECT_EQ(last.date(), 930 + static_cast<int>(n) - 1);
      EXPECT_EQ(last.price(), 1000 + static_cast<int>(n) - 1);
      EXPECT_EQ(last.highprice(), c.kline ? 1100 + static_cast<int>(n) - 1 : 0);
      EXPECT_EQ(last.closeprice(), c.kline ? 1050 + static_cast<int>(n) - 1 : 0);
    }
  }
}

TEST(PoolReplies, NewestEntryAndMessageNote) {
  MRDPackageData2952 newest;
  ASSERT_EQ(newest.parseFromData(packet(2952, W().i32(1).str("SZ000001").i16(301).str("入选提示").b), 7), 1u);
  EXPECT_EQ(newest.status(), 1);
  EXPECT_EQ(newest.code(), "SZ000001");
  EXPECT_EQ(newest.poolId(), 301);
  EXPECT_EQ(newest.prompt(), "入选提示");

  MRDPackageData2953 note;
  ASSERT_EQ(note.parseFromData(packet(2953, {0xFF}), 7), 1u);
  EXPECT_EQ(note.result(), -1);
}

// ---- account replies ----

TEST(MRDPackageData1902, ListOnlyWhenResultIsNotZero) {
  MRDPackageData1902 r;
  // Result 0 stops the parse even when a list follows.
  ASSERT_EQ(r.parseFromData(packet(1902, W().i8(0).i16(1).str("SH600000").b), 7), 1u);
  EXPECT_EQ(r.result(), 0);
  EXPECT_FALSE(r.resultData().isArray());
  EXPECT_TRUE(r.codes().empty());

  ASSERT_EQ(r.parseFromData(packet(1902, W().i8(1).i16(2).str("SH600000").str("").b), 7), 1u);
  EXPECT_EQ(r.result(), 1);
  EXPECT_EQ(r.codes(), (std::vector<std::string>{"SH600000", ""}));
}

TEST(MRDPackageData2911, ResultAloneOrResultAndList) {
  for (bool byName : {false, true}) {
    SCOPED_TRACE(byName ? "2912" : "2911");
    std::shared_ptr<MRDPackageData2911> r =
        byName ? std::make_shared<MRDPackageData2912>() : std::make_shared<MRDPackageData2911>();
    const int16_t type = byName ? 2912 : 2911;
    ASSERT_EQ(r->parseFromData(packet(type, W().i8(3).b), 7), 1u);
    EXPECT_EQ(r->result(), 3);
    EXPECT_FALSE(r->resultData().isArray());

    ASSERT_EQ(r->parseFromData(packet(type, W().i8(0).i16(2).str("SZ000001").str("SH600000").b), 7), 1u);
    EXPECT_EQ(r->result(), 0);
    EXPECT_EQ(r->codes(), (std::vector<std::string>{"SZ000001", "SH600000"}));
  }
}

TEST(PoolsAccountReplies, PasswordAndPoints) {
  MRDPackageData1904 pwd;
  ASSERT_EQ(pwd.parseFromData(packet(1904, W().i8(1).str("86421357").b), 7), 1u);
  EXPECT_EQ(pwd.result(), 1);
  EXPECT_EQ(pwd.password(), "86421357");

  MRDPackageData2910 points;
  ASSERT_EQ(points.parseFromData(packet(2910, W().i32(1500).i32(-2).b), 7), 1u);
  EXPECT_EQ(points.point(), 1500);
  EXPECT_EQ(points.grade(), -2);
}

int32_t packDate(int by, int bm, int bd, int ey, int em, int ed) {
  return static_cast<int32_t>(static_cast<uint32_t>(by - 2000) | (bm << 7) | (bd << 11) |
                              (static_cast<uint32_t>(ey - 2000) << 16) | (static_cast<uint32_t>(em) << 23) |
                              (static_cast<uint32_t>(ed) << 27));
}

TEST(MRDPackageData2904, RightsAndTheirValidityDates) {
  const int32_t d0 = packDate(2024, 3, 13, 2025, 3, 12);
  const int32_t d2 = packDate(2024, 1, 2, 2026, 12, 31);
  struct Case {
    const char* what;
    uint64_t mask;
    int count;
    std::vector<int32_t> dates;
    size_t items;
    std::vector<std::pair<size_t, int32_t>> dated;  // item index -> packed date
  };
  const Case cases[] = {
      {"rights 0 and 2", 0b101, 2, {d0, d2}, 15, {{0, d0}, {2, d2}}},
      {"right 20", 1u << 20, 1, {d2}, 21, {{20, d2}}},
      {"right 63", 1ull << 63, 1, {d0}, 64, {{63, d0}}},
      {"no dates", 0b111, 0, {}, 15, {}},
      // Fewer dates than rights: the later rights get none, and the list stops at right 14.
      {"count below the rights", 0b1011, 1, {d0}, 15, {{0, d0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    W w;
    w.i8(0).i32(4242).u64(c.mask).i16(c.count);
    for (int32_t d : c.dates) w.i32(d);
    MRDPackageData2904 r;
    ASSERT_EQ(r.parseFromData(packet(2904, w.b), 7), 1u);
    EXPECT_EQ(r.resultCode(), 0);
    EXPECT_EQ(r.userId(), 4242);
    EXPECT_EQ(r.jurisdictionBitCode(), c.mask);
    ASSERT_EQ(r.jurisdictionDate().size(), c.items);
    for (size_t i = 0; i < c.items; ++i) {
      int32_t want = 0;
      for (const auto& [index, date] : c.dated)
        if (index == i) want = date;
      UserPowerItem expected;
      expected.setPowerDate(want);
      const UserPowerItem& got = *r.jurisdictionDate()[i];
      EXPECT_EQ(got.beginyear, expected.beginyear) << i;
      EXPECT_EQ(got.beginmonth, expected.beginmonth) << i;
      EXPECT_EQ(got.beginday, expected.beginday) << i;
      EXPECT_EQ(got.endyaer, expected.endyaer) << i;
      EXPECT_EQ(got.endmonth, expected.endmonth) << i;
      EXPECT_EQ(got.endday, expected.endday) << i;
    }
  }
  // An undated right reads as the year 2000 with month and day 0; a dated one unpacks.
  MRDPackageData2904 r;
  ASSERT_EQ(r.parseFromData(packet(2904, W().i8(0).i32(1).u64(0b101).i16(2).i32(d0).i32(d2).b), 7), 1u);
  EXPECT_EQ(r.jurisdictionDate()[1]->beginyear, 2000);
  EXPECT_EQ(r.jurisdictionDate()[1]->endyaer, 2000);
  EXPECT_EQ(r.jurisdictionDate()[1]->beginmonth, 0);
  EXPECT_EQ(r.jurisdictionDate()[1]->endday, 0);
  EXPECT_EQ(r.jurisdictionDate()[2]->endyaer, 2026);
  EXPECT_EQ(r.jurisdictionDate()[2]->endmonth, 12);
  EXPECT_EQ(r.jurisdictionDate()[2]->endday, 31);

  // A failed validation stops after its code and is still taken.
  ASSERT_EQ(r.parseFromData(packet(2904, W().i8(2).i32(9).b), 7), 1u);
  EXPECT_EQ(r.resultCode(), 2);
  EXPECT_EQ(r.userId(), 0);
  EXPECT_TRUE(r.jurisdictionDate().empty());
}

// ---- refused packets ----

TEST(PoolsReplies, RegisteredByTypeNameWithTheirBases) {
  fnd::ClassRegistry registry;
  registerPoolsReplyClasses(registry);
  const std::pair<int, const char*> classes[] = {
      {2949, "YRKMarketResponseDataBase"}, {2950, "MRDNormalDataResult1"}, {2951, "MRDNormalDataResult1"},
      {2952, "YRKMarketResponseDataBase"}, {2953, "YRKMarketResponseDataBase"}, {1902, "MRDNormalDataResult1"},
      {1904, "YRKMarketResponseDataBase"}, {2903, "MRDSimplyResult"},          {2904, "YRKMarketResponseDataBase"},
      {2908, "MRDSimplyResult"},           {2910, "YRKMarketResponseDataBase"}, {2911, "MRDNormalDataResult1"},
      {2912, "MRDPackageData2911"}};
  for (const auto& [type, base] : classes) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), base));
  }
}

}  // namespace PoolsReplies_test
