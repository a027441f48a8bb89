// Product class tree (2981), product list (2938), plate ranking (2984) and option list (2987)
// replies parsed from hand-made packets, and their request bodies.
#include "MRDPackageData2938.h"
#include "MRDPackageData2981.h"
#include "MRDPackageData2984.h"
#include "MRDPackageData2987.h"
#include "YRKMarketDataInterface+Products.h"
#include "YRKProductsReplyClasses.h"
#include "ReplyTestSupport.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ProductsReplies_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;
namespace P = yrk::YRKMarketDataInterfaceProducts;

using yrk::test::W;
using yrk::test::packet;

// Takes the header length from the packet itself, so the tests parse at the right body offset
// whatever header form packet() builds.
uint32_t headerLen(const Bytes& p) { return static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(p)); }

// ---- 2981 ----

struct TreeNode {
  // Sent first in the node, ahead of the numbers. As text of free length it makes nodes differ in
  // size, so a parser has to walk them one after another.
  std::string name;
  int dsp, kind, first, nodeType, classId;
};

// nodeNum goes out exactly as given and isn't tied to nodes.size(), which lets a test state more
// nodes than it sends. After its name each node takes 6 bytes: four single bytes and a 16-bit
// class id.
Bytes tree(int nodeNum, const std::vector<TreeNode>& nodes) {
  W w;
  w.i16(nodeNum);
  for (const auto& n : nodes) w.str(n.name).i8(n.dsp).i8(n.kind).i8(n.first).i8(n.nodeType).i16(n.classId);
  return packet(2981, w.b);
}

// The negative entries check sign handling: -2 travels in one byte and -300 in two, so a parser
// that read either as unsigned would return 254 or 65236.
const std::vector<TreeNode> kTree = {
    {"期货", 0, 0, 0, 0, 1}, {"股指期货", 1, 7, 1, -2, 101}, {"期权", 2, 5, 2, 1, -300}};

// ---- 2938 ----

// One product row; every 32-bit number is `base` plus its place (1 ... 11), so a field read from
// the wrong offset shows a wrong value. `levels` < 0 writes no level count at all.
void productRow(W& w, const std::string& code, int base, int levels) {
  // The fixed part after the two strings is 1 + 2 + 44 bytes. The name is derived from the code,
  // so a test can work out the expected name from the parsed code alone.
  w.str(code).str("N" + code).i8(1).i16(10);
  for (int i = 1; i <= 11; ++i) w.i32(base + i);
  // A negative count and zero differ here: -1 ends the row after the eleventh number, while 0
  // still writes a 16-bit count of zero. The form must match the isBoHai parameter given to the
  // reply, because that decides whether a count is read.
  if (levels < 0) return;
  w.i16(levels);
  // The offsets 100 and 200 keep level numbers apart from the row's own 1 to 11. With base 1000
  // and two levels the prices are 1100 and 1101 and the volumes 1200 and 1201.
  for (int l = 0; l < levels; ++l) w.i32(base + 100 + l).i32(base + 200 + l);
}

// total is free, but the row count always equals codes.size(). The assignment in the call hands
// over the raised base, so the rows get 1000, 2000, 3000 and so on; the checks rebuild the same
// base from the row index.
Bytes productList(int total, const std::vector<std::string>& codes, int levels) {
  W w;
  w.i16(total).i16(static_cast<int>(codes.size()));
  int base = 0;
  for (const auto& c : codes) productRow(w, c, base += 1000, levels);
  return packet(2938, w.b);
}

// Builds the request parameters a 2938 reply is given before parsing; they tell it whether each
// row carries order-book levels.
Value boHai(int v) { return Value::dictionary({{"isBoHai", v}}); }

// ---- 2984 ----

