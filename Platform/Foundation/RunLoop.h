#pragma once
// fnd::RunLoop: the event loop of a thread, one per thread.
//
// A loop runs in one mode at a time: "kCFRunLoopDefaultMode" normally, "UITrackingRunLoopMode"
// while a scroll view is dragged. Timers and performed work are added for a set of modes; the
// pseudo-mode "kCFRunLoopCommonModes" stands for every common mode (default and tracking, plus
// any mode added with addCommonMode), so common-mode timers keep firing while a list is dragged
// and default-mode ones pause. Runs nest: work run by the loop may run it again (a synchronous
// dialog runs the main loop until it is answered).
//
// The main loop is the loop of the process's first thread (the one running main()); every other
// thread gets its own loop the first time it asks for RunLoop::current(). Only the owning thread
// runs a loop; perform, timers, stop and wake-up may be used from any thread. Waiting is on a
// condition variable, woken by new work, by a stop and when the installed clock moves.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "Foundation/Clock.h"

namespace fnd {

class Timer;
class Thread;

inline constexpr std::string_view kRunLoopDefaultMode = "kCFRunLoopDefaultMode";
inline constexpr std::string_view kRunLoopTrackingMode = "UITrackingRunLoopMode";
inline constexpr std::string_view kRunLoopCommonModes = "kCFRunLoopCommonModes";

class RunLoop final : public ClockWaiter, public std::enable_shared_from_this<RunLoop> {
 public:
  enum class RunResult {
    Stopped,        // stop() was called
    TimedOut,       // the until-time passed
    HandledSource,  // performed work ran (runMode returns after one batch of it)
  };

  // The calling thread's loop (made on first use).
  static RunLoop& current();
  // The main thread's loop; any thread may ask for it.
  static RunLoop& main();

  bool isMain() const;
  // True when the calling thread owns this loop.
  bool isCurrent() const;

  // ---- modes ----
  // The mode of the innermost run in progress; empty when the loop is not running.
  std::string currentMode() const;
  bool isRunning() const;
  // Makes `mode` one of the common modes (timers added for the common modes fire in it too).
  void addCommonMode(std::string_view mode);
  bool isCommonMode(std::string_view mode) const;

  // ---- running (the owning thread only; other callers get an error line and an immediate
  //      return) ----
  // Runs in the default mode until stop().
  void run();
  // One run in `mode`: fires due timers and waits until performed work ran (HandledSource),
  // `untilTime` (a clock time) passed or stop() was called. Due timers fire before it returns,
  // even when `untilTime` has already passed. Running in the common-modes pseudo-mode runs in
  // the default mode.
  RunResult runMode(std::string_view mode, double untilTime);
  // Ends the innermost run in progress (or the next one, when none is). Any thread.
  void stop();
  // Test driving: runs the loop (in `mode`) until `condition` holds, checking it after every
  // timer or performed batch and at least every few milliseconds. `timeoutSeconds` is real
  // time, so a broken test never hangs under a virtual clock. Answers the condition.
  bool runUntil(const std::function<bool()>& condition, double timeoutSeconds,
                std::string_view mode = kRunLoopDefaultMode);
  // Test driving: runs the loop until no work is due now here (no performed work waiting, no
  // due timer in the running mode, or the default mode when not running) nor anywhere else: no
  // other running loop with due work, nothing due in delayed dispatch, no work in flight on a
  // tracked dispatch queue. Timers due later do not count. False when `timeoutSeconds` (real
  // time) passed first.
  bool runUntilIdle(double timeoutSeconds = 5.0);

  // ---- work (any thread) ----
  // Runs `fn` on a later turn of the loop (never inside this call), in FIFO order, in the
  // common modes or in the given modes.
  void perform(std::function<void()> fn);
  void perform(std::function<void()> fn, const std::vector<std::string>& modes);
  // Wakes the loop so a run re-checks its state.
  void wakeUp();

