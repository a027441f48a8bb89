/*
 * Checks threads from the inside: the body records what the system reports about its own thread,
 * and the test compares that after join(). The detached case cannot join, so it waits on atomics
 * by turning the calling thread's run loop. The last case looks at what remains of a thread's loop
 * and timers once the thread has ended.
 */
#include "Foundation/Thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"

namespace fnd {
namespace Thread_test {

struct SeenOnThread {
  size_t stackSize = 0;
  std::string name;
  bool isCurrent = false;
  bool isMain = true;
};

// Must run on the thread under test, since each query is about the calling thread. Failure to read
// the attributes leaves stackSize at 0, which the later comparisons catch.
SeenOnThread look(Thread* expected) {
  SeenOnThread seen;
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstacksize(&attr, &seen.stackSize);
    pthread_attr_destroy(&attr);
  }
  // Fifteen name bytes and the terminator, the most Linux stores.
  char name[16] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  seen.name = name;
  seen.isCurrent = Thread::current() == expected;
  seen.isMain = Thread::isMainThread();
  return seen;
}

TEST(ThreadTest, StackSizeAndNameAreReallySet) {
  struct Case {
    size_t requested;
    std::string name;
    // Zero means that no exact size is known, as the system minimum varies; the test then checks
    // lower bounds only.
    size_t expectedStack;
    std::string expectedName;
  };
  const Case cases[] = {
      {128 * 1024, "CMAsyncSocket", 128 * 1024, "CMAsyncSocket"},
      {1024 * 1024 + 1, "a-rather-long-thread-name", 1024 * 1024 + 4096, "a-rather-long-t"},
      {1, "tiny", 0, "tiny"},  // raised to the system minimum
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeenOnThread seen;
    ThreadPtr thread;
    // The body captures `thread` by reference, and it is assigned before start(), so look()
    // compares against the finished pointer.
    thread = Thread::create([&] { seen = look(thread.get()); }, {c.name, c.requested, false});
    ASSERT_TRUE(thread->start());
    EXPECT_FALSE(thread->start()) << "a thread starts once";
    ASSERT_TRUE(thread->join());
    EXPECT_FALSE(thread->join());
    EXPECT_TRUE(thread->isFinished());
    if (c.expectedStack) {
#if defined(__SANITIZE_THREAD__)
      EXPECT_GE(seen.stackSize, c.expectedStack);  // the race detector adds room of its own
#else
      EXPECT_EQ(seen.stackSize, c.expectedStack);
#endif
      EXPECT_EQ(thread->stackSize(), c.expectedStack);
    } else {
      EXPECT_GE(thread->stackSize(), c.requested);
      EXPECT_GE(seen.stackSize, thread->stackSize());
    }
    EXPECT_EQ(seen.name, c.expectedName);
    EXPECT_TRUE(seen.isCurrent);
    EXPECT_FALSE(seen.isMain);
  }
  EXPECT_TRUE(Thread::isMainThread());
  EXPECT_EQ(Thread::current(), nullptr);
}

// A detached thread with its own loop: work performed on the loop before the body runs it is
// kept; the body runs the loop until cancelled.
TEST(ThreadTest, DetachedThreadRunsItsOwnLoopUntilCancelled) {
  std::atomic<int> performed{0};
  std::atomic<bool> ended{false};
  std::atomic<bool> sawOwnLoop{false};
  std::shared_ptr<RunLoop> loop;
  ThreadPtr thread = Thread::create(
      [&] {
        sawOwnLoop = &RunLoop::current() == loop.get() && !RunLoop::current().isMain();
        while (!Thread::current()->isCancelled()) RunLoop::current().runMode(kRunLoopDefaultMode, Clock::kDistantFuture);
        ended = true;
      },
      {"worker", 0, true});
  loop = thread->runLoop();
  loop->perform([&] { ++performed; });
  // `loop` is filled before this call because the body reads it without a lock.
  ASSERT_TRUE(thread->start());
  EXPECT_FALSE(thread->join()) << "a detached thread is not joined";
  RunLoop& main = RunLoop::current();
  ASSERT_TRUE(main.runUntil([&] { return performed == 1; }, 5));
  // The flag must be raised before the empty block is queued. The other way round, the loop could
  // run the block, find the flag still clear and wait again with no end date.
  thread->cancel();
  loop->perform([] {});  // a run returns after performed work: the flag is seen then
  ASSERT_TRUE(main.runUntil([&] { return ended.load(); }, 5));
  EXPECT_TRUE(sawOwnLoop);
}

TEST(ThreadTest, LoopOfAnEndedThreadDropsItsTimers) {
  TimerPtr timer;
  ThreadPtr thread = Thread::create([&] {
    // The body returns without running its loop, so the timer cannot fire; it must become invalid
    // through the end of the thread alone.
    timer = Timer::scheduledTimer(100, true, [](Timer&) {});
  });
  ASSERT_TRUE(thread->start());
  ASSERT_TRUE(thread->join());
  EXPECT_FALSE(timer->isValid());
  EXPECT_FALSE(thread->runLoop()->isCurrent());
}

}  // namespace Thread_test
}  // namespace fnd
