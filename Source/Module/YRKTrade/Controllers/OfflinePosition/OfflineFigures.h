#pragma once
// How the offline book reads and writes its figures. A figure is read as the platform's number
// reader reads it (single precision; a text that does not parse reads as 0), and written as
// printf writes it ("%.2f", "%.3f"). The book writes only plain decimals, so those are read
// straight and everything else goes to the platform's reader; the values are the same either way
// (both round the decimal correctly), only the price refresh of a large book is faster.

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

#include "Foundation/NumberText.h"

namespace yrk::offline_figures {

inline float figure(std::string_view text) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  bool plain = i > digits;
  if (plain && i < text.size() && text[i] == '.') {
    const size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    plain = i > fraction;
  }
  if (plain && i == text.size()) {
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc() && r.ptr == text.data() + text.size()) return static_cast<float>(v);
  }
  return static_cast<float>(fnd::text::doubleValue(text));
}

// "%.<decimals>f" of `v`.
inline std::string fixed(double v, int decimals) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

}  // namespace yrk::offline_figures
