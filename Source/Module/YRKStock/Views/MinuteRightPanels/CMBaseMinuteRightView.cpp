/*
 * Maps prices and levels to theme colour ids, draws and measures text, and strokes the border for
 * the panels beside the minute chart. A caller picks an id with priceColorID or levelColorID and
 * turns it into a colour through color at the moment of drawing. The base data setters only store,
 * so a subclass that wants new data shown has to ask for the repaint itself.
 */
#include "CMBaseMinuteRightView.h"

#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

gfx::Color CMMinuteRightColors::color(uint32_t colorID) {
  return YRKKLineColorProvider::themeColor(colorID).value_or(gfx::Color::clear());
}

uint32_t CMMinuteRightColors::priceColorID(float value, float lastClose) {
  // A NaN on either side fails both comparisons and so comes out as kFlat.
  if (value > lastClose) return kRise;
  if (value < lastClose) return kFall;
  return kFlat;
}

uint32_t CMMinuteRightColors::levelColorID(int32_t priceType) {
  if (priceType == 0) return kRise;
  if (priceType == 1) return kFall;
  return kFlat;
}

void CMMinuteRightText::draw(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect, const gfx::Font& font,
                             gfx::Color color, gfx::TextAlignment alignment) {
  // Panels subtract fixed margins from their width, so a narrow one can arrive here negative: W -
  // 44 in a 40-point column is -4.
  if (text.empty() || rect.width() <= 0) return;
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, text, rect, font, color, gfx::LineBreakMode::Clip, alignment);
}

double CMMinuteRightText::width(std::string_view text, const gfx::Font& font) {
  return NSString_Adaptor::adaptorSizeWithFont(text, font).width;
}

std::string CMMinuteRightText::changeText(float price, float lastClose, int precision, std::string_view separator) {
  // The percentage has two decimals whatever precision the price uses.
  return NumberFormat::format_stringForPriceChangeSignWithPrice(price, lastClose, 7, precision) + std::string(separator) +
         NumberFormat::format_stringForPriceChangePercentSignWithPrice(price, lastClose, 7, 2);
}

CMBaseMinuteRightView::CMBaseMinuteRightView(const gfx::Rect& frame) : CMBaseRootContainer(frame) {}

void CMBaseMinuteRightView::drawBorderWithRect(const gfx::Rect& rect, gfx::Context& ctx) const {
  ctx.save();
  ctx.setStrokeColor(CMMinuteRightColors::color(CMMinuteRightColors::kBorder));
  ctx.setLineWidth(1);
  ctx.beginPath();
  if (horizon_) {
    // A stroke is centred on its path, so the half-point inset keeps the one-point line inside
    // rect.
    ctx.addRect(rect.insetBy(0.5, 0.5));
  } else {
    ctx.moveTo(rect.minX(), rect.maxY() - 0.5);
    ctx.lineTo(rect.maxX(), rect.maxY() - 0.5);
    ctx.moveTo(rect.minX() + 0.5, rect.minY());
    ctx.lineTo(rect.minX() + 0.5, rect.maxY());
  }
  ctx.strokePath();
  ctx.restore();
}

}  // namespace yrk
