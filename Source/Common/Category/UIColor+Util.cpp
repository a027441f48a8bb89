#include "UIColor+Util.h"

#include <chrono>
#include <mutex>
#include <random>

namespace yrk {
namespace UIColor_Util {

namespace uicolor_util_detail {

// A pair of hexadecimal digits; 0 when either is no digit (a half-read pair counts as nothing,
// as a scanner that fails reads nothing).
int hexPair(std::string_view pair) {
  int value = 0;
  for (char c : pair) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return 0;
    value = value * 16 + d;
  }
  return value;
}

}  // namespace uicolor_util_detail

gfx::Color getColor(std::string_view text) {
  if (text.size() <= 5) return gfx::Color::black();
  int r = uicolor_util_detail::hexPair(text.substr(0, 2));
  int g = uicolor_util_detail::hexPair(text.substr(2, 2));
  int b = uicolor_util_detail::hexPair(text.substr(4, 2));
  return gfx::Color(r / 255.0, g / 255.0, b / 255.0, 1);
}

gfx::Color randomColor() {
  static std::mutex mutex;
  static std::mt19937 generator(
      static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::lock_guard<std::mutex> lock(mutex);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  double r = unit(generator), g = unit(generator), b = unit(generator);
  return gfx::Color(r, g, b, 1);
}

}  // namespace UIColor_Util
}  // namespace yrk
