/*
 * Runs a repeating half-second timer that counts down and notifies a weakly held controller. Each
 * tick goes through OnTimeEvent, and the application's active and resign notifications start and
 * close the timer. The count lives outside the timer, so a pause keeps the remaining time.
 */
#include "TimerCenter.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"

namespace yrk {

TimerCenter::TimerCenter() : alive_(std::make_shared<fnd::Object>()) {
  startTimer();
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<fnd::Object> alive = alive_;
  center.addObserver(alive_, fnd::UIApplicationDidBecomeActiveNotification, nullptr,
                     [this, alive](const fnd::Notification&) {
                       if (alive.lock()) didBecomeActive();
                     });
  center.addObserver(alive_, fnd::UIApplicationWillResignActiveNotification, nullptr,
                     [this, alive](const fnd::Notification&) {
                       if (alive.lock()) willResignActive();
                     });
}

TimerCenter::~TimerCenter() {
  fnd::NotificationCenter::defaultCenter().removeObserver(alive_);
  closeTimer();
}

void TimerCenter::startTimer() {
  std::weak_ptr<fnd::Object> alive = alive_;
  // The action reaches the centre only while it lives: the run loop keeps the timer, and the
  // timer must not keep the centre.
  m_timer_ = fnd::Timer::create(kTick, true, [this, alive](fnd::Timer& timer) {
    if (!alive.lock()) {
      timer.invalidate();
      return;
    }
    OnTimeEvent();
  });
  fnd::RunLoop::current().addTimer(m_timer_, fnd::kRunLoopCommonModes);
}

void TimerCenter::resetCountDown(double seconds, int32_t userID) {
  m_ti_ = seconds;
  m_countDown_ = seconds;
  m_userID_ = userID;
}

void TimerCenter::clear() {
  m_controller_.reset();
  m_userID_ = 0;
}

void TimerCenter::closeTimer() {
  if (m_timer_ && m_timer_->isValid()) m_timer_->invalidate();
  m_timer_.reset();
}

void TimerCenter::OnTimeEvent() {
  auto controller = m_controller_.lock();
  if (!controller || m_userID_ < 1) return;
  if (m_countDown_ <= 0) {
    // Restarted before the call, so a resetCountDown made inside the callback is not overwritten.
    // After resetCountDown(1, 7) the ticks leave 0.5, then 0, and the third one notifies 7.
    m_countDown_ = m_ti_;
    controller->OnTimerCenterNotify(m_userID_);
  } else {
    m_countDown_ -= kTick;
  }
}

void TimerCenter::didBecomeActive() {
  // The constructor has already started a timer, so an activation without an earlier resign would
  // otherwise leave two of them ticking.
  closeTimer();
  startTimer();
}

void TimerCenter::willResignActive() { closeTimer(); }

}  // namespace yrk
