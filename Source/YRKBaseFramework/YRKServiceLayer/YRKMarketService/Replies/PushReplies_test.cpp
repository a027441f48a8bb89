// Push registration requests and push packets parsed from hand-made fixtures.
#include "MRDPushPackageData.h"
#include "MRDSimplyResult.h"
#include "YRKMarketDataInterface+Push.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"
#include "Foundation/KeyedArchiver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace PushReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace P = yrk::YRKMarketDataInterfacePush;

using yrk::test::W;
using yrk::test::packet;

// Every packet given to this helper must carry the short 7-byte header, because 7 is passed as the
// offset of the body. A wrong return value is recorded with EXPECT only, so the reply still comes
// back and the caller's own checks run on it.
template <class T>
std::shared_ptr<T> parse(const Bytes& pkt, uint32_t want = 1) {
  auto reply = std::make_shared<T>();
  EXPECT_EQ(reply->parseFromData(pkt, 7), want);
  return reply;
}

// i must be below resultData().count(), so tests that read more than one row assert the count
// first.
std::shared_ptr<ProductListItem> row2978(const MRDPackageData2978& r, size_t i) {
  return r.resultData()[i].objectAs<ProductListItem>();
}

// Flattens an order book into (price, volume) pairs in list order, so one EXPECT_EQ covers the
// number of levels, their order and both values.
std::vector<std::pair<int32_t, int32_t>> levels(const YRKBuySellInfoList& list) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const auto& item : list) out.emplace_back(item->price(), item->volume());
  return out;
}

// ---- registration requests ----

TEST(PushRegistrationRequest, BodiesAndRecordKeys) {
  struct Case {
    const char* name;
    Value record;
    int type;
    Bytes body;
    bool noResponse;
    int64_t headerTag;  // -1: no "ReqHeaderTag"
  };
  // Each body is spelled out byte for byte. A single code goes out in the same layout as a code
  // list, with a 16-bit count of 1 in front of it, so the first two cases differ in their values
  // and not in their structure.
  const Case cases[] = {
      {"one code, reply expected",
       P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodePushTag(2, 0x1000, 0, true,
                                                                                           "SH600000", 254),
       2978, W().i8(2).i32(0x1000).i32(0).i16(1).str("SH600000").b, false, 254},
      {"code list, mask 2 set: no reply",
       P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
           2, static_cast<int32_t>(0xC00154A7), 86020, true, {"SH000001", "SZ399001"}, 250),
       2978, W().i8(2).i32(0xC00154A7).i32(86020).i16(2).str("SH000001").str("SZ399001").b, true, 250},
      {"class list, push tag 0",
       P::makeRequestPushListInfoSettings(2, 7, 0, false, 12, 1, 3, 20, 30, 0), 2978,
       W().i8(2).i32(7).i32(0).i16(12).i8(1).i8(3).i16(20).i16(30).b, false, -1},
      {"cancel", P::makeRequestCancelPushInfoSettings(0, true, 0), 2978, W().i8(0).b, true, -1},
      {"advertisements", P::makeRequestAdverData(2, 7, 1, 820, -5, 0, false), 2988,
       W().i16(2).i16(7).i16(1).i16(820).i32(-5).b, true, -1},
      {"public messages", P::makeRequestPublicPushInfoWithCrc(0x01020304), 2996, W().i32(0x01020304).b, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["isNoResponse"].boolValue(), c.noResponse);
    // A headerTag of -1 asks for the key to be absent, as with the class list built with push tag
    // 0; a stored 0 would fail here.
    if (c.headerTag < 0) EXPECT_FALSE(c.record.hasKey("ReqHeaderTag"));
    else EXPECT_EQ(c.record["ReqHeaderTag"].intValue(), c.headerTag);
  }
  // A checksum of 0 is an ordinary argument here: the record must still ask for the parsed reply.
  EXPECT_TRUE(P::makeRequestPublicPushInfoWithCrc(0)["NeedParserRspData"].boolValue());
  // The sixth argument ends up in "ReqTag"; the table above passes 0 for it, so this is the call
  // that shows where it goes.
  EXPECT_EQ(P::makeRequestAdverData(2, 7, 1, 820, 0, 9, false)["ReqTag"].intValue(), 9);
}

// ---- 2978 ----

