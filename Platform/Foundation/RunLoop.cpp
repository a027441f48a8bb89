/*
 * A pass of the loop fires due timers and then drains queued work; a run repeats passes until work
 * ran, a limit passed or a stop came, and sleeps on cv_ in between. Posting calls change the state
 * under mutex_, bump wakeSeq_ and notify after unlocking, and a run compares that count so that no
 * event slips by before it sleeps. Timer actions and queued functions are called with mutex_
 * released, since they may call back into the loop. Where a loop's and a timer's mutex are held
 * together, the loop's is taken first. A loop must be bound to a thread before it can run.
 */
#include "Foundation/RunLoop.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Foundation/Timer.h"

namespace fnd {

// The calling thread's loop; when the thread ends the loop is detached from it, so a loop that
// someone else still holds never claims a later thread that reuses the id.
struct ThreadLoop {
  std::shared_ptr<RunLoop> loop;
  ~ThreadLoop();
};

namespace {

using SteadyClock = std::chrono::steady_clock;
// Tested by equality in runInternal, which then waits without a deadline instead of handing the
// maximum time point to wait_until.
constexpr SteadyClock::time_point kNoRealLimit = SteadyClock::time_point::max();
// runUntil re-checks its condition at least this often, for conditions that change on threads
// that never touch a run loop or a queue.
constexpr auto kConditionRecheck = std::chrono::milliseconds(10);

// On Linux the first thread's id equals the process id; current() and isMain() rely on this.
pid_t callingTid() { return ::gettid(); }

thread_local ThreadLoop tl_loop;

SteadyClock::time_point realDeadlineAfter(double seconds) {
  // Written as a negated comparison so that NaN, like zero and negative values, gives a limit that
  // has already passed.
  if (!(seconds > 0)) return SteadyClock::now();
  // Keeps huge or infinite timeouts out of the conversion below, where they could overflow the
  // clock's integer ticks.
  if (seconds > 1e8) return kNoRealLimit;
  return SteadyClock::now() + std::chrono::ceil<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// A run needs one concrete mode to compare with the sets of timers and work, so the pseudo-mode
// and the empty name become the default mode.
std::string runModeName(std::string_view mode) {
  if (mode.empty() || mode == kRunLoopCommonModes) return std::string(kRunLoopDefaultMode);
  return std::string(mode);
}

// The next planned fire of a repeating timer that was planned for `planned`: one interval on,
// skipping the fires already missed at `now`.
double nextFireAfter(double planned, double interval, double now) {
  double next = planned + interval;
  if (next > now) return next;
  // Stays on the original grid: planned 10, interval 2 and now 15 give floor(5 / 2) + 1 = 3
  // intervals, so 16. The result must lie strictly after now, or the timer would be due again at
  // once.
  next = planned + (std::floor((now - planned) / interval) + 1) * interval;
  return next > now ? next : now + interval;  // rounding far from the plan
}

}  // namespace

void RunLoop::ModeSet::add(std::string_view mode) {
  if (mode == kRunLoopCommonModes) {
    // Kept as a flag rather than expanded into names, so a mode that becomes common later also
    // applies to timers and work added before.
    common = true;
    return;
  }
  if (mode.empty()) mode = kRunLoopDefaultMode;
  if (std::find(names.begin(), names.end(), mode) == names.end()) names.emplace_back(mode);
}

ThreadLoop::~ThreadLoop() {
  // The main loop keeps its owner and its contents, since other threads may still post to it while
  // the program exits.
  if (loop && !loop->isMain()) loop->detachFromThread();
}

RunLoop::RunLoop(PrivateTag, pid_t owner)
    : owner_(owner), commonModes_{std::string(kRunLoopDefaultMode), std::string(kRunLoopTrackingMode)} {
  // Registers a raw pointer, so the destructor has to take it back before anything else is torn
  // down.
  addClockWaiter(this);
}

RunLoop::~RunLoop() {
  removeClockWaiter(this);
  // Timers of a loop that is gone will never fire: invalidate them, releasing their actions.
  std::vector<TimerSlot> timers;
  {
    std::lock_guard lock(mutex_);
    timers.swap(timers_);
  }
  for (TimerSlot& slot : timers) slot.timer->invalidate();
  notifyWorkDone(this);
}

RunLoop& RunLoop::main() {
  // Never destroyed: other threads may post to it while the program exits.
  static auto* loop = new std::shared_ptr<RunLoop>(std::make_shared<RunLoop>(PrivateTag{}, ::getpid()));
  return **loop;
}

RunLoop& RunLoop::current() {
  if (!tl_loop.loop) {
    if (callingTid() == ::getpid()) {
      tl_loop.loop = main().shared_from_this();
    } else {
      tl_loop.loop = std::make_shared<RunLoop>(PrivateTag{}, callingTid());
    }
  }
  return *tl_loop.loop;
}

// Owner 0 matches no thread, so the loop refuses to run until bindToCallingThread, but it already
// accepts timers and work.
std::shared_ptr<RunLoop> RunLoop::makeForNewThread() { return std::make_shared<RunLoop>(PrivateTag{}, 0); }

void RunLoop::bindToCallingThread() {
  owner_.store(callingTid());
  tl_loop.loop = shared_from_this();
}

void RunLoop::detachFromThread() {
  owner_.store(0);
  std::vector<TimerSlot> timers;
  std::deque<PerformItem> performs;
  {
    std::lock_guard lock(mutex_);
    // Both lists are moved out under the lock and emptied after it. Destroying an action or a
    // queued function can run arbitrary code, and a call back into this loop would block on
    // mutex_, which is not recursive.
    timers.swap(timers_);
    performs.swap(performs_);
  }
  for (TimerSlot& slot : timers) slot.timer->invalidate();
}

bool RunLoop::isMain() const { return owner_.load() == ::getpid(); }

bool RunLoop::isCurrent() const { return owner_.load() == callingTid(); }

bool RunLoop::checkOwner(const char* what) const {
  if (isCurrent()) return true;
  std::fprintf(stderr, "RunLoop::%s: this loop belongs to another thread; only its own thread runs it\n", what);
  return false;
}

// ---- modes ----

std::string RunLoop::currentMode() const {
  std::lock_guard lock(mutex_);
  return modeStack_.empty() ? std::string() : modeStack_.back();
}

bool RunLoop::isRunning() const {
  std::lock_guard lock(mutex_);
  return !modeStack_.empty();
}

void RunLoop::addCommonMode(std::string_view mode) {
  if (mode.empty() || mode == kRunLoopCommonModes) return;
  bool notify;
  {
    std::lock_guard lock(mutex_);
    if (std::find(commonModes_.begin(), commonModes_.end(), mode) != commonModes_.end()) return;
    commonModes_.emplace_back(mode);
    // Timers and work already added for the common modes may match the running mode from now on,
    // so a sleeping run has to work out its deadline again.
    notify = bumpLocked();
  }
  if (notify) cv_.notify_one();
}

bool RunLoop::isCommonMode(std::string_view mode) const {
  std::lock_guard lock(mutex_);
  return std::find(commonModes_.begin(), commonModes_.end(), mode) != commonModes_.end();
}

// The caller holds mutex_. Common modes are looked up at each match, not when the item was added.
bool RunLoop::matchesLocked(const ModeSet& set, std::string_view mode) const {
  if (set.common && std::find(commonModes_.begin(), commonModes_.end(), mode) != commonModes_.end()) return true;
  return std::find(set.names.begin(), set.names.end(), mode) != set.names.end();
}

bool RunLoop::hasPerformLocked(std::string_view mode) const {
  return std::any_of(performs_.begin(), performs_.end(),
                     [&](const PerformItem& item) { return matchesLocked(item.modes, mode); });
}

double RunLoop::nextTimerLocked(std::string_view mode) const {
  // Lies beyond kDistantFuture, the latest time the runs here wait for, and so means that no timer
  // is pending.
  double next = Clock::kDistantFuture * 2;
  for (const TimerSlot& slot : timers_) {
    if (!matchesLocked(slot.modes, mode)) continue;
    std::lock_guard timerLock(slot.timer->mutex_);
    // A firing timer is left out because fireDueTimers skips it too. A one-shot timer keeps its
    // old date during its action, so a nested run that counted it would find it due again and
    // again and never sleep.
    if (slot.timer->valid_ && !slot.timer->firing_) next = std::min(next, slot.timer->fireDate_);
  }
  return next;
}

// ---- running ----

void RunLoop::run() {
  if (!checkOwner("run")) return;
  // runMode returns after each batch of performed work, so it is called again until the result is
  // Stopped.
  while (runMode(kRunLoopDefaultMode, Clock::kDistantFuture) != RunResult::Stopped) {
  }
}

RunLoop::RunResult RunLoop::runMode(std::string_view mode, double untilTime) {
  if (!checkOwner("runMode")) return RunResult::TimedOut;
  return runInternal(mode, untilTime, kNoRealLimit, false);
}

void RunLoop::stop() {
  bool notify;
  {
    std::lock_guard lock(mutex_);
    // The flag stays set until one run consumes it. With nested runs the inner one clears it and
    // returns, and the outer one carries on.
    stopRequested_ = true;
    notify = bumpLocked();
  }
  if (notify) cv_.notify_one();
}

// Works with two limits: untilTime is on the installed clock, realLimit on the steady clock. With
// returnAfterTimers a pass that only fired timers also ends the run, which lets runUntil look at
// its condition again.
RunLoop::RunResult RunLoop::runInternal(std::string_view modeName, double untilTime, SteadyClock::time_point realLimit,
                                        bool returnAfterTimers) {
  const std::string mode = runModeName(modeName);
  // A scope object, so the mode is popped even when an action throws out of the run.
  struct ModeScope {
    RunLoop& loop;
    ModeScope(RunLoop& l, const std::string& m) : loop(l) {
      std::lock_guard lock(loop.mutex_);
      loop.modeStack_.push_back(m);
      loop.lastMode_ = m;
    }
    ~ModeScope() {
      {
        std::lock_guard lock(loop.mutex_);
        loop.modeStack_.pop_back();
        // After a nested run the outer mode counts as the latest again. After the outermost run
        // lastMode_ is kept, because nextDueTime and busy use it between runs.
        if (!loop.modeStack_.empty()) loop.lastMode_ = loop.modeStack_.back();
      }
      loop.reportWork();
    }
  } scope(*this, mode);

  for (;;) {
    {
      std::lock_guard lock(mutex_);
      // Checked before the first pass, so a stop requested ahead of the run returns without firing
      // anything.
      if (stopRequested_) {
        stopRequested_ = false;
        return RunResult::Stopped;
      }
    }
    size_t performed = 0;
    const bool didWork = runPass(mode, Clock::monotonic(), &performed);
    if (performed > 0) return RunResult::HandledSource;
    if (didWork && returnAfterTimers) return RunResult::HandledSource;

    std::unique_lock lock(mutex_);
    // An action in the pass may have called stop. Its bump happened before wakeSeq_ is read below,
    // so the wait would not notice it.
    if (stopRequested_) {
      stopRequested_ = false;
      return RunResult::Stopped;
    }
    // The same holds for work queued during the pass. It is also checked before the time limits,
    // so such work still runs when untilTime has passed.
    if (hasPerformLocked(mode)) continue;
    // The time is read under the lock: a clock move after this point wakes the wait below.
    const double now = Clock::monotonic();
    if (now >= untilTime || SteadyClock::now() >= realLimit) return RunResult::TimedOut;
    const double next = std::min(untilTime, nextTimerLocked(mode));
    if (next <= now) continue;
    const SteadyClock::time_point deadline = std::min(Clock::current()->realInstantOf(next), realLimit);
    // Read under the same lock as the checks above: an event is either seen by them or changes the
    // count afterwards.
    const uint64_t seq = wakeSeq_;
    // Set before the report, because busy() treats a running loop that is not waiting as busy, and
    // a watcher woken by the report would see it that way.
    waiting_ = true;
    if (unreportedWork_ || observedBusy_) {
      // Settled: tell the watchers (outside the lock; the wake-up count read above still
      // catches anything that happens meanwhile).
      lock.unlock();
      reportWork();
      lock.lock();
    }
    auto woken = [&] { return wakeSeq_ != seq; };
    // An event during the unlocked report found sleeping_ false and sent no notify. The wait tests
    // its predicate before blocking, so it returns at once.
    sleeping_ = true;
    if (deadline == kNoRealLimit) {
      cv_.wait(lock, woken);
    } else {
      cv_.wait_until(lock, deadline, woken);
    }
    sleeping_ = waiting_ = false;
  }
}

bool RunLoop::runPass(const std::string& mode, double now, size_t* performed) {
  const bool fired = fireDueTimers(mode, now);
  // Runs even if timers fired. The two results stay apart because performed work ends any run,
  // timers only some.
  const size_t count = runPerforms(mode);
  if (performed) *performed = count;
  if (fired || count > 0) {
    noteWorkMoved();
    std::lock_guard lock(mutex_);
    unreportedWork_ = true;
    return true;
  }
  return false;
}

void RunLoop::reportWork() {
  {
    std::lock_guard lock(mutex_);
    if (!unreportedWork_ && !observedBusy_) return;
    // Cleared before the watchers are told, so work or an observation that comes in meanwhile sets
    // the flags anew and is reported next time.
    unreportedWork_ = observedBusy_ = false;
  }
  notifyWorkDone(this);
}

// Collects due timers under the lock, then fires them unlocked. Since now is fixed for the pass
// and a repeating timer moves beyond it, a timer in the list fires at most once per pass.
bool RunLoop::fireDueTimers(const std::string& mode, double now) {
  // The date is copied so that sorting needs no timer locks and the order cannot shift if a date
  // changes; the pointer keeps a timer alive that an earlier action removes.
  std::vector<std::pair<double, std::shared_ptr<Timer>>> due;
  std::vector<std::shared_ptr<Timer>> dropped;  // released after the lock
  {
    std::lock_guard lock(mutex_);
    for (auto it = timers_.begin(); it != timers_.end();) {
      Timer& timer = *it->timer;
      std::lock_guard timerLock(timer.mutex_);
      if (!timer.valid_) {
        // The moved pointer also keeps the timer, and with it the mutex that timerLock still
        // holds, alive past the erase.
        dropped.push_back(std::move(it->timer));
        it = timers_.erase(it);
        continue;
      }
      if (!timer.firing_ && timer.fireDate_ <= now && matchesLocked(it->modes, mode)) {
        due.emplace_back(timer.fireDate_, it->timer);
      }
      ++it;
    }
  }
  if (due.empty()) return false;
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    // Timers with equal dates fire by sequence_, so their order does not depend on their place in
    // the list.
    return a.first != b.first ? a.first < b.first : a.second->sequence_ < b.second->sequence_;
  });

