#pragma once
// ui::PinchGestureRecognizer: a continuous two-finger recogniser. It begins once the distance
// between the fingers changed by more than 5 points; scale is the current distance over the
// distance when the second finger came down (setScale rebases it), velocity the scale change
// per second between the last two moves.

#include "UIKit/GestureRecognizer.h"

namespace ui {

class PinchGestureRecognizer : public GestureRecognizer {
  FND_CLASS(PinchGestureRecognizer)

 public:
  static constexpr double kHysteresis = 5.0;

  using GestureRecognizer::GestureRecognizer;

  double scale() const { return scale_; }
  void setScale(double s);
  double velocity() const { return velocity_; }

  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void reset() override;

 private:
  double spread() const;

  double startDistance_ = 0;
  double scale_ = 1.0;
  double velocity_ = 0;
  double lastTime_ = 0;
};

}  // namespace ui