Bytes plateList(int total, int rows) {
  // The row count must match what follows, so it comes from the same `rows` that drives the loop.
  // Keep `rows` at 32 or less: n + 3 is sent as 16 bits, and row 33 would need 33003, above the
  // signed limit of 32767.
  W w;
  w.i16(total).i16(rows);
  for (int i = 1; i <= rows; ++i) {
    const int n = i * 1000;
    // The plate gets 2 as its decimals and the leading share below gets 3, so mixing up the two
    // single-byte fields shows in the test.
    w.str("BK000" + std::to_string(i)).str("板块" + std::to_string(i)).i8(2).i32(n + 1).i32(n + 2).i16(n + 3);
    // The leader's numbers carry on from the plate's, n + 4 and n + 5, so all five numbers of a
    // row are distinct. Row 2 holds 2001 to 2005.
    w.str("SH60000" + std::to_string(i)).str("成份" + std::to_string(i)).i8(3).i32(n + 4).i32(n + 5);
  }
  return packet(2984, w.b);
}

// ---- 2987 ----

// Wire widths of the fields of each mask bit, and how each field reads back from a row.
struct Group {
  // Runs parallel to `fields`: widths[f] is the size in bytes of the value that fields[f] reads
  // back. Both must have the same length and follow the wire order, since the writer walks one and
  // the checker walks the other.
  std::vector<int> widths;
  // Each getter's result is widened to int64_t, so fields of different types can be compared with
  // one expected type.
  std::vector<std::function<int64_t(const OptionListItem&)>> fields;
};

// The index in this table is the mask bit, so the order of entries is the protocol order and there
// must be 32 of them: optionRow and expectOptionFields index it with bits 0 to 31 unchecked. The
// widths add up to 162 bytes for a row with every bit set.
const std::vector<Group>& optionGroups() {
  using O = const OptionListItem&;
  // Built on the first call and shared afterwards, so the reference returned stays valid for the
  // whole run.
  static const std::vector<Group> groups = {
      {{1, 1, 2, 4}, {[](O o) { return o.bit(); }, [](O o) { return o.type(); }, [](O o) { return o.unit(); },
                      [](O o) { return o.lastclose(); }}},
      {{4}, {[](O o) { return o.newprice(); }}},
      {{4, 4, 4}, {[](O o) { return o.openPrice(); }, [](O o) { return o.highPrice(); },
                   [](O o) { return o.lowPrice(); }}},
      {{4}, {[](O o) { return o.amount(); }}},
      {{4}, {[](O o) { return o.volume(); }}},
      {{4, 1}, {[](O o) { return o.americaPrice(); }, [](O o) { return o.americaBit(); }}},
      {{4, 1}, {[](O o) { return o.impliedVolatility(); }, [](O o) { return o.impliedVolatilityBit(); }}},
      {{4, 1}, {[](O o) { return o.priceSensitivity(); }, [](O o) { return o.priceSensitivityBit(); }}},
      {{4, 1}, {[](O o) { return o.priceTwSensitivity(); }, [](O o) { return o.priceTwSensitivityBit(); }}},
      {{4, 1}, {[](O o) { return o.timeSensitivity(); }, [](O o) { return o.timeSensitivityBit(); }}},
      {{4, 1}, {[](O o) { return o.volatilitySensitivity(); }, [](O o) { return o.volatilitySensitivityBit(); }}},
      {{4, 1}, {[](O o) { return o.riskfreeSensitivity(); }, [](O o) { return o.riskfreeSensitivityBit(); }}},
      {{4, 1}, {[](O o) { return o.leverage(); }, [](O o) { return o.leverageBit(); }}},
      {{4, 1}, {[](O o) { return o.validLeverage(); }, [](O o) { return o.validLeverageBit(); }}},
      {{4, 1}, {[](O o) { return o.premiumRate(); }, [](O o) { return o.premiumRateBit(); }}},
      {{4, 1}, {[](O o) { return o.timeValue(); }, [](O o) { return o.timeValueBit(); }}},
      {{4, 1}, {[](O o) { return o.internalValue(); }, [](O o) { return o.internalValueBit(); }}},
      {{4, 1}, {[](O o) { return o.timeValueCost(); }, [](O o) { return o.timeValueCostBit(); }}},
      {{1, 4, 1}, {[](O o) { return o.valueType(); }, [](O o) { return o.optionValue(); },
                   [](O o) { return o.optionValueBit(); }}},
      {{4, 1}, {[](O o) { return o.yearDueTimeRate(); }, [](O o) { return o.yearDueTimeRateBit(); }}},
      {{4, 1}, {[](O o) { return o.executeValue(); }, [](O o) { return o.executeValueBit(); }}},
      {{4, 1}, {[](O o) { return o.riskfreeInterest(); }, [](O o) { return o.riskfreeInterestBit(); }}},
      {{4, 1}, {[](O o) { return o.historyVolatility(); }, [](O o) { return o.historyVolatilityBit(); }}},
      {{4, 1}, {[](O o) { return o.riskInterest(); }, [](O o) { return o.riskInterestBit(); }}},
      {{1}, {[](O o) { return o.optionStep(); }}},
      {{1}, {[](O o) { return o.optionType(); }}},
      {{4}, {[](O o) { return o.executeDay(); }}},
      {{4, 4}, {[](O o) { return o.buyone(); }, [](O o) { return o.sellone(); }}},
      {{4, 4}, {[](O o) { return o.buyvol(); }, [](O o) { return o.sellvol(); }}},
      {{4}, {[](O o) { return o.position(); }}},
      {{4}, {[](O o) { return o.settlement(); }}},
      {{4}, {[](O o) { return o.lastSettlement(); }}},
  };
  // Callers hold references into the table, which is const and never changes after it is built.
  return groups;
}