  bool fired = false;
  for (auto& [date, timer] : due) {
    std::shared_ptr<const Timer::Action> action;
    {
      // An earlier action may have invalidated, moved or fired this timer meanwhile.
      std::lock_guard timerLock(timer->mutex_);
      if (!timer->valid_ || timer->firing_ || timer->fireDate_ > now || timer->loop_.lock().get() != this) continue;
      // The date moves on before the action runs, so a new date set by the action is not
      // overwritten.
      if (timer->repeats_) timer->fireDate_ = nextFireAfter(timer->fireDate_, timer->interval_, now);
      timer->firing_ = true;
      timer->rearmed_ = false;
      // A shared copy, so the callable outlives its own call even if the action invalidates the
      // timer.
      action = timer->action_;
    }
    fired = true;
    bool finished = false;
    {
      // Clears firing_ on an exception too; otherwise the timer would be skipped from then on. A
      // one-shot timer is finished unless rearmed_ was set during its action.
      struct FiringScope {
        Timer& timer;
        bool& finished;
        ~FiringScope() {
          std::lock_guard timerLock(timer.mutex_);
          timer.firing_ = false;
          finished = !timer.repeats_ && !timer.rearmed_;
        }
      } firingScope{*timer, finished};
      (*action)(*timer);
    }
    if (finished) timer->invalidate();
  }
  return fired;
}

