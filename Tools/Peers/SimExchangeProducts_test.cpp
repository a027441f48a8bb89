// Request decoding, list rules and option figures of the simulated exchange's product, plate and
// option answers.
#include "SimExchangeProducts.h"

#include "DLCommonFunc.h"
#include "SimExchangeLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace quillon::peers {
namespace SimExchangeProducts_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

// One fixed instant for the whole suite. The simulated quotes depend on the time asked for, so
// expected figures such as the 315 days to exercise hold only while this stays put.
const int64_t kAt = SimExchange::beijingTime(2024, 3, 13, 10, 15);

// Builds a request body field by field. Each writer returns the object itself so calls chain, and
// the final `.b` is copied out before the temporary ends. Arguments are wider than the field and
// are narrowed here, which lets a test pass 0xFF-style masks or -1 without casts.
struct W {
  Bytes b;
  W& i8(int v) { DLCommonFunc::writeByte(b, static_cast<int8_t>(v)); return *this; }
  W& i16(int v) { DLCommonFunc::writeShort(b, static_cast<int16_t>(v)); return *this; }
  W& i32(int64_t v) { DLCommonFunc::writeIntNum(b, static_cast<int32_t>(v)); return *this; }
  W& str(const std::string& s) { DLCommonFunc::writeString(b, s); return *this; }
};

// Takes the first option in universe order, so a chain added later does not change the answer.
// Returns an empty string when the universe has no option; callers that depend on a code assert on
// that first.
std::string optionCode(const SimExchange& ex) {
  for (const auto& s : ex.securities())
    if (s.kind == kSimOption) return s.code;
  return {};
}

// Plate rows of a 2984 body: code, price, rise and the leader's code.
struct PlateLine {
  std::string code;
  int32_t price = 0, rise = 0;
  // Plate number counted from 1: number n is entry n - 1 of SimExchangeLists::plateCodes.
  int16_t pid = 0;
  std::string leader;
};

// Decodes a whole 2984 body. `total` counts the plates before paging, while the second short
// counts only the rows that follow, so the two differ on a partial page.
std::vector<PlateLine> plateLines(const Bytes& b, int16_t* total = nullptr) {
  int32_t pos = 0;
  const int16_t t = DLCommonFunc::readShort(b, pos);
  if (total) *total = t;
  const int16_t n = DLCommonFunc::readShort(b, pos);
  std::vector<PlateLine> out;
  for (int16_t i = 0; i < n; ++i) {
    PlateLine l;
    l.code = DLCommonFunc::readString(b, pos);
    DLCommonFunc::readString(b, pos);
    DLCommonFunc::readByte(b, pos);
    l.price = DLCommonFunc::readInt(b, pos);
    l.rise = DLCommonFunc::readInt(b, pos);
    l.pid = DLCommonFunc::readShort(b, pos);
    l.leader = DLCommonFunc::readString(b, pos);
    DLCommonFunc::readString(b, pos);
    // The leader's remaining fields, 9 bytes, are stepped over because no test reads them. They
    // still have to be counted or the next row would start at the wrong offset.
    pos += 1 + 4 + 4;
    out.push_back(l);
  }
  // Ending exactly on the last byte proves the row layout: a field added, dropped or resized in
  // the writer moves the position and fails here.
  EXPECT_EQ(static_cast<size_t>(pos), b.size());
  return out;
}

