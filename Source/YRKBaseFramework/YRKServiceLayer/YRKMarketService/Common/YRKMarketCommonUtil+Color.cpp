/*
 * Maps a price comparison, or a text of hexadecimal digits, to a drawable colour. The three price
 * functions get an ID from YRKMarketCommonUtil and pass it to one shared theme lookup, so rise and
 * fall are decided there and not here. The text parser never touches the theme.
 */
#include "YRKMarketCommonUtil+Color.h"

#include "YRKMarketCommonUtil.h"
#include "YRKMarketThemeColor.h"

namespace yrk::YRKMarketCommonUtilColor {
namespace YRKMarketCommonUtil_Color_cpp {

gfx::Color themeColor(int32_t colorID) {
  return YRKMarketThemeColor::colorWithID(static_cast<uint32_t>(colorID)).value_or(gfx::Color::black());
}

// Gives 0 to 15, or -1 for any other character; callers test for >= 0 before using the digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace YRKMarketCommonUtil_Color_cpp

namespace helpers = YRKMarketCommonUtil_Color_cpp;

gfx::Color getColorFromPrice(int64_t price, int64_t twoPrice) {
  return helpers::themeColor(YRKMarketCommonUtil::getColorIDFromPrice(price, twoPrice));
}

gfx::Color getColorFromPriceEx(int64_t price, int64_t twoPrice) {
  return helpers::themeColor(YRKMarketCommonUtil::getColorIDFromPriceEx(price, twoPrice));
}

gfx::Color getColorFromPriceCompareZero(int64_t value) {
  return helpers::themeColor(YRKMarketCommonUtil::getColorIDFromPriceCompareZero(value));
}

gfx::Color getColorFromNSString(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  // Skips the prefix only when a digit follows, so "0xZZ" is read as "0" and stops at the x.
  if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      helpers::hexDigit(text[i + 2]) >= 0) {
    i += 2;
  }
  uint32_t value = 0;
  for (; i < text.size() && helpers::hexDigit(text[i]) >= 0; ++i)
    value = (value << 4) | static_cast<uint32_t>(helpers::hexDigit(text[i]));
  // FF8000 becomes 1.0, 128/255 and 0.
  return gfx::Color(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, 1.0);
}

}  // namespace yrk::YRKMarketCommonUtilColor
