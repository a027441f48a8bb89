/*
 * Picks a colour id from a price and its previous close, and looks ids up in the current theme.
 */
#include "StockTitleColors.h"

#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::StockTitleColors {

gfx::Color themeColor(uint64_t colorID) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(gfx::Color::white()) : gfx::Color::white();
}

uint64_t quoteColorID(double price, double lastClose) {
  // The zero test comes first: 0 against 10 is "no price", not a fall.
  if (price == 0 || price == lastClose) return 415;
  return price > lastClose ? 1 : 6;
}

}  // namespace yrk::StockTitleColors
