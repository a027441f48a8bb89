/*
 * Turns a stored table into a list of painting marks and paints them in order. The setters keep
 * contents and looks in fields; layoutIn derives the geometry from those fields and a rectangle,
 * and nothing is cached between passes. drawRect and textAt both go through layoutIn, so the
 * lookup reads the same marks that get painted. Looks set after gridWithLevelRowCount wait for the
 * next redraw, so set them first or ask for a redraw.
 */
#include "YRKLTResultGridView.h"

#include <algorithm>
#include <utility>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Layer.h"

namespace yrk {

namespace YRKLTResultGridView_detail {

// Built once, on first use. Measuring and drawing must share this font, or the vertical centring
// would be off.
const gfx::Font& textFont() {
  static const gfx::Font font = gfx::Font::systemFont(12);
  return font;
}

// The pointer leads into `list` and holds only while the list is unchanged; layoutIn copies the
// text at once.
const std::string* at(const std::vector<std::string>& list, size_t i) { return i < list.size() ? &list[i] : nullptr; }

}  // namespace YRKLTResultGridView_detail

namespace RGV = YRKLTResultGridView_detail;

YRKLTResultGridView::YRKLTResultGridView(const gfx::Rect& frame) : CMView(frame) { setBackgroundColor(bgColor_); }

void YRKLTResultGridView::gridWithLevelRowCount(int levelRowCount, int verticalRowCount,
                                                std::vector<std::string> fixedDataAry,
                                                std::vector<std::vector<std::string>> detailDataAry, int dataType,
                                                int64_t alignment) {
  // Negative counts become 0, which layoutIn treats as no columns or no rows.
  levelRowCount_ = std::max(levelRowCount, 0);
  verticalRowCount_ = std::max(verticalRowCount, 0);
  fixedDataAry_ = std::move(fixedDataAry);
  detailDataAry_ = std::move(detailDataAry);
  dataType_ = dataType;
  alignment_ = alignment;
  // With data type 1 the first column holds the row titles, so 4 columns leave 3 data texts per
  // row.
  twoLevelRowCount_ = dataType == 1 ? std::max(levelRowCount_ - 1, 0) : levelRowCount_;
  // drawLineWidth only stores the background colour; it reaches the view here.
  setBackgroundColor(bgColor_);
  setNeedsDisplay();
}

void YRKLTResultGridView::drawLineWidth(double lineWidth, std::optional<gfx::Color> lineColor,
                                        std::optional<gfx::Color> bgColor, std::optional<gfx::Color> firstRowColor,
                                        std::optional<gfx::Color> fillColor, std::optional<gfx::Color> textColor,
                                        bool isFillColorInRect) {
  if (lineWidth != 0) lineWidth_ = lineWidth;
  if (lineColor) lineColor_ = *lineColor;
  if (bgColor) bgColor_ = *bgColor;
  if (firstRowColor) firstRowColor_ = *firstRowColor;
  if (fillColor) fillcolor_ = *fillColor;
  if (textColor) textColor_ = *textColor;
  // Unlike the other values, the striping flag has no "keep the old one" form: each call
  // overwrites it.
  isFillColorInRect_ = isFillColorInRect;
}

void YRKLTResultGridView::setViewBorderWidth(double width, gfx::Color color, double cornerRadius) {
  layer()->setBorderWidth(width);
  layer()->setBorderColor(color);
  layer()->setCornerRadius(cornerRadius);
  setClipsToBounds(true);
}

std::vector<std::vector<std::string>> YRKLTResultGridView::rowsOf(const std::vector<std::string>& texts, int perRow) {
  std::vector<std::vector<std::string>> rows;
  // A step of 0 would never end the loop below. With 7 texts and 3 per row, the rows start at 0, 3
  // and 6 and hold 3, 3 and 1.
  if (perRow <= 0) return rows;
  for (size_t i = 0; i < texts.size(); i += static_cast<size_t>(perRow))
    rows.emplace_back(texts.begin() + static_cast<std::ptrdiff_t>(i),
                      texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), i + static_cast<size_t>(perRow))));
  return rows;
}

