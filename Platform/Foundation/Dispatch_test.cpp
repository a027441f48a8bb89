#include "Foundation/Dispatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

namespace fnd {
namespace Dispatch_test {

using Priority = DispatchQueue::Priority;

class DispatchTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(loop().runUntilIdle()); }
  static RunLoop& loop() { return RunLoop::current(); }
};

TEST_F(DispatchTest, MainQueueRunsInOrderOnTheMainThread) {
  constexpr int kProducers = 4, kEach = 200;
  std::map<int, std::vector<int>> seen;  // touched on the main thread only
  int total = 0;
  bool elsewhere = false;
  for (int p = 0; p < kProducers; ++p) {
    DispatchQueue::globalQueue().async([&, p] {
      for (int i = 0; i < kEach; ++i) {
        DispatchQueue::mainQueue().async([&, p, i] {
          seen[p].push_back(i);
          ++total;
          elsewhere |= !Thread::isMainThread() || DispatchQueue::current() != &DispatchQueue::mainQueue();
        });
      }
    });
  }
  ASSERT_TRUE(loop().runUntil([&] { return total == kProducers * kEach; }, 10));
  EXPECT_FALSE(elsewhere);
  for (auto& [p, items] : seen) {
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(items[i], i) << "producer " << p;
  }

  // Main-queue work also runs while the loop tracks a drag (common modes).
  bool ran = false;
  DispatchQueue::mainQueue().async([&] { ran = true; });
  EXPECT_EQ(loop().runMode(kRunLoopTrackingMode, Clock::monotonic()), RunLoop::RunResult::HandledSource);
  EXPECT_TRUE(ran);

  // sync from another thread runs the block on the main thread.
  std::atomic<bool> syncedOnMain{false}, back{false};
  DispatchQueue::globalQueue().async([&] {
    DispatchQueue::mainQueue().sync([&] { syncedOnMain = Thread::isMainThread(); });
    back = true;
  });
  ASSERT_TRUE(loop().runUntil([&] { return back.load(); }, 5));
  EXPECT_TRUE(syncedOnMain);
}

TEST_F(DispatchTest, SerialQueueIsFifoAndExclusiveUnderLoad) {
  constexpr int kProducers = 8, kEach = 400;
  auto q = DispatchQueue::serial("test.serial");
  std::atomic<int> inside{0}, maxInside{0};
  std::vector<std::vector<int>> seen(kProducers);  // written only by blocks of q
  std::atomic<int> orderFaults{0};
  auto enter = [&] {
    const int n = ++inside;
    int m = maxInside.load();
    while (n > m && !maxInside.compare_exchange_weak(m, n)) {
    }
  };
  auto group = DispatchGroup::create();
  for (int p = 0; p < kProducers; ++p) {
    group->async(DispatchQueue::globalQueue(p % 2 ? Priority::High : Priority::Low), [&, p] {
      for (int i = 0; i < kEach; ++i) {
        if (i % 50 == 49) {
          // A sync block runs after every block queued before it.
          q->sync([&, p, i] {
            enter();
            if (seen[p].size() != size_t(i)) ++orderFaults;
            seen[p].push_back(i);
            --inside;
          });
        } else {
          q->async([&, p, i] {
            enter();
            seen[p].push_back(i);
            --inside;
          });
        }
      }
    });
  }
  ASSERT_TRUE(group->wait(20));
  q->sync([] {});
  EXPECT_EQ(maxInside.load(), 1);
  EXPECT_EQ(orderFaults.load(), 0);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), size_t(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[p][i], i) << "producer " << p;
  }
  EXPECT_EQ(q->inFlight(), 0);
}

TEST_F(DispatchTest, SyncWaitsItsTurnAndRunsOnTheCaller) {
  auto q = DispatchQueue::serial("test.turn");
  DispatchSemaphore release;
  std::mutex mutex;
  std::vector<std::string> log;
  std::thread::id blockThread, callerThread;
  q->async([&] {
    release.wait();
    std::lock_guard lock(mutex);
    log.push_back("async");
  });
  auto caller = Thread::create([&] {
    callerThread = std::this_thread::get_id();
    q->sync([&] {
      std::lock_guard lock(mutex);
      log.push_back("sync");
      blockThread = std::this_thread::get_id();
    });
  });
  ASSERT_TRUE(caller->start());
  // Both are queued (the sync caller waits for its turn) before the first block may finish.
  ASSERT_TRUE(loop().runUntil([&] { return q->inFlight() == 2; }, 5));
  release.signal();
  caller->join();
  EXPECT_EQ(log, (std::vector<std::string>{"async", "sync"}));
  EXPECT_EQ(blockThread, callerThread);

  // An exception leaves the sync block and the queue stays usable.
  EXPECT_THROW(q->sync([] { throw std::runtime_error("bad"); }), std::runtime_error);
  int value = 0;
  q->sync([&] { value = 42; });
  EXPECT_EQ(value, 42);
  EXPECT_EQ(q->inFlight(), 0);
}

