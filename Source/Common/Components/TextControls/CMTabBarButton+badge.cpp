/*
 * The badge lives only in the button's view tree, with no state kept here: a holder view tagged
 * with kBadgeIdentifier contains the number button. Each call finds the holder again by that
 * identifier, so whatever builds a holder must tag it. setBadgeNumber builds the pair when the
 * lookup fails, then updates text and visibility.
 */
#include "CMTabBarButton+badge.h"

#include <string>

#include "Foundation/Text.h"
#include "UIKit/Label.h"

namespace yrk::CMTabBarButton_badge {

namespace tab_bar_button_badge_detail {

std::shared_ptr<ui::View> holderOf(ui::View& button) {
  for (const auto& sub : button.subviews())
    if (sub->identifier() == kBadgeIdentifier) return sub;
  return nullptr;
}

}  // namespace tab_bar_button_badge_detail

std::shared_ptr<ui::Button> numberL(ui::View& button) {
  auto holder = tab_bar_button_badge_detail::holderOf(button);
  if (!holder) return nullptr;
  for (const auto& sub : holder->subviews())
    if (auto b = std::dynamic_pointer_cast<ui::Button>(sub)) return b;
  return nullptr;
}

void setNumberL(ui::View& button, const std::shared_ptr<ui::Button>& badge) {
  if (auto holder = tab_bar_button_badge_detail::holderOf(button)) holder->removeFromSuperview();
  if (!badge) return;
  auto holder = std::make_shared<ui::View>(badge->frame());
  holder->setIdentifier(kBadgeIdentifier);
  // The holder has taken over the badge's position, so the badge moves to the holder's bounds.
  // Keeping its old origin would apply the offset twice: (34, 4) would show at (68, 8).
  badge->setFrame(holder->bounds());
  holder->addSubview(badge);
  button.addSubview(holder);
}

void setBadgeNumber(ui::View& button, int64_t count) {
  const std::string digits = std::to_string(count);
  auto badge = numberL(button);
  if (!badge) {
    const double w = button.bounds().width();
    const double h = button.bounds().height();
    const size_t characters = fnd::text::utf16Length(digits);
    // For "345", a = (3 - 1) × 0.5 + 1 = 2, so a 44-point-high button gets a holder 22 wide and 11
    // high. A minus sign counts as a character.
    const double a = characters == 1 ? 1 : (static_cast<double>(characters) - 1) * 0.5 + 1;
    auto holder = std::make_shared<ui::View>(gfx::Rect{w * 0.5 + 4, 4, a * h * 0.25, h * 0.25});
    holder->setIdentifier(kBadgeIdentifier);
    holder->setBackgroundColor(gfx::Color::red());
    holder->setClipsToBounds(true);
    holder->layer()->setCornerRadius(h * 0.125);
    badge = std::make_shared<ui::Button>(holder->bounds());
    badge->setTitleColor(gfx::Color::white());
    badge->setBackgroundColor(gfx::Color::clear());
    badge->titleLabel()->setFont(gfx::Font::systemFont(11));
    badge->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
    if (count > 999) badge->setTitleEdgeInsets({0, 0, h * 0.125, 0});
    holder->addSubview(badge);
    button.addSubview(holder);
  }
  badge->setTitle(count > 999 ? std::string("...") : digits);
  // Hiding the holder takes the red background away together with the text.
  if (auto holder = badge->superview()) holder->setHidden(count < 1);
}

}  // namespace yrk::CMTabBarButton_badge