// The value the field at place `k` of a row with `base` holds: a 1-byte field keeps the low
// byte of the number (signed), as it went on the wire.
int64_t numbered(int base, int k, int width) {
  // Place 1 of a row with base 1000 is 1001, or 0x3E9. In a 1-byte field only 0xE9 survives, which
  // reads back as -23; in a 2-byte or 4-byte field the value stays 1001.
  const int64_t v = base + k;
  return width == 1 ? static_cast<int8_t>(v) : width == 2 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
}

// k counts the fields written, not the bits, so a field's number depends on which lower bits are
// set. Mask 0x80040021 sets bits 0, 5, 18 and 31 with 4, 2, 3 and 1 fields; bit 31's field is
// therefore place 10 and holds 1010 when base is 1000.
void optionRow(W& w, const std::string& code, int base, uint32_t mask) {
  w.str(code).str("O" + code);
  int k = 0;
  // Lowest bit first, the order in which expectOptionFields counts. The two loops have to change
  // together or the expected numbers shift.
  for (int bit = 0; bit < 32; ++bit)
    if ((mask >> bit) & 1u)
      for (int width : optionGroups()[static_cast<size_t>(bit)].widths) w.put(width, base + ++k);
}

// The mask is sent as a signed 32-bit number, so 0xFFFFFFFF travels as -1 with its bits unchanged.
// Rows get bases 1000, 2000 and so on, as in productList.
Bytes optionList(uint32_t mask, int total, const std::vector<std::string>& codes) {
  W w;
  w.i32(static_cast<int32_t>(mask)).i16(total).i16(static_cast<int>(codes.size()));
  int base = 0;
  for (const auto& c : codes) optionRow(w, c, base += 1000, mask);
  return packet(2987, w.b);
}

// Checks every field of `o` against the numbering optionRow used: the fields of set bits carry
// base + their place, those of clear bits are 0.
void expectOptionFields(const OptionListItem& o, int base, uint32_t mask) {
  // Restarts at 0 for each row, like the counter in optionRow.
  int k = 0;
  for (int bit = 0; bit < 32; ++bit) {
    const Group& g = optionGroups()[static_cast<size_t>(bit)];
    const bool set = ((mask >> bit) & 1u) != 0;
    for (size_t f = 0; f < g.fields.size(); ++f) {
      // ++k runs only for a set bit, because the other branch is not evaluated. Counting clear
      // bits too would move every later expectation off by the number of skipped fields.
      const int64_t want = set ? numbered(base, ++k, g.widths[f]) : 0;
      // The message names the bit and the field's place in its group, which finds the entry in
      // optionGroups.
      EXPECT_EQ(g.fields[f](o), want) << "bit " << bit << " field " << f;
    }
  }
}

// ---- requests ----

