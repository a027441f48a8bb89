/*
 * Runs a countdown: startTiming sets the first value and arms the timer, each tick lowers the
 * value, and endTiming clears up.
 */
#include "YRKTimingButton.h"

#include <string>

#include "NSObject+CMDeallocating.h"

namespace yrk {

YRKTimingButton::YRKTimingButton(const gfx::Rect& frame) : Button(frame) {}

YRKTimingButton::~YRKTimingButton() {
  if (timer_) timer_->invalidate();
}

void YRKTimingButton::startTiming() {
  if (timer_) NSTimer_Util::util_suspend(*timer_);
  if (number_ <= 0) {
    endTiming();
    return;
  }
  interval_ = totalTime_ / double(number_);
  curValue_ = number_;
  setTitle(std::to_string(curValue_), ui::ControlState::Normal);
  if (auto d = delegate_.lock(); d && d->answersStartTiming()) d->startTiming(*this);
  isTiming_ = true;
  if (timer_) {
    NSTimer_Util::util_nextFire(*timer_);
    return;
  }
  // The button owns the timer, so a strong capture here would keep both alive.
  std::weak_ptr<YRKTimingButton> weak = sharedAs<YRKTimingButton>();
  timer_ = fnd::Timer::scheduledTimer(interval_, true, [weak](fnd::Timer& timer) {
    if (auto button = weak.lock()) {
      button->tick();
    } else {
      timer.invalidate();
    }
  });
}

void YRKTimingButton::tick() {
  curValue_ -= differ_;
  // With number 3 and differ 2 the title shows 3, then 1; the next tick reaches -1 and ends the
  // count.
  if (curValue_ <= 0) {
    endTiming();
    return;
  }
  setTitle(std::to_string(curValue_), ui::ControlState::Normal);
}

void YRKTimingButton::endTiming() {
  if (timer_) timer_->invalidate();
  // Dropped before the delegate is told, so a startTiming called from there builds a new timer.
  timer_.reset();
  isTiming_ = false;
  if (auto d = delegate_.lock(); d && d->answersEndTiming()) d->endTiming(*this);
}

}  // namespace yrk