TEST(MRDPackageData2978, FieldMaskSelectsFieldsAndLevels) {
  // Row 1: only the new price. Row 2 (same mask): next row starts right after it.
  {
    // The body is a 32-bit field mask, a 16-bit zero, a 16-bit row count and then the rows. Mask
    // 0x1000 selects one 32-bit value per row, so each row is its code plus four bytes. Reading a
    // field that the mask leaves out would shift the start of "SZ000001" and lose the second row.
    auto r = parse<MRDPackageData2978>(
        packet(2978, W().i32(0x1000).i16(0).i16(2).str("SH600000").i32(1234).str("SZ000001").i32(99).b));
    ASSERT_EQ(r->resultData().count(), 2u);
    EXPECT_EQ(row2978(*r, 0)->code(), "SH600000");
    EXPECT_EQ(row2978(*r, 0)->newprice(), 1234);
    EXPECT_EQ(row2978(*r, 0)->pushProperty(), 0x1000);
    EXPECT_TRUE(row2978(*r, 0)->buysellitems().empty());
    EXPECT_EQ(row2978(*r, 1)->code(), "SZ000001");
    EXPECT_EQ(row2978(*r, 1)->newprice(), 99);
  }
  // Bits 20 + 21, bit 22 clear: one level with volumes.
  {
    // Bit 20 brings two prices and bit 21 their two volumes. All prices come before the volumes,
    // so 10, 11, 100, 110 must pair up as (10, 100) and (11, 110), not as (10, 11) and (100, 110).
    const int32_t mask = (1 << 20) | (1 << 21);
    auto r = parse<MRDPackageData2978>(
        packet(2978, W().i32(mask).i16(0).i16(1).str("A").i32(10).i32(11).i32(100).i32(110).b));
    EXPECT_EQ(levels(row2978(*r, 0)->buysellitems()),
              (std::vector<std::pair<int32_t, int32_t>>{{10, 100}, {11, 110}}));
  }
  // Bits 20, 22, 24: three levels of prices only.
  {
    // Each of the three bits adds two prices, which makes six words, 1 to 6. No volumes are sent,
    // so they stay 0 and the next price must not be taken for one.
    const int32_t mask = (1 << 20) | (1 << 22) | (1 << 24);
    W w;
    w.i32(mask).i16(0).i16(1).str("A");
    for (int i = 1; i <= 6; ++i) w.i32(i);
    auto r = parse<MRDPackageData2978>(packet(2978, w.b));
    EXPECT_EQ(levels(row2978(*r, 0)->buysellitems()),
              (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
  }
  // Name, expanded volume, lending and the note flag.
  {
    // The mask is built from unsigned constants because bit 31 does not fit a signed 32-bit int.
    // The values follow in ascending bit order: name, volume word, one lending byte, 32-bit note
    // word. The volume word 0x40000002 has 1 in its top two bits and 2 below them, so it expands
    // to 2 << 4 = 32. The note word 3 shows that a value other than 1 also reads as true.
    const uint32_t mask = 0x1u | (1u << 14) | (1u << 30) | (1u << 31);
    auto r = parse<MRDPackageData2978>(packet(
        2978, W().i32(mask).i16(0).i16(1).str("A").str("名").i32(0x40000002).i8(1).i32(3).b));
    auto row = row2978(*r, 0);
    EXPECT_EQ(row->name(), "名");
    EXPECT_EQ(row->volume(), 32);
    EXPECT_EQ(row->lending(), 1);
    EXPECT_TRUE(row->infoMine());
  }
}

// ---- 2979 ----

Bytes body2979(int kind, int count, int written) {
  // count is the number of levels announced and written the number really sent, so a body can
  // announce more than it holds: body2979(0, 30, 20) announces 30 and carries 20.
  W w;
  w.str("SH600000").i8(kind);
  for (int i = 1; i <= 9; ++i) w.i32(i * 10);
  w.i16(150);
  // Kind 1 alone carries these three extra words. They sit between the 16-bit volume ratio and the
  // level count, so a parser that misjudges the kind reads the count from the wrong place.
  if (kind == 1) w.i32(7).i32(8).i32(9);
  w.i16(count);
  // Price 1000 + i and volume i identify the record, so the expected lists show which record
  // landed on which side.
  for (int i = 0; i < written; ++i) w.i32(1000 + i).i32(i);
  return w.b;
}

// The first half of the levels are asks and the rest bids: with 4 announced, records 0 and 1 go to
// sellData and records 2 and 3 to buyData.
TEST(MRDPackageData2979, QuoteAndSplitLevels) {
  auto r = parse<MRDPackageData2979>(packet(2979, body2979(1, 4, 4)));
  EXPECT_EQ(r->code(), "SH600000");
  EXPECT_EQ(r->newprice(), 10);
  EXPECT_EQ(r->aveprice(), 90);
  EXPECT_EQ(r->voluemratio(), 150);
  EXPECT_EQ(r->incposition(), 9);
  EXPECT_EQ(levels(r->sellData()), (std::vector<std::pair<int32_t, int32_t>>{{1000, 0}, {1001, 1}}));
  EXPECT_EQ(levels(r->buyData()), (std::vector<std::pair<int32_t, int32_t>>{{1002, 2}, {1003, 3}}));

  // 30 announced: 20 are read, 15 asks and 5 bids.
  auto deep = parse<MRDPackageData2979>(packet(2979, body2979(0, 30, 20)));
  // Kind 0 has no extra block, so the settlement keeps its default of 0.
  EXPECT_EQ(deep->settlement(), 0);
  // The split uses the announced count, 30 / 2 = 15, not the 20 records read. Halving the records
  // read would give 10 and 10.
  EXPECT_EQ(deep->sellData().size(), 15u);
  EXPECT_EQ(deep->buyData().size(), 5u);
}

// ---- 2980 ----

TEST(MRDPackageData2980, RowsWithLevelsFollowEachOther) {
  W w;
  w.i16(12).i8(1).i8(4).i16(2);
  // Values are offset by 100 per row: row 1 has index 6, quote words 101 to 109 and level prices
  // 150 to 153. A value read from the wrong row is therefore easy to recognise.
  for (int row = 0; row < 2; ++row) {
    w.i16(row + 5);
    for (int i = 1; i <= 9; ++i) w.i32(row * 100 + i);
    w.i16(77).i32(1).i32(2).i32(3);
    // Four price and volume pairs per row, matching the 4 in the head of the body. The rows
    // themselves carry no level count.
    for (int l = 0; l < 4; ++l) w.i32(row * 100 + 50 + l).i32(l);
  }
  auto r = parse<MRDPackageData2980>(packet(2980, w.b));
  EXPECT_EQ(r->classId(), 12);
  ASSERT_EQ(r->resultData().count(), 2u);
  // The second row is the one examined, since it comes out right only if the first was consumed to
  // its exact length, levels included.
  auto second = r->resultData()[1].objectAs<PushListItem>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->index(), 6);
  EXPECT_EQ(second->newprice(), 101);
  EXPECT_EQ(second->incposition(), 3);
  EXPECT_EQ(levels(second->sellData()), (std::vector<std::pair<int32_t, int32_t>>{{150, 0}, {151, 1}}));
  EXPECT_EQ(levels(second->buyData()), (std::vector<std::pair<int32_t, int32_t>>{{152, 2}, {153, 3}}));
}

// ---- 2988, 2996, 2907 ----

TEST(MRDPackageData2988, ParsesAndArchives) {
  auto r = parse<MRDPackageData2988>(packet(2988, W().i16(3).i32(-7).str("http://127.0.0.1/a").b));
  EXPECT_EQ(r->type(), 3);
  EXPECT_EQ(r->crc(), -7);
  // The archive is read back through this local registry, so the class must be registered in it by
  // name first; the shared registry plays no part.
  fnd::ClassRegistry registry;
  registerPushReplyClasses(registry);
  auto back = std::dynamic_pointer_cast<MRDPackageData2988>(
      fnd::unarchiveObject(fnd::archivedData(*r), nullptr, registry));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->type(), 3);
  EXPECT_EQ(back->crc(), -7);
  EXPECT_EQ(back->url(), "http://127.0.0.1/a");
}

