/*
 * Draws small interface pictures in code and hands them out by name. picture reduces the name to
 * its stem, compares it with the names known here and calls the matching drawing function with
 * size and colour; other names are offered to further picture sets, and what nobody knows gives an
 * empty image. The drawing functions all go through drawn, which makes the canvas, runs their
 * closure once and returns the result. Nothing is kept between calls, so a picture asked for twice
 * is drawn twice. Coordinates start at the top left, with y growing downwards.
 */
#include "YRKLTArtwork.h"

#include <functional>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/Path.h"

namespace yrk::YRKLTArtwork {

// The closure runs before this returns and is not kept. Round caps and joins are set before it, so
// a closure can still choose others for itself.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw, bool roundLines) {
  gfx::Context ctx(size, 2);
  if (roundLines) {
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.setLineJoin(gfx::LineJoin::Round);
  }
  draw(ctx);
  return ctx.makeImage();
}

namespace YRKLTArtwork_detail {

using gfx::Color;

constexpr Color kSeparator = Color::fromRGB(224, 187, 137);
constexpr Color kBottomSeparator = Color::fromRGB(221, 221, 221);
// Shared by the title bar, the button background, the dice and both lottery icons; a change here
// recolours them together.
constexpr Color kLotteryRed = Color::fromRGB(228, 57, 60);
constexpr Color kAxisRed = Color::fromRGB(229, 67, 31);
constexpr Color kAxisLine = Color::fromRGB(240, 196, 160);

// The size alone decides the direction: {1, 20} is an upright line and {20, 1} a level one.
gfx::Image line(gfx::Size size, Color color) {
  return drawn(size, [color, size](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.fillRect({0, 0, size.width, size.height});
  });
}

// An open angle pointing left, with its tip at half the height. It is white, so it needs a
// coloured bar behind it.
gfx::Image back() {
  return drawn({30, 30}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2.5);
    ctx.beginPath();
    ctx.moveTo(18, 7);
    ctx.lineTo(10, 15);
    ctx.lineTo(18, 23);
    ctx.strokePath();
  });
}

gfx::Image titleMenu() {
  return drawn({60, 30}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(255, 255, 255, 0.7));
    ctx.setLineWidth(1);
    // A stroke lies half on each side of its path. Set in by 0.5, the 1 point line covers 0 to 60
    // across and is not cut at the edges.
    ctx.strokePath(gfx::Path::roundedRect({0.5, 3.5, 59, 23}, 4));
  });
}

// The lottery pages' own bar: the lottery red, a shade darker along its bottom edge.
gfx::Image titleBar() {
  return drawn({20, 44}, [](gfx::Context& ctx) {
    ctx.setFillColor(kLotteryRed);
    ctx.fillRect({0, 0, 20, 44});
    // Painted after the red and over its last point, from 43 to 44. Each row has one colour
    // throughout, so the picture can be stretched sideways without showing it.
    ctx.setFillColor(Color::fromRGB(196, 40, 44));
    ctx.fillRect({0, 43, 20, 1});
  });
}

// The play-introduction button: a white "i" in a ring.
gfx::Image introduction() {
  return drawn({30, 30}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2);
    ctx.strokeEllipseInRect({4, 4, 22, 22});
    ctx.setFillColor(Color::white());
    // The dot and the stem below it both span 13.5 to 16.5, which puts the "i" on the ring's
    // centre line at 15.
    ctx.fillEllipseInRect({13.5, 8.5, 3, 3});
    ctx.fillRect({13.5, 13, 3, 9});
  });
}

gfx::Image moreDots() {
  return drawn({40, 30}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::white());
    // Each x is the centre of a dot 4 wide, hence the 2 taken off. The middle one is at 20, half
    // the picture's width.
    for (double x : {12.0, 20.0, 28.0}) ctx.fillEllipseInRect({x - 2, 13, 4, 4});
  });
}

