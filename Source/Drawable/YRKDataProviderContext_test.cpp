// The chart geometry (item index to x, value to y, visible range) and the chart colours by theme
// colour id.
#include "YRKDataProviderContext.h"

#include <gtest/gtest.h>

#include <cmath>

#include "YRKKLineColorProvider.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKDataProviderContext_test {

// With the defaults the pitch is 4 + 1.5 = 5.5, so item 1 starts at 1.5 + 5.5 = 7 and item 10 at
// 1.5 + 55 = 56.5.
TEST(YRKDataProviderContext, ItemIndexToXWithTheDefaults) {
  YRKDataProviderContext c;
  EXPECT_EQ(c.itemWidth(), 4);
  EXPECT_EQ(c.itemPadding(), 1.5);
  EXPECT_EQ(c.locationForIndex(0), 1.5);
  EXPECT_EQ(c.locationForIndex(1), 7.0);
  EXPECT_EQ(c.locationForIndex(10), 56.5);
  EXPECT_EQ(c.centerLocationForIndex(0), 3.5);
  // This is where item 1 begins, gap included; item 0 itself ends at 5.5.
  EXPECT_EQ(c.rightLocationForIndex(0), 7.0);
  EXPECT_EQ(c.sizeWithDataCount(100), 551.5);
  c.setStartLocation(10);
  c.setItemWidth(8);
  // The pitch is worked out at each call, so the new width counts at once: 8 + 1.5 = 9.5, and item
  // 2 starts at 30.5.
  EXPECT_EQ(c.locationForIndex(2), 10 + 1.5 + 2 * 9.5);
}

// First row: the right edge is 850 and (850 - 1.5) / 5.5 rounds to 154, so the last index is 153.
// The width holds floor(298.5 / 5.5) = 54 items, so the first is 153 - 54 + 1 = 100. In the second
// row the last index is capped at 19 and the first would be -34, so it is raised to 0.
TEST(YRKDataProviderContext, VisibleRangeFromTheContentRectangle) {
  struct Case {
    gfx::Rect rect;
    int64_t count;
    // Both ends are inclusive, so no items must be told by to < from: 0 and -1 make a loop from
    // one to the other run zero times.
    int64_t from, to;
  } cases[] = {
      {{550, 0, 300, 100}, 1000, 100, 153},  // 54 items visible
      {{0, 0, 300, 100}, 20, 0, 19},         // fewer items than room: starts at 0
      {{0, 0, 300, 100}, 0, 0, -1},          // no items: no index is visited
      {{6000, 0, 300, 100}, 1000, 946, 999}, // scrolled past the end: ends at the last item
  };
  for (const auto& k : cases) {
    YRKDataProviderContext c;
    c.calculateFromAndToIndexWithRect(k.rect, k.count);
    EXPECT_EQ(c.fromIndex(), k.from) << k.rect.x() << " " << k.count;
    EXPECT_EQ(c.toIndex(), k.to) << k.rect.x() << " " << k.count;
  }
}

TEST(YRKDataProviderContext, ZeroPitchShowsNoItemsInsteadOfInfiniteIndexes) {
  YRKDataProviderContext c;
  c.setItemWidth(0);
  c.setItemPadding(0);
  c.calculateFromAndToIndexWithRect({0, 0, 300, 100}, 50);
  EXPECT_EQ(c.toIndex(), -1);
  EXPECT_EQ(c.fromIndex(), 0);
  // Dividing by the zero pitch gives infinity. The minimum with toIndex, which is -1 after the
  // call above, brings it to -1, and that is raised to 0.
  EXPECT_EQ(c.nearIndexForLocation(100), 0);
}

TEST(YRKDataProviderContext, NearIndexIsClampedToTheVisibleRange) {
  YRKDataProviderContext c;
  // The upper limit is toIndex, which starts at 0; the lower one is 0 and not fromIndex.
  c.setToIndex(40);
  EXPECT_EQ(c.nearIndexForLocation(-30), 0);
  EXPECT_EQ(c.nearIndexForLocation(0), 0);
  // 7.0 is the left edge of item 1, three pitches on is item 4, and the extra 1 lies inside it:
  // (24.5 - 1.5) / 5.5 = 4.18, cut to 4.
  EXPECT_EQ(c.nearIndexForLocation(7.0 + 5.5 * 3 + 1), 4);
  EXPECT_EQ(c.nearIndexForLocation(10000), 40);
}

