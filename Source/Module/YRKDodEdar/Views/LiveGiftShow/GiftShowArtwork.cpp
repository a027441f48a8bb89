/*
 * Turns a picture path into an image by way of a table that pairs each known path with a canvas
 * size and a drawing function. A path outside the table goes straight to LiveArtwork; a path
 * inside it is handed to the shipped-or-drawn lookup with its drawing as the fallback. The drawing
 * functions keep no state and use fixed point coordinates, y growing downwards, that fit the size
 * listed beside them. Numbered frames of one animation share a function that takes the frame
 * number.
 */
#include "GiftShowArtwork.h"

#include <cmath>
#include <functional>
#include <map>

#include "Graphics/Context.h"
#include "LiveArtwork.h"
#include "UIImage+Util.h"

namespace yrk::GiftShowArtwork {

namespace gift_show_artwork_detail {

using gfx::Color;
using Draw = std::function<void(gfx::Context&)>;

// The draw function's coordinates are written for exactly this size, so the two must change
// together or the picture is cropped or off centre.
struct Drawing {
  gfx::Size size;
  Draw draw;
};

// A heart filling the box (x, y, w, h).
void heartPath(gfx::Context& c, double x, double y, double w, double h) {
  // Maps the unit square onto the box, so the curve below is written once for every size.
  auto P = [&](double u, double v) { return gfx::Point{x + u * w, y + v * h}; };
  c.beginPath();
  c.moveTo(P(0.5, 0.95));
  // From the bottom tip up the left side, over the left lobe to the notch at (0.5, 0.24), then
  // down the right. The right half mirrors the left with u replaced by 1 - u, so a change to one
  // control point needs its twin.
  c.addCurve(P(0.1, 0.65), P(-0.02, 0.35), P(0.12, 0.17));
  c.addCurve(P(0.26, 0.0), P(0.45, 0.04), P(0.5, 0.24));
  c.addCurve(P(0.55, 0.04), P(0.74, 0.0), P(0.88, 0.17));
  c.addCurve(P(1.02, 0.35), P(0.9, 0.65), P(0.5, 0.95));
  c.closePath();
}

void heart(gfx::Context& c, double cx, double cy, double size, Color color) {
  c.setFillColor(color);
  // Callers give the centre; the path wants the top left corner.
  heartPath(c, cx - size / 2, cy - size / 2, size, size);
  c.fillPath();
  // A pale highlight on the upper left lobe, scaled with the heart: at size 100 it is 16 x 10.
  c.setFillColor(Color::white().withAlpha(0.5));
  c.fillEllipseInRect({cx - size * 0.3, cy - size * 0.27, size * 0.16, size * 0.1});
}

void sparkle(gfx::Context& c, double cx, double cy, double r, Color color) {
  c.setFillColor(color);
  c.beginPath();
  // Eight corners 45 degrees apart alternate between the full radius and 0.28 of it, which makes a
  // star of four points: r = 10 has tips at 10 and notches at 2.8.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    const double rr = i % 2 ? r * 0.28 : r;
    if (i == 0) c.moveTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
    else c.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  c.closePath();
  c.fillPath();
}

// fireworks indexes this modulo a literal 5, which has to follow the number of colours here.
const Color kBurst[] = {Color::fromRGB(255, 214, 64), Color::fromRGB(255, 96, 128), Color::fromRGB(120, 220, 255),
                        Color::fromRGB(170, 255, 120), Color::fromRGB(255, 150, 40)};

// Fireworks frame `i` (1..10) of a 262-point square: a rocket rises (1-3), bursts (4) and its
// rays spread and fade (5-10), the last frame keeping a glittering ring.
void fireworks(gfx::Context& c, int i) {
  const double cx = 131, cy = 112;
  if (i <= 3) {
    // Gives 205, 160 and 115 for frames 1 to 3, so the rocket stops just below the burst's centre
    // at 112.
    const double y = 250 - i * 45;
    c.setStrokeColor(Color::fromRGB(255, 214, 64, 0.8));
    c.setLineWidth(3);
    c.beginPath();
    c.moveTo(cx, y + 40);
    c.lineTo(cx, y);
    c.strokePath();
    sparkle(c, cx, y, 9, Color::white());
    return;
  }
  // Frame 4 gives 0 and frame 10 gives 1; the 6.0 keeps the division from truncating to whole
  // numbers. The outer radius therefore runs from 25 to 120.
  const double t = (i - 4) / 6.0;  // 0 .. 1
  const double r = 25 + t * 95;
  // Falls from 1 at frame 4 to about 0.58 at frame 9; the last frame jumps back to 0.9 for its
  // ring.
  const double fade = i == 10 ? 0.9 : 1 - t * 0.5;
  for (int ring = 0; ring < 2; ++ring) {
    const double rr = ring ? r * 0.6 : r;
    for (int k = 0; k < 16; ++k) {
      // The second ring is turned by half the spacing between rays, so its rays fall in the gaps
      // of the first.
      const double a = k * M_PI / 8 + ring * M_PI / 16;
      const Color col = kBurst[(k + ring) % 5].withAlpha(fade);
      c.setStrokeColor(col);
      c.setLineWidth(ring ? 2.5 : 3.5);
      c.beginPath();
      // Each ray covers the outer 45 percent of its radius, from 13.75 to 25 in frame 4, leaving
      // the middle open.
      c.moveTo(cx + rr * 0.55 * std::cos(a), cy + rr * 0.55 * std::sin(a));
      c.lineTo(cx + rr * std::cos(a), cy + rr * std::sin(a));
      c.strokePath();
      c.setFillColor(col);
      c.fillEllipseInRect({cx + rr * std::cos(a) - 3.5, cy + rr * std::sin(a) - 3.5, 7, 7});
    }
  }
  // The central flash shrinks from 30 to 20 over frames 4 and 5, and comes last to lie over the
  // rays.
  if (i <= 5) sparkle(c, cx, cy, 30 - (i - 4) * 10, Color::white().withAlpha(0.9));
}

// Heart frame `i` (1..10): a heart grows out of the burst and beats, with small hearts around.
void bigHeart(gfx::Context& c, int i) {
  // Indexed by i - 1, so i has to stay within 1 to 10. Growth ends at 175; the dips and rises
  // after it are the beat.
  static const double kSize[] = {30, 60, 95, 130, 160, 175, 160, 175, 165, 170};
  const double s = kSize[i - 1];
  heart(c, 131, 120, s, Color::fromRGB(255, 60, 110, 0.95));
  if (i >= 4) {
    // The six small hearts drift outwards from 80 to 116 points, and the i * 0.12 radians below
    // turns them a little further each frame.
    const double spread = 80 + (i - 4) * 6;
    for (int k = 0; k < 6; ++k) {
      const double a = -M_PI / 2 + k * M_PI / 3 + i * 0.12;
      heart(c, 131 + spread * std::cos(a), 125 + spread * std::sin(a), 18, Color::fromRGB(255, 140, 180, 0.9));
    }
  }
}

// A red sports car, nose to the left, in 250 x 127; `kind` 1 driving, 2 standing with its lights
// and a shine, 3 speeding off with motion lines.
void car(gfx::Context& c, int kind) {
  // Painted before the body, which then covers the front part of the lines.
  if (kind == 3) {
    c.setStrokeColor(Color::white().withAlpha(0.7));
    c.setLineWidth(3);
    for (int k = 0; k < 3; ++k) {
      c.beginPath();
      c.moveTo(200, 45 + k * 18);
      c.lineTo(246, 45 + k * 18);
      c.strokePath();
    }
  }
  // The shadow goes down first so that the body and the wheels lie over it.
  c.setFillColor(Color::fromRGB(0, 0, 0, 0.25));
  c.fillEllipseInRect({18, 104, 210, 16});
  c.setFillColor(Color::fromRGB(222, 28, 46));
  c.beginPath();
  c.moveTo(10, 92);
  c.addCurve({8, 72}, {20, 64}, {50, 60});
  c.addCurve({70, 36}, {100, 28}, {135, 30});
  c.addCurve({165, 32}, {182, 48}, {200, 60});
  c.addCurve({225, 62}, {238, 72}, {236, 94});
  c.lineTo(10, 94);
  c.closePath();
  c.fillPath();
  // Both windows use this fill; the 8 points left between x = 128 and 136 form the pillar.
  c.setFillColor(Color::fromRGB(150, 210, 255, 0.9));
  c.beginPath();
  c.moveTo(66, 60);
  c.addCurve({82, 42}, {102, 37}, {128, 38});
  c.lineTo(128, 60);
  c.closePath();
  c.fillPath();
  c.beginPath();
  c.moveTo(136, 38);
  c.addCurve({160, 40}, {174, 50}, {186, 60});
  c.lineTo(136, 60);
  c.closePath();
  c.fillPath();
  c.setFillColor(Color::fromRGB(255, 255, 255, 0.35));
  c.fillRect({20, 70, 200, 4});
  // Tyre and hub share the centre (x, 95): 74 + 21 and 84 + 11.
  for (double x : {62.0, 188.0}) {
    c.setFillColor(Color::fromRGB(30, 30, 36));
    c.fillEllipseInRect({x - 21, 74, 42, 42});
    c.setFillColor(Color::fromRGB(190, 190, 200));
    c.fillEllipseInRect({x - 11, 84, 22, 22});
  }
  c.setFillColor(kind == 2 ? Color::fromRGB(255, 250, 170) : Color::fromRGB(255, 220, 120));
  c.fillEllipseInRect({10, 70, 14, 9});
  if (kind == 2) {
    // The glow has the same centre as the lamp and is half transparent, so the lamp still shows
    // through it.
    c.setFillColor(Color::fromRGB(255, 250, 170, 0.5));
    c.fillEllipseInRect({4, 66, 26, 17});
    sparkle(c, 150, 22, 12, Color::fromRGB(255, 240, 120));
    sparkle(c, 96, 26, 8, Color::white());
    sparkle(c, 214, 50, 9, Color::fromRGB(255, 240, 120));
  }
}

// Painted from the hull upwards, each part over the one before. The upper deck reaches 2 points
// into the cabin, so no gap opens between them.
void boat(gfx::Context& c) {
  c.setFillColor(Color::fromRGB(250, 250, 252));
  c.beginPath();
  c.moveTo(8, 92);
  c.lineTo(292, 92);
  c.lineTo(250, 140);
  c.lineTo(40, 140);
  c.closePath();
  c.fillPath();
  c.setFillColor(Color::fromRGB(30, 70, 150));
  c.fillRect({34, 120, 226, 8});
  c.setFillColor(Color::fromRGB(235, 238, 245));
  c.addRoundedRect({70, 62, 160, 32}, 8);
  c.fillPath();
  c.setFillColor(Color::fromRGB(60, 120, 200));
  // 84.0 makes the sum a double; an int variable inside the braces would be a narrowing
  // conversion.
  for (int k = 0; k < 5; ++k) c.fillRect({84.0 + k * 28, 70, 18, 12});
  c.setFillColor(Color::fromRGB(245, 245, 250));
  c.addRoundedRect({110, 38, 90, 26}, 8);
  c.fillPath();
  c.setFillColor(Color::fromRGB(60, 120, 200));
  c.fillRect({124, 45, 60, 10});
  c.setStrokeColor(Color::fromRGB(120, 120, 130));
  c.setLineWidth(3);
  c.beginPath();
  c.moveTo(160, 38);
  c.lineTo(160, 6);
  c.strokePath();
  c.setFillColor(Color::fromRGB(255, 70, 110));
  c.beginPath();
  c.moveTo(162, 6);
  c.lineTo(190, 14);
  c.lineTo(162, 22);
  c.closePath();
  c.fillPath();
}

void sea(gfx::Context& c) {
  const double w = 769, h = 256;
  gfx::Gradient g({{0, Color::fromRGB(70, 170, 235, 0.85)}, {1, Color::fromRGB(20, 70, 160, 0.95)}});
  c.beginPath();
  c.moveTo(0, 30);
  // Six whole waves across the width, each about 128 points long, moving between y = 20 and y =
  // 40. Both ends sit at 30, level with each other.
  for (double x = 0; x <= w; x += 4) c.lineTo(x, 30 + 10 * std::sin(x / 769 * 12 * M_PI));
  c.lineTo(w, h);
  c.lineTo(0, h);
  c.closePath();
  c.fillPathWithLinearGradient(g, {0, 20}, {0, h});
  c.setStrokeColor(Color::white().withAlpha(0.6));
  c.setLineWidth(2);
  for (int row = 0; row < 4; ++row) {
    const double y = 70 + row * 45;
    // Odd rows start 40 points in, half the spacing, so ripples of neighbouring rows are
    // staggered.
    for (double x = (row % 2) * 40; x < w; x += 80) {
      c.beginPath();
      c.moveTo(x, y);
      c.addQuadCurve({x + 15, y - 8}, {x + 30, y});
      c.strokePath();
    }
  }
}

// Hearts of sparks filling 202 x 175.
void spark(gfx::Context& c) {
  // Sixty stars along the parametric heart curve. hx stays within 16 either way, so the 5.2 scale
  // spans about 18 to 184 of the 202 points; hy is negated because y grows downwards.
  for (int k = 0; k < 60; ++k) {
    const double t = k * 2 * M_PI / 60;
    const double hx = 16 * std::pow(std::sin(t), 3);
    const double hy = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    sparkle(c, 101 + hx * 5.2, 80 + hy * 5.2, k % 3 ? 4 : 7, k % 2 ? Color::fromRGB(255, 230, 120) : Color::fromRGB(255, 120, 170));
  }
  heart(c, 101, 82, 70, Color::fromRGB(255, 70, 120, 0.85));
}

// An arrow through a small heart, lying across 223 x 50.
void arrow(gfx::Context& c) {
  c.setStrokeColor(Color::fromRGB(255, 215, 80));
  c.setLineWidth(4);
  c.beginPath();
  c.moveTo(8, 25);
  // The shaft runs 4 points under the head, whose base is at 196, so they join without a seam.
  c.lineTo(200, 25);
  c.strokePath();
  c.setFillColor(Color::fromRGB(255, 215, 80));
  c.beginPath();
  c.moveTo(220, 25);
  c.lineTo(196, 13);
  c.lineTo(196, 37);
  c.closePath();
  c.fillPath();
  c.setFillColor(Color::fromRGB(255, 120, 170));
  for (int k = 0; k < 3; ++k) {
    c.beginPath();
    c.moveTo(8 + k * 9, 25);
    c.lineTo(2 + k * 9, 12);
    c.lineTo(14 + k * 9, 25);
    c.lineTo(2 + k * 9, 38);
    c.closePath();
    c.fillPath();
  }
  heart(c, 112, 25, 40, Color::fromRGB(255, 60, 110));
}

// Built on the first call and then neither changed nor freed, so iterators into it stay valid for
// the life of the process; image() relies on that.
const std::map<std::string, Drawing>& drawings() {
  static const auto* table = [] {
    auto* t = new std::map<std::string, Drawing>{
        // The banner's ground: a dark pill whose right end is round; only its leftmost 2 points
        // stretch.
        {"gift_bg.png",
         {{150, 40},
          [](gfx::Context& c) {
            c.setFillColor(Color::fromRGB(0, 0, 0, 0.45));
            // Starts 20 points left of the canvas, which pushes the left round corners out of
            // sight and leaves a straight left edge.
            c.addRoundedRect({-20, 0, 170, 40}, 20);
            c.fillPath();
          }}},
        {"gift_redpoint.png",
         {{15, 15},
          [](gfx::Context& c) {
            c.setFillColor(Color::fromRGB(255, 50, 70));
            c.fillEllipseInRect({2, 2, 11, 11});
            c.setFillColor(Color::white().withAlpha(0.6));
            c.fillEllipseInRect({4.5, 4, 3.5, 2.5});
          }}},
        {"carAnimation/car1.png", {{250, 127}, [](gfx::Context& c) { car(c, 1); }}},
        {"carAnimation/car2.png", {{250, 127}, [](gfx::Context& c) { car(c, 2); }}},
        {"carAnimation/car3.png", {{250, 127}, [](gfx::Context& c) { car(c, 3); }}},
        {"yachtAnimation/yacht.png", {{300, 147}, boat}},
        {"yachtAnimation/yacht_water_one.png", {{769, 256}, sea}},
        {"yachtAnimation/yacht_heart_spark.png", {{202, 175}, spark}},
        {"yachtAnimation/yacht_heart_arrow.png", {{223, 50}, arrow}},
    };
    // The frame number is captured by value, because the functions run long after this loop has
    // ended.
    for (int i = 1; i <= 10; ++i) {
      (*t)["fireworksAnimation/fireworks_" + std::to_string(i) + ".png"] = {{262, 262}, [i](gfx::Context& c) { fireworks(c, i); }};
      (*t)["fireworksAnimation/gift_heart_" + std::to_string(i) + ".png"] = {{262, 262}, [i](gfx::Context& c) { bigHeart(c, i); }};
    }
    return t;
  }();
  return *table;
}

}  // namespace gift_show_artwork_detail

gfx::Image image(const std::string& path) {
  namespace d = gift_show_artwork_detail;
  const auto& table = d::drawings();
  auto it = table.find(path);
  if (it == table.end()) return LiveArtwork::image(path);
  // A hit in the table guarantees the four characters of ".png", so the cut cannot run past the
  // start: "carAnimation/car2.png" becomes "carAnimation/car2".
  std::string stem = path.substr(0, path.size() - 4);
  // The callback ignores the name it is given and draws from the entry already found.
  return UIImage_Util::shippedOrDrawnArtwork("DodEdar", stem, [it](const std::string&) {
    return UIImage_Util::roundStrokedArtwork(it->second.size, it->second.draw);
  });
}

}  // namespace yrk::GiftShowArtwork
