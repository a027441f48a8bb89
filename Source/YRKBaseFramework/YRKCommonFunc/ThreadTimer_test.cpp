/*
 * Runs ThreadTimer's background timers against a virtual clock, so the moments at which actions
 * run can be compared exactly. A typical test starts a thread on a Recorder, advances the clock
 * and reads back what the Recorder noted. Actions run on the timer's thread while the checks run
 * on the main one, so waits go through waitFor and the Recorder guards its state. A weak pointer
 * to the target shows when the thread has let go of it.
 */
#include "ThreadTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

namespace yrk {
namespace ThreadTimer_test {

// Expected times are written as offsets from this start, so a 20 s timer first runs at 1020.
constexpr double kStart = 1000.0;

// Records when the action ran (clock time) and whether it ever ran on the main thread.
class Recorder : public fnd::Object {
 public:
  // Answers a copy made under the lock, so a test can compare it while the timer's thread may
  // still append.
  std::vector<double> times() const {
    std::lock_guard lock(mutex_);
    return times_;
  }
  size_t count() const {
    std::lock_guard lock(mutex_);
    return times_.size();
  }
  void record() {
    std::lock_guard lock(mutex_);
    times_.push_back(fnd::Clock::monotonic());
    // The flag only ever goes from false to true, so a single run on the main thread stays visible
    // to the end of the test.
    if (fnd::Thread::isMainThread()) onMain_ = true;
  }
  bool ranOnMain() const { return onMain_.load(); }

 private:
  mutable std::mutex mutex_;
  std::vector<double> times_;
  // Atomic because ranOnMain reads it without taking the mutex.
  std::atomic<bool> onMain_{false};
};

// The callback casts its target unchecked, so this action may be paired only with a Recorder.
// `extra` runs after the record is made, so count() already includes the current run.
ThreadTimer::Action recordAction(std::function<void(Recorder&, fnd::Timer&)> extra = {}) {
  return {"heartBeat:", [extra](const fnd::ObjectPtr& target, fnd::Timer& timer) {
            auto& r = static_cast<Recorder&>(*target);
            r.record();
            if (extra) extra(r, timer);
          }};
}

// Keeps the main run loop turning until the condition holds or the limit of 5 passes. It does not
// move the virtual clock.
bool waitFor(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 5.0); }

class ThreadTimerTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so each one starts again at kStart.
  fnd::ScopedVirtualClock clock_{kStart};
};

TEST_F(ThreadTimerTest, FirstActionComesOneIntervalAfterTheStartThenEveryInterval) {
  auto target = std::make_shared<Recorder>();
  auto holder = ThreadTimer::detachThreadTimer(20, target, recordAction());
  ASSERT_TRUE(holder);
  EXPECT_TRUE(ThreadTimer::threadRunning(*holder));
  EXPECT_DOUBLE_EQ(ThreadTimer::timerVal(*holder), 20);
  EXPECT_FALSE(ThreadTimer::fireBegin(*holder));
  EXPECT_EQ(ThreadTimer::timerAction(*holder).name, "heartBeat:");
  EXPECT_EQ(ThreadTimer::targetObj(*holder), target);

  // Stops just short of the first interval. The next advance brings the total to 60, so the action
  // due exactly at 60 must be included.
  ASSERT_TRUE(clock_->advanceStepwise(19.9));
  EXPECT_EQ(target->count(), 0u);
  ASSERT_TRUE(clock_->advanceStepwise(40.1));
  EXPECT_EQ(target->times(), (std::vector<double>{kStart + 20, kStart + 40, kStart + 60}));
  EXPECT_FALSE(target->ranOnMain());

  ThreadTimer::endThreadTimer(*holder);
  ASSERT_TRUE(clock_->advanceStepwise(5));
  std::weak_ptr<Recorder> weak = target;
  // With the test's own reference gone, only the timer could still keep the target alive.
  target.reset();
  EXPECT_TRUE(waitFor([&] { return weak.expired(); })) << "the ended thread drops its target";
}

TEST_F(ThreadTimerTest, FireAtBeginRunsTheActionAtOnceAndKeepsTheCadence) {
  auto target = std::make_shared<Recorder>();
  auto holder = ThreadTimer::detachThreadTimer(20, target, recordAction(), true);
  ASSERT_TRUE(holder);
  // The first run needs no clock advance but happens on another thread, so it has to be waited for
  // before the clock moves.
  ASSERT_TRUE(waitFor([&] { return target->count() == 1; }));
  ASSERT_TRUE(clock_->advanceStepwise(20));
  EXPECT_EQ(target->times(), (std::vector<double>{kStart, kStart + 20}));
  ThreadTimer::endThreadTimer(*holder);
}

