#include "YRKDataProviderContext.h"

#include <algorithm>
#include <cmath>

namespace yrk {

int64_t YRKDataProviderContext::nearIndexForLocation(double x) const {
  const double q = (x - startLocation_ - itemPadding_) / pitch();
  const double nearest = std::min(q, double(toIndex_));
  // A zero pitch or a location far off gives no finite index: the nearest edge then.
  if (!std::isfinite(nearest)) return nearest > 0 ? std::max<int64_t>(toIndex_, 0) : 0;
  const auto index = int64_t(std::trunc(nearest));
  return index < 0 ? 0 : index;
}

void YRKDataProviderContext::calculateFromAndToIndexWithRect(const gfx::Rect& rect, int64_t count) {
  const double p = pitch();
  if (!(p > 0) || !std::isfinite(p)) {
    // Without a pitch no item has a place; show none rather than a range of infinities.
    toIndex_ = -1;
    fromIndex_ = 0;
    return;
  }
  const double last = std::round((rect.maxX() - startLocation_ - itemPadding_) / p) - 1;
  toIndex_ = int64_t(std::trunc(std::min(last, double(count - 1))));
  const int64_t first = toIndex_ - int64_t(std::floor((rect.width() - itemPadding_) / p)) + 1;
  fromIndex_ = first >= 0 ? first : 0;
}

double YRKDataProviderContext::locationYForValue(float value, float max, float min, double top,
                                                 double bottom) const {
  if (max == min) return bottom;
  if (value < min) return bottom;
  if (value > max) return top;
  const float ratio = (value - min) / (max - min);
  // A value or range that is no number gives no ratio: the bottom edge, never a NaN on screen.
  if (!std::isfinite(ratio)) return bottom;
  return std::floor(bottom - (bottom - top) * double(ratio));
}

}  // namespace yrk
