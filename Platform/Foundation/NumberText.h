#pragma once
// Numbers in texts, read and written in the platform's manner: the lenient readers behind a
// value's intValue, doubleValue and boolValue, and the decimal text "%@" prints for a double.
// They stand apart from the other text helpers (Text.h) because the value type itself reads and
// writes through them, and the text helpers build on the value type. Nothing here depends on the
// process locale: numbers always use '.' as decimal point.

#include <locale.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace fnd::text {

// ---- Lenient number reading ----

// Leading white space, an optional sign, digits; stops at the first other character; 0 when no
// digits. Values beyond the range are clamped.
int64_t longLongValue(std::string_view s);
int32_t intValue(std::string_view s);
// Leading white space, then a decimal number (with optional fraction and exponent); 0 when none.
double doubleValue(std::string_view s);
// True when, after white space and an optional sign and zeros, the text starts with one of
// "Y", "y", "T", "t" or a digit 1-9.
bool boolValue(std::string_view s);

// The decimal text "%@" prints for a double: whole numbers without fraction ("12", "-3"), others
// in the fewest significant digits (at least 15) that read back as the same double ("3.5", "0.1",
// "0.30000000000000004"); "nan", "inf", "-inf".
std::string doubleText(double d);

// Switches the calling thread to the "C" locale for its lifetime, so that printf and strtod use
// '.' whatever locale the process has set.
class CLocaleScope {
 public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t old_ = static_cast<locale_t>(0);
};

}  // namespace fnd::text