TEST_F(ThreadTimerTest, StopFromInsideTheActionEndsTheThreadBeforeTheNextAction) {
  auto target = std::make_shared<Recorder>();
  std::weak_ptr<Recorder> weak = target;
  // The timer's user info carries the holder, which lets the action stop its own timer. The second
  // run, at 20 s, does so; the advance to 100 s would otherwise bring eight more.
  auto holder = ThreadTimer::detachThreadTimer(10, target, recordAction([](Recorder& r, fnd::Timer& timer) {
                                                 if (r.count() == 2) ThreadTimer::endThreadTimer(*timer.userInfo().object());
                                               }));
  ASSERT_TRUE(holder);
  ASSERT_TRUE(clock_->advanceStepwise(100));
  EXPECT_EQ(target->times(), (std::vector<double>{kStart + 10, kStart + 20}));
  EXPECT_FALSE(ThreadTimer::threadRunning(*holder));
  target.reset();
  EXPECT_TRUE(waitFor([&] { return weak.expired(); }));
  EXPECT_FALSE(ThreadTimer::targetObj(*holder));
}

// A quarter of the 40 s interval is 10 s. The stop comes at 5 s and the clock then reaches 10 s,
// well before the first action is due.
TEST_F(ThreadTimerTest, AStopIsNoticedWithinAQuarterInterval) {
  auto target = std::make_shared<Recorder>();
  std::weak_ptr<Recorder> weak = target;
  auto holder = ThreadTimer::detachThreadTimer(40, target, recordAction());
  ASSERT_TRUE(holder);
  target.reset();  // the timer keeps its target alive while it runs
  ASSERT_TRUE(clock_->advanceStepwise(5));
  ASSERT_FALSE(weak.expired());

  ThreadTimer::endThreadTimer(*holder);
  ASSERT_TRUE(clock_->advanceStepwise(5));  // the slice that began at the start ends at 10 s
  EXPECT_TRUE(waitFor([&] { return weak.expired(); }));
  // Takes the clock to 70 s, past the 40 s at which the first action would have run.
  ASSERT_TRUE(clock_->advanceStepwise(60));
  EXPECT_TRUE(weak.expired());
}

TEST_F(ThreadTimerTest, AStopEndsTheThreadWhileTheClockStandsStill) {
  auto target = std::make_shared<Recorder>();
  std::weak_ptr<Recorder> weak = target;
  auto holder = ThreadTimer::detachThreadTimer(40, target, recordAction());
  ASSERT_TRUE(holder);
  target.reset();
  ThreadTimer::endThreadTimer(*holder);
  EXPECT_TRUE(waitFor([&] { return weak.expired(); })) << "the thread ended without its slice running out";
  // Proves that the wait above did not succeed through time passing.
  EXPECT_DOUBLE_EQ(fnd::Clock::monotonic(), kStart);
}

TEST_F(ThreadTimerTest, ATargetThatDoesNotAnswerTheActionGetsAnEndedHolder) {
  auto target = std::make_shared<Recorder>();
  // The empty function is what makes the action count as unanswered; the name alone does not
  // matter here.
  auto holder = ThreadTimer::detachThreadTimer(20, target, ThreadTimer::Action{"missing:", {}});
  ASSERT_TRUE(holder);
  EXPECT_FALSE(ThreadTimer::threadRunning(*holder));
  EXPECT_FALSE(ThreadTimer::targetObj(*holder));
  ThreadTimer::endThreadTimer(*holder);  // harmless
  ASSERT_TRUE(clock_->advanceStepwise(60));
  EXPECT_EQ(target->count(), 0u);
}

TEST_F(ThreadTimerTest, TheBodyDoesNothingOnTheMainThreadOrWithoutAHolder) {
  ThreadTimer::startThread(nullptr);
  auto holder = std::make_shared<fnd::Object>();
  auto target = std::make_shared<Recorder>();
  // Fills in by hand what a running timer's holder carries. With fireBegin set, a body that went
  // ahead would record a run at once, so a count of zero shows it returned early.
  ThreadTimer::setThreadRunning(*holder, true);
  ThreadTimer::setTimerVal(*holder, 1);
  ThreadTimer::setFireBegin(*holder, true);
  ThreadTimer::setTimerAction(*holder, recordAction());
  ThreadTimer::setTargetObj(*holder, target);
  ThreadTimer::startThread(holder);  // returns at once: this is the main thread
  EXPECT_EQ(target->count(), 0u);
  EXPECT_TRUE(ThreadTimer::threadRunning(*holder));
  EXPECT_EQ(ThreadTimer::targetObj(*holder), target);
}

TEST(ThreadTimerProperties, AbsentValuesReadAsFalseZeroOrNone) {
  fnd::Object holder;
  EXPECT_FALSE(ThreadTimer::threadRunning(holder));
  EXPECT_FALSE(ThreadTimer::fireBegin(holder));
  EXPECT_EQ(ThreadTimer::timerVal(holder), 0);
  EXPECT_FALSE(ThreadTimer::timerAction(holder).answered());
  EXPECT_EQ(ThreadTimer::timerAction(holder).name, "");
  EXPECT_FALSE(ThreadTimer::targetObj(holder));
  // The properties live under the fixed keys.
  ThreadTimer::setTimerVal(holder, 2.5);
  // Reads the raw key instead of the getter, so renaming the key breaks this test.
  EXPECT_EQ(holder.associatedValue("ObjectTimerVal").doubleValue(), 2.5);
}

}  // namespace ThreadTimer_test
}  // namespace yrk
