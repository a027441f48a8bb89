// Search, ex-rights and attention requests and replies (2943, 2968, 2969, 2958, 2966, 2959,
// 2982, 2960, 2962) against hand-made bytes.
#include "MRDPackageData2943.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2959.h"
#include "MRDPackageData2960.h"
#include "MRDPackageData2962.h"
#include "MRDPackageData2966.h"
#include "MRDPackageData2968.h"
#include "MRDPackageData2969.h"
#include "MRDPackageData2982.h"
#include "YRKMarketDataInterface+Search.h"
#include "YRKSearchReplyClasses.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SearchReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace S = yrk::YRKMarketDataInterfaceSearch;

using yrk::test::W;
using yrk::test::packet;

// ---- requests ----

TEST(SearchRequests, RecordsCarryTypeBodyAndTags) {
  // A string travels as a two-byte length, low byte first, followed by its characters without a
  // terminator: 3, 0, then the three letters.
  const Bytes text = {3, 0, 'P', 'F', 'Y'};
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
  };
  // Numbers go out low byte first: 0x0102 becomes 02 01, and a count of -1 becomes FF FF. The
  // ex-rights kind takes a single byte, so -1 is FF there, and the events request has no such byte
  // at all. An empty text still sends its length, 0 0. The last flag varies between the rows, so a
  // builder that ignored it would fail.
  const Case cases[] = {
      {"search", S::makeRequestSearchStockData("PFY", 7, true), 2943, text, true},
      {"search with price", S::makeRequestSearchStocksWithPrice("PFY", 7, false), 2968, text, false},
      {"boards", S::makeRequestStockBoards("PFY", 7, true), 2969, text, true},
      {"boards, empty text", S::makeRequestStockBoards("", 7, true), 2969, {0, 0}, true},
      {"ex-rights factors", S::makeRequestStockEXRight("SH6", -1, 7, true), 2958, {3, 0, 'S', 'H', '6', 0xFF}, true},
      {"ex-rights events", S::makeRequestStockEXRightOptional("SH6", 7, false), 2966, {3, 0, 'S', 'H', '6'}, false},
      {"ranking 2959", S::makeRequestAttentionListInfo(0x0102, -1, 3, 2959, 7, true), 2959,
       {0x02, 0x01, 0xFF, 0xFF, 3}, true},
      {"ranking 2982", S::makeRequestAttentionListInfo(0, 20, 0, 2982, 7, true), 2982, {0, 0, 20, 0, 0}, true},
      {"history 2960", S::makeStockAttentionData("SZ1", 1, 2960, 7, true), 2960, {3, 0, 'S', 'Z', '1', 1, 0}, true},
      {"history 2962", S::makeStockAttentionData("SZ1", 30, 2962, 7, false), 2962, {3, 0, 'S', 'Z', '1', 30, 0},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    // Exactly the four keys read above may be present; one more entry in the record fails the
    // test.
    EXPECT_EQ(c.record.keys().size(), 4u);  // no header attributes
  }
}

// ---- search hits ----

TEST(SearchReplies, HitLayoutsOfTheThreeSearchReplies) {
  // 2943: two hits with code, name and kind, no price.
  MRDPackageData2943 plain;
  // The 7 is the length of the short header, so parsing starts at the count word right behind it.
  // A result of 1 means the packet was accepted.
  ASSERT_EQ(plain.parseFromData(packet(2943, W().i16(2).str("SH600100").str("江岳银行").i8(1)
                                                 .str("SZ399001").str("深证成指").i8(0).b), 7), 1u);
  auto hits = plain.hits();
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->code(), "SH600100");
  // The brief code is the code without its two-letter market prefix.
  EXPECT_EQ(hits[0]->briefCode(), "600100");
  EXPECT_EQ(hits[0]->name(), "江岳银行");
  EXPECT_EQ(hits[0]->type(), 1);
  // This layout sends no price, so the hit reports 0.
  EXPECT_EQ(hits[0]->price(), 0);
  EXPECT_EQ(hits[1]->code(), "SZ399001");
  EXPECT_EQ(hits[1]->type(), 0);

  // 2968: kind, decimals, price and rise.
  MRDPackageData2968 priced;
  ASSERT_EQ(priced.parseFromData(packet(2968, W().i16(1).str("SH600200").str("云岭酒业").i8(1).i8(2)
                                                  .i32(16520).i32(-215).b), 7), 1u);
  hits = priced.hits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->type(), 1);
  EXPECT_EQ(hits[0]->decimal(), 2);
  // With two decimals, 16520 stands for 165.20.
  EXPECT_EQ(hits[0]->price(), 16520);
  // The rise is signed and in hundredths of a percent, so -215 is a fall of 2.15%.
  EXPECT_EQ(hits[0]->range(), -215);
  EXPECT_EQ(hits[0]->boardID(), 0);

  // 2969: no kind; the board id comes after the rise.
  MRDPackageData2969 boards;
  ASSERT_EQ(boards.parseFromData(packet(2969, W().i16(1).str("BK0002").str("白酒").i8(2)
                                                  .i32(101234).i32(123).i16(2).b), 7), 1u);
  hits = boards.hits();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->name(), "白酒");
  // With no kind byte in the record the type stays 0. Reading one by mistake would shift the
  // decimals and everything after them.
  EXPECT_EQ(hits[0]->type(), 0);
  EXPECT_EQ(hits[0]->decimal(), 2);
  EXPECT_EQ(hits[0]->price(), 101234);
  EXPECT_EQ(hits[0]->range(), 123);
  EXPECT_EQ(hits[0]->boardID(), 2);
}

