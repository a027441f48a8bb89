// The draw result rows' pictures, drawn: the row's arrow, the red and blue balls, the bet
// buttons' separator and the three cards' grounds with their suit.
#include <functional>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "YRKLTArtwork.h"

namespace yrk::YRKLTArtwork {

namespace YRKLTResultArtwork_detail {

using gfx::Color;

gfx::Image ball(Color light, Color deep) {
  return drawn({32, 32}, [=](gfx::Context& ctx) {
    ctx.setFillColor(deep);
    ctx.fillEllipseInRect({1, 1, 30, 30});
    ctx.setFillColor(light);
    ctx.fillEllipseInRect({3, 2, 26, 26});
  });
}

gfx::Image arrow() {
  return drawn({9, 13}, [](gfx::Context& ctx) {
    ctx.setStrokeColor(Color::fromRGB(190, 170, 140));
    ctx.setLineWidth(1.5);
    ctx.beginPath();
    ctx.moveTo(2, 1.5);
    ctx.lineTo(7, 6.5);
    ctx.lineTo(2, 11.5);
    ctx.strokePath();
  });
}

// A white card with its suit's picture in the top left corner.
gfx::Image pokerCard(const char* suit) {
  const gfx::Image pip = poker3Picture(std::string("poker3") + suit);
  return drawn({27, 40}, [pip](gfx::Context& ctx) {
    const gfx::Rect r{0.5, 0.5, 26, 39};
    ctx.setFillColor(Color::white());
    ctx.fillPath(gfx::Path::roundedRect(r, 3));
    ctx.setStrokeColor(Color::fromRGB(200, 190, 170));
    ctx.setLineWidth(1);
    ctx.strokePath(gfx::Path::roundedRect(r, 3));
    if (!pip.isNull()) ctx.drawImage(pip, {3, 3, 10, 14});
  });
}

}  // namespace YRKLTResultArtwork_detail

gfx::Image resultPicture(std::string_view stem) {
  namespace d = YRKLTResultArtwork_detail;
  using gfx::Color;
  if (stem == "clickArrowImage") return d::arrow();
  if (stem == "DigitalBet_redball") return d::ball(Color::fromRGB(240, 62, 58), Color::fromRGB(196, 30, 30));
  if (stem == "DigitalBet_blueball") return d::ball(Color::fromRGB(40, 140, 220), Color::fromRGB(20, 96, 176));
  if (stem == "bet_separateLine") {
    return drawn({1, 32}, [](gfx::Context& ctx) {
      ctx.setFillColor(Color::fromRGB(255, 200, 150));
      ctx.fillRect({0, 0, 1, 32});
    });
  }
  if (stem == "resultPoker3SpadeBG") return d::pokerCard("Spade");
  if (stem == "resultPoker3HeartBG") return d::pokerCard("Heart");
  if (stem == "resultPoker3ClubBG") return d::pokerCard("Club");
  if (stem == "resultPoker3DiamondBG") return d::pokerCard("Diamond");
  return {};
}

}  // namespace yrk::YRKLTArtwork
