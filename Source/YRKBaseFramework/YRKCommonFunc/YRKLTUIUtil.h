#pragma once
// YRKLTUIUtil: colour helpers of the lottery views that the theme files share.
//
// colorWithHexStr reads a colour text: an optional leading "#", then either eight hexadecimal
// digits AARRGGBB (alpha first) or six digits RRGGBB (alpha 255; digits after the sixth are
// ignored). A text of five characters or fewer after the "#" gives the fallback colour RGB
// 255, 81, 0. A text whose leading digits are not all hexadecimal also gives the fallback, so a
// damaged theme or server value shows a visible colour rather than an arbitrary one.
// Stateless; callable from any thread.

#include <string_view>

#include "Graphics/Color.h"

namespace yrk {

class YRKLTUIUtil {
 public:
  static gfx::Color colorWithHexStr(std::string_view text);
  // RGB 255, 81, 0: the colour of texts that are no colour.
  static constexpr gfx::Color kFallbackColor = gfx::Color::fromRGB(255, 81, 0);
};

}  // namespace yrk
