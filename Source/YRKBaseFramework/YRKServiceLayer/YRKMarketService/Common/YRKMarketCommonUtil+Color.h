#pragma once
// Colour helpers of the market formatting utilities: the theme colour of a price against its
// reference or of a signed value, and a colour from a hexadecimal text.
//
// The colours come from the current theme (YRKMarketThemeColor) by the IDs of
// YRKMarketCommonUtil (402 rise, 408 fall, 412 flat, 404 positive, 407 negative); when the
// theme has no colour for the ID the answer is black, the platform's default text colour.
// Callable from any thread.

#include <cstdint>
#include <string_view>

#include "Graphics/Color.h"

namespace yrk::YRKMarketCommonUtilColor {

// Flat when the price is 0; else rise, fall or flat against the reference.
gfx::Color getColorFromPrice(int64_t price, int64_t twoPrice);
// Rise, fall or flat against the reference (a price of 0 compared like any other).
gfx::Color getColorFromPriceEx(int64_t price, int64_t twoPrice);
// Flat for 0, positive or negative otherwise.
gfx::Color getColorFromPriceCompareZero(int64_t value);
// The text read as a hexadecimal number as a C scan does (leading blanks and an optional "0x"
// skipped, digits up to the first other character; no "#"): red from bits 16-23, green 8-15,
// blue 0-7, alpha 1. A text that does not start with a hexadecimal digit gives black.
gfx::Color getColorFromNSString(std::string_view text);

}  // namespace yrk::YRKMarketCommonUtilColor
