/*
 * Finds a picture in the resource bundle and, when the lookup gives the null image, paints a
 * substitute with vector calls. The folder decides which helper does the lookup, but the
 * substitute is chosen by the exact file name alone. The painters share one routine that sets up a
 * context, runs the paint function and returns the result. Nothing is kept between calls here, so
 * a missing file is painted again on each request.
 */
#include "CMLoadingArtwork.h"

#include <cmath>
#include <functional>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Graphics/Context.h"
#include "UIImage+Util.h"

namespace yrk::CMLoadingArtwork {

namespace loading_artwork_detail {

constexpr double kScale = 2;

// The size is in points, so a 20 x 40 request gives 40 x 80 pixels. The paint function runs before
// this returns, which is why callers may capture their locals by reference.
gfx::Image draw(gfx::Size size, const std::function<void(gfx::Context&)>& paint) {
  gfx::Context ctx(size, kScale);
  paint(ctx);
  return ctx.makeImage();
}

// A vertical arrow in a 20 x 40 box, pointing down (or up).
gfx::Image arrow(bool down) {
  return draw({20, 40}, [down](gfx::Context& ctx) {
    if (!down) {
      // Moving down by 40 and then flipping maps y to 40 - y, so the tip drawn at 37 lands at 3.
      // The steps must stay in this order, or the arrow would fall outside the box.
      ctx.translate(0, 40);
      ctx.scaleBy(1, -1);
    }
    ctx.setStrokeColor(gfx::Color::fromRGB(150, 150, 150));
    ctx.setFillColor(gfx::Color::fromRGB(150, 150, 150));
    ctx.setLineWidth(3);
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.beginPath();
    ctx.moveTo(10, 4);
    ctx.lineTo(10, 28);
    ctx.strokePath();
    ctx.beginPath();
    // The head starts at 24, above the shaft's end at 28, so the two shapes overlap and leave no
    // gap.
    ctx.moveTo(2, 24);
    ctx.lineTo(18, 24);
    ctx.lineTo(10, 37);
    ctx.closePath();
    ctx.fillPath();
  });
}

// The product mark: a ring with a rising stroke through it.
void logoMark(gfx::Context& ctx, double side, gfx::Color color, bool filled) {
  // For a side of 44 the centre is 22 and the radius 17.6. The ring's line is 3.52 wide, so its
  // outer edge is 19.36 from the centre and stays inside the picture.
  const double c = side / 2, r = side * 0.4;
  ctx.setStrokeColor(color);
  ctx.setFillColor(color);
  ctx.setLineWidth(side * 0.08);
  ctx.beginPath();
  ctx.addArc({c, c}, r, 0, 2 * M_PI, false);
  if (filled)
    ctx.fillPath();
  else
    ctx.strokePath();
  // On a filled disc a stroke in the same colour would vanish, so it turns white there.
  ctx.setStrokeColor(filled ? gfx::Color::white() : color);
  ctx.setLineWidth(side * 0.09);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.beginPath();
  ctx.moveTo(c - r * 0.55, c + r * 0.35);
  ctx.lineTo(c - r * 0.1, c - r * 0.1);
  ctx.lineTo(c + r * 0.15, c + r * 0.15);
  ctx.lineTo(c + r * 0.6, c - r * 0.4);
  ctx.strokePath();
}

gfx::Image drawn(const std::string& name) {
  const gfx::Color red = gfx::Color::fromRGB(226, 35, 26);
  const gfx::Color grey = gfx::Color::fromRGB(180, 180, 180);
  if (name == "cloudDownArrow.png") return arrow(true);
  if (name == "cloudUpArrow.png") return arrow(false);
  if (name == "yrk_logo_emp.png")
    return draw({44, 44}, [&](gfx::Context& ctx) { logoMark(ctx, 44, grey, false); });
  if (name == "yrk_logo_arrow.png")
    return draw({44, 44}, [&](gfx::Context& ctx) { logoMark(ctx, 44, red, true); });
  if (name == "Pull_circle@2x.png")
    return draw({40, 40}, [&](gfx::Context& ctx) {
      ctx.setStrokeColor(red);
      ctx.setLineWidth(2.5);
      ctx.setLineCap(gfx::LineCap::Round);
      ctx.beginPath();
      // The arc is left open: a closed ring would look the same at any angle, and its turning
      // could not be seen.
      ctx.addArc({20, 20}, 17, -M_PI / 2, M_PI * 1.2, false);
      ctx.strokePath();
    });
  if (name == "Pull_Logo@2x.png")
    return draw({40, 40}, [&](gfx::Context& ctx) {
      // A mark of 24 with a margin of 8 on both sides sits centred in the 40-point picture.
      ctx.translate(8, 8);
      logoMark(ctx, 24, red, true);
    });
  if (name == "requestFail.png")
    return draw({30, 30}, [&](gfx::Context& ctx) {
      ctx.setStrokeColor(grey);
      ctx.setLineWidth(2);
      ctx.beginPath();
      ctx.addArc({15, 15}, 13, 0, 2 * M_PI, false);
      ctx.strokePath();
      ctx.setLineCap(gfx::LineCap::Round);
      ctx.setLineWidth(3);
      ctx.beginPath();
      ctx.moveTo(15, 7);
      ctx.lineTo(15, 17);
      ctx.strokePath();
      ctx.setFillColor(grey);
      ctx.beginPath();
      // The dot's centre is at x 15, in line with the bar. The bar's round end reaches 18.5, so 2
      // points stay free above the dot.
      ctx.addEllipseInRect({13.3, 20.5, 3.4, 3.4});
      ctx.fillPath();
    });
  return {};
}

}  // namespace loading_artwork_detail

std::string imageFolder(const std::string& folder) {
  return fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "Resource.bundle/Image"), folder);
}

gfx::Image image(const std::string& folder, const std::string& name) {
  // The strips' own pictures come through the image helper set, the status views' through the
  // drawing helpers, as scale-2 pictures.
  gfx::Image found = folder == "Common" ? UIImage_Util::imageNamedBundle(name, imageFolder(folder))
                                        : CommonDrawFunc::retinaImageNamed(name, imageFolder(folder));
  return found.isNull() ? loading_artwork_detail::drawn(name) : found;
}

}  // namespace yrk::CMLoadingArtwork
