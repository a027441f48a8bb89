// The match live page's pictures, drawn: the event icons (goal, penalty, own goal, yellow, red and
// second-yellow cards), the two line-ups' shirts and the small detail chevron.
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

#include "Graphics/Context.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTGameLiveArtwork_detail {

using gfx::Color;

// A ball of radius r at (cx, cy): `skin` with a dark pentagon in the middle and its seams.
void ball(gfx::Context& ctx, double cx, double cy, double r, Color skin, Color patch) {
  // Layers go down from back to front: skin, rim, pentagon, then seams. The last two share the
  // patch colour.
  ctx.setFillColor(skin);
  ctx.fillEllipseInRect({cx - r, cy - r, 2 * r, 2 * r});
  ctx.setStrokeColor(patch);
  ctx.setLineWidth(1);
  // The rim is inset by half its 1-point width, so its outer edge meets the radius instead of
  // spilling past it.
  ctx.strokeEllipseInRect({cx - r + 0.5, cy - r + 0.5, 2 * r - 1, 2 * r - 1});
  const double p = r * 0.42;
  ctx.setFillColor(patch);
  ctx.beginPath();
  for (int i = 0; i < 5; ++i) {
    // Starting at minus a quarter turn puts the first corner straight above the centre, since y
    // grows downwards; each further corner is 72 degrees on.
    const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
    const double x = cx + p * std::cos(a), y = cy + p * std::sin(a);
    if (i == 0) ctx.moveTo(x, y);
    else ctx.lineTo(x, y);
  }
  ctx.closePath();
  ctx.fillPath();
  ctx.setLineWidth(0.8);
  ctx.beginPath();
  for (int i = 0; i < 5; ++i) {
    const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
    ctx.moveTo(cx + p * std::cos(a), cy + p * std::sin(a));
    // Seams use the same angles as the pentagon, so they leave from its corners; change both loops
    // together. They stop 0.8 short of the radius to keep the line end inside the ball.
    ctx.lineTo(cx + (r - 0.8) * std::cos(a), cy + (r - 0.8) * std::sin(a));
  }
  ctx.strokePath();
}

gfx::Image card(Color colour, bool second) {
  return drawn({14, 14}, [=](gfx::Context& ctx) {
    if (second) {
      ctx.setFillColor(Color::fromRGB(250, 200, 20));
      ctx.beginPath();
      ctx.addRoundedRect({2, 1, 7, 10}, 1);
      ctx.fillPath();
    }
    ctx.setFillColor(colour);
    ctx.beginPath();
    ctx.addRoundedRect(second ? gfx::Rect{5.5, 3, 7, 10} : gfx::Rect{3.5, 2, 7, 10}, 1);
    ctx.fillPath();
  });
}

gfx::Image goal(bool own) {
  return drawn({14, 14}, [=](gfx::Context& ctx) {
    ball(ctx, 7, 7, 6.5, own ? Color::fromRGB(226, 8, 7) : Color::white(), own ? Color::white() : Color::fromRGB(40, 40, 40));
  });
}

// A ball on the spot under the goal's frame.
gfx::Image penalty() {
  return drawn({14, 14}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(90, 90, 90));
    ctx.setLineWidth(1.2);
    ctx.beginPath();
    ctx.moveTo(1, 7);
    ctx.lineTo(1, 1);
    ctx.lineTo(13, 1);
    ctx.lineTo(13, 7);
    ctx.strokePath();
    // Drawn last, over the frame. The ball spans x 2.5 to 11.5, which fits between the posts at 1
    // and 13.
    ball(ctx, 7, 9, 4.5, Color::white(), Color::fromRGB(40, 40, 40));
  });
}

// One closed outline, mirrored about x = 11.5: the x values of matching points add up to 23, as 7
// and 16 do. Keep the pairs together when moving a point.
gfx::Image shirt(Color colour) {
  return drawn({23, 18}, [=](gfx::Context& ctx) {
    ctx.setFillColor(colour);
    ctx.beginPath();
    ctx.moveTo(7, 0.5);
    ctx.lineTo(9.5, 2);
    ctx.lineTo(13.5, 2);
    ctx.lineTo(16, 0.5);
    ctx.lineTo(22.5, 4);
    ctx.lineTo(20.5, 8);
    ctx.lineTo(18, 7);
    ctx.lineTo(18, 17.5);
    ctx.lineTo(5, 17.5);
    ctx.lineTo(5, 7);
    ctx.lineTo(2.5, 8);
    ctx.lineTo(0.5, 4);
    ctx.closePath();
    ctx.fillPath();
  });
}

gfx::Image chevron() {
  return drawn({8, 12}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(150, 120, 80));
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    ctx.moveTo(2, 2);
    ctx.lineTo(6, 6);
    ctx.lineTo(2, 10);
    ctx.strokePath();
  });
}

}  // namespace YRKLTGameLiveArtwork_detail

// Stems match exactly, case included, and their spelling is the lookup key. An unknown stem gives
// an empty image.
gfx::Image gameLivePicture(std::string_view stem) {
  namespace D = YRKLTGameLiveArtwork_detail;
  if (stem == "goals") return D::goal(false);
  if (stem == "owngoal") return D::goal(true);
  if (stem == "penaltie") return D::penalty();
  if (stem == "yellowcard") return D::card(gfx::Color::fromRGB(250, 200, 20), false);
  if (stem == "redcard") return D::card(gfx::Color::fromRGB(226, 8, 7), false);
  if (stem == "yellowtored") return D::card(gfx::Color::fromRGB(226, 8, 7), true);
  if (stem == "localTeamShirts") return D::shirt(gfx::Color::fromRGB(220, 40, 5));
  if (stem == "visitingTeamShirts") return D::shirt(gfx::Color::fromRGB(59, 82, 162));
  if (stem == "analysis_detail") return D::chevron();
  return {};
}

}  // namespace yrk::YRKLTArtwork
