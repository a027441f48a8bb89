/*
 * Recognises a steady press with a one-shot timer. Once the required touches are down,
 * touchesBegan stores their centroid and starts the timer, whose callback moves Possible to Began
 * unless touchesMoved or touchesEnded failed the gesture first. From then on moves report Changed
 * and a lift reports Ended.
 */
#include "UIKit/LongPressGestureRecognizer.h"

#include <cmath>

namespace ui {

using State = GestureRecognizerState;

LongPressGestureRecognizer::~LongPressGestureRecognizer() { stopTimer(); }

void LongPressGestureRecognizer::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void LongPressGestureRecognizer::touchesBegan(const TouchSet&, const Event*) {
  if (state() != State::Possible) return;
  size_t n = trackedTouches().size();
  if (n > static_cast<size_t>(touchesRequired_)) {
    setState(State::Failed);
    return;
  }
  if (n < static_cast<size_t>(touchesRequired_)) return;
  start_ = centroid();
  stopTimer();
  // The weak pointer keeps a pending timer from extending the recogniser's life, and the state
  // check ignores a timer that fires after the gesture failed.
  std::weak_ptr<LongPressGestureRecognizer> weak =
      std::static_pointer_cast<LongPressGestureRecognizer>(shared_from_this());
  timer_ = fnd::Timer::scheduledTimer(minimumPressDuration_, false, [weak](fnd::Timer&) {
    if (auto self = weak.lock(); self && self->state() == State::Possible) {
      self->timer_.reset();
      self->setState(State::Began);
    }
  });
}

void LongPressGestureRecognizer::touchesMoved(const TouchSet&, const Event*) {
  if (state() == State::Possible) {
    if (!timer_) return;
    gfx::Point c = centroid();
    // With the default of 10 points, a shift of (6, 8) measures exactly 10 and passes, while (7,
    // 8) measures about 10.6 and fails.
    if (std::hypot(c.x - start_.x, c.y - start_.y) > allowableMovement_) {
      stopTimer();
      setState(State::Failed);
    }
  } else if (state() == State::Began || state() == State::Changed) {
    setState(State::Changed);
  }
}

void LongPressGestureRecognizer::touchesEnded(const TouchSet&, const Event*) {
  stopTimer();
  if (state() == State::Possible) setState(State::Failed);
  else if (state() == State::Began || state() == State::Changed) setState(State::Ended);
}

void LongPressGestureRecognizer::reset() {
  GestureRecognizer::reset();
  stopTimer();
}

}  // namespace ui
