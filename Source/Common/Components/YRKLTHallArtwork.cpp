// The buy hall's pictures and the lottery tab bar's icons, drawn at scale 2.
#include <functional>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Path.h"
#include "Graphics/TextLayout.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTHallArtwork_detail {

using gfx::Color;

// The award badge and a selected tab icon share this red; the grey is for tabs that are not
// selected.
constexpr Color kRed = Color::fromRGB(228, 57, 60);
constexpr Color kGrey = Color::fromRGB(150, 150, 150);

// The text alignment centres across the box, while the measured height centres it vertically.
// Nothing shrinks the text: if it is taller than the box, the offset turns negative and it
// overhangs equally above and below.
void centredText(gfx::Context& ctx, const std::string& text, const gfx::Rect& box, double size, Color color) {
  const gfx::Font font = gfx::Font::boldSystemFont(size);
  const gfx::Size measured = gfx::measureText(text, font);
  gfx::drawText(ctx, text, {box.minX(), box.minY() + (box.height() - measured.height) / 2, box.width(), measured.height},
                font, color, gfx::TextAlignment::Center);
}

// A game's round icon: its colour and a short mark.
gfx::Image gameIcon(Color color, const std::string& mark) {
  return drawn({50, 50}, [color, mark](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.fillEllipseInRect({2, 2, 46, 46});
    ctx.setStrokeColor(Color::fromRGB(255, 255, 255, 0.55));
    ctx.setLineWidth(1.5);
    ctx.strokeEllipseInRect({6, 6, 38, 38});
    // size() counts bytes, not characters, and a Chinese character takes three in UTF-8. So "3D"
    // (2) and "任9" (4) are set at 16, while "14场" (5) and "七乐" (6) drop to 13.
    centredText(ctx, mark, {4, 4, 42, 42}, mark.size() > 4 ? 13 : 16, Color::white());
  });
}

// A badge: a rounded tag of a colour with a white word.
gfx::Image badge(gfx::Size size, Color color, const std::string& word) {
  return drawn(size, [size, color, word](gfx::Context& ctx) {
    ctx.setFillColor(color);
    // A radius of half the height makes both ends full semicircles, whatever the width.
    ctx.fillPath(gfx::Path::roundedRect({0, 0, size.width, size.height}, size.height / 2));
    // The type follows the tag's height: 18 points high gives a size of about 11.2, and 14 gives
    // about 8.7.
    centredText(ctx, word, {0, 0, size.width, size.height}, size.height * 0.62, Color::white());
  });
}

// The sales-stopped stamp: a tilted red ring with "停售".
gfx::Image stopSell() {
  return drawn({56, 56}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(200, 60, 60, 0.85));
    ctx.setLineWidth(2.5);
    ctx.strokeEllipseInRect({3, 3, 50, 50});
    ctx.setLineWidth(1);
    ctx.strokeEllipseInRect({8, 8, 40, 40});
    centredText(ctx, "停售", {6, 6, 44, 44}, 16, Color::fromRGB(200, 60, 60, 0.9));
  });
}

gfx::Image backToStock() {
  return drawn({80, 25}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(1);
    ctx.strokePath(gfx::Path::roundedRect({0.5, 0.5, 79, 24}, 5));
    ctx.setLineWidth(1.8);
    ctx.beginPath();
    ctx.moveTo(13, 7);
    ctx.lineTo(8, 12.5);
    ctx.lineTo(13, 18);
    ctx.strokePath();
    const gfx::Font font = gfx::Font::systemFont(13);
    const gfx::Size m = gfx::measureText("返回股票", font);
    // The label's box starts at 18, clear of the arrow that ends at 13, and runs to 76, inside the
    // frame's right edge.
    gfx::drawText(ctx, "返回股票", {18, (25 - m.height) / 2, 58, m.height}, font, Color::white(), gfx::TextAlignment::Center);
  });
}

// The tab icons, 25 x 25: a house, two people, a trophy.
gfx::Image toolBarIcon(const std::string& kind, Color color) {
  // Any kind other than the two tested by name gets the trophy, so the caller has to filter names
  // first.
  return drawn({25, 25}, [kind, color](gfx::Context& ctx) {
    ctx.setStrokeColor(color);
    ctx.setFillColor(color);
    ctx.setLineWidth(1.8);
    if (kind == "Home") {
      ctx.beginPath();
      ctx.moveTo(3, 12);
      ctx.lineTo(12.5, 3.5);
      ctx.lineTo(22, 12);
      ctx.strokePath();
      ctx.strokeRect({6.5, 11, 12, 11});
      ctx.fillRect({10.5, 15, 4, 7});
    } else if (kind == "BuyTogether") {
      ctx.strokeEllipseInRect({4, 4, 7, 7});
      ctx.strokeEllipseInRect({14, 4, 7, 7});
      ctx.strokePath(gfx::Path::roundedRect({2, 14, 10, 8}, 3));
      ctx.strokePath(gfx::Path::roundedRect({13, 14, 10, 8}, 3));
    } else {
      ctx.beginPath();
      ctx.moveTo(7, 3.5);
      ctx.lineTo(18, 3.5);
      ctx.lineTo(17, 11);
      ctx.addArcToPoint({12.5, 15}, {8, 11}, 5);
      // The arc rounds the cup's base with (12.5, 15) as its corner; this line carries the outline
      // on to the left rim, which the arc need not reach.
      ctx.lineTo(8, 11);
      ctx.closePath();
      ctx.strokePath();
      ctx.fillRect({11.5, 14, 2, 5});
      ctx.fillRect({7.5, 19.5, 10, 2.5});
    }
  });
}

