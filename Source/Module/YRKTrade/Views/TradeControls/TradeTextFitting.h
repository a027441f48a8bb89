#pragma once
// TradeTextFitting: the font size at which a text fits its box, for the trade views whose texts
// shrink to fit where the platform's own shrinking does not reach (a text field, a label of more
// than one line). The size steps down by half points from the font's own size and stops at
// `floor`; a text that fits at the font's size keeps it.

#include <string_view>

#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"

namespace yrk::TradeTextFitting {

// The largest size, from font's down to floor, at which `text` fits `box` in at most `maxLines`
// lines broken by `mode` (a height of 0 leaves the height open).
double fittingFontSize(std::string_view text, const gfx::Font& font, gfx::Size box, int maxLines,
                       gfx::LineBreakMode mode = gfx::LineBreakMode::TruncateTail, double floor = 6);

}  // namespace yrk::TradeTextFitting
