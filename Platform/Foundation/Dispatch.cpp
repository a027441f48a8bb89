#include "Foundation/Dispatch.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <thread>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"

namespace fnd {

namespace {

using Block = DispatchQueue::Block;
using Priority = DispatchQueue::Priority;

// ---- per-thread state ----

thread_local std::vector<const DispatchQueue*> tl_queueStack;  // queues whose blocks this thread runs
thread_local int64_t tl_heldTracked = 0;                        // tracked blocks among them
thread_local bool tl_poolWorker = false;

std::atomic<int64_t> g_trackedInFlight{0};

bool onMainThread() { return ::gettid() == ::getpid(); }

// ---- the worker pool behind global and serial queues ----

class Pool {
 public:
  Pool() : base_(std::max(4, static_cast<int>(std::thread::hardware_concurrency()))) {}

  // At exit, the workers that are ending are waited for and no other ends: a thread half way out
  // still holds its thread-local state, which the leak check at exit would take for lost.
  void closeForExit() {
    std::vector<std::thread> ending;
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
      ending.swap(retired_);
    }
    joinAll(ending);
  }

  void submit(Priority priority, Block task) {
    std::vector<std::thread> ended;
    {
      std::lock_guard lock(mutex_);
      queues_[static_cast<int>(priority)].push_back(std::move(task));
      ++queued_;
      // One wake-up per idle worker is enough: a woken worker takes tasks until none are left.
      if (idle_ > wakeups_) {
        ++wakeups_;
        cv_.notify_one();
      }
      if (queued_ > idle_) maybeSpawnLocked(ended);
    }
    joinAll(ended);
  }

  // A worker is about to block in a dispatch wait: another may start so the pool keeps base_
  // runnable workers.
  void blockingBegin() {
    std::vector<std::thread> ended;
    {
      std::lock_guard lock(mutex_);
      ++blocked_;
      if (queued_ > idle_) maybeSpawnLocked(ended);
    }
    joinAll(ended);
  }
  void blockingEnd() {
    std::lock_guard lock(mutex_);
    --blocked_;
  }

 private:
  static constexpr int kMaxThreads = 64;
  static constexpr auto kExtraWorkerIdle = std::chrono::seconds(10);

  static void joinAll(std::vector<std::thread>& workers) {
    for (auto& worker : workers) worker.join();
  }

  // Starts a worker when the pool has fewer runnable ones than it keeps; the workers that ended
  // since go to `ended`, to be joined once the lock is let go.
  void maybeSpawnLocked(std::vector<std::thread>& ended) {
    if (threads_ - blocked_ >= base_ || threads_ >= kMaxThreads) return;
    ++threads_;
    ended.swap(retired_);
    // The new worker takes the lock only once its handle is kept.
    std::thread worker([this] { work(); });
    const std::thread::id id = worker.get_id();
    workers_.emplace(id, std::move(worker));
  }

  void work() {
    tl_poolWorker = true;
    pthread_setname_np(pthread_self(), "fnd.pool");
    std::unique_lock lock(mutex_);
    for (;;) {
      while (queued_ == 0) {
        ++idle_;
        bool timedOut = false;
        if (threads_ > base_) {
          timedOut = cv_.wait_for(lock, kExtraWorkerIdle) == std::cv_status::timeout;
        } else {
          cv_.wait(lock);
        }
        --idle_;
        if (wakeups_ > 0) --wakeups_;
        if (timedOut && queued_ == 0 && threads_ > base_ && !closing_) {
          --threads_;
          auto self = workers_.find(std::this_thread::get_id());
          retired_.push_back(std::move(self->second));
          workers_.erase(self);
          return;
        }
      }
      Block task;
      for (auto& q : queues_) {
        if (!q.empty()) {
          task = std::move(q.front());
          q.pop_front();
          break;
        }
      }
      --queued_;
      lock.unlock();
      task();
      task = nullptr;  // what the block captured goes before the lock is taken again
      lock.lock();
    }
  }

