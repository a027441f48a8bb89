// Chart indicator and market summary requests and replies (2922, 2923, 2924, 2927, 2928, 2929,
// 2933, 2964, 2989) against hand-made bytes.
#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2927.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2964.h"
#include "MRDPackageData2989.h"
#include "YRKIndicatorsReplyClasses.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"
#include "SimExchangeIndicators.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace IndicatorsReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace I = yrk::YRKMarketDataInterfaceIndicators;

using yrk::test::W;
using yrk::test::packet;

// Wraps a hand-made body in a packet, parses it from offset 7, where the body follows the short
// header, and returns the reply. A refused parse is a non-fatal failure, so callers still get an
// object and go on with their own checks.
template <class R>
std::shared_ptr<R> parsed(int16_t type, const Bytes& body) {
  auto r = std::make_shared<R>();
  EXPECT_EQ(r->parseFromData(packet(type, body), 7), 1u);
  return r;
}

// ---- requests ----

TEST(IndicatorsRequests, RecordsCarryTypeBodyAndTags) {
  // A code goes out as a 16-bit little-endian length followed by its characters, here length 3 and
  // SZ1. Most of the request bodies below start with these bytes.
  const Bytes code = {3, 0, 'S', 'Z', '1'};
  auto with = [&](std::initializer_list<uint8_t> tail) {
    Bytes b = code;
    b.insert(b.end(), tail);
    return b;
  };
  struct Case {
    const char* what;
    Value record;
    int64_t type;
    Bytes body;
    bool parse;
  };
  // Numbers are little-endian, so 0x01020304 becomes 4, 3, 2, 1 and the date 20240313, which is
  // 0x0134D7B9, becomes B9 D7 34 01. The index contribution is the exception in its prefix: its
  // two characters go out without a length in front.
  const Case cases[] = {
      {"ddx", I::makeRequestMinuteLineLevel2DDX("SZ1", 0x01020304, 5, true), 2922, with({4, 3, 2, 1}), true},
      {"differ", I::makeRequestMinuteLineLevel2Differ("SZ1", -1, 5, false), 2923, with({0xFF, 0xFF, 0xFF, 0xFF}),
       false},
      {"buy/sell volume", I::makeRequestMinuteLineLevel2BuySellVolume("SZ1", 0, 5, true), 2924, with({0, 0, 0, 0}),
       true},
      // num goes out as its low 16 bits.
      {"capital line", I::makeRequestCapitalLine("SZ1", 20240313, 0x12345, 5, true), 2928,
       with({0xB9, 0xD7, 0x34, 0x01, 0x45, 0x23}), true},
      {"bs points", I::makeRequestBSPoint("SZ1", 0, -1, 5, true), 2933, with({0, 0, 0, 0, 0xFF, 0xFF}), true},
      {"scatter", I::makeRequestStockScatter("SZ1", 5, true), 2927, code, true},
      {"index contribution", I::makeRequestIndexGX("SH", 1, 0x0203, 20, 5, true), 2929,
       {0x53, 0x48, 1, 3, 2, 20, 0}, true},
      {"key indexes", I::makeRequestKeyIndex(-2, 300, 5, false), 2964, {0xFE, 0xFF, 0x2C, 0x01}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record["ReqTag"].intValue(), 5);
    EXPECT_EQ(c.record["NeedParserRspData"].boolValue(), c.parse);
    // Exactly these four keys may be present, so a key added to the record by mistake fails here.
    EXPECT_EQ(c.record.keys().size(), 4u);
  }
  // The quota board request takes neither parameters nor a tag, so its record holds just the type
  // and the parse flag.
  const Value board = I::makeRequestBMPData(true);
  EXPECT_EQ(board["reqType"].intValue(), 2989);
  EXPECT_TRUE(board["NeedParserRspData"].boolValue());
  EXPECT_EQ(board.keys().size(), 2u);
}

TEST(IndicatorsRequests, IndexContributionTakesOnlyATwoCharacterPrefix) {
  // Any length other than two characters, longer, shorter or empty, gives a nil record instead of
  // a request with a cut or padded prefix.
  for (const char* code : {"SH000001", "SH000", "SHA", "S", ""}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(I::makeRequestIndexGX(code, 0, 0, 20, 1, true).isNil());
  }
  // Characters, not bytes: two CJK characters are two characters (six UTF-8 bytes).
  const Value cjk = I::makeRequestIndexGX("沪深", 0, 0, 20, 1, true);
  ASSERT_FALSE(cjk.isNil());
  // The type byte and the two 16-bit numbers take five bytes, which leaves two for the prefix
  // although its UTF-8 form has six.
  EXPECT_EQ(cjk["ReqNSData"].bytes().size(), 7u);
}