// The request-table pattern: code that may already run on the queue tests its specific key and
// then either calls directly or dispatches synchronously.
TEST_F(DispatchTest, QueueSpecificValues) {
  auto q = DispatchQueue::serial("com.yrk.queue");
  q->setSpecific("key", "key");
  auto onTable = [&](const std::function<void()>& fn) {
    if (DispatchQueue::getSpecific("key").isAbsent()) {
      q->sync(fn);
    } else {
      fn();
    }
  };
  std::vector<std::string> seen;
  onTable([&] {
    seen.push_back(DispatchQueue::getSpecific("key").str());
    onTable([&] { seen.push_back("re-entered " + DispatchQueue::getSpecific("key").str()); });
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"key", "re-entered key"}));
  EXPECT_TRUE(DispatchQueue::getSpecific("key").isAbsent());
  EXPECT_EQ(q->specific("key").str(), "key");

  // The main queue's values answer on the main thread; a global worker sees its own queue's.
  DispatchQueue::mainQueue().setSpecific("test.where", "main");
  DispatchQueue::globalQueue().setSpecific("test.where", "global");
  std::atomic<bool> done{false};
  std::string onGlobal, onSerial;
  DispatchQueue::globalQueue().async([&] {
    onGlobal = DispatchQueue::getSpecific("test.where").str();
    q->sync([&] { onSerial = DispatchQueue::getSpecific("key").str(); });
    done = true;
  });
  EXPECT_EQ(DispatchQueue::getSpecific("test.where").str(), "main");
  ASSERT_TRUE(loop().runUntil([&] { return done.load(); }, 5));
  EXPECT_EQ(onGlobal, "global");
  EXPECT_EQ(onSerial, "key");
  DispatchQueue::mainQueue().setSpecific("test.where", Value());
  DispatchQueue::globalQueue().setSpecific("test.where", Value());
  EXPECT_TRUE(DispatchQueue::getSpecific("test.where").isAbsent());
}

TEST(DispatchDeathTest, SyncOntoTheQueueItRunsOnAborts) {
  // The worker pool keeps threads: the child process must start afresh rather than fork them.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto q = DispatchQueue::serial("test.self");
        q->sync([&] { q->sync([] {}); });
      },
      "test.self.*would deadlock");
  EXPECT_DEATH(DispatchQueue::mainQueue().sync([] {}), "would deadlock");
  EXPECT_DEATH(DispatchGroup::create()->leave(), "leave without a matching enter");
  GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(DispatchTest, AfterRunsInDueOrderOnTheVirtualClock) {
  ScopedVirtualClock clock(1000);
  std::vector<std::pair<std::string, double>> log;  // main thread only
  auto note = [&log](std::string what) {
    return [&log, what] {
      DispatchQueue::mainQueue().async([&log, what, t = Clock::monotonic() - 1000] { log.emplace_back(what, t); });
    };
  };
  auto serial = DispatchQueue::serial("test.after");
  DispatchQueue::mainQueue().after(2.0, note("c"));
  DispatchQueue::mainQueue().after(1.0, note("a"));
  dispatchAfter(1.0, DispatchQueue::mainQueue(), note("b"));
  serial->after(1.5, note("serial"));
  DispatchQueue::globalQueue(Priority::Background).after(0.5, note("global"));
  EXPECT_EQ(DispatchQueue::pendingDelayed(), 5u);

  EXPECT_TRUE(clock->advanceStepwise(0.9));
  EXPECT_EQ(log, (std::vector<std::pair<std::string, double>>{{"global", 0.5}}));
  EXPECT_TRUE(clock->advanceStepwise(5));
  const std::vector<std::pair<std::string, double>> expected = {
      {"global", 0.5}, {"a", 1.0}, {"b", 1.0}, {"serial", 1.5}, {"c", 2.0}};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(DispatchQueue::pendingDelayed(), 0u);
}