TEST(SimExchangeProducts, CutRequestsAreRefused) {
  struct Case {
    const char* what;
    Bytes body;
    std::function<bool(const Bytes&)> reads;
    size_t wholeAlso;  // a shorter length that is a whole request too (0: none)
  };
  // Each body is a complete request. The 2938 one is 9 bytes: list 2, direction 1, sort 1, begin
  // 2, num 2, levels flag 1. Without the trailing flag the first 8 bytes are still a whole
  // request, hence the 8 in its last column; the others have no optional tail.
  const Case cases[] = {
      {"2938 with levels", W().i16(101).i8(0).i8(3).i16(0).i16(20).i8(1).b,
       [](const Bytes& b) { return SimExchangeProducts::readProductRequest(b).has_value(); }, 8},
      {"2984", W().i8(1).i8(0).i8(1).i16(0).i16(3).i8(0).b,
       [](const Bytes& b) { return SimExchangeProducts::readPlateRequest(b).has_value(); }, 0},
      {"2987 of an underlying", W().i8(1).i32(-1).str("SH510100").i8(2).i8(0).i8(0).i16(0).i16(20).b,
       [](const Bytes& b) { return SimExchangeProducts::readOptionRequest(b).has_value(); }, 0},
      {"2987 by code", W().i8(0).i32(0x0410000F).i16(2).str("SH10000100").str("SH600100").b,
       [](const Bytes& b) { return SimExchangeProducts::readOptionRequest(b).has_value(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.reads(c.body));
    // Tries every proper prefix, from the empty body to one byte short. A prefix must be refused
    // unless its length is the `wholeAlso` one, so a reader that fills missing fields with
    // defaults fails here.
    for (size_t len = 0; len < c.body.size(); ++len)
      EXPECT_EQ(c.reads(Bytes(c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(len))),
              c.wholeAlso != 0 && len == c.wholeAlso)
          << len;
  }
  // Beyond being accepted, the fields must land in the right members. The two codes also show that
  // the count before them is honoured and their order kept.
  const auto q = SimExchangeProducts::readOptionRequest(cases[3].body);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->mask, 0x0410000Fu);
  EXPECT_EQ(q->codes, (std::vector<std::string>{"SH10000100", "SH600100"}));
  const auto p = SimExchangeProducts::readProductRequest(cases[0].body);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->list, 101);
  EXPECT_EQ(p->typeId, 3);
  EXPECT_EQ(p->reqBuySell, 1);
}

TEST(SimExchangeProducts, ClassTreeFollowsTheUniverse) {
  SimExchange ex;
  const auto tree = SimExchangeProducts::classTree(ex);
  // Two nodes for the A50 market and its category, then a heading and a leaf for the futures and
  // the same for the options.
  ASSERT_EQ(tree.size(), 6u);
  // The A50 market leads as the client reads a tree: one category, a leaf whose id has the top
  // bit set and whose list is the A50 futures of the world quotes.
  EXPECT_EQ(tree[0].name, SimExchangeProducts::kA50Market);
  EXPECT_EQ(tree[0].classId, 1);
  EXPECT_EQ(tree[1].name, SimExchangeProducts::kA50Category);
  EXPECT_EQ(tree[1].nodeType, 1);
  EXPECT_EQ(tree[1].classId, SimExchangeProducts::kClassA50Futures);
  // 0x8030 as a signed 16-bit number is -32720. The sign is what tells a reader that this is a
  // list id and not a count of children.
  EXPECT_LT(tree[1].classId, 0);
  std::vector<std::string> a50;
  for (const SimSecurity* m : SimExchangeProducts::classMembers(ex, tree[1].classId)) {
    EXPECT_EQ(m->kind, kSimFutures);
    a50.push_back(m->code);
  }
  EXPECT_EQ(a50, (std::vector<std::string>{"SGCN00", "SGCN01", "SGCN02"}));
  // Rebuilds the product table independently: futures and options in universe order. Entry 0 here
  // is product number 1, which is why `firstCodeId` is reduced by 1 below.
  std::vector<const SimSecurity*> table;
  for (const auto& s : ex.securities())
    if (s.kind == kSimFutures || s.kind == kSimOption) table.push_back(&s);
  // Starts after the two A50 nodes. The market's class id is a count of categories, 1, which is
  // also the number of the futures heading, so looking up its members would give an unrelated
  // class.
  for (size_t i = 2; i < tree.size(); ++i) {
    const SimProductClass& node = tree[i];
    SCOPED_TRACE(node.name);
    const auto members = SimExchangeProducts::classMembers(ex, node.classId);
    ASSERT_FALSE(members.empty());
    // A family has a single leaf, so heading and leaf must agree on members. The leaf checks are
    // skipped for a heading because its first code id of 0 would index the table at -1.
    if (node.nodeType == 0) {  // a heading, followed by its leaf with the same members
      ASSERT_LT(i + 1, tree.size());
      EXPECT_EQ(tree[i + 1].nodeType, 1);
      EXPECT_EQ(SimExchangeProducts::classMembers(ex, tree[i + 1].classId), members);
      EXPECT_EQ(node.firstCodeId, 0);
      continue;
    }
    for (const SimSecurity* m : members) EXPECT_EQ(m->kind, node.kindId);
    ASSERT_GT(node.firstCodeId, 0);
    EXPECT_EQ(table[static_cast<size_t>(node.firstCodeId - 1)], members.front());
    // Options need display kind 2 so that they open as an option list; the futures use the plain
    // quote list, 1.
    EXPECT_EQ(node.dspType, node.kindId == kSimOption ? 2 : 1);
  }
  // 7 is no class number; an unknown class gives an empty list and not an error.
  EXPECT_TRUE(SimExchangeProducts::classMembers(ex, 7).empty());

  // The body: the node count, then the nodes.
  const Bytes body = SimExchangeProducts::classTreeBody(ex);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readShort(body, pos), 6);
  EXPECT_EQ(DLCommonFunc::readString(body, pos), tree[0].name);
}

