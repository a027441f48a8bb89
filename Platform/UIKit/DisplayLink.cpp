/*
 * Drives a callback from one repeating timer whose period is the frame interval divided by 60.
 * addToRunLoop collects modes and starts the timer with the first, and restartTimer rebuilds it in
 * all collected modes when the interval changes. The timer's action owns the link and the link
 * owns the timer, so invalidate is what breaks that cycle.
 */
#include "UIKit/DisplayLink.h"

#include "Foundation/Clock.h"
#include "UIKit/Base.h"

namespace ui {

std::shared_ptr<DisplayLink> DisplayLink::create(Callback callback) {
  return std::make_shared<DisplayLink>(PrivateTag{}, std::move(callback));
}

void DisplayLink::addToRunLoop(fnd::RunLoop& loop, std::string_view mode) {
  if (!valid_) return;
  if (loop_ && loop_ != &loop) {
    reportError("a display link runs on one run loop; addToRunLoop on another ignored");
    return;
  }
  loop_ = &loop;
  for (const auto& m : modes_)
    if (m == mode) return;
  // Stored before restartTimer, which gives up on an empty list and adds the timer to each stored
  // mode itself.
  modes_.emplace_back(mode);
  if (!timer_) restartTimer();
  else loop.addTimer(timer_, mode);
}

void DisplayLink::restartTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  if (!valid_ || !loop_ || modes_.empty()) return;
  // The timer's action keeps the link alive (the loop keeps the timer) until invalidate().
  auto self = std::static_pointer_cast<DisplayLink>(shared_from_this());
  double first = fnd::Clock::monotonic() + period();
  timer_ = fnd::Timer::createWithFireDate(first, period(), true, [self](fnd::Timer& t) {
    if (!self->valid_ || self->paused_) return;
    self->timestamp_ = fnd::Clock::monotonic();
    if (self->callback_) {
      Callback cb = self->callback_;  // the callback may invalidate the link
      cb(*self);
    }
  });
  if (paused_) timer_->setFireDate(fnd::Clock::kDistantFuture);
  for (const auto& m : modes_) loop_->addTimer(timer_, m);
}

void DisplayLink::invalidate() {
  valid_ = false;
  if (timer_) timer_->invalidate();
  timer_.reset();
  callback_ = nullptr;
}

void DisplayLink::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (!timer_) return;
  // Resuming waits one full period from now: 0.05 s at interval 3.
  timer_->setFireDate(paused ? fnd::Clock::kDistantFuture : fnd::Clock::monotonic() + period());
}

void DisplayLink::setFrameInterval(int64_t n) {
  if (n < 1) n = 1;
  if (n == frameInterval_) return;
  frameInterval_ = n;
  if (timer_) restartTimer();
}

void DisplayLink::setPreferredFramesPerSecond(int64_t fps) {
  preferredFps_ = fps;
  // The division truncates: 25 fps gives 60 / 25 = 2, so 30 callbacks a second, and 100 fps gives
  // 0, raised to 1.
  setFrameInterval(fps <= 0 ? 1 : std::max<int64_t>(1, int64_t(kFramesPerSecond) / fps));
}

}  // namespace ui
