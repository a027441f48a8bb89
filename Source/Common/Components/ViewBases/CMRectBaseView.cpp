/*
 * Draws a table of strings directly from the stored arrays and counts, working out the geometry
 * anew on each draw. The setters only store, so a change needs reDrawContent to be requested after
 * them.
 */
#include "CMRectBaseView.h"

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"

namespace yrk {

CMRectBaseView::CMRectBaseView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

double CMRectBaseView::columnWidth(int64_t column) const {
  // Widths may come as numbers or numeric strings; anything else counts as 0.
  const fnd::Value width = widthArray_[column];
  return width.isNumber() || width.isString() ? width.doubleValue() : 0;
}

std::vector<double> CMRectBaseView::columnOrigins() const {
  std::vector<double> origins;
  double x = kFirstColumnX;
  for (int64_t c = 0; c < column_; ++c) {
    origins.push_back(x);
    // Widths 100 and 80 put the first three columns at 12, 100 and 168.
    x += columnWidth(c) - kFirstColumnX;
  }
  return origins;
}

std::vector<double> CMRectBaseView::ruleYs(double height) const {
  std::vector<double> ys;
  if (row_ < 1) return ys;
  const double h = height / static_cast<double>(row_);
  // A height of 90 with 3 rows gives rules at 31 and 61, matching those in drawRect.
  for (int64_t i = 1; i < row_; ++i) ys.push_back(i * h + 1);
  return ys;
}

void CMRectBaseView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ctx.clearRect(rect);
  // Returns before the division by the row count.
  if (row_ < 1) return;
  const gfx::Font font = gfx::Font::font("Helvetica", 13);
  const double width = rect.width();
  const double h = rect.height() / static_cast<double>(row_);
  const std::vector<double> origins = columnOrigins();
  const gfx::Color grey = gfx::Color(0.275, 0.275, 0.275, 1);
  for (int64_t i = 0; i < row_; ++i) {
    const fnd::Value cells = dataArray_[i];
    for (int64_t j = 0; j < column_; ++j) {
      const fnd::Value text = cells[j];
      if (!text.isString()) continue;
      const gfx::Rect box{origins[static_cast<size_t>(j)], i * h + h / 2 - font.xHeight(), columnWidth(j), h};
      ctx.save();
      // Cuts long text off at the column's width; the save and restore around it keep the clip
      // from reaching later cells and rules.
      ctx.clipToRect(box);
      gfx::drawText(ctx, text.str(), box, font, gfx::Color::white());
      ctx.restore();
    }
    if (i > 0) {
      ctx.setStrokeColor(grey);
      ctx.setLineWidth(1);
      ctx.beginPath();
      ctx.moveTo(1, i * h + 1);
      ctx.lineTo(width, i * h + 1);
      ctx.strokePath();
    }
  }
}

}  // namespace yrk
