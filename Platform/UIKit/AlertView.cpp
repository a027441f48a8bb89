/*
 * Shows alerts in a window of their own and draws the panel of text and buttons, which action
 * sheets use too. AlertView::show builds the window and panel and records the alert in a list that
 * shownAlerts reads; a button press goes through clickButton to dismissWithClickedButtonIndex,
 * which takes all of that down again. A set window_ means the alert is showing, and show,
 * clickButton, the dismissal and runModal all test it. Panel measuring, layout and drawing share
 * the same margins and must change together.
 */
#include "UIKit/AlertView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Base.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/ShownAlerts.h"
#include "UIKit/Window.h"

namespace ui {

namespace {
constexpr double kAlertWidth = 270;
constexpr double kButtonHeight = 44;
const gfx::Font& titleFont() {
  static const gfx::Font f = gfx::Font::boldSystemFont(17);
  return f;
}
const gfx::Font& messageFont() {
  static const gfx::Font f = gfx::Font::systemFont(13);
  return f;
}
// The band above the buttons for a text width: the title and message with their margins, none
// at all when there is neither (an action sheet of buttons only starts with its first button).
double textBand(const std::string& title, const std::string& message, double width) {
  // With text, the band is 20 above, each text's rounded-up height plus 4, and 12 below: a title
  // 21 high and a message 16 high give 20 + 25 + 20 + 12 = 77. drawRect steps through the same 20
  // and 4.
  if (title.empty() && message.empty()) return 0;
  double h = 20;
  if (!title.empty()) h += std::ceil(gfx::measureText(title, titleFont(), {width, 0}).height) + 4;
  if (!message.empty()) h += std::ceil(gfx::measureText(message, messageFont(), {width, 0}).height) + 4;
  return h + 12;
}

// The alerts on screen with the delegate each was shown with, oldest first.
struct Shown {
  // Weak, so being listed does not keep an alert alive.
  std::weak_ptr<AlertView> alert;
  AlertViewDelegate* delegate;
};
std::vector<Shown>& shown() {
  static std::vector<Shown> list;
  return list;
}
void forget(const AlertView* alert) {
  // Also sweeps out entries whose alert has already been destroyed.
  std::erase_if(shown(), [&](const Shown& s) {
    auto a = s.alert.lock();
    return !a || a.get() == alert;
  });
}
}  // namespace

std::vector<ShownAlert> shownAlerts() {
  std::vector<ShownAlert> out;
  for (const auto& s : shown())
    if (auto a = s.alert.lock(); a && a->isVisible()) out.push_back({a, s.delegate});
  return out;
}

// --- AlertPanelView

AlertPanelView::AlertPanelView(const gfx::Rect& frame, std::string title, std::string message,
                               std::vector<Button> buttons, bool actionSheet, std::function<void(int64_t)> onPress)
    : View(frame), title_(std::move(title)), message_(std::move(message)), buttonSpecs_(std::move(buttons)),
      sheet_(actionSheet) {
  setBackgroundColor(gfx::Color::fromWhite(0, 0.4));
  setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
  // All buttons share one copy of the callback; it may be empty, and a press then does nothing.
  auto shared = std::make_shared<std::function<void(int64_t)>>(std::move(onPress));
  for (size_t i = 0; i < buttonSpecs_.size(); ++i) {
    const auto& spec = buttonSpecs_[i];
    gfx::Color c = spec.destructive ? gfx::Color::fromRGBHex(0xFF3B30) : gfx::Color::fromRGBHex(0x007AFF);
    // The position in the button list is what the callback receives, so it must match the indexes
    // used by the panel's owner.
    auto b = std::make_shared<BarButtonView>(spec.title, [shared, i] {
      if (*shared) (*shared)(int64_t(i));
    }, c);
    b->setIdentifier("alert.button." + std::to_string(i));
    b->setBold(spec.bold);
    buttons_.push_back(b);
    addSubview(b);
  }
}

std::shared_ptr<BarButtonView> AlertPanelView::button(int64_t index) const {
  return index >= 0 && index < int64_t(buttons_.size()) ? buttons_[size_t(index)] : nullptr;
}

double AlertPanelView::textHeight() const { return textBand(title_, message_, panelRect().width() - 32); }

gfx::Rect AlertPanelView::panelRect() const {
  const gfx::Rect b = bounds();
  const double w = sheet_ ? b.width() - 16 : kAlertWidth;
  // The height needs the width only; measure with it directly to avoid recursion.
  const double text = textBand(title_, message_, w - 32);
  // Exactly two buttons of an alert share one row; a sheet always stacks them. layoutSubviews and
  // drawRect repeat this test and have to agree with it.
  const bool row = !sheet_ && buttonSpecs_.size() == 2;
  const double h = text + kButtonHeight * double(row ? 1 : buttonSpecs_.size());
  if (sheet_) return {8, b.height() - h - 8, w, h};
  // Centered: in bounds of 320 by 480, a text band of 77 and two buttons give a height of 121 and
  // an origin of (25, 179.5).
  return {(b.width() - w) / 2, (b.height() - h) / 2, w, h};
}

void AlertPanelView::layoutSubviews() {
  const gfx::Rect p = panelRect();
  const double top = p.y() + textHeight();
  const bool row = !sheet_ && buttons_.size() == 2;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    gfx::Size s = buttons_[i]->sizeThatFits({p.width(), kButtonHeight});
    double cellX = row ? p.x() + p.width() / 2 * double(i) : p.x();
    double cellW = row ? p.width() / 2 : p.width();
    double y = row ? top : top + kButtonHeight * double(i);
    s.width = std::min(s.width, cellW);
    // The button is as wide as its title needs, at most its cell, and is centered in it. In a row
    // on a panel at x 25, the cells start at 25 and 160 and are 135 wide, so a second button 60
    // wide lands at x 197.5.
    buttons_[i]->setFrame({cellX + (cellW - s.width) / 2, y, s.width, kButtonHeight});
  }
}

