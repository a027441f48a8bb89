// The joint-purchase hall's pictures, drawn: the rows' game badge, the open and close arrows, the
// organiser mark, the amount field's ground, the buy buttons' grounds and the record icons
// (crown, sun, moon, star; gold for the own record, grey for the saved one); and the plan's base
// row: the amounts' ground, the dashed and sawtooth rules, the buyers' mark and the win stamps;
// and the face beside the message of a plan whose numbers are not shown.
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "Graphics/TextLayout.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTPlanArtwork_detail {

using gfx::Color;

gfx::Image button(gfx::Size size, Color fill, std::optional<Color> border, double radius) {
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

// A chevron pointing down (open) or up (close), 12 x 7.
gfx::Image chevron(bool down) {
  return drawn({12, 7}, [down](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(170, 170, 170));
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    ctx.moveTo({1, down ? 1.0 : 6.0});
    ctx.lineTo({6, down ? 6.0 : 1.0});
    ctx.lineTo({11, down ? 1.0 : 6.0});
    ctx.strokePath();
  });
}

// The chase issue's pop-up: a white bubble, 40 x 30, its arrow (10 high) near the left at the
// top or at the bottom, so that it stretches right of the arrow and between the arrow's band and
// the other edge.
gfx::Image popupBubble(bool up) {
  return drawn({40, 30}, [up](gfx::Context& ctx) {
    const double top = up ? 10 : 0.5, bottom = up ? 29.5 : 20;
    ctx.setFillColor(Color::white());
    ctx.setStrokeColor(Color::fromRGB(213, 171, 106));
    ctx.setLineWidth(1);
    ctx.beginPath();
    ctx.addRoundedRect({0.5, top, 39, bottom - top}, 3);
    ctx.fillPath();
    ctx.beginPath();
    ctx.addRoundedRect({0.5, top, 39, bottom - top}, 3);
    ctx.strokePath();
    ctx.beginPath();
    if (up) {
      ctx.moveTo({12, 10.5});
      ctx.lineTo({18, 1});
      ctx.lineTo({24, 10.5});
    } else {
      ctx.moveTo({12, 19.5});
      ctx.lineTo({18, 29});
      ctx.lineTo({24, 19.5});
    }
    ctx.closePath();
    ctx.fillPath();
    ctx.beginPath();
    if (up) {
      ctx.moveTo({12, 10});
      ctx.lineTo({18, 1});
      ctx.lineTo({24, 10});
    } else {
      ctx.moveTo({12, 20});
      ctx.lineTo({18, 29});
      ctx.lineTo({24, 20});
    }
    ctx.strokePath();
  });
}

// A person's head and shoulders, 18 x 17.
gfx::Image organiser() {
  return drawn({18, 17}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(233, 89, 89));
    ctx.fillEllipseInRect({5.5, 1, 7, 7});
    ctx.beginPath();
    ctx.addRoundedRect({2, 9.5, 14, 7}, 3.5);
    ctx.fillPath();
  });
}

// A rising line over three bars, 20 x 20 (the more menu's "历史走势").
gfx::Image trend() {
  return drawn({20, 20}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(170, 170, 170));
    ctx.fillRect({3, 12, 3, 6});
    ctx.fillRect({9, 9, 3, 9});
    ctx.fillRect({15, 5, 3, 13});
    ctx.setStrokeColor(Color::fromRGB(233, 89, 89));
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    ctx.moveTo({2, 10});
    ctx.lineTo({8, 6});
    ctx.lineTo({12, 8});
    ctx.lineTo({18, 2});
    ctx.strokePath();
  });
}

// A magnifier on a red round ground, 35 x 35 (the plan search's button).
gfx::Image magnifier() {
  return drawn({35, 35}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(233, 68, 60));
    ctx.beginPath();
    ctx.addRoundedRect({1, 1, 33, 33}, 4);
    ctx.fillPath();
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2.5);
    ctx.strokeEllipseInRect({9, 8, 13, 13});
    ctx.beginPath();
    ctx.moveTo({20, 19.5});
    ctx.lineTo({26, 26});
    ctx.strokePath();
  });
}

