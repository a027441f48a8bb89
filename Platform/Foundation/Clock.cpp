#include "Foundation/Clock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Foundation/RunLoop.h"

namespace fnd {

namespace {

class RealClock final : public Clock {
 public:
  double now() const override { return steadySeconds(); }
  double wallTime() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  std::chrono::steady_clock::time_point realInstantOf(double time) const override {
    using namespace std::chrono;
    // Far-off times (a suspended timer, the distant future) wait without a deadline.
    if (!(time < steadySeconds() + 1e8)) return steady_clock::time_point::max();
    if (time <= 0) return steady_clock::time_point{};
    return steady_clock::time_point(duration_cast<steady_clock::duration>(duration<double>(time)));
  }

  static double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

struct ClockState {
  std::mutex mutex;
  std::shared_ptr<Clock> real = std::make_shared<RealClock>();
  std::shared_ptr<Clock> installed = real;
  std::atomic<bool> realInstalled{true};  // lets now() skip the lock in production
};

ClockState& clockState() {
  static ClockState* state = new ClockState;  // never destroyed: threads may read it at exit
  return *state;
}

struct WaiterRegistry {
  std::mutex mutex;
  std::vector<ClockWaiter*> waiters;
  std::vector<ClockWaiter*> watchers;
  std::atomic<int> watcherCount{0};
  std::atomic<uint64_t> workGeneration{0};
};

WaiterRegistry& registry() {
  static WaiterRegistry* r = new WaiterRegistry;
  return *r;
}

}  // namespace

Clock::~Clock() = default;

std::shared_ptr<Clock> Clock::current() {
  ClockState& s = clockState();
  std::lock_guard lock(s.mutex);
  return s.installed;
}

double Clock::monotonic() {
  ClockState& s = clockState();
  if (s.realInstalled.load(std::memory_order_acquire)) return RealClock::steadySeconds();
  return current()->now();
}

double Clock::wall() { return current()->wallTime(); }

std::shared_ptr<Clock> Clock::real() { return clockState().real; }

void Clock::install(std::shared_ptr<Clock> clock) {
  ClockState& s = clockState();
  {
    std::lock_guard lock(s.mutex);
    s.installed = clock ? std::move(clock) : s.real;
    s.realInstalled.store(s.installed == s.real, std::memory_order_release);
  }
  wakeClockWaiters();
}

// ---- VirtualClock ----

VirtualClock::VirtualClock(double start, double wallStart) : now_(start), wallOffset_(wallStart - start) {}

double VirtualClock::now() const { return now_.load(); }

double VirtualClock::wallTime() const { return now_.load() + wallOffset_.load(); }

std::chrono::steady_clock::time_point VirtualClock::realInstantOf(double) const {
  return std::chrono::steady_clock::time_point::max();
}

void VirtualClock::moveTo(double time) {
  {
    std::lock_guard lock(moveMutex_);
    if (!(time > now_.load())) return;
    now_.store(time);
  }
  // Waiters check the time under their own lock before they sleep, and are woken under it here,
  // so a move never slips between a check and a sleep.
  wakeClockWaiters();
}

void VirtualClock::advance(double seconds) {
  if (!(seconds > 0)) return;
  moveTo(now_.load() + seconds);
}

void VirtualClock::advanceTo(double time) { moveTo(time); }

void VirtualClock::setWallTime(double secondsSince1970) {
  wallOffset_.store(secondsSince1970 - now_.load());
}

bool VirtualClock::advanceStepwise(double seconds, double settleTimeout) {
  if (!(seconds >= 0)) seconds = 0;
  const double target = now() + seconds;
  RunLoop& loop = RunLoop::current();
  bool ok = loop.runUntilIdle(settleTimeout);
  for (int stuck = 0;;) {
    const double next = earliestDueTime();
    if (next > target) break;
    if (next > now()) {
      moveTo(next);
      stuck = 0;
    } else if (++stuck > 3) {
      // Due work that nobody runs (a loop that stopped running, a thread that is blocked):
      // report it and let time move on instead of stopping here.
      ok = false;
      break;
    }
    ok = loop.runUntilIdle(settleTimeout) && ok;
  }
  moveTo(target);
  return loop.runUntilIdle(settleTimeout) && ok;
}

ScopedVirtualClock::ScopedVirtualClock(double start, double wallStart)
    : previous_(Clock::current()), clock_(std::make_shared<VirtualClock>(start, wallStart)) {
  Clock::install(clock_);
}

ScopedVirtualClock::~ScopedVirtualClock() { Clock::install(previous_); }

// ---- waiter registry ----

void addClockWaiter(ClockWaiter* waiter) {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  r.waiters.push_back(waiter);
}

void removeClockWaiter(ClockWaiter* waiter) {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase(r.waiters, waiter);
  if (std::erase(r.watchers, waiter) > 0) r.watcherCount.store(static_cast<int>(r.watchers.size()));
}

void wakeClockWaiters() {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  for (ClockWaiter* w : r.waiters) w->clockChanged();
}

double earliestDueTime() {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  double earliest = Clock::kDistantFuture * 2;
  for (ClockWaiter* w : r.waiters) earliest = std::min(earliest, w->nextDueTime());
  return earliest;
}

bool anyClockWaiterBusy(const ClockWaiter* except) {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  // Work moves between waiters (delayed dispatch hands a block to a queue, a block posts to a
  // loop) while they are asked one after the other; a scan during which work moved is repeated,
  // so a handed-over block is never missed by both sides.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const uint64_t before = r.workGeneration.load();
    for (ClockWaiter* w : r.waiters) {
      if (w != except && w->busy()) return true;
    }
    if (r.workGeneration.load() == before) return false;
  }
  return true;
}

void noteWorkMoved() { registry().workGeneration.fetch_add(1); }

void addWorkWatcher(ClockWaiter* watcher) {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  r.watchers.push_back(watcher);
  r.watcherCount.store(static_cast<int>(r.watchers.size()));
}

void removeWorkWatcher(ClockWaiter* watcher) {
  WaiterRegistry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = std::find(r.watchers.begin(), r.watchers.end(), watcher);
  if (it != r.watchers.end()) r.watchers.erase(it);
  r.watcherCount.store(static_cast<int>(r.watchers.size()));
}

bool hasWorkWatchers() { return registry().watcherCount.load() > 0; }

void notifyWorkDone(const ClockWaiter* except) {
  WaiterRegistry& r = registry();
  if (r.watcherCount.load() == 0) return;
  std::lock_guard lock(r.mutex);
  for (ClockWaiter* w : r.watchers) {
    if (w != except) w->clockChanged();
  }
}

}  // namespace fnd
