#pragma once
// Text helpers in the platform's manner: lenient number reading of texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace fnd::text {

// Leading white space, an optional sign, digits; stops at the first other character; 0 when no
// digits. Values beyond the range are clamped.
int64_t longLongValue(std::string_view s);
int32_t intValue(std::string_view s);
// Leading white space, then a decimal number (with optional fraction and exponent); 0 when none.
double doubleValue(std::string_view s);
// True when, after white space and an optional sign and zeros, the text starts with one of
// "Y", "y", "T", "t" or a digit 1-9.
bool boolValue(std::string_view s);

}  // namespace fnd::text
