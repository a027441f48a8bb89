#pragma once
// Colours made from values: 0-255 components, packed 0xRRGGBB integers, six-digit hexadecimal
// texts, and random opaque colours for debug highlighting.

#include <cstdint>
#include <string_view>

#include "Graphics/Color.h"

namespace yrk {

namespace UIColor_RGB {
// The opaque colour of the components divided by 255.
inline gfx::Color color255WithRed(int32_t red, int32_t green, int32_t blue) {
  return gfx::Color(red / 255.0, green / 255.0, blue / 255.0, 1);
}
}  // namespace UIColor_RGB

namespace UIColor_Util {
// The opaque colour of bits 16-23, 8-15 and 0-7.
inline gfx::Color colorFromRGB(uint32_t rgb) { return gfx::Color::fromRGBHex(rgb); }
inline gfx::Color initWithRGB(uint32_t rgb) { return colorFromRGB(rgb); }
// "RRGGBB" without "#": black for a text of 5 characters or fewer; otherwise the opaque colour of
// the first three two-digit pairs (a pair that is not hexadecimal counts as 0; characters after
// the sixth are not read).
gfx::Color getColor(std::string_view text);
// Three independent random components in 0-1, opaque. The generator is seeded with the time of
// the first call. Any thread.
gfx::Color randomColor();
}  // namespace UIColor_Util

}  // namespace yrk
