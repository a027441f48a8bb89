#pragma once
// Colours of the title views: the current theme's colour by id, and the quote colour rule of the
// titles (theme colour 1 above the previous close, 6 below, 415 when equal or without a price).

#include <cstdint>

#include "Graphics/Color.h"

namespace yrk::StockTitleColors {

// White when the theme has no such colour (the titles sit on the navigation bar's tint).
gfx::Color themeColor(uint64_t colorID);
uint64_t quoteColorID(double price, double lastClose);
inline gfx::Color quoteColor(double price, double lastClose) { return themeColor(quoteColorID(price, lastClose)); }

}  // namespace yrk::StockTitleColors
