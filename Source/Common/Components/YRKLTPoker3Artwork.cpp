// The Poker3 pictures: the suits, the card strip and the felt of the betting page, drawn at
// scale 2.
#include <functional>
#include <optional>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTPoker3Artwork_detail {

using gfx::Color;

// kDark and kRed colour the suits shown on white; the felt pair and kGold are gradient stops used
// in poker3Picture.
constexpr Color kDark = Color::fromRGB(70, 70, 70);
constexpr Color kRed = Color::fromRGB(169, 39, 37);
constexpr Color kFelt = Color::fromRGB(18, 74, 96);
constexpr Color kFeltDeep = Color::fromRGB(10, 42, 58);
constexpr Color kGold = Color::fromRGB(255, 236, 35);

// Hides the enclosing namespace's function of the same name, so each unqualified call in this
// namespace gets `false` as the third argument. The qualified call is what reaches the outer
// function.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  return YRKLTArtwork::drawn(size, draw, false);
}

// A suit (0 spade, 1 heart, 2 club, 3 diamond) filling `r`.
void suit(gfx::Context& ctx, int index, const gfx::Rect& r, Color color) {
  ctx.setFillColor(color);
  // Positions are fractions of `r`, so a suit scales with its rectangle. The lobes take their
  // height from `w` too, which keeps them round in a rectangle taller than it is wide.
  const double x = r.minX(), y = r.minY(), w = r.width(), h = r.height();
  auto triangle = [&](gfx::Point a, gfx::Point b, gfx::Point c) {
    ctx.beginPath();
    ctx.moveTo(a);
    ctx.lineTo(b);
    ctx.lineTo(c);
    ctx.closePath();
    ctx.fillPath();
  };
  switch (index) {
    case 0:
      // For a rectangle 10 x 15 at (1, 1) the lobes are 5.6 across, from y 5.8 to 11.4, and
      // overlap by 1.2 in the middle. The upper triangle's base lies at 8.5, close to their widest
      // point, so the outline has no step; the stalk starts at 9.25, inside the lobes.
      ctx.fillEllipseInRect({x, y + h * 0.32, w * 0.56, w * 0.56});
      ctx.fillEllipseInRect({x + w * 0.44, y + h * 0.32, w * 0.56, w * 0.56});
      triangle({x + w * 0.5, y}, {x + w * 0.03, y + h * 0.5}, {x + w * 0.97, y + h * 0.5});
      triangle({x + w * 0.5, y + h * 0.55}, {x + w * 0.25, y + h}, {x + w * 0.75, y + h});
      break;
    case 1:
      ctx.fillEllipseInRect({x, y + h * 0.1, w * 0.56, w * 0.56});
      ctx.fillEllipseInRect({x + w * 0.44, y + h * 0.1, w * 0.56, w * 0.56});
      triangle({x + w * 0.03, y + h * 0.42}, {x + w * 0.97, y + h * 0.42}, {x + w * 0.5, y + h * 0.92});
      break;
    case 2:
      // The two lower lobes stay 0.04 of the width apart; the stem begins at 0.4 of the height,
      // between them, and joins the three lobes.
      ctx.fillEllipseInRect({x + w * 0.26, y, w * 0.48, w * 0.48});
      ctx.fillEllipseInRect({x, y + h * 0.3, w * 0.48, w * 0.48});
      ctx.fillEllipseInRect({x + w * 0.52, y + h * 0.3, w * 0.48, w * 0.48});
      triangle({x + w * 0.5, y + h * 0.4}, {x + w * 0.25, y + h}, {x + w * 0.75, y + h});
      break;
    case 3: {
      ctx.beginPath();
      ctx.moveTo(x + w * 0.5, y);
      ctx.lineTo(x + w, y + h * 0.5);
      ctx.lineTo(x + w * 0.5, y + h);
      ctx.lineTo(x, y + h * 0.5);
      ctx.closePath();
      ctx.fillPath();
      break;
    }
    // Any other index paints nothing and leaves the picture transparent.
    default: break;
  }
}

