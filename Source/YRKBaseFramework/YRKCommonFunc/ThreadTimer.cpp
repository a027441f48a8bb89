#include "ThreadTimer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

namespace yrk::ThreadTimer {

namespace {

// The action's function, attached to the holder beside the action's name.
constexpr const char kTimerActionFunctionKey[] = "ObjectTimerActionFunction";

class ActionBox : public fnd::Object {
  FND_CLASS(ThreadTimerActionBox)
 public:
  explicit ActionBox(ActionFunction fn) : function(std::move(fn)) {}
  const ActionFunction function;
};

// The timer thread's run loop, attached to the holder while the thread runs, so that a stop can
// wake it.
constexpr const char kTimerLoopKey[] = "ObjectTimerLoop";

class LoopBox : public fnd::Object {
  FND_CLASS(ThreadTimerLoopBox)

 public:
  explicit LoopBox(std::weak_ptr<fnd::RunLoop> l) : loop(std::move(l)) {}
  const std::weak_ptr<fnd::RunLoop> loop;
};

// Lets the starting call wait until the new thread has its timer in place, so that the first
// action comes exactly one interval after the start, however late the thread got going.
struct StartLatch {
  std::mutex mutex;
  std::condition_variable cv;
  bool ready = false;

  void open() {
    std::lock_guard lock(mutex);
    ready = true;
    cv.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex);
    cv.wait_for(lock, std::chrono::seconds(5), [this] { return ready; });
  }
};

void runThreadBody(const fnd::ObjectPtr& holder, const std::shared_ptr<StartLatch>& latch);

}  // namespace

bool threadRunning(const fnd::Object& holder) { return holder.associatedValue(kThreadRunningKey).boolValue(); }
void setThreadRunning(fnd::Object& holder, bool running) { holder.setAssociatedValue(kThreadRunningKey, running); }

bool fireBegin(const fnd::Object& holder) { return holder.associatedValue(kFireBeginKey).boolValue(); }
void setFireBegin(fnd::Object& holder, bool fire) { holder.setAssociatedValue(kFireBeginKey, fire); }

double timerVal(const fnd::Object& holder) { return holder.associatedValue(kTimerValKey).doubleValue(); }
void setTimerVal(fnd::Object& holder, double seconds) { holder.setAssociatedValue(kTimerValKey, seconds); }

Action timerAction(const fnd::Object& holder) {
  Action action;
  fnd::Value name = holder.associatedValue(kTimerActionKey);
  if (!name.isString()) return action;
  action.name = name.str();
  if (auto box = holder.associatedValue(kTimerActionFunctionKey).objectAs<ActionBox>()) action.function = box->function;
  return action;
}

void setTimerAction(fnd::Object& holder, const Action& action) {
  if (action.name.empty() && !action.function) {
    holder.setAssociatedValue(kTimerActionKey, fnd::Value());
    holder.setAssociatedValue(kTimerActionFunctionKey, fnd::Value());
    return;
  }
  holder.setAssociatedValue(kTimerActionKey, action.name);
  holder.setAssociatedValue(kTimerActionFunctionKey,
                            action.function ? fnd::Value(std::make_shared<ActionBox>(action.function)) : fnd::Value());
}

fnd::ObjectPtr targetObj(const fnd::Object& holder) { return holder.associatedValue(kTargetObjKey).object(); }
void setTargetObj(fnd::Object& holder, const fnd::ObjectPtr& target) {
  holder.setAssociatedValue(kTargetObjKey, target ? fnd::Value(target) : fnd::Value());
}

void startThread(const fnd::ObjectPtr& holder) { runThreadBody(holder, {}); }

namespace {

void runThreadBody(const fnd::ObjectPtr& holder, const std::shared_ptr<StartLatch>& latch) {
  struct OpenOnExit {
    std::shared_ptr<StartLatch> latch;
    ~OpenOnExit() {
      if (latch) latch->open();
    }
  } openOnExit{latch};
  if (!holder || fnd::Thread::isMainThread()) return;

  const Action action = timerAction(*holder);
  if (!action.answered() || !targetObj(*holder)) {
    // Nothing to call: the thread ends without a timer, and the holder says so.
    setThreadRunning(*holder, false);
    setTargetObj(*holder, nullptr);
    return;
  }

  const double interval = timerVal(*holder);
  const double slice = std::max(interval, fnd::Timer::kMinimumInterval) / 4;
  auto& loop = fnd::RunLoop::current();
  holder->setAssociatedValue(kTimerLoopKey, fnd::Value(std::make_shared<LoopBox>(loop.weak_from_this())));
  std::weak_ptr<fnd::Object> weakHolder = holder;
  auto timer = fnd::Timer::create(
      interval, true,
      [fn = action.function, weakHolder](fnd::Timer& t) {
        auto h = weakHolder.lock();
        if (!h || !threadRunning(*h)) return;  // stopped: no action after the stop
        if (auto target = targetObj(*h)) fn(target, t);
      },
      fnd::Value(holder));

  loop.addTimer(timer, fnd::kRunLoopCommonModes);
  // Once the loop runs, the caller may go on (its timer now counts as this loop's pending work);
  // the at-once action runs after that, so a caller holding locks the action wants never waits
  // for it.
  loop.perform([latch, timer, fire = fireBegin(*holder)] {
    if (latch) latch->open();
    if (fire) timer->fire();
  });

  if (threadRunning(*holder)) {
    fnd::Thread* self = fnd::Thread::current();
    while (!(self && self->isCancelled())) {
      loop.runMode(fnd::kRunLoopDefaultMode, fnd::Clock::monotonic() + slice);
      if (!threadRunning(*holder)) break;
    }
  }

  if (timer->isValid()) timer->invalidate();
  holder->setAssociatedValue(kTimerLoopKey, fnd::Value());
  setTargetObj(*holder, nullptr);
  // Between two slices a due timer counts as this loop's pending work; tell whoever waits for
  // the program to settle that it is gone.
  fnd::notifyWorkDone();
}

}  // namespace

bool startHolder(const fnd::ObjectPtr& holder, double interval, const fnd::ObjectPtr& target, const Action& action,
                 bool fireAtBegin) {
  if (!holder) return false;
  setThreadRunning(*holder, true);
  setTimerVal(*holder, interval);
  setTimerAction(*holder, action);
  setTargetObj(*holder, target);
  setFireBegin(*holder, fireAtBegin);
  auto latch = std::make_shared<StartLatch>();
  auto thread = fnd::Thread::detach([holder, latch] { runThreadBody(holder, latch); }, "ThreadTimer");
  if (!thread) {
    setThreadRunning(*holder, false);
    setTargetObj(*holder, nullptr);
    return false;
  }
  latch->wait();
  return true;
}

void endThreadTimer(fnd::Object& holder) {
  setThreadRunning(holder, false);
  // Work performed on the loop ends the slice it waits in: the thread sees the stop at once,
  // whatever clock runs (a virtual one may never reach the slice's end).
  if (auto box = holder.associatedValue(kTimerLoopKey).objectAs<LoopBox>())
    if (auto loop = box->loop.lock()) loop->perform([] {});
}

}  // namespace yrk::ThreadTimer