// A dashed rule across a row (400 x 1: dashes of 4 with gaps of 4).
gfx::Image dashes() {
  return drawn({400, 1}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(200, 170, 120));
    for (double x = 0; x < 400; x += 8) ctx.fillRect({x, 0, 4, 1});
  });
}

// The sawtooth edge under a plan's base row, one tooth (12 x 17) on the page's warm ground.
gfx::Image serration() {
  return drawn({12, 17}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::white());
    ctx.beginPath();
    ctx.moveTo({0, 0});
    ctx.lineTo({12, 0});
    ctx.lineTo({12, 11});
    ctx.lineTo({6, 17});
    ctx.lineTo({0, 11});
    ctx.closePath();
    ctx.fillPath();
  });
}

// A small person (9 x 9).
gfx::Image people() {
  return drawn({9, 9}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(150, 150, 150));
    ctx.fillEllipseInRect({2.5, 0, 4, 4});
    ctx.beginPath();
    ctx.addRoundedRect({0.5, 4.5, 8, 4.5}, 2);
    ctx.fillPath();
  });
}

// A sorry face (24 x 29) in the message's warm brown: round head, two eyes, a downturned mouth.
gfx::Image emoticon() {
  return drawn({24, 29}, [](gfx::Context& ctx) {
    const Color brown = Color::fromRGB(180, 137, 69);
    ctx.setFillColor(Color::fromRGB(255, 214, 120));
    ctx.fillEllipseInRect({1, 3.5, 22, 22});
    ctx.setStrokeColor(brown);
    ctx.setLineWidth(1.5);
    ctx.strokeEllipseInRect({1, 3.5, 22, 22});
    ctx.setFillColor(brown);
    ctx.fillEllipseInRect({7, 10, 3, 3.5});
    ctx.fillEllipseInRect({14, 10, 3, 3.5});
    ctx.beginPath();
    ctx.moveTo({7.5, 20});
    ctx.addQuadCurve({12, 16}, {16.5, 20});
    ctx.strokePath();
  });
}

// The win stamp (48 x 28): a double rounded border round "中奖", tilted as a stamp is.
gfx::Image stamp(Color colour) {
  return drawn({48, 28}, [colour](gfx::Context& ctx) {
    ctx.setStrokeColor(colour);
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    ctx.addRoundedRect({2, 2, 44, 24}, 5);
    ctx.strokePath();
    ctx.setLineWidth(0.75);
    ctx.beginPath();
    ctx.addRoundedRect({4.5, 4.5, 39, 19}, 3);
    ctx.strokePath();
    gfx::drawText(ctx, "中奖", gfx::Rect{4, 5, 40, 18}, gfx::Font::boldSystemFont(13), colour, gfx::TextAlignment::Center);
  });
}

