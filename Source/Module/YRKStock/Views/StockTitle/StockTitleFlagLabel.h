#pragma once
// StockTitleFlagLabel: the small badge of the title views ("R", "Q", "基础", "创新"). The badges
// are lower than one line of their font (10 x 10 for a 10 point text); a plain label starts such
// a text at its top and the glyphs run off the bottom of the badge, so this one keeps the line
// centred on the badge, as the platform's labels do, and lets the line's empty leading fall
// outside. One line, no wrapping. Main thread only.

#include "UIKit/Label.h"

namespace yrk {

class StockTitleFlagLabel : public ui::Label {
  FND_CLASS(StockTitleFlagLabel)

 public:
  using ui::Label::Label;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
};

}  // namespace yrk