gfx::Image buttonBackground() {
  return drawn({130, 38}, [](gfx::Context& ctx) {
    ctx.setFillColor(kLotteryRed);
    ctx.fillPath(gfx::Path::roundedRect({0, 0, 130, 38}, 5));
  });
}

gfx::Image downArrow() {
  return drawn({13, 10}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(150, 150, 150));
    ctx.beginPath();
    ctx.moveTo(1, 2);
    ctx.lineTo(12, 2);
    ctx.lineTo(6.5, 9);
    ctx.closePath();
    ctx.fillPath();
  });
}

// downArrow mirrored about y = 5: the base moves from 2 to 8 and the tip from 9 to 1.
gfx::Image upArrow() {
  return drawn({13, 10}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(150, 150, 150));
    ctx.beginPath();
    ctx.moveTo(1, 8);
    ctx.lineTo(12, 8);
    ctx.lineTo(6.5, 1);
    ctx.closePath();
    ctx.fillPath();
  });
}

// A die showing `pips` (1 to 6).
gfx::Image die(int pips) {
  return drawn({24, 24}, [pips](gfx::Context& ctx) {
    ctx.setFillColor(Color::white());
    ctx.fillPath(gfx::Path::roundedRect({1, 1, 22, 22}, 4));
    ctx.setStrokeColor(Color::fromRGB(190, 190, 190));
    ctx.setLineWidth(1);
    // The outline is half a point inside the white face, so its outer edge falls exactly on the
    // edge of the fill.
    ctx.strokePath(gfx::Path::roundedRect({1.5, 1.5, 21, 21}, 4));
    // The one and the four are red, the other faces dark.
    ctx.setFillColor(pips == 1 || pips == 4 ? kLotteryRed : Color::fromRGB(40, 40, 40));
    const double lo = 7, mid = 12, hi = 17;
    std::vector<gfx::Point> at;
    at.reserve(6);
    auto pair = [&at](gfx::Point a, gfx::Point b) {
      at.push_back(a);
      at.push_back(b);
    };
    // The faces build on each other: odd ones get the centre, from two on one diagonal is added,
    // from four on the other, and six adds the middle row. Five is therefore 1 + 2 + 2 pips and
    // three is 1 + 2. The conditions are independent, so their order does not matter.
    if (pips % 2 == 1) at.push_back({mid, mid});
    if (pips >= 2) pair({lo, lo}, {hi, hi});
    if (pips >= 4) pair({hi, lo}, {lo, hi});
    if (pips == 6) pair({lo, mid}, {hi, mid});
    // A single pip is drawn larger, 7 across instead of 4.4. The points are centres, so the radius
    // is taken off to get each circle's corner.
    const double r = pips == 1 ? 3.5 : 2.2;
    for (const auto& p : at) ctx.fillEllipseInRect({p.x - r, p.y - r, 2 * r, 2 * r});
  });
}

// The double colour ball: a red ball with six white dots round a blue one.
gfx::Image doubleColourBall() {
  return drawn({50, 50}, [](gfx::Context& ctx) {
    ctx.setFillColor(kLotteryRed);
    ctx.fillEllipseInRect({2, 2, 46, 46});
    ctx.setFillColor(Color::white());
    // The centres of a ring of six about (25, 25), some 14 away from it. With a radius of 3.5 they
    // end 10.5 from the middle, clear of the blue ball's radius of 6.
    const gfx::Point dots[] = {{25, 11}, {37, 18}, {37, 32}, {25, 39}, {13, 32}, {13, 18}};
    for (const auto& p : dots) ctx.fillEllipseInRect({p.x - 3.5, p.y - 3.5, 7, 7});
    ctx.setFillColor(Color::fromRGB(40, 110, 220));
    ctx.fillEllipseInRect({19, 19, 12, 12});
  });
}

