/*
 * Turns hue-based components and hexadecimal text into RGBA colours. Hue wraps, saturation and
 * brightness are clamped and alpha passes unchanged, while malformed text yields an empty
 * optional.
 */
#include "Graphics/Color.h"

#include <cmath>

namespace gfx {

Color Color::fromHSB(double hue, double saturation, double brightness, double alpha) {
  double h = hue - std::floor(hue);  // wrap to 0..1
  double s = clamp01(saturation), v = clamp01(brightness);
  if (s == 0) return {v, v, v, alpha};
  double h6 = h * 6;
  // A tiny negative hue such as -1e-20 wraps to exactly 1.0, so h6 is 6 and the remainder brings
  // it back to sector 0.
  int sector = int(h6) % 6;
  double f = h6 - std::floor(h6);
  // Hue 0.25 at full saturation and brightness gives sector 1 and f 0.5, so q is 0.5 and the
  // result (0.5, 1, 0).
  double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
  }
  int digits[8];
  // Checking the length first keeps the loop within the eight slots of digits.
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    digits[i] = hexDigit(text[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  if (text.size() == 3) {
    // Multiplying by 17 doubles the digit: A is 10, giving 170, which is AA.
    return fromRGB(digits[0] * 17, digits[1] * 17, digits[2] * 17);
  }
  Color c = fromRGB(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]);
  if (text.size() == 8) c.a = (digits[6] * 16 + digits[7]) / 255.0;
  return c;
}

}  // namespace gfx