// Takes the matching work out as one batch, so functions queued by that batch wait for a later
// pass and cannot keep this one going forever.
size_t RunLoop::runPerforms(const std::string& mode) {
  std::deque<PerformItem> batch;
  {
    std::lock_guard lock(mutex_);
    if (performs_.empty()) return 0;
    const bool all = std::all_of(performs_.begin(), performs_.end(),
                                 [&](const PerformItem& item) { return matchesLocked(item.modes, mode); });
    if (all) {
      batch.swap(performs_);
    } else {
      std::deque<PerformItem> kept;
      // Both queues keep the original order, so work for other modes does not lose its place.
      for (PerformItem& item : performs_) (matchesLocked(item.modes, mode) ? batch : kept).push_back(std::move(item));
      performs_.swap(kept);
    }
  }
  size_t count = 0;
  try {
    while (!batch.empty()) {
      // Taken out of the batch before the call, so a function that throws is not put back with the
      // rest.
      std::function<void()> fn = std::move(batch.front().fn);
      batch.pop_front();
      ++count;
      fn();
    }
  } catch (...) {
    // The rest of the batch stays first in line for the next turn.
    std::lock_guard lock(mutex_);
    // Goes from back to front to keep the order: with B, C left and D newly queued, C and then B
    // are pushed, giving B, C, D.
    while (!batch.empty()) {
      performs_.push_front(std::move(batch.back()));
      batch.pop_back();
    }
    throw;
  }
  return count;
}

