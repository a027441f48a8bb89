#include "CLSpline.h"

#include <algorithm>
#include <cmath>

namespace yrk {

namespace cl_spline_detail {

std::vector<double> coordinates(std::span<const gfx::Point> points, bool x) {
  std::vector<double> values;
  values.reserve(points.size());
  for (const gfx::Point& p : points) values.push_back(x ? p.x : p.y);
  return values;
}

}  // namespace cl_spline_detail

CLSplineCalculator::CLSplineCalculator(std::span<const double> data)
    : a_(data.begin(), data.end()), b_(data.size()), c_(data.size()), d_(data.size()) {
  const size_t n = a_.size();
  if (n < 3) {
    // Two knots: the straight segment; one knot or none: no slope.
    if (n == 2) b_[0] = a_[1] - a_[0];
    return;
  }
  // Tridiagonal rows (1, 4, 1) for c(1) .. c(n-2) with c(0) = c(n-1) = 0.
  std::vector<double> m(n, 0), cp(n, 0);
  for (size_t j = 1; j + 1 < n; ++j) {
    const double r = 3 * (a_[j + 1] - 2 * a_[j] + a_[j - 1]);
    cp[j] = (r - cp[j - 1]) / (4 - m[j - 1]);
    m[j] = 1 / (4 - m[j - 1]);
  }
  for (size_t j = n - 2; j >= 1; --j) c_[j] = cp[j] - c_[j + 1] * m[j];
  for (size_t j = 0; j + 1 < n; ++j) {
    d_[j] = (c_[j + 1] - c_[j]) / 3;
    b_[j] = a_[j + 1] - a_[j] - c_[j] - d_[j];
  }
}

double CLSplineCalculator::getValue(double x) const {
  const int64_t n = dataNum();
  if (n == 0) return 0;
  if (n == 1) return a_[0];
  int64_t i = std::isfinite(x) ? int64_t(std::clamp(std::floor(x), -1.0, double(n))) : 0;
  if (i < 0) i = 0;
  if (i >= n - 1) i = n - 2;
  const double t = x - double(i);
  const size_t k = size_t(i);
  return a_[k] + t * (b_[k] + t * (c_[k] + t * d_[k]));
}

CLSplineInterpolator::CLSplineInterpolator(std::span<const gfx::Point> points)
    : pointNum_(int64_t(points.size())),
      splineX_(cl_spline_detail::coordinates(points, true)),
      splineY_(cl_spline_detail::coordinates(points, false)) {}

gfx::Point CLSplineInterpolator::interpolatedPoint(double u) const {
  const double x = std::clamp(u, 0.0, 1.0) * double(std::max<int64_t>(pointNum_ - 1, 0));
  return {splineX_.getValue(x), splineY_.getValue(x)};
}

}  // namespace yrk
