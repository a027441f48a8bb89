#pragma once
// YRKListItemFormat: the building blocks of the list rows' formatting operations, shared by
// every row kind, so that each figure is written by one rule:
//   D     a single-precision value printed with `dig` decimals and fitted to `len` characters
//         (CommonFormatFunc::FormatDStr);
//   P     a scaled price (width 8 and the row's decimals; "--" for 0);
//   Pct   a ratio in percent (width 7, 2 decimals; "--" for 0; "%" with `unit`);
//   V, N  volumes with and without unit ("--" below 1);
//   A     an amount of 10,000s given packed (expanded first; "--" below 1);
//   Ref   the rise, fall or flat colour of a value against its reference;
//   Sign  the positive, negative or neutral colour of a signed figure;
//   Net   the rise, fall or neutral colour of a net figure;
//   ratio the change ratio (a - b) / b, 0 unless both are at least 1;
//   Code  the code without its two-letter market prefix.

#include "YRKListItemColor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace yrk::YRKListItemFormat {

inline constexpr const char kNone[] = "--";

std::string D(float value, int len, int dig);
std::string P(int64_t price, int decimals);
std::string Pct(float ratio, bool unit);
std::string V(int64_t volume);
std::string N(int64_t volume);
// The packed field expanded to a signed 64-bit value.
int64_t E(int32_t packed);
std::string A(int32_t packedAmount);
// A of an already expanded value.
std::string AExpanded(int64_t amount);
std::string I(int32_t value);
YRKListItemColor Ref(int64_t value, int64_t reference);
YRKListItemColor RefEx(int64_t value, int64_t reference);
YRKListItemColor Sign(int64_t value);
YRKListItemColor Net(int64_t value);
float ratio(int64_t a, int64_t b);
std::string Code(std::string_view code);
// A number text (not the placeholder).
bool isNumber(std::string_view text);
// "%.3f" of value / 1000.
std::string thousandths(int32_t value);

// The change family of a price `a` against its reference `b` (decimals `dig`):
// change percent: "--" without a price, "0.00" when unchanged, else Pct(ratio, no unit);
std::string changePercent(int64_t a, int64_t b);
// with unit: "--" without a price, "0.00%" when unchanged, else Pct(ratio, unit), "+" for a rise;
std::string changePercentWithUnit(int64_t a, int64_t b, bool plusForRise = true);
// change: "--" without a price, "0.00" when unchanged, else the price difference, "-" for a fall;
std::string changePrice(int64_t a, int64_t b, int dig);
// the colour of all three: flat without a price, else Ref(a, b);
YRKListItemColor changeColor(int64_t a, int64_t b);
// amplitude |high - low| / b in percent: "--" without a price, without a high or without b.
std::string amplitude(int64_t a, int64_t high, int64_t low, int64_t b);
// The day's change of open interest (packed fields): N of an increase, "-" and N of a decrease,
// "--" when unchanged; coloured rise, fall or flat.
std::string openInterestChange(int32_t position, int32_t yposition);
YRKListItemColor openInterestChangeColor(int32_t position, int32_t yposition);

}  // namespace yrk::YRKListItemFormat
