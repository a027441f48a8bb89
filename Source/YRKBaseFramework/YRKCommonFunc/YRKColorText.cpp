/*
 * Turns hexadecimal text, with or without a leading '#', into a colour. Eight digits carry alpha
 * first; other lengths from six up use the first six digits as red, green and blue. Unreadable
 * text gives kFallbackColor.
 */
#include "YRKColorText.h"

#include <cstddef>
#include <cstdint>

namespace yrk::YRKColorText {

namespace YRKColorText_detail {

// The value of `digits` hexadecimal digits at the start of `text`; false when one is no digit.
bool readHex(std::string_view text, size_t digits, uint32_t& value) {
  // The length is not checked here; the caller must make sure `text` holds at least `digits`
  // characters.
  value = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[i];
    uint32_t d;
    if (c >= '0' && c <= '9') d = uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f') d = uint32_t(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = uint32_t(c - 'A' + 10);
    else return false;
    value = (value << 4) | d;
  }
  return true;
}

}  // namespace YRKColorText_detail

gfx::Color colorWithHexStr(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() <= 5) return kFallbackColor;
  uint32_t v = 0;
  if (text.size() == 8) {
    if (!YRKColorText_detail::readHex(text, 8, v)) return kFallbackColor;
    // "80FF0000" gives full red with alpha 128/255.
    return gfx::Color::fromRGB(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF),
                               double((v >> 24) & 0xFF) / 255.0);
  }
  if (!YRKColorText_detail::readHex(text, 6, v)) return kFallbackColor;
  return gfx::Color::fromRGBHex(v);
}

}  // namespace yrk::YRKColorText
