#pragma once
// CMPriceInfoFormat: the texts, colours and pictures the price views and the quote detail cards
// share.
//
// Reference close. A quote model only knows its precision and previous close once the security's
// static data has arrived; before that its prices are the packets' raw integers (precision 0) and
// its previous close is 0. Such a model has no reference (hasReference false): every price reads
// "--" and every rise/fall colour is the flat colour 15, so a raw integer is never shown as a
// price and nothing is coloured against a close of 0. A missing value (0) is flat as well.
//
// Rise/fall colours: 402 above the previous close, 408 below, 15 equal (ids of the current theme).
// Stateless; any thread (color() reads the current theme).

#include <cstdint>
#include <string>
#include <string_view>

#include "Graphics/Color.h"
#include "Graphics/Context.h"
#include "Graphics/Image.h"
#include "YRKDrawingModels.h"

namespace yrk::CMPriceInfoFormat {

inline constexpr uint32_t kRise = 402;
inline constexpr uint32_t kFall = 408;
inline constexpr uint32_t kFlat = 15;

// The current theme's colour (clear when the theme has none).
gfx::Color color(uint32_t colorID);

// The previous close is known (the static data has arrived).
bool hasReference(const YRKDrawingStockPriceInfoModel& m);
// 402 / 408 / 15 for `value` against the previous close; 15 without a reference or a value.
uint32_t riseFallColorID(float value, const YRKDrawingStockPriceInfoModel& m);
// Sign of a measure: 402 above 0, 408 below, else `zeroColorID`.
uint32_t signColorID(float value, uint32_t zeroColorID);

// A price with the model's decimals; "--" for 0 and without a reference.
std::string price(float value, const YRKDrawingStockPriceInfoModel& m);
// The signed change of the price (length 7, the model's decimals) and its signed percentage
// (length 7, 2 decimals); "--" each without a reference.
std::string change(const YRKDrawingStockPriceInfoModel& m);
std::string changePercent(const YRKDrawingStockPriceInfoModel& m);
// A figure with `precision` decimals, "--" for 0.
std::string decimals(float value, int precision);
// The turnover rate of the day's volume against the circulating capital ("--" when either is
// missing), without the percent sign.
std::string exchange(const YRKDrawingStockPriceInfoModel& m);
// The amplitude of high and low against the previous close, ending in "%" ("--%" without one).
std::string amplitude(const YRKDrawingStockPriceInfoModel& m);

// Draws `text` vertically centred in `rect`, clipped, aligned as asked.
void drawCentred(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect, const gfx::Font& font,
                 gfx::Color color, gfx::TextAlignment alignment);

// The pictures of the price views: the theme's picture of that name when the resources ship one,
// otherwise drawn here in the current theme's colours:
//   "finance_arrow"        15 x 15, a chevron pointing right (colour 40101)
//   "market_stock_add"     24 x 24, a plus in a ring (colour 402)
//   "market_stock_delete"  24 x 24, a minus in a ring (colour 40101)
//   "market_detail_close"  16 x 16, a cross (colour 40201); looked up as
//                          "Resource.bundle/Image/Market/market_detail_close.png" first
// Any other name gives the null image. Main thread.
gfx::Image image(const std::string& name);

}  // namespace yrk::CMPriceInfoFormat