TEST(ProductsRequests, BodiesAndRecordKeys) {
  // Takes the writer by value and appends a 16-bit count and the codes to it, so the fixed start
  // of the body can be passed as a temporary.
  auto codes = [](W w, const std::vector<std::string>& cs) {
    w.i16(static_cast<int>(cs.size()));
    for (const auto& c : cs) w.str(c);
    return w.b;
  };
  struct Case {
    const char* what;
    Value record;
    int type;
    Bytes body;
    // Whether the record should carry ReqTag. The option requests are given the tag 7 as well, yet
    // their records have no such key.
    bool hasTag;
  };
  // The argument order differs from the wire order in places. For options of an underlying, the 3
  // passed after 40 and 20 is sent before them, and only the first of the two codes goes into the
  // body. For options by code, the 2, 1, 3, 40 and 20 don't appear in the body at all.
  const Case cases[] = {
      {"product list without levels", P::makeRequestProductList(101, 0, 3, 20, 10, 0, 7, true), 2938,
       W().i16(101).i8(0).i8(3).i16(20).i16(10).b, true},
      {"product list with levels", P::makeRequestProductList(-2, 1, -1, 0, 30, 1, 7, true), 2938,
       W().i16(-2).i8(1).i8(-1).i16(0).i16(30).i8(1).b, true},
      {"plate ranking sends plateType last", P::makeRequestPlateListInfo(1, 0, 1, 4, 2, 3, 7, true), 2984,
       W().i8(1).i8(0).i8(1).i16(2).i16(3).i8(4).b, true},
      {"options of an underlying", P::makeRequestOptionData(1, 0x7F, {"SH510100", "SZ000001"}, 2, 1, 40, 20, 3, 7,
                                                            true),
       2987, W().i8(1).i32(0x7F).str("SH510100").i8(2).i8(1).i8(3).i16(40).i16(20).b, false},
      {"options of no underlying", P::makeRequestOptionData(1, -1, {}, 2, 1, 0, 20, 0, 7, true), 2987,
       W().i8(1).i32(-1).str("").i8(2).i8(1).i8(0).i16(0).i16(20).b, false},
      {"options by code", P::makeRequestOptionData(0, P::kOptionQuoteFields, {"SH10000100", "SH10000200"}, 2, 1, 3,
                                                   40, 20, 7, true),
       2987, codes(W().i8(0).i32(0x0410000F), {"SH10000100", "SH10000200"}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
    EXPECT_EQ(c.record.hasKey("ReqTag"), c.hasTag);
    // Reads the tag only where one is expected; the key check above covers the rest.
    if (c.hasTag) {
      EXPECT_EQ(c.record["ReqTag"].intValue(), 7);
    }
    EXPECT_TRUE(c.record["NeedParserRspData"].boolValue());
    EXPECT_FALSE(c.record["ReqHeaderAttrs"]);
  }
  // isBoHai is kept in the record's ReqParam, following the sixth argument of
  // makeRequestProductList, because the 2938 reply needs it later to know whether levels follow
  // each row.
  EXPECT_FALSE(cases[0].record["ReqParam"]["isBoHai"].boolValue());
  EXPECT_TRUE(cases[1].record["ReqParam"]["isBoHai"].boolValue());
  EXPECT_FALSE(cases[2].record.hasKey("ReqParam"));

  // The class tree request has no fields, so its body is empty, and the argument only decides
  // NeedParserRspData.
  const Value tree = P::makeRequestProductMarketInfo(false);
  EXPECT_EQ(tree["reqType"].intValue(), 2981);
  EXPECT_FALSE(tree["NeedParserRspData"].boolValue());
  EXPECT_TRUE(tree["ReqNSData"].bytes().empty());
  EXPECT_FALSE(tree.hasKey("ReqTag"));
}

// ---- 2981 ----

TEST(ProductsReply2981, NodesRunToTheEndOfThePacket) {
  // nodeNum says 5, three nodes follow: three entries per list, nodeNum kept as sent.
  const Bytes p = tree(5, kTree);
  MRDPackageData2981 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  EXPECT_EQ(reply.nodeNum(), 5);
  // The dictionary holds one list per field, and index i in all six belongs to the same node.
  // nodes() gives the same data joined per node, so both views are checked.
  const Value& dic = reply.productMarketDic();
  for (const char* key : {MRDPackageData2981::kClassName, MRDPackageData2981::kDspType, MRDPackageData2981::kKindID,
                          MRDPackageData2981::kFirstCodeID, MRDPackageData2981::kNodeType,
                          MRDPackageData2981::kClassID})
    EXPECT_EQ(dic[key].count(), 3u) << key;
  EXPECT_EQ(dic[MRDPackageData2981::kClassName][1].str(), "股指期货");
  EXPECT_EQ(dic[MRDPackageData2981::kClassID][2].intValue(), -300);
  const auto nodes = reply.nodes();
  // Stops the test on a wrong size, since the loop below indexes kTree by the parsed count.
  ASSERT_EQ(nodes.size(), 3u);
  for (size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(nodes[i].className, kTree[i].name);
    EXPECT_EQ(nodes[i].dspType, kTree[i].dsp);
    EXPECT_EQ(nodes[i].kindID, kTree[i].kind);
    EXPECT_EQ(nodes[i].firstCodeID, kTree[i].first);
    EXPECT_EQ(nodes[i].nodeType, kTree[i].nodeType);
    EXPECT_EQ(nodes[i].classID, kTree[i].classId);
  }

  // No node at all: six empty lists. nodeNum larger than the nodes sent is no error either.
  const Bytes none = tree(2, {});
  // The reply object is used a second time on purpose: the three nodes of the first parse must be
  // gone and nodeNum replaced.
  ASSERT_EQ(reply.parseFromData(none, headerLen(none)), 1u);
  EXPECT_EQ(reply.nodeNum(), 2);
  EXPECT_TRUE(reply.productMarketDic()[MRDPackageData2981::kClassName].isArray());
  EXPECT_TRUE(reply.nodes().empty());
}

// ---- 2938 ----

TEST(ProductsReply2938, RowsWithAndWithoutLevels) {
  W negative;  // one row whose level count is negative, nothing after it
  negative.i16(300).i16(1);
  // With -1 productRow leaves the count out, so the -7 written next stands exactly where the
  // parser looks for it.
  productRow(negative, "SFIF2501", 1000, -1);
  negative.i16(-7);
  const std::vector<std::string> codes{"SFIF2501", "IF", "SCcu2506"};
  struct Case {
    const char* what;
    // Must agree with the packet form: parameters with isBoHai 1 go with packets that have a level
    // count, the others with packets that have none.
    Value params;
    Bytes p;
    size_t want;  // levels read per row
  };
  // Every packet states a total of 300, which is checked once for all cases. The negative count
  // must read as no levels and still give an accepted reply.
  const Case cases[] = {
      {"no parameters", Value(), productList(300, codes, -1), 0},
      {"isBoHai 0", boHai(0), productList(300, codes, -1), 0},
      {"isBoHai 1", boHai(1), productList(300, codes, 2), 2},
      {"isBoHai, no level", boHai(1), productList(300, codes, 0), 0},
      {"isBoHai, negative count", boHai(1), packet(2938, negative.b), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes& p = c.p;
    MRDPackageData2938 reply;
    reply.setRequestParams(c.params);
    ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
    EXPECT_EQ(reply.total(), 300);
    const auto rows = reply.rows();
    // Without this a reply with no rows would skip the loop and pass.
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
      const ProductListItem& r = *rows[i];
      // Rebuilds the base that productList gave the row: index 0 has 1000, index 2 has 3000. The
      // single row of the negative case also uses 1000.
      const int base = 1000 * static_cast<int>(i + 1);
      // 17 is not in the packet; the parser sets it on each row.
      EXPECT_EQ(r.type(), 17);
      EXPECT_EQ(r.name(), "N" + r.code());
      EXPECT_EQ(r.medain(), 1);
      EXPECT_EQ(r.unit(), 10);
      // From here to yposition the getters are checked in wire order, so base + n is the n-th
      // 32-bit number of the row.
      EXPECT_EQ(r.newprice(), base + 1);
      EXPECT_EQ(r.lastclose(), base + 2);
      EXPECT_EQ(r.volume(), base + 3);
      EXPECT_EQ(r.highprice(), base + 4);
      EXPECT_EQ(r.lowprice(), base + 5);
      EXPECT_EQ(r.openprice(), base + 6);
      EXPECT_EQ(r.amount(), base + 7);
      EXPECT_EQ(r.settlement(), base + 8);
      EXPECT_EQ(r.ysettlement(), base + 9);
      EXPECT_EQ(r.position(), base + 10);
      EXPECT_EQ(r.yposition(), base + 11);
      // Ends the test on a wrong count, because the loop below indexes the levels up to c.want.
      ASSERT_EQ(r.buysellitems().size(), c.want);
      for (size_t l = 0; l < c.want; ++l) {
        EXPECT_EQ(r.buysellitems()[l]->price(), base + 100 + static_cast<int>(l));
        EXPECT_EQ(r.buysellitems()[l]->volume(), base + 200 + static_cast<int>(l));
      }
    }
  }
}

// The market isn't sent; it is derived from the first two characters of the code, and only when
// more follows them.
TEST(ProductsReply2938, MarketFromTheCodePrefix) {
  const Bytes p = productList(3, {"SFIF2501", "SF", "ZZ123"}, -1);
  MRDPackageData2938 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  const auto rows = reply.rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->market(), DLCommonFunc::converMarket("SF"));
  // Makes the comparison above mean something: if converMarket gave 0 for SF, a row whose market
  // was never set would pass too.
  EXPECT_NE(rows[0]->market(), 0);
  EXPECT_EQ(rows[1]->market(), 0);  // two characters only
  EXPECT_EQ(rows[2]->market(), DLCommonFunc::converMarket("ZZ"));

  // No row: an empty list, not none.
  const Bytes empty = productList(0, {}, -1);
  // Parsed into the reply that still holds three rows, so this also shows that old rows are
  // dropped.
  ASSERT_EQ(reply.parseFromData(empty, headerLen(empty)), 1u);
  EXPECT_TRUE(reply.resultData().isArray());
  EXPECT_EQ(reply.resultData().count(), 0u);
}

// ---- 2984 ----

TEST(ProductsReply2984, PlatesWithTheirLeaders) {
  // The total of 40 is larger than the two rows sent, as on one page of a longer ranking, and must
  // be kept as stated.
  const Bytes p = plateList(40, 2);
  MRDPackageData2984 reply;
  ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
  EXPECT_EQ(reply.total(), 40);
  const auto rows = reply.rows();
  ASSERT_EQ(rows.size(), 2u);
  // Looks at the second row because its values come out right only if the first was read to its
  // exact end. Its numbers start from 2000.
  const YRKPlateItemInfo& r = *rows[1];
  EXPECT_EQ(r.code(), "BK0002");
  EXPECT_EQ(r.name(), "板块2");
  EXPECT_EQ(r.decimal(), 2);
  EXPECT_EQ(r.newprice(), 2001);
  EXPECT_EQ(r.plantZF(), 2002);
  EXPECT_EQ(r.pid(), 2003);
  EXPECT_EQ(r.chengfenCode(), "SH600002");
  EXPECT_EQ(r.chengfenName(), "成份2");
  EXPECT_EQ(r.chengfenBit(), 3);
  EXPECT_EQ(r.chengfenNewPrice(), 2004);
  EXPECT_EQ(r.chengfenZF(), 2005);

  const Bytes none = plateList(40, 0);
  ASSERT_EQ(reply.parseFromData(none, headerLen(none)), 1u);
  // Zero plates leave the result nil, unlike 2938, which gives an empty list. The total is still
  // set, which tells this accepted reply from a refused one.
  EXPECT_TRUE(reply.resultData().isNil());
  EXPECT_EQ(reply.total(), 40);
}

// ---- 2987 ----

TEST(ProductsReply2987, MaskSelectsGroupsInBitOrder) {
  // The masks cover a typical request (bits 0 to 3, 20 and 26), code and name only, every group, a
  // sparse set with both end bits (0, 5, 18, 31), and the run from bit 5 to bit 28.
  for (uint32_t mask : {0x0410000Fu, 0u, 0xFFFFFFFFu, 0x80040021u, 0x1FFFFFE0u}) {
    SCOPED_TRACE(mask);
    const Bytes p = optionList(mask, 60000, {"SH10000100", "SH10000200"});
    MRDPackageData2987 reply;
    ASSERT_EQ(reply.parseFromData(p, headerLen(p)), 1u);
    EXPECT_EQ(reply.fieldType(), static_cast<int32_t>(mask));
    // 60000 doesn't fit a signed 16-bit number and would read as -5536, so this holds only if the
    // count is taken as unsigned.
    EXPECT_EQ(reply.totalCount(), 60000);
    const auto rows = reply.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->code(), "SH10000200");
    EXPECT_EQ(rows[1]->name(), "OSH10000200");
    expectOptionFields(*rows[0], 1000, mask);
    // Row 2 starts where row 1 ends, so a wrong width in any selected group of row 1 would spoil
    // these values as well.
    expectOptionFields(*rows[1], 2000, mask);
  }
  // The market data centre's mask: after code and name, bit 0's four fields, the last price, the
  // three prices, the amount, the strike with its decimals and the exercise day.
  const Bytes quote = packet(2987, W().i32(0x0410000F).i16(1).i16(1).str("SH10000100").str("购").i8(4).i8(5).i16(1)
                                       .i32(1250).i32(1300).i32(1240).i32(1310).i32(1200).i32(987654)
                                       .i32(2650).i8(3).i32(20250122).b);
  MRDPackageData2987 reply;
  ASSERT_EQ(reply.parseFromData(quote, headerLen(quote)), 1u);
  ASSERT_EQ(reply.rows().size(), 1u);
  const OptionListItem& o = *reply.rows()[0];
  EXPECT_EQ(o.bit(), 4);
  EXPECT_EQ(o.type(), 5);
  EXPECT_EQ(o.lastclose(), 1250);
  EXPECT_EQ(o.newprice(), 1300);
  EXPECT_EQ(o.lowPrice(), 1200);
  EXPECT_EQ(o.amount(), 987654);
  // Volume belongs to bit 4, which this mask leaves clear, so it stays 0 and takes no bytes from
  // the fields after it.
  EXPECT_EQ(o.volume(), 0);
  EXPECT_EQ(o.executeValue(), 2650);
  EXPECT_EQ(o.executeValueBit(), 3);
  EXPECT_EQ(o.executeDay(), 20250122);

  const Bytes none = optionList(0x3, 5, {});
  // Reuses the reply that held the quote row: with no rows the result becomes nil while the total
  // of 5 is kept.
  ASSERT_EQ(reply.parseFromData(none, headerLen(none)), 1u);
  EXPECT_TRUE(reply.resultData().isNil());
  EXPECT_EQ(reply.totalCount(), 5);
}

// ---- all ----

TEST(ProductsReplies, RegisteredByName) {
  // A registry of its own, so the names found below can only come from the registration call and
  // not from another test.
  fnd::ClassRegistry registry;
  registerProductsReplyClasses(registry);
  // The cast gives null both for an unknown name and for an object of another class, so each line
  // checks name and type together.
  EXPECT_TRUE(std::dynamic_pointer_cast<MRDPackageData2981>(registry.create("MRDPackageData2981")));
  EXPECT_TRUE(std::dynamic_pointer_cast<MRDPackageData2938>(registry.create("MRDPackageData2938")));
  EXPECT_TRUE(std::dynamic_pointer_cast<MRDPackageData2984>(registry.create("MRDPackageData2984")));
  EXPECT_TRUE(std::dynamic_pointer_cast<MRDPackageData2987>(registry.create("MRDPackageData2987")));
  // The parent is looked up by name too, so the registration has to record the base classes and
  // not just the factories.
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData2987", "MRDNormalDataResult1"));
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData2981", "YRKMarketResponseDataBase"));
}

}  // namespace ProductsReplies_test
