/*
 * Turns a picture name into an image for the message pages. The name loses its scale mark and
 * extension, is matched to a resource folder, and goes with the drawing function to a shared
 * helper that settles between bitmap and drawing. The drawing function is a chain of name
 * comparisons, where a match sets the canvas size and paints on it, with the disc, gear and bell
 * routines shared between names. Names are plain strings in both the chain and the folder table,
 * so a new or renamed picture may need a change in both.
 */
#include "PushCenterArtwork.h"

#include <cmath>
#include <functional>
#include <map>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIImage+Util.h"

namespace yrk::PushCenterArtwork {

namespace PushCenterArtwork_detail {

using gfx::Color;

// Every branch of draw() makes its canvas through here, so a change to the helper or its arguments
// reaches all the drawn pictures at once.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  return UIImage_Util::roundStrokedArtwork(size, draw);
}

// The lambda keeps the pointer to the sign, not a copy of the text, so the text has to outlive the
// drawing. The callers pass string literals, which do.
gfx::Image typeIcon(Color disc, const char* sign) {
  return drawn({35, 35}, [disc, sign](gfx::Context& ctx) {
    ctx.setFillColor(disc);
    // The circle is 34 across and starts at 0.5, which leaves half a point free on each side of
    // the 35-point canvas for its smoothed edge.
    ctx.fillEllipseInRect({0.5, 0.5, 34, 34});
    const gfx::Font font = gfx::Font::boldSystemFont(17);
    const gfx::Size s = gfx::measureText(sign, font);
    // Half of the space left over goes before the sign on both axes: a sign measured 17 by 20
    // starts at (9, 7.5). The extra point of width gives the text slack over its measured size.
    gfx::drawText(ctx, sign, {(35 - s.width) / 2, (35 - s.height) / 2, s.width + 1, s.height}, font, Color::white());
  });
}

// A ring of radius r, a hub of 0.38 r and eight teeth outside the ring. The teeth reach r + 1.4 *
// width from the centre, so the canvas must allow for that: r 6.5 and width 1.6 give 8.74, which
// fits around (11, 11) in 22 points.
void gear(gfx::Context& ctx, gfx::Point c, double r, Color color, double width) {
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  ctx.beginPath();
  ctx.addEllipseInRect({c.x - r, c.y - r, 2 * r, 2 * r});
  ctx.strokePath();
  ctx.beginPath();
  ctx.addEllipseInRect({c.x - r * 0.38, c.y - r * 0.38, r * 0.76, r * 0.76});
  ctx.strokePath();
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees from the positive x axis: i = 0 puts a tooth at (c.x + r, c.y), i = 2 at
    // (c.x, c.y + r).
    const double a = i * M_PI / 4;
    ctx.beginPath();
    ctx.moveTo(c.x + std::cos(a) * r, c.y + std::sin(a) * r);
    ctx.lineTo(c.x + std::cos(a) * (r + width * 1.4), c.y + std::sin(a) * (r + width * 1.4));
    ctx.strokePath();
  }
}

// All points are fractions of r, so the bell follows the rectangle's proportions. For {2, 3, 13,
// 15} the rim lies at y 14.7 and the crown at (8.5, 3.75).
void bell(gfx::Context& ctx, const gfx::Rect& r, Color color, double width) {
  ctx.setStrokeColor(color);
  ctx.setLineWidth(width);
  ctx.beginPath();
  const double cx = r.x() + r.width() / 2;
  ctx.moveTo(r.x(), r.y() + r.height() * 0.78);
  ctx.addCurve({r.x() + r.width() * 0.18, r.y() + r.height() * 0.55}, {r.x() + r.width() * 0.1, r.y()},
               {cx, r.y() + r.height() * 0.05});
  // Mirror image of the curve before it: 0.1 and 0.18 of the width become 0.9 and 0.82. Change the
  // two together or the bell turns lopsided.
  ctx.addCurve({r.x() + r.width() * 0.9, r.y()}, {r.x() + r.width() * 0.82, r.y() + r.height() * 0.55},
               {r.x() + r.width(), r.y() + r.height() * 0.78});
  ctx.closePath();
  ctx.strokePath();
  ctx.beginPath();
  // The clapper is a half circle centred below the rim, at 0.86 of the height against the rim's
  // 0.78.
  ctx.addArc({cx, r.y() + r.height() * 0.86}, r.width() * 0.12, 0, M_PI, false);
  ctx.strokePath();
}

