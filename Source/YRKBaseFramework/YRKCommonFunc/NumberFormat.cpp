/*
 * Turns quote numbers into short display texts in three steps: choose a placeholder or a unit,
 * print with fixed decimals, then cut decimals to a length. The volume, price and change functions
 * handle their special cases first and then go through the shared float formatters, which end in
 * printFixed and format_stringWithString. Units and signs are added after the cut, so they do not
 * count towards the length.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "Foundation/Text.h"

namespace yrk::NumberFormat {
namespace {

// With this cap a float needs at most 1 + 39 + 1 + 40 = 81 characters, which fits printFixed's
// stack buffer.
constexpr int kMaxPrecision = 40;

// The value printed with `precision` decimals, as "%.<precision>f" prints it.
std::string printFixed(double value, int precision) {
  // Handled before printing because C libraries differ in how they print a NaN, for example with a
  // sign.
  if (std::isnan(value)) return "nan";
  precision = std::clamp(precision, 0, kMaxPrecision);
  char buf[128];  // the largest float has 39 digits; plus sign, point and 40 decimals
  int n = std::snprintf(buf, sizeof buf, "%.*f", precision, value);
  if (n < 0) return kPlaceholder;
  // snprintf returns the length without the terminator, so a result of exactly 128 was already cut
  // and needs the larger buffer.
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  // Only doubles beyond the float range get here.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  // The string has one extra character for the terminator, which the resize then drops.
  std::snprintf(out.data(), out.size(), "%.*f", precision, value);
  out.resize(static_cast<size_t>(n));
  return out;
}

bool isAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// For ASCII the byte count equals the UTF-16 count, which saves decoding the text.
int64_t length16(std::string_view s, bool ascii) {
  return static_cast<int64_t>(ascii ? s.size() : fnd::text::utf16Length(s));
}

}  // namespace

std::string format_stringNoZeroWithFloatValuePrecision(float value, int precision) {
  if (value == 0.0f || std::isinf(value)) return kPlaceholder;
  return printFixed(value, precision);
}

std::string format_stringWithFloatValuePrecision(float value, int precision) {
  // A NaN compares unequal to the marker and is not infinite, so it reaches printFixed and shows
  // as "nan".
  if (value == kInvalidFloatValue || std::isinf(value)) return kPlaceholder;
  return printFixed(value, precision);
}

// "123.46" at length 5 is 1 over, so one of its two decimals goes and "123.4" remains.
std::string format_stringWithString(std::string_view text, int length) {
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::string(text);
  const bool ascii = isAscii(text);
  const std::string_view intPart = text.substr(0, dot);
  std::string_view fraction = text.substr(dot + 1);
  std::string kept;  // the fraction when cutting it produced a new text (non-ASCII only)
  const int64_t over = length16(text, ascii) - length;
  if (over > 0) {
    const int64_t fractionLength = length16(fraction, ascii);
    // Equality belongs here because only the point would be left: "1234.5" at length 5 becomes
    // "1234", not "1234.".
    if (over >= fractionLength) {
      fraction = {};
    } else if (ascii) {
      fraction = fraction.substr(0, static_cast<size_t>(fractionLength - over));
    } else {
      // The fraction is a view, so the new text has to live in kept, outside this block, until the
      // result is built.
      kept = fnd::text::utf16Substring(fraction, 0, static_cast<size_t>(fractionLength - over));
      fraction = kept;
    }
  }
  if (fraction.empty() || length16(intPart, ascii) >= length) return std::string(intPart);
  std::string out;
  out.reserve(intPart.size() + 1 + fraction.size());
  out.append(intPart).append(1, '.').append(fraction);
  return out;
}

std::string format_stringNoZeroWithFloatValueLengthPrecision(float value, int length, int precision) {
  return format_stringWithString(format_stringNoZeroWithFloatValuePrecision(value, precision), length);
}

std::string format_stringWithFloatValueLengthPrecision(float value, int length, int precision) {
  return format_stringWithString(format_stringWithFloatValuePrecision(value, precision), length);
}

std::string format_stringForIntWithFloatValue(float value, int length) {
  if (value <= 0.0f) return kPlaceholder;
  // Rounds explicitly because "%.0f" alone would normally print 2.5 as "2", to even. Adding 0.5 in
  // double avoids a second rounding in float.
  const float rounded = static_cast<float>(std::floor(static_cast<double>(value) + 0.5));
  return format_stringWithFloatValueLengthPrecision(rounded, length, 0);
}

std::string format_stringNoUnitWithVolume(int64_t volume) {
  if (volume == 0) return kPlaceholder;
  return std::to_string(volume);
}

std::string format_stringWithVolume(int64_t volume) { return format_stringWithVolumePrecision(volume, 2); }

// 2345678 scales to 234.5678, prints as "234.57" and is cut to "234.5" before the unit is
// appended.
std::string format_stringWithVolumePrecision(int64_t volume, int precision) {
  if (volume < 1) return kPlaceholder;
  if (volume <= 9999) return std::to_string(volume);
  if (volume > 99999999) {
    const float scaled = static_cast<float>(volume) * 1e-8f;
    return format_stringNoZeroWithFloatValueLengthPrecision(scaled, 5, precision) + "亿";
  }
  const float scaled = static_cast<float>(volume) * 1e-4f;
  return format_stringNoZeroWithFloatValueLengthPrecision(scaled, 5, precision) + "万";
}

std::string format_stringWithIndexVolume(int64_t volume) {
  if (volume <= 0) return kPlaceholder;
  if (volume <= 9999) return std::to_string(volume) + "亿";
  // The input already counts 亿, so dividing by 10^4 moves it to 万亿: 12345 gives 1.2345 and shows
  // as "1.23万亿".
  const float scaled = static_cast<float>(volume) * 1e-4f;
  return format_stringNoZeroWithFloatValueLengthPrecision(scaled, 5, 2) + "万亿";
}

std::string format_stringWithAmount(int64_t amount) {
  if (amount <= 0) return kPlaceholder;
  if (amount <= 9999) return std::to_string(amount) + "万";
  const float scaled = static_cast<float>(amount) * 1e-4f;
  return format_stringNoZeroWithFloatValueLengthPrecision(scaled, 5, 2) + "亿";
}

std::string format_stringWithPrice(int64_t price, int length, int precision) {
  if (price == 0) return kPlaceholder;
  // Scaled in double and narrowed once at the end: 123456 with precision 3 becomes 123.456.
  const double scaled = static_cast<double>(price) * std::pow(0.1, precision);
  return format_stringNoZeroWithFloatValueLengthPrecision(static_cast<float>(scaled), length, precision);
}

std::string format_stringForPriceChangeWithPrice(float price, float lastClose, int length, int precision) {
  if (price == 0.0f) return kPlaceholder;
  // This fixed text ignores length and precision. The zero test comes first, so a price of 0
  // against a close of 0 gives the placeholder.
  if (price == lastClose) return "0.00";
  return format_stringWithFloatValueLengthPrecision(price - lastClose, length, precision);
}

std::string format_stringForPriceChangeSignWithPrice(float price, float lastClose, int length, int precision) {
  std::string text = format_stringForPriceChangeWithPrice(price, lastClose, length, precision);
  // Added after the fit: 11 against 10 at length 4 gives "1.00" and then "+1.00", five characters.
  if (price != 0.0f && price > lastClose) text.insert(0, 1, '+');
  return text;
}

std::string format_stringForPriceChangePercentWithPrice(float price, float lastClose, int length,
                                                        int precision) {
  if (price == 0.0f) return kPlaceholder;
  if (price == lastClose) return "0.00%";
  if (lastClose == 0.0f) return kPlaceholder;
  // 10.5 against 10 gives 0.5 x 100 / 10 = 5, shown as "5.00%".
  const float percent = (price - lastClose) * 100.0f / lastClose;
  return format_stringWithFloatValueLengthPrecision(percent, length, precision) + "%";
}

std::string format_stringForPriceChangePercentSignWithPrice(float price, float lastClose, int length,
                                                            int precision) {
  if (price == 0.0f) return kPlaceholder;
  if (price == lastClose) return "0.00%";
  const float percent = (price - lastClose) * 100.0f / lastClose;
  // A last close of 0 makes the division infinite; returning here gives the bare placeholder, with
  // neither sign nor "%".
  if (std::isinf(percent)) return kPlaceholder;
  std::string text = format_stringWithFloatValueLengthPrecision(percent, length, precision) + "%";
  if (price > lastClose) text.insert(0, 1, '+');
  return text;
}

std::string format_stringForExchangeWithVolume(int volume, int64_t circulation) {
  if (volume <= 0 || circulation == 0) return kPlaceholder;
  const float rate = static_cast<float>(volume) * 100.0f / static_cast<float>(circulation);
  // The caller gets the bare number without "%" or a length fit: 1 of 3 gives "33.33".
  return printFixed(rate, 2);
}

std::string format_stringForAmplitudeWithHigh(float high, float low, float lastClose) {
  float amplitude = 0.0f;
  // The absolute difference makes swapped high and low give the same result: 11 and 9 against 10
  // is 20 either way.
  if (high > 0.0f && lastClose != 0.0f) amplitude = std::fabs(high - low) * 100.0f / lastClose;
  return format_stringNoZeroWithFloatValuePrecision(amplitude, 2) + "%";
}

std::string format_stringForMaWithValue(float value, int length, int precision) {
  if (value <= 0.0f || std::isinf(value)) return kPlaceholder;
  if (value >= 1000.0f) {
    // Truncated as the platform's conversion does, saturating beyond the int range.
    const double whole = std::trunc(static_cast<double>(value));
    // Converting a double beyond the int range is undefined, so the limit is tested first. Values
    // here are at least 1000, so no lower limit is needed.
    const int truncated = whole >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
    return std::to_string(truncated);
  }
  return format_stringWithFloatValueLengthPrecision(value, length, precision);
}

}  // namespace yrk::NumberFormat
