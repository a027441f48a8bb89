/*
 * Checks the run loop together with clocks, timers, performed work, modes, threads and dispatch
 * queues, mostly on virtual time. The fixture installs a virtual clock before the test body, and
 * its TearDown invalidates the kept timers and drains the loop. A typical test puts timers or
 * performs on the loop, moves the clock, turns the loop and checks what ran. After advance() the
 * test turns the loop itself, while advanceStepwise() lets timers fire at their planned times on
 * the way. Results written from callbacks go through the main loop, an atomic or a mutex when
 * another thread is involved.
 */
#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "Foundation/Timer.h"

namespace fnd {
namespace RunLoop_test {

constexpr double kStart = 1000.0;  // first now() of every virtual clock below

// Timers and performs of the main loop outlive a test unless it cleans up; every test here
// starts on a fresh virtual clock and leaves the loop without work.
class RunLoopTest : public ::testing::Test {
 protected:
  // Invalidating comes before draining: a repeating timer left on the loop would stay there for
  // the next test. Both steps run while clock_ is still installed, because members are destroyed
  // after TearDown.
  void TearDown() override {
    for (auto& t : timers_) t->invalidate();
    EXPECT_TRUE(loop().runUntilIdle());
  }
  // Answers the loop of the calling thread, so a lambda that runs on another thread must not use
  // it to reach the main loop. Such tests take a reference to the main loop first and capture
  // that.
  RunLoop& loop() { return RunLoop::current(); }
  // Seconds of virtual time since the start of the test; valid while clock_ is installed.
  double elapsed() const { return Clock::monotonic() - kStart; }
  // Registers the timer for invalidation in TearDown and hands the same pointer back, so that
  // creation can be wrapped in place.
  TimerPtr keep(TimerPtr t) {
    timers_.push_back(t);
    return t;
  }

