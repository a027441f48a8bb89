#pragma once
// StockSearchArtwork: the pictures of the stock keypad, the stock search page and its result
// rows, by name without extension ("BtnW110H96", "delKey", "searchFieldBG", "BtnAddStock" ...).
// A bitmap shipped under the resources' "Resource.bundle/<folder>" wins (the keypad's trade
// layout reads "YRKTradeResource.bundle/images"); otherwise the picture is drawn from its vector
// source Resources/MarketArtwork/<name>.vec. Unknown names answer the null image.
//
// Thread-safe.

#include <string>

#include <cstdint>

#include "Graphics/Color.h"
#include "Graphics/Image.h"

namespace yrk::StockSearchArtwork {

gfx::Image image(const std::string& name);
// The current theme's colour `colorID` (clear when the theme has none).
gfx::Color color(uint64_t colorID);

}  // namespace yrk::StockSearchArtwork
