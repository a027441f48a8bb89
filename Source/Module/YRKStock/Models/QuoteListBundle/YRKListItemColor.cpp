/*
 * Resolves a list colour to a drawable one, and compares two such values without consulting the
 * theme.
 */
#include "YRKListItemColor.h"

#include "YRKMarketThemeColor.h"

namespace yrk {

gfx::Color YRKListItemColor::color() const {
  if (fixed) return *fixed;
  return YRKMarketThemeColor::colorWithID(themeID).value_or(gfx::Color::black());
}

bool YRKListItemColor::operator==(const YRKListItemColor& other) const {
  if (fixed.has_value() != other.fixed.has_value()) return false;
  // Two theme colours are equal when their ids are. Past this line both optionals hold a value, so
  // they can be dereferenced.
  if (!fixed) return themeID == other.themeID;
  const gfx::Color& a = *fixed;
  const gfx::Color& b = *other.fixed;
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace yrk