// Quick3: three dice faces on a green round.
gfx::Image quick3() {
  return drawn({50, 50}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(46, 160, 90));
    ctx.fillEllipseInRect({2, 2, 46, 46});
    ctx.setFillColor(Color::white());
    const gfx::Rect faces[] = {{10, 12, 13, 13}, {27, 12, 13, 13}, {18.5, 27, 13, 13}};
    for (const auto& f : faces) ctx.fillPath(gfx::Path::roundedRect(f, 3));
    ctx.setFillColor(kLotteryRed);
    // The first face spans 10 to 23 and 12 to 25, so this dot lies on its centre at (16.5, 18.5).
    // The next two lie on a diagonal through the second face's centre, (33.5, 18.5).
    ctx.fillEllipseInRect({14.5, 16.5, 4, 4});
    ctx.fillEllipseInRect({29, 14, 3, 3});
    ctx.fillEllipseInRect({35, 20, 3, 3});
    for (double x : {20.5, 23.5, 26.5}) ctx.fillEllipseInRect({x - 1.5, 32, 3, 3});
  });
}


// The information tabs: a purple strip, a lighter highlight with a red underline, white arrows.
gfx::Image headerStrip() {
  return drawn({80, 32}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(121, 46, 137));
    ctx.fillRect({0, 0, 80, 32});
    ctx.setFillColor(Color::fromRGB(95, 30, 110));
    ctx.fillRect({0, 31, 80, 1});
  });
}

// Meant to lie over another picture: the white is only 0.18 opaque and lets what is below show
// through. The underline is 52 wide with 14 free on each side, in the bottom 3 points.
gfx::Image headerSelected() {
  return drawn({80, 32}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(255, 255, 255, 0.18));
    ctx.fillRect({0, 0, 80, 32});
    ctx.setFillColor(Color::fromRGB(255, 200, 60));
    ctx.fillRect({14, 29, 52, 3});
  });
}

// All points are shares of the size, so one function serves each arrow of this kind. x0 is the
// open side and x1 the tip. For {10, 15} pointing right the inset is 3, which gives (3, 2.25), (7,
// 7.5) and (3, 12.75); pointing left swaps the 3 and the 7.
gfx::Image chevron(bool left, gfx::Size size, Color color, double width) {
  return drawn(size, [left, size, color, width](gfx::Context& ctx) {
    ctx.setStrokeColor(color);
    ctx.setLineWidth(width);
    ctx.beginPath();
    const double inset = size.width * 0.3;
    const double x0 = left ? size.width - inset : inset, x1 = left ? inset : size.width - inset;
    ctx.moveTo(x0, size.height * 0.15);
    ctx.lineTo(x1, size.height / 2);
    ctx.lineTo(x0, size.height * 0.85);
    ctx.strokePath();
  });
}

// A round button with a chevron (the browser's back and forward).
gfx::Image browserArrow(bool back) {
  return drawn({22, 22}, [back](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(1.5);
    // A corner radius of half the side turns this square into a circle.
    ctx.strokePath(gfx::Path::roundedRect({1, 1, 20, 20}, 10));
    ctx.setLineWidth(2);
    ctx.beginPath();
    // The two directions mirror each other about x = 11: 13 and 8 become 9 and 14.
    const double x0 = back ? 13 : 9, x1 = back ? 8 : 14;
    ctx.moveTo(x0, 6);
    ctx.lineTo(x1, 11);
    ctx.lineTo(x0, 16);
    ctx.strokePath();
  });
}

// A grey cloud with a cross: a request that failed.
gfx::Image requestFail() {
  return drawn({180, 180}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(215, 205, 190));
    // The three ellipses all end at y = 130, and the rectangle from 100 to 130 fills the gaps
    // between them into a flat base. They share one opaque colour, so the overlaps do not show.
    ctx.fillEllipseInRect({30, 70, 70, 60});
    ctx.fillEllipseInRect({65, 50, 80, 80});
    ctx.fillEllipseInRect({110, 80, 50, 50});
    ctx.fillRect({55, 100, 85, 30});
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(6);
    ctx.beginPath();
    ctx.moveTo(80, 78);
    ctx.lineTo(110, 108);
    // A second moveTo starts a new stroke in the same path; a lineTo here would join the two bars
    // of the cross.
    ctx.moveTo(110, 78);
    ctx.lineTo(80, 108);
    ctx.strokePath();
  });
}

