// The star plans' pictures, drawn: the page's warm ground and banner, the team band and the plan
// card, the corner badge, the buy buttons, the separators and arrow, the record badge and date
// plate, the organiser row's header, field and buttons, and the first-use overlay.
#include <functional>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTStarArtwork_detail {

using gfx::Color;

// Every picture below passes through here, so they all give the shared routine the same last
// argument, false. The call must stay qualified: this two-argument function hides the outer one of
// the same name.
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  return YRKLTArtwork::drawn(size, draw, false);
}

gfx::Image card(gfx::Size size, Color fill, Color edge, double radius) {
  return drawn(size, [=](gfx::Context& ctx) {
    // The outline is pulled in by half a unit because a stroke is centred on its path. In a 40 x
    // 40 card the path runs from 0.5 to 39.5, so the stroke of width 1 covers 0 to 40 and none of
    // it is cut off. The fill goes first, so the edge colour lies over it.
    const gfx::Rect r{0.5, 0.5, size.width - 1, size.height - 1};
    ctx.setFillColor(fill);
    ctx.fillPath(gfx::Path::roundedRect(r, radius));
    ctx.setStrokeColor(edge);
    ctx.setLineWidth(1);
    ctx.beginPath();
    ctx.addPath(gfx::Path::roundedRect(r, radius));
    ctx.strokePath();
  });
}

gfx::Image vertical(gfx::Size size, Color top, Color bottom) {
  return drawn(size, [=](gfx::Context& ctx) {
    for (int y = 0; y < static_cast<int>(size.height); ++y) {
      // Dividing by height - 1 makes the first row exactly the top colour and the last exactly the
      // bottom one: with 64 rows, row 63 gives 63 / 63 = 1. A height of 1 would divide by zero, so
      // it takes the top colour.
      const double t = size.height > 1 ? y / (size.height - 1) : 0;
      ctx.setFillColor(Color(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                             top.b + (bottom.b - top.b) * t));
      ctx.fillRect({0, static_cast<double>(y), size.width, 1});
    }
  });
}

// The corner badge: a red tab with a folded corner.
gfx::Image timeBadge() {
  return drawn({72, 37}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(226, 62, 45));
    ctx.fillPath(gfx::Path::roundedRect({0, 0, 72, 33}, 4));
    ctx.setFillColor(Color::fromRGB(160, 30, 20));
    ctx.beginPath();
    // The fold hangs below the tab, which ends at y = 33, and uses the last 4 of the picture's 37
    // units.
    ctx.moveTo(60, 33);
    ctx.lineTo(72, 33);
    ctx.lineTo(66, 37);
    ctx.closePath();
    ctx.fillPath();
  });
}

gfx::Image arrow() {
  return drawn({17, 27}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(190, 150, 100));
    ctx.setLineWidth(2.5);
    ctx.beginPath();
    // The tip's y of 13.5 is half of 27, so both arms match. The margin of 4 leaves room for half
    // the stroke, 1.25, and the path stays open so that no back edge is drawn.
    ctx.moveTo(4, 4);
    ctx.lineTo(13, 13.5);
    ctx.lineTo(4, 23);
    ctx.strokePath();
  });
}

gfx::Image organizer() {
  return drawn({16, 16}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(233, 89, 89));
    ctx.fillEllipseInRect({5, 1, 6, 6});
    ctx.fillPath(gfx::Path::roundedRect({2, 8, 12, 7}, 3));
  });
}

// The first-use overlay: a dark veil with a ring where the follow button sits.
gfx::Image overlay() {
  // The ring's place is fixed in a 320 x 568 picture, so showing it at another size moves the
  // ring. Its radius of 18 is half the height of 36, which makes the ends half circles.
  return drawn({320, 568}, [](gfx::Context& ctx) {
    ctx.setFillColor(Color::fromRGB(0, 0, 0, 0.6));
    ctx.fillRect({0, 0, 320, 568});
    ctx.setStrokeColor(Color::white());
    ctx.setLineWidth(2);
    ctx.beginPath();
    ctx.addPath(gfx::Path::roundedRect({236, 84, 74, 36}, 18));
    ctx.strokePath();
  });
}

}  // namespace YRKLTStarArtwork_detail

// Picks a picture by its exact, case-sensitive stem, without extension. It is drawn anew on each
// call, and a name not listed gives a default-constructed image.
gfx::Image starPicture(std::string_view stem) {
  namespace D = YRKLTStarArtwork_detail;
  using gfx::Color;
  if (stem == "worldcup_bg") return D::vertical({32, 64}, Color::fromRGB(255, 236, 206), Color::fromRGB(255, 224, 184));
  if (stem == "star_banner") return D::vertical({320, 110}, Color::fromRGB(214, 52, 40), Color::fromRGB(250, 150, 60));
  if (stem == "star_project_team_bg") return D::card({40, 40}, Color::fromRGB(255, 246, 232), Color::fromRGB(228, 196, 150), 4);
  if (stem == "lotteryBGSmall") return D::card({40, 40}, Color::fromRGB(255, 250, 242), Color::fromRGB(228, 196, 150), 4);
  if (stem == "star_time_bg") return D::timeBadge();
  if (stem == "star_bottomBtn") return D::card({40, 33}, Color::fromRGB(255, 214, 90), Color::fromRGB(226, 170, 40), 5);
  if (stem == "star_project_btn") return D::card({40, 33}, Color::fromRGB(236, 180, 40), Color::fromRGB(200, 140, 20), 5);
  // Fill and edge are the same colour and the radius is 0, so this card comes out as a plain bar 2
  // wide.
  if (stem == "fengexian") return D::card({2, 40}, Color::fromRGB(228, 196, 150), Color::fromRGB(228, 196, 150), 0);
  if (stem == "arrow_17x27") return D::arrow();
  if (stem == "follow-overlay") return D::overlay();
  if (stem == "star_project_nr_bg") return D::vertical({40, 31}, Color::fromRGB(252, 214, 150), Color::fromRGB(246, 196, 120));
  if (stem == "starBtnBG") return D::card({40, 30}, Color::white(), Color::fromRGB(220, 190, 150), 4);
  if (stem == "payMoney") return D::card({40, 30}, Color::fromRGB(233, 89, 89), Color::fromRGB(200, 60, 60), 4);
  if (stem == "organizer") return D::organizer();
  if (stem == "star_record_bg") return D::card({40, 23}, Color::fromRGB(251, 97, 32), Color::fromRGB(251, 97, 32), 10);
  if (stem == "star_history_time_bg") return D::card({50, 20}, Color::fromRGB(119, 214, 132), Color::fromRGB(100, 190, 115), 4);
  return {};
}

}  // namespace yrk::YRKLTArtwork
