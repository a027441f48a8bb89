/*
 * Finds a picture by folder and name, or paints a substitute when the lookup gives the null image.
 * image() tries the file first and only then drawn(), which goes by the name alone, so the folder
 * has no say in the fallback. Line art passes through draw(), which opens a context at scale 2 and
 * runs the painter in it. Nothing is kept here between calls, so each call starts with the lookup
 * again.
 */
#include "FloatViewsArtwork.h"

#include <array>
#include <functional>

#include "CMLoadingArtwork.h"
#include "CommonDrawFunc.h"
#include "Graphics/Context.h"

namespace yrk::FloatViewsArtwork {

namespace float_views_artwork_detail {

// The painter runs before this returns, so a caller may capture its locals by reference, as
// triangle() does.
gfx::Image draw(gfx::Size size, const std::function<void(gfx::Context&)>& paint) {
  gfx::Context ctx(size, 2);
  paint(ctx);
  return ctx.makeImage();
}

// A chevron in a square box, pointing down (or up).
gfx::Image chevron(bool down) {
  return draw({30, 30}, [down](gfx::Context& ctx) {
    ctx.setStrokeColor(gfx::Color::fromRGB(120, 120, 120));
    ctx.setLineWidth(2);
    ctx.beginPath();
    // y grows downwards, so a tip at 19 with its base at 12 points down, and 11 with 18 points up.
    const double tip = down ? 19 : 11, base = down ? 12 : 18;
    ctx.moveTo(9, base);
    ctx.lineTo(15, tip);
    ctx.lineTo(21, base);
    ctx.strokePath();
  });
}

gfx::Image triangle(gfx::Size size, std::array<gfx::Point, 3> corners, gfx::Color color) {
  return draw(size, [&](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.beginPath();
    ctx.moveTo(corners[0].x, corners[0].y);
    ctx.lineTo(corners[1].x, corners[1].y);
    ctx.lineTo(corners[2].x, corners[2].y);
    ctx.closePath();
    ctx.fillPath();
  });
}

gfx::Image drawn(const std::string& name) {
  if (name == "buttonHlighted.png") return gfx::Image::solidColor(gfx::Color::fromRGB(41, 141, 252), {4, 4}, 2);
  if (name == "down_htButton.png") return chevron(true);
  if (name == "up_htButton.png") return chevron(false);
  if (name == "delete.png")
    return draw({20, 20}, [](gfx::Context& ctx) {
      ctx.setFillColor(gfx::Color::fromRGB(200, 200, 200));
      ctx.beginPath();
      ctx.addEllipseInRect({1, 1, 18, 18});
      ctx.fillPath();
      ctx.setStrokeColor(gfx::Color::white());
      ctx.setLineWidth(2);
      // Starts an empty path for the cross, so that nothing of the disc is stroked with it.
      ctx.beginPath();
      ctx.moveTo(6.5, 6.5);
      ctx.lineTo(13.5, 13.5);
      ctx.moveTo(13.5, 6.5);
      ctx.lineTo(6.5, 13.5);
      ctx.strokePath();
    });
  // Stretched over the whole list, so a plain fill (rounded corners would blur when stretched).
  if (name == "tabledownbg.png") return gfx::Image::solidColor(gfx::Color::fromRGB(40, 44, 53), {12, 12}, 2);
  // Same colour as the list panel, so pointer and panel read as one shape; the apex is at the top
  // middle.
  if (name == "tabledowntriangle.png")
    return triangle({25, 10}, {{{0, 10}, {12.5, 0}, {25, 10}}}, gfx::Color::fromRGB(40, 44, 53));
  if (name == "titleArrow.png") return triangle({30, 30}, {{{10, 12}, {20, 12}, {15, 18}}}, gfx::Color::fromWhite(0.9));
  return {};
}

}  // namespace float_views_artwork_detail

gfx::Image image(const std::string& folder, const std::string& name) {
  gfx::Image found = CommonDrawFunc::retinaImageNamed(name, CMLoadingArtwork::imageFolder(folder));
  return found.isNull() ? float_views_artwork_detail::drawn(name) : found;
}

}  // namespace yrk::FloatViewsArtwork