// ---- layouts ----

TEST(IndicatorsReplies, MinuteSeriesReadTheirPointWidths) {
  // DDX points are single signed 16-bit values; the -1 shows that the sign is kept when they are
  // widened to 32 bits.
  auto ddx = parsed<MRDPackageData2922>(2922, W().i16(3).i16(1).i16(-1).i16(32767).b);
  std::vector<int32_t> got;
  for (const auto& p : ddx->points()) got.push_back(p->val1());
  EXPECT_EQ(got, (std::vector<int32_t>{1, -1, 32767}));

  // 24-bit values carry their sign from bit 23.
  auto differ = parsed<MRDPackageData2923>(
      2923, W().i16(4).raw({0xFF, 0xFF, 0xFF}).raw({0x00, 0x00, 0x80}).raw({0xFF, 0xFF, 0x7F}).raw({1, 2, 3}).b);
  got.clear();
  for (const auto& p : differ->points()) got.push_back(p->val1());
  // The bytes are low first: 00 00 80 is 0x800000, where bit 23 is set, so it reads as -8388608,
  // while FF FF 7F is 8388607, the largest value.
  EXPECT_EQ(got, (std::vector<int32_t>{-1, -8388608, 8388607, 0x030201}));
  // The format carries one value per point, so the second stays at 0.
  EXPECT_EQ(differ->points()[0]->val2(), 0);

  // Each point is two signed 32-bit values, so a row takes eight bytes; the extremes show that
  // neither is narrowed.
  auto volume = parsed<MRDPackageData2924>(2924, W().i16(2).i32(100).i32(250).i32(INT32_MAX).i32(-7).b);
  ASSERT_EQ(volume->points().size(), 2u);
  EXPECT_EQ(volume->points()[0]->val1(), 100);
  EXPECT_EQ(volume->points()[0]->val2(), 250);
  EXPECT_EQ(volume->points()[1]->val1(), INT32_MAX);
  EXPECT_EQ(volume->points()[1]->val2(), -7);
  // Minute points have no date on the wire, so the field keeps 0, unlike the capital line below,
  // where each row starts with one.
  EXPECT_EQ(volume->points()[1]->date(), 0);

  auto capital = parsed<MRDPackageData2928>(2928, W().i16(2).i32(20240312).i16(-1200).i32(20240313).i16(345).b);
  ASSERT_EQ(capital->points().size(), 2u);
  EXPECT_EQ(capital->points()[0]->date(), 20240312);
  EXPECT_EQ(capital->points()[0]->val1(), -1200);
  EXPECT_EQ(capital->points()[1]->val1(), 345);
}

