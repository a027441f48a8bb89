/*
 * Runs the notification centre through registration, delivery, removal and use from several
 * threads. Listener notes the "v" text and the object of each delivery, kHandle is the selector
 * that leads to it, and the tests compare those notes with what was posted. Apart from the check
 * of the shared instance, each test builds a centre of its own, so no registrations carry over.
 */
#include "CMNotificationCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace yrk {
namespace CMNotificationCenter_test {

// Recording observer with an optional callback. handle() runs onHear while holding the listener's
// own mutex, which is not recursive, so a callback must not call count() on the same listener or
// post something that reaches it again.
class Listener : public fnd::Object {
  FND_CLASS(Listener)

 public:
  explicit Listener(std::string id = "") : id(std::move(id)) {}
  void handle(const fnd::Notification& n) {
    // Needed because delivery happens on the posting thread, and one test posts to the same
    // listener from two threads at once.
    std::lock_guard<std::mutex> lock(mutex);
    heard.push_back(n.userInfo.stringFor("v"));
    objects.push_back(n.object);
    if (onHear) onHear(n);
  }
  size_t count() {
    std::lock_guard<std::mutex> lock(mutex);
    return heard.size();
  }

  std::string id;
  std::mutex mutex;
  std::vector<std::string> heard;
  // Strong references: an object that was posted stays alive as long as the listener that heard
  // it.
  std::vector<std::shared_ptr<fnd::Object>> objects;
  std::function<void(const fnd::Notification&)> onHear;
};

// Unrelated to Listener, so the dynamic_cast inside kHandle fails for it and the call does
// nothing.
class Other : public fnd::Object {
  FND_CLASS(Other)
};

// Wraps the text under the key "v", the one Listener::handle reads back.
fnd::Value info(const std::string& v) { return fnd::Value::dictionary({{"v", v}}); }

const auto kHandle = CMNotificationCenter::selector(&Listener::handle);

TEST(CMNotificationCenter, PostsReachRegisteredRecordsOnlyUnderTheirName) {
  CMNotificationCenter center;
  auto a = std::make_shared<Listener>();
  center.addObserver(a, kHandle, "N");
  center.postNotificationName("M", nullptr, info("x"));  // nobody registered
  EXPECT_EQ(a->count(), 0u);
  center.postNotificationName("N", nullptr, info("1"));
  // Comparing the whole list also proves that the "x" posted under "M" never arrived.
  ASSERT_EQ(a->heard, std::vector<std::string>{"1"});
}

TEST(CMNotificationCenter, EmptyNameNeverDelivers) {
  CMNotificationCenter center;
  auto a = std::make_shared<Listener>();
  center.addObserver(a, kHandle, "");
  center.postNotificationName("", nullptr, info("1"));
  // Goes to postNotification directly, because postNotificationName returns on an empty name
  // before reaching it; each entry point has its own check.
  center.postNotification(fnd::Notification{"", nullptr, info("2")});
  EXPECT_EQ(a->count(), 0u);
}

TEST(CMNotificationCenter, DuplicateRegistrationsDeliverTwiceAndOneRemovalDropsBoth) {
  CMNotificationCenter center;
  auto a = std::make_shared<Listener>();
  auto b = std::make_shared<Listener>();
  center.addObserver(a, kHandle, "N");
  center.addObserver(b, kHandle, "N");
  // The list is now a, b, a, so the first post gives a two deliveries and b one.
  center.addObserver(a, kHandle, "N");
  center.postNotificationName("N", nullptr, info("1"));
  EXPECT_EQ(a->count(), 2u);
  EXPECT_EQ(b->count(), 1u);

  // Has to take out the first and third records and leave the middle one. After the second post a
  // is still at 2 and b has risen to 2.
  center.removeObserverNameObject(a.get(), "N");
  center.postNotificationName("N", nullptr, info("2"));
  EXPECT_EQ(a->count(), 2u);
  EXPECT_EQ(b->count(), 2u);
  EXPECT_EQ(center.observerCount("N"), 1u);
}

TEST(CMNotificationCenter, RegistrationObjectDoesNotFilter) {
  CMNotificationCenter center;
  auto a = std::make_shared<Listener>();
  auto registered = std::make_shared<Other>();
  auto posted = std::make_shared<Other>();
  // Registered with one object and posted with another, then with none; both posts must arrive.
  center.addObserver(a, kHandle, "N", registered);
  center.postNotificationName("N", posted, info("1"));
  center.postNotificationName("N", nullptr, info("2"));
  ASSERT_EQ(a->count(), 2u);
  // The listener sees the object of the post, not the one given at registration.
  EXPECT_EQ(a->objects[0], posted);
  // The object argument of a removal is ignored as well.
  center.removeObserverNameObject(a.get(), "N", posted.get());
  EXPECT_EQ(center.observerCount(), 0u);
}

TEST(CMNotificationCenter, RemovingUnknownObserversChangesNothing) {
  CMNotificationCenter center;
  auto a = std::make_shared<Listener>();
  auto stranger = std::make_shared<Listener>();
  center.addObserver(a, kHandle, "N");
  center.addObserver(a, kHandle, "M");
  // The stranger has the same class as a but another address, and records are matched by address
  // alone.
  center.removeObserverNameObject(stranger.get(), "N");
  center.removeObserver(stranger.get());
  center.removeObserver(nullptr);
  // Without a name the count spans the table: one record under "N" and one under "M".
  EXPECT_EQ(center.observerCount(), 2u);
  EXPECT_EQ(center.observersDictionary().intFor("N"), 1);

  center.removeObserver(a.get());  // every name
  center.postNotificationName("N", nullptr, info("1"));
  center.postNotificationName("M", nullptr, info("1"));
  EXPECT_EQ(a->count(), 0u);
  // The count is 0 because names that lose their last record leave the table instead of staying
  // with a zero.
  EXPECT_EQ(center.observersDictionary().count(), 0u);
}

TEST(CMNotificationCenter, ObserversThatDoNotRespondAreSkippedInOrder) {
  CMNotificationCenter center;
  std::vector<std::string> order;
  auto first = std::make_shared<Listener>("first");
  auto other = std::make_shared<Other>();  // not a Listener: does not respond to handle
  auto mute = std::make_shared<Listener>("mute");
  auto last = std::make_shared<Listener>("last");
  first->onHear = [&](const fnd::Notification&) { order.push_back("first"); };
  last->onHear = [&](const fnd::Notification&) { order.push_back("last"); };
  center.addObserver(first, kHandle, "N");
  // This record has a non-empty selector, so the centre does call it and the cast inside rejects
  // the observer. The mute record below is skipped earlier, by responds().
  center.addObserver(other, kHandle, "N");
  center.addObserver(mute, nullptr, "N");  // an empty operation
  center.addObserver(last, kHandle, "N");
  center.postNotificationName("N", nullptr, info("1"));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(mute->count(), 0u);
}

TEST(CMNotificationCenter, DestroyedObserversAreNotCalledAndDropped) {
  CMNotificationCenter center;
  auto keep = std::make_shared<Listener>();
  {
    // The only owner is this local, since the centre holds observers weakly; the end of the block
    // destroys the listener and leaves a dead record behind.
    auto gone = std::make_shared<Listener>();
    center.addObserver(gone, kHandle, "N");
  }
  center.addObserver(keep, kHandle, "N");
  center.postNotificationName("N", nullptr, info("1"));
  EXPECT_EQ(keep->count(), 1u);
  // The post swept the dead record; before it, the table held two under "N".
  EXPECT_EQ(center.observersDictionary().intFor("N"), 1);
}

TEST(CMNotificationCenter, ChangesDuringDeliveryApplyToTheNextPost) {
  CMNotificationCenter center;
  auto a = std::make_shared<Listener>();
  auto b = std::make_shared<Listener>();
  auto late = std::make_shared<Listener>();
  // Runs in the middle of the first post, whose snapshot is a, b. The removal flags b's record,
  // which the snapshot still holds, while late enters only the table.
  a->onHear = [&](const fnd::Notification&) {
    center.removeObserverNameObject(b.get(), "N");  // b comes later in this post: not called
    center.addObserver(late, kHandle, "N");         // hears only the next post
  };
  center.addObserver(a, kHandle, "N");
  center.addObserver(b, kHandle, "N");
  center.postNotificationName("N", nullptr, info("1"));
  EXPECT_EQ(b->count(), 0u);
  EXPECT_EQ(late->count(), 0u);
  // Cleared so that the second post does not register late once more.
  a->onHear = nullptr;
  center.postNotificationName("N", nullptr, info("2"));
  EXPECT_EQ(late->heard, std::vector<std::string>{"2"});
}

TEST(CMNotificationCenter, RegistrationsFromOtherThreadsDuringPostsAreSafe) {
  CMNotificationCenter center;
  auto steady = std::make_shared<Listener>();
  center.addObserver(steady, kHandle, "N");
  // Tells the registering threads to finish; atomic because they read it while the main thread
  // writes it.
  std::atomic<bool> stop{false};
  std::vector<std::thread> churners;
  for (int t = 0; t < 3; ++t) {
    churners.emplace_back([&] {
      for (unsigned round = 0; !stop.load(); ++round) {
        // A fresh listener each round, released at the end of the round, possibly while a post on
        // another thread is still holding it.
        auto l = std::make_shared<Listener>();
        center.addObserver(l, kHandle, "N");
        center.addObserver(l, kHandle, "M");
        // Odd rounds remove the "N" record by name first, leaving only "M" for removeObserver;
        // even rounds leave both to it.
        if (round % 2) center.removeObserverNameObject(l.get(), "N");
        center.removeObserver(l.get());
      }
    });
  }
  // A second posting thread next to the main one: 2000 posts each make the 4000 deliveries
  // expected at the end.
  std::thread poster([&] {
    for (int i = 0; i < 2000; ++i) center.postNotificationName("N", nullptr, info("p"));
  });
  for (int i = 0; i < 2000; ++i) center.postNotificationName("N", nullptr, info("m"));
  poster.join();
  // Set only after both posting loops are done, so registrations keep changing during every post.
  // Joining the registering threads before this would never return.
  stop = true;
  for (auto& t : churners) t.join();
  // Every post reached the steady observer exactly once.
  EXPECT_EQ(steady->count(), 4000u);
}

TEST(CMNotificationCenter, DefaultCenterIsOneInstance) {
  // Compares addresses, since two equal-looking centres would still have separate tables.
  EXPECT_EQ(&CMNotificationCenter::defaultCenter(), &CMNotificationCenter::defaultCenter());
}

}  // namespace CMNotificationCenter_test
}  // namespace yrk