  // Declared before timers_, so it is destroyed after them and the virtual clock outlasts the kept
  // timers.
  ScopedVirtualClock clock_{kStart};
  std::vector<TimerPtr> timers_;
};

// ---- clock ----

TEST(Clock, VirtualClockMovesOnlyForwardAndOnlyWhenTold) {
  VirtualClock c(50.0, 1.0e9);
  EXPECT_DOUBLE_EQ(c.now(), 50.0);
  EXPECT_DOUBLE_EQ(c.wallTime(), 1.0e9);
  c.advance(2.5);
  EXPECT_DOUBLE_EQ(c.now(), 52.5);
  EXPECT_DOUBLE_EQ(c.wallTime(), 1.0e9 + 2.5);
  // A negative step, an earlier target and NaN are all ignored: now() must still be 52.5 after the
  // three calls.
  c.advance(-1);
  c.advanceTo(40);
  c.advance(std::nan(""));
  EXPECT_DOUBLE_EQ(c.now(), 52.5);
  c.advanceTo(60);
  EXPECT_DOUBLE_EQ(c.now(), 60);
  // Setting the wall time replaces just that reading; both readings then advance together again,
  // so one second later the wall shows 2.0e9 + 1.
  c.setWallTime(2.0e9);
  c.advance(1);
  EXPECT_DOUBLE_EQ(c.wallTime(), 2.0e9 + 1);
}

TEST(Clock, ScopedVirtualClockIsInstalledForItsScopeOnly) {
  {
    ScopedVirtualClock scoped(kStart);
    EXPECT_DOUBLE_EQ(Clock::monotonic(), kStart);
    scoped->advance(3);
    EXPECT_DOUBLE_EQ(Clock::monotonic(), kStart + 3);
  }
  // Leaving the inner block must put the real clock back. No fixture is used here, so no other
  // virtual clock is installed, and time has to pass by itself during the short sleep.
  EXPECT_EQ(Clock::current(), Clock::real());
  const double a = Clock::monotonic();
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_GT(Clock::monotonic(), a);
  // Wall time is in seconds since the system clock's epoch; the tolerance of one second absorbs
  // the delay between the two readings.
  EXPECT_NEAR(Clock::wall(), std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(),
              1.0);
}

// ---- timers ----

TEST_F(RunLoopTest, TimersFireInOrderAtTheirPlannedTimes) {
  std::vector<std::pair<std::string, double>> log;
  auto record = [&](std::string name) {
    // The name is captured by value because the returned action outlives the call to record(); log
    // is captured by reference and must outlive the timers' last fire.
    return [&log, name](Timer&) { log.emplace_back(name, Clock::monotonic() - kStart); };
  };
  keep(Timer::scheduledTimer(0.5, false, record("a")));
  keep(Timer::scheduledTimer(1.0, true, record("b")));
  keep(Timer::scheduledTimer(2.5, false, record("c")));
  // Same first date as "b" but made later: fires after it.
  auto d = keep(Timer::create(1.0, false, record("d")));
  // A timer from Timer::create() is on no loop until it is added, unlike the scheduled ones above.
  // The common modes include the default mode, so "d" fires in the same run as "b".
  loop().addTimer(d, kRunLoopCommonModes);

  // Stepping stops at the planned dates, so "b" logs 1.0, 2.0 and 3.0. A single jump of three
  // seconds would collapse its fires into one, as the next test shows.
  EXPECT_TRUE(clock_->advanceStepwise(3.0));
  // The times are compared exactly. That works because 1000 plus halves or whole numbers has an
  // exact binary form.
  const std::vector<std::pair<std::string, double>> expected = {
      {"a", 0.5}, {"b", 1.0}, {"d", 1.0}, {"b", 2.0}, {"c", 2.5}, {"b", 3.0}};
  EXPECT_EQ(log, expected);
}

TEST_F(RunLoopTest, RepeatingTimerKeepsItsCadenceAndSkipsMissedFires) {
  int fires = 0;
  auto t = keep(Timer::scheduledTimer(1.0, true, [&](Timer&) { ++fires; }));

  clock_->advance(1.2);  // late: the next fire stays on the 1-second grid
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(fires, 1);
  // The next date is counted from the planned fire at 1.0 and not from the late one at 1.2, which
  // would give 2.2.
  EXPECT_DOUBLE_EQ(t->fireDate(), kStart + 2.0);

  clock_->advance(2.5);  // now 3.7: the fires planned at 2 and 3 collapse into one
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(fires, 2);
  // At 3.7 the first grid point still ahead is 4.0, so the dates 2 and 3 are used up by the single
  // fire.
  EXPECT_DOUBLE_EQ(t->fireDate(), kStart + 4.0);

  clock_->advance(0.2);  // 3.9: not yet
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(fires, 2);
}

TEST_F(RunLoopTest, FireDateSuspendsAndResumes) {
  int fires = 0;
  auto t = keep(Timer::scheduledTimer(1.0, true, [&](Timer&) { ++fires; }));
  // A date in the distant future parks a repeating timer without invalidating it, so the ten
  // seconds that follow produce no fire.
  t->setFireDate(Clock::kDistantFuture);
  clock_->advance(10);
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(fires, 0);

  t->setFireDate(Clock::kDistantPast);  // fires on the next turn, without time passing
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(fires, 1);
  // After the forced fire the timer must be back on a normal schedule: the next date lies after
  // now and at most one interval ahead. A date computed by stepping from the distant past would
  // fail here.
  EXPECT_GT(t->fireDate(), Clock::monotonic());
  EXPECT_LE(t->fireDate(), Clock::monotonic() + 1.0);
}

TEST_F(RunLoopTest, OneShotTimerLifecycle) {
  // The use count of the token shows how long the action lives: one owner is this variable, the
  // other is the copy captured in the timer's action.
  auto token = std::make_shared<int>(7);
  std::weak_ptr<Timer> weak;
  int fires = 0;
  {
    // Not passed through keep(), because a strong reference in timers_ would hide whether the loop
    // itself keeps and later releases the timer.
    auto t = Timer::scheduledTimer(1.0, false, [&fires, token](Timer&) { ++fires; });
    weak = t;
  }
  EXPECT_FALSE(weak.expired()) << "the loop keeps a scheduled timer alive";
  EXPECT_EQ(token.use_count(), 2);
  clock_->advance(1);
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(fires, 1);
  EXPECT_TRUE(weak.expired()) << "a fired one-shot timer is invalidated and released";
  EXPECT_EQ(token.use_count(), 1) << "its action (and what it holds) is released";

  // An action that sets a new fire date re-arms its one-shot timer.
  int rearmedFires = 0;
  auto r = keep(Timer::scheduledTimer(1.0, false, [&](Timer& self) {
    // The clock already stands at 1 s here. The first fire comes at 2 s and sets the date to 4 s;
    // the second, at 4 s, sets nothing, so the timer ends invalid. The five seconds of stepping
    // reach 6 s and cover both.
    if (++rearmedFires == 1) self.setFireDate(Clock::monotonic() + 2.0);
  }));
  EXPECT_TRUE(clock_->advanceStepwise(5));
  EXPECT_EQ(rearmedFires, 2);
  EXPECT_FALSE(r->isValid());
}

TEST_F(RunLoopTest, RepeatingTimerInvalidatedFromItsActionAndFiredByHand) {
  int fires = 0;
  // The count includes the fire by hand: that one makes 1, the loop's fires at 1 s and 2 s make 2
  // and 3, and the third invalidates the timer from inside its own action.
  auto t = keep(Timer::scheduledTimer(1.0, true, [&](Timer& self) {
    if (++fires == 3) self.invalidate();
  }));
  t->fire();  // by hand: runs the action, keeps the schedule
  EXPECT_EQ(fires, 1);
  EXPECT_DOUBLE_EQ(t->fireDate(), kStart + 1.0);
  EXPECT_TRUE(clock_->advanceStepwise(10));
  EXPECT_EQ(fires, 3);
  EXPECT_FALSE(t->isValid());
  // The clock must travel the full ten seconds although the last timer went away at 2 s.
  EXPECT_DOUBLE_EQ(elapsed(), 10);

  int oneShot = 0;
  // This timer is never added to a loop. The first fire() uses it up and invalidates it, the
  // second does nothing, and an invalid timer is then refused by addTimer().
  auto o = Timer::create(5, false, [&](Timer&) { ++oneShot; });
  o->fire();
  o->fire();
  EXPECT_EQ(oneShot, 1);
  EXPECT_FALSE(o->isValid());
  EXPECT_FALSE(loop().addTimer(o, kRunLoopDefaultMode));
}

TEST_F(RunLoopTest, TimerBelongsToOneLoop) {
  auto t = keep(Timer::create(1.0, true, [](Timer&) {}));
  ASSERT_TRUE(loop().addTimer(t, kRunLoopDefaultMode));
  // Adding the timer again to the loop it is already on, under another mode, is accepted; the loop
  // of a different thread refuses it, even though that thread was never started.
  EXPECT_TRUE(loop().addTimer(t, kRunLoopTrackingMode));
  auto other = Thread::create([] {});
  EXPECT_FALSE(other->runLoop()->addTimer(t, kRunLoopDefaultMode));
}

// Which timers fire in which mode: common-mode timers fire while a list is dragged (tracking),
// default-mode ones wait.
TEST_F(RunLoopTest, TimerModes) {
  struct Case {
    std::string_view timerMode;
    std::string_view runMode;
    bool fires;
  };
  const std::string_view custom = "CustomMode";
  // Each row pairs the mode a timer is added for with the mode the loop is run in. The custom mode
  // is not a common mode here, so a common-mode timer stays quiet in it.
  const Case cases[] = {
      {kRunLoopDefaultMode, kRunLoopDefaultMode, true},   {kRunLoopDefaultMode, kRunLoopTrackingMode, false},
      {kRunLoopTrackingMode, kRunLoopTrackingMode, true}, {kRunLoopTrackingMode, kRunLoopDefaultMode, false},
      {kRunLoopCommonModes, kRunLoopDefaultMode, true},   {kRunLoopCommonModes, kRunLoopTrackingMode, true},
      {kRunLoopCommonModes, custom, false},                {custom, custom, true},
      {custom, kRunLoopDefaultMode, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.timerMode) + " timer, run in " + std::string(c.runMode));
    bool fired = false;
    auto t = Timer::create(1.0, false, [&](Timer&) { fired = true; });
    loop().addTimer(t, c.timerMode);
    clock_->advance(1.0);
    // With the limit set to now, the loop makes one pass without waiting. Firing a timer does not
    // count as a handled source, so the result is TimedOut in the rows that fire as well as in
    // those that do not.
    EXPECT_EQ(loop().runMode(c.runMode, Clock::monotonic()), RunLoop::RunResult::TimedOut);
    EXPECT_EQ(fired, c.fires);
    // Rows that expect no fire leave a timer that is already due; without this it could still go
    // off in a later row whose run mode matches.
    t->invalidate();
  }
  // A mode made common runs the common-mode timers too.
  auto unstarted = Thread::create([] {});
  // The loop exists before its thread is started. Adding the mode there leaves the main loop's
  // common modes as they were for other tests.
  RunLoop& fresh = *unstarted->runLoop();
  EXPECT_FALSE(fresh.isCommonMode(custom));
  fresh.addCommonMode(custom);
  EXPECT_TRUE(fresh.isCommonMode(custom));
  EXPECT_TRUE(fresh.isCommonMode(kRunLoopTrackingMode));
}

// A drag runs the loop nested in tracking mode: the common-mode timer fires during it, the
// default-mode one only after the drag ended.
TEST_F(RunLoopTest, NestedTrackingRunPausesDefaultModeTimers) {
  std::vector<std::string> log;
  bool released = false;
  keep(Timer::scheduledTimer(1.0, false, [&](Timer&) { log.push_back("default timer"); }));
  auto common = keep(Timer::create(1.0, false, [&](Timer&) {
    log.push_back("common timer in " + loop().currentMode());
    released = true;
  }));
  loop().addTimer(common, kRunLoopCommonModes);

  loop().perform([&] {
    log.push_back("drag begins");
    // Limited to the tracking mode, so it waits until the nested run below begins. The clock
    // therefore moves during the drag, and both timers fall due at the same moment while just one
    // may fire.
    loop().perform([&] { clock_->advance(1.0); }, {std::string(kRunLoopTrackingMode)});
    // The limit of 5.0 is real time and guards against a hang; the run normally ends as soon as
    // the common timer sets the flag.
    EXPECT_TRUE(loop().runUntil([&] { return released; }, 5.0, kRunLoopTrackingMode));
    log.push_back("drag ends");
  });
  ASSERT_TRUE(loop().runUntilIdle());
  const std::vector<std::string> expected = {"drag begins", "common timer in UITrackingRunLoopMode", "drag ends",
                                             "default timer"};
  EXPECT_EQ(log, expected);
}

// A synchronous dialog: the caller runs the loop one run at a time until it is answered.
TEST_F(RunLoopTest, NestedRunUntilAnswered) {
  int answer = 0;
  std::vector<RunLoop::RunResult> results;
  // Taken on the main thread, because loop() called inside the responder would answer that
  // thread's own loop.
  RunLoop& main = loop();
  auto responder = Thread::create([&] { main.perform([&] { answer = 2; }); });
  loop().perform([&] {
    // The responder is started from inside performed work, so its answer must be delivered by the
    // nested run. That run has no time limit and returns once it has handled the source, which is
    // why exactly one result is expected.
    responder->start();
    while (answer == 0) results.push_back(loop().runMode(kRunLoopDefaultMode, Clock::kDistantFuture));
  });
  ASSERT_TRUE(loop().runUntil([&] { return answer != 0; }, 5.0));
  responder->join();
  EXPECT_EQ(answer, 2);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], RunLoop::RunResult::HandledSource);
}

