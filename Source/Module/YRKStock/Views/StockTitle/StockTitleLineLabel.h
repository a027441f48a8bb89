#pragma once
// StockTitleLineLabel: a one-line label of the title views that keeps its line centred on the
// label even when the line is taller than the label. The badges ("R", "Q", "基础", "创新": 10 x 10
// for a 10 point text) and the name lines (21 points for an 18 point name) are lower than a line
// of their fonts; a plain label starts such a text at its top and the glyphs run off its bottom.
// Centred, as the platform's labels draw, only the line's empty leading falls outside. One line,
// shortened by the label's line break mode. Main thread only.

#include <memory>

#include "UIKit/Label.h"

namespace yrk {

class StockTitleLineLabel : public ui::Label {
  FND_CLASS(StockTitleLineLabel)

 public:
  using ui::Label::Label;
  static std::shared_ptr<StockTitleLineLabel> make(const gfx::Font& font, gfx::Color color,
                                                   gfx::TextAlignment alignment);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
};

}  // namespace yrk
