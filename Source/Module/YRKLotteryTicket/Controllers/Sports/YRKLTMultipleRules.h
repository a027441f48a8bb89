#pragma once
// The multiple field of the sports ticket pages (the confirmation, the optimisation and the
// world-cup confirmation): its refusal texts and the number a typed text stands for.

#include <algorithm>
#include <cstdint>
#include <string>

namespace yrk::YRKLTMultipleRules {

inline constexpr char kTooMuch[] = "土豪对不起,我们最多只能处理200万元";
inline constexpr char kTooManyTimes[] = "最大允许10万倍";
inline constexpr char kAtLeastOnce[] = "倍数至少为1";

// The leading digits of a text as a number (none: 0), saturating far above every limit.
inline int64_t leadingValue(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = std::min<int64_t>(v * 10 + (c - '0'), 1'000'000'000'000LL);
  }
  return v;
}

}  // namespace yrk::YRKLTMultipleRules