TEST(MRDPackageData2996, MessageFromObjectOrFirstArrayElement) {
  const std::string object =
      R"({"header":{"type":4},"data":{"title":"T","urlPage":"U","urlList":"L","newsTime":"2024-03-13"}})";
  struct Case {
    std::string text;
    int32_t type;
    std::string title;
  };
  // Text without a usable message is not a parse failure. The last two cases still return 1 and
  // keep the checksum and the raw text, while type stays 0 and the title empty.
  const Case cases[] = {
      {object, 4, "T"},
      {"[" + object + "]", 4, "T"},
      {"[]", 0, ""},
      {"not json", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = parse<MRDPackageData2996>(packet(2996, W().i32(42).str(c.text).b));
    EXPECT_EQ(r->crc(), 42);
    EXPECT_EQ(r->pushInfo(), c.text);
    EXPECT_EQ(r->type(), c.type);
    EXPECT_EQ(r->title(), c.title);
    // Type 0 marks the cases without a message, which have no link, list or date to compare.
    if (c.type != 0) {
      EXPECT_EQ(r->url(), "U");
      EXPECT_EQ(r->urlList(), "L");
      EXPECT_EQ(r->date(), "2024-03-13");
    }
  }
}

// ---- cut packets ----

TEST(PushReplies, RegistrationCreatesEveryPushClassByName) {
  fnd::ClassRegistry registry;
  registerPushReplyClasses(registry);
  // The second call is deliberate: registering again must leave every class creatable.
  registerPushReplyClasses(registry);
  for (int type : {2907, 2978, 2979, 2980, 2988, 2996})
    EXPECT_TRUE(registry.createAs<YRKMarketResponseDataBase>("MRDPackageData" + std::to_string(type))) << type;
  // A 2979 push must also be usable as a MRDPackageData2940, so code written for the dynamic quote
  // can take either.
  EXPECT_TRUE(registry.createAs<MRDPackageData2940>("MRDPackageData2979"));
}

}  // namespace PushReplies_test