// The drop-down menus: a dark arrow and a dark rounded frame (stretched by the menus).
gfx::Image popupArrow() {
  return drawn({18, 9}, [](gfx::Context& ctx) {
    // The same colour and opacity as the popup frame, so the arrow and the body match where they
    // meet. The base lies on the bottom edge of the picture for the same reason.
    ctx.setFillColor(Color::fromRGB(40, 40, 40, 0.92));
    ctx.beginPath();
    ctx.moveTo(0, 9);
    ctx.lineTo(9, 0);
    ctx.lineTo(18, 9);
    ctx.closePath();
    ctx.fillPath();
  });
}

// The radius should stay under half the shorter side to leave a straight middle for stretching: a
// 20-point width with radius 6 leaves 8 points.
gfx::Image popupFrame(gfx::Size size, double radius) {
  return drawn(size, [size, radius](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(40, 40, 40, 0.92));
    ctx.fillPath(gfx::Path::roundedRect({0, 0, size.width, size.height}, radius));
  });
}

// The issue list's ground: the dark popup's edge around a white middle, where its black rows sit.
gfx::Image framedPopup(gfx::Size size, double radius) {
  return drawn(size, [size, radius](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(40, 40, 40, 0.92));
    ctx.fillPath(gfx::Path::roundedRect({0, 0, size.width, size.height}, radius));
    ctx.setFillColor(Color::white());
    // Leaves a dark edge of 2 points at the sides, 5 above and 3 below: at a height of 122 the
    // white runs from 5 to 119. Its square corners still lie within the ground's rounded ones at
    // radius 6.
    ctx.fillRect({2, 5, size.width - 4, size.height - 8});
  });
}

// The play-type bars of Quick3 (green felt) and Poker3 (blue): background, splits and arrows.
gfx::Image barBackground(Color top, Color bottom) {
  return drawn({80, 30}, [top, bottom](gfx::Context& ctx) {
    ctx.setFillColor(bottom);
    // The lower colour fills the whole bar and the upper one then covers the top half, so no gap
    // can show at the join.
    ctx.fillRect({0, 0, 80, 30});
    ctx.setFillColor(top);
    ctx.fillRect({0, 0, 80, 15});
  });
}

gfx::Image barSplit(Color color) {
  return drawn({1, 20}, [color](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.fillRect({0, 0, 1, 20});
  });
}

// `left` only swaps the x values 4 and 8: the tip is at 4 for a left arrow and at 8 for a right
// one, at half the height either way.
gfx::Image barArrow(Color color, bool left) {
  return drawn({12, 15}, [color, left](gfx::Context& ctx) {
    ctx.setStrokeColor(color);
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(left ? 8 : 4, 3);
    ctx.lineTo(left ? 4 : 8, 7.5);
    ctx.lineTo(left ? 8 : 4, 12);
    ctx.strokePath();
  });
}

// One row of the icon table. The id is the number that precedes "LotteryIcon" in a stem, and the
// mark points to a string literal, so it needs no owner.
struct GameMark {
  int id;
  Color color;
  const char* mark;
};

// Ids have to stay unique, because the lookup returns the first match and a repeated id further
// down would never be reached. Ids 111 to 115 share one look on purpose of the table: each needs
// its own row to be found.
constexpr GameMark kGames[] = {
    {1, Color::fromRGB(233, 98, 58), "3D"},        {3, Color::fromRGB(130, 84, 196), "七乐"},
    {4, Color::fromRGB(214, 46, 72), "大乐"},       {5, Color::fromRGB(58, 132, 214), "P3"},
    {6, Color::fromRGB(40, 150, 170), "P5"},        {7, Color::fromRGB(226, 152, 40), "七星"},
    {101, Color::fromRGB(46, 140, 70), "14场"},     {102, Color::fromRGB(70, 160, 60), "任9"},
    {111, Color::fromRGB(0, 120, 180), "单场"},     {112, Color::fromRGB(0, 120, 180), "单场"},
    {113, Color::fromRGB(0, 120, 180), "单场"},     {114, Color::fromRGB(0, 120, 180), "单场"},
    {115, Color::fromRGB(0, 120, 180), "单场"},     {121, Color::fromRGB(20, 150, 90), "竞足"},
    {132, Color::fromRGB(230, 120, 30), "竞篮"},    {204, Color::fromRGB(190, 60, 150), "11选5"},
    {207, Color::fromRGB(60, 90, 200), "扑克"},
};

