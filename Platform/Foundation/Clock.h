#pragma once
// fnd::Clock: the one clock that timers, delayed dispatch and perform-after-delay read.
//
// Two scales: now() is monotonic seconds (never jumps back; timer fire dates and delays are
// planned on it) and wallTime() is seconds since 1970-01-01 UTC. The real clock is installed by
// default; a test installs a VirtualClock and moves time itself, so a 20-second heartbeat or a
// 7-second time-out is tested without waiting.
//
// Everything that waits for a clock time (run loops, the delayed-dispatch service) registers as
// a ClockWaiter; moving or replacing the clock wakes every waiter, which re-reads the time, so
// due work runs on its own thread or queue. Waiting is always on condition variables.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace fnd {

class Clock {
 public:
  // Far-off clock times: a timer dated kDistantFuture is suspended, one dated kDistantPast fires
  // at once. Finite so that plain arithmetic on them stays well defined.
  static constexpr double kDistantFuture = 63113904000.0;  // about 2000 years
  static constexpr double kDistantPast = -63113904000.0;

  virtual ~Clock();

  // Monotonic seconds.
  virtual double now() const = 0;
  // Seconds since 1970-01-01 00:00:00 UTC.
  virtual double wallTime() const = 0;
  // The steady-clock instant at which now() will reach `time`, for timed waits; max() when
  // this clock only moves when told to (the waiter is woken by the move instead).
  virtual std::chrono::steady_clock::time_point realInstantOf(double time) const = 0;

  // The installed clock (the real clock unless a test installed another).
  static std::shared_ptr<Clock> current();
  // Shortcuts for current()->now() and current()->wallTime().
  static double monotonic();
  static double wall();
  // Installs `clock` (null: the real clock again) and wakes every waiter to re-plan.
  static void install(std::shared_ptr<Clock> clock);
  // The real clock (steady clock for now(), system clock for wallTime()).
  static std::shared_ptr<Clock> real();
};

// A clock that stands still until told to move. Moving it wakes every waiting run loop and the
// delayed-dispatch service, so work that became due runs on its own thread or queue.
class VirtualClock : public Clock {
 public:
  // `start` is the first now(); `wallStart` the wall time at that moment (2025-01-01 UTC).
  explicit VirtualClock(double start = 1000.0, double wallStart = 1735689600.0);

  double now() const override;
  double wallTime() const override;
  std::chrono::steady_clock::time_point realInstantOf(double time) const override;

  // Moves time forward by `seconds` (a negative or NaN amount is ignored) in one jump.
  void advance(double seconds);
  // Moves time forward to `time`; a time not after now() leaves the clock as it is.
  void advanceTo(double time);
  // Sets the wall time shown from now on (now() is not moved).
  void setWallTime(double secondsSince1970);

  // Moves time forward by `seconds` one due time at a time: at each due time (of a timer of a
  // running loop or of the calling thread's loop, or of delayed dispatch) the clock stops, the
  // calling thread's run loop runs what is due and the call waits until every other running loop,
  // the delayed-dispatch service and every tracked queue have no due work left
  // (RunLoop::runUntilIdle). Thus everything fires in order and at its planned time. Returns
  // false when some step did not settle within `settleTimeout` real seconds.
  bool advanceStepwise(double seconds, double settleTimeout = 5.0);

 private:
  void moveTo(double time);

  std::mutex moveMutex_;  // one move at a time
  std::atomic<double> now_;
  std::atomic<double> wallOffset_;  // wallTime() = now() + wallOffset_
};

// Installs a fresh VirtualClock for a scope and puts the previous clock back at its end.
class ScopedVirtualClock {
 public:
  explicit ScopedVirtualClock(double start = 1000.0, double wallStart = 1735689600.0);
  ~ScopedVirtualClock();
  ScopedVirtualClock(const ScopedVirtualClock&) = delete;
  ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;

  VirtualClock& clock() { return *clock_; }
  VirtualClock* operator->() { return clock_.get(); }

 private:
  std::shared_ptr<Clock> previous_;
  std::shared_ptr<VirtualClock> clock_;
};

// Something that does work at clock times (a run loop, the delayed-dispatch service, the
// dispatch queues' in-flight accounting). Registered waiters are woken when the clock moves and
// are asked what is due by run-until-idle and the step-wise advance.
//
// Lock order: the registry is locked while these members are called, so they may lock only the
// waiter's own state and must never call back into the registry functions below.
class ClockWaiter {
 public:
  virtual ~ClockWaiter() = default;
  // The installed clock moved or was replaced, or work finished elsewhere: wake and re-plan.
  virtual void clockChanged() = 0;
  // The earliest clock time at which this waiter will do work by itself (kDistantFuture or more
  // when none). Asked from any thread.
  virtual double nextDueTime() const { return Clock::kDistantFuture * 2; }
  // True while work is due now, or running, that the calling thread cannot do itself.
  virtual bool busy() const { return false; }
};

void addClockWaiter(ClockWaiter* waiter);
void removeClockWaiter(ClockWaiter* waiter);
// Wakes every registered waiter.
void wakeClockWaiters();
// The earliest nextDueTime() over all waiters.
double earliestDueTime();
// True when some waiter other than `except` is busy.
bool anyClockWaiterBusy(const ClockWaiter* except = nullptr);
// Called by a waiter after work it did or held may have created work elsewhere and before it
// stops being busy, so that anyClockWaiterBusy never sees both sides idle mid-hand-over.
void noteWorkMoved();

// Work watchers are waiters (a loop inside run-until-idle) that want to be woken whenever work
// finishes anywhere; notifyWorkDone() wakes them. Cheap when nobody watches.
void addWorkWatcher(ClockWaiter* watcher);
void removeWorkWatcher(ClockWaiter* watcher);
bool hasWorkWatchers();
// Wakes every watcher but `except` (a loop reporting its own progress).
void notifyWorkDone(const ClockWaiter* except = nullptr);

}  // namespace fnd
