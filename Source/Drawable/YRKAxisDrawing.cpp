/*
 * Paints a pane's y axis: it fetches the line items for the rectangle, then strokes each item's
 * grid line and draws its label. Line and label are decided separately, so an item may show
 * either, both or neither. An item's own colours and width take precedence over the axis's
 * defaults.
 */
#include "YRKAxisDrawing.h"

#include "Graphics/Context.h"
#include "NSString+Util.h"

namespace yrk {

void YRKAxisDrawingBase::drawString(gfx::Context& ctx, const std::string& text, const gfx::Rect& rect,
                                    const gfx::Font& font, gfx::Color color, gfx::TextAlignment alignment) {
  NSString_Adaptor::adaptorDrawInRect(ctx, text, rect, font, color, gfx::LineBreakMode::WordWrap, alignment);
}

gfx::Size YRKAxisDrawingBase::stringSize(const std::string& text, const gfx::Font& font, gfx::Size constrainedTo) {
  return NSString_Adaptor::adaptorSizeWithFontConstrainedToSize(text, font, constrainedTo);
}

void YRKAxisYDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  const YRKDrawingDatas items = dataForDrawingInRect(rect);
  if (items.empty()) return;
  const double space = labelSpace();
  const bool spaced = labelSpace() >= 1;
  const bool right = axisLocationRight();
  ctx.save();
  for (size_t k = 0; k < items.size(); ++k) {
    YRKAxisLineItem* item = items[k]->asAxisLineItem();
    if (!item) continue;
    const double y = item->location().y;
    const int type = item->textLocationType();

    if (!item->notDrawLine() && rect.width() != space) {
      const OptionalColor color = item->lineColor() ? item->lineColor() : lineColor();
      ctx.setLineWidth(item->lineWidth() != 0 ? item->lineWidth() : lineWidth());
      // Set for solid lines too, because the dash pattern stays in the context and would carry
      // over from the previous item.
      if (const auto& dashes = item->dashLengths())
        ctx.setLineDash(0, std::span<const double>(*dashes));
      else
        ctx.setLineDash(0, std::span<const double>());
      const int t = type == 0 ? kYRKAxisTextLeft : type;
      if (right) {
        // The line is shortened only if its type puts the label in the column on this side. Type 0
        // counts as left, so on a right axis its line runs the full width.
        const double s = (t & kYRKAxisTextRight) && spaced ? space : 0;
        ctx.moveTo(rect.x(), y);
        ctx.lineTo(rect.maxX() - s, y);
      } else {
        const double s = (t & kYRKAxisTextLeft) && spaced ? space : 0;
        ctx.moveTo(rect.x() + s, y);
        ctx.lineTo(rect.maxX(), y);
      }
      if (color) {
        // A grid line runs along the pixel rows: the faster antialiasing paints it (and its
        // dashes) with its exact coverage.
        ctx.setStrokeColor(*color);
        ctx.setPrefersFastAntialiasing(true);
        ctx.strokePath();
        ctx.setPrefersFastAntialiasing(false);
      } else {
        // The segment is already in the path; with no colour to stroke it, it is dropped here so
        // that the next item's stroke doesn't paint it too.
        ctx.beginPath();
      }
    }

    const auto& text = item->labelText();
    const OptionalColor textColor = item->textColor() ? item->textColor() : labelColor();
    if (!text || !textColor) continue;
    const gfx::Size size = NSString_Adaptor::adaptorSizeWithFont(*text, labelFont());
    int t = type;
    if (t == 0) {
      t = kYRKAxisTextLeft | (k == 0                  ? kYRKAxisTextAbove
                              : k + 1 == items.size() ? kYRKAxisTextBelow
                                                      : kYRKAxisTextCentre);
    }
    // With y 100 and a text height of 12, the top is 88 above the line, 94 centred and 100 below.
    const double top = (t & kYRKAxisTextAbove) ? y - size.height
                       : (t & kYRKAxisTextBelow) ? y
                                                 : y - size.height / 2;
    double left;
    if (right)
      left = (t & kYRKAxisTextRight) && spaced ? rect.maxX() - space : rect.maxX() - size.width;
    else
      left = (t & kYRKAxisTextLeft) && spaced ? rect.x() + space - size.width : rect.x() + space;
    ctx.save();
    drawString(ctx, *text, {left, top, size.width, size.height}, labelFont(), *textColor, item->textAlignment());
    ctx.restore();
  }
  ctx.restore();
}

}  // namespace yrk
