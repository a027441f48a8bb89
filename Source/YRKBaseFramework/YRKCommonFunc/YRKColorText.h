#pragma once
// YRKColorText: the colour texts of the theme files and of the servers' records.
//
// colorWithHexStr reads an optional leading "#", then either eight hexadecimal digits AARRGGBB
// (alpha first) or six digits RRGGBB (alpha 255; digits after the sixth are ignored). A text of
// five characters or fewer after the "#", or one whose leading digits are not all hexadecimal,
// gives kFallbackColor (RGB 255, 81, 0), so a damaged theme or server value shows a visible colour
// rather than an arbitrary one. Any thread.

#include <string_view>

#include "Graphics/Color.h"

namespace yrk::YRKColorText {

inline constexpr gfx::Color kFallbackColor = gfx::Color::fromRGB(255, 81, 0);

gfx::Color colorWithHexStr(std::string_view text);

}  // namespace yrk::YRKColorText
