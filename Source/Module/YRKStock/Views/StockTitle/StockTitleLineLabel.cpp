/*
 * Makes labels from a font, colour and alignment, and draws their text as a single line centred on
 * the label's height.
 */
#include "StockTitleLineLabel.h"

#include "Graphics/TextLayout.h"

namespace yrk {

std::shared_ptr<StockTitleLineLabel> StockTitleLineLabel::make(const gfx::Font& font, gfx::Color color,
                                                               gfx::TextAlignment alignment) {
  auto label = std::make_shared<StockTitleLineLabel>();
  label->setFont(font);
  label->setTextColor(color);
  label->setTextAlignment(alignment);
  return label;
}

void StockTitleLineLabel::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (text().empty()) return;
  const gfx::Rect& b = bounds();
  // The measured height may exceed the label's: a 24-point line on 21 points starts at y -1.5 and
  // overhangs both edges by 1.5.
  const double lineHeight = gfx::measureText(text(), font(), {}, gfx::LineBreakMode::Clip, 1).height;
  gfx::drawText(ctx, text(), {0, (b.height() - lineHeight) / 2, b.width(), lineHeight}, font(), textColor(),
                textAlignment(), lineBreakMode(), 1);
}

}  // namespace yrk
