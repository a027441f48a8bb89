/*
 * Supplies the Level-2 pictures by name, preferring a shipped resource and painting a substitute
 * when none is found. image() does the lookup, then picks one of the painters in the detail
 * namespace; a painter fills its own bitmap context and hands back the finished image. Nothing is
 * cached here, so a painted picture takes the theme colours in force at the time of the call.
 */
#include "CMLevel2Artwork.h"

#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "YRKKLineColorProvider.h"
#include "YRKUIThemeManger.h"

namespace yrk::CMLevel2Artwork {

namespace CMLevel2Artwork_detail {

constexpr double kScale = 2;

// The fallback covers a colour id for which the theme has no value, so the painters still get a
// usable colour.
gfx::Color themed(uint32_t id, gfx::Color fallback) { return YRKKLineColorProvider::themeColor(id).value_or(fallback); }

void centredText(gfx::Context& ctx, const std::string& text, const gfx::Rect& rect, const gfx::Font& font,
                 gfx::Color color) {
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, text, rect, font, color, gfx::LineBreakMode::Clip,
                                            gfx::TextAlignment::Center);
}

gfx::Image background() {
  gfx::Context ctx({160, 240}, kScale);
  ctx.setFillColor(themed(420, gfx::Color::white()));
  ctx.fillRect({0, 0, 160, 240});
  ctx.setStrokeColor(themed(417, gfx::Color::fromWhite(0.8)));
  ctx.setLineWidth(1);
  // A stroke of width 1 straddles its path, so the half-point inset keeps the frame inside the
  // bitmap: the right edge at 159.5 covers 159 to 160.
  ctx.strokeRect({0.5, 0.5, 159, 239});
  return ctx.makeImage();
}

gfx::Image description() {
  gfx::Context ctx({300, 245}, kScale);
  const gfx::Color title = themed(402, gfx::Color::fromRGB(230, 46, 46));
  const gfx::Color text = themed(12, gfx::Color::black());
  const gfx::Color soft = themed(40401, gfx::Color::fromWhite(0.5));
  centredText(ctx, "Level-2 深度行情", {0, 20, 300, 36}, gfx::Font::boldSystemFont(22), title);
  centredText(ctx, "看得更深  看得更清", {0, 58, 300, 22}, gfx::Font::systemFont(14), soft);
  const char* lines[] = {"买卖队列  每一笔委托一目了然", "十档盘口  多看五档买卖力量", "逐笔成交  主力动向及时掌握"};
  for (int i = 0; i < 3; ++i) {
    // Rows start at 104, 144 and 184, the last ending at 214 of 245. The dot is 8 high and begins
    // 11 down, which centres it on the text row of 30.
    const double y = 104 + i * 40;
    ctx.setFillColor(title);
    ctx.fillEllipseInRect({46, y + 11, 8, 8});
    NSString_Adaptor::adaptorDrawCenterInRect(ctx, lines[i], {62, y, 220, 30}, gfx::Font::systemFont(15), text,
                                              gfx::LineBreakMode::Clip, gfx::TextAlignment::Left);
  }
  return ctx.makeImage();
}

gfx::Image orderButton() {
  gfx::Context ctx({105, 35}, kScale);
  ctx.setFillColor(themed(402, gfx::Color::fromRGB(230, 46, 46)));
  ctx.beginPath();
  ctx.addRoundedRect({0, 0, 105, 35}, 6);
  ctx.fillPath();
  centredText(ctx, "立即订购", {0, 0, 105, 35}, gfx::Font::boldSystemFont(15), gfx::Color::white());
  return ctx.makeImage();
}

gfx::Image watermark(const std::string& text, uint32_t colorID, gfx::Color fallback) {
  gfx::Context ctx({112, 56}, kScale);
  // Faded through the context's alpha, not a translucent colour: the text engine keeps a
  // translucent colour's alpha for the plain labels it draws next, and the Level-2 grid paints
  // its level rows right after these pictures.
  ctx.setAlpha(0.12);
  centredText(ctx, text, {0, 0, 112, 56}, gfx::Font::boldSystemFont(34), themed(colorID, fallback));
  return ctx.makeImage();
}

}  // namespace CMLevel2Artwork_detail

gfx::Image image(const std::string& name) {
  namespace d = CMLevel2Artwork_detail;
  const bool plain = name == "market_level2_order";
  // The order button bypasses the theme lookup. An unrecognised name also tries the theme here and
  // ends with the empty image when that finds nothing.
  if (gfx::Image shipped = plain ? gfx::Image::named(name) : ThemeManager::theme_imageNamed(name)) return shipped;
  if (name == "market_level2_bg") return d::background();
  if (name == "market_level2_description") return d::description();
  if (plain) return d::orderButton();
  if (name == "market_level2_sell") return d::watermark("卖盘", 408, gfx::Color::fromRGB(27, 163, 60));
  if (name == "market_level2_buy") return d::watermark("买盘", 402, gfx::Color::fromRGB(230, 46, 46));
  return {};
}

}  // namespace yrk::CMLevel2Artwork
