#pragma once
// ThreadTimer: repeating timers on detached threads of their own, so that periodic work (the
// network heartbeat, countdown and refresh loops) neither depends on nor waits for the main
// thread.
//
// detachThreadTimer() makes a holder object, starts a thread that runs a repeating fnd::Timer on
// its own run loop and returns the holder; the caller keeps the holder and stops the timer with
// endThreadTimer(holder). The timer's state is attached to the holder under fixed keys:
//
//   "ObjectThreadTimer"  bool    the timer thread should keep running
//   "ObjectFireBegin"    bool    fire once at once when the thread starts
//   "ObjectTimerVal"     double  interval in seconds
//   "ObjectTimerAction"  text    the action's name (its function is attached beside it)
//   "ObjectTimerTarget"  object  the target of the action, kept alive until the thread ends
//
// Timing: the first action runs one interval after the start (and at once as well with
// fireAtBegin), then every interval. The thread runs its loop in slices of a quarter interval
// and ends after the slice in which the holder stopped running; a stop wakes the loop, so the
// slice ends at once (or after the action that is running), even on a clock that does not move.
// Times come from fnd::Clock, so tests drive the timer with a VirtualClock.
//
// The action runs on the timer's own thread, never on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Foundation/Object.h"
#include "Foundation/Timer.h"

namespace yrk::ThreadTimer {

inline constexpr const char kThreadRunningKey[] = "ObjectThreadTimer";
inline constexpr const char kFireBeginKey[] = "ObjectFireBegin";
inline constexpr const char kTimerValKey[] = "ObjectTimerVal";
inline constexpr const char kTimerActionKey[] = "ObjectTimerAction";
inline constexpr const char kTargetObjKey[] = "ObjectTimerTarget";

// Called with the target and the firing timer (whose userInfo is the holder).
using ActionFunction = std::function<void(const fnd::ObjectPtr& target, fnd::Timer& timer)>;

// An operation of the target, by name. An action without a function is one the target does not
// answer: the timer thread then ends at once without a timer.
struct Action {
  std::string name;
  ActionFunction function;

  bool answered() const { return static_cast<bool>(function); }
};

// ---- the holder's properties (absent values read as false, 0 or none) ----
bool threadRunning(const fnd::Object& holder);
void setThreadRunning(fnd::Object& holder, bool running);
bool fireBegin(const fnd::Object& holder);
void setFireBegin(fnd::Object& holder, bool fire);
double timerVal(const fnd::Object& holder);
void setTimerVal(fnd::Object& holder, double seconds);
Action timerAction(const fnd::Object& holder);
void setTimerAction(fnd::Object& holder, const Action& action);
fnd::ObjectPtr targetObj(const fnd::Object& holder);
void setTargetObj(fnd::Object& holder, const fnd::ObjectPtr& target);

// The thread body: runs the holder's timer on the calling thread's run loop until the holder
// stops running (or the thread is cancelled), then invalidates the timer and drops the target.
// Does nothing without a holder or on the main thread; ends at once when the action is not
// answered.
void startThread(const fnd::ObjectPtr& holder);

// Sets up `holder` and starts its detached timer thread; false (and the holder not running)
// when the thread could not be started.
bool startHolder(const fnd::ObjectPtr& holder, double interval, const fnd::ObjectPtr& target, const Action& action,
                 bool fireAtBegin);

// Makes a new Holder (any default-constructible fnd::Object class) and starts its timer thread;
// returns once the thread has its timer in place (the at-once action of fireAtBegin may still
// be running). Null when the thread could not be started.
template <class Holder = fnd::Object>
std::shared_ptr<Holder> detachThreadTimer(double interval, const fnd::ObjectPtr& target, const Action& action,
                                          bool fireAtBegin = false) {
  static_assert(std::is_base_of_v<fnd::Object, Holder>, "the holder is an fnd::Object");
  auto holder = std::make_shared<Holder>();
  if (!startHolder(holder, interval, target, action, fireAtBegin)) return nullptr;
  return holder;
}

// Asks the holder's thread to end; it ends by itself within a quarter interval. Harmless on a
// holder whose thread has already ended.
void endThreadTimer(fnd::Object& holder);

}  // namespace yrk::ThreadTimer