void AlertPanelView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect p = panelRect();
  ctx.setFillColor(gfx::Color::fromWhite(0.97));
  ctx.addRoundedRect(p, 12);
  ctx.fillPath();
  const double w = p.width() - 32;
  double y = p.y() + 20;
  if (!title_.empty()) {
    double h = std::ceil(gfx::measureText(title_, titleFont(), {w, 0}).height);
    gfx::drawText(ctx, title_, gfx::Rect{p.x() + 16, y, w, h}, titleFont(), gfx::Color::black(),
                  gfx::TextAlignment::Center);
    y += h + 4;
  }
  if (!message_.empty()) {
    double h = std::ceil(gfx::measureText(message_, messageFont(), {w, 0}).height);
    gfx::drawText(ctx, message_, gfx::Rect{p.x() + 16, y, w, h}, messageFont(), gfx::Color::black(),
                  gfx::TextAlignment::Center);
  }
  // Separator lines above the buttons (and between two buttons side by side).
  const double top = p.y() + textHeight();
  const bool row = !sheet_ && buttons_.size() == 2;
  ctx.setFillColor(gfx::Color::fromWhite(0.8));
  // Two buttons side by side share one horizontal line; stacked buttons get one above each.
  size_t lines = row ? 1 : buttons_.size();
  // No line along the panel's own top edge when no text stands above the first button.
  for (size_t i = top > p.y() ? 0 : 1; i < lines; ++i)
    ctx.fillRect({p.x(), top + kButtonHeight * double(i), p.width(), 0.5});
  if (row) ctx.fillRect({p.midX(), top, 0.5, kButtonHeight});
}

// --- AlertView

