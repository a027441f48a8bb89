#pragma once
// fnd::DispatchQueue and friends: work queues in the manner of the platform's dispatch library.
//
// - mainQueue(): work runs on the main run loop, in FIFO order, in the common modes.
// - globalQueue(priority): concurrent queues over one shared pool of worker threads; higher
//   priorities are taken first. The pool grows past its base size only while workers are
//   blocked in a dispatch wait (sync, group wait, semaphore wait), so such waits cannot starve it.
// - serial(label): strict FIFO, one block at a time, run by pool workers.
// - Queue-specific values: setSpecific on a queue, getSpecific answers the value of the queue
//   the caller runs on (the main queue on the main thread outside any block).
// - sync onto a queue the calling thread is already running on would deadlock: it is reported
//   on stderr and the program aborts, like the platform does, instead of hanging silently.
// - after(delay, ...): delays are read on the installed clock (Clock), so tests drive them with
//   a virtual clock.
// - In-flight accounting: every block counts from async/sync until it returned, on its queue and
//   in a process-wide total (queues can opt out with setTracked(false)), so a test can ask
//   whether every tracked queue is idle.
// A block dispatched with async must not let an exception escape (the program terminates, as on
// the platform); an exception from a sync block reaches the caller of sync.
// Blocking waits with a timeout (group, semaphore) use real time: a thread blocked in a wait
// cannot drive a virtual clock.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Foundation/Value.h"

namespace fnd {

class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
 public:
  enum class Priority { High, Default, Low, Background };
  enum class Kind { Main, Global, Serial };
  using Block = std::function<void()>;

  static DispatchQueue& mainQueue();
  static DispatchQueue& globalQueue(Priority priority = Priority::Default);
  // A new serial queue; its blocks run on pool workers of the given priority.
  static std::shared_ptr<DispatchQueue> serial(std::string label, Priority priority = Priority::Default);

  virtual ~DispatchQueue();
  DispatchQueue(const DispatchQueue&) = delete;
  DispatchQueue& operator=(const DispatchQueue&) = delete;

  const std::string& label() const { return label_; }
  Kind kind() const { return kind_; }
  bool isSerial() const { return kind_ != Kind::Global; }

  // Runs `block` later on this queue; returns at once.
  virtual void async(Block block) = 0;
  // Runs `block` on this queue and returns when it is done. A serial queue runs it in its turn on
  // the calling thread; the main queue runs it on the main thread.
  virtual void sync(const Block& block) = 0;
  // Runs `block` on this queue once `delaySeconds` of the installed clock have passed.
  void after(double delaySeconds, Block block);

  // Queue-specific values. Setting an absent value removes the key.
  void setSpecific(const std::string& key, Value value);
  Value specific(const std::string& key) const;
  // The value under `key` of the queue the caller is running on (absent when none).
  static Value getSpecific(const std::string& key);
  // The queue whose block the calling thread is running (innermost), the main queue on the main
  // thread outside any block, null elsewhere.
  static DispatchQueue* current();
  // True when the calling thread is running a block of this queue (at any depth).
  bool isCurrent() const;

  // ---- in-flight accounting ----
  // Blocks of this queue submitted and not yet finished.
  int64_t inFlight() const { return inFlight_.load(); }
  // Whether this queue counts towards allIdle() (all queues do unless told otherwise, e.g. a
  // queue that keeps a long-running service loop).
  void setTracked(bool tracked);
  bool isTracked() const { return tracked_.load(); }
  // Blocks in flight on every tracked queue, not counting those the calling thread is inside.
  static int64_t trackedInFlight();
  static bool allIdle() { return trackedInFlight() == 0; }
  // Delayed blocks (after) not yet handed to their queue.
  static size_t pendingDelayed();

 protected:
  DispatchQueue(std::string label, Kind kind);

  // Counts one block in flight; answers whether it counts towards the tracked total, which is
  // handed back to runBlock (or finished) so a later setTracked does not unbalance the total.
  bool started();
  void finished(bool counted);
  // Runs `block` as a block of this queue on the calling thread (current() and getSpecific
  // answer this queue meanwhile), then counts it finished.
  void runBlock(const Block& block, bool counted);
  // Aborts with a message when the calling thread already runs a block of this queue.
  void checkNotCurrent(const char* what) const;

 private:
  const std::string label_;
  const Kind kind_;
  std::atomic<int64_t> inFlight_{0};
  std::atomic<bool> tracked_{true};
  mutable std::mutex specificMutex_;
  std::unordered_map<std::string, Value> specifics_;
};

using DispatchQueuePtr = std::shared_ptr<DispatchQueue>;

// Free form of DispatchQueue::after.
void dispatchAfter(double delaySeconds, DispatchQueue& queue, DispatchQueue::Block block);

// Runs a block once per DispatchOnce for the life of the program; concurrent callers wait for
// the first one to finish.
class DispatchOnce {
 public:
  template <class F>
  void operator()(F&& f) {
    std::call_once(flag_, std::forward<F>(f));
  }

 private:
  std::once_flag flag_;
};

// A group of blocks: notify blocks run (on their queue) when every entered block has left.
class DispatchGroup : public std::enable_shared_from_this<DispatchGroup> {
 public:
  static std::shared_ptr<DispatchGroup> create();

  void enter();
  // Every leave matches an enter; a leave without one is a program error (reported, aborts).
  void leave();
  // async on `queue` counted in this group.
  void async(DispatchQueue& queue, DispatchQueue::Block block);
  // Runs `block` on `queue` once the group is empty (at once when it already is).
  void notify(DispatchQueue& queue, DispatchQueue::Block block);
  // Blocks until the group is empty or `timeoutSeconds` (real time) passed; true when empty.
  bool wait(double timeoutSeconds = -1);
  int64_t pending() const;

  struct PrivateTag {};
  explicit DispatchGroup(PrivateTag) {}

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  int64_t count_ = 0;
  std::vector<std::pair<std::shared_ptr<DispatchQueue>, DispatchQueue::Block>> notifies_;
};

// A counting semaphore with the platform's semantics (wait takes one, signal gives one).
class DispatchSemaphore {
 public:
  explicit DispatchSemaphore(int64_t value = 0) : value_(value) {}
  void signal();
  // Takes one, waiting up to `timeoutSeconds` of real time (negative: forever); false on
  // time-out.
  bool wait(double timeoutSeconds = -1);

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  int64_t value_;
};

}  // namespace fnd