TEST(IndicatorsReplies, BSPointsScatterAndQuotaBoardFields) {
  auto bs = parsed<MRDPackageData2933>(
      2933, W().i16(2).i8(5).i32(970).i32(1030).i32(-990).i32(1010).i16(-150).i8(-1).i32(1).i32(2).i32(3).i32(4).i16(5).b);
  ASSERT_EQ(bs->points().size(), 2u);
  // The fields are sent in the order tag, udd, upp, ls, hs, d3. All values in the row differ, so
  // two swapped fields would make the comparison fail.
  BSPointItem first;
  first.setTag(5);
  first.setUdd(970);
  first.setUpp(1030);
  first.setLs(-990);
  first.setHs(1010);
  first.setD3(-150);
  EXPECT_EQ(bs->points()[0], first);
  EXPECT_EQ(bs->points()[1].tag(), -1);
  EXPECT_EQ(bs->points()[1].d3(), 5);
  // The points of this reply live in a list of their own, and the generic result list stays empty
  // even when there are rows. Code that counts rows through resultData() would see none.
  EXPECT_TRUE(bs->resultData().items().empty());

  // Each share is a signed 16-bit field widened to 32 bits.
  auto scatter = parsed<MRDPackageData2927>(2927, W().i16(1200).i16(-2).i16(800).i16(0x7FFF).i16(-32768).i16(1).b);
  // The three buy shares come first, then the three sell shares, each group in the order mid, big,
  // bigbig.
  EXPECT_EQ(scatter->midper_buy(), 1200);
  EXPECT_EQ(scatter->bigper_buy(), -2);
  EXPECT_EQ(scatter->bigbigper_buy(), 800);
  EXPECT_EQ(scatter->midper_sell(), 32767);
  EXPECT_EQ(scatter->bigper_sell(), -32768);
  EXPECT_EQ(scatter->bigbigper_sell(), 1);

  // Quotas 10.5e9 (scale code 2: 41015625 << 8) and -5000.
  const int32_t init = static_cast<int32_t>(0x80000000u | 41015625u);
  // The top two bits are the scale code and the lower 30 a signed mantissa. Here the code is 0,
  // and 2^30 - 5000 is -5000 in 30-bit two's complement.
  const int32_t current = static_cast<int32_t>((1u << 30) - 5000u);
  auto board = parsed<MRDPackageData2989>(2989, W().i32(1710296100).i32(8613).i32(0).i32(init).i32(current).b);
  EXPECT_EQ(board->time(), 1710296100);
  EXPECT_EQ(board->buyRate(), 8613);
  // initQuota() gives the decoded amount, 41015625 * 256, while initLines() used further down
  // gives the word as it was received.
  EXPECT_EQ(board->initQuota(), 10'500'000'000);
  EXPECT_EQ(board->currentQuota(), -5000);
  // Rates are integers in ten-thousandths, so 8613 prints as 0.8613. Zero and negative rates have
  // no meaning as a price and print as dashes.
  EXPECT_EQ(MRDPackageData2989::rateText(board->buyRate()), "0.8613");
  EXPECT_EQ(MRDPackageData2989::rateText(board->sellRate()), "--");
  EXPECT_EQ(MRDPackageData2989::rateText(-1), "--");
  EXPECT_EQ(MRDPackageData2989::rateText(71234), "7.1234");
  // quotaText takes the raw word and decodes it itself, so it must not be given an amount that is
  // already decoded. A result of zero or less prints as dashes.
  EXPECT_EQ(MRDPackageData2989::quotaText(board->initLines()), "10500000000");
  EXPECT_EQ(MRDPackageData2989::quotaText(board->currentLines()), "--");
  EXPECT_EQ(MRDPackageData2989::quotaText(0), "--");
}

TEST(IndicatorsReplies, ContributionAndKeyIndexRows) {
  auto gx = parsed<MRDPackageData2929>(
      2929, W().i16(2).str("SH600000").str("浦江银行").i32(2).i16(-345).str("SH600519").str("贵山酒业").i32(2).i16(1200).b);
  const auto rows = gx->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->code(), "SH600000");
  // The brief code is the code without its two-letter market prefix.
  EXPECT_EQ(rows[0]->briefCode(), "600000");
  EXPECT_EQ(rows[0]->name(), "浦江银行");
  EXPECT_EQ(rows[0]->bit(), 2);
  EXPECT_EQ(rows[0]->value(), -345);
  // Rows keep the order in which they arrived; here the second has the larger value, and nothing
  // sorts them.
  EXPECT_EQ(rows[1]->value(), 1200);

  // totalAmount and the count are unsigned.
  auto keys = parsed<MRDPackageData2964>(2964, W().i16(0xFFFF).i16(1).str("SH000001").i16(30).i32(305012)
                                                   .i32(1234).i32(5678).i32(-9).i32(400000).i32(2500).i32(1350)
                                                   .i16(3).b);
  // Read as a signed 16-bit number, 0xFFFF would be -1.
  EXPECT_EQ(keys->totalAmount(), 65535);
  ASSERT_EQ(keys->rows().size(), 1u);
  const auto& k = *keys->rows()[0];
  EXPECT_EQ(k.code(), "SH000001");
  EXPECT_EQ(k.nSampleStkNum(), 30);
  EXPECT_EQ(k.closePrice(), 305012);
  EXPECT_EQ(k.samplePrice(), 1234);
  EXPECT_EQ(k.amount(), 5678);
  // Only the two header counts are unsigned; the 32-bit row fields keep their sign.
  EXPECT_EQ(k.average(), -9);
  // This is the row's own totalAmount, unrelated to the number of indexes that the reply gives
  // under the same name.
  EXPECT_EQ(k.totalAmount(), 400000);
  EXPECT_EQ(k.percent(), 2500);
  EXPECT_EQ(k.PERadio(), 1350);
  EXPECT_EQ(k.sort(), 3);

  // A count of 0 ends after the four header bytes.
  const Bytes empty = W().i16(7).i16(0).b;
  ASSERT_EQ(empty.size(), 4u);
  keys = parsed<MRDPackageData2964>(2964, empty);
  // The total is still delivered when the page has no rows, for example when the requested start
  // lies past the end.
  EXPECT_EQ(keys->totalAmount(), 7);
  // No rows means an empty array, not nil, so callers can iterate over the result without a
  // special case.
  EXPECT_TRUE(keys->resultData().isArray());
  EXPECT_TRUE(keys->rows().empty());
}

