/*
 * Implements a notification bar that measures its content, parks just outside an edge of its
 * superview and slides in and out from there. frameFor computes the shown and the parked frame;
 * place applies the one that matches showing_, so changes of text, spinner or mode go through one
 * path whether the bar is visible or not. show and hide flip showing_ and advance generation_, by
 * which a finished hide animation can tell whether it is still the latest request. Nothing moves
 * while the bar has no superview.
 */
#include "UIKit/DiscreetNotificationView.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Path.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Label.h"

namespace ui {

namespace discreet_detail {
constexpr double kMargin = 16;
constexpr double kSpinnerGap = 6;
constexpr double kRadius = 8;
const gfx::Color kBarColor = gfx::Color::fromWhite(0, 0.8);
}  // namespace discreet_detail

// inView is not used here: the bar can be added to a view only once a shared_ptr owns it, so
// make() does that. A bar constructed directly has to be added by its owner before show() has any
// effect.
DiscreetNotificationView::DiscreetNotificationView(std::string text, bool showActivity,
                                                   DiscreetPresentationMode mode,
                                                   const std::shared_ptr<View>& inView)
    : View({0, 0, 0, kHeight}), text_(std::move(text)), showActivity_(showActivity), mode_(mode) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
  label_ = std::make_shared<Label>();
  label_->setFont(gfx::Font::boldSystemFont(13));
  label_->setTextColor(gfx::Color::white());
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setText(text_);
  addSubview(label_);
  activity_ = std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::White);
  addSubview(activity_);
  setHidden(true);
  (void)inView;
}

std::shared_ptr<DiscreetNotificationView> DiscreetNotificationView::make(std::string text, bool showActivity,
                                                                         DiscreetPresentationMode mode,
                                                                         const std::shared_ptr<View>& inView) {
  auto bar = std::make_shared<DiscreetNotificationView>(std::move(text), showActivity, mode, inView);
  if (inView) {
    inView->addSubview(bar);
    bar->setFrame(bar->frameFor(false));
  }
  return bar;
}

std::string DiscreetNotificationView::textLabel() const { return text_; }

void DiscreetNotificationView::setTextLabel(std::string text, bool animated) {
  text_ = std::move(text);
  label_->setText(text_);
  place(animated);
}

void DiscreetNotificationView::setShowActivity(bool on, bool animated) {
  showActivity_ = on;
  place(animated);
}

// The redraw is asked for because the rounded side depends on the mode, while the bar's size may
// stay the same.
void DiscreetNotificationView::setPresentationMode(DiscreetPresentationMode mode) {
  mode_ = mode;
  place(false);
  setNeedsDisplay();
}

// With a host of 320 by 480, text 100 wide and a spinner 20 wide, the width is 100 + 26 + 32 = 158
// and x is 81. In Top mode y goes from -30 to 0, in Bottom mode from 480 to 450. Callers make sure
// there is a superview first.
gfx::Rect DiscreetNotificationView::frameFor(bool shown) const {
  auto host = superview();
  const gfx::Rect b = host ? host->bounds() : gfx::Rect{};
  const double spinner = showActivity_ ? activity_->sizeThatFits({}).width + discreet_detail::kSpinnerGap : 0;
  const double text = label_->sizeThatFits({b.size.width, kHeight}).width;
  const double w = std::min(b.size.width, std::ceil(text + spinner + 2 * discreet_detail::kMargin));
  const double x = b.origin.x + (b.size.width - w) / 2;
  double y;
  if (mode_ == DiscreetPresentationMode::Top) y = shown ? b.origin.y : b.origin.y - kHeight;
  else y = shown ? b.origin.y + b.size.height - kHeight : b.origin.y + b.size.height;
  return {x, y, w, kHeight};
}

void DiscreetNotificationView::place(bool animated) {
  if (!superview()) return;
  const gfx::Rect target = frameFor(showing_);
  if (animated) View::animate(kSlideDuration, [this, target] { setFrame(target); });
  else setFrame(target);
  // Needed even if the frame keeps its size: at the full host width, turning the spinner on or off
  // still moves the label.
  setNeedsLayout();
}

void DiscreetNotificationView::show(bool animated) {
  if (!superview()) return;
  // Makes the completion of a hide still under way out of date, so it will not hide the bar again.
  ++generation_;
  showing_ = true;
  superview()->bringSubviewToFront(this);
  // Only a hidden bar is parked at the edge first; one caught sliding out turns back without
  // jumping there.
  if (isHidden()) setFrame(frameFor(false));
  setHidden(false);
  if (showActivity_) activity_->startAnimating();
  place(animated);
}

void DiscreetNotificationView::hide(bool animated) {
  if (!showing_) return;
  // Cleared at once, so isShowing() is false during the slide out and a second hide() returns
  // early.
  showing_ = false;
  const uint64_t gen = ++generation_;
  if (!animated || !superview()) {
    if (superview()) setFrame(frameFor(false));
    activity_->stopAnimating();
    setHidden(true);
    return;
  }
  std::weak_ptr<DiscreetNotificationView> weak = sharedAs<DiscreetNotificationView>();
  const gfx::Rect target = frameFor(false);
  View::animate(kSlideDuration, [this, target] { setFrame(target); }, [weak, gen](bool) {
    auto self = weak.lock();
    // Say hide() ran as generation 2 and show() then made it 3: this completion sees the mismatch
    // and leaves the bar visible.
    if (!self || self->generation_ != gen) return;
    self->activity_->stopAnimating();
    self->setHidden(true);
  });
}

void DiscreetNotificationView::layoutSubviews() {
  const gfx::Rect b = bounds();
  const gfx::Size spin = activity_->sizeThatFits({});
  activity_->setHidden(!showActivity_);
  double x = discreet_detail::kMargin;
  if (showActivity_) {
    activity_->setFrame({x, (b.size.height - spin.height) / 2, spin.width, spin.height});
    x += spin.width + discreet_detail::kSpinnerGap;
  }
  // Uses the same margins and gap as frameFor, so the label gets its measured width unless the
  // host capped the bar; the lower limit of 0 covers very narrow bars.
  label_->setFrame({x, 0, std::max(0.0, b.size.width - x - discreet_detail::kMargin), b.size.height});
}

// The body reaches one radius past the bounds at the attached edge: for a bar 30 high it runs from
// -8 to 30 in Top mode and from 0 to 38 in Bottom mode. The whole shape is filled whatever rect
// asks for.
void DiscreetNotificationView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  const gfx::Rect b = bounds();
  // Rounded only on the side that faces into the view: the other corners lie outside the bounds.
  const gfx::Rect body = mode_ == DiscreetPresentationMode::Top
                             ? gfx::Rect{0, -discreet_detail::kRadius, b.size.width, b.size.height + discreet_detail::kRadius}
                             : gfx::Rect{0, 0, b.size.width, b.size.height + discreet_detail::kRadius};
  ctx.setFillColor(discreet_detail::kBarColor);
  ctx.fillPath(gfx::Path::roundedRect(body, discreet_detail::kRadius));
}

}  // namespace ui
