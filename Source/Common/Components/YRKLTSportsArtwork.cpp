// The sports confirmation pages' pictures, drawn: the yellow bar buttons, the pass-mode sheet's
// chosen-button ground and arrow, the agreement tick, the multiple field's ground and the
// disabled button ground.
#include <functional>
#include <optional>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTSportsArtwork_detail {

using gfx::Color;

gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  gfx::Context ctx(size, 2);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  draw(ctx);
  return ctx.makeImage();
}

gfx::Image rounded(gfx::Size size, Color fill, double radius, std::optional<Color> border = std::nullopt) {
  return drawn(size, [=](gfx::Context& ctx) {
    const gfx::Rect r{0.5, 0.5, size.width - 1, size.height - 1};
    ctx.setFillColor(fill);
    ctx.beginPath();
    ctx.addRoundedRect(r, radius);
    ctx.fillPath();
    if (border) {
      ctx.setStrokeColor(*border);
      ctx.setLineWidth(1);
      ctx.beginPath();
      ctx.addRoundedRect(r, radius);
      ctx.strokePath();
    }
  });
}

gfx::Image tick() {
  return drawn({14, 14}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(244, 121, 0));
    ctx.beginPath();
    ctx.addRoundedRect({0, 0, 14, 14}, 2);
    ctx.fillPath();
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(3, 7);
    ctx.lineTo(6, 10);
    ctx.lineTo(11, 4);
    ctx.strokePath();
  });
}

gfx::Image arrowDown() {
  return drawn({12, 11}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(40, 40, 40, 0.92));
    ctx.beginPath();
    ctx.moveTo(0, 0);
    ctx.lineTo(12, 0);
    ctx.lineTo(6, 11);
    ctx.closePath();
    ctx.fillPath();
  });
}

}  // namespace YRKLTSportsArtwork_detail

gfx::Image sportsPicture(std::string_view stem) {
  namespace D = YRKLTSportsArtwork_detail;
  if (stem == "bottom_bg_yellow") return D::rounded({40, 27}, gfx::Color::fromRGB(255, 214, 64), 4);
  if (stem == "bottom_bg_yellow_selected") return D::rounded({40, 27}, gfx::Color::fromRGB(235, 186, 40), 4);
  if (stem == "TogetherToBuy_screening") return D::rounded({20, 66}, gfx::Color::fromRGB(226, 8, 7), 3);
  if (stem == "cathectic_normal") return D::rounded({20, 20}, gfx::Color::fromRGB(90, 90, 90), 3);
  if (stem == "DigitalBet_check") return D::tick();
  if (stem == "DigitalBet_input") return D::rounded({20, 25}, gfx::Color::white(), 3, gfx::Color::fromRGB(207, 207, 207));
  if (stem == "passmode_arrow2") return D::arrowDown();
  return {};
}

}  // namespace yrk::YRKLTArtwork
