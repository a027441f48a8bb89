/*
 * Shows short texts one at a time over a host view, each until its timer fires. show appends to
 * queue_ and starts showNext only when nothing is on screen; after that finishCurrent removes the
 * toast and calls showNext again, so the queue drains itself. current_ marks the screen as taken,
 * and timer_ belongs to that toast.
 */
#include "UIKit/Toast.h"

#include <algorithm>

#include "Foundation/Timer.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/Base.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"

namespace ui {

namespace {
// Serves both as the padding beside the text and, in showNext, as the least margin between toast
// and host.
constexpr double kPadH = 16;
constexpr double kPadV = 10;
constexpr double kEdgeInset = 60;  // distance from the top or bottom edge of the host
}  // namespace

ToastView::ToastView(std::string text) {
  setBackgroundColor(gfx::Color::fromWhite(0, 0.75));
  layer()->setCornerRadius(6);
  setUserInteractionEnabled(false);
  setIdentifier("toast");
  label_ = std::make_shared<Label>();
  label_->setTextColor(gfx::Color::white());
  label_->setFont(gfx::Font::systemFont(15));
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setNumberOfLines(0);
  label_->setText(std::move(text));
  addSubview(label_);
}

std::string ToastView::text() const { return label_->text(); }

gfx::Size ToastView::sizeThatFits(gfx::Size size) const {
  // The text gets at least 20 of width, however narrow the offer. For an offered 288 the limit is
  // 256, and a text measured as 100 by 18 makes a toast of 132 by 38.
  double maxText = std::max(20.0, size.width - 2 * kPadH);
  gfx::Size t = label_->sizeThatFits({maxText, 0});
  return {std::min(t.width, maxText) + 2 * kPadH, t.height + 2 * kPadV};
}

void ToastView::layoutSubviews() {
  const gfx::Rect b = bounds();
  label_->setFrame({kPadH, kPadV, std::max(0.0, b.size.width - 2 * kPadH), std::max(0.0, b.size.height - 2 * kPadV)});
}

ToastCenter::~ToastCenter() {
  // The timer's callback holds a bare `this`, so it must not fire after the center is gone.
  if (timer_) timer_->invalidate();
}

ToastCenter& ToastCenter::shared() {
  // Never deleted, so the destructor does not run for this instance at exit.
  static ToastCenter* center = new ToastCenter();  // lives for the whole run
  return *center;
}

bool ToastCenter::show(std::string text, double duration, ToastPosition position, const std::shared_ptr<View>& host) {
  // The negated comparison turns away NaN as well as zero and negative durations.
  if (text.empty() || !(duration > 0)) return false;
  std::shared_ptr<View> target = host;
  if (!target) target = WindowRegistry::shared().keyWindow();
  if (!target) {
    reportError("ToastCenter::show: no view to show the toast in");
    return false;
  }
  // The queue keeps only a weak reference, so a waiting toast does not keep its host alive.
  queue_.push_back({std::move(text), duration, position, target});
  if (!current_) showNext();
  return true;
}

std::string ToastCenter::currentText() const { return current_ ? current_->text() : std::string(); }

std::vector<std::string> ToastCenter::queuedTexts() const {
  std::vector<std::string> out;
  for (auto& p : queue_) out.push_back(p.text);
  return out;
}

void ToastCenter::showNext() {
  // Goes on past entries whose host is gone and stops once a toast is up, leaving the rest queued.
  while (!queue_.empty() && !current_) {
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    auto host = p.host.lock();
    if (!host) continue;
    auto toast = std::make_shared<ToastView>(p.text);
    const gfx::Rect hb = host->bounds();
    gfx::Size s = toast->sizeThatFits({std::max(40.0, hb.size.width - 2 * kPadH), 0});
    // In a host of 320 by 480 at origin 0, a 132 by 38 toast gets x = (320 - 132) / 2 = 94, and at
    // the bottom y = 480 - 60 - 38 = 382.
    double x = hb.origin.x + (hb.size.width - s.width) / 2;
    double y = 0;
    switch (p.position) {
      case ToastPosition::Top: y = hb.origin.y + kEdgeInset; break;
      case ToastPosition::Center: y = hb.origin.y + (hb.size.height - s.height) / 2; break;
      case ToastPosition::Bottom: y = hb.origin.y + hb.size.height - kEdgeInset - s.height; break;
    }
    toast->setFrame({x, y, s.width, s.height});
    host->addSubview(toast);
    current_ = toast;
    shown_.push_back(p.text);
    timer_ = fnd::Timer::scheduledTimer(p.duration, false, [this](fnd::Timer&) { finishCurrent(); });
  }
}

void ToastCenter::finishCurrent() {
  // When called from clear the timer is still pending; left running, it would cut short a later
  // toast.
  if (timer_) timer_->invalidate();
  timer_.reset();
  if (current_) current_->removeFromSuperview();
  // Must be empty before showNext, whose loop does nothing while a toast is current.
  current_.reset();
  showNext();
}

void ToastCenter::clear() {
  // Emptied first, since finishCurrent would otherwise bring up the next waiting toast.
  queue_.clear();
  finishCurrent();
}

}  // namespace ui
