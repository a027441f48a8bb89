/*
 * Turns the distance between the first two tracked touches into a running scale and velocity.
 * Ratios are taken against startDistance_, which touchesBegan sets, setScale rebases and reset()
 * clears to 0, a value that makes touchesMoved do nothing. The state goes from Possible to Began,
 * Changed and Ended, or from Possible to Failed.
 */
#include "UIKit/PinchGestureRecognizer.h"

#include <cmath>

namespace ui {

using State = GestureRecognizerState;

double PinchGestureRecognizer::spread() const {
  const TouchSet& t = trackedTouches();
  if (t.size() < 2) return 0;
  gfx::Point a = t[0]->windowLocation(), b = t[1]->windowLocation();
  return std::hypot(a.x - b.x, a.y - b.y);
}

void PinchGestureRecognizer::setScale(double s) {
  double d = spread();
  if (s > 0 && d > 0) startDistance_ = d / s;
  scale_ = s;
}

void PinchGestureRecognizer::touchesBegan(const TouchSet& touches, const Event*) {
  if (trackedTouches().size() > 2) {
    if (state() == State::Possible) setState(State::Failed);
    return;
  }
  if (trackedTouches().size() == 2) {
    // Dividing by scale_ lets the next ratio go on from the current scale: at scale 2 and 200
    // points apart the base becomes 100.
    startDistance_ = spread() / scale_;
    lastTime_ = touches.empty() ? 0 : touches.front()->timestamp();
  }
}

void PinchGestureRecognizer::touchesMoved(const TouchSet& touches, const Event*) {
  if (trackedTouches().size() < 2 || startDistance_ <= 0) return;
  double d = spread();
  double now = touches.empty() ? lastTime_ : touches.front()->timestamp();
  double newScale = d / startDistance_;
  // A move with an unchanged timestamp keeps the old velocity, which avoids a division by zero.
  velocity_ = now > lastTime_ ? (newScale - scale_) / (now - lastTime_) : velocity_;
  lastTime_ = now;
  if (state() == State::Possible) {
    scale_ = newScale;
    // Starting 100 points apart, 105 stays Possible and 106 begins, with the scale already at
    // 1.06.
    if (std::fabs(d - startDistance_) > kHysteresis) setState(State::Began);
  } else if (state() == State::Began || state() == State::Changed) {
    scale_ = newScale;
    setState(State::Changed);
  }
}

void PinchGestureRecognizer::touchesEnded(const TouchSet&, const Event*) {
  if (state() == State::Began || state() == State::Changed) setState(State::Ended);
  else if (state() == State::Possible) setState(State::Failed);
}

void PinchGestureRecognizer::reset() {
  GestureRecognizer::reset();
  startDistance_ = 0;
  scale_ = 1.0;
  velocity_ = 0;
  lastTime_ = 0;
}

}  // namespace ui