// A record icon, 17 x 14: the mark in the upper left, room for its count at the lower right.
gfx::Image recordIcon(std::string_view kind, bool own) {
  const Color fill = own ? Color::fromRGB(255, 170, 20) : Color::fromRGB(185, 185, 185);
  const Color edge = own ? Color::fromRGB(225, 120, 0) : Color::fromRGB(150, 150, 150);
  return drawn({17, 14}, [kind, fill, edge](gfx::Context& ctx) {
    ctx.setFillColor(fill);
    ctx.setStrokeColor(edge);
    ctx.setLineWidth(0.8);
    ctx.beginPath();
    if (kind == "crown") {
      ctx.moveTo({1, 10});
      ctx.lineTo({1.5, 3});
      ctx.lineTo({4.5, 6});
      ctx.lineTo({6.5, 1.5});
      ctx.lineTo({8.5, 6});
      ctx.lineTo({11.5, 3});
      ctx.lineTo({12, 10});
      ctx.closePath();
      ctx.drawPath(gfx::PathDrawingMode::FillStroke);
    } else if (kind == "sun") {
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        ctx.moveTo({6.5 + 4.2 * std::cos(a), 6 + 4.2 * std::sin(a)});
        ctx.lineTo({6.5 + 5.8 * std::cos(a), 6 + 5.8 * std::sin(a)});
      }
      ctx.strokePath();
      ctx.beginPath();
      ctx.addEllipseInRect({3.5, 3, 6, 6});
      ctx.drawPath(gfx::PathDrawingMode::FillStroke);
    } else if (kind == "moon") {
      ctx.addArc({6.5, 6}, 5, 0.35 * M_PI, 1.65 * M_PI, false);
      ctx.addArc({8.8, 6}, 3.8, 1.75 * M_PI, 0.25 * M_PI, true);
      ctx.closePath();
      ctx.drawPath(gfx::PathDrawingMode::FillStroke);
    } else {
      for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? 5.8 : 2.4;
        const gfx::Point p{6.5 + r * std::cos(a), 6.5 + r * std::sin(a)};
        if (i == 0) ctx.moveTo(p); else ctx.lineTo(p);
      }
      ctx.closePath();
      ctx.drawPath(gfx::PathDrawingMode::FillStroke);
    }
  });
}

}  // namespace YRKLTPlanArtwork_detail

gfx::Image planPicture(std::string_view stem) {
  namespace D = YRKLTPlanArtwork_detail;
  using gfx::Color;
  for (std::string_view kind : {"crown", "sun", "moon", "star"}) {
    if (stem.size() == kind.size() + 7 && stem.starts_with("level_") && stem.substr(6, kind.size()) == kind &&
        (stem.back() == 'A' || stem.back() == 'B'))
      return D::recordIcon(kind, stem.back() == 'A');
  }
  if (stem == "TogetherToBuy_classification") return D::button({40, 18}, Color::fromRGB(233, 89, 89), std::nullopt, 9);
  if (stem == "TogetherToBuy_openarrow") return D::chevron(true);
  if (stem == "TogetherToBuy_closearrow") return D::chevron(false);
  if (stem == "DigitalBet_historicaltrendN") return D::trend();
  if (stem == "searchButton") return D::magnifier();
  if (stem == "inputBox") return D::button({24, 35}, Color::white(), Color::fromRGB(213, 171, 106), 4);
  if (stem == "TogetherToBuy_avatars") return D::organiser();
  if (stem == "TogetherToBuy_input") return D::button({40, 34}, Color::white(), Color::fromRGB(207, 207, 207), 3);
  if (stem == "TogetherToBuy_halfpackN" || stem == "TogetherToBuy_turnkeyN")
    return D::button({20, 34}, Color::fromRGB(255, 214, 64), Color::fromRGB(230, 180, 40), 3);
  if (stem == "TogetherToBuy_halfpackH") return D::button({20, 34}, Color::fromRGB(235, 186, 40), std::nullopt, 3);
  if (stem == "TogetherToBuy_paymentN") return D::button({20, 34}, Color::fromRGB(233, 68, 60), std::nullopt, 3);
  if (stem == "TogetherToBuy_paymentH") return D::button({20, 34}, Color::fromRGB(200, 50, 45), std::nullopt, 3);
  if (stem == "solutionAmountBG") return D::button({44, 25}, Color::fromRGB(255, 248, 236), Color::fromRGB(233, 200, 150), 3);
  if (stem == "dashLine") return D::dashes();
  if (stem == "serration_bg") return D::serration();
  if (stem == "people") return D::people();
  if (stem == "emoticon") return D::emoticon();
  if (stem == "chase_popup_arrow_up") return D::popupBubble(true);
  if (stem == "chase_popup_arrow_down") return D::popupBubble(false);
  if (stem == "prize_tamp_red") return D::stamp(Color::fromRGB(220, 40, 5));
  if (stem == "prize_tamp_gray") return D::stamp(Color::fromRGB(160, 160, 160));
  return {};
}

}  // namespace yrk::YRKLTArtwork