// ---- ex-rights ----

TEST(ExRightsReplies, FactorsAndEventsInFieldOrder) {
  // A factor record is three 32-bit numbers, 12 bytes: date, multiplier and added amount, where
  // the last may be negative.
  MRDPackageData2958 factors;
  ASSERT_EQ(factors.parseFromData(packet(2958, W().i16(2).i32(20240205).i32(9523).i32(-1200)
                                                  .i32(20240410).i32(10000).i32(-35).b), 7), 1u);
  ASSERT_EQ(factors.factors().size(), 2u);
  EXPECT_EQ(factors.factors()[0].date(), 20240205);
  EXPECT_EQ(factors.factors()[0].mutiplier(), 9523);
  EXPECT_EQ(factors.factors()[0].addnumber(), -1200);
  EXPECT_EQ(factors.factors()[1].date(), 20240410);
  // The factors are kept only in their own typed list; the general result list inherited from the
  // base stays empty.
  EXPECT_TRUE(factors.resultData().items().empty());

  // An event record is five 32-bit numbers, 20 bytes. All the values differ, so two fields read in
  // the wrong order would be noticed.
  MRDPackageData2966 events;
  ASSERT_EQ(events.parseFromData(packet(2966, W().i16(1).i32(20240205).i32(1000).i32(300).i32(42000).i32(1500).b), 7),
            1u);
  ASSERT_EQ(events.events().size(), 1u);
  const StockEROptionalItem& e = events.events()[0];
  EXPECT_EQ(e.date(), 20240205);
  EXPECT_EQ(e.give(), 1000);
  EXPECT_EQ(e.ration(), 300);
  EXPECT_EQ(e.rationPrice(), 42000);
  EXPECT_EQ(e.dividend(), 1500);
}

// Counts of 0 and below (a count word from 0x8000 on is negative) read nothing, even with
// records following.
TEST(ExRightsReplies, CountsZeroOrNegativeGiveEmptyLists) {
  // As a signed 16-bit word 0x8000 is -32768, the lowest count possible, while -1 is sent as FF
  // FF.
  for (int count : {0, -1, 0x8000}) {
    SCOPED_TRACE(count);
    // These 20 bytes make one whole event, and more than one 12-byte factor, so the lists stay
    // empty because of the count and not for lack of data.
    const Bytes tail = W().i32(20240205).i32(1).i32(2).i32(3).i32(4).b;
    Bytes body = W().i16(count).b;
    body.insert(body.end(), tail.begin(), tail.end());
    MRDPackageData2966 events;
    // Such a count is accepted with 1 and is not treated as a malformed packet.
    EXPECT_EQ(events.parseFromData(packet(2966, body), 7), 1u);
    EXPECT_TRUE(events.events().empty());
    MRDPackageData2958 factors;
    EXPECT_EQ(factors.parseFromData(packet(2958, body), 7), 1u);
    EXPECT_TRUE(factors.factors().empty());
    MRDPackageData2943 hits;
    EXPECT_EQ(hits.parseFromData(packet(2943, body), 7), 1u);
    // A search reply without hits holds an empty array, unlike the attention replies below, which
    // leave their list absent.
    EXPECT_TRUE(hits.resultData().isArray());
    EXPECT_TRUE(hits.resultData().items().empty());
  }
}

// ---- attention ----

TEST(AttentionReplies, RankingRowsOf2959And2982) {
  const Bytes row2959 = W().str("SH600300").str("远航证券").i32(52340).i8(-3).b;
  const Bytes row2982 = W().str("SH600300").str("远航证券").i32(52340).i8(-3).i8(2).i32(2012).b;
  // The longer row adds one byte for the decimals and four for the price.
  EXPECT_EQ(row2982.size(), row2959.size() + 5);

  // totalNum is unsigned: FF FF is 65535.
  Bytes body = W().i16(-1).i16(40).i16(1).b;
  // The row follows three words: total, position and number of rows.
  body.insert(body.end(), row2982.begin(), row2982.end());
  MRDPackageData2982 r;
  ASSERT_EQ(r.parseFromData(packet(2982, body), 7), 1u);
  EXPECT_EQ(r.totalNum(), 65535);
  EXPECT_EQ(r.position(), 40);
  auto rows = r.rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->code(), "SH600300");
  EXPECT_EQ(rows[0]->name(), "远航证券");
  EXPECT_EQ(rows[0]->attention(), 52340);
  // The rise of a ranking row is a single signed byte, so a fall must come out as -3 and not as
  // 253.
  EXPECT_EQ(rows[0]->zfVal(), -3);
  EXPECT_EQ(rows[0]->bit(), 2);
  EXPECT_EQ(rows[0]->price(), 2012);

  body = W().i16(3).i16(0).i16(1).b;
  body.insert(body.end(), row2959.begin(), row2959.end());
  MRDPackageData2959 plain;
  ASSERT_EQ(plain.parseFromData(packet(2959, body), 7), 1u);
  ASSERT_EQ(plain.rows().size(), 1u);
  EXPECT_EQ(plain.rows()[0]->attention(), 52340);
  EXPECT_EQ(plain.rows()[0]->price(), 0);

  // No row: listData is absent, not an empty list.
  ASSERT_EQ(plain.parseFromData(packet(2959, W().i16(3).i16(0).i16(0).b), 7), 1u);
  // The same object held a row from the parse before, so this also shows that a new parse drops
  // the old rows.
  EXPECT_TRUE(plain.listData().isAbsent());
  // The total comes before the rows and is kept even when none follow.
  EXPECT_EQ(plain.totalNum(), 3);
}