std::vector<YRKLTResultGridView::Mark> YRKLTResultGridView::layoutIn(const gfx::Rect& r) const {
  using K = Mark::Kind;
  std::vector<Mark> marks;
  const int columns = levelRowCount_, rows = verticalRowCount_;
  const double x = r.x(), y = r.y();
  const int fullW = static_cast<int>(r.width() - 1), fullH = static_cast<int>(r.height() - 1);
  // Both operands are ints, so cells are whole points wide: a width of 101 with 3 columns gives
  // 100 / 3 = 33, and the point left over stays at the right edge.
  const double cw = columns > 0 ? fullW / columns : 0;
  const double rh = rows > 0 ? fullH / rows : 0;
  auto text = [&](const std::string* t, const gfx::Rect& cell, gfx::Color colour) {
    if (t) marks.push_back({K::Text, cell, colour, *t});
  };
  auto line = [&](double x0, double y0, double x1, double y1) {
    // The width and height carry the distance to the end point; drawRect adds them back to the
    // origin.
    marks.push_back({K::Line, {x0, y0, x1 - x0, y1 - y0}, lineColor_, {}});
  };

  // Fills go in before the lines and texts, since a later mark paints over an earlier one.
  if (isFillColorInRect_ && rows >= 2)
    for (int i = 1; i < rows; ++i) marks.push_back({K::Fill, {x, y + 1 + 2 * i * rh, double(fullW), rh}, fillcolor_, {}});
  marks.push_back({K::Fill, {x, y + 1, double(fullW), rh}, firstRowColor_, {}});
  for (int i = 0; i < columns; ++i) {
    text(RGV::at(fixedDataAry_, static_cast<size_t>(i)), {x + i * cw, 0, cw, rh}, gfx::Color::black());
    if (i < columns - 1) line(x + (i + 1) * cw, 0, x + (i + 1) * cw, fullH);
  }
  for (int k = 1; k < rows; ++k) {
    // Row titles follow the header texts in the same list: with 3 columns, data row 1 takes index
    // 3 and row 2 index 4.
    if (dataType_ == 1)
      text(RGV::at(fixedDataAry_, static_cast<size_t>(columns + k - 1)), {x, y + 1 + k * rh, cw, rh}, kDataTextColour);
    line(x, y + 1 + k * rh, x + fullW, y + 1 + k * rh);
  }
  if (!detailDataAry_.empty() && alignment_ == 1 && rows >= 2) {
    const double x0 = dataType_ == 1 ? x + cw : x;
    // The header uses one of the rows, so 4 rows show at most 3 data rows and further ones are
    // dropped.
    for (int j = 0; j + 1 < rows && static_cast<size_t>(j) < detailDataAry_.size(); ++j) {
      const auto& row = detailDataAry_[static_cast<size_t>(j)];
      for (int t = 0; t < twoLevelRowCount_; ++t)
        text(RGV::at(row, static_cast<size_t>(t)), {x0 + t * cw, y + 1 + (j + 1) * rh, cw, rh}, kDataTextColour);
    }
  }
  return marks;
}

std::string YRKLTResultGridView::textAt(int column, int row) const {
  const auto marks = layoutIn(bounds());
  const int columns = std::max(levelRowCount_, 1), rows = std::max(verticalRowCount_, 1);
  // The same whole-point division as in layoutIn; the minimum of 1 avoids dividing by zero for an
  // empty table.
  const double cw = static_cast<int>(bounds().width() - 1) / columns;
  const double rh = static_cast<int>(bounds().height() - 1) / rows;
  // With cells of 50 by 20 at the origin, column 1 of row 2 has its centre at (75, 51), inside the
  // cell that spans 50 to 100 and 41 to 61.
  const gfx::Point centre{bounds().x() + (column + 0.5) * cw, bounds().y() + 1 + (row + 0.5) * rh};
  for (const Mark& m : marks)
    if (m.kind == Mark::Kind::Text && m.rect.contains(centre)) return m.text;
  return {};
}

void YRKLTResultGridView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // Paired with restore() below, so the line width and colours set here do not leak into later
  // drawing.
  ctx.save();
  ctx.setLineWidth(lineWidth_);
  for (const Mark& m : layoutIn(rect)) {
    switch (m.kind) {
      case Mark::Kind::Fill:
        ctx.setFillColor(m.colour);
        ctx.fillRect(m.rect);
        break;
      case Mark::Kind::Line:
        ctx.setStrokeColor(m.colour);
        ctx.beginPath();
        ctx.moveTo(m.rect.x(), m.rect.y());
        ctx.lineTo(m.rect.x() + m.rect.width(), m.rect.y() + m.rect.height());
        ctx.strokePath();
        break;
      case Mark::Kind::Text: {
        const gfx::Size size = gfx::measureText(m.text, RGV::textFont(), {m.rect.width(), 0});
        // A text of 14 in a row of 20 starts 3 points down; one taller than its cell starts at the
        // cell's top, not above it.
        const double top = m.rect.y() + std::max(0.0, (m.rect.height() - size.height) / 2);
        gfx::drawText(ctx, m.text, {m.rect.x(), top, m.rect.width(), std::max(size.height, 1.0)}, RGV::textFont(),
                      m.colour, gfx::TextAlignment::Center);
        break;
      }
    }
  }
  ctx.restore();
}

}  // namespace yrk
