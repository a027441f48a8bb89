#pragma once
// One text a small quote view paints: what it says, where, in which font and colour, and how it
// is placed in its rectangle. The views build their texts from their last values with a pure
// function (textsForBounds) and paint exactly that list, so layout tests read the list and the
// goldens show the paint.
//
//   CMSmallQuoteTextPlacement::CentredLines  CommonDrawFunc's text in a rectangle with vertical
//                                            centring on the lines' x-height + cap height
//   CMSmallQuoteTextPlacement::Adaptor       NSString_Adaptor's centred drawing (measured in the
//                                            rectangle, moved down by half the spare height)

#include <cstdint>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"

namespace yrk {

enum class CMSmallQuoteTextPlacement : uint8_t { CentredLines, Adaptor };

struct CMSmallQuoteText {
  std::string text;
  gfx::Rect rect;
  gfx::Font font;
  gfx::Color color;
  gfx::TextAlignment alignment = gfx::TextAlignment::Left;
  CMSmallQuoteTextPlacement placement = CMSmallQuoteTextPlacement::Adaptor;
};
using CMSmallQuoteTexts = std::vector<CMSmallQuoteText>;

// Paints the texts in order.
void CMDrawSmallQuoteTexts(gfx::Context& ctx, const CMSmallQuoteTexts& texts);
// The current theme's colour for the id (clear when the theme has none).
gfx::Color CMSmallQuoteColor(uint64_t colorID);
// The rise/fall colour id of the self-drawn quote views: 402 above the base, 408 below, 15 equal.
uint64_t CMSmallQuoteRiseFallColorID(double value, double base);

}  // namespace yrk
