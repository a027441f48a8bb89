#pragma once
// YRKTimingButton: a platform button that counts whole numbers down on its normal-state title
// ("3", "2", "1" with the defaults) and tells its delegate when a count starts and ends.
//
// startTiming: interval := totalTime / number, the title shows `number`, the delegate hears
// startTiming, and a repeating timer ticks every interval on the main run loop (fnd::Clock).
// Started again while counting, it begins again from `number` on the same timer, whose next tick
// moves one tick length from now. Each tick takes `differ` off; at 0 or below the count ends
// (endTiming) and the title keeps the last number shown. endTiming stops and forgets the timer
// and tells the delegate endTiming.
//
// The timer holds the button weakly and is invalidated when the button is destroyed, so a
// button that goes away mid-count neither stays alive nor ticks on (nor tells its delegate).
// A `number` of 0 or less would divide by zero or count nothing: startTiming then ends at once.
//
// Main thread.

#include <cstdint>
#include <memory>

#include "Foundation/Timer.h"
#include "UIKit/Button.h"

namespace yrk {

class YRKTimingButton;

class YRKTimingButtonDelegate {
 public:
  virtual ~YRKTimingButtonDelegate() = default;
  // Each sent only when answered.
  virtual bool answersStartTiming() const { return true; }
  virtual void startTiming(YRKTimingButton& button) { (void)button; }
  virtual bool answersEndTiming() const { return true; }
  virtual void endTiming(YRKTimingButton& button) { (void)button; }
};

class YRKTimingButton : public ui::Button {
  FND_CLASS(YRKTimingButton)

 public:
  explicit YRKTimingButton(const gfx::Rect& frame = {});
  ~YRKTimingButton() override;

  double totalTime() const { return totalTime_; }
  void setTotalTime(double seconds) { totalTime_ = seconds; }
  int64_t number() const { return number_; }
  void setNumber(int64_t number) { number_ = number; }
  int64_t differ() const { return differ_; }
  void setDiffer(int64_t differ) { differ_ = differ; }
  double interval() const { return interval_; }
  std::shared_ptr<YRKTimingButtonDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<YRKTimingButtonDelegate>& delegate) { delegate_ = delegate; }
  bool isTiming() const { return isTiming_; }
  int64_t curValue() const { return curValue_; }
  const std::shared_ptr<fnd::Timer>& timer() const { return timer_; }

  void startTiming();
  void endTiming();

 private:
  void tick();

  double totalTime_ = 3;
  int64_t number_ = 3;
  int64_t differ_ = 1;
  double interval_ = 1;
  std::weak_ptr<YRKTimingButtonDelegate> delegate_;
  bool isTiming_ = false;
  int64_t curValue_ = 0;
  std::shared_ptr<fnd::Timer> timer_;
};

}  // namespace yrk
