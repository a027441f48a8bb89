#include "TradeTextFitting.h"

#include <algorithm>

namespace yrk::TradeTextFitting {

double fittingFontSize(std::string_view text, const gfx::Font& font, gfx::Size box, int maxLines,
                       gfx::LineBreakMode mode, double floor) {
  double size = font.pointSize();
  if (text.empty() || box.width <= 0) return size;
  const int lines = std::max(1, maxLines);
  auto fits = [&](double s) {
    const gfx::TextLayout layout(text, font.withSize(s), box, mode, lines);
    return !layout.isTruncated() && layout.size().width <= box.width;
  };
  while (size - 0.5 >= floor && !fits(size)) size -= 0.5;
  return size;
}

}  // namespace yrk::TradeTextFitting
