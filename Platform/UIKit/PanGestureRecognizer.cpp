/*
 * Turns the tracked fingers' centroid into a drag, kept in window coordinates as a start and a
 * current point. Their difference is the translation, converted to a view's coordinates when asked
 * for. Whenever the set of fingers changes, the start is shifted along with the centroid so that
 * the translation does not jump. Timed samples of the centroid give the velocity.
 */
#include "UIKit/PanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Clock.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

using State = GestureRecognizerState;

namespace {
constexpr double kVelocityWindow = 0.1;

// A window vector expressed in `view`'s coordinates (scale and rotation of the view applied).
gfx::Point vectorInView(gfx::Point v, const View* view, const Window* window) {
  if (!view || !window) return v;
  // Converting the origin as well and subtracting it cancels the view's offset, leaving a pure
  // direction and length.
  gfx::Point a = view->convertPointFromView({0, 0}, window);
  gfx::Point b = view->convertPointFromView(v, window);
  return b - a;
}
gfx::Point vectorFromView(gfx::Point v, const View* view, const Window* window) {
  if (!view || !window) return v;
  gfx::Point a = view->convertPointToView({0, 0}, window);
  gfx::Point b = view->convertPointToView(v, window);
  return b - a;
}
double timeOf(const TouchSet& touches) {
  return touches.empty() ? fnd::Clock::monotonic() : touches.front()->timestamp();
}
}  // namespace

gfx::Point PanGestureRecognizer::translationInView(const View* view) const {
  auto v = this->view();
  auto w = v ? v->window() : nullptr;
  return vectorInView(current_ - start_, view, w.get());
}

void PanGestureRecognizer::setTranslation(gfx::Point translation, const View* view) {
  auto v = this->view();
  auto w = v ? v->window() : nullptr;
  // Moves the origin, not the centroid, so the next translationInView with the same view answers
  // the given value.
  start_ = current_ - vectorFromView(translation, view, w.get());
}

gfx::Point PanGestureRecognizer::velocityInView(const View* view) const {
  if (samples_.size() < 2) return {};
  auto& [t0, p0] = samples_.front();
  auto& [t1, p1] = samples_.back();
  // Samples with equal times would divide by zero, so they count as no speed.
  if (t1 - t0 <= 0) return {};
  auto v = this->view();
  auto w = v ? v->window() : nullptr;
  return vectorInView((p1 - p0) * (1.0 / (t1 - t0)), view, w.get());
}

void PanGestureRecognizer::sample(double time) {
  // The front sample goes once the second one is 0.1 s old: with times 0, 0.05, 0.12 and 0.2, the
  // 0 is dropped and the speed is measured from 0.05.
  samples_.emplace_back(time, current_);
  while (samples_.size() > 2 && time - samples_[1].first >= kVelocityWindow) samples_.pop_front();
}

bool PanGestureRecognizer::canBeginPan(gfx::Point, gfx::Point) const { return true; }

void PanGestureRecognizer::touchesBegan(const TouchSet& touches, const Event*) {
  if (state() == State::Possible && trackedTouches().size() > static_cast<size_t>(maxTouches_)) {
    setState(State::Failed);
    return;
  }
  // A new finger moves the centroid; keep the translation continuous.
  gfx::Point t = current_ - start_;
  current_ = centroid();
  // The first fingers set a fresh origin. Later ones shift it: with a translation of 20 and the
  // centroid jumping to 60, start becomes 40.
  start_ = state() == State::Possible && trackedTouches().size() == touches.size() ? current_ : current_ - t;
  samples_.clear();
  sample(timeOf(touches));
}

void PanGestureRecognizer::touchesMoved(const TouchSet& touches, const Event*) {
  current_ = centroid();
  sample(timeOf(touches));
  if (state() == State::Possible) {
    // Past the hysteresis a pan starts, or fails when this kind may not start that way.
    if (trackedTouches().size() >= static_cast<size_t>(minTouches_) &&
        std::hypot(current_.x - start_.x, current_.y - start_.y) > kHysteresis)
      setState(canBeginPan(start_, current_) ? State::Began : State::Failed);
  } else if (state() == State::Began || state() == State::Changed) {
    setState(State::Changed);
  }
}

void PanGestureRecognizer::touchesEnded(const TouchSet& touches, const Event*) {
  if (trackedTouches().size() > touches.size()) {
    // Fingers remain: continue from the new centroid without a jump.
    gfx::Point t = current_ - start_;
    TouchSet rest;
    gfx::Point sum;
    size_t n = 0;
    // The lifted fingers are still among the tracked ones here, so they are left out of the new
    // centroid by hand.
    for (auto& tt : trackedTouches())
      if (std::find(touches.begin(), touches.end(), tt) == touches.end()) {
        sum = sum + tt->windowLocation();
        ++n;
      }
    current_ = sum * (1.0 / static_cast<double>(n));
    start_ = current_ - t;
    return;
  }
  // Lifted before passing the hysteresis: this was no drag.
  if (state() == State::Possible) setState(State::Failed);
  else if (state() == State::Began || state() == State::Changed) setState(State::Ended);
}

void PanGestureRecognizer::reset() {
  GestureRecognizer::reset();
  samples_.clear();
  start_ = current_ = {};
}

}  // namespace ui
