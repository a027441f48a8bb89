// The sports confirmation pages' pictures, drawn: the yellow bar buttons, the pass-mode sheet's
// chosen-button ground and arrow, the agreement tick, the multiple field's ground and the
// disabled button ground; the single-match results' issue line; the title's drop-down arrow.
#include <functional>
#include <optional>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTSportsArtwork_detail {

using gfx::Color;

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

// A chevron pointing down (the foldable headers' indicator).
gfx::Image chevronDown() {
  return drawn({14, 9}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(150, 104, 40));
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(2, 2);
    ctx.lineTo(7, 7);
    ctx.lineTo(12, 2);
    ctx.strokePath();
  });
}

// A band of `top` fading to `bottom` with a line of `line` at its foot.
gfx::Image band(gfx::Size size, Color top, Color bottom, Color line) {
  return drawn(size, [=](gfx::Context& ctx) {
    const double h = size.height;
    for (int i = 0; i < static_cast<int>(h); ++i) {
      const double f = h > 1 ? i / (h - 1) : 0;
      ctx.setFillColor(Color(top.r + (bottom.r - top.r) * f, top.g + (bottom.g - top.g) * f, top.b + (bottom.b - top.b) * f));
      ctx.fillRect({0, static_cast<double>(i), size.width, 1});
    }
    ctx.setFillColor(line);
    ctx.fillRect({0, h - 1, size.width, 1});
  });
}


// The pools filter's pictures: a step button (a ring with a minus or a plus), the fold indicator
// (a triangle pointing right, turned down when a row unfolds), the drawer handle's arrows.
gfx::Image stepButton(bool plus) {
  return drawn({25, 25}, [plus](gfx::Context& ctx) {
    const Color brown = Color::fromRGB(185, 75, 35);
    ctx.setFillColor(Color::white());
    ctx.beginPath();
    ctx.addEllipseInRect({1, 1, 23, 23});
    ctx.fillPath();
    ctx.setStrokeColor(brown);
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    ctx.addEllipseInRect({1, 1, 23, 23});
    ctx.strokePath();
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(7.5, 12.5);
    ctx.lineTo(17.5, 12.5);
    if (plus) {
      ctx.moveTo(12.5, 7.5);
      ctx.lineTo(12.5, 17.5);
    }
    ctx.strokePath();
  });
}

gfx::Image foldIndicator() {
  return drawn({15, 15}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(150, 104, 40));
    ctx.beginPath();
    ctx.moveTo(4, 2);
    ctx.lineTo(12, 7.5);
    ctx.lineTo(4, 13);
    ctx.closePath();
    ctx.fillPath();
  });
}

gfx::Image handleArrow(bool up) {
  return drawn({16, 9}, [up](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(185, 75, 35));
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(2, up ? 7 : 2);
    ctx.lineTo(8, up ? 2 : 7);
    ctx.lineTo(14, up ? 7 : 2);
    ctx.strokePath();
  });
}

// The hot match's mark in the top-left corner of its teams line: a red corner with a white flame.
gfx::Image hotCorner() {
  return drawn({20, 20}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(226, 8, 7));
    ctx.beginPath();
    ctx.moveTo(0, 0);
    ctx.lineTo(20, 0);
    ctx.lineTo(0, 20);
    ctx.closePath();
    ctx.fillPath();
    ctx.setFillColor(Color::white());
    ctx.beginPath();
    ctx.moveTo(6, 2);
    ctx.addCurve({9, 5}, {10, 7}, {9, 9});
    ctx.addCurve({8.5, 11}, {4, 11}, {3.5, 9});
    ctx.addCurve({3, 7}, {4, 5.5}, {5, 4.8});
    ctx.addCurve({5, 6.2}, {5.6, 7}, {6.2, 7.2});
    ctx.addCurve({5.8, 5.4}, {5.6, 3.6}, {6, 2});
    ctx.closePath();
    ctx.fillPath();
  });
}

}  // namespace YRKLTSportsArtwork_detail