gfx::Image refreshArrow(bool up) {
  return drawn({23, 60}, [up](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(150, 110, 70));
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(11.5, 12);
    ctx.lineTo(11.5, 48);
    // The stem is the same for both directions and only the head changes ends. The wings lie 8
    // points back from the tip: 12 and 20 for up, 48 and 40 for down.
    const double tip = up ? 12 : 48, wing = up ? 20 : 40;
    ctx.moveTo(5, wing);
    ctx.lineTo(11.5, tip);
    ctx.lineTo(18, wing);
    ctx.strokePath();
  });
}

gfx::Image closeCross() {
  return drawn({30, 30}, [](gfx::Context& ctx) {
    // The disc is see-through, yet dark enough to set the white cross off from a light picture
    // below.
    ctx.setFillColor(Color::fromRGB(0, 0, 0, 0.35));
    ctx.fillEllipseInRect({3, 3, 24, 24});
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(10, 10);
    ctx.lineTo(20, 20);
    ctx.moveTo(20, 10);
    ctx.lineTo(10, 20);
    ctx.strokePath();
  });
}

// The fund details' time axis: its dot, its line and the date and time badges behind the labels.
gfx::Image axisDot() {
  return drawn({5.5, 7.5}, [](gfx::Context& ctx) {
    ctx.setFillColor(kAxisRed);
    // The dot is 5.5 across in a picture 7.5 high, which leaves 1 point free above and below.
    ctx.fillEllipseInRect({0, 1, 5.5, 5.5});
  });
}

gfx::Image badge(gfx::Size size, Color color) {
  return drawn(size, [size, color](gfx::Context& ctx) {
    ctx.setFillColor(color);
    // The radius stays 3 whatever the size, so a badge needs a height of at least 6 for its
    // corners to fit.
    ctx.fillPath(gfx::Path::roundedRect({0, 0, size.width, size.height}, 3));
  });
}

// A ticket-format row's card: white with a shadow line along its bottom.
gfx::Image styleCard() {
  return drawn({20, 30}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::white());
    ctx.fillRect({0, 0, 20, 28});
    ctx.setFillColor(Color::fromRGB(222, 214, 200));
    // Starts where the white ends: 28 + 2 is the full height, so the two bands neither overlap nor
    // leave a gap.
    ctx.fillRect({0, 28, 20, 2});
  });
}

// The Quick3 look's menus: a brown marker, a dark panel with a brown edge, two icons (a chart
// line, an "i" in a ring) and an arrow pointing down.
constexpr Color kQuick3Brown = Color::fromRGB(216, 133, 52);

gfx::Image quick3Marker() {
  // A diamond whose corners all lie 6.5 from the centre at (8.5, 8.5).
  return drawn({17, 17}, [](gfx::Context& ctx) {
    ctx.setFillColor(kQuick3Brown);
    ctx.beginPath();
    ctx.moveTo(8.5, 2);
    ctx.lineTo(15, 8.5);
    ctx.lineTo(8.5, 15);
    ctx.lineTo(2, 8.5);
    ctx.closePath();
    ctx.fillPath();
  });
}

