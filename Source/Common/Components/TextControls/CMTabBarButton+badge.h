#pragma once
// CMTabBarButton(badge): a number badge on a tool-bar button (the news detail bar shows its
// comment count with it).
//
// setBadgeNumber(button, n):
//   - the first call builds the badge: a red view (identifier "CMTabBarButtonBadge") at
//     (w / 2 + 4, 4), h / 4 high and a × h / 4 wide, where a = 1 for a one-character text and
//     (characters - 1) × 0.5 + 1 otherwise, corner radius h / 8, clipping; inside it the badge
//     button `numberL` over its bounds, white 11-point title centred, and a bottom title inset of
//     h / 8 when the first count is above 999. w and h are the button's size then; later calls
//     keep that size and place;
//   - the text is n in decimal, or "..." above 999;
//   - n < 1 hides the badge (it stays in the button); any other count shows it.
// Main thread.

#include <cstdint>
#include <memory>

#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk::CMTabBarButton_badge {

inline constexpr const char* kBadgeIdentifier = "CMTabBarButtonBadge";

// The badge button; null before the first setBadgeNumber.
std::shared_ptr<ui::Button> numberL(ui::View& button);
void setNumberL(ui::View& button, const std::shared_ptr<ui::Button>& badge);
void setBadgeNumber(ui::View& button, int64_t count);

}  // namespace yrk::CMTabBarButton_badge
