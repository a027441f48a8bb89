/*
 * Both functions follow one pattern: a picture found by name in the resources is returned at once,
 * otherwise the shapes are painted in order into a bitmap context at scale 2 and handed back as an
 * image.
 */
#include "KLineSettingIcons.h"

#include <cmath>
#include <numbers>

#include "CommonDrawFunc.h"
#include "Graphics/Context.h"

namespace yrk::KLineSettingIcons {

namespace kline_setting_icons_detail {

constexpr gfx::Color kIconGrey = gfx::Color::fromRGB(140, 140, 150);

}  // namespace kline_setting_icons_detail

gfx::Image settingImage() {
  if (auto image = CommonDrawFunc::retinaImageNamed("setting@2x.png")) return image;
  using kline_setting_icons_detail::kIconGrey;
  gfx::Context ctx({30, 30}, 2);
  ctx.setFillColor(kIconGrey);
  const gfx::Point c{15, 15};
  // Eight teeth around a ring, then the hole.
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    const double s = std::sin(a), k = std::cos(a);
    const double halfWidth = 2.2, inner = 6, outer = 10.5;
    // (k, s) points outwards and (-s, k) across the tooth. For i = 0 the corners span x 21 to 25.5
    // and y 12.8 to 17.2.
    ctx.moveTo(c.x + k * inner - s * halfWidth, c.y + s * inner + k * halfWidth);
    ctx.lineTo(c.x + k * outer - s * halfWidth, c.y + s * outer + k * halfWidth);
    ctx.lineTo(c.x + k * outer + s * halfWidth, c.y + s * outer - k * halfWidth);
    ctx.lineTo(c.x + k * inner + s * halfWidth, c.y + s * inner - k * halfWidth);
    ctx.fillPath();
  }
  // Both circles go into one path, so the even-odd rule leaves the inner one unpainted. The teeth
  // start at radius 6, inside the ring's 8, so no gap shows.
  ctx.addEllipseInRect({c.x - 8, c.y - 8, 16, 16});
  ctx.addEllipseInRect({c.x - 3.5, c.y - 3.5, 7, 7});
  ctx.fillPath(gfx::FillRule::EvenOdd);
  return ctx.makeImage();
}

gfx::Image addImage() {
  if (auto image = CommonDrawFunc::retinaImageNamed("add@2x.png")) return image;
  gfx::Context ctx({18, 18}, 2);
  ctx.setFillColor(gfx::Color::fromRGB(31, 140, 235));
  ctx.addEllipseInRect({0, 0, 18, 18});
  ctx.fillPath();
  ctx.setFillColor(gfx::Color::white());
  ctx.fillRect({4, 8, 10, 2});
  ctx.fillRect({8, 4, 2, 10});
  return ctx.makeImage();
}

}  // namespace yrk::KLineSettingIcons
