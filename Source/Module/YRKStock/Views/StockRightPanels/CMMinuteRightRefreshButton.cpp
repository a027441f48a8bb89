/*
 * Manages the refresh button, its notice and a busy indicator inside a host view that the caller
 * passes in. The first show() creates the button and notice, and until then the other operations
 * have nothing to act on and do little or nothing. A click disables the button and starts the
 * indicator before calling the action; it stays that way until the owner calls finish().
 */
#include "CMMinuteRightRefreshButton.h"

#include <algorithm>

#include "CMBaseMinuteRightView.h"
#include "Graphics/Image.h"
#include "NavigationItemArtwork.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"

namespace yrk {

namespace CMMinuteRightRefreshButton_detail {
constexpr uint32_t kTitleColorID = 40412;
constexpr uint32_t kTitleHighlightColorID = 40413;
constexpr uint32_t kBackgroundColorID = 40410;
constexpr uint32_t kBorderColorID = 40411;
constexpr uint32_t kNoticeColorID = 337;
constexpr double kButtonWidth = 80;
}  // namespace CMMinuteRightRefreshButton_detail

namespace RB = CMMinuteRightRefreshButton_detail;

CMMinuteRightRefreshButton::CMMinuteRightRefreshButton(std::function<void(int32_t)> action)
    : action_(std::move(action)) {}

std::shared_ptr<CMMinuteRightRefreshButton> CMMinuteRightRefreshButton::reportingTo(
    const std::shared_ptr<CMBaseMinuteRightView>& panel) {
  // The panel owns this object, so a strong pointer in the action would keep both alive forever. A
  // tap after the panel is gone does nothing.
  std::weak_ptr<CMBaseMinuteRightView> weak = panel;
  return std::make_shared<CMMinuteRightRefreshButton>([weak](int32_t type) {
    auto self = weak.lock();
    if (!self) return;
    if (auto d = self->delegate()) d->rightViewActionWithType(*self, type);
  });
}

void CMMinuteRightRefreshButton::show(ui::View& host) {
  // Later calls only unhide: `host` is ignored then, and moveTo() is what changes the host.
  if (button_) {
    button_->setHidden(false);
    notice_->setHidden(false);
    return;
  }
  // The host is divided into 13 rows. With a height of 390, r is 30 and the button height min(25,
  // 30) = 25, so place() puts its top at 330 + 2.5 = 332.5.
  const double r = host.bounds().height() / 13;
  button_ = std::make_shared<ui::Button>();
  button_->setTag(kButtonTag);
  button_->setTitle(std::string("刷新"));
  button_->titleLabel()->setFont(gfx::Font::systemFont(14));
  button_->setImageEdgeInsets({0, 0, 0, 15});
  button_->layer()->setBorderWidth(0.5);
  // This object owns the button and the button owns the handler, so a strong capture would be a
  // cycle.
  std::weak_ptr<CMMinuteRightRefreshButton> weak = weak_from_this();
  button_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->click();
      },
      ui::ControlEvents::TouchUpInside);
  notice_ = std::make_shared<ui::Label>();
  notice_->setTag(kNoticeTag);
  notice_->setFont(gfx::Font::systemFont(10));
  notice_->setTextAlignment(gfx::TextAlignment::Center);
  notice_->setNumberOfLines(0);
  notice_->setText(kNotice);
  // Needs both views to exist, since it colours the notice too.
  updateColors();
  place(host.bounds(), std::min(r - 5, 30.0));
  host.addSubview(button_);
  host.addSubview(notice_);
}

void CMMinuteRightRefreshButton::hide() {
  if (!button_) return;
  button_->setHidden(true);
  notice_->setHidden(true);
}

void CMMinuteRightRefreshButton::moveTo(ui::View& host) {
  if (!button_) return;
  host.addSubview(button_);
  host.addSubview(notice_);
  place(host.bounds(), std::min(host.bounds().height() / 13 - 5, 30.0));
}

void CMMinuteRightRefreshButton::place(const gfx::Rect& b, double buttonHeight) {
  if (!button_) return;
  const double r = b.height() / 13;
  // A host lower than 65 points makes r - 5 negative; the height is then held at 0.
  const double h = std::max(0.0, buttonHeight);
  button_->setFrame({b.width() / 2 - RB::kButtonWidth / 2, 11 * r + (r - h) / 2, RB::kButtonWidth, h});
  notice_->setFrame({0, 12 * r - 5, b.width(), r + 5});
  // imageRect is in the button's coordinates, but the indicator is the button's sibling, so the
  // button's origin is added.
  if (indicator_) indicator_->setFrame(button_->imageRect().offsetBy(button_->frame().x(), button_->frame().y()));
}

void CMMinuteRightRefreshButton::updateColors() {
  if (!button_) return;
  namespace C = CMMinuteRightColors;
  const gfx::Image icon = NavigationItemArtwork::image("nav_refresh");
  const gfx::Image highlight = NavigationItemArtwork::image("nav_refresh_highlight");
  button_->setImage(icon.tinted(C::color(RB::kTitleColorID)));
  // Without a highlight image the normal icon is used in the highlight tint.
  button_->setImage((highlight ? highlight : icon).tinted(C::color(RB::kTitleHighlightColorID)),
                    ui::ControlState::Highlighted);
  // Disabled, the indicator takes the image's place.
  button_->setImage(gfx::Image::solidColor(gfx::Color::clear(), icon ? icon.size() : gfx::Size{20, 20}),
                    ui::ControlState::Disabled);
  button_->setBackgroundColor(C::color(RB::kBackgroundColorID));
  button_->layer()->setBorderColor(C::color(RB::kBorderColorID));
  button_->setTitleColor(C::color(RB::kTitleColorID));
  button_->setTitleColor(C::color(RB::kTitleHighlightColorID), ui::ControlState::Highlighted);
  notice_->setTextColor(C::color(RB::kNoticeColorID));
}

void CMMinuteRightRefreshButton::click() {
  // A second click before finish() is dropped, so one request is reported at a time.
  if (!button_ || !button_->isEnabled()) return;
  button_->setEnabled(false);
  if (!indicator_) indicator_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::White);
  if (auto host = button_->superview()) host->addSubview(indicator_);
  indicator_->setFrame(button_->imageRect().offsetBy(button_->frame().x(), button_->frame().y()));
  indicator_->startAnimating();
  // Called last, so an action that calls finish() at once still ends with the indicator stopped
  // and the button enabled.
  if (action_) action_(int32_t(button_->tag() - kButtonTag));
}

void CMMinuteRightRefreshButton::finish() {
  // Data can arrive without any tap, so either view may still be missing here.
  if (indicator_) indicator_->stopAnimating();
  if (button_) button_->setEnabled(true);
}

}  // namespace yrk
