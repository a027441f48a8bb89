#pragma once
// ui::SwipeGestureRecognizer: a discrete recogniser of a quick stroke in one of `direction`'s
// directions: it is recognised as soon as the fingers travelled 50 points that way (with less
// than half as much sideways) within 0.5 s of coming down; it fails when the stroke goes
// another way, is too slow, or lifts too short.

#include "UIKit/GestureRecognizer.h"

namespace ui {

// Platform numbering (bit mask).
enum class SwipeGestureRecognizerDirection : uint64_t { Right = 1 << 0, Left = 1 << 1, Up = 1 << 2, Down = 1 << 3 };

constexpr SwipeGestureRecognizerDirection operator|(SwipeGestureRecognizerDirection a,
                                                    SwipeGestureRecognizerDirection b) {
  return static_cast<SwipeGestureRecognizerDirection>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}

class SwipeGestureRecognizer : public GestureRecognizer {
  FND_CLASS(SwipeGestureRecognizer)

 public:
  static constexpr double kMinimumDistance = 50.0;
  static constexpr double kMaximumDuration = 0.5;

  using GestureRecognizer::GestureRecognizer;

  SwipeGestureRecognizerDirection direction() const { return direction_; }
  void setDirection(SwipeGestureRecognizerDirection d) { direction_ = d; }
  int64_t numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(int64_t n) { touchesRequired_ = n < 1 ? 1 : n; }

  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;

 private:
  SwipeGestureRecognizerDirection direction_ = SwipeGestureRecognizerDirection::Right;
  int64_t touchesRequired_ = 1;
  gfx::Point start_;
  double startTime_ = 0;
};

}  // namespace ui
