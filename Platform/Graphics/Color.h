// RGBA colour value of the drawing layer. Components are device RGB in 0..1, not premultiplied.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gfx {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(double red, double green, double blue, double alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}

  // Components given as 0..255 integers (values outside are clamped).
  static constexpr Color fromRGB(int red, int green, int blue, double alpha = 1) {
    return {clampByte(red) / 255.0, clampByte(green) / 255.0, clampByte(blue) / 255.0, alpha};
  }
  // 0xRRGGBB packed integer, as colour constants are commonly written.
  static constexpr Color fromRGBHex(uint32_t rgb, double alpha = 1) {
    return fromRGB(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), alpha);
  }
  static constexpr Color fromWhite(double white, double alpha = 1) { return {white, white, white, alpha}; }
  // Hue, saturation and brightness in 0..1.
  static Color fromHSB(double hue, double saturation, double brightness, double alpha = 1);

  // Parses "RRGGBB", "#RRGGBB", "0xRRGGBB", "RRGGBBAA" (with either prefix), and the short forms
  // "RGB" / "#RGB". Surrounding blanks are ignored, letters may be either case. Any other text
  // answers an empty optional.
  static std::optional<Color> fromHex(std::string_view text);
  // Like fromHex, answering `fallback` for text that does not parse.
  static Color fromHex(std::string_view text, Color fallback) { return fromHex(text).value_or(fallback); }

  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Components clamped to 0..1.
  constexpr Color clamped() const { return {clamp01(r), clamp01(g), clamp01(b), clamp01(a)}; }
  constexpr bool isClear() const { return !(a > 0); }

  // Rounded 0..255 components {r, g, b, a}, clamped.
  constexpr std::array<uint8_t, 4> toRGBA8() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
  // 0xRRGGBBAA packed.
  constexpr uint32_t toRGBA32() const {
    auto c = toRGBA8();
    return (uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3];
  }

  constexpr bool operator==(const Color&) const = default;

  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color black() { return {0, 0, 0}; }
  static constexpr Color white() { return {1, 1, 1}; }
  static constexpr Color gray() { return {0.5, 0.5, 0.5}; }
  static constexpr Color darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3}; }
  static constexpr Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3}; }
  static constexpr Color red() { return {1, 0, 0}; }
  static constexpr Color green() { return {0, 1, 0}; }
  static constexpr Color blue() { return {0, 0, 1}; }
  static constexpr Color cyan() { return {0, 1, 1}; }
  static constexpr Color yellow() { return {1, 1, 0}; }
  static constexpr Color magenta() { return {1, 0, 1}; }
  static constexpr Color orange() { return {1, 0.5, 0}; }
  static constexpr Color purple() { return {0.5, 0, 0.5}; }
  static constexpr Color brown() { return {0.6, 0.4, 0.2}; }

 private:
  static constexpr int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
  static constexpr double clamp01(double v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
  static constexpr uint8_t toByte(double v) { return uint8_t(clamp01(v) * 255.0 + 0.5); }
};

}  // namespace gfx
