/*
 * Draws the four price-alert pictures as vector shapes and serves them by name. A request loses
 * its file extension first, then goes to the shared artwork helper together with draw, which picks
 * the drawing function for a name. The drawing functions keep no state.
 */
#include "PriceAlertArtwork.h"

#include <functional>

#include "Graphics/Context.h"
#include "UIImage+Util.h"
#include "Graphics/Path.h"

namespace yrk::PriceAlertArtwork {

namespace PriceAlertArtwork_detail {

using gfx::Color;

gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  return UIImage_Util::roundStrokedArtwork(size, draw);
}

constexpr Color kOrange = Color::fromRGB(255, 165, 49);

gfx::Image bubble() {
  return drawn({30, 30}, [](gfx::Context& ctx) {
    const gfx::Path box = gfx::Path::roundedRect({0.5, 0.5, 29, 22}, 4);
    // The pointer under the right end, towards the field below.
    gfx::Path pointer;
    // The path is left open, so its stroke draws the two slanted sides and no line across the box.
    pointer.moveTo({18, 22.5});
    pointer.lineTo({24, 29});
    pointer.lineTo({26, 22.5});
    ctx.setFillColor(Color::fromRGB(255, 250, 240));
    ctx.setStrokeColor(kOrange);
    ctx.setLineWidth(1);
    // Box before pointer: the pointer's fill then covers the lower half of the box's bottom border
    // between x 18 and 26, which joins the two shapes.
    for (const gfx::Path* part : {&box, static_cast<const gfx::Path*>(&pointer)}) {
      ctx.fillPath(*part);
      ctx.strokePath(*part);
    }
  });
}

gfx::Image plus() {
  return drawn({40, 40}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(231, 76, 60));
    ctx.fillEllipseInRect({9, 9, 22, 22});
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2.5);
    ctx.beginPath();
    // Both arms are 12 points long and cross at (20, 20), the centre of the disc (9 + 22 / 2).
    ctx.moveTo(20, 14);
    ctx.lineTo(20, 26);
    ctx.moveTo(14, 20);
    ctx.lineTo(26, 20);
    ctx.strokePath();
  });
}

// The slider's thumb: an orange ball with a white rim and a soft shadow.
gfx::Image ball() {
  return drawn({24, 24}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromWhite(0, 0.18));
    ctx.fillEllipseInRect({2, 3, 20, 20});
    // Painted from back to front. The white disc sits 1.5 points above the shadow, and the orange
    // one shares its centre (12, 11.5) with a radius of 7.5 against 10, which leaves a rim of 2.5.
    ctx.setFillColor(Color::white());
    ctx.fillEllipseInRect({2, 1.5, 20, 20});
    ctx.setFillColor(kOrange);
    ctx.fillEllipseInRect({4.5, 4, 15, 15});
  });
}

// The slider's track: a thin grey bar with round ends.
gfx::Image bar() {
  return drawn({12, 4}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(191, 191, 191));
    // A radius of 2 is half the height, so the ends are full half circles.
    ctx.fillPath(gfx::Path::roundedRect({0, 0, 12, 4}, 2));
  });
}

gfx::Image draw(const std::string& name) {
  if (name == "priceAlert_Pop") return bubble();
  if (name == "addalert") return plus();
  if (name == "stkPriceAlertBall") return ball();
  if (name == "stkPriceAlertSlider") return bar();
  return {};
}

}  // namespace PriceAlertArtwork_detail

gfx::Image image(const std::string& rawName) {
  namespace d = PriceAlertArtwork_detail;
  std::string name = rawName;
  // Cuts at the first dot, so "stkPriceAlertBall.png" and "stkPriceAlertBall" name the same
  // picture.
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return UIImage_Util::shippedOrDrawnArtwork("PriceAlert", name, d::draw);
}

}  // namespace yrk::PriceAlertArtwork