gfx::Image sportsPicture(std::string_view stem) {
  namespace D = YRKLTSportsArtwork_detail;
  if (stem == "hot") return D::hotCorner();
  if (stem == "bottom_bg_yellow") return D::rounded({40, 27}, gfx::Color::fromRGB(255, 214, 64), 4);
  if (stem == "bottom_bg_yellow_selected") return D::rounded({40, 27}, gfx::Color::fromRGB(235, 186, 40), 4);
  if (stem == "TogetherToBuy_screening") return D::rounded({20, 66}, gfx::Color::fromRGB(226, 8, 7), 3);
  if (stem == "cathectic_normal") return D::rounded({20, 20}, gfx::Color::fromRGB(90, 90, 90), 3);
  // A chosen option tile: red to its edges (the tile draws its own border).
  if (stem == "cathectic_selected2")
    return drawn({20, 20}, [](gfx::Context& ctx) {
      ctx.setFillColor(gfx::Color::fromRGB(226, 8, 7));
      ctx.fillRect({0, 0, 20, 20});
    });
  if (stem == "DigitalBet_check") return D::tick();
  if (stem == "DigitalBet_input") return D::rounded({20, 25}, gfx::Color::white(), 3, gfx::Color::fromRGB(207, 207, 207));
  if (stem == "passmode_arrow2") return D::arrowDown();
  // The optimisation page's: tick, bars, buttons and the headers' ground and chevron.
  if (stem == "check_select") return D::tick();
  if (stem == "bottom_bg") return D::band({20, 50}, gfx::Color::fromRGB(250, 246, 238), gfx::Color::fromRGB(236, 226, 208), gfx::Color::fromRGB(224, 187, 137));
  if (stem == "buttonbg") return D::rounded({40, 35}, gfx::Color::fromRGB(255, 248, 236), 4, gfx::Color::fromRGB(214, 180, 132));
  if (stem == "filterbtn_normal") return D::rounded({40, 35}, gfx::Color::fromRGB(226, 8, 7), 4);
  if (stem == "filterbtn_selected") return D::rounded({40, 35}, gfx::Color::fromRGB(186, 6, 5), 4);
  if (stem == "cellheaderbg") return D::band({20, 33}, gfx::Color::fromRGB(252, 226, 186), gfx::Color::fromRGB(244, 212, 164), gfx::Color::fromRGB(224, 187, 137));
  if (stem == "expand") return D::chevronDown();
  if (stem == "dan_normal") return D::rounded({20, 20}, gfx::Color::white(), 3, gfx::Color::fromRGB(163, 130, 79));
  if (stem == "dan_selected") return D::rounded({20, 20}, gfx::Color::fromRGB(216, 83, 32), 3);
  if (stem == "collapse") return D::foldIndicator();
  if (stem == "icon_less") return D::stepButton(false);
  if (stem == "icon_more") return D::stepButton(true);
  if (stem == "moreUp") return D::handleArrow(true);
  if (stem == "moreDown") return D::handleArrow(false);
  if (stem == "mainbg") return D::rounded({20, 20}, gfx::Color::fromRGB(242, 236, 224), 0);
  // The match filter's: its sections' card, the controls' ground and its buttons' two states.
  if (stem == "sportslotterycellbg") return D::rounded({20, 20}, gfx::Color::white(), 4, gfx::Color::fromRGB(236, 222, 198));
  if (stem == "filter_control_bg") return D::rounded({20, 30}, gfx::Color::fromRGB(250, 235, 205), 3);
  if (stem == "filter_normal") return D::rounded({20, 35}, gfx::Color::fromRGB(248, 240, 228), 3, gfx::Color::fromRGB(230, 212, 186));
  if (stem == "filter_selected1") return D::rounded({20, 35}, gfx::Color::fromRGB(226, 8, 7), 3);
  // The drop-down arrow beside a title that opens a menu of plays: a white triangle.
  if (stem == "DigitalBet_dropdown") {
    return drawn({10, 5}, [](gfx::Context& ctx) {
      ctx.setFillColor(gfx::Color::white());
      ctx.beginPath();
      ctx.moveTo(0, 0);
      ctx.lineTo(10, 0);
      ctx.lineTo(5, 5);
      ctx.closePath();
      ctx.fillPath();
    });
  }
  // The single-match results' issue line: a pale strip with a warm edge.
  if (stem == "headerBgImage")
    return D::rounded({20, 30}, gfx::Color::fromRGB(255, 243, 222), 3, gfx::Color::fromRGB(240, 206, 160));
  return {};
}

}  // namespace yrk::YRKLTArtwork
