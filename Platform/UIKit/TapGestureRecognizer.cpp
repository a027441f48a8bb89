/*
 * Counts taps over successive touches and moves the recogniser from Possible to Ended or Failed. A
 * finger coming down stops the gap timer, and the lift that completes a tap either ends the
 * gesture or starts that timer for the next tap. The tap count and first location last from tap to
 * tap, while the finger peak and landing points start afresh with each one. The touch handlers do
 * nothing once the state has left Possible.
 */
#include "UIKit/TapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace ui {

using State = GestureRecognizerState;

TapGestureRecognizer::~TapGestureRecognizer() { stopTimer(); }

void TapGestureRecognizer::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void TapGestureRecognizer::touchesBegan(const TouchSet& touches, const Event*) {
  if (state() != State::Possible) return;
  stopTimer();
  if (trackedTouches().size() > static_cast<size_t>(touchesRequired_)) {
    setState(State::Failed);
    return;
  }
  maxTouches_ = std::max(maxTouches_, trackedTouches().size());
  for (auto& t : touches) downAt_[t.get()] = t->windowLocation();
  gfx::Point c = centroid();
  if (!haveStart_) {
    start_ = c;
    haveStart_ = true;
  } else if (std::hypot(c.x - start_.x, c.y - start_.y) > 4 * kAllowableMovement) {
    // A later tap far from the first one starts no multiple tap.
    setState(State::Failed);
  }
}

void TapGestureRecognizer::touchesMoved(const TouchSet& touches, const Event*) {
  if (state() != State::Possible) return;
  // Each finger may wander only a little from where it came down.
  for (auto& t : touches) {
    gfx::Point p = t->windowLocation();
    auto it = downAt_.find(t.get());
    if (it != downAt_.end() && std::hypot(p.x - it->second.x, p.y - it->second.y) > kAllowableMovement) {
      setState(State::Failed);
      return;
    }
  }
}

void TapGestureRecognizer::touchesEnded(const TouchSet& touches, const Event*) {
  if (state() != State::Possible) return;
  if (trackedTouches().size() > touches.size()) return;  // fingers still down
  // Compares the peak, not the count at this moment, so two fingers lifting one after the other
  // still make a two-finger tap.
  if (maxTouches_ != static_cast<size_t>(touchesRequired_)) {
    setState(State::Failed);
    return;
  }
  maxTouches_ = 0;
  downAt_.clear();
  if (++tapsDone_ >= taps_) {
    setState(State::Ended);
    return;
  }
  // The recogniser owns the timer, so the callback holds it weakly to avoid an ownership cycle.
  std::weak_ptr<TapGestureRecognizer> weak = std::static_pointer_cast<TapGestureRecognizer>(shared_from_this());
  timer_ = fnd::Timer::scheduledTimer(kMaximumTapInterval, false, [weak](fnd::Timer&) {
    if (auto self = weak.lock(); self && self->state() == State::Possible) {
      self->timer_.reset();
      self->setState(State::Failed);
      self->resetIfFinished();
    }
  });
}

void TapGestureRecognizer::reset() {
  GestureRecognizer::reset();
  stopTimer();
  tapsDone_ = 0;
  maxTouches_ = 0;
  haveStart_ = false;
  downAt_.clear();
}

}  // namespace ui
