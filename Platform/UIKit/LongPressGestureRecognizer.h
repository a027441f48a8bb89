#pragma once
// ui::LongPressGestureRecognizer: a continuous recogniser that begins once
// `numberOfTouchesRequired` fingers stayed down for `minimumPressDuration` seconds (on
// fnd::Clock) without moving more than `allowableMovement` points; it then reports Changed as
// the fingers move and Ended when they lift. Lifting or moving too far before the time fails it.

#include <memory>

#include "Foundation/Timer.h"
#include "UIKit/GestureRecognizer.h"

namespace ui {

class LongPressGestureRecognizer : public GestureRecognizer {
  FND_CLASS(LongPressGestureRecognizer)

 public:
  using GestureRecognizer::GestureRecognizer;
  ~LongPressGestureRecognizer() override;

  double minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(double s) { minimumPressDuration_ = s < 0 ? 0 : s; }
  double allowableMovement() const { return allowableMovement_; }
  void setAllowableMovement(double d) { allowableMovement_ = d; }
  int64_t numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(int64_t n) { touchesRequired_ = n < 1 ? 1 : n; }

  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void reset() override;

 private:
  void stopTimer();

  double minimumPressDuration_ = 0.5;
  double allowableMovement_ = 10.0;
  int64_t touchesRequired_ = 1;
  gfx::Point start_;
  std::shared_ptr<fnd::Timer> timer_;
};

}  // namespace ui