// y grows downwards, so the minimum is at 100 and the maximum at 0. A NaN value slips past the
// comparisons with min and max, and is caught by its ratio. In 0 .. infinity the ratio is 5 /
// infinity = 0, which gives the bottom by plain arithmetic.
TEST(YRKDataProviderContext, ValueToY) {
  YRKDataProviderContext c;
  struct Case {
    float value, max, min;
    double y;
  } cases[] = {
      {5, 10, 0, 50},   {2.5f, 10, 0, 75}, {12, 10, 0, 0},  {-1, 10, 0, 100},
      {7, 5, 5, 100},   // empty range: the bottom
      {3.3f, 10, 0, 67},  // the single-precision ratio 0.32999998 rounds down to 67
      {NAN, 10, 0, 100}, {5, INFINITY, 0, 100},  // never a NaN y
  };
  for (const auto& k : cases)
    EXPECT_EQ(c.locationYForValue(k.value, k.max, k.min, 0, 100), k.y) << k.value << " in " << k.min << ".." << k.max;
}

class ChartColours : public ::testing::TestWithParam<uint64_t> {
 protected:
  void SetUp() override { YRKUIThemeManger::sharedInstance().changeThemeWithIndex(GetParam()); }
  // The theme is shared by the whole process, so it is put back to 1 for the tests that follow.
  void TearDown() override { YRKUIThemeManger::sharedInstance().changeThemeWithIndex(1); }
  // Reads the theme directly, without the colour provider, so the expected colours follow
  // whichever theme the parameter chose.
  static std::optional<gfx::Color> id(uint64_t colorID) {
    return YRKProjectContext::sharedInstance().currentTheme()->colorWithID(colorID);
  }
};

TEST_P(ChartColours, ComeFromTheCurrentThemeById) {
  YRKKLineColorProvider p;
  // Two empty optionals compare equal, so without this check the rising candle row could pass with
  // no colour at all.
  ASSERT_TRUE(id(405).has_value());
  EXPECT_NE(id(405), id(407)) << "rising and falling candles must differ";
  struct Case {
    std::optional<gfx::Color> got;
    // Empty means that the provider must answer no colour, rather than fall back to some default.
    std::optional<uint64_t> want;
    const char* what;
  } cases[] = {
      {p.colorForKLineType(0), 405, "rising candle"},
      {p.colorForKLineType(1), 407, "falling candle"},
      {p.colorForKLineType(2), 412, "flat candle"},
      {p.colorForKLineType(3), {}, "unknown candle type"},
      {p.colorForVolumeType(1), 407, "falling volume"},
      {p.colorForVolumeType(2), {}, "unknown volume type"},
      {p.colorForMALine(0), 40521, "MA line 0"},
      {p.colorForMALine(5), 40526, "MA line 5"},
      {p.colorForMALine(7), 40521, "MA line 7 repeats line 0"},
      {p.colorForMACDType(0), 404, "MACD above 0"},
      {p.colorForBOLLType(0), 40502, "BOLL upper"},
      {p.colorForBOLLType(1), 40501, "BOLL middle"},
      {p.colorForDDX(2), 412, "DDX flat"},
      {p.colorForDDZ(5), {}, "DDZ unknown part"},
      {p.colorForMAINMEM(5), 40511, "MAINMEM other line"},
      {p.colorForBS(1), 40507, "sell mark"},
      {p.colorForExRigths(), 40508, "ex-rights"},
      {p.colorForPriceTip(), 40512, "price tip"},
      {p.colorForKDJType(-1), {}, "negative line"},
  };
  for (const auto& k : cases) {
    // An empty want has no id to look up, so it must not be dereferenced.
    if (k.want)
      EXPECT_EQ(k.got, id(*k.want)) << k.what;
    else
      EXPECT_FALSE(k.got.has_value()) << k.what;
  }
}

TEST(ChartColoursSwitch, ThemeSwitchShowsAtTheNextLookup) {
  auto& themes = YRKUIThemeManger::sharedInstance();
  // The same provider is used across both switches, so a colour it had kept from the first theme
  // would show up as equal.
  YRKKLineColorProvider p;
  themes.changeThemeWithIndex(1);
  const auto light = p.colorForCCILine();
  themes.changeThemeWithIndex(0);
  const auto dark = p.colorForCCILine();
  themes.changeThemeWithIndex(1);
  // Both must be present before they are dereferenced below.
  ASSERT_TRUE(light && dark);
  EXPECT_NE(*light, *dark);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ChartColours, ::testing::Values(0u, 1u));

}  // namespace YRKDataProviderContext_test
}  // namespace yrk
