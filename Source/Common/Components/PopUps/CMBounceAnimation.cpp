/*
 * Computes the eased fraction of a damped cosine swing, which replaces the base animation's own
 * progress through fractionAt().
 */
#include "CMBounceAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yrk {

std::shared_ptr<CMBounceAnimation> CMBounceAnimation::create(std::string keyPath, double from, double to,
                                                             double duration, int bounces, double stiffness) {
  auto animation = std::make_shared<CMBounceAnimation>(std::move(keyPath));
  animation->setFromValue(from);
  animation->setToValue(to);
  animation->setDuration(duration);
  animation->setNumberOfBounces(bounces);
  animation->setStiffness(stiffness);
  return animation;
}

double CMBounceAnimation::bounceFraction(double u) const {
  u = std::clamp(u, 0.0, 1.0);
  // Returned directly because the cosine of an odd multiple of pi/2 is not exactly zero in
  // floating point.
  if (u >= 1) return 1;
  // Equals 10^(-s u). With s = 2, n = 4 and u = 0.5, decay is 0.1, the cosine 0.707 and the result
  // about 0.93.
  const double decay = std::exp(-stiffness_ * std::numbers::ln10 * u);
  return 1 - decay * std::cos((std::max(bounces_, 0) + 0.5) * std::numbers::pi * u);
}

double CMBounceAnimation::fractionAt(double local) const { return bounceFraction(local / effectiveDuration()); }

}  // namespace yrk
