/*
 * Supplies a picture for a name by trying the resource files first and, when none loads, matching
 * the start of the name to a small line drawing made in code. The drawing path runs from image to
 * outline, which picks the shape and the highlight state, and then to drawn, which prepares the
 * pen and hands the context to the shape's own lambda. No state is kept between calls, so a drawn
 * picture is made anew at each request.
 */
#include "NavigationItemArtwork.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "Foundation/Bundle.h"
#include "Graphics/Context.h"
#include "UIImage+Util.h"

namespace yrk::NavigationItemArtwork {

namespace navigation_item_artwork_detail {

constexpr double kPi = std::numbers::pi;

// Pen, colour and joins are set before the callback runs, so a shape gives geometry only. Stroke
// and fill share one ink, which lets filled shapes such as the three dots match the stroked ones.
// A highlight changes the alpha from 1 to 0.5 and leaves the geometry alone.
gfx::Image drawn(gfx::Size size, bool highlight, const std::function<void(gfx::Context&)>& draw) {
  gfx::Context ctx(size, 2);
  const gfx::Color ink = gfx::Color::fromWhite(0.2, highlight ? 0.5 : 1);
  ctx.setStrokeColor(ink);
  ctx.setFillColor(ink);
  ctx.setLineWidth(2);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  draw(ctx);
  return ctx.makeImage();
}

// The size test comes first because the subtraction is unsigned and would wrap for a tail longer
// than s. With "nav_back_highlight" and "_highlight" the compare starts at 18 - 10 = 8.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void magnifier(gfx::Context& ctx) {
  ctx.strokeEllipseInRect({3, 3, 11, 11});
  ctx.beginPath();
  ctx.moveTo(12.5, 12.5);
  ctx.lineTo(17, 17);
  ctx.strokePath();
}

gfx::Image outline(const std::string& name) {
  const bool highlight = endsWith(name, "_highlight") || name.find("Highlight") != std::string::npos ||
                         name.find("Hightlight") != std::string::npos || name.find("_press") != std::string::npos ||
                         name.find("Select@") != std::string::npos;
  // Looks at position 0 only, so state words, "@2x" and extensions after the prefix do not affect
  // the shape. None of the prefixes below begins another, so the order of the tests does not
  // matter; a new prefix should keep that true.
  auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
  if (starts("nav_back"))
    return drawn({20, 20}, highlight, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.moveTo(13, 3);
      ctx.lineTo(6, 10);
      ctx.lineTo(13, 17);
      ctx.strokePath();
    });
  if (starts("nav_search")) return drawn({20, 20}, highlight, magnifier);
  if (starts("nav_refresh"))
    return drawn({20, 20}, highlight, [](gfx::Context& ctx) {
      ctx.beginPath();
      // Runs from -60 to 261 degrees, a sweep of 321 that leaves a 39 degree gap at the top. The
      // arc starts near (13.25, 4.4), which is where the arrow head below is placed.
      ctx.addArc({10, 10}, 6.5, -kPi / 3, kPi * 1.45, false);
      ctx.strokePath();
      ctx.beginPath();
      ctx.moveTo(13.5, 2);
      ctx.lineTo(13.6, 5.2);
      ctx.lineTo(10.4, 5.8);
      ctx.strokePath();
    });
  if (starts("nav_trade"))
    return drawn({20, 20}, highlight, [](gfx::Context& ctx) {
      ctx.strokeRect({3, 4, 14, 12});
      ctx.beginPath();
      ctx.moveTo(5, 13);
      ctx.lineTo(8.5, 9);
      ctx.lineTo(11, 11);
      ctx.lineTo(15, 6.5);
      ctx.strokePath();
    });
  if (starts("nav_more"))
    return drawn({20, 20}, highlight, [](gfx::Context& ctx) {
      // The dots start at x = 3.5, 9 and 14.5.
      for (int i = 0; i < 3; ++i) ctx.fillEllipseInRect({3.5 + 5.5 * i, 8.5, 3, 3});
    });
  if (starts("lp_msgEntry"))
    return drawn({22, 22}, highlight, [](gfx::Context& ctx) {
      ctx.strokeEllipseInRect({7, 3, 8, 8});
      ctx.beginPath();
      // The upper half of a circle around (11, 20): it spans x = 4 to 18 and peaks at y = 13, two
      // points below the head, which ends at y = 11.
      ctx.addArc({11, 20}, 7, kPi, 2 * kPi, false);
      ctx.strokePath();
    });
  if (starts("navigationBarOrder"))
    return drawn({20, 20}, highlight, [](gfx::Context& ctx) {
      ctx.strokeRect({4, 2, 12, 16});
      for (int i = 0; i < 3; ++i) {
        ctx.beginPath();
        ctx.moveTo(7, 7 + 3.5 * i);
        ctx.lineTo(13, 7 + 3.5 * i);
        ctx.strokePath();
      }
    });
  if (starts("navigationBarEdit"))
    return drawn({22, 22}, highlight, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.moveTo(4, 18);
      ctx.lineTo(5, 14);
      ctx.lineTo(15, 4);
      ctx.lineTo(18, 7);
      ctx.lineTo(8, 17);
      ctx.closePath();
      ctx.strokePath();
    });
  if (starts("navigationBarSelected"))
    return drawn({22, 22}, highlight, [](gfx::Context& ctx) {
      ctx.beginPath();
      for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer radius 8.5 and the inner 3.8.
        // The first angle is -90 degrees, so i = 0 gives the top tip (11, 3) and i = 1 the notch
        // near (13.2, 8.4); closePath joins the last notch to the tip.
        const double r = i % 2 == 0 ? 8.5 : 3.8, a = -kPi / 2 + i * kPi / 5;
        const gfx::Point p{11 + r * std::cos(a), 11.5 + r * std::sin(a)};
        if (i == 0) ctx.moveTo(p);
        else ctx.lineTo(p);
      }
      ctx.closePath();
      ctx.strokePath();
    });
  if (starts("A@2x") || starts("A_press"))
    return drawn({22, 22}, highlight, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.moveTo(4, 18);
      ctx.lineTo(11, 3);
      ctx.lineTo(18, 18);
      ctx.moveTo(7, 12.5);
      ctx.lineTo(15, 12.5);
      ctx.strokePath();
    });
  if (starts("newsEditPlus"))
    return drawn({22, 22}, highlight, [](gfx::Context& ctx) {
      ctx.beginPath();
      ctx.moveTo(11, 4);
      ctx.lineTo(11, 18);
      ctx.moveTo(4, 11);
      ctx.lineTo(18, 11);
      ctx.strokePath();
    });
  // An unknown name ends as a null image, which callers have to expect.
  return gfx::Image();
}

std::string folderPath(Folder folder) {
  const std::string base = fnd::Bundle::main().resourcePath() + "/Resource.bundle/Image/";
  switch (folder) {
    case Folder::NavigationBar:
      return base + "NavigationBar";
    case Folder::NewsModule:
      return base + "NewsModule";
    case Folder::MainBundle:
      // Leaves the switch for the plain resource path below.
      break;
  }
  return fnd::Bundle::main().resourcePath();
}

}  // namespace navigation_item_artwork_detail

gfx::Image image(const std::string& name, Folder folder) {
  using namespace navigation_item_artwork_detail;
  // The extension is added for the file lookup only. The outline gets the name as given, because
  // its "_highlight" test looks at the very end and would miss "nav_back_highlight.png".
  const std::string file = name.find('.') == std::string::npos ? name + ".png" : name;
  gfx::Image fromFile = UIImage_Util::retinaImageNamed(file, folderPath(folder));
  if (!fromFile.isNull()) return fromFile;
  return outline(name);
}

}  // namespace yrk::NavigationItemArtwork