TEST(IndicatorsReplies, ZeroAndNegativeCountsGiveEmptyLists) {
  struct Case {
    int16_t type;
    // A factory rather than an object, because each count needs a fresh reply that holds nothing
    // from an earlier parse.
    std::function<std::shared_ptr<MRDNormalDataResult1>()> make;
  };
  // 2964 is not in this table: its count is unsigned, so the bytes of -1 would announce 65535 rows
  // instead of none.
  const Case cases[] = {
      {2922, [] { return std::make_shared<MRDPackageData2922>(); }},
      {2923, [] { return std::make_shared<MRDPackageData2923>(); }},
      {2924, [] { return std::make_shared<MRDPackageData2924>(); }},
      {2928, [] { return std::make_shared<MRDPackageData2928>(); }},
      {2929, [] { return std::make_shared<MRDPackageData2929>(); }},
      {2933, [] { return std::make_shared<MRDPackageData2933>(); }},
  };
  for (const Case& c : cases)
    for (int count : {0, -1, -32768}) {
      SCOPED_TRACE(testing::Message() << c.type << " count " << count);
      auto r = c.make();
      // Trailing bytes after a non-positive count are not read as rows.
      EXPECT_EQ(r->parseFromData(packet(c.type, W().i16(count).i32(1).i32(2).b), 7), 1u);
      EXPECT_TRUE(r->resultData().isArray());
      EXPECT_TRUE(r->resultData().items().empty());
    }
}

// ---- refused packets ----

TEST(IndicatorsReplies, RegisteredByTypeNameWithTheirBases) {
  // A registry of its own, not the shared one, shows that the registration call alone supplies
  // every class in the table.
  fnd::ClassRegistry registry;
  registerIndicatorsReplyClasses(registry);
  const std::pair<int, const char*> classes[] = {
      {2922, "MRDNormalDataResult1"}, {2923, "MRDNormalDataResult1"}, {2924, "MRDNormalDataResult1"},
      {2927, "YRKMarketResponseDataBase"}, {2928, "MRDPackageData2918"}, {2929, "MRDNormalDataResult1"},
      {2933, "MRDNormalDataResult1"}, {2964, "MRDNormalDataResult1"}, {2989, "YRKMarketResponseDataBase"}};
  for (const auto& [type, base] : classes) {
    SCOPED_TRACE(type);
    const std::string name = "MRDPackageData" + std::to_string(type);
    // Replies are found by a name built from the type number, so renaming a class breaks this
    // lookup although the code still compiles.
    auto reply = std::dynamic_pointer_cast<YRKMarketResponseDataBase>(registry.create(name));
    ASSERT_TRUE(reply);
    EXPECT_EQ(std::string(reply->className()), name);
    EXPECT_TRUE(registry.isSubclassOf(reply->className(), base));
  }
}

// The simulated exchange's quota words decode to what it meant, losing only the low bits a
// shift drops.
TEST(IndicatorsReplies, ExchangeQuotaWordsDecodeWithConvertVal) {
  using quillon::peers::SimExchangeIndicators;
  struct Case {
    int64_t value, decoded;
  };
  // The mantissa holds -2^29 to 2^29 - 1, and the smallest shift that fits is used. 10500000000 >>
  // 4 is 656250000, still above 536870911, so it needs shift 8. Negative values lose their low
  // bits towards zero: -10500000123 becomes -10500000000, where a plain arithmetic shift would
  // give -10500000256. Values that do not fit even at shift 8 are clamped to the end of the range.
  const Case cases[] = {
      {0, 0},
      {1, 1},
      {-1, -1},
      {(1 << 29) - 1, (1 << 29) - 1},
      {1 << 29, 1 << 29},                            // needs shift 4
      {-(1 << 29), -(1 << 29)},                      // still fits the negative mantissa
      {10'500'000'000, 10'500'000'000},              // shift 8, low bits zero
      {10'500'000'123, 10'500'000'000},              // low 8 bits dropped
      {-10'500'000'123, -10'500'000'000},
      {int64_t{1} << 40, ((int64_t{1} << 29) - 1) << 8},  // beyond the range: the largest word
      {-(int64_t{1} << 40), -(int64_t{1} << 37)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const auto word = static_cast<int32_t>(SimExchangeIndicators::signedExpandWord(c.value));
    // The exchange's encoder and the client's decoder are separate code, so this round trip fails
    // if either one changes its idea of the word.
    EXPECT_EQ(YRKMarketCommonUtil::convertVal(word), c.decoded);
  }
}

}  // namespace IndicatorsReplies_test
