/*
 * Judges a stroke by the straight offset of the fingers' centroid from where it began, not by the
 * path taken. Each move either leaves the state Possible or settles it as Ended or Failed, after
 * which the handlers here do nothing.
 */
#include "UIKit/SwipeGestureRecognizer.h"

#include <cmath>

namespace ui {

using State = GestureRecognizerState;

void SwipeGestureRecognizer::touchesBegan(const TouchSet& touches, const Event*) {
  if (state() != State::Possible) return;
  if (trackedTouches().size() > static_cast<size_t>(touchesRequired_)) {
    setState(State::Failed);
    return;
  }
  // Each further finger restarts both position and clock, so a two-finger stroke is measured from
  // the second touch.
  start_ = centroid();
  startTime_ = touches.empty() ? 0 : touches.front()->timestamp();
}

void SwipeGestureRecognizer::touchesMoved(const TouchSet& touches, const Event*) {
  if (state() != State::Possible || trackedTouches().size() != static_cast<size_t>(touchesRequired_)) return;
  gfx::Point d = centroid() - start_;
  double now = touches.empty() ? startTime_ : touches.front()->timestamp();
  if (now - startTime_ > kMaximumDuration) {
    setState(State::Failed);
    return;
  }
  const double ax = std::fabs(d.x), ay = std::fabs(d.y);
  SwipeGestureRecognizerDirection dir;
  double along, across;
  if (ax >= ay) {
    dir = d.x > 0 ? SwipeGestureRecognizerDirection::Right : SwipeGestureRecognizerDirection::Left;
    along = ax;
    across = ay;
  } else {
    dir = d.y > 0 ? SwipeGestureRecognizerDirection::Down : SwipeGestureRecognizerDirection::Up;
    along = ay;
    across = ax;
  }
  if (along < kMinimumDistance) return;
  const bool allowed = (static_cast<uint64_t>(direction_) & static_cast<uint64_t>(dir)) != 0;
  // 60 points along with 30 across still pass; 31 across fail.
  if (!allowed || across * 2 > along) setState(State::Failed);
  else setState(State::Ended);
}

void SwipeGestureRecognizer::touchesEnded(const TouchSet&, const Event*) {
  // A recognised stroke has already left Possible, so only an unfinished one fails here.
  if (state() == State::Possible) setState(State::Failed);
}

}  // namespace ui