  // Runs `fn` after `delay` seconds (of the installed clock) on this loop, in the default mode
  // unless other modes are given. `target` and `action` name the request for cancelPerforms;
  // the target is only an identity (an Object* or any pointer) and is not kept alive.
  void performAfterDelay(const void* target, std::string action, double delay, std::function<void()> fn,
                         const std::vector<std::string>& modes = {std::string(kRunLoopDefaultMode)});
  // Cancels the pending requests of `target` with that action name, or all of them.
  void cancelPerforms(const void* target, std::string_view action);
  void cancelPerforms(const void* target);
  // Number of perform-after-delay requests of `target` still pending.
  size_t pendingPerforms(const void* target) const;

  // ---- timers (any thread) ----
  // Schedules `timer` in `mode` (or the common modes); adding it in another mode adds that mode.
  // A timer belongs to one loop: false when it is invalid or scheduled on another loop.
  bool addTimer(const std::shared_ptr<Timer>& timer, std::string_view mode);

  // ---- ClockWaiter ----
  void clockChanged() override;
  double nextDueTime() const override;
  bool busy() const override;

  struct PrivateTag {};
  RunLoop(PrivateTag, pid_t owner);
  ~RunLoop() override;
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

 private:
  friend class Timer;
  friend class Thread;
  friend struct ThreadLoop;

  struct ModeSet {
    bool common = false;
    std::vector<std::string> names;
    void add(std::string_view mode);
  };
  struct PerformItem {
    std::function<void()> fn;
    ModeSet modes;
  };
  struct TimerSlot {
    std::shared_ptr<Timer> timer;
    ModeSet modes;
  };

  // A loop for a thread about to start; the thread binds it to itself.
  static std::shared_ptr<RunLoop> makeForNewThread();
  void bindToCallingThread();
  // The owning thread ends: the loop belongs to no thread any more; its timers are invalidated
  // and waiting work dropped.
  void detachFromThread();
  void removeTimer(const Timer* timer);

  RunResult runInternal(std::string_view mode, double untilTime, std::chrono::steady_clock::time_point realLimit,
                        bool returnAfterTimers);
  // One pass: fires due timers, then runs the performed work waiting now. True when anything ran.
  bool runPass(const std::string& mode, double now, size_t* performed = nullptr);
  bool fireDueTimers(const std::string& mode, double now);
  size_t runPerforms(const std::string& mode);
  bool checkOwner(const char* what) const;
  // Counts a wake-up event; true when the owner sleeps and must be notified (after unlocking).
  bool bumpLocked();
  // Tells the watchers about work done since the last report (never with the lock held).
  void reportWork();
  std::string modeForIdleWork() const;

  bool matchesLocked(const ModeSet& set, std::string_view mode) const;
  bool hasPerformLocked(std::string_view mode) const;
  double nextTimerLocked(std::string_view mode) const;

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::atomic<pid_t> owner_;  // thread id (gettid) of the owning thread; 0 until bound
  uint64_t wakeSeq_ = 0;      // bumped by every event a waiting run must notice
  bool stopRequested_ = false;
  bool waiting_ = false;   // the innermost run is settled and about to sleep or asleep
  bool sleeping_ = false;  // the owner waits on cv_: only then is a notify needed
  // Work ran, or another thread saw this loop busy, since watchers were last told. They are told
  // when the loop next sleeps or leaves a run, i.e. once it settled (telling them after each pass
  // would wake them too early, and telling them on every sleep would make two watching loops
  // wake each other forever).
  bool unreportedWork_ = false;
  mutable bool observedBusy_ = false;
  std::vector<std::string> modeStack_;
  // The mode of the latest run; empty until the loop first ran. A thread that runs its loop in
  // slices is briefly between runs: its work still counts as pending then.
  std::string lastMode_;
  std::vector<std::string> commonModes_;
  std::deque<PerformItem> performs_;
  std::vector<TimerSlot> timers_;
};

}  // namespace fnd