// The catalogue goes before the model's own classes; every inner entry's count of children
// matches the entries that follow it, so a reader walking the tree ends on the model's classes.
TEST(SimExchangeProducts, CatalogueLeadsTheClassTree) {
  SimExchange ex;
  const auto catalogue = SimExchangeProducts::commodityCatalogue();
  const Bytes body = SimExchangeProducts::classTreeBody(ex, catalogue);
  const auto own = SimExchangeProducts::classTree(ex);
  int32_t pos = 0;
  ASSERT_EQ(DLCommonFunc::readShort(body, pos), static_cast<int16_t>(catalogue.size() + own.size()));
  std::vector<std::pair<std::string, int16_t>> nodes;
  // Reads until the bytes run out instead of trusting the count, so the size check after the loop
  // compares the announced number of nodes with those really written.
  while (pos < static_cast<int32_t>(body.size())) {
    std::string name = DLCommonFunc::readString(body, pos);
    // Steps over the four one-byte fields: display kind, kind id, first code id and node kind. The
    // class id that follows is all the walk needs besides the name.
    pos += 4;
    nodes.emplace_back(name, DLCommonFunc::readShort(body, pos));
  }
  ASSERT_EQ(nodes.size(), catalogue.size() + own.size());
  // Walk the catalogue's markets as a reader does.
  std::vector<std::string> markets;
  size_t t = 0;
  while (t < catalogue.size()) {
    markets.push_back(nodes[t].first);
    size_t c = t + 1;
    // A category takes one entry plus its children; a leaf in that place has a negative id, which
    // counts as 0 children. For the first market at index 0 with 3 categories, c goes 1, then 4
    // (one category with 2 leaves), 5 and 6, so the next market is at index 6.
    for (int16_t i = 0; i < nodes[t].second; ++i) c += 1 + static_cast<size_t>(std::max<int16_t>(nodes[c].second, 0));
    t = c;
  }
  // Landing exactly on the end shows the counts add up. One count too high or too low would make
  // the walk stop inside the catalogue or run into the model's own classes.
  EXPECT_EQ(t, catalogue.size());
  EXPECT_EQ(markets, (std::vector<std::string>{"商品期货", "全球市场", "大宗电子"}));
  EXPECT_EQ(nodes[catalogue.size()].first, own.front().name);
  // Every leaf lists quoted futures, so a product list page opened on it has rows.
  for (const auto& node : catalogue) {
    // Markets and inner categories hold a child count in `classId`, not a list id, so only leaves
    // can be looked up.
    if (node.nodeType != 1) continue;
    SCOPED_TRACE(node.name);
    EXPECT_LT(node.classId, 0);
    const auto members = SimExchangeProducts::classMembers(ex, node.classId);
    ASSERT_FALSE(members.empty());
    for (const SimSecurity* m : members) {
      EXPECT_EQ(m->kind, kSimFutures);
      EXPECT_TRUE(ex.quote(m->code, kAt)) << m->code;
    }
    const SimExchangeProducts::ProductQuery all{node.classId, 0, 0, 0, 20, 0};
    // A read position, not a time, in spite of the name.
    int32_t at = 0;
    const Bytes page = SimExchangeProducts::productListBody(ex, all, kAt);
    // The first short is the total before the page is cut, so the comparison does not depend on
    // the 20 rows asked for.
    EXPECT_EQ(DLCommonFunc::readShort(page, at), static_cast<int16_t>(members.size()));
  }
}