TEST(AttentionReplies, HistoryOf2960And2962) {
  MRDPackageData2960 ranked;
  // The body is a decimals byte, a rank word and a count word, then 12 bytes for each day: date,
  // attention and price.
  ASSERT_EQ(ranked.parseFromData(packet(2960, W().i8(2).i16(12).i16(2).i32(20240312).i32(800).i32(1050)
                                                  .i32(20240313).i32(900).i32(1061).b), 7), 1u);
  EXPECT_EQ(ranked.bit(), 2);
  EXPECT_EQ(ranked.sortAttention(), 12);
  auto days = ranked.days();
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1]->date(), 20240313);
  EXPECT_EQ(days[1]->attention(), 900);
  // The price uses the decimals given once at the front: 1061 with two decimals is 10.61.
  EXPECT_EQ(days[1]->price(), 1061);

  // 2962 has no rank: the count follows the decimals byte directly.
  MRDPackageData2962 named;
  ASSERT_EQ(named.parseFromData(packet(2962, W().str("SZ000100").str("南屿银行").i8(2).i16(1)
                                                 .i32(20240313).i32(77).i32(1288).b), 7), 1u);
  EXPECT_EQ(named.code(), "SZ000100");
  EXPECT_EQ(named.name(), "南屿银行");
  EXPECT_EQ(named.bit(), 2);
  // The rank getter comes from the 2960 base class. Nothing in this layout fills it, so it stays
  // 0.
  EXPECT_EQ(named.sortAttention(), 0);
  ASSERT_EQ(named.days().size(), 1u);
  EXPECT_EQ(named.days()[0]->attention(), 77);

  // No day: resultData is absent, not an empty list.
  MRDPackageData2960 none;
  ASSERT_EQ(none.parseFromData(packet(2960, W().i8(2).i16(5).i16(0).b), 7), 1u);
  EXPECT_TRUE(none.resultData().isAbsent());
  // The rank is read before the count, so it is available without any day.
  EXPECT_EQ(none.sortAttention(), 5);

  // Days announced but none whole: still absent, for 2962 as for 2960.
  MRDPackageData2960 cutRanked;
  // Two days are announced, but only 4 of the first day's 12 bytes are there. The parse still
  // returns 1 and drops the partial day.
  ASSERT_EQ(cutRanked.parseFromData(packet(2960, W().i8(2).i16(5).i16(2).i32(20240312).b), 7), 1u);
  EXPECT_TRUE(cutRanked.resultData().isAbsent());
  MRDPackageData2962 cutNamed;
  ASSERT_EQ(cutNamed.parseFromData(packet(2962, W().str("SZ000100").str("n").i8(2).i16(1).b), 7), 1u);
  EXPECT_TRUE(cutNamed.resultData().isAbsent());
  // The code stands ahead of the missing day and survives the cut.
  EXPECT_EQ(cutNamed.code(), "SZ000100");
}

// ---- refused packets ----

TEST(SearchReplies, RegisteredByTypeNameWithTheirBases) {
  // A registry of its own, not the shared one, shows that this single call supplies the classes,
  // whatever other tests have registered.
  fnd::ClassRegistry registry;
  registerSearchReplyClasses(registry);
  // The bases matter beyond the names: 2968 and 2969 are read through the hits of 2943, 2982
  // through the rows of 2959, and 2962 through the days of 2960.
  const std::pair<int, const char*> classes[] = {
      {2943, "MRDNormalDataResult1"}, {2968, "MRDPackageData2943"}, {2969, "MRDPackageData2943"},
      {2958, "MRDNormalDataResult1"}, {2966, "MRDNormalDataResult1"}, {2959, "YRKMarketResponseDataBase"},
      {2982, "MRDPackageData2959"},   {2960, "MRDNormalDataResult1"}, {2962, "MRDPackageData2960"}};
  for (const auto& [type, base] : classes) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    // The cast gives null both for a name that is not registered and for an object that is not a
    // market reply, so the assertion below covers both.
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), base));
  }
}

}  // namespace SearchReplies_test