gfx::Image quick3MenuPanel() {
  return drawn({120, 80}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(40, 40, 40, 0.95));
    // The body leaves the top 8 points free for a pointer, whose tip is at x = 100, right of the
    // middle. Stretching the picture would move or widen the pointer.
    ctx.fillPath(gfx::Path::roundedRect({0, 8, 120, 72}, 6));
    ctx.beginPath();
    ctx.moveTo(100, 0);
    ctx.lineTo(108, 8);
    ctx.lineTo(92, 8);
    ctx.closePath();
    ctx.fillPath();
    ctx.setStrokeColor(Color::fromRGB(162, 101, 44));
    ctx.setLineWidth(1);
    // The edge follows the body only. It is drawn last, so it stays visible on the fill and also
    // runs along the foot of the pointer.
    ctx.strokePath(gfx::Path::roundedRect({0.5, 8.5, 119, 71}, 6));
  });
}

gfx::Image quick3HistoryIcon() {
  return drawn({38, 33}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(162, 101, 44));
    ctx.setLineWidth(2);
    // The axes, from the top down to the corner and then right. They are stroked before the chart
    // line begins, so the line is a path of its own.
    ctx.beginPath();
    ctx.moveTo(4, 4);
    ctx.lineTo(4, 29);
    ctx.lineTo(34, 29);
    ctx.strokePath();
    ctx.beginPath();
    ctx.moveTo(8, 23);
    ctx.lineTo(15, 14);
    ctx.lineTo(22, 19);
    ctx.lineTo(32, 7);
    ctx.strokePath();
  });
}

gfx::Image quick3IntroductionIcon() {
  return drawn({38, 33}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(162, 101, 44));
    ctx.setLineWidth(2);
    ctx.strokeEllipseInRect({5, 2, 28, 28});
    ctx.setFillColor(Color::fromRGB(162, 101, 44));
    // The dot and the stem span 17.5 to 20.5 and the ring 5 to 33, so both are centred on 19.
    ctx.fillEllipseInRect({17.5, 7.5, 3, 3});
    ctx.fillRect({17.5, 13, 3, 12});
  });
}

gfx::Image quick3TitleArrow() {
  return drawn({20, 12}, [](gfx::Context& ctx) {
    ctx.setFillColor(kQuick3Brown);
    ctx.beginPath();
    ctx.moveTo(2, 2);
    ctx.lineTo(18, 2);
    ctx.lineTo(10, 11);
    ctx.closePath();
    ctx.fillPath();
  });
}

// A filled triangle pointing down, as wide as the picture.
gfx::Image triangleDown(gfx::Size size, Color color) {
  // For {10, 5} the corners are (0, 0), (10, 0) and (5, 5): the tip touches the bottom edge.
  return drawn(size, [size, color](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.beginPath();
    ctx.moveTo(0, 0);
    ctx.lineTo(size.width, 0);
    ctx.lineTo(size.width / 2, size.height);
    ctx.closePath();
    ctx.fillPath();
  });
}

// A filled triangle pointing up, as wide as the picture.
gfx::Image triangleUp(gfx::Size size, Color color) {
  return drawn(size, [size, color](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.beginPath();
    ctx.moveTo(0, size.height);
    ctx.lineTo(size.width, size.height);
    ctx.lineTo(size.width / 2, 0);
    ctx.closePath();
    ctx.fillPath();
  });
}

// A line's change: an arrow up (the line rose) or down, a head over a stem.
gfx::Image trendArrow(bool up, Color color) {
  // The size is fixed because the points below are written for it; the tip at 12 and the middle at
  // 4 depend on it.
  const gfx::Size size{8, 12};
  return drawn(size, [up, color](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.beginPath();
    const double tip = up ? 0 : 12, base = up ? 5 : 7;
    ctx.moveTo(4, tip);
    ctx.lineTo(8, base);
    ctx.lineTo(0, base);
    ctx.closePath();
    ctx.fillPath();
    // The stem reaches half a point into the head so that no seam shows between them. Pointing up,
    // the head ends at 5 and the stem starts at 4.5; pointing down, the stem ends at 7.5 and the
    // head starts at 7.
    ctx.fillRect({2.75, up ? 4.5 : 0.0, 2.5, 7.5});
  });
}