std::string RunLoop::modeForIdleWork() const {
  std::lock_guard lock(mutex_);
  return modeStack_.empty() ? std::string(kRunLoopDefaultMode) : modeStack_.back();
}

bool RunLoop::runUntil(const std::function<bool()>& condition, double timeoutSeconds, std::string_view mode) {
  // On the wrong thread nothing runs, but the condition is still evaluated once.
  if (!checkOwner("runUntil")) return condition();
  const SteadyClock::time_point realLimit = realDeadlineAfter(timeoutSeconds);
  addWorkWatcher(this);
  struct Unwatch {
    RunLoop* loop;
    ~Unwatch() { removeWorkWatcher(loop); }
  } unwatch{this};
  for (;;) {
    // Comes before the limit check, so a condition that holds at the deadline counts and a timeout
    // of 0 still checks once.
    if (condition()) return true;
    const SteadyClock::time_point now = SteadyClock::now();
    if (now >= realLimit) return false;
    // With 25 ms left and nothing happening, the slices are 10, 10 and 5 ms.
    const SteadyClock::time_point sliceEnd = realLimit - now > kConditionRecheck ? now + kConditionRecheck : realLimit;
    runInternal(mode, Clock::kDistantFuture, sliceEnd, true);
  }
}

bool RunLoop::runUntilIdle(double timeoutSeconds) {
  if (!checkOwner("runUntilIdle")) return false;
  const SteadyClock::time_point realLimit = realDeadlineAfter(timeoutSeconds);
  const std::string mode = modeForIdleWork();
  addWorkWatcher(this);
  struct Unwatch {
    RunLoop* loop;
    ~Unwatch() { removeWorkWatcher(loop); }
  } unwatch{this};
  for (;;) {
    uint64_t seq;
    {
      std::lock_guard lock(mutex_);
      // Read before the pass, so work that arrives during the pass or the checks makes the wait
      // below return at once.
      seq = wakeSeq_;
    }
    bool dueHere = runPass(mode, Clock::monotonic());
    if (!dueHere) {
      std::lock_guard lock(mutex_);
      dueHere = hasPerformLocked(mode) || nextTimerLocked(mode) <= Clock::monotonic();
    }
    // Asked with mutex_ released, so two loops that check each other do not each hold their own
    // mutex meanwhile.
    if (!dueHere && !anyClockWaiterBusy(this)) {
      reportWork();
      return true;
    }
    // Comes before the retry, so work that keeps queuing itself ends in false instead of looping
    // forever.
    if (SteadyClock::now() >= realLimit) return false;
    if (dueHere) continue;
    // Work is going on elsewhere: sleep until it reports (notifyWorkDone) or work arrives here.
    reportWork();
    std::unique_lock lock(mutex_);
    sleeping_ = true;
    cv_.wait_until(lock, realLimit, [&] { return wakeSeq_ != seq; });
    sleeping_ = false;
  }
}