// Hearts (1) and diamonds (3) are red; any other index gives the dark colour.
Color suitColor(int index) { return index == 1 || index == 3 ? kRed : kDark; }

gfx::Image suitPicture(int index, gfx::Size size, bool onWhite) {
  return drawn(size, [=](gfx::Context& ctx) {
    // On the dark felt the black suits are drawn light.
    const Color c = onWhite ? suitColor(index) : (index == 1 || index == 3 ? Color::fromRGB(236, 88, 80) : Color::fromRGB(236, 236, 236));
    // One point is left free on each side: a 12 x 17 picture gives the suit a 10 x 15 rectangle.
    suit(ctx, index, {1, 1, size.width - 2, size.height - 2}, c);
  });
}

// Fills the picture with a gradient from `top` to `bottom`. A radius of 0 covers the full bounds,
// so that a page ground has no clear fringe; a radius above 0 insets the shape by half a point to
// make room for a border. A border should therefore come with a radius.
gfx::Image vertical(gfx::Size size, Color top, Color bottom, double radius = 0, std::optional<Color> border = std::nullopt) {
  return drawn(size, [=](gfx::Context& ctx) {
    const gfx::Rect r{0.5, 0.5, size.width - 1, size.height - 1};
    const gfx::Path path = radius > 0 ? gfx::Path::roundedRect(r, radius) : gfx::Path::rect({0, 0, size.width, size.height});
    // The clip shapes the gradient and has to be gone before the border is drawn: half of the
    // stroke's width lies outside the path and would be cut away.
    ctx.save();
    ctx.addPath(path);
    ctx.clip();
    ctx.drawLinearGradient(gfx::Gradient::evenlySpaced({top, bottom}), {0, 0}, {0, size.height});
    ctx.restore();
    if (border) {
      ctx.setStrokeColor(*border);
      ctx.setLineWidth(1);
      ctx.strokePath(path);
    }
  });
}

gfx::Image card(gfx::Size size) {
  return drawn(size, [size](gfx::Context& ctx) {
    // The half-point inset puts the 1-point border exactly within the picture: its outer edge is
    // at 0 and its inner edge at 1.
    const gfx::Path path = gfx::Path::roundedRect({0.5, 0.5, size.width - 1, size.height - 1}, 3);
    ctx.setFillColor(Color::fromRGB(250, 250, 246));
    ctx.fillPath(path);
    ctx.setStrokeColor(Color::fromRGB(190, 190, 180));
    ctx.setLineWidth(1);
    ctx.strokePath(path);
  });
}

// The outline is translucent white, so the gradient shows through it and one border suits buttons
// of any colour.
gfx::Image button(gfx::Size size, Color top, Color bottom) {
  return vertical(size, top, bottom, 6, Color::fromRGB(255, 255, 255, 0.35));
}

// The back arrow and the rules mark of the page's own navigation bar.
gfx::Image barGlyph(bool back) {
  return drawn({45, 35}, [back](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(125, 136, 142));
    ctx.setLineWidth(2.5);
    // Round caps and joins soften the arrow's ends and its tip, which sits at 17.5, half of the
    // picture's height.
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.setLineJoin(gfx::LineJoin::Round);
    ctx.beginPath();
    if (back) {
      ctx.moveTo(24, 9);
      ctx.lineTo(15, 17.5);
      ctx.lineTo(24, 26);
      ctx.strokePath();
      // Leaves before the ring, so that the arrow is all that is drawn.
      return;
    }
    // Ring, stem and dot share the centre line x = 23: 13 + 10, 21.8 + 1.2 and 21.5 + 1.5. The dot
    // ends at 13.5 and the stem starts at 15, which leaves the gap of an "i".
    ctx.strokeEllipseInRect({13, 7, 20, 20});
    ctx.setFillColor(Color::fromRGB(125, 136, 142));
    ctx.fillRect({21.8, 15, 2.4, 8});
    ctx.fillEllipseInRect({21.5, 10.5, 3, 3});
  });
}

}  // namespace YRKLTPoker3Artwork_detail