// On the real clock only the lower bound is a property of the code: how late a loaded machine
// runs the block says nothing about it (lateness is for the benchmarks).
TEST_F(DispatchTest, AfterOnTheRealClockNeverRunsEarly) {
  for (double delay : {0.02, 0.05}) {
    SCOPED_TRACE(delay);
    const auto start = std::chrono::steady_clock::now();
    double elapsed = -1;
    DispatchQueue::mainQueue().after(delay, [&] {
      elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    ASSERT_TRUE(loop().runUntil([&] { return elapsed >= 0; }, 60));
    EXPECT_GE(elapsed, delay);
  }
}

TEST_F(DispatchTest, GroupNotifyAndWait) {
  auto group = DispatchGroup::create();
  std::atomic<int> done{0};
  int seenByNotify = -1;
  for (int i = 0; i < 10; ++i) group->async(DispatchQueue::globalQueue(), [&] { ++done; });
  group->notify(DispatchQueue::mainQueue(), [&] { seenByNotify = done.load(); });
  ASSERT_TRUE(group->wait(5));
  ASSERT_TRUE(loop().runUntil([&] { return seenByNotify >= 0; }, 5));
  EXPECT_EQ(seenByNotify, 10);

  // Entered by hand: wait times out until the matching leave.
  group->enter();
  EXPECT_EQ(group->pending(), 1);
  EXPECT_FALSE(group->wait(0.02));
  bool notified = false;
  group->notify(DispatchQueue::mainQueue(), [&] { notified = true; });
  DispatchQueue::globalQueue().async([group] { group->leave(); });
  EXPECT_TRUE(group->wait(5));
  ASSERT_TRUE(loop().runUntil([&] { return notified; }, 5));

  // Notify on an empty group runs on the queue's next turn.
  bool atOnce = false;
  group->notify(DispatchQueue::mainQueue(), [&] { atOnce = true; });
  EXPECT_FALSE(atOnce);
  ASSERT_TRUE(loop().runUntilIdle());
  EXPECT_TRUE(atOnce);
}

// More blocks wait than the pool has base workers; the block that releases them comes last.
TEST_F(DispatchTest, BlockedWorkersDoNotStarveThePool) {
  const int waiters = 2 * static_cast<int>(std::max(4u, std::thread::hardware_concurrency())) + 2;
  DispatchSemaphore gate;
  auto group = DispatchGroup::create();
  for (int i = 0; i < waiters; ++i) group->async(DispatchQueue::globalQueue(), [&] { gate.wait(); });
  group->async(DispatchQueue::globalQueue(Priority::Low), [&] {
    for (int i = 0; i < waiters; ++i) gate.signal();
  });
  EXPECT_TRUE(group->wait(10));
}

// More pool blocks than the pool may have workers each wait in a sync call on one serial queue
// (a burst of response time-outs on a request table): the queue passes from one sync caller to
// the next without a worker, so they all get their turn even when every worker waits.
TEST_F(DispatchTest, SyncCallersFromEveryWorkerAllGetTheirTurn) {
  auto q = DispatchQueue::serial("test.burst");
  DispatchSemaphore hold;
  q->async([&] { hold.wait(); });
  std::atomic<int> done{0};
  auto group = DispatchGroup::create();
  for (int i = 0; i < 200; ++i) group->async(DispatchQueue::globalQueue(), [&] { q->sync([&] { ++done; }); });
  // The pool's 64 workers are taken: one holds the queue, the others wait in sync calls.
  ASSERT_TRUE(loop().runUntil([&] { return q->inFlight() == 64; }, 10));
  hold.signal();
  EXPECT_TRUE(group->wait(20));
  EXPECT_EQ(done.load(), 200);
}

TEST_F(DispatchTest, InFlightAccounting) {
  auto tracked = DispatchQueue::serial("test.tracked");
  auto untracked = DispatchQueue::serial("test.untracked");
  untracked->setTracked(false);
  DispatchSemaphore a, b;
  tracked->async([&] { a.wait(); });
  untracked->async([&] { b.wait(); });
  EXPECT_EQ(tracked->inFlight(), 1);
  EXPECT_EQ(untracked->inFlight(), 1);
  EXPECT_FALSE(DispatchQueue::allIdle());
  EXPECT_FALSE(loop().runUntilIdle(0.02));

  a.signal();
  ASSERT_TRUE(loop().runUntilIdle());  // the untracked block still waits and does not count
  EXPECT_TRUE(DispatchQueue::allIdle());
  EXPECT_EQ(untracked->inFlight(), 1);
  b.signal();
  untracked->sync([] {});
  EXPECT_EQ(untracked->inFlight(), 0);

  // A block does not count itself.
  bool idleInside = false;
  tracked->sync([&] { idleInside = DispatchQueue::allIdle(); });
  EXPECT_TRUE(idleInside);
}

TEST(DispatchOnceTest, RunsOnceForConcurrentCallers) {
  DispatchOnce once;
  std::atomic<int> runs{0};
  auto group = DispatchGroup::create();
  for (int i = 0; i < 16; ++i) group->async(DispatchQueue::globalQueue(), [&] { once([&] { ++runs; }); });
  ASSERT_TRUE(group->wait(5));
  EXPECT_EQ(runs.load(), 1);
}

}  // namespace Dispatch_test
}  // namespace fnd