// The joint-purchase launch page's avatar: a head and shoulders in a warm disc.
gfx::Image launchAvatar() {
  return drawn({40, 40}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(240, 196, 140));
    ctx.fillEllipseInRect({0, 0, 40, 40});
    ctx.setFillColor(Color::white());
    ctx.fillEllipseInRect({13, 8, 14, 14});
    // The radius is half the height, so the shoulders have fully round ends. They span 8 to 32 and
    // share the centre line of the head at 20.
    ctx.fillPath(gfx::Path::roundedRect({8, 24, 24, 12}, 6));
  });
}

// The commission buttons' panel: a light rounded card with a thin warm edge.
gfx::Image commissionPanel() {
  return drawn({60, 40}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(255, 244, 226));
    // The fill and the edge use the same rectangle, so the line covers the border of the fill. The
    // inset of 0.5 keeps its outer half inside the picture.
    ctx.fillPath(gfx::Path::roundedRect({0.5, 0.5, 59, 39}, 6));
    ctx.setStrokeColor(Color::fromRGB(224, 187, 137));
    ctx.setLineWidth(1);
    ctx.beginPath();
    ctx.addPath(gfx::Path::roundedRect({0.5, 0.5, 59, 39}, 6));
    ctx.strokePath();
  });
}

// The joint-purchase icon of the "more" menu: two figures side by side.
gfx::Image jointPurchase() {
  return drawn({38, 33}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(162, 101, 44));
    // x is the left side of a head 8 wide. The body starts 3 further left and is 14 wide, so both
    // are centred on x + 4. The bodies span 6 to 20 and 18 to 32, and their overlap merges in the
    // one colour.
    for (double x : {9.0, 21.0}) {
      ctx.fillEllipseInRect({x, 5, 8, 8});
      ctx.fillPath(gfx::Path::roundedRect({x - 3, 15, 14, 12}, 5));
    }
  });
}

}  // namespace YRKLTArtwork_detail

namespace D = YRKLTArtwork_detail;

