#pragma once
// YRKLTArtwork: the lottery bundle's pictures that the application draws itself rather than
// ships: the factory's separators, navigation-bar back button, title menu background and "more"
// dots, the dice, the game icons of the empty order list, its button background and the
// announcement arrow; the fund details' time axis, badges and separator, the ticket-format row's
// card and line; the information tabs' strip, highlight and arrows, the browser's back and
// forward buttons, the failed-request picture, the grey right arrow of list rows, the line-change
// arrows, the pull arrows and the advertisement's close button. The lottery image cache falls back to them when the bundle has no file of
// that name. Drawn at scale 2; the null image for any other name. Any thread.

#include <functional>
#include <string>
#include <string_view>

#include "Graphics/Image.h"

namespace gfx {
class Context;
}

namespace yrk::YRKLTArtwork {

// A picture of `size` points drawn at scale 2 by `draw`; its lines end and join round unless
// `roundLines` is false (the card and star pictures keep square ends).
gfx::Image drawn(gfx::Size size, const std::function<void(gfx::Context&)>& draw, bool roundLines = true);

gfx::Image picture(const std::string& name);
// The buy hall's and the lottery tab bar's pictures (the game icons, badges, the sales-stopped
// stamp, the way back to the stock section, the tab icons), by name without ".png" and "@2x".
gfx::Image hallPicture(std::string_view stem);
// The Poker3 pictures (suits, card strip, the betting page's felt, bars and buttons), by stem.
gfx::Image poker3Picture(std::string_view stem);
// The sports confirmation pages' pictures (bar buttons, the pass-mode sheet's ground and arrow,
// the agreement tick, the multiple field), by stem.
gfx::Image sportsPicture(std::string_view stem);
// The joint-purchase hall's pictures (row badge, arrows, organiser mark, amount field and buy
// buttons), by stem.
gfx::Image planPicture(std::string_view stem);
// The draw result rows' pictures (arrow, balls, bet separator, card grounds).
gfx::Image resultPicture(std::string_view stem);
// The match live page's pictures (event icons, shirts, the detail chevron), by stem; its odds
// arrows are the shared "uparrow" and "downarrow".
gfx::Image gameLivePicture(std::string_view stem);
// The star plans' pictures (the team band, plan card, badges, buy buttons, the organiser row, the
// first-use overlay), by stem.
gfx::Image starPicture(std::string_view stem);

}  // namespace yrk::YRKLTArtwork
