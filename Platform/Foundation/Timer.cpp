/*
 * Holds a timer's state and runs its action on request, while the run loop decides when it is due.
 * Intervals and dates are brought into a usable range before they are stored. Each method changes
 * state under mutex_ but calls the action or the loop only after unlocking, so an action may call
 * back into its own timer. Invalidation is final and drops the action.
 */
#include "Foundation/Timer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"

namespace fnd {

namespace {

std::atomic<uint64_t> g_timerSequence{0};

// A one-shot timer may have interval 0, and NaN or a negative value becomes 0, so it is due at
// once; positive infinity becomes the distant future. A repeating timer gets at least
// kMinimumInterval.
double cleanInterval(double interval, bool repeats) {
  if (!(interval > 0) || !std::isfinite(interval)) {
    if (!repeats) return std::isinf(interval) && interval > 0 ? Clock::kDistantFuture : 0;
    return Timer::kMinimumInterval;
  }
  return repeats ? std::max(interval, Timer::kMinimumInterval) : interval;
}

double cleanDate(double date) {
  // std::clamp would let NaN through, and NaN cannot be ordered against other fire dates.
  if (std::isnan(date)) return Clock::kDistantFuture;
  return std::clamp(date, Clock::kDistantPast, Clock::kDistantFuture);
}

}  // namespace

// An empty action is replaced by one that does nothing, so fire() can call it unchecked.
Timer::Timer(PrivateTag, double fireDate, double interval, bool repeats, Action action, Value userInfo)
    : interval_(interval),
      repeats_(repeats),
      userInfo_(std::move(userInfo)),
      sequence_(++g_timerSequence),
      fireDate_(cleanDate(fireDate)),
      action_(std::make_shared<const Action>(action ? std::move(action) : Action([](Timer&) {}))) {}

std::shared_ptr<Timer> Timer::create(double interval, bool repeats, Action action, Value userInfo) {
  const double clean = cleanInterval(interval, repeats);
  return std::make_shared<Timer>(PrivateTag{}, Clock::monotonic() + clean, clean, repeats, std::move(action),
                                 std::move(userInfo));
}

std::shared_ptr<Timer> Timer::createWithFireDate(double fireDate, double interval, bool repeats, Action action,
                                                 Value userInfo) {
  return std::make_shared<Timer>(PrivateTag{}, fireDate, cleanInterval(interval, repeats), repeats, std::move(action),
                                 std::move(userInfo));
}

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Action action, Value userInfo) {
  auto timer = create(interval, repeats, std::move(action), std::move(userInfo));
  RunLoop::current().addTimer(timer, kRunLoopDefaultMode);
  return timer;
}

void Timer::fire() {
  // The action may drop the last outside reference; this one keeps the timer alive until fire()
  // returns.
  auto self = sharedAs<Timer>();
  std::shared_ptr<const Action> action;
  {
    std::lock_guard lock(mutex_);
    if (!valid_) return;
    action = action_;
  }
  (*action)(*this);
  if (!repeats_) invalidate();
}

void Timer::invalidate() {
  auto self = sharedAs<Timer>();  // the loop may hold the last other reference
  std::shared_ptr<RunLoop> loop;
  std::shared_ptr<const Action> released;
  {
    std::lock_guard lock(mutex_);
    if (!valid_) return;
    // Cleared before the loop is told, so a repeated or nested call stops at the check above.
    valid_ = false;
    loop = loop_.lock();
    loop_.reset();
    released = std::move(action_);
  }
  if (loop) loop->removeTimer(this);
  // `released` (and whatever the action captured) goes here, outside every lock; an action
  // that invalidates its own timer keeps running on the copy the loop holds.
}

bool Timer::isValid() const {
  std::lock_guard lock(mutex_);
  return valid_;
}

double Timer::fireDate() const {
  std::lock_guard lock(mutex_);
  return fireDate_;
}

void Timer::setFireDate(double fireDate) {
  std::shared_ptr<RunLoop> loop;
  {
    std::lock_guard lock(mutex_);
    if (!valid_) return;
    fireDate_ = cleanDate(fireDate);
    // Marks the date as set by the running action, so it can be told apart from the date that led
    // to this fire.
    if (firing_) rearmed_ = true;
    loop = loop_.lock();
  }
  if (loop) loop->wakeUp();
}

}  // namespace fnd
