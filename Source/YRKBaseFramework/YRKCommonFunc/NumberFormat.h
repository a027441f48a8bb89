#pragma once
// NumberFormat: the quote-field texts of market pages, charts and lists (prices, changes,
// percentages, volumes, amounts, turnover, amplitude, moving averages) in the compact Chinese
// style: "--" for a missing, zero or invalid value, 万 (10^4), 亿 (10^8) and 万亿 (10^12) appended
// without a space, and numbers cut to a display width.
//
// Conventions of every operation:
// - Floating inputs are single precision; scaling (by 1e-4, 1e-8) is done in single precision and
//   the result printed with a fixed count of decimals ("precision") from the value widened to
//   double, so 99,999,999 shares show as 10000万.
// - "length" is the preferred largest count of characters (UTF-16 units). Only decimals are cut
//   to reach it, never rounded again and never the integer part: 123.46 fitted to 5 is "123.4",
//   12345.6 is "12345", 234567.8 stays "234567".
// - A negative precision counts as 0 and precisions above 40 as 40. A NaN prints "nan".
// Stateless; callable from any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace yrk::NumberFormat {

// The value that means "no value" for format_stringWithFloatValue*.
inline constexpr float kInvalidFloatValue = -1e9f;
// The placeholder of a missing value.
inline constexpr const char kPlaceholder[] = "--";

// "--" for 0 or +-infinity; else the value printed with `precision` decimals.
std::string format_stringNoZeroWithFloatValuePrecision(float value, int precision);
// "--" for -1e9 or +-infinity; else the value printed with `precision` decimals (0 prints as zero).
std::string format_stringWithFloatValuePrecision(float value, int precision);
// Fits a number text to `length`: a text without "." comes back unchanged; otherwise decimals
// are dropped from the end until the text is no longer than `length`; when none remain, or the
// integer part alone reaches `length`, the integer part is returned without the point.
std::string format_stringWithString(std::string_view text, int length);
// The two operations above followed by the fit to `length`.
std::string format_stringNoZeroWithFloatValueLengthPrecision(float value, int length, int precision);
std::string format_stringWithFloatValueLengthPrecision(float value, int length, int precision);
// "--" for a value <= 0; else the value rounded half up to a whole number, fitted to `length`.
std::string format_stringForIntWithFloatValue(float value, int length);

// Volumes in shares.
// "--" for 0; else the integer as it is (negative values too).
std::string format_stringNoUnitWithVolume(int64_t volume);
// format_stringWithVolumePrecision with precision 2.
std::string format_stringWithVolume(int64_t volume);
// "--" below 1; up to 9,999 the integer; up to 99,999,999 the value in 万 ("234.5万"); above in
// 亿 ("2.35亿"); the number part goes through the no-zero formatting with length 5.
std::string format_stringWithVolumePrecision(int64_t volume, int precision);
// Index volumes in 亿: "--" for <= 0; up to 9,999 "N亿"; above in 万亿 (length 5, 2 decimals).
std::string format_stringWithIndexVolume(int64_t volume);
// Amounts in 万: "--" for <= 0; up to 9,999 "N万"; above in 亿 (length 5, 2 decimals).
std::string format_stringWithAmount(int64_t amount);

// Prices.
// A scaled integer price: "--" for 0; else price x 0.1^precision through the no-zero formatting.
std::string format_stringWithPrice(int64_t price, int length, int precision);
// Change against the last close: "--" when the price is 0, "0.00" when it equals the last
// close, else the difference through format_stringWithFloatValueLengthPrecision.
std::string format_stringForPriceChangeWithPrice(float price, float lastClose, int length, int precision);
// The same with "+" in front of a rise (a fall keeps its minus sign).
std::string format_stringForPriceChangeSignWithPrice(float price, float lastClose, int length, int precision);
// Change in percent: "--" when the price is 0, "0.00%" when it equals the last close, "--" when
// the last close is 0, else the percentage fitted, then "%".
std::string format_stringForPriceChangePercentWithPrice(float price, float lastClose, int length,
                                                        int precision);
// The same with "+" in front of a rise; "--" when the percentage is infinite.
std::string format_stringForPriceChangePercentSignWithPrice(float price, float lastClose, int length,
                                                            int precision);
// Turnover rate: "--" unless volume > 0 and circulation != 0; else volume x 100 / circulation
// printed with 2 decimals.
std::string format_stringForExchangeWithVolume(int volume, int64_t circulation);
// Amplitude abs(high - low) x 100 / last close (0 unless high > 0 and last close != 0), printed
// by the no-zero formatting with 2 decimals, then "%" (so a zero amplitude gives "--%").
std::string format_stringForAmplitudeWithHigh(float high, float low, float lastClose);
// Moving average: "--" for <= 0 (and for an infinite value); from 1000 up the value truncated
// to an integer; below, format_stringWithFloatValueLengthPrecision.
std::string format_stringForMaWithValue(float value, int length, int precision);

}  // namespace yrk::NumberFormat