// One row of a 2938 body without levels: the code and the figures the sorts read.
struct ProductLine {
  std::string code;
  int64_t last = 0, prevClose = 0, volume = 0, position = 0, prevPosition = 0;
};

// Works only for a query with `reqBuySell` 0: level data would lengthen each row and the fixed
// steps below would drift off the fields.
std::vector<ProductLine> productLines(const Bytes& b) {
  int32_t pos = 0;
  DLCommonFunc::readShort(b, pos);
  const int16_t n = DLCommonFunc::readShort(b, pos);
  std::vector<ProductLine> out;
  for (int16_t i = 0; i < n; ++i) {
    ProductLine l;
    l.code = DLCommonFunc::readString(b, pos);
    DLCommonFunc::readString(b, pos);
    DLCommonFunc::readByte(b, pos);
    DLCommonFunc::readShort(b, pos);
    // The eleven 32-bit figures come in wire order: last, previous close, volume, high, low, open,
    // amount, settlement, previous settlement, open interest, previous open interest. That is why
    // the open interest pair is at 9 and 10.
    int64_t v[11];
    for (auto& x : v) x = DLCommonFunc::readInt(b, pos);
    l.last = v[0];
    l.prevClose = v[1];
    l.volume = v[2];
    l.position = v[9];
    l.prevPosition = v[10];
    out.push_back(l);
  }
  EXPECT_EQ(static_cast<size_t>(pos), b.size());
  return out;
}

// The product list sorts by the column the page's header sends: 1 rise, 2 price, 3 volume,
// 4 open interest, 5 its change on the day.
TEST(SimExchangeProducts, ProductListSortsByThePagesColumns) {
  SimExchange ex;
  // Gives the option class enough rows to show an order: 5 strikes, 2 months and 2 sides add 20
  // options. They fit in the 50 rows asked for below, so the whole order is checked and not just a
  // first page.
  ex.addOptionChain("SH510050", "上证50交易基金", "50ETF", 2650, {2400, 2500, 2600, 2700, 2800}, {3, 4});
  // Rise in millionths of the previous close, 0 without one. For last 2700 and previous close 2650
  // it is 50 * 1000000 / 2650 = 18867. Truncation can turn close values into ties but cannot swap
  // them, so the non-strict comparisons below stay valid.
  const auto rise = [](const ProductLine& l) { return l.prevClose > 0 ? (l.last - l.prevClose) * 1000000 / l.prevClose : 0; };
  const std::vector<std::pair<int8_t, std::function<int64_t(const ProductLine&)>>> fields = {
      {1, rise},
      {2, [](const ProductLine& l) { return l.last; }},
      {3, [](const ProductLine& l) { return l.volume; }},
      {4, [](const ProductLine& l) { return l.position; }},
      {5, [](const ProductLine& l) { return l.position - l.prevPosition; }},
  };
  for (const auto& [field, key] : fields) {
    for (int8_t direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "field " << int(field) << " direction " << int(direction));
      const SimExchangeProducts::ProductQuery q{SimExchangeProducts::kClassStockOptions, direction, field, 0, 50, 0};
      const auto lines = productLines(SimExchangeProducts::productListBody(ex, q, kAt));
      ASSERT_GE(lines.size(), 5u);
      // Guards against an empty pass: if the rows all had the same figure, any order would satisfy
      // the comparisons.
      bool differ = false;
      for (size_t i = 1; i < lines.size(); ++i) {
        const int64_t a = key(lines[i - 1]), b = key(lines[i]);
        differ = differ || a != b;
        // Direction 0 is descending. Ties are allowed, as this test does not check the order by
        // code within them.
        if (direction == 0) EXPECT_GE(a, b) << lines[i].code;
        else EXPECT_LE(a, b) << lines[i].code;
      }
      EXPECT_TRUE(differ) << "the rows must differ in the sorted figure for the order to tell";
    }
  }
}

