/*
 * Builds a clear full-size view with a centred panel, a spinner and a label, and moves it between
 * shown and hidden. show() and hide() both cancel the pending timer and, when they take effect,
 * raise generation_. A hide ends in finishHide(), either directly or from the fade's completion
 * unless a newer show() overtook it; that step detaches the view and runs the handler. Changes of
 * text or mode just mark the layout, and layoutSubviews sizes the panel later.
 */
#include "UIKit/ProgressHUD.h"

#include <algorithm>

#include "Foundation/Timer.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Base.h"
#include "UIKit/Label.h"

namespace ui {

namespace {
constexpr double kPanelMargin = 20;
constexpr double kPanelMinWidth = 100;
constexpr double kSpacing = 8;
const gfx::Color kDim = gfx::Color::fromWhite(0, 0.4);
}  // namespace

ProgressHUD::ProgressHUD(const gfx::Rect& frame) : View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
  panel_ = std::make_shared<View>();
  panel_->setBackgroundColor(gfx::Color::fromWhite(0, 0.8));
  panel_->layer()->setCornerRadius(10);
  panel_->setIdentifier("hud.panel");
  indicator_ = std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::WhiteLarge);
  label_ = std::make_shared<Label>();
  label_->setTextColor(gfx::Color::white());
  label_->setFont(gfx::Font::boldSystemFont(16));
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setNumberOfLines(0);
  panel_->addSubview(indicator_);
  panel_->addSubview(label_);
  addSubview(panel_);
  setHidden(true);
}

ProgressHUD::~ProgressHUD() {
  if (hideTimer_) hideTimer_->invalidate();
}

std::shared_ptr<ProgressHUD> ProgressHUD::showHUDAddedTo(View& view, bool animated) {
  auto hud = std::make_shared<ProgressHUD>(view.bounds());
  view.addSubview(hud);
  hud->show(animated);
  return hud;
}

std::shared_ptr<ProgressHUD> ProgressHUD::HUDForView(View& view) {
  auto subs = view.subviews();
  // Walks backwards, as later subviews lie on top.
  for (auto it = subs.rbegin(); it != subs.rend(); ++it)
    if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(*it)) return hud;
  return nullptr;
}

bool ProgressHUD::hideHUDForView(View& view, bool animated) {
  auto hud = HUDForView(view);
  if (!hud) return false;
  hud->hide(animated);
  return true;
}

void ProgressHUD::setMode(ProgressHUDMode mode) {
  mode_ = mode;
  setNeedsLayout();
}

std::string ProgressHUD::labelText() const { return label_->text(); }

void ProgressHUD::setLabelText(std::string text) {
  label_->setText(std::move(text));
  setNeedsLayout();
}

void ProgressHUD::setDimBackground(bool on) {
  dimBackground_ = on;
  setBackgroundColor(on ? kDim : gfx::Color::clear());
}

void ProgressHUD::show(bool animated) {
  if (!superview()) {
    reportError("ProgressHUD::show: the HUD is in no view");
    return;
  }
  cancelHideAfterDelay();
  ++generation_;
  showing_ = true;
  // Fits the HUD again, since the parent's bounds may have changed after the HUD was made.
  if (auto s = superview()) setFrame(s->bounds());
  setHidden(false);
  if (mode_ == ProgressHUDMode::Indeterminate) indicator_->startAnimating();
  setNeedsLayout();
  if (animated) {
    setAlpha(0);
    View::animate(kFadeDuration, [this] { setAlpha(1); });
  } else {
    setAlpha(1);
  }
}

void ProgressHUD::hide(bool animated) {
  cancelHideAfterDelay();
  // A second hide() during a fade stops here, even a non-animated one, so the fade runs to its
  // end.
  if (!showing_) return;
  showing_ = false;
  uint64_t gen = ++generation_;
  if (!animated || !superview()) {
    finishHide();
    return;
  }
  auto self = sharedAs<ProgressHUD>();
  View::animate(kFadeDuration, [this] { setAlpha(0); },
                [self, gen](bool) {
                  // With show() at 1, hide(true) at 2 and show() again at 3, the completion still
                  // holds 2 and leaves the HUD up.
                  if (self->generation_ == gen) self->finishHide();
                });
}

void ProgressHUD::finishHide() {
  indicator_->stopAnimating();
  setHidden(true);
  // Leaving the tree may drop the last other reference; this one keeps the members valid until the
  // handler has run.
  auto keep = sharedAs<ProgressHUD>();
  removeFromSuperview();
  if (auto handler = std::move(hiddenHandler_)) {
    // Emptied before the call, so the handler can set a new one without it being wiped afterwards.
    hiddenHandler_ = nullptr;
    handler();
  }
}

void ProgressHUD::hideAfterDelay(double seconds, bool animated) {
  cancelHideAfterDelay();
  // Held weakly, so a waiting timer does not keep alive a HUD that everyone else has dropped.
  std::weak_ptr<ProgressHUD> weak = sharedAs<ProgressHUD>();
  hideTimer_ = fnd::Timer::scheduledTimer(std::max(0.0, seconds), false, [weak, animated](fnd::Timer&) {
    if (auto hud = weak.lock()) {
      hud->hideTimer_.reset();
      hud->hide(animated);
    }
  });
}

void ProgressHUD::cancelHideAfterDelay() {
  if (hideTimer_) {
    hideTimer_->invalidate();
    hideTimer_.reset();
  }
}

bool ProgressHUD::hasPendingHide() const { return hideTimer_ && hideTimer_->isValid(); }

void ProgressHUD::layoutSubviews() {
  const gfx::Rect b = bounds();
  // In a view 320 wide the text gets up to 240; the floor of 40 serves very narrow views.
  const double maxText = std::max(40.0, b.size.width - 4 * kPanelMargin);
  const bool spinner = mode_ == ProgressHUDMode::Indeterminate;
  indicator_->setHidden(!spinner);
  gfx::Size spin = spinner ? indicator_->sizeThatFits({}) : gfx::Size{0, 0};
  gfx::Size text = label_->text().empty() ? gfx::Size{0, 0} : label_->sizeThatFits({maxText, 0});
  text.width = std::min(text.width, maxText);
  // With a spinner, text 40 wide and a narrower spinner give max(60, 40) + 40 = 100; text alone
  // gives 40 + 40 = 80, as the minimum does not apply there.
  double w = std::max({kPanelMinWidth - 2 * kPanelMargin, spin.width, text.width}) + 2 * kPanelMargin;
  double gap = (spin.height > 0 && text.height > 0) ? kSpacing : 0;
  double h = spin.height + gap + text.height + 2 * kPanelMargin;
  if (!spinner) w = text.width + 2 * kPanelMargin, h = text.height + 2 * kPanelMargin;
  panel_->setFrame({(b.size.width - w) / 2, (b.size.height - h) / 2, w, h});
  double y = kPanelMargin;
  if (spinner) {
    indicator_->setFrame({(w - spin.width) / 2, y, spin.width, spin.height});
    y += spin.height + gap;
  }
  label_->setFrame({(w - text.width) / 2, y, text.width, text.height});
}

}  // namespace ui
