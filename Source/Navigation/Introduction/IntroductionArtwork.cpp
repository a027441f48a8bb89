/*
 * Supplies a picture by looking for its file first and drawing a replacement in code when none is
 * found. The drawing side picks a painter by the exact file name, and the painters share one
 * helper that makes a bitmap, runs the drawing calls and returns the image. Coordinates are in
 * points, with the origin at the top left.
 */
#include "IntroductionArtwork.h"

#include <cstdio>
#include <functional>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Graphics/Context.h"
#include "Graphics/Path.h"

namespace yrk::IntroductionArtwork {

namespace introduction_artwork_detail {

gfx::Image draw(gfx::Size size, const std::function<void(gfx::Context&)>& paint) {
  gfx::Context ctx(size, 2);
  // The painter runs to its end before the image is taken, so a painter may capture its caller's
  // locals by reference.
  paint(ctx);
  return ctx.makeImage();
}

// A white rounded outline with `mark` drawn inside it.
gfx::Image sign(gfx::Size size, const std::function<void(gfx::Context&)>& mark) {
  return draw(size, [size, mark](gfx::Context& ctx) {
    ctx.setStrokeColor(gfx::Color::white());
    ctx.setLineWidth(2.5);
    // The inset of 2 keeps the 2.5 wide line inside the bitmap, as only 1.25 of it falls outside
    // the path. The radius is half the inset height, which makes the ends fully round: a height of
    // 45 gives 41 and 20.5.
    ctx.addPath(gfx::Path::roundedRect({2, 2, size.width - 4, size.height - 4}, size.height / 2 - 2));
    ctx.strokePath();
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.setLineJoin(gfx::LineJoin::Round);
    ctx.setLineWidth(4);
    ctx.beginPath();
    // The mark only adds lines to the path; colour, width and the stroke itself are set here.
    mark(ctx);
    ctx.strokePath();
  });
}

// A welcome page: the page's colour, two soft circles and a row of four marks with the page's
// own filled.
gfx::Image welcomePage(int page, double height) {
  static const gfx::Color colors[] = {gfx::Color::fromRGB(226, 64, 52), gfx::Color::fromRGB(245, 150, 40),
                                      gfx::Color::fromRGB(42, 130, 220), gfx::Color::fromRGB(40, 170, 120)};
  // Pages count from 1, so page 4 takes entry 3. The mask keeps any other number inside the table.
  const gfx::Color base = colors[(page - 1) & 3];
  return draw({320, height}, [&](gfx::Context& ctx) {
    ctx.setFillColor(base);
    ctx.fillRect({0, 0, 320, height});
    ctx.setFillColor(gfx::Color::white().withAlpha(0.18));
    ctx.beginPath();
    // Only the positions follow the height, so the circles stay round on both page sizes: this one
    // starts at 57.6 for 480 and at 68.16 for 568.
    ctx.addEllipseInRect({-60, height * 0.12, 260, 260});
    ctx.fillPath();
    ctx.beginPath();
    ctx.addEllipseInRect({150, height * 0.42, 220, 220});
    ctx.fillPath();
    for (int i = 0; i < 4; ++i) {
      ctx.setFillColor(gfx::Color::white().withAlpha(i + 1 == page ? 1.0 : 0.4));
      ctx.beginPath();
      ctx.addEllipseInRect({118 + 22.0 * i, height * 0.8, 10, 10});
      ctx.fillPath();
    }
  });
}

gfx::Image closeBar(bool pressed) {
  return draw({150, 40}, [pressed](gfx::Context& ctx) {
    ctx.setFillColor(gfx::Color::white().withAlpha(pressed ? 0.6 : 0.9));
    ctx.addPath(gfx::Path::roundedRect({0, 0, 150, 40}, 20));
    ctx.fillPath();
    ctx.setStrokeColor(gfx::Color::fromRGB(60, 60, 60));
    ctx.setLineWidth(3);
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.beginPath();
    // The two strokes cross at (75, 20), the middle of the bar.
    ctx.moveTo(67, 12);
    ctx.lineTo(83, 28);
    ctx.moveTo(83, 12);
    ctx.lineTo(67, 28);
    ctx.strokePath();
  });
}

// The folder plays no part here, so a name gives the same drawing whichever folder was asked for.
gfx::Image drawn(const std::string& name) {
  if (name == "introduce_next@2x.png")
    return sign({66, 45}, [](gfx::Context& ctx) {
      ctx.moveTo(28, 13);
      ctx.lineTo(38, 22.5);
      ctx.lineTo(28, 32);
    });
  if (name == "introduce_end@2x.png")
    return sign({95, 64}, [](gfx::Context& ctx) {
      ctx.moveTo(33, 33);
      ctx.lineTo(43, 43);
      ctx.lineTo(62, 22);
    });
  if (name == "case_close_normal.png") return closeBar(false);
  if (name == "case_close_select.png") return closeBar(true);
  if (name == "home_leftswip_mask.png")
    return draw({200, 200}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(gfx::Color::white());
      ctx.setLineWidth(4);
      ctx.setLineCap(gfx::LineCap::Round);
      ctx.beginPath();
      ctx.moveTo(30, 100);
      ctx.lineTo(160, 100);
      ctx.moveTo(135, 75);
      ctx.lineTo(160, 100);
      ctx.lineTo(135, 125);
      ctx.strokePath();
    });
  if (name == "home_rightbar_mask.png")
    return draw({203, 60}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(gfx::Color::white());
      ctx.setLineWidth(3);
      ctx.setLineCap(gfx::LineCap::Round);
      ctx.beginPath();
      ctx.moveTo(8, 4);
      ctx.lineTo(40, 40);
      ctx.lineTo(190, 40);
      // The pen goes back to the tip at (8, 4) for each side of the arrowhead.
      ctx.moveTo(8, 4);
      ctx.lineTo(10, 20);
      ctx.moveTo(8, 4);
      ctx.lineTo(23, 10);
      ctx.strokePath();
    });
  int page = 0;
  char tail[16] = {};
  // Splits "case_V2_1136.png" into page 2 and tail "_1136.png". Both parts must be read, so
  // "case_V2" alone is refused, and the limit of 15 characters leaves room for the closing null in
  // tail.
  if (std::sscanf(name.c_str(), "case_V%d%15s", &page, tail) == 2 && page >= 1 && page <= 4) {
    const std::string rest = tail;
    if (rest == ".png") return welcomePage(page, 480);
    if (rest == "_1136.png") return welcomePage(page, 568);
  }
  return {};
}

}  // namespace introduction_artwork_detail

gfx::Image image(const std::string& folder, const std::string& name) {
  const std::string path =
      fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "Resource.bundle/Image"), folder);
  gfx::Image found = CommonDrawFunc::retinaImageNamed(name, path);
  // A file that loads wins over the drawing; a name that neither side knows ends as the null
  // image.
  return found.isNull() ? introduction_artwork_detail::drawn(name) : found;
}

}  // namespace yrk::IntroductionArtwork