TEST(SimExchangeProducts, PlateRankingSortsAndPages) {
  SimExchange ex;
  const size_t plates = SimExchangeLists::plateCodes(ex).size();
  // Asks for one page at the fixed time. The braces fill PlateQuery by position, so reordering its
  // members would silently change what every call here asks.
  auto rank = [&](int8_t field, int8_t plateDirect, int8_t stockDirect, int8_t type, int16_t pos, int16_t num,
                  int16_t* total = nullptr) {
    return plateLines(SimExchangeProducts::plateRankBody(ex, {field, plateDirect, stockDirect, type, pos, num}, kAt),
                      total);
  };
  int16_t total = 0;
  const auto down = rank(SimExchangeProducts::kPlateSortRise, 0, 0, 0, 0, 100, &total);
  EXPECT_EQ(total, static_cast<int16_t>(plates));
  ASSERT_EQ(down.size(), plates);
  for (size_t i = 1; i < down.size(); ++i) EXPECT_GE(down[i - 1].rise, down[i].rise);
  // Sorting must not renumber the plates: the number sent with a row still refers to the
  // plate-code order and not to the row's rank.
  for (const auto& l : down) EXPECT_EQ(SimExchangeLists::plateCodes(ex)[static_cast<size_t>(l.pid - 1)], l.code);

  // Ascending is the reverse; a page is a slice; past the end the total stays.
  auto up = rank(SimExchangeProducts::kPlateSortRise, 1, 0, 0, 0, 100);
  // Matching row for row after the reversal needs plates that do not tie on rise, or ties that
  // turn round with the direction. A change of the simulated prices that creates a tie could
  // matter here.
  std::reverse(up.begin(), up.end());
  ASSERT_EQ(up.size(), down.size());
  for (size_t i = 0; i < up.size(); ++i) EXPECT_EQ(up[i].code, down[i].code);
  // Asks for plate type 1 but compares with the type 0 ranking, so it also shows that both types
  // give the same plates. Position 2 with 2 rows must be ranks 2 and 3, counted from 0.
  const auto page = rank(SimExchangeProducts::kPlateSortRise, 0, 0, 1, 2, 2);
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].code, down[2].code);
  EXPECT_EQ(page[1].code, down[3].code);
  EXPECT_TRUE(rank(SimExchangeProducts::kPlateSortRise, 0, 0, 0, 100, 3, &total).empty());
  EXPECT_EQ(total, static_cast<int16_t>(plates));
  // A plate type the model has none of.
  EXPECT_TRUE(rank(SimExchangeProducts::kPlateSortRise, 0, 0, 2, 0, 3, &total).empty());
  EXPECT_EQ(total, 0);

  // The leader follows the stock direction: the best and the worst member of each plate.
  const auto worst = rank(SimExchangeProducts::kPlateSortNone, 0, 1, 0, 0, 100);
  const auto best = rank(SimExchangeProducts::kPlateSortNone, 0, 0, 0, 0, 100);
  ASSERT_EQ(best.size(), worst.size());
  for (size_t i = 0; i < best.size(); ++i) {
    const auto rise = [&](const std::string& code) {
      const auto q = ex.quote(code, kAt);
      // The 64-bit widening matters: a price difference of 2148 units times 1000000 already
      // exceeds the 32-bit range.
      return (int64_t(q->last) - q->prevClose) * 1000000 / q->prevClose;
    };
    // Not strict, because in a plate with one member, or with equal rises, best and worst do not
    // differ.
    EXPECT_GE(rise(best[i].leader), rise(worst[i].leader)) << best[i].code;
    EXPECT_EQ(ex.security(best[i].leader)->plate, ex.security(worst[i].leader)->plate);
  }
}

