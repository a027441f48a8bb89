#pragma once
// CMBounceAnimation: a move from one value to another that overshoots the end and swings back and
// forth past it a given number of times, each swing smaller, and comes to rest exactly on the end
// value when the duration is over.
//
// With u the time fraction (0..1), n the bounces and s the stiffness, the way covered is
//   f(u) = 1 - e^(-s ln10 u) cos((n + 1/2) pi u)
// so f(0) = 0, f(1) = 1, the motion passes the end value n times before it settles, and the
// swings shrink to 10^-s of the distance by the end (stiffness 2: to a hundredth). The timing
// function is not used. A plain ui::BasicAnimation otherwise (from / to values, key path).

#include <string>

#include "UIKit/Animation.h"

namespace yrk {

class CMBounceAnimation : public ui::BasicAnimation {
  FND_CLASS(CMBounceAnimation)

 public:
  explicit CMBounceAnimation(std::string keyPath = {}) : ui::BasicAnimation(std::move(keyPath)) {}
  CMBounceAnimation(const CMBounceAnimation&) = default;

  static std::shared_ptr<CMBounceAnimation> create(std::string keyPath, double from, double to, double duration,
                                                   int bounces, double stiffness);

  int numberOfBounces() const { return bounces_; }
  void setNumberOfBounces(int n) { bounces_ = n; }
  double stiffness() const { return stiffness_; }
  void setStiffness(double s) { stiffness_ = s; }

  // f(u) above.
  double bounceFraction(double u) const;

  ui::AnimationPtr copy() const override { return std::make_shared<CMBounceAnimation>(*this); }

 protected:
  double fractionAt(double local) const override;

 private:
  int bounces_ = 4;
  double stiffness_ = 2;
};

}  // namespace yrk
