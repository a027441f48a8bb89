#pragma once
// ui::PanGestureRecognizer: a continuous recogniser of a drag. It begins once the fingers'
// centroid moved more than 10 points from where they came down, then reports Changed on each
// move and Ended when the fingers lift. translationInView is measured from where the drag came
// down (setTranslation moves that origin); velocityInView is points per second over the moves
// of the last 0.1 s (clock time of the touches).

#include <deque>
#include <utility>

#include "UIKit/GestureRecognizer.h"

namespace ui {

class PanGestureRecognizer : public GestureRecognizer {
  FND_CLASS(PanGestureRecognizer)

 public:
  static constexpr double kHysteresis = 10.0;

  using GestureRecognizer::GestureRecognizer;

  int64_t minimumNumberOfTouches() const { return minTouches_; }
  void setMinimumNumberOfTouches(int64_t n) { minTouches_ = n < 1 ? 1 : n; }
  int64_t maximumNumberOfTouches() const { return maxTouches_; }
  void setMaximumNumberOfTouches(int64_t n) { maxTouches_ = n; }

  gfx::Point translationInView(const View* view) const;
  void setTranslation(gfx::Point translation, const View* view);
  gfx::Point velocityInView(const View* view) const;

  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void reset() override;

 protected:
  // Whether a drag from `start` to `now` (window coordinates, past the hysteresis) may begin
  // this pan; when not, the pan fails.
  virtual bool canBeginPan(gfx::Point start, gfx::Point now) const;
  gfx::Point startLocation() const { return start_; }

 private:
  void sample(double time);

  int64_t minTouches_ = 1;
  int64_t maxTouches_ = INT64_MAX;
  gfx::Point start_;
  gfx::Point current_;
  std::deque<std::pair<double, gfx::Point>> samples_;
};

}  // namespace ui
