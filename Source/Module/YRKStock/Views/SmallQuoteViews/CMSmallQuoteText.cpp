/*
 * Turns a prepared list of texts into paint and looks up the colours that go into such lists. An
 * entry's placement picks one of two drawing helpers, which centre text vertically in different
 * ways, so changing it can shift a line even when its rectangle stays the same.
 */
#include "CMSmallQuoteText.h"

#include "CMMatrixCellView.h"
#include "CommonDrawFunc.h"
#include "NSString+Util.h"

namespace yrk {

void CMDrawSmallQuoteTexts(gfx::Context& ctx, const CMSmallQuoteTexts& texts) {
  for (const CMSmallQuoteText& t : texts) {
    if (t.placement == CMSmallQuoteTextPlacement::CentredLines)
      CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, t.text, t.rect, t.font, t.color, true,
                                                                     t.alignment);
    else
      NSString_Adaptor::adaptorDrawCenterInRect(ctx, t.text, t.rect, t.font, t.color, gfx::LineBreakMode::Clip,
                                                t.alignment);
  }
}

gfx::Color CMSmallQuoteColor(uint64_t colorID) { return matrixThemeColor(colorID); }

// Equal values give 15, and so does a NaN on either side, because both comparisons are then false.
uint64_t CMSmallQuoteRiseFallColorID(double value, double base) { return value > base ? 402 : value < base ? 408 : 15; }

}  // namespace yrk
