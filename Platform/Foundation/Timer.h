#pragma once
// fnd::Timer: a one-shot or repeating timer fired by a run loop.
//
// Fire dates are times of the installed clock (Clock::monotonic()). A repeating timer keeps its
// cadence: the next fire date is the previous planned one plus the interval, and fires missed
// while the loop was busy or in another mode are skipped rather than run in a burst. The run
// loop keeps a scheduled timer (and so everything its action holds) alive until it is
// invalidated; a one-shot timer is invalidated after it fired unless its action set a new fire
// date. All members may be called from any thread; the action runs on the loop's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace fnd {

class RunLoop;

class Timer : public Object {
  FND_CLASS(NSTimer)

 public:
  using Action = std::function<void(Timer&)>;

  // The shortest repeat interval; a repeating timer asked for less (or for 0) uses this.
  static constexpr double kMinimumInterval = 0.0001;

  // A timer not yet added to any loop; it first fires `interval` seconds from now.
  static std::shared_ptr<Timer> create(double interval, bool repeats, Action action, Value userInfo = Value());
  // Likewise with an explicit first fire date (a clock time).
  static std::shared_ptr<Timer> createWithFireDate(double fireDate, double interval, bool repeats, Action action,
                                                   Value userInfo = Value());
  // A timer added to the calling thread's run loop in the default mode.
  static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Action action,
                                               Value userInfo = Value());

  // Runs the action now, on the calling thread. A one-shot timer is invalidated afterwards; a
  // repeating timer keeps its schedule. Does nothing once invalidated.
  void fire();
  // Stops the timer for good, takes it off its loop and releases the action (and what it holds).
  void invalidate();
  bool isValid() const;

  // The next planned fire (a clock time). Setting it reschedules: Clock::kDistantFuture suspends
  // the timer, a time already past makes it fire on the loop's next turn.
  double fireDate() const;
  void setFireDate(double fireDate);

  double timeInterval() const { return interval_; }
  bool repeats() const { return repeats_; }
  const Value& userInfo() const { return userInfo_; }

  struct PrivateTag {};
  Timer(PrivateTag, double fireDate, double interval, bool repeats, Action action, Value userInfo);

 private:
  friend class RunLoop;

  const double interval_;
  const bool repeats_;
  const Value userInfo_;
  const uint64_t sequence_;  // creation order, breaks ties between equal fire dates

  mutable std::mutex mutex_;
  double fireDate_;
  bool valid_ = true;
  bool firing_ = false;   // its action is running on the loop
  bool rearmed_ = false;  // setFireDate was called while firing
  std::shared_ptr<const Action> action_;
  std::weak_ptr<RunLoop> loop_;
  // Set for perform-after-delay requests, which are cancelled by target and action name.
  const void* performTarget_ = nullptr;
  std::string performAction_;
};

using TimerPtr = std::shared_ptr<Timer>;

}  // namespace fnd