TEST(SimExchangeProducts, OptionTermsAndFigures) {
  SimExchange ex;
  const std::string code = optionCode(ex);
  ASSERT_FALSE(code.empty());
  const auto terms = SimExchangeProducts::optionTerms(ex, code);
  ASSERT_TRUE(terms);
  // "龙头购1月2650": a call on the first listed fund, strike 2.650, January of the next year.
  EXPECT_EQ(terms->underlying, "SH510100");
  EXPECT_TRUE(terms->call);
  // The strike is kept as an integer in the underlying's decimals: 2650 with 3 decimals is 2.650.
  EXPECT_EQ(terms->strike, 2650);
  EXPECT_EQ(terms->strikeDecimal, ex.security("SH510100")->decimal);
  // 1 January 2025 is a Wednesday, so the Wednesdays are 1, 8, 15 and 22.
  EXPECT_EQ(terms->exerciseDay, 20250122);  // the fourth Wednesday
  // A stock code is refused by both functions, so callers must test the result before using it.
  EXPECT_FALSE(SimExchangeProducts::optionTerms(ex, "SH600100"));
  EXPECT_FALSE(SimExchangeProducts::optionFigures(ex, "SH600100", kAt));

  // Black-Scholes: put-call parity, and the value rises with volatility.
  for (double vol : {0.1, 0.3, 0.8}) {
    const double c = SimExchangeProducts::blackScholes(true, 2.7, 2.65, 0.5, 0.02, vol);
    const double p = SimExchangeProducts::blackScholes(false, 2.7, 2.65, 0.5, 0.02, vol);
    // Call less put equals the spot less the discounted strike whatever the volatility: 2.7 - 2.65
    // * exp(-0.01) is about 0.07637 for each value tried. An error in only one of the two sides
    // breaks this.
    EXPECT_NEAR(c - p, 2.7 - 2.65 * std::exp(-0.02 * 0.5), 1e-9);
    EXPECT_GT(SimExchangeProducts::blackScholes(true, 2.7, 2.65, 0.5, 0.02, vol + 0.1), c);
  }

  // On 2024-03-13 the underlying has run far above the strike and the option's last price sits
  // below its value at any volatility: no implied volatility, the sensitivities come from the
  // historical one.
  const auto late = SimExchangeProducts::optionFigures(ex, code, kAt);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->days, 315);  // 2024-03-13 to 2025-01-22
  // The option is quoted with 4 decimals and its underlying with 3, hence the different divisors.
  // Mixing them up would put price and strike on different scales.
  EXPECT_DOUBLE_EQ(late->price, ex.quote(code, kAt)->last / 10000.0);
  EXPECT_DOUBLE_EQ(late->underlyingPrice, ex.quote(terms->underlying, kAt)->last / 1000.0);
  EXPECT_EQ(late->impliedVolatility, 0);
  // A volatility of 1e-4 gives practically the lowest value the formula can reach. The price is
  // not above it, and since value only grows with volatility, no volatility can reprice it; 0
  // stands for that.
  EXPECT_LE(late->price, SimExchangeProducts::blackScholes(true, late->underlyingPrice, late->strike, late->years,
                                                           late->riskFree, 1e-4));
  EXPECT_EQ(late->valueType, 1);
  EXPECT_GT(late->delta, 0.5);  // deep in the money
  EXPECT_LT(late->delta, 1);

  // On 2024-01-10 the option is near the money: the implied volatility reprices its last price.
  const int64_t early = SimExchange::beijingTime(2024, 1, 10, 14, 0);
  const auto f = SimExchangeProducts::optionFigures(ex, code, early);
  ASSERT_TRUE(f);
  EXPECT_GT(f->historyVolatility, 0);
  // Stops the test here when there is no implied volatility, because the repricing below would
  // mean nothing with 0.
  ASSERT_GT(f->impliedVolatility, 0);
  EXPECT_NEAR(SimExchangeProducts::blackScholes(true, f->underlyingPrice, f->strike, f->years, f->riskFree,
                                                f->impliedVolatility),
              f->price, 1e-9);
  // The theoretical value uses the historical volatility and the repricing above the implied one.
  // Swapping them would make the theoretical value equal the market price.
  EXPECT_DOUBLE_EQ(f->theoretical, SimExchangeProducts::blackScholes(true, f->underlyingPrice, f->strike, f->years,
                                                                     f->riskFree, f->historyVolatility));
  EXPECT_NEAR(f->intrinsicValue + f->timeValue, f->price, 1e-12);
  EXPECT_GT(f->delta, 0);
  EXPECT_LT(f->delta, 1);
  EXPECT_LT(f->theta, 0);
  // Only 1 (in the money) and 3 (out of the money) are expected; the option is near its strike at
  // this time but not at it.
  EXPECT_EQ(f->valueType, f->underlyingPrice > f->strike ? 1 : 3);
}