// Expects the bare name, as image() leaves it; "priceicon.png" would match no branch.
gfx::Image draw(const std::string& name) {
  if (name == "priceicon") return typeIcon(Color::fromRGB(255, 146, 43), "警");
  if (name == "stockicon") return typeIcon(Color::fromRGB(231, 76, 60), "股");
  if (name == "commonicon") return typeIcon(Color::fromRGB(52, 131, 235), "公");
  if (name == "lotteryicon") return typeIcon(Color::fromRGB(46, 177, 107), "彩");
  if (name == "settingunclick" || name == "settingclick") {
    const Color color = name == "settingclick" ? Color::fromRGB(190, 190, 190) : Color::white();
    return drawn({22, 22}, [color](gfx::Context& ctx) { gear(ctx, {11, 11}, 6.5, color, 1.6); });
  }
  if (name == "xiaoxiguanli") {
    // The bell comes first so that the gear's lines lie over its lower right corner. Both are only
    // stroked, so the bell's lines still show between the gear's.
    return drawn({22, 22}, [](gfx::Context& ctx) {
      bell(ctx, {2, 3, 13, 15}, Color::white(), 1.5);
      gear(ctx, {16, 15}, 3.2, Color::white(), 1.3);
    });
  }
  if (name == "setting_pricealert") {
    return drawn({30, 30}, [](gfx::Context& ctx) { gear(ctx, {15, 15}, 8, Color::fromRGB(153, 153, 153), 2); });
  }
  if (name == "nomessage") {
    return drawn({200, 150}, [](gfx::Context& ctx) {
      const Color grey = Color::fromRGB(200, 204, 212);
      ctx.setStrokeColor(grey);
      ctx.setLineWidth(3);
      ctx.beginPath();
      ctx.addRoundedRect({60, 36, 80, 56}, 6);
      ctx.strokePath();
      ctx.beginPath();
      ctx.moveTo(62, 40);
      ctx.lineTo(100, 68);
      ctx.lineTo(138, 40);
      ctx.strokePath();
      ctx.beginPath();
      ctx.moveTo(68, 36);
      ctx.lineTo(100, 12);
      ctx.lineTo(132, 36);
      ctx.strokePath();
      const gfx::Font font = gfx::Font::systemFont(15);
      // The caption is measured so that it centres on the 200-point width in whatever system font
      // is present. The envelope's body ends at y 92, which leaves 20 points above the text.
      const gfx::Size s = gfx::measureText("暂无消息", font);
      gfx::drawText(ctx, "暂无消息", {(200 - s.width) / 2, 112, s.width + 1, s.height}, font, Color::fromRGB(160, 164, 172));
    });
  }
  if (name == "notbg") {
    return drawn({75, 86}, [](gfx::Context& ctx) { bell(ctx, {8, 8, 59, 70}, Color::fromRGB(110, 110, 110), 3); });
  }
  if (name == "downWhite") {
    return drawn({12, 8}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::white());
      ctx.setLineWidth(1.6);
      ctx.beginPath();
      ctx.moveTo(1.5, 1.5);
      ctx.lineTo(6, 6);
      ctx.lineTo(10.5, 1.5);
      ctx.strokePath();
    });
  }
  if (name == "messagewhite") {
    return drawn({8, 14}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::white());
      ctx.beginPath();
      ctx.moveTo(8, 4);
      ctx.lineTo(0, 10);
      ctx.lineTo(8, 14);
      ctx.closePath();
      ctx.fillPath();
    });
  }
  if (name == "functionSegmentBG") {
    return drawn({4, 35}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(28, 31, 38));
      ctx.fillRect({0, 0, 4, 35});
    });
  }
  if (name == "selfselected") {
    return drawn({60, 3}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(192, 116, 2));
      ctx.fillRect({0, 0, 60, 3});
    });
  }
  if (name == "btnbreakline") {
    return drawn({1, 20}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(70, 74, 84));
      ctx.fillRect({0, 0, 1, 20});
    });
  }
  return {};
}

// The folder a shipped bitmap of the name would be in.
std::string folderOf(const std::string& name) {
  // Built once, on the first call, and only read afterwards. A name that is not listed belongs to
  // "PushCenter".
  static const std::map<std::string, std::string> folders = {
      {"xiaoxiguanli", "PriceAlert"}, {"setting_pricealert", "PriceAlert"}, {"notbg", "PriceAlert"},
      {"downWhite", "Common"},       {"functionSegmentBG", "Transaction"}, {"selfselected", "Transaction"},
      {"btnbreakline", "Transaction"}};
  auto it = folders.find(name);
  return it == folders.end() ? "PushCenter" : it->second;
}

}  // namespace PushCenterArtwork_detail

gfx::Image image(const std::string& rawName) {
  namespace d = PushCenterArtwork_detail;
  std::string name = rawName;
  if (auto at = name.find('@'); at != std::string::npos) name.resize(at);
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return UIImage_Util::shippedOrDrawnArtwork(d::folderOf(name), name, d::draw);
}

}  // namespace yrk::PushCenterArtwork