// ---- work ----

void RunLoop::perform(std::function<void()> fn) {
  if (!fn) return;
  bool notify;
  {
    std::lock_guard lock(mutex_);
    performs_.push_back(PerformItem{std::move(fn), ModeSet{true, {}}});
    notify = bumpLocked();
  }
  if (notify) cv_.notify_one();
}

void RunLoop::perform(std::function<void()> fn, const std::vector<std::string>& modes) {
  if (!fn) return;
  ModeSet set;
  for (const std::string& m : modes) set.add(m);
  // An empty list means the common modes here, while performAfterDelay falls back to the default
  // mode.
  if (modes.empty()) set.common = true;
  bool notify;
  {
    std::lock_guard lock(mutex_);
    performs_.push_back(PerformItem{std::move(fn), std::move(set)});
    notify = bumpLocked();
  }
  if (notify) cv_.notify_one();
}

void RunLoop::wakeUp() {
  bool notify;
  {
    std::lock_guard lock(mutex_);
    notify = bumpLocked();
  }
  if (notify) cv_.notify_one();
}

// The count rises even if nobody sleeps, since a run about to sleep compares it. Only the owner
// waits on cv_, so notify_one is enough for the callers.
bool RunLoop::bumpLocked() {
  ++wakeSeq_;
  return sleeping_;
}