  const int base_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Block> queues_[4];  // by priority, highest first
  int queued_ = 0;
  int threads_ = 0;
  int idle_ = 0;
  int blocked_ = 0;
  int wakeups_ = 0;  // notified idle workers that have not woken yet
  bool closing_ = false;
  std::map<std::thread::id, std::thread> workers_;  // running (the process ends with them)
  std::vector<std::thread> retired_;                // ended or ending, not joined yet
};

Pool& pool() {
  // Never destroyed: its workers use it until the process ends.
  static Pool* p = [] {
    auto* made = new Pool;
    std::atexit([] { pool().closeForExit(); });
    return made;
  }();
  return *p;
}

// Marks the calling thread blocked while it waits for other dispatch work.
struct BlockingScope {
  BlockingScope() : worker(tl_poolWorker) {
    if (worker) pool().blockingBegin();
  }
  ~BlockingScope() {
    if (worker) pool().blockingEnd();
  }
  bool worker;
};

// ---- in-flight accounting seen by run-until-idle ----

class InFlightWaiter final : public ClockWaiter {
 public:
  void clockChanged() override {}
  bool busy() const override { return DispatchQueue::trackedInFlight() > 0; }
};

void ensureInFlightWaiter() {
  static InFlightWaiter* waiter = [] {
    auto* w = new InFlightWaiter;
    addClockWaiter(w);
    return w;
  }();
  (void)waiter;
}

// ---- delayed dispatch ----

class DelayService final : public ClockWaiter {
 public:
  DelayService() { addClockWaiter(this); }

  void add(double due, std::shared_ptr<DispatchQueue> queue, Block block) {
    {
      std::lock_guard lock(mutex_);
      entries_.push_back(Entry{due, ++sequence_, std::move(queue), std::move(block)});
      std::push_heap(entries_.begin(), entries_.end(), Later{});
      ++wakeSeq_;
      if (!started_) {
        started_ = true;
        std::thread([this] { serve(); }).detach();
      }
    }
    cv_.notify_one();
  }

  size_t pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

  void clockChanged() override {
    {
      std::lock_guard lock(mutex_);
      ++wakeSeq_;
    }
    cv_.notify_one();
  }

  double nextDueTime() const override {
    std::lock_guard lock(mutex_);
    return entries_.empty() ? Clock::kDistantFuture * 2 : entries_.front().due;
  }

  bool busy() const override {
    std::lock_guard lock(mutex_);
    return dispatching_ > 0 || (!entries_.empty() && entries_.front().due <= Clock::monotonic());
  }

 private:
  struct Entry {
    double due;
    uint64_t sequence;
    std::shared_ptr<DispatchQueue> queue;
    Block block;
  };
  struct Later {  // heap order: the earliest (then the first added) on top
    bool operator()(const Entry& a, const Entry& b) const {
      return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
  };

