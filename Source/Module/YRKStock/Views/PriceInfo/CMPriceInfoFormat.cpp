/*
 * Formats quote values, chooses their colours and supplies the pictures for the price views.
 * Whatever depends on the previous close first asks hasReference, and without one gives a
 * placeholder or the flat colour. Pictures come from the resources where available and are
 * otherwise drawn on the spot in theme colours. Nothing is cached, so a drawn picture keeps the
 * colours of the moment it was made and must be fetched again after a theme change.
 */
#include "CMPriceInfoFormat.h"

#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "YRKKLineColorProvider.h"
#include "YRKUIThemeManger.h"

namespace yrk::CMPriceInfoFormat {

namespace NF = NumberFormat;

namespace CMPriceInfoFormat_detail {

constexpr double kArtworkScale = 2;

gfx::Image chevron() {
  gfx::Context ctx({15, 15}, kArtworkScale);
  ctx.setStrokeColor(color(40101));
  ctx.setLineWidth(1.6);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  ctx.beginPath();
  ctx.moveTo(5.5, 3);
  ctx.lineTo(10, 7.5);
  ctx.lineTo(5.5, 12);
  ctx.strokePath();
  return ctx.makeImage();
}

gfx::Image ringSign(uint32_t colorID, bool plus) {
  gfx::Context ctx({24, 24}, kArtworkScale);
  ctx.setStrokeColor(color(colorID));
  ctx.setLineWidth(1.5);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.beginPath();
  // The stroke adds 0.75 on each side, so the ring spans 2 to 22 and leaves 2 points free all
  // round.
  ctx.addEllipseInRect({2.75, 2.75, 18.5, 18.5});
  ctx.moveTo(7.5, 12);
  ctx.lineTo(16.5, 12);
  if (plus) {
    ctx.moveTo(12, 7.5);
    ctx.lineTo(12, 16.5);
  }
  ctx.strokePath();
  return ctx.makeImage();
}

gfx::Image cross() {
  gfx::Context ctx({16, 16}, kArtworkScale);
  ctx.setStrokeColor(color(40201));
  ctx.setLineWidth(1.6);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.beginPath();
  ctx.moveTo(3, 3);
  ctx.lineTo(13, 13);
  ctx.moveTo(13, 3);
  ctx.lineTo(3, 13);
  ctx.strokePath();
  return ctx.makeImage();
}

}  // namespace CMPriceInfoFormat_detail

gfx::Color color(uint32_t colorID) { return YRKKLineColorProvider::themeColor(colorID).value_or(gfx::Color::clear()); }

bool hasReference(const YRKDrawingStockPriceInfoModel& m) { return m.lastClose() > 0; }

uint32_t riseFallColorID(float value, const YRKDrawingStockPriceInfoModel& m) {
  // Zero must be caught before the comparisons, or a missing price would count as a fall. With a
  // close of 10, 10.5 gives 402, 9.8 gives 408 and 0 gives 15.
  if (!hasReference(m) || value == 0) return kFlat;
  if (value > m.lastClose()) return kRise;
  if (value < m.lastClose()) return kFall;
  return kFlat;
}

uint32_t signColorID(float value, uint32_t zeroColorID) {
  if (value > 0) return kRise;
  if (value < 0) return kFall;
  return zeroColorID;
}

std::string price(float value, const YRKDrawingStockPriceInfoModel& m) {
  if (!hasReference(m)) return NF::kPlaceholder;
  return NF::format_stringNoZeroWithFloatValuePrecision(value, m.precesion());
}

std::string change(const YRKDrawingStockPriceInfoModel& m) {
  if (!hasReference(m)) return NF::kPlaceholder;
  return NF::format_stringForPriceChangeSignWithPrice(m.price(), m.lastClose(), 7, m.precesion());
}

std::string changePercent(const YRKDrawingStockPriceInfoModel& m) {
  if (!hasReference(m)) return NF::kPlaceholder;
  return NF::format_stringForPriceChangePercentSignWithPrice(m.price(), m.lastClose(), 7, 2);
}

std::string decimals(float value, int precision) {
  return NF::format_stringNoZeroWithFloatValuePrecision(value, precision);
}

// Needs no reference check, since it rests on volumes and not on the previous close.
std::string exchange(const YRKDrawingStockPriceInfoModel& m) {
  return NF::format_stringForExchangeWithVolume(m.volume(), m.circulationVolume());
}

std::string amplitude(const YRKDrawingStockPriceInfoModel& m) {
  // The placeholder carries its own "%", so callers append nothing in either case.
  if (!hasReference(m)) return std::string(NF::kPlaceholder) + "%";
  return NF::format_stringForAmplitudeWithHigh(m.high(), m.low(), m.lastClose());
}

void drawCentred(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect, const gfx::Font& font,
                 gfx::Color color, gfx::TextAlignment alignment) {
  // A column width can turn zero or negative on a very narrow card; such cells are skipped.
  if (text.empty() || rect.width() <= 0) return;
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, text, rect, font, color, gfx::LineBreakMode::Clip, alignment);
}

gfx::Image image(const std::string& name) {
  namespace d = CMPriceInfoFormat_detail;
  // This name is looked up by its bundle path and returns either way, so it never reaches the
  // theme lookup below.
  if (name == "market_detail_close") {
    if (auto shipped = gfx::Image::named("Resource.bundle/Image/Market/market_detail_close.png"); !shipped.isNull())
      return shipped;
    return d::cross();
  }
  if (auto themed = ThemeManager::theme_imageNamed(name); !themed.isNull()) return themed;
  if (name == "finance_arrow") return d::chevron();
  if (name == "market_stock_add") return d::ringSign(402, true);
  if (name == "market_stock_delete") return d::ringSign(40101, false);
  // Callers can recognise an unknown name by isNull.
  return {};
}

}  // namespace yrk::CMPriceInfoFormat