// Compares the stem exactly, case included, and draws the picture anew on each call; nothing is
// kept here. pokerCard in the result artwork also gets its pips from this function.
gfx::Image poker3Picture(std::string_view stem) {
  namespace d = YRKLTPoker3Artwork_detail;
  using gfx::Color;
  // The order must match the indices of suit() and suitColor(), since the loop's `i` selects the
  // shape and the colour while the word selects the name.
  static const char* const suits[] = {"Spade", "Heart", "Club", "Diamond"};
  for (int i = 0; i < 4; ++i) {
    const std::string s = suits[i];
    // For "Heart", `i` is 1: "poker3Heart" is the dark red heart for white cards,
    // "poker3SameHeart" and "poker3AllHeart" the brighter one for the felt.
    if (stem == "poker3" + s) return d::suitPicture(i, {12, 17}, true);
    if (stem == "poker3Same" + s) return d::suitPicture(i, {20, 24}, false);
    if (stem == "poker3All" + s) return d::suitPicture(i, {18, 20}, false);
  }
  if (stem == "poker3ResultBG") return d::card({35, 24});
  // Both default cards keep the proportion 5 to 7, so the same face fits either size.
  if (stem == "poker3DefaultMiddle") return d::card({30, 42});
  if (stem == "poker3DefaultBig") return d::card({40, 56});
  if (stem == "poker3HistoryItemBG") return d::vertical({183, 25}, Color::fromRGB(246, 244, 236), Color::fromRGB(222, 218, 204), 5);
  if (stem == "poker3DeadLineBG") return d::vertical({64, 25}, Color::fromRGB(120, 30, 28), Color::fromRGB(80, 16, 14), 5);
  // The page and bar grounds leave out the radius and so fill their bounds to the corners.
  if (stem == "poker3MainBG") return d::vertical({320, 420}, d::kFelt, d::kFeltDeep);
  if (stem == "poker3HistoryMainBG") return d::vertical({320, 480}, Color::fromRGB(26, 34, 44), Color::fromRGB(14, 18, 24));
  if (stem == "poker3NavigationBG") return d::vertical({320, 44}, Color::fromRGB(36, 40, 46), Color::fromRGB(18, 20, 24));
  if (stem == "poker3Buttom") return d::vertical({320, 47}, Color::fromRGB(34, 38, 44), Color::fromRGB(16, 18, 22));
  // Each highlighted button starts from its normal state's bottom colour and ends darker, so a
  // press reads as the same button in shade.
  if (stem == "poker3Clear") return d::button({61, 34}, Color::fromRGB(110, 118, 128), Color::fromRGB(70, 76, 86));
  if (stem == "poker3ClearHighLight") return d::button({61, 34}, Color::fromRGB(70, 76, 86), Color::fromRGB(50, 54, 60));
  if (stem == "poker3Bet") return d::button({67, 39}, Color::fromRGB(236, 76, 60), Color::fromRGB(186, 36, 28));
  if (stem == "poker3BetHighLight") return d::button({67, 39}, Color::fromRGB(186, 36, 28), Color::fromRGB(140, 24, 18));
  if (stem == "poker3HistoryResultBtn") return d::vertical({88, 35}, Color::fromRGB(255, 236, 120), Color::fromRGB(226, 188, 40), 8);
  // Wider and taller than its caps (18, 23, 18, 23), so that a stretched caption has a middle.
  if (stem == "poker3GameButtonBG") return d::vertical({48, 38}, Color::fromRGB(8, 40, 56), Color::fromRGB(4, 28, 40), 18, Color::fromRGB(60, 181, 226, 0.6));
  if (stem == "poker3ItemDefault") return d::vertical({50, 14}, d::kGold, Color::fromRGB(210, 170, 20), 7);
  if (stem == "poker3Back") return d::barGlyph(true);
  if (stem == "poker3GameDes") return d::barGlyph(false);
  // An unknown stem gives an empty image, which callers have to test for, as pokerCard does.
  return {};
}

}  // namespace yrk::YRKLTArtwork