AlertView::AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
                     std::string cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : title_(std::move(title)), message_(std::move(message)), delegate_(delegate) {
  // An empty cancel title adds no button, and the other buttons then start at index 0 instead of
  // 1.
  if (!cancelButtonTitle.empty()) {
    buttons_.push_back(std::move(cancelButtonTitle));
    cancelIndex_ = 0;
  }
  for (auto& t : otherButtonTitles) buttons_.push_back(std::move(t));
}

AlertView::~AlertView() = default;

int64_t AlertView::addButtonWithTitle(std::string title) {
  buttons_.push_back(std::move(title));
  return int64_t(buttons_.size()) - 1;
}

std::string AlertView::buttonTitleAtIndex(int64_t index) const {
  return index >= 0 && index < int64_t(buttons_.size()) ? buttons_[size_t(index)] : std::string();
}

void AlertView::show() {
  if (window_) return;
  // Fails for an alert on the stack or one still in its constructor, since no shared pointer owns
  // it then.
  auto self = std::static_pointer_cast<AlertView>(weak_from_this().lock());
  if (!self) {
    reportError("AlertView::show: the alert must be held by a shared pointer");
    return;
  }
  // The alert owns itself while on screen, so callers may drop their pointer right after show. The
  // dismissal releases this.
  keepAlive_ = self;
  // Clears the result of an earlier showing, as an alert can be shown again after it was
  // dismissed.
  chosen_ = -1;
  window_ = std::make_shared<Window>();
  window_->setWindowLevel(WindowLevel::Alert);
  std::vector<AlertPanelView::Button> specs;
  for (size_t i = 0; i < buttons_.size(); ++i) specs.push_back({buttons_[i], int64_t(i) == cancelIndex_, false});
  std::weak_ptr<AlertView> weak = self;
  panel_ = std::make_shared<AlertPanelView>(window_->bounds(), title_, message_, std::move(specs), false,
                                            [weak](int64_t i) {
                                              if (auto a = weak.lock()) a->clickButton(i);
                                            });
  window_->addSubview(panel_);
  window_->makeKeyAndVisible();
  forget(this);
  shown().push_back({self, delegate_});
}

void AlertView::clickButton(int64_t index) {
  if (!window_ || index < 0 || index >= int64_t(buttons_.size())) return;
  // The delegate may drop the last outside pointer or dismiss the alert itself; this copy keeps
  // the object valid for the next line, which returns at once if the window is already gone.
  auto self = keepAlive_;
  if (delegate_) delegate_->clickedButtonAtIndex(*this, index);
  dismissWithClickedButtonIndex(index, true);
}

// Takes any index without a range check and stores it as the result, which allows a dismissal that
// matches no button.
void AlertView::dismissWithClickedButtonIndex(int64_t index, bool) {
  if (!window_) return;
  auto self = keepAlive_;  // alive until the end of this call
  if (delegate_) delegate_->willDismissWithButtonIndex(*this, index);
  window_->setHidden(true);
  window_.reset();
  panel_.reset();
  forget(this);
  chosen_ = index;
  // Window, list entry and self-ownership are all released before the last delegate call, so the
  // delegate can show the same alert again from there without this call undoing it.
  keepAlive_.reset();
  if (delegate_) delegate_->didDismissWithButtonIndex(*this, index);
}

// Blocks its caller but keeps the main run loop turning, so presses and timers are still handled.
// The window is checked again after each turn, which is given a limit of 0.25 seconds.
int64_t AlertView::runModal() {
  if (!isMainThread()) {
    reportError("AlertView::runModal: main thread only");
    return -1;
  }
  show();
  // Still no window means show refused, so waiting would have nothing to end it.
  if (!window_) return -1;
  // The dismissal drops the alert's hold on itself, and chosen_ is read after that.
  auto self = keepAlive_;
  auto& loop = fnd::RunLoop::main();
  while (window_) loop.runMode(fnd::kRunLoopDefaultMode, fnd::Clock::monotonic() + 0.25);
  return chosen_;
}

}  // namespace ui