// ---- performed work ----

TEST_F(RunLoopTest, PerformFromManyThreadsKeepsEachThreadsOrder) {
  constexpr int kThreads = 4, kEach = 250;
  // The map, total and offMain need no lock because the performed blocks alone change them, and
  // those run on the main thread; offMain checks that this holds.
  std::map<int, std::vector<int>> seen;
  int total = 0;
  bool offMain = false;
  std::vector<ThreadPtr> threads;
  RunLoop& main = loop();
  for (int t = 0; t < kThreads; ++t) {
    threads.push_back(Thread::create([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // The loop variables are captured by value since the block runs later, when t and i have
        // moved on.
        main.perform([&, t, i] {
          seen[t].push_back(i);
          ++total;
          offMain |= !Thread::isMainThread();
        });
      }
    }));
    threads.back()->start();
  }
  // 4 threads times 250 items make 1000 blocks. The main loop has to run before the joins, because
  // the blocks are executed here and not in the worker threads.
  ASSERT_TRUE(loop().runUntil([&] { return total == kThreads * kEach; }, 10.0));
  for (auto& th : threads) th->join();
  EXPECT_FALSE(offMain);
  for (auto& [t, items] : seen) {
    ASSERT_EQ(items.size(), size_t(kEach));
    // Items of different threads may interleave in any way; within one thread the numbers must
    // come back as 0, 1, 2 and so on.
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(items[i], i) << "thread " << t;
  }
}