void RunLoop::performAfterDelay(const void* target, std::string action, double delay, std::function<void()> fn,
                                const std::vector<std::string>& modes) {
  if (!fn) return;
  if (std::isnan(delay) || delay < 0) delay = 0;
  auto timer = Timer::create(delay, false, [fn = std::move(fn)](Timer&) { fn(); });
  timer->performTarget_ = target;  // set before the timer is shared with the loop
  timer->performAction_ = std::move(action);
  if (modes.empty()) {
    addTimer(timer, kRunLoopDefaultMode);
  } else {
    // addTimer keeps one slot per timer, so several modes widen that slot and the request still
    // fires once.
    for (const std::string& m : modes) addTimer(timer, m);
  }
}

void RunLoop::cancelPerforms(const void* target, std::string_view action) {
  std::vector<std::shared_ptr<Timer>> cancelled;
  {
    std::lock_guard lock(mutex_);
    for (const TimerSlot& slot : timers_) {
      const Timer& t = *slot.timer;
      // A null target matches nothing, so requests made without a target cannot be cancelled here.
      // Matches are invalidated after unlocking, as in detachFromThread.
      if (t.performTarget_ == target && target != nullptr && t.performAction_ == action) cancelled.push_back(slot.timer);
    }
  }
  for (auto& t : cancelled) t->invalidate();
}

void RunLoop::cancelPerforms(const void* target) {
  std::vector<std::shared_ptr<Timer>> cancelled;
  {
    std::lock_guard lock(mutex_);
    for (const TimerSlot& slot : timers_) {
      if (slot.timer->performTarget_ == target && target != nullptr) cancelled.push_back(slot.timer);
    }
  }
  for (auto& t : cancelled) t->invalidate();
}

