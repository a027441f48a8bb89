// Theme colours of prices and signed values, and colours from hexadecimal texts.
#include "YRKMarketCommonUtil+Color.h"

#include <gtest/gtest.h>

#include <string>

#include "YRKMarketThemeColor.h"

namespace yrk {
namespace YRKMarketCommonUtil_Color_test {

namespace Color = YRKMarketCommonUtilColor;

// Dereferences the lookup directly, so it may only be given IDs for which the current theme has a
// colour.
gfx::Color theme(uint32_t id) { return *YRKMarketThemeColor::colorWithID(id); }

TEST(YRKMarketCommonUtilColorHelpers, PriceColoursFollowTheTheme) {
  const gfx::Color rise = theme(402), fall = theme(408), flat = theme(412);
  // If the theme gave these IDs equal colours, the table below could not tell a wrong ID from a
  // right one.
  EXPECT_NE(rise, fall);
  EXPECT_NE(rise, flat);
  struct Case {
    int64_t price, reference;
    gfx::Color plain, ex;
  } cases[] = {
      {0, 1000, flat, fall},  // no price: flat, unless compared as a number
      {1001, 1000, rise, rise},
      {999, 1000, fall, fall},
      {1000, 1000, flat, flat},
      {0, 0, flat, flat},
      {5, -3, rise, rise},
  };
  for (const Case& c : cases) {
    // Both variants run on the same row; only the row with price 0 against 1000 expects them to
    // differ.
    EXPECT_EQ(Color::getColorFromPrice(c.price, c.reference), c.plain) << c.price << " vs " << c.reference;
    EXPECT_EQ(Color::getColorFromPriceEx(c.price, c.reference), c.ex) << c.price << " vs " << c.reference;
  }
  EXPECT_EQ(Color::getColorFromPriceCompareZero(0), flat);
  EXPECT_EQ(Color::getColorFromPriceCompareZero(12), theme(404));
  EXPECT_EQ(Color::getColorFromPriceCompareZero(-12), theme(407));
}

TEST(YRKMarketCommonUtilColorHelpers, AnInstalledThemeAnswersAndMissingColoursAreBlack) {
  // The provider is shared by the whole process, and this one knows a single ID, so rise is
  // magenta and fall (1 against 2) reaches the black fallback.
  YRKMarketThemeColor::setProvider([](uint32_t id) -> std::optional<gfx::Color> {
    if (id == 402) return gfx::Color::magenta();
    return std::nullopt;
  });
  EXPECT_EQ(Color::getColorFromPrice(2, 1), gfx::Color::magenta());
  EXPECT_EQ(Color::getColorFromPrice(1, 2), gfx::Color::black());
  // Removing the provider brings the default colours back; without it, later tests would see
  // magenta. Failed EXPECT checks do not leave the test, so this line is still reached.
  YRKMarketThemeColor::setProvider(nullptr);
  EXPECT_EQ(Color::getColorFromPrice(2, 1), *YRKMarketThemeColor::defaultColorWithID(402));
  EXPECT_FALSE(YRKMarketThemeColor::colorWithID(9));
}

TEST(YRKMarketCommonUtilColorHelpers, HexTextToColour) {
  struct Case {
    std::string text;
    uint32_t rgb;
  } cases[] = {
      {"FF8000", 0xFF8000}, {"ff8000", 0xFF8000}, {"0x00FF00", 0x00FF00}, {"  0000ff", 0x0000FF},
      {"12", 0x000012},     {"80FF0000", 0xFF0000},  // bits above 23 are not colour
      {"ABCDEFzz", 0xABCDEF}, {"#FF0000", 0},       {"", 0},              {"xyz", 0},
  };
  for (const Case& c : cases) {
    // Compares whole colours, so swapped channels fail as well.
    EXPECT_EQ(Color::getColorFromNSString(c.text), gfx::Color::fromRGBHex(c.rgb)) << "'" << c.text << "'";
  }
  EXPECT_EQ(Color::getColorFromNSString("FF8000").a, 1.0);
}

}  // namespace YRKMarketCommonUtil_Color_test
}  // namespace yrk