TEST_F(RunLoopTest, PerformRunsOnALaterTurn) {
  std::vector<std::string> log;
  loop().perform([&] {
    log.push_back("first");
    loop().perform([&] { log.push_back("deferred"); });
    log.push_back("first done");
  });
  loop().perform([&] { log.push_back("second"); });
  EXPECT_TRUE(log.empty());
  // One turn takes the work that was queued when it began: "first" and "second". The block queued
  // by "first" waits for the next turn, so work that keeps queuing more cannot hold one turn
  // forever.
  EXPECT_EQ(loop().runMode(kRunLoopDefaultMode, Clock::monotonic()), RunLoop::RunResult::HandledSource);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first done", "second"}));
  EXPECT_EQ(loop().runMode(kRunLoopDefaultMode, Clock::monotonic()), RunLoop::RunResult::HandledSource);
  EXPECT_EQ(log.back(), "deferred");

  // Work for the default mode only waits while the loop tracks.
  bool ran = false;
  loop().perform([&] { ran = true; }, {std::string(kRunLoopDefaultMode)});
  EXPECT_EQ(loop().runMode(kRunLoopTrackingMode, Clock::monotonic()), RunLoop::RunResult::TimedOut);
  EXPECT_FALSE(ran);
  EXPECT_EQ(loop().runMode(kRunLoopDefaultMode, Clock::monotonic()), RunLoop::RunResult::HandledSource);
  EXPECT_TRUE(ran);
}

