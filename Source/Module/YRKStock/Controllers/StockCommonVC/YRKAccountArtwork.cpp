/*
 * Supplies the pictures of the account and login pages by name, with code that can draw each one
 * from shapes. A request enters through image, which reduces the file name to a bare name and
 * passes it on together with draw as the drawing function. draw picks size and colours by name and
 * leaves the shapes to small helpers, which all paint through drawn. Nothing is stored here
 * between calls.
 */
#include "YRKAccountArtwork.h"

#include <functional>
#include <numbers>

#include "Graphics/Context.h"
#include "UIImage+Util.h"
#include "Graphics/TextLayout.h"

namespace yrk::YRKAccountArtwork {

namespace YRKAccountArtwork_detail {

using gfx::Color;
constexpr double kPi = std::numbers::pi;

// The callback paints in the units of size, with y growing downwards: person puts its head at y 3
// and its body at y 16.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  return UIImage_Util::roundStrokedArtwork(size, draw);
}

gfx::Image button(gfx::Size size, Color fill, double radius = 4) {
  return drawn(size, [=](gfx::Context& ctx) {
    ctx.setFillColor(fill);
    ctx.beginPath();
    ctx.addRoundedRect({0, 0, size.width, size.height}, radius);
    ctx.fillPath();
  });
}

// The product mark: a disc with two rising strokes.
gfx::Image mark(double side) {
  // The shapes are laid out on a 120 grid and scaled by s. For a side of 80, s is 2/3, so the disc
  // starts at 4 and is 72 wide, which leaves the same margin of 4 on the far side.
  return drawn({side, side}, [side](gfx::Context& ctx) {
    const double s = side / 120;
    ctx.setFillColor(Color::fromRGB(25, 117, 204));
    ctx.fillEllipseInRect({6 * s, 6 * s, 108 * s, 108 * s});
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(9 * s);
    ctx.beginPath();
    ctx.moveTo(32 * s, 78 * s);
    ctx.lineTo(52 * s, 56 * s);
    ctx.lineTo(66 * s, 68 * s);
    ctx.lineTo(90 * s, 40 * s);
    ctx.strokePath();
    ctx.setFillColor(Color::fromRGB(255, 87, 0));
    // Painted last so that the dot lies over the upper end of the line.
    ctx.fillEllipseInRect({84 * s, 30 * s, 14 * s, 14 * s});
  });
}

gfx::Image eye(bool open) {
  return drawn({25, 15}, [open](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(150, 150, 150));
    ctx.setFillColor(Color::fromRGB(150, 150, 150));
    ctx.setLineWidth(1.4);
    ctx.beginPath();
    ctx.moveTo(3, 7.5);
    // A quadratic curve gets only halfway to its control point: from 7.5 towards -1.5 the lid
    // peaks at y 3. The lower curve mirrors it down to y 12, so both stay inside the height of 15.
    ctx.addQuadCurve({12.5, -1.5}, {22, 7.5});
    if (open) ctx.addQuadCurve({12.5, 16.5}, {3, 7.5});
    ctx.strokePath();
    if (open) {
      ctx.fillEllipseInRect({9.5, 4.5, 6, 6});
    } else {
      // The shut eye keeps the upper lid and gets a slash in place of the pupil.
      ctx.beginPath();
      ctx.moveTo(4, 12.5);
      ctx.lineTo(21, 2.5);
      ctx.strokePath();
    }
  });
}

gfx::Image box(bool ticked) {
  return drawn({14, 14}, [ticked](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(180, 180, 180));
    ctx.setLineWidth(1);
    ctx.beginPath();
    // The half point inset keeps the 1 point stroke inside the picture: its outer edge runs from 0
    // to 14. On the image border, half of the stroke would be cut off.
    ctx.addRoundedRect({0.5, 0.5, 13, 13}, 2);
    ctx.strokePath();
    if (!ticked) return;
    ctx.setStrokeColor(Color::fromRGB(255, 87, 0));
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.moveTo(3, 7);
    ctx.lineTo(6, 10);
    ctx.lineTo(11, 3.5);
    ctx.strokePath();
  });
}

// Two speech bubbles (WeChat).
void bubbles(gfx::Context& ctx, double s, Color ink) {
  ctx.setFillColor(ink);
  ctx.fillEllipseInRect({2 * s, 4 * s, 26 * s, 20 * s});
  ctx.fillEllipseInRect({14 * s, 14 * s, 22 * s, 17 * s});
}

// A round head over a body (QQ, the account icon).
void person(gfx::Context& ctx, double s, Color ink, double x = 0, double y = 0) {
  // The offsets x and y are not scaled by s. At scale 1 the figure covers x 5 to 27 and y 3 to 28,
  // which callers need to know to centre it.
  ctx.setFillColor(ink);
  ctx.fillEllipseInRect({x + 10 * s, y + 3 * s, 12 * s, 12 * s});
  ctx.beginPath();
  ctx.addRoundedRect({x + 5 * s, y + 16 * s, 22 * s, 12 * s}, 6 * s);
  ctx.fillPath();
}