// Matching is exact and depends on upper and lower case. The names here are tried before the other
// sets, so they win over an equal name there.
gfx::Image picture(const std::string& name) {
  std::string_view stem = name;
  if (stem.ends_with(".png")) stem.remove_suffix(4);
  if (stem.ends_with("@2x")) stem.remove_suffix(3);
  if (stem == "separator_vertical") return D::line({1, 20}, D::kSeparator);
  if (stem == "separator_horizon") return D::line({20, 1}, D::kSeparator);
  if (stem == "bottom_separator_vertical") return D::line({1, 20}, D::kBottomSeparator);
  if (stem == "bottom_separator_horizon") return D::line({20, 1}, D::kBottomSeparator);
  if (stem == "navigationBarBack") return D::back();
  if (stem == "titleMenubg") return D::titleMenu();
  if (stem == "DigitalBet_more") return D::moreDots();
  if (stem == "titlebarBg") return D::titleBar();
  if (stem == "DigitalBet_introducedN") return D::introduction();
  if (stem == "button_BG") return D::buttonBackground();
  if (stem == "yhhead") return D::launchAvatar();
  if (stem == "yjbg") return D::commissionPanel();
  if (stem == "announceMent_down_arrow") return D::downArrow();
  if (stem == "announceMent_up_arrow") return D::upArrow();
  if (stem == "headerTitleBg") return D::headerStrip();
  if (stem == "headerTitleSelected") return D::headerSelected();
  // The left and right arrows share size, colour and line width, so they are exact mirror images.
  if (stem == "headerLeftArrow") return D::chevron(true, {9, 12}, gfx::Color::white(), 1.5);
  if (stem == "headerRightArrow") return D::chevron(false, {9, 12}, gfx::Color::white(), 1.5);
  if (stem == "arrow") return D::chevron(false, {10, 15}, gfx::Color::fromRGB(190, 190, 190), 1.5);
  if (stem == "browser_back") return D::browserArrow(true);
  if (stem == "browser_go") return D::browserArrow(false);
  if (stem == "requestFail") return D::requestFail();
  if (stem == "refresh_up") return D::refreshArrow(true);
  if (stem == "refresh_down") return D::refreshArrow(false);
  if (stem == "closeAd") return D::closeCross();
  if (stem == "time_shaft_1") return D::axisDot();
  // A plain filled bar again, here 2.5 wide, so it serves as a thicker line.
  if (stem == "time_shaft_2") return D::line({2.5, 10}, D::kAxisLine);
  if (stem == "date_red") return D::badge({36, 15}, D::kAxisRed);
  if (stem == "date_light") return D::badge({26, 11}, gfx::Color::fromRGB(236, 226, 210));
  if (stem == "normal_separateline_hor") return D::line({20, 1}, gfx::Color::fromRGB(232, 220, 200));
  if (stem == "lotteryStype") return D::styleCard();
  if (stem == "lotteryStyleLine") return D::line({20, 2}, gfx::Color::fromRGB(232, 220, 200));
  if (stem == "2LotteryIcon") return D::doubleColourBall();
  if (stem == "205LotteryIcon") return D::quick3();
  if (stem == "popMenuSelected") return D::quick3Marker();
  if (stem == "popMenuSepLine") return D::line({20, 2}, gfx::Color::fromRGB(84, 64, 44));
  if (stem == "quick3MenuBG") return D::quick3MenuPanel();
  if (stem == "quick3History") return D::quick3HistoryIcon();
  if (stem == "quick3Introduction") return D::quick3IntroductionIcon();
  if (stem == "quick3MenuSep") return D::line({1, 20}, gfx::Color::fromRGB(162, 101, 44));
  if (stem == "titleArrowDown") return D::quick3TitleArrow();
  if (stem == "grayArrowDown") return D::triangleDown({10, 5}, gfx::Color::fromRGB(150, 150, 150));
  // Unlike the grey arrows for down and up, which are filled triangles, this one is an open angle.
  if (stem == "grayArrowRight") return D::chevron(false, {11, 13}, gfx::Color::fromRGB(170, 170, 170), 1.5);
  if (stem == "uparrow") return D::trendArrow(true, gfx::Color::fromRGB(215, 10, 0));
  if (stem == "downarrow") return D::trendArrow(false, gfx::Color::fromRGB(60, 80, 160));
  if (stem == "grayArrowUp") return D::triangleUp({10, 5}, gfx::Color::fromRGB(150, 150, 150));
  if (stem == "YellowArrowDown") return D::triangleDown({12, 7}, gfx::Color::fromRGB(255, 205, 60));
  if (stem == "DigitalBet_chippedN") return D::jointPurchase();
  // The sets are asked in turn and the first image that is not null is returned, so their order
  // decides when two of them know the same name. A new set has to return a null image for names it
  // does not know, or it would hide those after it.
  if (gfx::Image hall = hallPicture(stem); !hall.isNull()) return hall;
  if (gfx::Image poker3 = poker3Picture(stem); !poker3.isNull()) return poker3;
  if (gfx::Image sports = sportsPicture(stem); !sports.isNull()) return sports;
  if (gfx::Image plan = planPicture(stem); !plan.isNull()) return plan;
  if (gfx::Image result = resultPicture(stem); !result.isNull()) return result;
  if (gfx::Image live = gameLivePicture(stem); !live.isNull()) return live;
  if (gfx::Image star = starPicture(stem); !star.isNull()) return star;
  // The length is tested first, which makes the look at position 4 valid. "dice3" gives '3' - '0'
  // = 3, while "dice7" and "dice10" fall through to the empty image. die therefore only ever gets
  // 1 to 6 from here.
  if (stem.size() == 5 && stem.starts_with("dice") && stem[4] >= '1' && stem[4] <= '6') return D::die(stem[4] - '0');
  return {};
}

}  // namespace yrk::YRKLTArtwork
