/*
 * Reads numbers leniently from the start of a text and prints doubles in short form. The integer
 * and bool readers scan characters by hand; doubleValue() and doubleText() use the C library
 * inside a CLocaleScope to fix the decimal point. Unreadable input gives zero or false, with no
 * error reported.
 */
#include "Foundation/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace fnd::text {
namespace NumberText {

size_t skipSpace(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace NumberText

// The "C" locale object is created once and shared by all scopes. If that fails, old_ stays zero
// and the destructor restores nothing.
CLocaleScope::CLocaleScope() {
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (cLocale) old_ = uselocale(cLocale);
}

CLocaleScope::~CLocaleScope() {
  if (old_) uselocale(old_);
}

int64_t longLongValue(std::string_view s) {
  size_t i = NumberText::skipSpace(s);
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  uint64_t acc = 0;
  // The negative range reaches one further than the positive one.
  const uint64_t limit = neg ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                             : uint64_t(std::numeric_limits<int64_t>::max());
  bool overflow = false;
  for (; i < s.size() && NumberText::isDigit(s[i]); ++i) {
    if (overflow) continue;
    unsigned d = unsigned(s[i] - '0');
    // Tests before multiplying, so acc never passes limit. For a positive number at
    // 922337203685477580, a next digit 7 fits exactly, while 8 clamps.
    if (acc > (limit - d) / 10) {
      overflow = true;
      acc = limit;
    } else {
      acc = acc * 10 + d;
    }
  }
  // The magnitude of the minimum does not fit int64_t, so it is returned directly instead of being
  // negated.
  if (neg) return acc == uint64_t(std::numeric_limits<int64_t>::max()) + 1 ? std::numeric_limits<int64_t>::min()
                                                                          : -int64_t(acc);
  return int64_t(acc);
}

int32_t intValue(std::string_view s) {
  int64_t v = longLongValue(s);
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return int32_t(v);
}

double doubleValue(std::string_view s) {
  size_t i = NumberText::skipSpace(s);
  // Copy only the characters a decimal number can have, so strtod never reads hex, "inf" or "nan".
  std::string buf;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
  bool digits = false;
  while (i < s.size() && NumberText::isDigit(s[i])) buf += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    buf += s[i++];
    while (i < s.size() && NumberText::isDigit(s[i])) buf += s[i++], digits = true;
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent is collected apart and added only if it has digits, so "2e+" reads as 2.
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    bool expDigits = false;
    while (j < s.size() && NumberText::isDigit(s[j])) exp += s[j++], expDigits = true;
    if (expDigits) buf += exp;
  }
  CLocaleScope c;
  return std::strtod(buf.c_str(), nullptr);
}

// Only the first character after the zeros counts: "007" is true, "0.5" is false because it stops
// at the point.
bool boolValue(std::string_view s) {
  size_t i = NumberText::skipSpace(s);
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] == '0') ++i;
  if (i >= s.size()) return false;
  char c = s[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::string doubleText(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  // The bound lies just below 2^63, which keeps the cast in range; larger whole numbers take the
  // %g path.
  if (d == std::floor(d) && std::fabs(d) < 9.2e18) return std::to_string(static_cast<int64_t>(d));
  CLocaleScope c;
  char buf[40];
  // Seventeen significant digits identify any double, so the last pass always suffices. 0.1 stops
  // at 15, while 0.1 + 0.2 needs all 17.
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  return buf;
}

}  // namespace fnd::text
