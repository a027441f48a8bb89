#pragma once
// TimerCenter: a countdown that calls its controller back every interval on a half-second tick.
//
//  - resetCountDown(t, id): counts t seconds down in half-second ticks; on the tick after the
//    count reached 0 the controller hears OnTimerCenterNotify(id) and the count starts again at
//    t, so an interval t (a multiple of 0.5) gives callbacks every t + 0.5 seconds. Ticks do
//    nothing without a controller or with an id below 1 (clear() sets both so).
//  - The tick timer runs in the run loop's common modes while the application is active: it is
//    closed on "UIApplicationWillResignActiveNotification" and started afresh on
//    "UIApplicationDidBecomeActiveNotification".
//  - The timer does not keep the centre alive: when the owner lets the centre go, its timer and
//    observers go with it (no tick reaches a released controller's centre).
// Main thread (or the thread whose run loop it was made on).

#include <cstdint>
#include <memory>

#include "Foundation/Object.h"
#include "Foundation/Timer.h"

namespace yrk {

class TimerCenterController {
 public:
  virtual ~TimerCenterController() = default;
  virtual void OnTimerCenterNotify(int32_t userID) {}
};

class TimerCenter : public fnd::Object {
  FND_CLASS(TimerCenter)

 public:
  static constexpr double kTick = 0.5;

  TimerCenter();
  ~TimerCenter() override;

  void setController(std::weak_ptr<TimerCenterController> c) { m_controller_ = std::move(c); }
  std::shared_ptr<TimerCenterController> controller() const { return m_controller_.lock(); }
  void resetCountDown(double seconds, int32_t userID);
  void clear();
  void closeTimer();
  void OnTimeEvent();
  void didBecomeActive();
  void willResignActive();

  bool isTicking() const { return m_timer_ && m_timer_->isValid(); }
  double countDown() const { return m_countDown_; }
  int32_t userID() const { return m_userID_; }

 private:
  void startTimer();

  std::shared_ptr<fnd::Timer> m_timer_;
  std::weak_ptr<TimerCenterController> m_controller_;
  double m_countDown_ = 0;
  double m_ti_ = 0;
  int32_t m_userID_ = 0;
  // Lives exactly as long as the centre; the timer and the observers hold it weakly.
  std::shared_ptr<fnd::Object> alive_;
};

}  // namespace yrk