TEST_F(RunLoopTest, PerformAfterDelayAndCancel) {
  // The addresses of these two variables serve as targets; their values are never used.
  int a = 0, b = 0;
  struct Case {
    const char* what;
    std::function<void()> cancel;
    std::string expected;
  };
  // The name "x" is used for both targets, so cancelling target a with "x" must leave "Bx" in
  // place. An unknown pair and a null target cancel nothing.
  const Case cases[] = {
      {"nothing cancelled", [] {}, "Ax Ay Bx"},
      {"target and action", [&] { loop().cancelPerforms(&a, "x"); }, "Ay Bx"},
      {"whole target", [&] { loop().cancelPerforms(&a); }, "Bx"},
      {"unknown action", [&] { loop().cancelPerforms(&b, "y"); }, "Ax Ay Bx"},
      {"null target", [&] { loop().cancelPerforms(nullptr); }, "Ax Ay Bx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string ran;
    auto note = [&ran](const char* s) {
      // Joins the names with single spaces, so the final string records both which performs ran
      // and in what order.
      return [&ran, s] { ran += ran.empty() ? s : std::string(" ") + s; };
    };
    loop().performAfterDelay(&a, "x", 0.5, note("Ax"));
    loop().performAfterDelay(&a, "y", 1.0, note("Ay"));
    loop().performAfterDelay(&b, "x", 1.5, note("Bx"));
    // The perform queued for b is not counted, so the answer is 2 and not 3.
    EXPECT_EQ(loop().pendingPerforms(&a), 2u);
    c.cancel();
    // At 0.4 s nothing is due yet. The further two seconds reach 2.4 s, past the delays of 0.5,
    // 1.0 and 1.5.
    EXPECT_TRUE(clock_->advanceStepwise(0.4));
    EXPECT_EQ(ran, "");
    EXPECT_TRUE(clock_->advanceStepwise(2));
    EXPECT_EQ(ran, c.expected);
    EXPECT_EQ(loop().pendingPerforms(&a), 0u);
  }
}

TEST_F(RunLoopTest, StopEndsTheInnermostRun) {
  RunLoop& main = loop();
  auto stopper = Thread::create([&] { main.stop(); });
  loop().perform([&] { stopper->start(); });
  // The first run returns after the block that starts the stopper. The second finds nothing to do
  // and has no time limit, so the stop from the other thread is what ends it.
  EXPECT_EQ(loop().runMode(kRunLoopDefaultMode, Clock::kDistantFuture), RunLoop::RunResult::HandledSource);
  EXPECT_EQ(loop().runMode(kRunLoopDefaultMode, Clock::kDistantFuture), RunLoop::RunResult::Stopped);
  stopper->join();

  // run() goes on through handled work until stopped.
  int handled = 0;
  loop().perform([&] { ++handled; });
  loop().perform([&] {
    ++handled;
    loop().perform([&] {
      ++handled;
      loop().stop();
    });
  });
  // The third block is queued by the second one and belongs to a later turn, so run() must
  // continue after a turn that handled work; a single runMode() would leave the count at 2.
  loop().run();
  EXPECT_EQ(handled, 3);
  EXPECT_FALSE(loop().isRunning());
}

TEST_F(RunLoopTest, RunUntilGivesUpAfterItsRealTimeout) {
  // Nothing advances the virtual clock, so the timer never fires; the call still returns.
  keep(Timer::scheduledTimer(1.0, false, [](Timer&) {}));
  EXPECT_FALSE(loop().runUntil([] { return false; }, 0.05));
}

TEST_F(RunLoopTest, RunUntilIdleWaitsForWorkElsewhere) {
  std::atomic<int> stage{0};
  // The work hops from a global queue to the main queue and on to a low-priority queue.
  // runUntilIdle() may not return between the hops, when the main loop itself has nothing left to
  // do.
  DispatchQueue::globalQueue().async([&] {
    stage = 1;
    DispatchQueue::mainQueue().async([&] {
      stage = 2;
      DispatchQueue::globalQueue(DispatchQueue::Priority::Low).async([&] { stage = 3; });
    });
  });
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_EQ(stage.load(), 3);
  EXPECT_TRUE(DispatchQueue::allIdle());
}

TEST_F(RunLoopTest, RunningAnotherThreadsLoopIsRefused) {
  auto thread = Thread::create([] {});
  RunLoop& other = *thread->runLoop();
  EXPECT_FALSE(other.isCurrent());
  // The limit is in the distant future, so a call that was not refused would block the test;
  // TimedOut comes back at once instead.
  EXPECT_EQ(other.runMode(kRunLoopDefaultMode, Clock::kDistantFuture), RunLoop::RunResult::TimedOut);
  EXPECT_TRUE(RunLoop::main().isMain());
  EXPECT_TRUE(RunLoop::main().isCurrent());
}

// The heartbeat pattern: a thread runs its own loop in slices, a common-mode repeating timer on
// it fires on that thread, and the virtual clock drives it without waiting.
TEST_F(RunLoopTest, ThreadLoopDrivenByTheVirtualClock) {
  std::mutex mutex;
  std::vector<double> fires;
  std::atomic<bool> running{true};
  bool onTimerThread = true;
  ThreadPtr thread;
  // Assigned before the explicit start below, so the timer action, which compares against
  // thread.get(), sees the finished pointer.
  thread = Thread::create(
      [&] {
        RunLoop& own = RunLoop::current();
        auto timer = Timer::create(20.0, true, [&](Timer&) {
          std::lock_guard lock(mutex);
          fires.push_back(Clock::monotonic() - kStart);
          onTimerThread = onTimerThread && Thread::current() == thread.get();
        });
        own.addTimer(timer, kRunLoopCommonModes);
        while (running && !Thread::current()->isCancelled()) own.runMode(kRunLoopDefaultMode, Clock::monotonic() + 5.0);
        timer->invalidate();
      },
      {"heartbeat", 128 * 1024, false});
  ASSERT_TRUE(thread->start());
  // Waits until the thread is inside its loop, which means its timer has been added while the
  // clock still shows the start time. Moving the clock earlier would shift the fires away from 20,
  // 40 and 60.
  ASSERT_TRUE(loop().runUntil([&] { return thread->runLoop()->isRunning(); }, 5.0));

  EXPECT_TRUE(clock_->advanceStepwise(60));
  {
    // The lock covers both the list and onTimerThread, which the timer's action writes on the
    // other thread.
    std::lock_guard lock(mutex);
    EXPECT_EQ(fires, (std::vector<double>{20, 40, 60}));
    EXPECT_TRUE(onTimerThread);
  }
  running = false;
  clock_->advance(5);  // the current slice ends, the thread sees the flag
  thread->join();
  EXPECT_TRUE(thread->isFinished());
}

}  // namespace RunLoop_test
}  // namespace fnd
