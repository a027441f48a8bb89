#pragma once
// A natural cubic spline through values at the knots 0, 1, ..., n - 1 (CLSplineCalculator), and a
// curve through 2-D points built from one spline for x and one for y (CLSplineInterpolator). A
// smoothing aid of the chart kit; the charts draw their lines with the smoothed polyline instead.

#include <cstdint>
#include <span>
#include <vector>

#include "Graphics/Geometry.h"

namespace yrk {

class CLSplineCalculator {
 public:
  // Coefficients for the values a(0) .. a(n-1); fewer than two values give a constant curve
  // (none: 0).
  explicit CLSplineCalculator(std::span<const double> data);
  // The spline at x; outside the knots the first or last segment continues.
  double getValue(double x) const;
  int64_t dataNum() const { return int64_t(a_.size()); }

 private:
  std::vector<double> a_, b_, c_, d_;
};

class CLSplineInterpolator {
 public:
  explicit CLSplineInterpolator(std::span<const gfx::Point> points);
  // The point at curve parameter u, clamped to 0 .. 1 (0 the first point, 1 the last).
  gfx::Point interpolatedPoint(double u) const;
  int64_t pointNum() const { return pointNum_; }

 private:
  int64_t pointNum_;
  CLSplineCalculator splineX_;
  CLSplineCalculator splineY_;
};

}  // namespace yrk
