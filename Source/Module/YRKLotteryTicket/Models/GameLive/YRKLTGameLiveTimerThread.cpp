#include "YRKLTGameLiveTimerThread.h"

#include <cmath>
#include <condition_variable>

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"

namespace yrk {

// The ticker's pace on the installed clock, shared by the owner and the thread body. A clock waiter:
// the registry calls it under its own lock, so these members lock only the pace's mutex.
class YRKLTGameLiveTimerThread::Pace final : public fnd::ClockWaiter {
 public:
  // Ticks made up at once after a clock jumped; a longer gap starts the pace afresh.
  static constexpr int kMostMadeUp = 60;

  explicit Pace(double start) : due_(start + 1), plannedOn_(fnd::Clock::current().get()) {}

  void clockChanged() override {
    {
      std::lock_guard lock(mutex_);
      ++wakes_;
    }
    cv_.notify_one();
  }
  double nextDueTime() const override {
    std::lock_guard lock(mutex_);
    return stopped_ ? fnd::Clock::kDistantFuture * 2 : due_;
  }
  bool busy() const override {
    std::lock_guard lock(mutex_);
    return !stopped_ && (ticking_ || due_ <= fnd::Clock::monotonic());
  }
  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
      ++wakes_;
    }
    cv_.notify_one();
  }

  // The thread body: waits for each due second and runs `ticks(n)` with the ticks due then.
  void run(const std::function<bool(int)>& ticks) {
    std::unique_lock lock(mutex_);
    while (!stopped_) {
      const std::shared_ptr<fnd::Clock> clock = fnd::Clock::current();
      const double now = clock->now();
      if (clock.get() != plannedOn_) {
        // Another clock: its times say nothing about the old due time.
        plannedOn_ = clock.get();
        due_ = now + 1;
        // It looked due to the new clock until now: whoever waits for the clock to settle is told.
        lock.unlock();
        fnd::notifyWorkDone();
        lock.lock();
        continue;
      }
      if (now < due_) {
        const uint64_t seen = wakes_;
        const auto woken = [&] { return wakes_ != seen; };
        const auto deadline = clock->realInstantOf(due_);
        if (deadline == std::chrono::steady_clock::time_point::max()) cv_.wait(lock, woken);
        else cv_.wait_until(lock, deadline, woken);
        continue;
      }
      const double behind = std::floor(now - due_);
      const int n = behind < kMostMadeUp ? 1 + static_cast<int>(behind) : 1;
      due_ = behind < kMostMadeUp ? due_ + n : now + 1;
      ticking_ = true;
      lock.unlock();
      const bool goOn = ticks(n);
      fnd::noteWorkMoved();
      lock.lock();
      ticking_ = false;
      if (!goOn) stopped_ = true;
      lock.unlock();
      fnd::notifyWorkDone();
      lock.lock();
    }
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  uint64_t wakes_ = 0;
  double due_;
  const fnd::Clock* plannedOn_;  // only compared, never used
  bool ticking_ = false, stopped_ = false;
};

std::shared_ptr<YRKLTGameLiveTimerThread> YRKLTGameLiveTimerThread::initWithDelegate(
    std::weak_ptr<YRKLTGameLiveTimerThreadDelegate> delegate, bool startThread) {
  std::shared_ptr<YRKLTGameLiveTimerThread> timer(new YRKLTGameLiveTimerThread);
  timer->delegate_ = std::move(delegate);
  if (!startThread) return timer;
  // Planned and seen by the clock from now on, before the new thread first runs.
  auto pace = std::make_shared<Pace>(fnd::Clock::monotonic());
  timer->pace_ = pace;
  fnd::addClockWaiter(pace.get());
  std::weak_ptr<YRKLTGameLiveTimerThread> weak = timer;
  const auto body = [pace, weak] {
    pace->run([&weak](int n) {
      for (int i = 0; i < n; ++i) {
        auto self = weak.lock();
        if (!self || self->isCancelled()) return false;
        self->tick([](const std::function<void()>& pulse) { fnd::DispatchQueue::mainQueue().sync(pulse); });
      }
      return true;
    });
    fnd::removeClockWaiter(pace.get());
  };
  fnd::ThreadOptions options;
  options.name = "GameLiveTimer";
  options.detached = true;
  auto thread = fnd::Thread::create(body, options);
  if (!thread || !thread->start()) {
    fnd::removeClockWaiter(pace.get());
    timer->pace_.reset();
  }
  return timer;
}

YRKLTGameLiveTimerThread::~YRKLTGameLiveTimerThread() { cancel(); }

void YRKLTGameLiveTimerThread::cancel() {
  {
    std::lock_guard lock(mutex_);
    delegate_.reset();
  }
  cancelled_.store(true);
  if (pace_) pace_->stop();
}

std::shared_ptr<YRKLTGameLiveTimerThreadDelegate> YRKLTGameLiveTimerThread::delegate() const {
  std::lock_guard lock(mutex_);
  return delegate_.lock();
}

void YRKLTGameLiveTimerThread::tick(const std::function<void(const std::function<void()>&)>& onMain) {
  if (eventCountDown_.load() <= 20) eventCountDown_.fetch_add(1);
  if (newestCountDown_.load() <= 15) newestCountDown_.fetch_add(1);
  if (cancelled_.load()) return;
  std::weak_ptr<YRKLTGameLiveTimerThread> weak = weak_from_this();
  if (eventCountDown_.load() == 20) {
    bool restart = false;
    onMain([&] {
      // Looked up on the delegate's own thread: a page that went meanwhile gets no pulse.
      auto d = delegate();
      if (d && d->answersEventPulse()) restart = d->eventPulse();
    });
    if (restart) eventCountDown_.store(0);
  }
  if (newestCountDown_.load() == 15) {
    newestCountDown_.store(16);
    onMain([&] {
      auto d = delegate();
      if (d && d->answersNewestPulse()) d->newestPulse();
    });
  }
}

}  // namespace yrk
