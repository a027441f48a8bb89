#pragma once
// YRKListItemColor: the colour of one figure of a list row, as the row's formatting operations
// name it: a theme colour by id (looked up on the current theme each time it is resolved, so a
// theme change shows at the next render), or one of the few fixed colours that do not follow the
// theme (option ratios, fund codes, the white of an undispatched row type).
//
// Pages and cells resolve it with color(); tests compare the value itself.

#include <cstdint>
#include <optional>

#include "Graphics/Color.h"

namespace yrk {

struct YRKListItemColor {
  // Theme ids of the list figures.
  static constexpr uint32_t kRise = 402;
  static constexpr uint32_t kFall = 408;
  static constexpr uint32_t kFlat = 412;
  static constexpr uint32_t kPositive = 404;
  static constexpr uint32_t kNegative = 407;
  static constexpr uint32_t kNeutral = 40404;
  static constexpr uint32_t kVolume = 40303;
  static constexpr uint32_t kCode = 40311;
  static constexpr uint32_t kText = 12;

  uint32_t themeID = 0;                // used when `fixed` is empty
  std::optional<gfx::Color> fixed;     // a colour that ignores the theme

  static YRKListItemColor theme(uint32_t id) { return {id, std::nullopt}; }
  static YRKListItemColor rgb(int red, int green, int blue) { return {0, gfx::Color::fromRGB(red, green, blue)}; }
  static YRKListItemColor white() { return {0, gfx::Color::white()}; }

  bool isTheme() const { return !fixed.has_value(); }
  // The fixed colour, or the current theme's colour for the id (black when the theme has none).
  gfx::Color color() const;

  bool operator==(const YRKListItemColor& other) const;
};

}  // namespace yrk
