#pragma once
// ui::TapGestureRecognizer: a discrete recogniser of `numberOfTapsRequired` quick taps with
// `numberOfTouchesRequired` fingers. It fails when a finger moves more than 10 points from where
// it came down (or a later tap lands more than 40 points from the first), when more fingers come down than required, when a tap lifts with fewer fingers
// than required, or when the next tap does not begin within 0.35 s of the last lift (read on
// fnd::Clock, so tests advance a virtual clock).

#include <map>
#include <memory>

#include "Foundation/Timer.h"
#include "UIKit/GestureRecognizer.h"

namespace ui {

class TapGestureRecognizer : public GestureRecognizer {
  FND_CLASS(TapGestureRecognizer)

 public:
  static constexpr double kAllowableMovement = 10.0;
  static constexpr double kMaximumTapInterval = 0.35;

  using GestureRecognizer::GestureRecognizer;
  ~TapGestureRecognizer() override;

  int64_t numberOfTapsRequired() const { return taps_; }
  void setNumberOfTapsRequired(int64_t n) { taps_ = n < 1 ? 1 : n; }
  int64_t numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(int64_t n) { touchesRequired_ = n < 1 ? 1 : n; }

  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void reset() override;

 private:
  void stopTimer();

  int64_t taps_ = 1;
  int64_t touchesRequired_ = 1;
  int64_t tapsDone_ = 0;
  size_t maxTouches_ = 0;
  gfx::Point start_;
  bool haveStart_ = false;
  std::map<const Touch*, gfx::Point> downAt_;  // where each finger of this tap came down
  std::shared_ptr<fnd::Timer> timer_;
};

}  // namespace ui