size_t RunLoop::pendingPerforms(const void* target) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const TimerSlot& slot : timers_) {
    if (slot.timer->performTarget_ != target || target == nullptr) continue;
    std::lock_guard timerLock(slot.timer->mutex_);
    // Invalid timers can stay in the list until fireDueTimers sweeps them out. A request whose
    // action is running still counts, as it is invalidated afterwards.
    if (slot.timer->valid_) ++n;
  }
  return n;
}

// ---- timers ----

bool RunLoop::addTimer(const std::shared_ptr<Timer>& timer, std::string_view mode) {
  if (!timer) return false;
  {
    // The timer's mutex is released before mutex_ is taken; nesting them this way round could
    // deadlock with nextTimerLocked, which locks the loop first.
    std::lock_guard timerLock(timer->mutex_);
    if (!timer->valid_) return false;
    auto owner = timer->loop_.lock();
    // loop_ is a weak pointer, so a timer whose loop is gone counts as free and can be added here.
    if (owner && owner.get() != this) return false;
    timer->loop_ = weak_from_this();
  }
  bool notify;
  {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(timers_.begin(), timers_.end(), [&](const TimerSlot& s) { return s.timer == timer; });
    if (it == timers_.end()) {
      timers_.push_back(TimerSlot{timer, {}});
      it = std::prev(timers_.end());
    }
    it->modes.add(mode);
    // The new timer may be due before the deadline a sleeping run has chosen.
    notify = bumpLocked();
  }
  if (notify) cv_.notify_one();
  return true;
}

void RunLoop::removeTimer(const Timer* timer) {
  std::shared_ptr<Timer> removed;  // released after the lock
  {
    std::lock_guard lock(mutex_);
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const TimerSlot& s) { return s.timer.get() == timer; });
    if (it == timers_.end()) return;
    removed = std::move(it->timer);
    timers_.erase(it);
  }
  // Whoever waits for the program to go idle must look again: this loop has one timer less.
  notifyWorkDone(this);
}

// ---- ClockWaiter ----

void RunLoop::clockChanged() { wakeUp(); }

// Seen from another thread, a loop does work in the mode it runs in, or, between two runs, in the
// mode of its latest run. A loop that never ran, or whose thread ended, does nothing by itself.
double RunLoop::nextDueTime() const {
  std::lock_guard lock(mutex_);
  const pid_t owner = owner_.load();
  std::string_view mode;
  // The owner asks on its own behalf, so a loop that never ran still answers for the default mode.
  if (owner == callingTid()) {
    mode = modeStack_.empty() ? kRunLoopDefaultMode : std::string_view(modeStack_.back());
  } else if (owner == 0 || lastMode_.empty()) {
    return Clock::kDistantFuture * 2;
  } else {
    mode = modeStack_.empty() ? std::string_view(lastMode_) : std::string_view(modeStack_.back());
  }
  if (hasPerformLocked(mode)) return Clock::monotonic();
  return nextTimerLocked(mode);
}

bool RunLoop::busy() const {
  std::lock_guard lock(mutex_);
  const pid_t owner = owner_.load();
  // The owner never counts itself as busy; runUntilIdle checks its own work separately.
  if (owner == callingTid() || owner == 0 || lastMode_.empty()) return false;
  const std::string& mode = modeStack_.empty() ? lastMode_ : modeStack_.back();
  const bool busy = (!modeStack_.empty() && !waiting_)  // between passes or inside an action
                    || hasPerformLocked(mode) || nextTimerLocked(mode) <= Clock::monotonic();
  // Makes reportWork notify even if no work ran; otherwise a watcher that saw the loop between
  // passes could sleep until its timeout.
  if (busy) observedBusy_ = true;  // the observer is told when this loop settles
  return busy;
}

}  // namespace fnd
