#include "Foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

namespace fnd {
namespace NotificationCenter_test {

using Log = std::vector<std::string>;

class NotificationCenterTest : public ::testing::Test {
 protected:
  // An observer that appends "<label>:<name>" to the log for each delivery.
  std::shared_ptr<Object> observe(const std::string& label, const std::string& name,
                                  const std::shared_ptr<Object>& object = nullptr) {
    auto observer = std::make_shared<Object>();
    center.addObserver(observer, name, object,
                       [this, label](const Notification& n) { log.push_back(label + ":" + n.name); });
    return observer;
  }

  NotificationCenter center;
  Log log;
};

TEST_F(NotificationCenterTest, FiltersByNameAndObjectInRegistrationOrder) {
  auto sender = std::make_shared<Object>();
  auto other = std::make_shared<Object>();
  auto a = observe("a", "Tick");
  auto all = observe("all", "");
  auto fromSender = observe("sender", "Tick", sender);
  auto b = observe("b", "Tick");

  center.post("Tick");
  EXPECT_EQ(log, (Log{"a:Tick", "all:Tick", "b:Tick"}));
  log.clear();
  center.post("Tick", sender);
  EXPECT_EQ(log, (Log{"a:Tick", "all:Tick", "sender:Tick", "b:Tick"}));
  log.clear();
  center.post("Tick", other);
  center.post("Tock");
  EXPECT_EQ(log, (Log{"a:Tick", "all:Tick", "b:Tick", "all:Tock"}));
  log.clear();
  center.post("Nobody");
  EXPECT_EQ(log, (Log{"all:Nobody"}));
}

TEST_F(NotificationCenterTest, DeliversObjectAndUserInfo) {
  auto sender = std::make_shared<Object>();
  auto observer = std::make_shared<Object>();
  Notification seen;
  int calls = 0;
  center.addObserver(observer, "Info", nullptr, [&](const Notification& n) {
    seen = n;
    ++calls;
  });
  center.addObserver(observer, "Info", nullptr, [&](const Notification&) { ++calls; });  // twice: two calls
  center.post("Info", sender, Value::dictionary({{"key", "v"}}));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seen.object, sender);
  EXPECT_EQ(seen.userInfo.stringFor("key"), "v");
}

TEST_F(NotificationCenterTest, RemovingObservers) {
  auto sender = std::make_shared<Object>();
  auto x = std::make_shared<Object>();
  auto keep = observe("keep", "");
  for (const char* name : {"One", "Two"}) {
    center.addObserver(x, name, nullptr, [this, name](const Notification&) { log.push_back(std::string("x-any:") + name); });
    center.addObserver(x, name, sender, [this, name](const Notification&) { log.push_back(std::string("x-sender:") + name); });
  }
  center.removeObserver(x, "One", sender);  // only the record filtered on sender
  center.post("One", sender);
  EXPECT_EQ(log, (Log{"keep:One", "x-any:One"}));
  log.clear();
  center.removeObserver(x, "Two");          // every record of the name
  center.post("Two", sender);
  EXPECT_EQ(log, (Log{"keep:Two"}));
  log.clear();
  center.removeObserver(std::make_shared<Object>());  // never registered: no change
  center.removeObserver(nullptr);
  EXPECT_EQ(center.observerCount(), 2u);
  center.removeObserver(x);
  center.removeObserver(keep.get());
  center.post("One", sender);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(center.observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ObserversAreHeldWeakly) {
  auto gone = observe("gone", "Ping");
  auto stays = observe("stays", "Ping");
  std::weak_ptr<Object> watch = gone;
  gone.reset();
  EXPECT_TRUE(watch.expired());  // the centre did not keep it
  EXPECT_EQ(center.observerCount(), 1u);
  center.post("Ping");
  EXPECT_EQ(log, (Log{"stays:Ping"}));

  // A filter object that is gone matches no later post.
  auto sender = std::make_shared<Object>();
  auto filtered = observe("filtered", "Ping", sender);
  sender.reset();
  log.clear();
  center.post("Ping", std::make_shared<Object>());
  EXPECT_EQ(log, (Log{"stays:Ping"}));
}

// An observer that unregisters itself in its destructor, where only its raw address is known.
class SelfRemovingObserver : public Object {
  FND_CLASS(SelfRemovingObserver)
 public:
  explicit SelfRemovingObserver(NotificationCenter& c) : center_(c) {}
  ~SelfRemovingObserver() override { center_.removeObserver(this); }

 private:
  NotificationCenter& center_;
};

TEST_F(NotificationCenterTest, ObserverRemovesItselfWhenDestroyed) {
  auto o = std::make_shared<SelfRemovingObserver>(center);
  int calls = 0;
  center.addObserver(o, "Ping", nullptr, [&](const Notification&) { ++calls; });
  center.post("Ping");
  o.reset();
  center.post("Ping");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center.observerCount(), 0u);
}

TEST_F(NotificationCenterTest, TokenFormIsKeptUntilRemoved) {
  int calls = 0;
  std::weak_ptr<Object> watch;
  {
    auto token = center.addObserverForName("Ping", nullptr, [&](const Notification&) { ++calls; });
    ASSERT_NE(token, nullptr);
    watch = token;
  }
  center.post("Ping");
  EXPECT_EQ(calls, 1);
  auto token = watch.lock();
  ASSERT_NE(token, nullptr);
  center.removeObserver(token);
  token.reset();
  EXPECT_TRUE(watch.expired());  // released with its record
  center.post("Ping");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center.addObserverForName("Ping", nullptr, nullptr), nullptr);
}