// The about page's logo: a red rounded square with "彩" and a clear band below it (the version
// line sits over the band).
gfx::Image aboutLogo() {
  return drawn({120, 110}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(214, 38, 38));
    // The square is centred across the picture (28 + 64 + 28 = 120) and ends at 70, which leaves
    // the lowest 40 points clear.
    ctx.fillPath(gfx::Path::roundedRect({28, 6, 64, 64}, 14));
    centredText(ctx, "彩", {28, 6, 64, 64}, 34, Color::white());
  });
}

// The about page's link card, at the table's size: white with a light brown edge, corners
// rounded.
gfx::Image aboutBorder() {
  return drawn({300, 200}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::white());
    ctx.fillPath(gfx::Path::roundedRect({0.5, 0.5, 299, 199}, 6));
    ctx.setStrokeColor(Color::fromRGB(226, 210, 190));
    ctx.setLineWidth(1);
    // Strokes the same path that was filled, so the edge follows the white exactly; the half-point
    // inset keeps the line inside the picture.
    ctx.strokePath(gfx::Path::roundedRect({0.5, 0.5, 299, 199}, 6));
  });
}

}  // namespace YRKLTHallArtwork_detail

// Tries the game icon suffix first, then the fixed names, then the tab prefix, and gives an empty
// image when none fits.
gfx::Image hallPicture(std::string_view stem) {
  namespace d = YRKLTHallArtwork_detail;
  constexpr std::string_view kIcon = "LotteryIcon";
  if (stem.ends_with(kIcon)) {
    // The number is compared as text, so nothing has to be parsed: "204LotteryIcon" leaves "204"
    // and finds the "11选5" row. Leading zeros or a missing number match no row. A stem with this
    // suffix is settled here and never reaches the names below.
    const std::string number(stem.substr(0, stem.size() - kIcon.size()));
    for (const auto& g : d::kGames)
      if (number == std::to_string(g.id)) return d::gameIcon(g.color, g.mark);
    return {};
  }
  // Goes through the general lookup by full file name, extension included, as the table above has
  // no row 205.
  if (stem == "quick3Icon") return picture("205LotteryIcon.png");
  if (stem == "aboutLogo") return d::aboutLogo();
  if (stem == "about_border") return d::aboutBorder();
  if (stem == "plus_award") return d::badge({52, 18}, d::kRed, "加奖");
  if (stem == "new_lottery") return d::badge({26, 14}, gfx::Color::fromRGB(255, 140, 0), "新");
  if (stem == "tonight_kj") return d::badge({52, 18}, gfx::Color::fromRGB(240, 130, 30), "今晚开奖");
  if (stem == "dggdIcon") return d::badge({36, 18}, gfx::Color::fromRGB(40, 120, 220), "单关");
  if (stem == "stop_sell") return d::stopSell();
  if (stem == "go_back_to_stock") return d::backToStock();
  if (stem == "TogetherToBuy_popuparrow") return d::popupArrow();
  if (stem == "TogetherToBuy_popup") return d::popupFrame({20, 20}, 4);
  if (stem == "titleDownPull") return d::popupFrame({20, 122}, 6);
  if (stem == "titlePopView_BG") return d::framedPopup({20, 122}, 6);
  const gfx::Color felt = gfx::Color::fromRGB(30, 110, 70), feltDark = gfx::Color::fromRGB(20, 90, 55);
  const gfx::Color blue = gfx::Color::fromRGB(40, 70, 130), blueDark = gfx::Color::fromRGB(30, 55, 110);
  if (stem == "gameTypeBG") return d::barBackground(felt, feltDark);
  if (stem == "gameTypeSep") return d::barSplit(gfx::Color::fromRGB(226, 198, 55, 0.5));
  // Both spellings are lookup keys as they stand; the second comparison then picks the direction.
  if (stem == "gameTypeLeftArrow" || stem == "gameTypeRigntArrow")
    return d::barArrow(gfx::Color::fromRGB(226, 198, 55), stem == "gameTypeLeftArrow");
  if (stem == "poker3SegmentBG") return d::barBackground(blue, blueDark);
  if (stem == "poker3SegmentSplit") return d::barSplit(gfx::Color::fromRGB(255, 236, 35, 0.5));
  if (stem == "poker3LeftArrow" || stem == "poker3RightArrow")
    return d::barArrow(gfx::Color::fromRGB(255, 236, 35), stem == "poker3LeftArrow");
  constexpr std::string_view kTool = "toolBar_";
  if (stem.starts_with(kTool)) {
    std::string kind(stem.substr(kTool.size()));
    const bool selected = kind.ends_with("Selected");
    // Drops the 8 letters of "Selected"; the suffix test has shown that they are there.
    // "toolBar_HomeSelected" becomes "Home" and is drawn in red.
    if (selected) kind.resize(kind.size() - 8);
    // This check keeps unknown names from being drawn as a trophy; they fall through to the empty
    // image.
    if (kind == "Home" || kind == "BuyTogether" || kind == "LotteryResult")
      return d::toolBarIcon(kind, selected ? d::kRed : d::kGrey);
  }
  return {};
}

}  // namespace yrk::YRKLTArtwork
