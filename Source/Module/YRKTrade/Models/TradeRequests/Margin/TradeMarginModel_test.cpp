// The margin pages' rules as tables: the quick-jump bar's jumps, the entrust kinds' sides, the
// market prefix, the position keys, the order amount, the capital record shown, the positions'
// order and the confirmation's warning.

#include <gtest/gtest.h>

#include "TradeMarginModel.h"

namespace yrk::TradeMarginModel_test {

// Builds an array of small dictionaries in the order given. A null value leaves `tag` out of the
// record altogether, which lets a row stand for a record without the field rather than one with an
// empty text.
fnd::Value records(std::initializer_list<std::pair<const char*, const char*>> rows, const char* tag) {
  fnd::Value out = fnd::Value::array();
  for (const auto& [id, value] : rows) {
    fnd::Value r = fnd::Value::dictionary({{"id", id}});
    if (value) r.set(tag, value);
    out.append(r);
  }
  return out;
}

// Joins the ids in list order, so a whole ordering can be compared as one string such as "cdaeb".
// This stays unambiguous because the rows use ids of one letter.
std::string ids(const fnd::Value& list) {
  std::string out;
  for (const auto& r : list.items()) out += r.stringFor("id");
  return out;
}

// Looks up each pair of quick type and segment on its own. The last four rows hold the edges: a
// segment past the end, a type with fewer segments, and the types 0 and 7 on either side of the
// known range, all of which must give a null pointer.
TEST(TradeMarginRulesTest, QuickJumpsByQuickTypeAndSegment) {
  struct Case {
    int32_t quickType;
    int64_t segment;
    const char* className;  // nullptr: nothing opens
    const char* title;
    // Empty where the jump sets no property; the row's value is then 0.
    const char* property;
    int32_t value;
  };
  const Case cases[] = {
      {1, 0, "WTMarginEntrustBuyController", "买入", "busSellType", 0},
      {1, 1, "WTMarginEntrustSellController", "卖出", "busSellType", 1},
      {1, 3, "WTMarginAssertController", "持仓", "", 0},
      {1, 4, "WTComplexMenuController", "", "", 0},
      {2, 2, "WTMarginTargetListViewController", "融资标的查询", "listType", 1119},
      {3, 0, "WTLeveragedSellController", "融券卖出", "busSellType", 3},
      {3, 2, "WTMarginTargetListViewController", "融券券源", "listType", 1121},
      {4, 1, "WTSellStockPayMoneyController", "卖券还款", "busSellType", 4},
      {4, 3, "WTMarginDebtViewController", "未偿还融资负债", "listType", 1109},
      {5, 3, "WTMarginDebtViewController", "未偿还融券负债", "listType", 1110},
      {6, 2, "WTMarginDebtViewController", "担保品划转撤单", "listType", 1117},
      {1, 5, nullptr, "", "", 0},  // past the bar
      {6, 3, nullptr, "", "", 0},  // three segments only
      {0, 0, nullptr, "", "", 0},  // no margin task
      {7, 0, nullptr, "", "", 0},
  };
  for (const Case& c : cases) {
    // Names the pair in each failure, for example "6/3", since the expectations below don't print
    // it.
    SCOPED_TRACE(std::to_string(c.quickType) + "/" + std::to_string(c.segment));
    const auto* jump = TradeMargin::quickJump(c.quickType, c.segment);
    // A row without a class expects a null result, so the loop must move on before the lines that
    // read through the pointer.
    if (!c.className) {
      EXPECT_EQ(jump, nullptr);
      continue;
    }
    // ASSERT rather than EXPECT: a null result ends the test here instead of being dereferenced
    // below. The remaining rows are then not run.
    ASSERT_NE(jump, nullptr);
    EXPECT_STREQ(jump->className, c.className);
    EXPECT_STREQ(jump->title, c.title);
    EXPECT_STREQ(jump->property, c.property);
    EXPECT_EQ(jump->value, c.value);
  }
}

// Checks kinds 0 to 5. The buying side is 0, 2 and 5, so it can't be derived from odd and even
// numbers. The colour is asked for with the side just returned, which ties the two functions
// together.
TEST(TradeMarginRulesTest, EntrustKindsGiveTheSideAndItsColour) {
  struct Case {
    int32_t busSellType;
    const char* className;
    bool buy;
  };
  const Case cases[] = {{0, "WTMarginEntrustBuyController", true},   {1, "WTMarginEntrustSellController", false},
                        {2, "WTLeveragedBuyController", true},       {3, "WTLeveragedSellController", false},
                        {4, "WTSellStockPayMoneyController", false}, {5, "WTBuyStockPayStockController", true}};
  for (const Case& c : cases) {
    const auto& kind = TradeMargin::entrustKind(c.busSellType);
    EXPECT_STREQ(kind.className, c.className);
    EXPECT_EQ(kind.buy, c.buy) << c.busSellType;
    EXPECT_EQ(TradeMargin::sideColor(kind.buy), c.buy ? gfx::Color::fromRGB(233, 48, 48) : gfx::Color::fromRGB(53, 114, 241));
  }
}

TEST(TradeMarginRulesTest, MarketPrefixPositionKeysAndAmount) {
  // The whole text must match, not its first character: "10" gives SZ while "1" and "11" give
  // nothing, and "x3" isn't taken for "3". Unknown and empty types give an empty prefix.
  const std::pair<const char*, const char*> prefixes[] = {{"2", "SZ"}, {"10", "SZ"}, {"9", "SZ"}, {"3", "SH"}, {"7", "SH"},
                                                          {"1", ""},   {"0", ""},    {"11", ""},  {"x3", ""}, {"", ""}};
  for (const auto& [type, prefix] : prefixes) EXPECT_EQ(TradeMargin::marketPrefix(type), prefix) << type;

  struct Keys {
    int64_t available;
    double fraction;
    int64_t quantity;
  };
  // The share of the position is cut down to a multiple of 100. Half of 1250 is 625 and gives 600,
  // a third of 1000 gives 300, and 99 in full gives 0, which shows that it rounds down and not to
  // the nearest hundred.
  const Keys keys[] = {{1250, 0.5, 600}, {1000, 1.0 / 3, 300}, {99, 1, 0}, {1250, 0.25, 300}, {0, 1, 0}, {2000, 1, 2000}};
  for (const Keys& k : keys)
    EXPECT_EQ(TradeMargin::positionQuantity(k.available, k.fraction), k.quantity) << k.available << " × " << k.fraction;

  // 1000 × 10.5 is printed with three decimals and no thousands separators. If either input is
  // empty, the result is an empty text and not a zero amount.
  EXPECT_EQ(TradeMargin::orderAmountText("1000", "10.5"), "￥10500.000");
  EXPECT_EQ(TradeMargin::orderAmountText("1000", ""), "");
  EXPECT_EQ(TradeMargin::orderAmountText("", "10.5"), "");
  // A pasted text that is no number counts as 0.
  EXPECT_EQ(TradeMargin::orderAmountText("100", "nan"), "");
  // C's strtod would read this text as 16 and lead to an amount of 1600. The empty result expected
  // here pins that hexadecimal forms are refused.
  EXPECT_EQ(TradeMargin::orderAmountText("100", "0x10"), "");
}

TEST(TradeMarginRulesTest, TheMarkedCapitalRecordIsShown) {
  // Both b and c carry the mark "1", and the earlier one wins. With no mark at all the first
  // record stands in, even if others lack the field, and an empty list gives nil.
  EXPECT_EQ(TradeMargin::mainCapitalRecord(records({{"a", "0"}, {"b", "1"}, {"c", "1"}}, "1415")).stringFor("id"), "b");
  EXPECT_EQ(TradeMargin::mainCapitalRecord(records({{"a", "0"}, {"b", nullptr}}, "1415")).stringFor("id"), "a");
  EXPECT_TRUE(TradeMargin::mainCapitalRecord(fnd::Value::array()).isNil());
}

TEST(TradeMarginRulesTest, PositionsByMarketValueKeepOnesWithoutIt) {
  // Largest first; among equal values the later first; one without 1065 counts as 0 and stays.
  const fnd::Value rows = records({{"a", "100.00"}, {"b", nullptr}, {"c", "250.50"}, {"d", "100.00"}, {"e", "5"}}, "1065");
  // 250.50 puts c first. The two equal values of 100.00 come out as d, then a, the reverse of
  // their input order. Then e follows with 5, and b ends the list with its assumed 0. A plain
  // stable descending sort would give "cadeb" and fail.
  EXPECT_EQ(ids(TradeMargin::orderByMarketValue(rows, true)), "cdaeb");
  // Without a market value column the order stays.
  EXPECT_EQ(ids(TradeMargin::orderByMarketValue(rows, false)), "abcde");
}

// Each row gives the complete expected text, line break included, so a second warning added to the
// first would fail the comparison.
TEST(TradeMarginRulesTest, OneWarningAtMostLimitsFirst) {
  struct Case {
    const char* what;
    bool buy;
    const char* price;
    const char* up;
    const char* down;
    const char* quantity;
    int64_t max;
    const char* line;
  };
  // The first row breaks two rules, as 10.50 is above 10.00 and 900 is above 100, yet only the
  // price line is expected. In the last two rows the quantity equals the maximum of 100, which
  // isn't over it. Limits given as "--" raise no price warning.
  const Case cases[] = {
      {"above the limit-up, over the maximum too", true, "10.50", "10.00", "8.00", "900", 100,
       "买入的价格高于涨停价,交易可能不会成功!\n"},
      {"below the limit-down", false, "7.99", "10.00", "8.00", "100", 100, "卖出的价格低于跌停价,交易可能不会成功!\n"},
      {"over the maximum", false, "9.00", "10.00", "8.00", "200", 100, "卖出数量大于最大可卖,交易可能不会成功!\n"},
      {"no limits known", true, "9.00", "--", "--", "100", 100, ""},
      {"inside", true, "9.00", "10.00", "8.00", "100", 100, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TradeMargin::warningLine(c.buy, c.price, c.up, c.down, c.quantity, c.max), c.line) << c.what;
}

}  // namespace yrk::TradeMarginModel_test
