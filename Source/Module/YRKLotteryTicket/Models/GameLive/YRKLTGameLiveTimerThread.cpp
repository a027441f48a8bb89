#include "YRKLTGameLiveTimerThread.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"

namespace yrk {

std::shared_ptr<YRKLTGameLiveTimerThread> YRKLTGameLiveTimerThread::initWithDelegate(
    std::weak_ptr<YRKLTGameLiveTimerThreadDelegate> delegate, bool startThread) {
  std::shared_ptr<YRKLTGameLiveTimerThread> timer(new YRKLTGameLiveTimerThread);
  timer->delegate_ = std::move(delegate);
  if (!startThread) return timer;
  std::weak_ptr<YRKLTGameLiveTimerThread> weak = timer;
  fnd::ThreadOptions options;
  options.name = "GameLiveTimer";
  options.detached = true;
  timer->thread_ = fnd::Thread::create(
      [weak] {
        auto& loop = fnd::RunLoop::current();
        auto ticker = fnd::Timer::create(1.0, true, [weak](fnd::Timer& t) {
          auto self = weak.lock();
          if (!self || self->isCancelled()) {
            t.invalidate();
            fnd::RunLoop::current().stop();
            return;
          }
          self->tick([](const std::function<void()>& pulse) { fnd::DispatchQueue::mainQueue().sync(pulse); });
        });
        loop.addTimer(ticker, fnd::kRunLoopDefaultMode);
        for (;;) {
          {
            auto self = weak.lock();
            if (!self || self->isCancelled()) break;
          }
          loop.runMode(fnd::kRunLoopDefaultMode, fnd::Clock::monotonic() + 1.0);
        }
        ticker->invalidate();
      },
      options);
  timer->thread_->start();
  return timer;
}

YRKLTGameLiveTimerThread::~YRKLTGameLiveTimerThread() { cancel(); }

void YRKLTGameLiveTimerThread::cancel() {
  {
    std::lock_guard lock(mutex_);
    delegate_.reset();
  }
  cancelled_.store(true);
  if (thread_ && thread_->runLoop()) thread_->runLoop()->stop();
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