TEST(SimExchangeProducts, OptionListSelection) {
  SimExchange ex;
  const std::string code = optionCode(ex);
  // Reads the 8-byte header (mask, total, rows) and the first code only. Later fields depend on
  // the mask, so the body's size stands in for them. The counts are read as unsigned 16-bit
  // values.
  auto head = [&](const SimExchangeProducts::OptionQuery& q) {
    const Bytes b = SimExchangeProducts::optionListBody(ex, q, kAt);
    int32_t pos = 0;
    const int32_t mask = DLCommonFunc::readInt(b, pos);
    const int total = static_cast<uint16_t>(DLCommonFunc::readShort(b, pos));
    const int rows = static_cast<uint16_t>(DLCommonFunc::readShort(b, pos));
    std::string first = rows > 0 ? DLCommonFunc::readString(b, pos) : std::string();
    return std::tuple{mask, total, rows, first, b.size()};
  };
  using Q = SimExchangeProducts::OptionQuery;
  struct Case {
    const char* what;
    Q query;
    int total, rows;
  };
  // The default universe has one option on SH510100, a call, so the calls give 1 and the puts 0.
  // Position 1 is already past the end: no rows, but the total stays 1. The selection by code asks
  // for 0 rows and still gets its option, as paging does not apply to kind 0.
  const Case cases[] = {
      {"all of the underlying", Q{1, 0xFFFFFFFFu, {"SH510100"}, 0, 0, 0, 0, 20}, 1, 1},
      {"calls", Q{1, 3, {"SH510100"}, 2, 1, 0, 0, 20}, 1, 1},
      {"puts", Q{1, 3, {"SH510100"}, 0, 0, 1, 0, 20}, 0, 0},
      {"both sides", Q{1, 3, {"SH510100"}, 0, 0, 2, 0, 20}, 1, 1},
      {"past the end", Q{1, 3, {"SH510100"}, 0, 0, 0, 1, 20}, 1, 0},
      {"another underlying", Q{1, 3, {"SH600100"}, 0, 0, 0, 0, 20}, 0, 0},
      {"no underlying", Q{1, 3, {}, 0, 0, 0, 0, 20}, 0, 0},
      {"by code, the stock left out", Q{0, 3, {"SH600100", code, "XX0"}, 0, 0, 0, 0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [mask, total, rows, first, size] = head(c.query);
    EXPECT_EQ(mask, static_cast<int32_t>(c.query.mask));
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(rows, c.rows);
    if (rows > 0) {
      EXPECT_EQ(first, code);
    } else {
      // No rows leave just the header: mask 4, total 2, rows 2.
      EXPECT_EQ(size, 8u);
    }
  }
  // Every group of the mask is written: all 32 bits make the longest row there is.
  const size_t all = std::get<4>(head(cases[0].query));
  // The part that varies with the option: the header, then code and name, each with a 2-byte
  // length in front.
  const size_t base = 8 + 2 + code.size() + 2 + ex.security(code)->name.size();
  // The fixed-size part of a full row, 162 bytes in all. A group that is added, lost or changes
  // width shifts this sum, so it must be updated together with the row writer.
  EXPECT_EQ(all - base, 8u + 4 + 12 + 4 + 4 + 5 * 13 + 6 + 5 * 5 + 1 + 1 + 4 + 8 + 8 + 4 + 4 + 4);
}

TEST(SimExchangeProducts, OptionChainSidesSortAndPage) {
  SimExchange ex;
  ex.addOptionChain("SH510050", "上证50交易基金", "50ETF", 2650, {2400, 2500, 2600, 2700, 2800}, {3, 4, 6});
  ASSERT_TRUE(ex.security("SH510050"));
  // The first option of the universe keeps its underlying; the chain's options have theirs.
  EXPECT_EQ(SimExchangeProducts::optionTerms(ex, "SH10000100")->underlying, "SH510100");
  const auto put = SimExchangeProducts::optionTerms(ex, "SH20000002");
  ASSERT_TRUE(put);
  EXPECT_EQ(put->underlying, "SH510050");
  EXPECT_FALSE(put->call);
  EXPECT_EQ(put->strike, 2400);
  // Lists the options of one side as pairs of code and strike. The mask picks two field groups,
  // and the fixed steps in the loop fit just that choice: after the two strings come 8 bytes, the
  // strike and 1 more byte. Another mask needs other steps.
  auto codes = [&](int8_t side, int8_t sort, int8_t dir, int16_t from, int16_t n, int& total) {
    const SimExchangeProducts::OptionQuery q{1, 0x00100001u, {"SH510050"}, sort, dir, side, from, n};
    const Bytes b = SimExchangeProducts::optionListBody(ex, q, kAt);
    // Starts behind the echoed mask.
    int32_t pos = 4;
    total = static_cast<uint16_t>(DLCommonFunc::readShort(b, pos));
    const int rows = static_cast<uint16_t>(DLCommonFunc::readShort(b, pos));
    std::vector<std::pair<std::string, int32_t>> out;
    for (int i = 0; i < rows; ++i) {
      std::string code = DLCommonFunc::readString(b, pos);
      DLCommonFunc::readString(b, pos);
      pos += 8;  // decimals, kind, unit, previous close
      const int32_t strike = DLCommonFunc::readInt(b, pos);
      pos += 1;
      out.emplace_back(std::move(code), strike);
    }
    return out;
  };
  int total = 0;
  // 5 strikes times 3 months make 15 options on a side, 30 for both.
  EXPECT_EQ(codes(0, 0, 0, 0, 100, total).size(), 15u);
  EXPECT_EQ(total, 15);
  codes(2, 0, 0, 0, 100, total);
  EXPECT_EQ(total, 30) << "any other side: both";
  // Ascending strikes come in threes, one per month: rows 0 to 2 are 2400, 3 to 5 are 2500, 6 to 8
  // are 2600. Five rows from position 5 are therefore one 2500, three 2600 and one 2700, which
  // shows that sorting happens before the cut.
  const auto puts = codes(1, SimExchangeProducts::kOptionSortStrike, 1, 5, 5, total);
  EXPECT_EQ(total, 15);
  ASSERT_EQ(puts.size(), 5u);
  for (size_t i = 0; i < puts.size(); ++i) {
    EXPECT_FALSE(SimExchangeProducts::optionTerms(ex, puts[i].first)->call);
    if (i > 0) {
      EXPECT_LE(puts[i - 1].second, puts[i].second) << "ascending strikes";
    }
  }
  EXPECT_EQ(puts.front().second, 2500) << "three months of 2400, then 2500 from the sixth";
}

TEST(SimExchangeProducts, SameSeedSameAnswers) {
  // Two separate exchanges with one seed, plus one with another seed. Comparing whole bodies
  // catches any value that depends on something besides seed, query and time.
  const SimExchange a(7), b(7), c(8);
  const SimExchangeProducts::OptionQuery options{1, 0xFFFFFFFFu, {"SH510100"}, 0, 0, 0, 0, 20};
  // The last 1 asks for the levels, so the generated order book is part of the comparison too.
  const SimExchangeProducts::ProductQuery products{SimExchangeProducts::kClassIndexFutures, 0, 0, 0, 20, 1};
  const SimExchangeProducts::PlateQuery plates{1, 0, 0, 0, 0, 20};
  EXPECT_EQ(SimExchangeProducts::optionListBody(a, options, kAt), SimExchangeProducts::optionListBody(b, options, kAt));
  EXPECT_EQ(SimExchangeProducts::productListBody(a, products, kAt),
            SimExchangeProducts::productListBody(b, products, kAt));
  EXPECT_EQ(SimExchangeProducts::plateRankBody(a, plates, kAt), SimExchangeProducts::plateRankBody(b, plates, kAt));
  // Without these two checks, answers that ignore the seed would pass the equalities above.
  EXPECT_NE(SimExchangeProducts::optionListBody(a, options, kAt), SimExchangeProducts::optionListBody(c, options, kAt));
  EXPECT_NE(SimExchangeProducts::plateRankBody(a, plates, kAt), SimExchangeProducts::plateRankBody(c, plates, kAt));
}

}  // namespace SimExchangeProducts_test
}  // namespace quillon::peers