gfx::Image strip(const std::string& name) {
  const Color ink = Color::fromRGB(120, 120, 120);
  // name and ink are captured by reference, so the callback is valid only while strip is running
  // and must not be kept for later.
  return drawn({32, 32}, [&](gfx::Context& ctx) {
    ctx.setStrokeColor(ink);
    ctx.setFillColor(ink);
    ctx.setLineWidth(2);
    if (name == "dl_zh") {
      person(ctx, 1, ink);
    } else if (name == "dl_hy") {
      ctx.strokeRect({4, 6, 24, 20});
      ctx.beginPath();
      ctx.moveTo(8, 21);
      ctx.lineTo(13, 14);
      ctx.lineTo(18, 18);
      ctx.lineTo(24, 10);
      ctx.strokePath();
    } else if (name == "dl_sj") {
      ctx.beginPath();
      ctx.addRoundedRect({9, 2, 14, 28}, 3);
      ctx.strokePath();
      ctx.fillEllipseInRect({14.5, 24, 3, 3});
    } else {  // dl_zc: a person with a plus
      // Reached by any name not tested above. draw passes on just four names, so a new one needs a
      // branch here as well as an entry there. The figure is shrunk to 0.8 and ends at x 21.6,
      // leaving the upper right corner for the plus.
      person(ctx, 0.8, ink, 0, 4);
      ctx.beginPath();
      ctx.moveTo(25, 5);
      ctx.lineTo(25, 15);
      ctx.moveTo(20, 10);
      ctx.lineTo(30, 10);
      ctx.strokePath();
    }
  });
}

// Expects a bare name and compares it exactly, case included. An unknown name gives an empty
// image.
gfx::Image draw(const std::string& name) {
  if (name == "NewLoginIcon") return mark(120);
  if (name == "ComLoginIcon") return mark(80);
  if (name == "tf_name")
    return drawn({15, 18}, [](gfx::Context& ctx) { person(ctx, 0.5, Color::fromRGB(150, 150, 150), -0.5, 1); });
  if (name == "tf_pwd")
    return drawn({13, 16}, [](gfx::Context& ctx) {
      ctx.setStrokeColor(Color::fromRGB(150, 150, 150));
      ctx.setFillColor(Color::fromRGB(150, 150, 150));
      ctx.setLineWidth(1.6);
      ctx.beginPath();
      // The shackle of a padlock: its ends lie at x 2.5 and 10.5, within the body, which spans 1
      // to 12.
      ctx.addArc({6.5, 6}, 4, kPi, 0, false);
      ctx.strokePath();
      ctx.beginPath();
      ctx.addRoundedRect({1, 6.5, 11, 9}, 1.5);
      ctx.fillPath();
    });
  if (name == "loginButton1") return button({290, 40}, Color::fromRGB(230, 60, 50));
  if (name == "loginButton") return button({290, 40}, Color::fromRGB(255, 87, 0));
  if (name == "btnback_blue") return button({100, 38}, Color::fromRGB(36, 135, 229));
  if (name == "textfield_disabledBG")
    return drawn({280, 38}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::white());
      ctx.setStrokeColor(Color::fromRGB(210, 211, 211));
      ctx.setLineWidth(1);
      ctx.beginPath();
      // Inset by half the line width as in box, so 280 by 38 becomes 279 by 37.
      ctx.addRoundedRect({0.5, 0.5, 279, 37}, 4);
      ctx.drawPath(gfx::PathDrawingMode::FillStroke);
    });
  if (name == "hid_pwd") return eye(false);
  if (name == "show_pwd") return eye(true);
  if (name == "log_bound") return box(false);
  if (name == "log_checkmark") return box(true);
  if (name == "wx_login")
    return drawn({50, 50}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(24, 175, 12));
      ctx.fillEllipseInRect({0, 0, 50, 50});
      // The shift comes after the disc, which must stay at the origin. The bubbles then cover x 8
      // to 42 and y 12 to 39, about the middle of the disc.
      ctx.translate(6, 8);
      bubbles(ctx, 1, Color::white());
    });
  if (name == "qq_login")
    return drawn({50, 50}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(121, 163, 222));
      ctx.fillEllipseInRect({0, 0, 50, 50});
      // Offset 9 puts the figure at x 14 to 36, centred on 25.
      person(ctx, 1, Color::white(), 9, 9);
    });
  if (name == "dl_wxlogin") return drawn({24, 24}, [](gfx::Context& ctx) { bubbles(ctx, 0.62, Color::white()); });
  if (name == "dl_qqlogin") return drawn({24, 24}, [](gfx::Context& ctx) { person(ctx, 0.72, Color::white(), 0.5, 1); });
  if (name == "dl_yqhy")
    return drawn({44, 18}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(255, 204, 0));
      ctx.beginPath();
      // A radius of half the height turns both ends into half circles.
      ctx.addRoundedRect({0, 0, 44, 18}, 9);
      ctx.fillPath();
      gfx::drawText(ctx, "送币", gfx::Rect{0, 2, 44, 14}, gfx::Font::boldSystemFont(11), Color::fromRGB(200, 40, 20),
                    gfx::TextAlignment::Center);
    });
  if (name == "dl_zh" || name == "dl_hy" || name == "dl_sj" || name == "dl_zc") return strip(name);
  if (name == "cloud_More_N" || name == "cloud_More_M") {
    const bool pressed = name == "cloud_More_M";
    return drawn({20, 20}, [pressed](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromWhite(pressed ? 0.6 : 0.2, 1));
      // The dots are 3 wide and 6 apart, with centres at x 4, 10 and 16, so the middle one sits in
      // the centre of the 20 point square.
      for (int i = 0; i < 3; ++i) ctx.fillEllipseInRect({2.5 + 6 * i, 8.5, 3, 3});
    });
  }
  return {};
}

}  // namespace YRKAccountArtwork_detail

gfx::Image image(const std::string& rawName) {
  namespace d = YRKAccountArtwork_detail;
  std::string name = rawName;
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  if (auto at = name.find("@2x"); at != std::string::npos) name.resize(at);
  return UIImage_Util::shippedOrDrawnArtwork("UserAccount", name, d::draw);
}

}  // namespace yrk::YRKAccountArtwork