TEST_F(NotificationCenterTest, ChangesDuringDelivery) {
  auto first = std::make_shared<Object>();
  auto second = std::make_shared<Object>();
  auto third = std::make_shared<Object>();
  std::shared_ptr<Object> added;
  center.addObserver(first, "Go", nullptr, [&](const Notification&) {
    log.push_back("first");
    center.removeObserver(first);  // itself
    center.removeObserver(second);  // a later record of this post: not called any more
    added = std::make_shared<Object>();  // a new record hears only the next post
    center.addObserver(added, "Go", nullptr, [&](const Notification&) { log.push_back("added"); });
    center.post("Nested");  // posting from a handler
  });
  center.addObserver(second, "Go", nullptr, [&](const Notification&) { log.push_back("second"); });
  center.addObserver(third, "", nullptr, [&](const Notification& n) { log.push_back("third:" + n.name); });
  center.post("Go");
  EXPECT_EQ(log, (Log{"first", "third:Nested", "third:Go"}));
  log.clear();
  center.post("Go");
  EXPECT_EQ(log, (Log{"third:Go", "added"}));
}

TEST_F(NotificationCenterTest, ObserverReleasedByItsOwnHandlerFinishesSafely) {
  // The handler drops the last outside reference to its observer; the observer stays alive
  // until the handler returns, then goes, and its record is dropped.
  auto observer = std::make_shared<Object>();
  std::weak_ptr<Object> watch = observer;
  bool aliveInside = false;
  center.addObserver(observer, "Drop", nullptr, [&](const Notification&) {
    observer.reset();
    aliveInside = !watch.expired();
  });
  center.post("Drop");
  EXPECT_TRUE(aliveInside);
  EXPECT_TRUE(watch.expired());
  center.post("Drop");
  EXPECT_EQ(center.observerCount(), 0u);
}

TEST(NotificationCenterThreads, RemovalFromAnotherThreadDuringDelivery) {
  NotificationCenter center;
  auto first = std::make_shared<Object>();
  auto later = std::make_shared<Object>();
  std::atomic<int> laterCalls{0};
  center.addObserver(first, "Go", nullptr, [&](const Notification&) {
    std::thread([&] { center.removeObserver(later); }).join();
  });
  center.addObserver(later, "Go", nullptr, [&](const Notification&) { ++laterCalls; });
  center.post("Go");
  EXPECT_EQ(laterCalls, 0);
}

TEST(NotificationCenterThreads, ConcurrentPostsAndRegistrations) {
  NotificationCenter center;
  auto steady = std::make_shared<Object>();
  std::atomic<int> steadyCalls{0};
  center.addObserver(steady, "Load", nullptr, [&](const Notification&) { ++steadyCalls; });
  constexpr int kPosters = 3, kPosts = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kPosters; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kPosts; ++i) center.post("Load");
    });
  threads.emplace_back([&] {
    for (int i = 0; i < kPosts; ++i) {
      auto o = std::make_shared<Object>();
      center.addObserver(o, i % 2 ? "Load" : "", nullptr, [](const Notification&) {});
      auto token = center.addObserverForName("Load", nullptr, [](const Notification&) {});
      if (i % 3 == 0) center.removeObserver(o);
      center.removeObserver(token);
    }  // the remaining observers die here, while posts run
  });
  for (auto& t : threads) t.join();
  EXPECT_EQ(steadyCalls, kPosters * kPosts);
  ASSERT_TRUE(RunLoop::main().runUntilIdle());  // ends the observers that posts held last
  center.post("Load");  // drops the records of dead observers
  EXPECT_EQ(center.observerCount(), 1u);
}

// A page closed on the main thread while a connection thread's post runs its handler: the post
// then holds the page's last reference. The page must end on the main thread, where its views
// live, not on the connection's.
TEST(NotificationCenterThreads, AnObserverLeftToAPostOffTheMainThreadEndsOnTheMainThread) {
  struct Page : Object {
    std::atomic<int>* endedOnMain = nullptr;  // -1 not ended, 0 elsewhere, 1 on the main thread
    ~Page() override { *endedOnMain = Thread::isMainThread() ? 1 : 0; }
  };
  NotificationCenter center;
  std::atomic<int> ended{-1};
  std::atomic<bool> inHandler{false}, closed{false};
  auto page = std::make_shared<Page>();
  page->endedOnMain = &ended;
  center.addObserver(page, "Reply", nullptr, [&](const Notification&) {
    inHandler = true;
    while (!closed) std::this_thread::yield();
  });
  std::thread connection([&] { center.post("Reply"); });
  while (!inHandler) std::this_thread::yield();
  page.reset();
  closed = true;
  connection.join();
  EXPECT_EQ(ended, -1) << "the page ended on the connection thread";
  ASSERT_TRUE(RunLoop::main().runUntil([&] { return ended != -1; }, 5));
  EXPECT_EQ(ended, 1);
  // A post on the main thread releases as before, at once.
  auto other = std::make_shared<Page>();
  std::atomic<int> otherEnded{-1};
  other->endedOnMain = &otherEnded;
  center.addObserver(other, "Close", nullptr, [&](const Notification&) { other.reset(); });
  center.post("Close");
  EXPECT_EQ(otherEnded, 1);
}

}  // namespace NotificationCenter_test
}  // namespace fnd