  void serve() {
    pthread_setname_np(pthread_self(), "fnd.delay");
    std::unique_lock lock(mutex_);
    for (;;) {
      const double now = Clock::monotonic();
      if (entries_.empty() || entries_.front().due > now) {
        const auto deadline = entries_.empty() ? std::chrono::steady_clock::time_point::max()
                                               : Clock::current()->realInstantOf(entries_.front().due);
        const uint64_t seq = wakeSeq_;
        auto woken = [&] { return wakeSeq_ != seq; };
        if (deadline == std::chrono::steady_clock::time_point::max()) {
          cv_.wait(lock, woken);
        } else {
          cv_.wait_until(lock, deadline, woken);
        }
        continue;
      }
      std::vector<Entry> ready;
      while (!entries_.empty() && entries_.front().due <= now) {
        std::pop_heap(entries_.begin(), entries_.end(), Later{});
        ready.push_back(std::move(entries_.back()));
        entries_.pop_back();
      }
      dispatching_ += ready.size();
      lock.unlock();
      for (Entry& e : ready) e.queue->async(std::move(e.block));
      const size_t n = ready.size();
      ready.clear();
      noteWorkMoved();
      lock.lock();
      dispatching_ -= n;
      lock.unlock();
      notifyWorkDone();
      lock.lock();
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<Entry> entries_;  // a heap under Later
  uint64_t sequence_ = 0;
  uint64_t wakeSeq_ = 0;
  size_t dispatching_ = 0;  // taken off the heap, not yet handed to their queue
  bool started_ = false;
};

DelayService& delayService() {
  static DelayService* service = new DelayService;  // never destroyed, like its thread
  return *service;
}

// ---- the queue kinds ----

class MainQueue final : public DispatchQueue {
 public:
  MainQueue() : DispatchQueue("main", Kind::Main) {}

  void async(Block block) override {
    if (!block) return;
    const bool counted = started();
    RunLoop::main().perform([this, counted, block = std::move(block)] { runBlock(block, counted); });
  }

  void sync(const Block& block) override {
    if (!block) return;
    checkNotCurrent("sync");
    const bool counted = started();
    DispatchSemaphore done;
    std::exception_ptr error;
    RunLoop::main().perform([&] {
      try {
        runBlock(block, counted);
      } catch (...) {
        error = std::current_exception();
      }
      done.signal();
    });
    done.wait();
    if (error) std::rethrow_exception(error);
  }
};

class GlobalQueue final : public DispatchQueue {
 public:
  GlobalQueue(std::string label, Priority priority) : DispatchQueue(std::move(label), Kind::Global), priority_(priority) {}

  void async(Block block) override {
    if (!block) return;
    const bool counted = started();
    pool().submit(priority_, [this, counted, block = std::move(block)] { runBlock(block, counted); });
  }

  // A concurrent queue runs a sync block at once on the calling thread.
  void sync(const Block& block) override {
    if (!block) return;
    runBlock(block, started());
  }

 private:
  const Priority priority_;
};

class SerialQueue final : public DispatchQueue {
 public:
  SerialQueue(std::string label, Priority priority) : DispatchQueue(std::move(label), Kind::Serial), priority_(priority) {}

  void async(Block block) override {
    if (!block) return;
    const bool counted = started();
    bool schedule = false;
    {
      std::lock_guard lock(mutex_);
      items_.push_back(Item{std::move(block), counted, nullptr});
      if (!owned_) owned_ = schedule = true;
    }
    if (schedule) scheduleDrain();
  }

  // Waits for the queue's turn, then runs the block on the calling thread while holding the
  // queue, so blocks before it have finished and blocks after it wait.
  void sync(const Block& block) override {
    if (!block) return;
    checkNotCurrent("sync");
    const bool counted = started();
    std::shared_ptr<Gate> gate;
    {
      std::lock_guard lock(mutex_);
      if (owned_) {
        gate = std::make_shared<Gate>();
        items_.push_back(Item{nullptr, false, gate});
      } else {
        owned_ = true;
      }
    }
    if (gate) {
      BlockingScope blocking;
      std::unique_lock lock(gate->mutex);
      gate->cv.wait(lock, [&] { return gate->open; });
    }
    struct Release {
      SerialQueue* queue;
      ~Release() { queue->release(); }
    } release{this};
    runBlock(block, counted);
  }

 private:
  struct Gate {  // where a sync caller waits for its turn
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
  };
  struct Item {
    Block block;
    bool counted;
    std::shared_ptr<Gate> gate;  // set for a sync caller's turn
  };
  // Blocks run per pool task before the drain yields the worker to other queues.
  static constexpr int kBatch = 64;

  void scheduleDrain() {
    auto self = std::static_pointer_cast<SerialQueue>(shared_from_this());
    pool().submit(priority_, [self] { self->drain(); });
  }

  void drain() {
    for (int n = 0;; ++n) {
      Item item;
      {
        std::lock_guard lock(mutex_);
        if (items_.empty()) {
          owned_ = false;
          return;
        }
        if (n == kBatch) break;
        item = std::move(items_.front());
        items_.pop_front();
      }
      if (item.gate) {
        // The queue now belongs to the sync caller; it releases it when done.
        {
          std::lock_guard lock(item.gate->mutex);
          item.gate->open = true;
        }
        item.gate->cv.notify_one();
        return;
      }
      runBlock(item.block, item.counted);
    }
    scheduleDrain();
  }

  // A sync caller is done. The queue passes straight to a sync caller waiting next in line: a
  // drain would need a pool worker, and when every worker waits in a sync call here none is left
  // to run it.
  void release() {
    std::shared_ptr<Gate> next;
    {
      std::lock_guard lock(mutex_);
      if (items_.empty()) {
        owned_ = false;
        return;
      }
      if (items_.front().gate) {
        next = std::move(items_.front().gate);
        items_.pop_front();
      }
    }
    if (!next) {
      scheduleDrain();
      return;
    }
    {
      std::lock_guard lock(next->mutex);
      next->open = true;
    }
    next->cv.notify_one();
  }

  const Priority priority_;
  std::mutex mutex_;
  std::deque<Item> items_;
  bool owned_ = false;  // a drain or a sync caller holds the queue
};

std::shared_ptr<DispatchQueue>& mainQueueStorage() {
  static auto* q = new std::shared_ptr<DispatchQueue>(std::make_shared<MainQueue>());
  return *q;
}

}  // namespace

// ---- DispatchQueue ----

DispatchQueue::DispatchQueue(std::string label, Kind kind) : label_(std::move(label)), kind_(kind) {
  ensureInFlightWaiter();
}

DispatchQueue::~DispatchQueue() = default;

DispatchQueue& DispatchQueue::mainQueue() { return *mainQueueStorage(); }

DispatchQueue& DispatchQueue::globalQueue(Priority priority) {
  static std::shared_ptr<DispatchQueue>* queues[4] = {
      new std::shared_ptr<DispatchQueue>(std::make_shared<GlobalQueue>("global.high", Priority::High)),
      new std::shared_ptr<DispatchQueue>(std::make_shared<GlobalQueue>("global.default", Priority::Default)),
      new std::shared_ptr<DispatchQueue>(std::make_shared<GlobalQueue>("global.low", Priority::Low)),
      new std::shared_ptr<DispatchQueue>(std::make_shared<GlobalQueue>("global.background", Priority::Background)),
  };
  const int index = std::clamp(static_cast<int>(priority), 0, 3);
  return **queues[index];
}

std::shared_ptr<DispatchQueue> DispatchQueue::serial(std::string label, Priority priority) {
  return std::make_shared<SerialQueue>(std::move(label), priority);
}

void DispatchQueue::after(double delaySeconds, Block block) {
  if (!block) return;
  if (std::isnan(delaySeconds) || delaySeconds <= 0) {
    async(std::move(block));
    return;
  }
  const double due = Clock::monotonic() + std::min(delaySeconds, Clock::kDistantFuture);
  delayService().add(due, shared_from_this(), std::move(block));
}

void dispatchAfter(double delaySeconds, DispatchQueue& queue, DispatchQueue::Block block) {
  queue.after(delaySeconds, std::move(block));
}

void DispatchQueue::setSpecific(const std::string& key, Value value) {
  std::lock_guard lock(specificMutex_);
  if (value.isAbsent()) {
    specifics_.erase(key);
  } else {
    specifics_[key] = std::move(value);
  }
}

Value DispatchQueue::specific(const std::string& key) const {
  std::lock_guard lock(specificMutex_);
  auto it = specifics_.find(key);
  return it == specifics_.end() ? Value() : it->second;
}

Value DispatchQueue::getSpecific(const std::string& key) {
  DispatchQueue* queue = current();
  return queue ? queue->specific(key) : Value();
}

DispatchQueue* DispatchQueue::current() {
  if (!tl_queueStack.empty()) return const_cast<DispatchQueue*>(tl_queueStack.back());
  return onMainThread() ? &mainQueue() : nullptr;
}

bool DispatchQueue::isCurrent() const {
  if (std::find(tl_queueStack.begin(), tl_queueStack.end(), this) != tl_queueStack.end()) return true;
  return kind_ == Kind::Main && onMainThread();
}

void DispatchQueue::checkNotCurrent(const char* what) const {
  if (!isCurrent()) return;
  std::fprintf(stderr, "DispatchQueue \"%s\": %s onto the queue this thread is already running would deadlock\n",
               label_.c_str(), what);
  std::abort();
}

void DispatchQueue::setTracked(bool tracked) { tracked_.store(tracked); }

bool DispatchQueue::started() {
  inFlight_.fetch_add(1);
  const bool counted = tracked_.load();
  if (counted) g_trackedInFlight.fetch_add(1);
  return counted;
}

void DispatchQueue::finished(bool counted) {
  inFlight_.fetch_sub(1);
  if (counted) {
    noteWorkMoved();
    g_trackedInFlight.fetch_sub(1);
  }
  notifyWorkDone();  // wakes run-until-idle callers; nothing to do when none watches
}

void DispatchQueue::runBlock(const Block& block, bool counted) {
  struct Scope {
    DispatchQueue* queue;
    bool counted;
    // A call of its own in an optimised build too: the leak checker's exceptions name it as
    // the frame that grows a worker's stack of queues (Graphics/Font.cpp).
    [[gnu::noinline]] Scope(DispatchQueue* q, bool c) : queue(q), counted(c) {
      tl_queueStack.push_back(q);
      if (counted) ++tl_heldTracked;
    }
    ~Scope() {
      tl_queueStack.pop_back();
      if (counted) --tl_heldTracked;
      queue->finished(counted);
    }
  } scope(this, counted);
  block();
}

int64_t DispatchQueue::trackedInFlight() { return g_trackedInFlight.load() - tl_heldTracked; }

size_t DispatchQueue::pendingDelayed() { return delayService().pending(); }

// ---- DispatchGroup ----

std::shared_ptr<DispatchGroup> DispatchGroup::create() { return std::make_shared<DispatchGroup>(PrivateTag{}); }

void DispatchGroup::enter() {
  std::lock_guard lock(mutex_);
  ++count_;
}

void DispatchGroup::leave() {
  decltype(notifies_) ready;
  {
    std::lock_guard lock(mutex_);
    if (count_ <= 0) {
      std::fprintf(stderr, "DispatchGroup: leave without a matching enter\n");
      std::abort();
    }
    if (--count_ > 0) return;
    ready.swap(notifies_);
  }
  cv_.notify_all();
  for (auto& [queue, block] : ready) queue->async(std::move(block));
}

void DispatchGroup::async(DispatchQueue& queue, DispatchQueue::Block block) {
  if (!block) return;
  enter();
  queue.async([self = shared_from_this(), block = std::move(block)] {
    struct Leave {
      DispatchGroup* group;
      ~Leave() { group->leave(); }
    } leave{self.get()};
    block();
  });
}

void DispatchGroup::notify(DispatchQueue& queue, DispatchQueue::Block block) {
  if (!block) return;
  {
    std::lock_guard lock(mutex_);
    if (count_ > 0) {
      notifies_.emplace_back(queue.shared_from_this(), std::move(block));
      return;
    }
  }
  queue.async(std::move(block));
}

bool DispatchGroup::wait(double timeoutSeconds) {
  BlockingScope blocking;
  std::unique_lock lock(mutex_);
  auto empty = [&] { return count_ == 0; };
  if (std::isnan(timeoutSeconds) || timeoutSeconds < 0 || timeoutSeconds > 1e8) {
    cv_.wait(lock, empty);
    return true;
  }
  return cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), empty);
}

int64_t DispatchGroup::pending() const {
  std::lock_guard lock(mutex_);
  return count_;
}

// ---- DispatchSemaphore ----

void DispatchSemaphore::signal() {
  // Notified under the lock: the waiter may destroy the semaphore as soon as it got its turn.
  std::lock_guard lock(mutex_);
  ++value_;
  cv_.notify_one();
}

bool DispatchSemaphore::wait(double timeoutSeconds) {
  BlockingScope blocking;
  std::unique_lock lock(mutex_);
  auto available = [&] { return value_ > 0; };
  if (std::isnan(timeoutSeconds) || timeoutSeconds < 0 || timeoutSeconds > 1e8) {
    cv_.wait(lock, available);
  } else if (!cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), available)) {
    return false;
  }
  --value_;
  return true;
}

}  // namespace fnd
