#pragma once
// YRKLTGameLiveTimerThread: the live hall's one-second ticker, on a thread of its own.
//
// Every tick (one second of the installed clock, so a test's virtual clock drives it): the event
// count moves up to 21 and the newest count up to 16; at 20 the event pulse is asked (answering
// true restarts the count from 0, else it parks at 21); at 15 the newest count parks at 16 and
// the newest pulse is called once. Counters parked at 21 / 16 never move until set again.
//   created / startEventTimer: event count 17 (first pulse about 3 s later); newest parked (16)
//   startNewestTimer: newest 0 (a pulse about 15 s later); stopNewestTimer: 16
//   stopAllTimer: newest 16, event 21
// Pulses are delivered on the main thread (the tick waits for them) and only to a delegate that
// still exists: the delegate is held weakly and cleared under the lock by cancel(), so a pulse
// already under way never reaches an owner that has gone. tick() is the count step itself, for
// tests and for the thread body.
//
// The thread waits on the installed clock itself, one second from the previous tick, planned from
// the moment of creation (not from whenever the new thread first runs). It takes part in the
// clock's idle accounting: its next tick is a due time a stepping test clock stops at, and a tick
// that is due or under way (with its pulse on the main thread) counts as work in progress. Ticks
// that a clock jumped over in one move are made up at once, up to a minute of them; a longer gap,
// or another clock put in, starts the one-second pace afresh from then.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include <functional>

namespace yrk {

class YRKLTGameLiveTimerThreadDelegate {
 public:
  virtual ~YRKLTGameLiveTimerThreadDelegate() = default;
  virtual bool answersEventPulse() const { return true; }
  virtual bool answersNewestPulse() const { return true; }
  virtual bool eventPulse() { return false; }
  virtual bool newestPulse() { return false; }
};

class YRKLTGameLiveTimerThread : public std::enable_shared_from_this<YRKLTGameLiveTimerThread> {
 public:
  // Starts the thread at once (startThread false: no thread; ticks come from tick()).
  static std::shared_ptr<YRKLTGameLiveTimerThread> initWithDelegate(std::weak_ptr<YRKLTGameLiveTimerThreadDelegate> delegate,
                                                                    bool startThread = true);
  ~YRKLTGameLiveTimerThread();

  void startEventTimer() { eventCountDown_.store(17); }
  void startNewestTimer() { newestCountDown_.store(0); }
  void stopNewestTimer() { newestCountDown_.store(16); }
  void stopAllTimer() {
    newestCountDown_.store(16);
    eventCountDown_.store(21);
  }
  uint64_t eventCountDown() const { return eventCountDown_.load(); }
  uint64_t newestCountDown() const { return newestCountDown_.load(); }
  void setEventCountDown(uint64_t v) { eventCountDown_.store(v); }
  void setNewestCountDown(uint64_t v) { newestCountDown_.store(v); }

  // Clears the delegate and ends the thread at its next tick.
  void cancel();
  bool isCancelled() const { return cancelled_.load(); }

  // One tick: the counts move, then the pulses that are due go to the delegate. `onMain` runs a
  // pulse where the delegate expects it (the thread body: synchronously on the main queue).
  void tick(const std::function<void(const std::function<void()>&)>& onMain);

 private:
  YRKLTGameLiveTimerThread() = default;
  std::shared_ptr<YRKLTGameLiveTimerThreadDelegate> delegate() const;

  class Pace;

  std::atomic<uint64_t> eventCountDown_{17}, newestCountDown_{16};
  std::atomic<bool> cancelled_{false};
  mutable std::mutex mutex_;
  std::weak_ptr<YRKLTGameLiveTimerThreadDelegate> delegate_;
  std::shared_ptr<Pace> pace_;
};

}  // namespace yrk
